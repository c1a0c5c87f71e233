"""The music: sixteen-bar loops, each a written tune over chords, a bass line and a beat.

A bar has eight steps. In a tune or a pattern, a digit or letter starts a note, "-" holds it and "." rests.
Tunes count degrees of the scale: 1 is the key note, 8 its octave, 9 and A the two above; f, s and t are the
fifth, sixth and seventh below. Bass patterns count from the chord's root.
"""

import re
from collections import namedtuple

from instruments import bass, bell, flute, kick, knock, marimba, piano, pluck, shaker, snap
from signals import mix, room, wrap

MAJOR = (0, 2, 4, 5, 7, 9, 11)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
DEGREES = {symbol: index - 3 for index, symbol in enumerate("fst123456789A")}
STEPS = 8

# `swing` delays every second step by that share of a step. The second lead takes over at the ninth bar.
Song = namedtuple("Song", "tempo key scale swing leads tune chords strummer strum bass kick snap shaker")

SONGS = {
    "music_lobby": Song(
        tempo=108, key=72, scale=MAJOR, swing=0.25, leads=(marimba, flute),
        tune="3.5.653. 1-3-s--. 4.6.865. 5--32--. 3.5.653. 1-3-6--. 6.54.32. 1---.... "
             "6-8-6-4. 5-7-5-2. 3.35.32. 1-3-s--. 4.46.86. 5-3-1-3. 2-4-6-4. 5--.2-t.",
        chords="1645164145364125", strummer=pluck, strum="..x..xx.",
        bass="1-..5-.1", kick="x...x...", snap="..x...x.", shaker="xxxxxxxx"),
    "music_level": Song(
        tempo=96, key=65, scale=MAJOR, swing=0.15, leads=(marimba, piano),
        tune="5..3..5. 6-5-3... 4..6..8. 7-5-.... 5..3..5. 8-6-3... 4.6.4.2. 5---.... "
             "6..8..6. 5--3-... 4..2..4. 3--1-... 6..8..9. A-8-5... 6-4-2-4. 2---....",
        chords="1645162541264125", strummer=piano, strum="x--x--..",
        bass="1--..5-.", kick="x....x..", snap="....x...", shaker=".x.x.x.x"),
    "music_bonus": Song(
        tempo=128, key=69, scale=DORIAN, swing=0.2, leads=(pluck, marimba),
        tune="1.3.5.35 4.6.4-.. 1.3.5.78 7-5-2-.. 1.3.5.35 4.6.8-6. 7.5.4.2. 1-.f1... "
             "7.753.5. 7.742.4. 8.864.6. 5-3-1-.. 7.753.5. 9.742.4. 6.8.6.4. 5-.5.32.",
        chords="1415147137413745", strummer=marimba, strum=".x.x.x.x",
        bass="1.5.8.5.", kick="x..xx...", snap="..x...x.", shaker="xxxxxxxx"),
    "music_builder": Song(
        tempo=92, key=67, scale=MAJOR, swing=0, leads=(flute, bell),
        tune="1-3-5--3 6--54--. 3-5-8--6 5---2--. 3-6-8--6 7--53--. 4-6-5-4- 2-----.. "
             "8--64-6- 7--52-5- 7-5-3-5- 6-----.. 6-4-2-4- 5-3-1-3- 4-6-8-6- 5---2--.",
        chords="1415634545362145", strummer=pluck, strum="x-.x-.x-",
        bass="1---5--.", kick="x.....x.", snap="....x...", shaker="x.xxx.xx"),
    "music_prizes": Song(
        tempo=116, key=74, scale=MAJOR, swing=0.1, leads=(bell, marimba),
        tune="1351.53. s13s.31. 2462.64. 5.2.t.2. 1358.53. 6.3.1.3. 4.2.5.t. 1---.... "
             "4.46-.4. 3.35-.3. 2.24-.6. 5-3-1... 4.46-.8. 7.5.3.5. 6.4.2.4. 5.432.t.",
        chords="1625165141214325", strummer=piano, strum=".x-..x-.",
        bass="1-.15-3.", kick="x...x...", snap="..x...x.", shaker=".x.x.xxx"),
    "music_result": Song(
        tempo=124, key=70, scale=MAJOR, swing=0, leads=(flute, marimba),
        tune="1.135-8- 6-8-6-4. 5.531-3- 2-5-5--. 1.135-8- 6-8-9-8. 7.657-9- 8----... "
             "6.68-63. 4.46-41. 3.35-85. 7-5-2--. 6.68-63. 4.46-89. 9-7-5-7- 5.4.3.2.",
        chords="1415145164156455", strummer=pluck, strum=".x.x.xx.",
        bass="1.1.5.8.", kick="x.x.x.x.", snap="..x...x.", shaker=".x.x.x.x"),
}


def note_of(song, degree):
    octave, index = divmod(degree, len(song.scale))
    return song.key + 12 * octave + song.scale[index]


def step_seconds(song):
    return 30 / song.tempo


def notes_in(song, bar, pattern):
    """Yields (start, symbol, seconds held) for each note of one bar's pattern."""
    assert len(pattern) == STEPS, f"a bar needs {STEPS} steps: {pattern}"
    for match in re.finditer(r"[^-.]-*", pattern):
        step = bar * STEPS + match.start() + match.start() % 2 * song.swing
        yield step * step_seconds(song), match.group()[0], len(match.group()) * step_seconds(song) * 0.92


def within_octave(note, lowest):
    return lowest + (note - lowest) % 12


def tune_cues(song, bar):
    lead = song.leads[bar // 8]
    for start, symbol, held in notes_in(song, bar, song.tune.split()[bar]):
        yield start, lead(note_of(song, DEGREES[symbol]), held)


def chord_cues(song, bar):
    root = DEGREES[song.chords[bar]]
    notes = sorted(within_octave(note_of(song, root + above), 55) for above in (0, 2, 4))
    for start, _, held in notes_in(song, bar, song.strum):
        for index, note in enumerate(notes):
            yield start + 0.01 * index, 0.24 * song.strummer(note, held)


def bass_cues(song, bar):
    root = DEGREES[song.chords[bar]]
    drop = note_of(song, root) - within_octave(note_of(song, root), 38)
    for start, symbol, held in notes_in(song, bar, song.bass):
        yield start, 0.6 * bass(note_of(song, root + DEGREES[symbol]) - drop, held)


def beat_cues(rng, song, bar):
    for start, _, _ in notes_in(song, bar, song.kick):
        yield start, 0.6 * kick()
    for start, _, _ in notes_in(song, bar, song.snap):
        yield start, 0.5 * snap(rng)
    for start, _, _ in notes_in(song, bar, song.shaker):
        yield start, rng.uniform(0.14, 0.26) * shaker(rng)
    if bar % 8 == 7:
        for start, symbol, _ in notes_in(song, bar, ".....531"):
            yield start, 0.3 * knock(note_of(song, DEGREES[symbol]))


def perform(rng, song):
    bars = range(len(song.chords))
    upper = [cue for bar in bars for cue in (*tune_cues(song, bar), *chord_cues(song, bar))]
    # The bass and the beat stay out of the room, where they would only blur.
    lower = [cue for bar in bars for cue in (*bass_cues(song, bar), *beat_cues(rng, song, bar))]
    return wrap(mix((0, room(mix(*upper), 0.28, 1.2)), *lower), len(bars) * STEPS * step_seconds(song))


MUSIC = {name: lambda rng, song=song: perform(rng, song) for name, song in SONGS.items()}
