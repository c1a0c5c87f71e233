"""Building blocks. A signal is a mono numpy array at RATE; times are seconds, pitches are hertz."""

import zlib

import numpy as np

RATE = 32000


def chance(name):
    """A random source of a clip's own, so that editing one clip leaves the others as they were."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The pitch of a note number: 60 is middle C, and one step is a semitone."""
    return 440 * 2 ** ((note - 69) / 12)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def soften(signal, attack=0.004, release=0.02):
    """Fades both ends, so that neither clicks."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def decay(signal, seconds):
    """Lets the signal fall to a third every `seconds`."""
    return soften(signal * np.exp(-np.arange(len(signal)) / RATE / seconds))


def band(signal, low, high):
    """Keeps what lies between two pitches. It treats the signal as a ring, so a loop stays seamless."""
    pitches = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / pitches) ** 4) * (1 + (pitches / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(rng, seconds, low, high):
    """A band of noise about as loud as a sine of height 0.4."""
    signal = band(rng.standard_normal(samples(seconds)), low, high)
    return 0.3 * signal / signal.std()


def mix(*cues):
    """Lays (start, signal) cues over each other."""
    result = np.zeros(max(samples(start) + len(signal) for start, signal in cues))
    for start, signal in cues:
        result[samples(start):samples(start) + len(signal)] += signal
    return result


def wrap(signal, seconds):
    """Makes a loop: whatever rings on past the end is heard at the start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def room(signal, wet=0.15, seconds=0.5):
    """Adds the echo of a small, soft room; the result is `seconds` longer."""
    echo = decay(noise(chance("room"), seconds, 250, 4000), seconds / 5)
    echo *= wet / np.sqrt(np.sum(echo ** 2))
    length = len(signal) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo, size), size)[:length]
    return mix((0, signal), (0, tail))
