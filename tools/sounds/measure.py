"""Sets and checks levels. Decibels are relative to full scale."""

import numpy as np

from signals import RATE, band, samples

PEAK_CEILING = 0.8
CLIPPING = 0.98
LOUDNESS_TOLERANCE = 3
LONGEST_LEAD_IN = 0.15
SILENCE = 0.003


def loudness(signal):
    """Decibels of the loudest tenth of a second, without the lows that a phone cannot play."""
    window = samples(0.1)
    energy = np.cumsum(band(np.pad(signal, window), 120, RATE) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window + 1e-12)


def average_loudness(signal):
    """Decibels of the whole clip, weighed as `loudness` weighs; a loop that sags or swells parts from it."""
    return 10 * np.log10(np.mean(band(signal, 120, RATE) ** 2) + 1e-12)


def levelled(signal, decibels):
    """Brings the signal to the loudness, or as near as its peaks allow."""
    return signal * min(10 ** ((decibels - loudness(signal)) / 20), PEAK_CEILING / np.abs(signal).max())


def trimmed(signal):
    """Drops the inaudible tail: only a few sounds may play at once, so each should end when it is over."""
    return signal[:np.flatnonzero(np.abs(signal) > SILENCE)[-1] + 1]


def seam(signal):
    """The jump from a loop's end to its start, as a multiple of the largest step near by. Above 1 it sticks out."""
    near = samples(0.01)
    steps = np.abs(np.concatenate([np.diff(signal[-near:]), np.diff(signal[:near])]))
    return abs(signal[0] - signal[-1]) / max(steps.max(), SILENCE)


def faults(signal, kind):
    """What is wrong with a decoded clip of the kind, in words."""
    audible = np.flatnonzero(np.abs(signal) > SILENCE)
    if audible.size == 0:
        return ["is silent"]
    checks = {
        "clips": np.abs(signal).max() >= CLIPPING,
        "is too loud or too quiet": abs(loudness(signal) - kind.decibels) > LOUDNESS_TOLERANCE,
        "starts late": audible[0] > samples(LONGEST_LEAD_IN),
        "is too short": len(signal) < samples(kind.shortest),
        "clicks where it loops": kind.loops and seam(signal) > 1,
        "clicks at an end": not kind.loops and max(abs(signal[0]), abs(signal[-1])) > 0.03,
    }
    return [fault for fault, found in checks.items() if found]
