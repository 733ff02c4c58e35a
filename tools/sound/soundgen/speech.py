"""The announcer: espeak-ng speaks each phrase, sox makes it an arcade voice.

espeak-ng gives a clear but thin voice; sox slows it a little, lowers it,
thickens it with a light chorus and puts it in a small hall.
"""
import os
import subprocess
import tempfile

from .audio_io import ToolError, read_wav

# name of the sound -> what is said (espeak-ng text; [[...]] is phonemes,
# used where the spelling alone would be read wrongly)
PHRASES = {
    "ZarnikPresents": "[[z'A@nIk prI2z'Ents]]",
    "Vorlaks": "Vorlaks",
    "3": "three",
    "Skarrow": "Skarrow!",
    "Level": "Level",
    **{str(i): w for i, w in enumerate(
        ("one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"), start=1)},
    "LevelCompleted": "Level completed!",
    "GetReady": "Get ready!",
    "Bonus": "Bonus!",
    "LowEnergy": "Low energy!",
    "OutOfTime": "Out of time!",
    "Energy": "Energy!",
    "Time": "Time!",
    "GameOver": "Game over",
    "Congratulations": "Congratulations!",
    "Goodbye": "Goodbye!",
}

VOICE = "en-us"        # espeak-ng's plain male voice was the clearest tried
SPEED_WPM = 140
PITCH = 40
# sox chain: a semitone and a half deeper, a touch slower, a light chorus to
# thicken it and a small room; heavier settings blurred the short words
SOX_CHAIN = ["rate", "-v", "44100", "pitch", "-150", "tempo", "-s", "0.95",
             "bass", "+3", "treble", "+2",
             "chorus", "0.8", "0.9", "30", "0.2", "0.25", "2", "-t",
             "reverb", "15", "50", "30", "100", "5"]


def _run(cmd):
    try:
        subprocess.run(cmd, check=True, capture_output=True)
    except FileNotFoundError as exc:
        raise ToolError(f"{cmd[0]} is not installed (apt-get install {cmd[0]})") from exc
    except subprocess.CalledProcessError as exc:
        raise ToolError(f"{cmd[0]} failed: {exc.stderr.decode(errors='replace').strip()}") from exc


def speak(name, voice=VOICE, speed=SPEED_WPM, pitch=PITCH, chain=SOX_CHAIN):
    """Say the phrase of sound `name`; returns mono float samples at 44.1 kHz."""
    if name not in PHRASES:
        raise KeyError(f"no phrase for voice sound {name!r}")
    with tempfile.TemporaryDirectory() as tmp:
        raw, processed = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "voice.wav")
        _run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", "150", "-w", raw, PHRASES[name]])
        _run(["sox", raw, "-b", "16", processed, "remix", "-", *chain])
        samples, rate = read_wav(processed)
    if rate != 44100:
        raise ToolError(f"sox gave {rate} Hz instead of 44100 Hz")
    return samples.mean(axis=0)
