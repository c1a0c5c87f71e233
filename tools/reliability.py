#!/usr/bin/env python3
"""Plays the game hard through playtest and says what broke.

Usage: reliability.py [--build DIR] [--quick] [--seeds N] [--kills N] [--jobs N] CHECK...
Checks: play, offline, monkey, kills, prefs, content, repeat, or all. --quick is the short form that the tests run.
Every run is one launch of playtest on a profile of its own under a scratch folder; a failure prints the launch's
command and the end of its log. The exit status is 1 when any check failed.
"""

import argparse
import concurrent.futures
import json
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
CLOCK = "2026-03-10T12:00:00"

# A file of each kind that a launch and its first level read, and whether the kind has named fields. Shaders and
# sprites are read when first drawn, so their launches take a screenshot.
CONTENT_FILES = [
    ("Scenes/Boot.json", True),
    ("UserConsentSettings.json", True),
    ("Data/Levels/Data_Levels.json", True),
    ("Templates/Levels/Level01/Segment01.json", True),
    ("Models/Rooms/Bathroom/Bathtub.json", True),
    ("Materials/Toon.json", True),
    ("Animations/Characters/Plumber.json", True),
    ("Engine/Layers.json", True),
    ("Fonts/Default.json", True),
    ("Texts/en/Flow.json", False),
    ("Shaders/Toon.glsl", False),
    ("Sprites/Liquids/Water.svg", False),
    ("Sounds/applause.ogg", False),
]


class Failure(Exception):
    pass


class Run:
    """One finished launch: its status, output, and the profile it left."""

    def __init__(self, command, status, stdout, stderr, profile):
        self.command, self.status, self.stdout, self.stderr, self.profile = command, status, stdout, stderr, profile

    def lines(self):
        return [json.loads(line) for line in self.stdout.splitlines() if line.startswith("{")]

    def last(self, key):
        found = [line for line in self.lines() if key in line]
        return found[-1] if found else None

    def logged_errors(self):
        # Lines of "# " are notes that the ad services print at error level so that every build shows them.
        errors = [line for line in self.stderr.splitlines() if line.startswith("error:") and not line.startswith("error: # ")]
        journal = self.profile / "journal.jsonl"
        if journal.exists():
            for line in journal.read_text().splitlines():
                entry = json.loads(line)
                if entry.get("service") == "crashes" and entry.get("call") == "exception":
                    errors.append("crash report: " + json.dumps(entry.get("params", entry)))
        return errors

    def explain(self, why):
        tail = "\n".join(self.stderr.splitlines()[-12:])
        return f"{why}\n  $ {' '.join(map(str, self.command))}\n  status {self.status}\n{tail}"

    def expect_clean(self, what):
        if self.status != 0:
            raise Failure(self.explain(f"{what}: exit status {self.status}"))
        errors = self.logged_errors()
        if errors:
            raise Failure(self.explain(f"{what}: {len(errors)} logged errors, the first: {errors[0]}"))


class Lab:
    """Launches playtest on scratch profiles."""

    def __init__(self, options):
        self.playtest = Path(options.playtest or Path(options.build) / "playtest").resolve()
        if not self.playtest.exists():
            sys.exit(f"reliability: there is no {self.playtest}; build it first")
        self.scratch = Path(tempfile.mkdtemp(prefix="hosework-reliability-"))
        self.options = options
        self.timeout = options.timeout
        self.advanced = None
        self.seasoned = None

    def profile(self, name, like=None):
        folder = self.scratch / name
        shutil.rmtree(folder, ignore_errors=True)
        if like:
            shutil.copytree(like, folder, ignore=shutil.ignore_patterns("lock", "journal.jsonl"))
        else:
            folder.mkdir(parents=True)
        return folder

    def launch(self, script, profile, *arguments, seed=1, timeout=None, kill_after=None):
        """Plays `script` to its end, or kills the process after `kill_after` seconds."""
        script_file = profile.with_name(profile.name + ".txt")
        script_file.write_text(script)
        command = [self.playtest, "--profile", profile, "--seed", str(seed), "--clock", CLOCK, *arguments, script_file]
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True, errors="replace")
        limit = kill_after if kill_after is not None else timeout or self.timeout
        try:
            stdout, stderr = process.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            process.kill()
            stdout, stderr = process.communicate()
            if kill_after is None:
                raise Failure(Run(command, "hung", stdout, stderr, profile).explain(f"no end within {limit} s"))
        return Run(command, process.returncode, stdout, stderr, profile)

    def advanced_profile(self):
        """A profile some levels on, with its offers and rewards seen."""
        if self.advanced is None:
            folder = self.profile("advanced")
            levels = 1 if self.options.quick else 6
            self.launch(f"play {levels}\n", folder).expect_clean("making the advanced profile")
            self.advanced = folder
        return self.advanced

    def seasoned_profile(self):
        """A profile that has been twice through the levels, so that it holds every key that the game stores."""
        if self.options.quick:
            return self.advanced_profile()
        if self.seasoned is None:
            folder = self.profile("seasoned")
            self.launch("play 48\n", folder).expect_clean("making the seasoned profile")
            self.seasoned = folder
        return self.seasoned

    def in_parallel(self, work, items, label=str):
        failures = []
        with concurrent.futures.ThreadPoolExecutor(self.options.jobs) as pool:
            for item, error in zip(items, pool.map(lambda item: catch(work, item), items)):
                if error:
                    failures.append(f"[{label(item)}] {error}")
        return failures


def catch(work, item):
    try:
        work(item)
        return None
    except Failure as failure:
        return str(failure)


def read_prefs(profile):
    return json.loads((profile / "prefs.json").read_text())


# --- the checks -----------------------------------------------------------------------------------------------------


def check_play(lab, offline):
    """Plays 48 levels on a fresh profile: with few levels they come again, shuffled, with every offer between."""
    levels = 2 if lab.options.quick else 48
    arguments = ["--offline"] if offline else []
    run = lab.launch(f"play {levels}\nstats\n", lab.profile("offline" if offline else "online"), *arguments)
    run.expect_clean(f"play {levels}")
    return [], f"{levels} levels won, {run.last('frames')['frames']} frames"


def check_monkey(lab):
    """Random touches, trips to the background and the network going, from a fresh and an advanced profile; after
    them a patient player must still win a level, so that nothing the monkey did is a dead end."""
    seconds = 20 if lab.options.quick else 300
    seeds = lab.options.seeds or (1 if lab.options.quick else 200)
    advanced = lab.advanced_profile()

    def one(item):
        start, seed = item
        profile = lab.profile(f"monkey-{start}-{seed}", like=advanced if start == "advanced" else None)
        lab.launch(f"monkey {seconds}\nplay 1\n", profile, seed=seed).expect_clean(f"monkey {seconds}, then play 1")

    items = [(start, seed) for seed in range(1, seeds + 1) for start in ("fresh", "advanced")]
    return lab.in_parallel(one, items), f"{len(items)} runs of monkey {seconds}"


PROGRESS_WORDS = ("level", "money", "currency", "keys_amount", "room_", "seconds_in_game")


def progress_of(prefs):
    """The stored numbers that only grow as a player goes on, and the items owned."""
    progress = {key: value for key, value in prefs.items() if isinstance(value, (int, float))
                and any(word in key for word in PROGRESS_WORDS)}
    for item in json.loads(prefs.get("inventory_items", "[]")):
        progress["owns " + item] = 1
    return progress


def check_kills(lab):
    """Kills the game at random moments of play, as a phone does; each next launch must start and hold at least what
    the store held on disk at the kill."""
    kills = lab.options.kills or (3 if lab.options.quick else 200)
    chance = random.Random(kills)

    def one(chain):
        profile = lab.profile(f"kills-{chain}")
        for kill in range(chain, kills, lab.options.jobs):
            lab.launch("play 48\n", profile, seed=kill, kill_after=chance.uniform(0.5, 12.0))
            try:
                held = read_prefs(profile) if (profile / "prefs.json").exists() else {}
            except json.JSONDecodeError as error:
                raise Failure(f"kill {kill} left a damaged prefs.json: {error}")
            run = lab.launch("wait 1\nlook\n", profile, seed=kill)
            run.expect_clean(f"the launch after kill {kill}")
            now = progress_of(read_prefs(profile))
            lost = {key: (value, now.get(key)) for key, value in progress_of(held).items()
                    if now.get(key) is None or now[key] < value}
            if lost:
                raise Failure(run.explain(f"kill {kill} lost progress (held, now): {lost}"))

    return lab.in_parallel(one, range(min(lab.options.jobs, kills))), f"{kills} kills"


def wrong_values(value):
    """A wrong kind, junk text, a negative and a huge number, for a stored value. The numbers keep the value's kind,
    and stay within what the store holds, so that the game itself has to make sense of them: a text stands for a
    number that the game writes as text, and an int beyond 32 bits would only make the whole file damaged."""
    junk = "\u0000}{\"\\\u2603" * 40
    if isinstance(value, str):
        return [("wrong kind", 7), ("junk", junk), ("negative", "-1"), ("huge", "99999999999999999999")]
    if isinstance(value, float):
        return [("wrong kind", "seven"), ("junk", junk), ("negative", -1.0), ("huge", 1e300)]
    return [("wrong kind", "seven"), ("junk", junk), ("negative", -1), ("huge", 2147483647)]


def check_prefs(lab):
    """Damages the store key by key and as a whole; the game must start and win a level each time."""
    base = lab.seasoned_profile()
    good = read_prefs(base)
    cases = []
    if lab.options.quick:
        for index, (name, _) in enumerate(wrong_values(0)):
            cases.append((f"every key {name}", {key: wrong_values(value)[index][1] for key, value in good.items()}))
    else:
        for key, value in good.items():
            cases += [(f"{key} {name}", {**good, key: bad}) for name, bad in wrong_values(value)]
    cases += [("empty", ""), ("cut short", cut_short(json.dumps(good))), ("a folder", None), ("unwritable", good)]

    def one(case):
        name, prefs = case
        profile = lab.profile("prefs-" + "".join(c if c.isalnum() else "_" for c in name), like=base)
        store = profile / "prefs.json"
        if prefs is None:
            store.unlink()
            store.mkdir()
        else:
            store.write_text(prefs if isinstance(prefs, str) else json.dumps(prefs))
        # A save writes aside first: a folder in the way makes every save fail, even for root.
        if name == "unwritable":
            (profile / "prefs.json.new").mkdir()
        run = lab.launch("play 1\n", profile)
        if run.status != 0:
            raise Failure(run.explain(f"prefs {name}: exit status {run.status}"))
        # What the game says of the damage itself is expected: a stored state set aside, a save that fails.
        reports = ("cannot be read", "Cannot save")
        unexpected = [line for line in run.logged_errors() if not any(report in line for report in reports)]
        if unexpected:
            raise Failure(run.explain(f"prefs {name}: logged {unexpected[0]}"))

    return lab.in_parallel(one, cases, label=lambda case: case[0]), f"{len(cases)} damaged stores"


def with_unknown_field(text):
    """The file with a field that no type has, at its top: a data file's record, or a template's object."""
    return json.dumps({**json.loads(text), "unknownField": 1}, indent=1)


def cut_short(data):
    return data[: len(data) // 2]


def check_content(lab):
    """Each kind of content file cut short, or given an unknown field: an error that names the file, never a crash
    or a hang."""
    source = Path(lab.options.content).resolve()
    cases = [(file, "cut short") for file, _ in CONTENT_FILES]
    cases += [(file, "unknown field") for file, named in CONTENT_FILES if named]

    def one(case):
        file, damage = case
        content = lab.scratch / ("content-" + "".join(c if c.isalnum() else "_" for c in file + damage))
        shutil.rmtree(content, ignore_errors=True)
        shutil.copytree(source, content)
        damaged = content / file
        if damage == "cut short":
            damaged.write_bytes(cut_short(damaged.read_bytes()))
        else:
            damaged.write_text(with_unknown_field(damaged.read_text()))
        script = f"play 0\nshot {content}.png\nplay 1\n"
        run = lab.launch(script, lab.profile(content.name + "-profile"), "--content", content, timeout=300)
        shutil.rmtree(content)
        if run.status not in (0, 1, 2):
            raise Failure(run.explain(f"{file} {damage}: exit status {run.status}"))
        if Path(file).with_suffix("").as_posix() not in run.stderr:
            raise Failure(run.explain(f"{file} {damage}: the error does not name the file"))

    return lab.in_parallel(one, cases), f"{len(cases)} damaged files"


def check_repeat(lab):
    """The same seed, clock and script give the same journal and store, byte for byte."""
    script = "play 2\nmonkey 20\nplay 1\n" if lab.options.quick else "play 4\nmonkey 120\nplay 2\n"
    runs = {}

    def one(attempt):
        runs[attempt] = lab.launch(script, lab.profile(f"repeat-{attempt}"), seed=11)
        runs[attempt].expect_clean("the repeated script")

    failures = lab.in_parallel(one, ["first", "second"])
    if failures:
        return failures, "stopped"
    runs = [runs["first"], runs["second"]]
    for name in ("journal.jsonl", "prefs.json"):
        first, second = ((run.profile / name).read_bytes() for run in runs)
        if first != second:
            failures.append(f"{name} differs between two runs of one seed, clock and script{first_difference(first, second)}")
    lines = len((runs[0].profile / "journal.jsonl").read_bytes().splitlines())
    return failures, f"two runs, each with a journal of {lines} lines"


def first_difference(first, second):
    for number, (a, b) in enumerate(zip(first.splitlines(), second.splitlines()), 1):
        if a != b:
            return f": line {number}\n  {a[:300]!r}\n  {b[:300]!r}"
    return f": one is longer ({len(first)} and {len(second)} bytes)"


CHECKS = {
    "play": lambda lab: check_play(lab, offline=False),
    "offline": lambda lab: check_play(lab, offline=True),
    "monkey": check_monkey,
    "kills": check_kills,
    "prefs": check_prefs,
    "content": check_content,
    "repeat": check_repeat,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("checks", nargs="+", choices=[*CHECKS, "all"])
    parser.add_argument("--build", default=str(REPO / "build" / "quick"), help="the build folder that holds playtest")
    parser.add_argument("--playtest", help="the playtest program, in place of the build folder's")
    parser.add_argument("--content", default=str(REPO / "content"))
    parser.add_argument("--quick", action="store_true", help="the short form, for the tests")
    parser.add_argument("--seeds", type=int, help="seeds of the monkey, each from a fresh and an advanced profile")
    parser.add_argument("--kills", type=int)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=3600, help="seconds that one launch may take")
    parser.add_argument("--keep", action="store_true", help="keep the scratch profiles")
    options = parser.parse_args()

    lab = Lab(options)
    failed = False
    try:
        for name in CHECKS if "all" in options.checks else options.checks:
            started = time.monotonic()
            try:
                failures, summary = CHECKS[name](lab)
            except Failure as failure:
                failures, summary = [str(failure)], "stopped"
            failed |= bool(failures)
            verdict = f"{len(failures)} FAILED" if failures else "ok"
            print(f"{name}: {verdict}: {summary} in {time.monotonic() - started:.0f} s", flush=True)
            for failure in failures:
                print("  " + failure.replace("\n", "\n  "), flush=True)
    finally:
        if not options.keep:
            shutil.rmtree(lab.scratch, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
