"""Small signal helpers shared by the music, effect and voice generators.

Filters work in the frequency domain on whole buffers: the sounds are short
or rendered as one circular loop, so an FFT is both fast in numpy and
seam-free when the buffer is treated as periodic.
"""
import numpy as np

SR = 44100


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(gain):
    return 20.0 * np.log10(max(float(gain), 1e-12))


def seconds(n_samples):
    return n_samples / SR


def samples(secs):
    return int(round(secs * SR))


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def envelope_adsr(n, attack, decay, sustain, release, hold=None):
    """Attack-decay-sustain-release envelope over n samples (times in s).

    The note is held for `hold` seconds (default: until the release must
    start so that the envelope ends at n), then released.
    """
    a, d, r = samples(attack), samples(decay), samples(release)
    held = n - r if hold is None else min(n, samples(hold))
    env = np.full(n, float(sustain))
    a = max(1, min(a, n))
    env[:a] = np.linspace(0.0, 1.0, a, endpoint=False)
    d_end = min(n, a + d)
    if d_end > a:
        env[a:d_end] = 1.0 + (sustain - 1.0) * np.linspace(0.0, 1.0, d_end - a, endpoint=False)
    held = max(0, min(held, n))
    if held < n:
        start = env[held - 1] if held > 0 else 0.0
        tail = n - held
        env[held:] = start * np.exp(-np.arange(tail) / max(1.0, r / 5.0)) * np.linspace(1.0, 0.0, tail)
    return env


def exp_decay(n, time_const):
    return np.exp(-np.arange(n) / max(1.0, time_const * SR))


def fade(buf, fade_in=0.0, fade_out=0.0):
    """Short raised-cosine fades against clicks at the ends of a sound."""
    out = np.array(buf, dtype=float, copy=True)
    n = out.shape[-1]
    for secs, head in ((fade_in, True), (fade_out, False)):
        k = min(n, samples(secs))
        if k <= 1:
            continue
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, k))
        if head:
            out[..., :k] *= ramp
        else:
            out[..., n - k:] *= ramp[::-1]
    return out


def is_smooth(n, primes=(2, 3, 5, 7)):
    """True when n has no prime factor above 7: such FFT lengths are fast."""
    for p in primes:
        while n % p == 0 and n > 1:
            n //= p
    return n == 1


def smooth_length(n):
    """The smallest length >= n whose FFT is fast."""
    while not is_smooth(n):
        n += 1
    return n


def spectral_filter(buf, response):
    """Apply a magnitude response (a function of frequency in Hz) to a buffer.

    The buffer is treated as periodic; callers pad it when that matters.
    """
    spec = np.fft.rfft(buf, axis=-1)
    freqs = np.fft.rfftfreq(buf.shape[-1], 1.0 / SR)
    return np.fft.irfft(spec * response(freqs), n=buf.shape[-1], axis=-1)


def lowpass_response(cutoff, order=2, resonance=0.707):
    """A resonant low-pass magnitude: order 2 sections like an analogue filter."""
    def response(f):
        x = np.asarray(f, dtype=float) / max(cutoff, 1.0)
        mag = 1.0 / np.sqrt((1.0 - x * x) ** 2 + (x / resonance) ** 2)
        return mag ** (order // 2)
    return response


def highpass_response(cutoff, order=2):
    def response(f):
        x = np.maximum(np.asarray(f, dtype=float), 1e-3) / max(cutoff, 1.0)
        return (x ** order) / np.sqrt(1.0 + x ** (2 * order))
    return response


def bandpass_response(low, high, order=2):
    lo, hi = highpass_response(low, order), lowpass_response(high, order)
    return lambda f: lo(f) * hi(f)


def lowpass(buf, cutoff, order=2, resonance=0.707):
    return spectral_filter(buf, lowpass_response(cutoff, order, resonance))


def highpass(buf, cutoff, order=2):
    return spectral_filter(buf, highpass_response(cutoff, order))


def bandpass(buf, low, high, order=2):
    return spectral_filter(buf, bandpass_response(low, high, order))


def padded_filter(buf, response, pad_secs=0.25):
    """Filter a one-shot sound without its end ringing into its start."""
    pad = smooth_length(buf.shape[-1] + samples(pad_secs)) - buf.shape[-1]
    padded = np.concatenate([buf, np.zeros(buf.shape[:-1] + (pad,))], axis=-1)
    return spectral_filter(padded, response)[..., :buf.shape[-1]]


def pan(mono, position):
    """Equal-power pan: position -1 (left) .. +1 (right) -> (2, n)."""
    angle = (position + 1.0) * np.pi / 4.0
    return np.vstack([mono * np.cos(angle), mono * np.sin(angle)])


def peak(buf):
    return float(np.max(np.abs(buf))) if buf.size else 0.0


def rms(buf):
    return float(np.sqrt(np.mean(np.square(buf)))) if buf.size else 0.0
