"""Decode MP3 with libmpg123, the decoder the game's SDL_mixer uses.

libmpg123 reads the LAME tag and drops the encoder's delay and padding
(gapless decoding), so what comes out here is what the game plays. sox's
own MP3 reader does not, and shows the delay as silence at the start.
"""
import ctypes
import ctypes.util

import numpy as np

MPG123_DONE = -12
MPG123_NEW_FORMAT = -11
MPG123_OK = 0
MPG123_MONO, MPG123_STEREO = 1, 2
MPG123_ENC_FLOAT_32 = 0x200


class DecodeError(RuntimeError):
    pass


def _lib():
    name = ctypes.util.find_library("mpg123") or "libmpg123.so.0"
    try:
        lib = ctypes.CDLL(name)
    except OSError as exc:
        raise DecodeError("libmpg123 is not installed (apt-get install libmpg123-0)") from exc
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    for fn in ("mpg123_open", "mpg123_format_none", "mpg123_close"):
        getattr(lib, fn).argtypes = [ctypes.c_void_p] + ([ctypes.c_char_p] if fn == "mpg123_open" else [])
    lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    lib.mpg123_delete.argtypes = [ctypes.c_void_p]
    lib.mpg123_init()
    return lib


_LIB = None


def decode(path):
    """MP3 file -> (float array (channels, n), sample rate)."""
    global _LIB
    _LIB = _LIB or _lib()
    lib = _LIB
    err = ctypes.c_int(0)
    handle = lib.mpg123_new(None, ctypes.byref(err))
    if not handle:
        raise DecodeError(f"mpg123_new failed ({err.value})")
    try:
        lib.mpg123_format_none(handle)
        for rate in (44100, 48000, 22050, 32000, 24000, 16000, 11025, 8000, 12000):
            lib.mpg123_format(handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32)
        if lib.mpg123_open(handle, str(path).encode()) != MPG123_OK:
            raise DecodeError(f"cannot open {path}")
        rate, channels, enc = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
        chunks = []
        buf = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t(0)
        while True:
            ret = lib.mpg123_read(handle, buf, len(buf), ctypes.byref(done))
            if done.value:
                chunks.append(buf.raw[:done.value])
            if ret == MPG123_DONE:
                break
            if ret not in (MPG123_OK, MPG123_NEW_FORMAT):
                raise DecodeError(f"{path}: decoding failed ({ret})")
        lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(enc))
        lib.mpg123_close(handle)
    finally:
        lib.mpg123_delete(handle)
    data = np.frombuffer(b"".join(chunks), dtype="<f4").astype(float)
    return data.reshape(-1, channels.value).T, rate.value
