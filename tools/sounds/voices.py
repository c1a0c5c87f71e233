"""Friendly gibberish: a speaker's throat, a mood's melody and a few made-up syllables."""

from collections import namedtuple

import numpy as np

from signals import curve, hertz, mix, noise, phase, room, soften, times

# The mouth's three resonances for each sound; "m" is a hum.
MOUTHS = {"a": (780, 1250, 2600), "e": (520, 1850, 2550), "i": (310, 2250, 2950), "o": (500, 880, 2500),
          "u": (340, 780, 2350), "m": (250, 1000, 2200), "w": (300, 620, 2300), "y": (270, 2200, 3000),
          "l": (360, 1300, 2800), "b": (220, 800, 2200), "d": (240, 1700, 2600)}
RESONANCES = ((1, 110), (0.55, 140), (0.18, 200))  # height, width in hertz
OPENNESS = {"m": 0.45, "w": 0.6, "y": 0.7, "l": 0.65, "b": 0.15, "d": 0.15}

# `note` is the resting pitch; a smaller head has a greater `brightness`; `quaver` is in semitones.
Speaker = namedtuple("Speaker", "note brightness quaver")
SPEAKERS = {
    "plumber": Speaker(55, 1.05, 0.15),
    "man": Speaker(49, 0.95, 0.15),
    "girl": Speaker(66, 1.28, 0.2),
    "woman": Speaker(62, 1.17, 0.2),
    "granny": Speaker(63, 1.12, 0.8),
    "chef": Speaker(52, 1.0, 0.3),
    "robber": Speaker(44, 0.88, 0.1),
    "scientist": Speaker(59, 1.12, 0.45),
    "farmer": Speaker(46, 0.9, 0.55),
}

# A phrase is a list of syllables: (letters, seconds, semitones above the resting pitch to glide through).
PHRASES = {
    "happy1": [("ya", 0.16, (2, 5)), ("huu", 0.4, (9, 12, 11, 7))],
    "happy2": [("wu", 0.17, (3, 8)), ("hu", 0.13, (10, 10)), ("yeei", 0.36, (7, 11, 9))],
    "happy3": [("ha", 0.11, (9, 8)), ("ha", 0.11, (8, 7)), ("ha", 0.11, (7, 5)), ("haa", 0.22, (7, 9, 4))],
    "angry1": [("ba", 0.12, (3, 1)), ("du", 0.11, (2, 0)), ("baa", 0.3, (6, 4, -3))],
    "angry2": [("heei", 0.3, (4, 6, -1)), ("da", 0.11, (2, 1)), ("bo", 0.2, (3, -3))],
    "fear1": [("wuaaa", 0.6, (3, 11, 13, 12, 8))],
    "fear2": [("o", 0.15, (9, 10)), ("oou", 0.36, (5, 4, 2))],
    "cry1": [("bu", 0.2, (7, 5)), ("hu", 0.18, (7, 4)), ("hu", 0.18, (6, 3)), ("huu", 0.45, (6, 4, -2))],
    "cry2": [("waaa", 0.55, (5, 9, 8, 4)), ("ha", 0.15, (6, 3)), ("haa", 0.35, (5, 2, -2))],
    "hot": [("ai", 0.15, (9, 12)), ("yai", 0.15, (10, 13)), ("yai", 0.15, (11, 14)), ("yaau", 0.38, (14, 12, 5))],
    "sing": [("la", 0.2, (0, 0)), ("la", 0.2, (4, 4)), ("li", 0.2, (7, 7)), ("laaa", 0.45, (9, 9, 7, 7))],
    "mumble": [("ba", 0.13, (1, 2)), ("le", 0.12, (3, 1)), ("mo", 0.15, (0, -1)), ("di", 0.22, (0, 4))],
    "hmm": [("mm", 0.45, (0, -1, 1, 5))],
    "yum": [("mm", 0.4, (0, 6, 2)), ("yaam", 0.35, (5, 7, 0))],
    "eww": [("iiuu", 0.6, (7, 9, 3, -2))],
    "hup": [("hob", 0.17, (2, 6))],
    "aha": [("a", 0.11, (1, 1)), ("haa", 0.22, (6, 8, 4))],
    "snicker": [("he", 0.08, (4, 3)), ("he", 0.08, (3, 2)), ("he", 0.08, (2, 1)), ("hee", 0.24, (5, 7, 2))],
    "scheme": [("mm", 0.22, (0, 3)), ("ye", 0.13, (5, 3)), ("ba", 0.11, (1, 0)), ("duu", 0.32, (3, 5, -2))],
}

LINES = {
    "plumber": "happy1 happy2 happy3 fear1 fear2 cry1 cry2 hot hmm hup aha",
    "man": "happy1 happy2 happy3 angry2",
    "girl": "happy1 happy2 happy3 angry1 angry2 fear1 fear2 cry1 cry2 hot sing eww",
    "woman": "happy1 happy2 happy3 angry1 angry2 cry1 cry2 mumble hup aha",
    "granny": "happy1 happy3 fear1 hot sing mumble hmm",
    "chef": "happy1 angry1 cry1 sing mumble hmm yum",
    "robber": "snicker scheme",
    "scientist": "fear1 angry1",
    "farmer": "cry1 angry2",
}


def voiced(speaker, letters, seconds, melody):
    """Overtones of the gliding pitch, each as loud as the moving mouth lets it through."""
    quaver = speaker.quaver * np.sin(2 * np.pi * 6.5 * times(seconds))
    pitches = hertz(speaker.note + curve(seconds, *melody) + quaver)
    # Vowels are held longer than the consonants around them.
    shapes = [letter for letter in letters for _ in range(1 if letter in OPENNESS else 3)]
    centres = [speaker.brightness * curve(seconds, *[MOUTHS[shape][index] for shape in shapes]) for index in range(3)]
    angle = phase(pitches)
    wave = 0.25 * np.sin(angle)
    for overtone in range(1, int(4500 / pitches.min())):
        gain = sum(height / (1 + ((overtone * pitches - centre) / width) ** 2)
                   for (height, width), centre in zip(RESONANCES, centres))
        wave += gain * np.sin(overtone * angle) / overtone ** 0.6
    wave *= 0.3 / wave.std()
    return soften(wave * curve(seconds, *[OPENNESS.get(shape, 1) for shape in shapes]), 0.02, seconds * 0.35)


def syllable(rng, speaker, letters, seconds, melody):
    if not letters.startswith("h"):
        return voiced(speaker, letters, seconds, melody)
    breath = 0.2 * soften(noise(rng, 0.06, 700, 2500), 0.02, 0.03)
    return mix((0, breath), (0.03, voiced(speaker, letters[1:], seconds - 0.03, melody)))


def say(rng, speaker, phrase):
    cues = []
    start = 0
    for letters, seconds, melody in phrase:
        cues.append((start, syllable(rng, speaker, letters, seconds, melody)))
        start += seconds + 0.015
    return room(mix(*cues), 0.08, 0.15)


VOICES = {f"{who}_{line}": lambda rng, who=who, line=line: say(rng, SPEAKERS[who], PHRASES[line])
          for who, lines in LINES.items() for line in lines.split()}
