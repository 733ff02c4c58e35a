"""Reading and writing sound files: WAV by hand, MP3 through lame and sox.

Every file is written to a temporary name beside its target and renamed
over it, so an interrupted run never leaves half a file behind.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from .dsp import SR


class ToolError(RuntimeError):
    pass


def _run(cmd, **kw):
    try:
        return subprocess.run(cmd, check=True, capture_output=True, **kw)
    except FileNotFoundError as exc:
        raise ToolError(f"{cmd[0]} is not installed (apt-get install {cmd[0]})") from exc
    except subprocess.CalledProcessError as exc:
        raise ToolError(f"{' '.join(map(str, cmd))} failed: {exc.stderr.decode(errors='replace').strip()}") from exc


def _temp_beside(path, suffix):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".tmp-", suffix=suffix, dir=folder)
    os.close(fd)
    os.chmod(tmp, 0o644)
    return tmp


def to_pcm16(buf, seed=0):
    """Float samples (channels, n) or (n,) -> interleaved 16-bit with TPDF dither."""
    chans = np.atleast_2d(np.asarray(buf, dtype=float))
    rng = np.random.default_rng(seed)
    dither = (rng.random(chans.shape) - rng.random(chans.shape)) / 32768.0
    ints = np.clip(np.round((chans + dither) * 32767.0), -32768, 32767).astype("<i2")
    return ints.T.copy(), chans.shape[0]


def write_wav(path, buf, seed=0):
    frames, channels = to_pcm16(buf, seed)
    tmp = _temp_beside(path, ".wav")
    try:
        with wave.open(tmp, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(frames.tobytes())
        os.replace(tmp, path)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ToolError(f"{path}: only 16-bit WAV is read here")
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
        return data.reshape(-1, w.getnchannels()).T, w.getframerate()


# lame: VBR, best quality search; the LAME tag records encoder delay and
# padding so that gapless decoders (libmpg123, used by SDL_mixer) trim them.
LAME_MUSIC = ["-V", "6", "-q", "0", "-m", "j", "--noreplaygain"]
LAME_MONO = ["-V", "5", "-q", "0", "-m", "m", "--noreplaygain"]


def encode_mp3(wav_path, mp3_path, mono):
    tmp = _temp_beside(mp3_path, ".mp3")
    try:
        _run(["lame", "--quiet", *(LAME_MONO if mono else LAME_MUSIC), wav_path, tmp])
        os.replace(tmp, mp3_path)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def decode(path):
    """Any file sox reads -> float array (channels, n)."""
    info = _run(["soxi", "-c", str(path)]).stdout
    channels = int(info.decode().strip())
    raw = _run(["sox", str(path), "-t", "f32", "-e", "floating-point", "-r", str(SR), "-"]).stdout
    return np.frombuffer(raw, dtype="<f4").astype(float).reshape(-1, channels).T
