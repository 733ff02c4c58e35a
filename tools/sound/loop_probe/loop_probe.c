/* Plays a tune on SDL_mixer's music channel, repeating endlessly as the game
 * does, into SDL's "disk" audio driver instead of a sound card, and stops
 * once enough has been written to hold two full plays. The raw output
 * (signed 16-bit stereo, 44.1 kHz) shows exactly what a player would hear
 * at the loop point.
 *
 * usage: loop_probe TUNE.mp3 OUTPUT.raw SECONDS
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s TUNE.mp3 OUTPUT.raw SECONDS\n", argv[0]);
        return 2;
    }
    double seconds = atof(argv[3]);
    if (seconds <= 0.0) {
        fprintf(stderr, "SECONDS must be a positive number\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", argv[2], 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  /* write as fast as the mixer can */
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        fprintf(stderr, "audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music *music = Mix_LoadMUS(argv[1]);
    if (!music || Mix_PlayMusic(music, -1) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], Mix_GetError());
        return 1;
    }
    long long wanted = (long long)(seconds * 44100.0) * 4;
    struct stat st;
    while (stat(argv[2], &st) != 0 || st.st_size < wanted)
        SDL_Delay(5);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
