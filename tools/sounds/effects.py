"""Sound effects. Each recipe takes a random source and returns a signal."""

import numpy as np

from instruments import bell, bubble, clink, flute, horn, kick, knock, marimba, pluck, slide, snap
from signals import band, curve, decay, mix, noise, phase, room, soften, times, wrap

PENTATONIC = [84, 86, 88, 91, 93, 96, 98, 100]
LOOP_SECONDS = 3


def run(instrument, notes, gap, held=0.15):
    return mix(*[(index * gap, instrument(note, held)) for index, note in enumerate(notes)])


def chord(instrument, notes, held):
    return run(instrument, notes, 0.012, held) / len(notes) ** 0.5


def scatter(rng, count, seconds, grain):
    """Strews grains of uneven loudness over the time, never all in one spot."""
    return mix(*[((index + rng.rand()) * seconds / count, rng.uniform(0.35, 1) * grain()) for index in range(count)])


def bubbles(rng, count, seconds, low, high, length=0.07):
    return scatter(rng, count, seconds, lambda: bubble(rng.uniform(low, high), length))


def sparkle(rng, count, seconds):
    return scatter(rng, count, seconds, lambda: 0.5 * bell(rng.choice(PENTATONIC), 0))


def coins(rng, count, seconds):
    return scatter(rng, count, seconds, lambda: clink(rng.choice(PENTATONIC[2:]), 0.05))


def crumbs(rng, count, seconds, low=700, high=3500):
    return scatter(rng, count, seconds, lambda: decay(noise(rng, 0.05, low, high), 0.012))


def whoosh(rng, seconds, *pitches):
    """Air whose colour glides through the pitches."""
    octaves = np.log2(curve(seconds, *pitches))
    layers = [noise(rng, seconds, centre / 1.3, centre * 1.3) * np.exp(-3 * (octaves - np.log2(centre)) ** 2)
              for centre in 200 * 1.5 ** np.arange(9)]
    return soften(sum(layers), seconds * 0.4, seconds * 0.55)


def boom(rng, seconds):
    return mix((0, kick()), (0, 2 * decay(noise(rng, seconds, 80, 900), seconds / 5)))


def spring(seconds, pitch, rate):
    t = times(seconds)
    angle = phase(pitch * curve(seconds, 0.8, 1.1, 1.25) * (1 + 0.2 * np.sin(2 * np.pi * rate * t)))
    return decay(np.sin(angle) + 0.35 * np.sin(2 * angle), seconds / 3.5)


def squeak(seconds, *pitches):
    angle = phase(curve(seconds, *pitches))
    return soften(np.sin(angle) + 0.4 * np.sin(2 * angle) + 0.15 * np.sin(3 * angle), 0.02, 0.04)


def tube_fill(rng):
    gulps = [(0.06 * index, bubble(260 + 45 * index + rng.uniform(-25, 25), 0.1)) for index in range(8)]
    return mix((0, 0.4 * whoosh(rng, 0.55, 500, 1400)), *gulps)


def tank_fill(rng):
    gulps = [(0.085 * index, bubble(190 + 28 * index + rng.uniform(-20, 20), 0.14)) for index in range(13)]
    return mix((0, 0.5 * whoosh(rng, 1.2, 300, 1200)), *gulps)


def fanfare(rng):
    return room(mix((0, run(horn, [67, 72, 76], 0.11, 0.11)), (0.33, chord(horn, [67, 72, 76, 79], 0.6)),
                    (0.33, 0.6 * bell(91)), (0.4, 0.5 * sparkle(rng, 6, 0.5))))


def applause(rng):
    claps = scatter(rng, 90, 1.9, lambda: decay(noise(rng, 0.05, rng.uniform(600, 1200), 3000), 0.01))
    return room(mix((0, soften(claps, 0.2, 1.1)), (0.1, 0.12 * sparkle(rng, 8, 1.2))), 0.4)


def firework(rng):
    return mix((0, 0.1 * soften(slide(0.4, 900, 1500, 1800), 0.15, 0.2)), (0.42, 0.7 * boom(rng, 0.6)),
               (0.55, soften(crumbs(rng, 22, 0.7, 2000, 6000), 0.01, 0.5)))


def wheel_spin(_):
    """Pegs that pass ever more slowly."""
    return mix(*[(4 * (1 - (1 - peg / 46) ** 0.45), knock(81 + peg % 2 * 2, 0.012)) for peg in range(46)])


def snore(rng):
    flutter = 0.55 + 0.45 * np.sin(2 * np.pi * 27 * times(1))
    breath_in = soften((noise(rng, 1, 130, 600) + 0.3 * squeak(1, 110, 135)) * flutter, 0.5, 0.25)
    return mix((0, breath_in), (1.2, 0.14 * soften(slide(0.9, 1150, 1000, 650), 0.2, 0.5)))


def oink(rng, pitch):
    grunt = sum(np.sin(n * phase(curve(0.17, pitch, pitch * 1.5, pitch * 0.9))) / n ** 0.5 for n in range(1, 14))
    flutter = 0.7 + 0.3 * np.sin(2 * np.pi * 48 * times(0.17))
    return soften(band(grunt + noise(rng, 0.17, 400, 1500), 500, 1600) * flutter, 0.02, 0.05)


ONE_SHOTS = {
    "button": lambda rng: mix((0, bubble(520, 0.08)), (0, 0.5 * knock(79, 0.015))),
    "tick": lambda rng: knock(86, 0.015),
    "pop": lambda rng: mix((0, bubble(330, 0.11)), (0, 0.3 * decay(noise(rng, 0.04, 800, 3000), 0.008))),
    "connect": lambda rng: mix((0, 0.6 * knock(76, 0.012)), (0.05, knock(67)), (0.05, 0.35 * clink(91, 0.04))),
    "bump": lambda rng: spring(0.35, 260, 17),
    "valve": lambda rng: mix((0, run(knock, [69, 71, 72, 74, 76], 0.07, 0.015)), (0.05, 0.15 * squeak(0.3, 800, 1150))),
    "pin_slide": lambda rng: mix((0, whoosh(rng, 0.3, 900, 3500)), (0.16, 0.4 * clink(93, 0.08))),
    "pin_stuck": lambda rng: mix((0, knock(57, 0.04)), (0, 0.6 * clink(77, 0.06))),
    "drip": lambda rng: room(mix((0, bubble(750, 0.09)), (0.22, 0.6 * bubble(1000, 0.08))), 0.3),
    "tube_fill": tube_fill,
    "tank_fill": tank_fill,
    "tank_full": lambda rng: room(mix((0, run(marimba, [72, 76, 79, 84], 0.075)), (0.3, 0.7 * bell(88)))),
    "tank_burst": lambda rng: mix((0, boom(rng, 0.6)), (0.05, 0.4 * spring(0.6, 200, 11)),
                                  (0.1, 0.4 * bubbles(rng, 10, 0.5, 250, 800))),
    "dig": lambda rng: mix((0, 0.5 * decay(noise(rng, 0.22, 200, 1500), 0.06)), (0, crumbs(rng, 9, 0.16))),
    "splat": lambda rng: mix((0, decay(slide(0.16, 330, 120), 0.05)), (0, decay(noise(rng, 0.3, 300, 2000), 0.07)),
                             (0.05, 0.4 * bubbles(rng, 5, 0.2, 200, 500))),
    "glass": lambda rng: mix((0, snap(rng)), (0, decay(scatter(rng, 14, 0.4, lambda: clink(rng.uniform(92, 104))), 0.25))),
    "squeaky_toy": lambda rng: mix((0, squeak(0.13, 900, 1350, 1250)), (0.16, 0.7 * squeak(0.17, 1300, 1150, 800))),
    "cluck": lambda rng: mix((0, squeak(0.07, 480, 400)), (0.11, squeak(0.07, 500, 410)),
                             (0.23, squeak(0.25, 520, 880, 820, 700)), (0.2, whoosh(rng, 0.3, 2000, 700))),
    "explosion": lambda rng: room(mix((0, boom(rng, 1.1)), (0.15, 0.6 * soften(crumbs(rng, 16, 0.7), 0.01, 0.5)))),
    "jelly": lambda rng: mix((0, spring(0.8, 220, 8)), (0.05, 0.4 * bubbles(rng, 9, 0.5, 300, 900))),
    "alarm": lambda rng: room(run(horn, [79, 74] * 3, 0.22, 0.22)),
    "snore": snore,
    "oink": lambda rng: mix((0, oink(rng, 170)), (0.22, oink(rng, 190)), (0.44, oink(rng, 260))),
    "coin": lambda rng: mix((0, 0.7 * clink(86, 0.04)), (0.06, clink(91, 0.09))),
    "coin_shower": lambda rng: soften(coins(rng, 26, 1.1), 0.01, 0.4),
    "coin_flight": lambda rng: mix((0, whoosh(rng, 0.5, 700, 3000)), (0.1, 0.5 * run(clink, PENTATONIC, 0.06, 0.05))),
    "key": lambda rng: room(run(bell, [79, 86, 91], 0.07, 0)),
    "star": lambda rng: room(mix((0, whoosh(rng, 0.35, 800, 3500)), (0.1, 0.5 * run(bell, [84, 88, 91, 96], 0.06, 0)))),
    "crate": lambda rng: mix((0, knock(50, 0.05)), (0, snap(rng)),
                             (0.04, 0.5 * scatter(rng, 6, 0.3, lambda: knock(rng.uniform(60, 76), 0.02)))),
    "popup_show": lambda rng: mix((0, 0.7 * whoosh(rng, 0.2, 500, 2200)), (0.08, 0.6 * bubble(480, 0.12))),
    "popup_hide": lambda rng: mix((0, 0.7 * whoosh(rng, 0.2, 2000, 500)), (0.04, 0.5 * decay(slide(0.12, 700, 380), 0.05))),
    "items_appear": lambda rng: run(lambda pitch, _: bubble(pitch, 0.09), [390, 440, 520, 590, 660], 0.05),
    "enter": lambda rng: room(mix((0, whoosh(rng, 0.4, 400, 2500)), (0.12, 0.6 * run(marimba, [67, 72, 79], 0.08)))),
    "wind": lambda rng: whoosh(rng, 2.2, 300, 900, 550, 1000, 350),
    "magic": lambda rng: room(mix((0, 0.5 * bubble(350, 0.15)), (0.05, 0.5 * run(bell, PENTATONIC[:6], 0.05, 0))), 0.25),
    "chirp": lambda rng: mix((0, slide(0.09, 800, 1300)), (0.11, slide(0.16, 950, 1500, 1250))),
    "confetti": lambda rng: mix((0, bubble(240, 0.1)), (0, snap(rng)), (0.08, 0.45 * sparkle(rng, 7, 0.45))),
    "firework": lambda rng: room(firework(rng), 0.3),
    "fanfare": fanfare,
    "applause": applause,
    "lose": lambda rng: room(mix((0, run(horn, [62, 61, 60], 0.24, 0.22)), (0.72, horn(59, 0.65)))),
    "sigh": lambda rng: room(mix((0, chord(flute, [55, 62, 67], 0.7)), (0.7, chord(flute, [55, 59, 62], 1))), 0.3),
    "reward": lambda rng: room(mix((0, run(pluck, [72, 76, 79], 0.08)), (0.24, chord(bell, [79, 84, 88], 0.3)))),
    "chest_open": lambda rng: room(mix((0, knock(55, 0.04)), (0.04, 0.2 * squeak(0.22, 300, 520)),
                                       (0.22, 0.5 * run(bell, [79, 84, 88, 91, 96], 0.055, 0)))),
    "wheel_spin": wheel_spin,
    "choose": lambda rng: run(marimba, [76, 81], 0.06, 0),
    "built": lambda rng: room(mix((0, run(knock, [62, 62, 64], 0.12, 0.025)),
                                  (0.38, 0.6 * run(bell, [79, 84, 88, 91], 0.06)))),
}


def stream(rng, low, high, grains):
    """A steady rush between two pitches, with grains on top."""
    return 0.4 * noise(rng, LOOP_SECONDS, low, high) + wrap(grains, LOOP_SECONDS)


LOOPS = {
    "water_loop": lambda rng: stream(rng, 400, 2600, 0.6 * bubbles(rng, 130, LOOP_SECONDS, 400, 1400, 0.05)),
    "acid_loop": lambda rng: stream(rng, 2800, 6000, 0.6 * bubbles(rng, 60, LOOP_SECONDS, 600, 1800, 0.04)),
    "fire_loop": lambda rng: stream(rng, 90, 600, 0.6 * crumbs(rng, 40, LOOP_SECONDS, 1200, 4500)),
    "foam_loop": lambda rng: stream(rng, 1500, 4500, 0.4 * bubbles(rng, 190, LOOP_SECONDS, 1200, 2800, 0.025)),
    "petrol_loop": lambda rng: stream(rng, 200, 1100, bubbles(rng, 32, LOOP_SECONDS, 220, 480, 0.11)),
    "waste_loop": lambda rng: stream(rng, 100, 550, bubbles(rng, 20, LOOP_SECONDS, 130, 320, 0.17)),
    "money_loop": lambda rng: stream(rng, 900, 2500, coins(rng, 55, LOOP_SECONDS)),
    "dig_loop": lambda rng: stream(rng, 200, 1300, crumbs(rng, 130, LOOP_SECONDS)),
    "hose_loop": lambda rng: stream(rng, 300, 1100,
                                    scatter(rng, 75, LOOP_SECONDS, lambda: knock(rng.uniform(62, 67), 0.012))),
    "fireworks_loop": lambda rng: wrap(room(scatter(rng, 4, LOOP_SECONDS, lambda: firework(rng)), 0.3), LOOP_SECONDS),
}
