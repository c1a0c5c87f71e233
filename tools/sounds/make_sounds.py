#!/usr/bin/python3
"""Synthesises the game's clips into content/Sounds, then measures the files as the game will decode them."""

import argparse
import subprocess
import sys
from collections import namedtuple
from pathlib import Path

import numpy as np

import measure
from effects import LOOPS, ONE_SHOTS
from music import MUSIC
from signals import RATE, chance, soften
from voices import VOICES

FOLDER = Path(__file__).resolve().parents[2] / "content" / "Sounds"
FULL_SCALE = 32767

Kind = namedtuple("Kind", "recipes decibels loops shortest")
KINDS = (
    Kind(ONE_SHOTS, decibels=-16, loops=False, shortest=0.04),
    Kind(VOICES, decibels=-16, loops=False, shortest=0.1),
    Kind(LOOPS, decibels=-19, loops=True, shortest=2),
    Kind(MUSIC, decibels=-16, loops=True, shortest=20),
)


def synthesise(name, kind):
    signal = measure.levelled(kind.recipes[name](chance(name)), kind.decibels)
    return signal if kind.loops else soften(measure.trimmed(signal), 0.001, 0.01)


def encode(signal, path):
    # The encoder would pick a random serial number, and the file would differ at every run.
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1"]
    pcm = np.round(signal * FULL_SCALE).astype("<i2").tobytes()
    subprocess.run([*command, f"--output={path}", "-"], input=pcm, check=True)


def decode(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2") / FULL_SCALE


def report(path, kind):
    """Prints one clip's figures and tells whether it is sound."""
    if not path.exists():
        print(f"{path.stem:20} is missing")
        return False
    signal = decode(path)
    faults = measure.faults(signal, kind)
    print(f"{path.stem:20}{len(signal) / RATE:6.2f} s{measure.loudness(signal):7.1f} dB"
          f"  average{measure.average_loudness(signal):6.1f} dB  peak {np.abs(signal).max():.2f}"
          f"  {', '.join(faults) or 'ok'}")
    return not faults


def main():
    kinds = {name: kind for kind in KINDS for name in kind.recipes}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("clips", nargs="*", help="the clips to make; all of them by default")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    options = parser.parse_args()
    if unknown := [name for name in options.clips if name not in kinds]:
        parser.error(f"no recipe for {', '.join(unknown)}")

    FOLDER.mkdir(parents=True, exist_ok=True)
    all_sound = True
    for name in options.clips or kinds:
        path = FOLDER / f"{name}.ogg"
        if not options.check:
            encode(synthesise(name, kinds[name]), path)
        all_sound &= report(path, kinds[name])
    return 0 if all_sound else 1


if __name__ == "__main__":
    sys.exit(main())
