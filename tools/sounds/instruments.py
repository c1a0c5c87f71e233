"""Toy instruments. A pitched one takes a note number and the seconds for which it is held."""

import numpy as np

from signals import RATE, curve, decay, hertz, noise, phase, soften, times


def struck(note, seconds, partials):
    """Sums partials given as (multiple of the pitch, height, seconds of decay)."""
    t = times(seconds)
    pitch = hertz(note)
    waves = [height * np.sin(2 * np.pi * pitch * multiple * t) * np.exp(-t / fall)
             for multiple, height, fall in partials if pitch * multiple < RATE * 0.4]
    return soften(sum(waves), 0.003, min(0.08, seconds / 3))


def marimba(note, seconds=0.2):
    return struck(note, seconds + 0.35, [(1, 1, 0.2), (4, 0.25, 0.045), (9.2, 0.05, 0.015)])


def bell(note, seconds=0.2):
    return struck(note, seconds + 0.6, [(1, 1, 0.28), (2, 0.25, 0.16), (3, 0.1, 0.08), (5.4, 0.04, 0.04)])


def pluck(note, seconds=0.2):
    return struck(note, seconds + 0.15, [(n, 0.8 / n ** 1.4, 0.32 / n ** 0.8) for n in range(1, 8)])


def piano(note, seconds=0.2):
    return struck(note, seconds + 0.2, [(1, 0.9, 0.7), (2, 0.3, 0.35), (3, 0.1, 0.18), (7, 0.02, 0.04)])


def bass(note, seconds=0.2):
    """Rich in overtones, since a phone's speaker gives none of the lowest one."""
    return struck(note, seconds, [(1, 0.9, 0.5), (2, 0.5, 0.3), (3, 0.25, 0.16), (4, 0.12, 0.09)])


def blown(note, seconds, heights):
    t = times(seconds)
    vibrato = 1 + 0.005 * np.minimum(1, t / 0.3) * np.sin(2 * np.pi * 5.5 * t)
    angle = phase(hertz(note) * vibrato)
    wave = sum(height * np.sin(n * angle) for n, height in enumerate(heights, 1))
    return soften(wave * curve(seconds, 1, 0.85, 0.7), 0.025, min(0.09, seconds / 2))


def flute(note, seconds=0.2):
    return blown(note, seconds, [0.65, 0.14, 0.06, 0.015])


def horn(note, seconds=0.2):
    return blown(note, seconds, [0.45, 0.32, 0.22, 0.12, 0.06, 0.03])


def slide(seconds, *pitches):
    """A pure tone that glides through the pitches."""
    return soften(np.sin(phase(curve(seconds, *pitches))))


def bubble(pitch, seconds=0.07):
    return decay(slide(seconds, pitch, pitch * 1.25, pitch * 1.9), seconds / 3)


def knock(note, seconds=0.03):
    return struck(note, seconds * 5, [(1, 1, seconds), (2.3, 0.4, seconds / 2), (4.1, 0.15, seconds / 4)])


def clink(note, seconds=0.07):
    return struck(note, seconds * 5, [(1, 1, seconds), (1.51, 0.4, seconds * 0.7), (2.76, 0.3, seconds / 2)])


def kick():
    return decay(np.sin(phase(55 + 130 * np.exp(-times(0.22) / 0.025))), 0.07)


def snap(rng):
    return decay(noise(rng, 0.15, 900, 4500), 0.035) + 0.3 * knock(62)


def shaker(rng):
    return decay(noise(rng, 0.08, 4500, 9000), 0.02)
