#!/usr/bin/env python3
"""Plays every segment of one level of the levels data in the game's script player, on a profile that starts at that
level: each segment must stay unwon while nobody touches it, be lost by its recorded wrong touches where it has them,
and be won by its recorded right touches.

Usage: segments_test.py PLAYTEST CONTENT LEVEL_NUMBER
"""

import json
import pathlib
import re
import subprocess
import sys
import tempfile

# Game seconds of no touch: long enough for any liquid to run through a segment's pipes and settle.
IDLE_SECONDS = 12
# Real seconds that one level may take to play through.
TIMEOUT = 600


def level_reference(content, number):
    data = json.loads((content / "Data/Levels/Data_Levels.json").read_text())
    levels = [level for group in data["levelsGroups"] for level in group["levels"]]
    if not 1 <= number <= len(levels):
        sys.exit(f"there is no level {number}: the levels data has {len(levels)}")
    return levels[number - 1]


def recorded(content, segment, kind):
    """The path of a segment's recorded touches, as the script player finds them, or None."""
    path = content / "Solutions" / f"{segment.removeprefix('Templates/')}.{kind}.txt"
    return path if path.is_file() else None


class Script:
    """The commands of one launch, each with what it is about, so that a failing line can be told."""

    def __init__(self):
        self.lines = []

    def add(self, about, *commands):
        self.lines += [(about, command) for command in commands]

    def mark(self, about, mark):
        self.add(about, f"# {mark}", "look")

    def text(self):
        return "".join(command + "\n" for _, command in self.lines)

    def about(self, line):
        return self.lines[line - 1][0] if 0 < line <= len(self.lines) else "the launch"

    def marks(self):
        """The name of every mark, in order; each one's `look` prints one line."""
        return [command[2:] for _, command in self.lines if command.startswith("# ")]


def win(script, segment):
    about = f"{segment}: its right touches"
    script.add(about, "solve", "until event stage_finish")
    script.mark(about, f"won {segment}")


def build_script(segments, botches):
    script = Script()
    script.add("the start of the level", "play 0")
    for index, segment in enumerate(segments):
        script.mark(f"{segment}: waiting untouched", f"idle {segment}")
        script.add(f"{segment}: waiting untouched", f"wait {IDLE_SECONDS}")
        script.mark(f"{segment}: waiting untouched", f"idled {segment}")
        if botches[index]:
            about = f"{segment}: its wrong touches"
            script.add(about, "botch", "until event stage_finish")
            script.mark(about, f"lost {segment}")
            script.add(about, "until target Lose/RestartButton", "tap Lose/RestartButton", "play 0")
            for earlier in segments[:index]:
                win(script, earlier)
                script.add(f"{earlier}: going on after it", "play 0")
        win(script, segment)
        if index + 1 < len(segments):
            script.add(f"{segment}: going on after it", "play 0")
    return script


def stage_events(journal):
    """The game's stage starts and finishes: (frame, name, stage number, result)."""
    events = []
    for line in journal.read_text().splitlines() if journal.exists() else []:
        entry = json.loads(line)
        if entry.get("service") == "metrics" and entry.get("name") in ("stage_start", "stage_finish"):
            params = entry["params"]
            events.append((entry["frame"], entry["name"], params.get("stage_number"), params.get("result")))
    return events


def unprompted_ends(segments, marks, frames, events):
    """Segments that ended before their untouched wait was over, or before it began."""
    idled = {mark.split(" ", 1)[1]: frame for mark, frame in zip(marks, frames) if mark.startswith("idled ")}
    faults = []
    for index, segment in enumerate(segments):
        starts = [frame for frame, name, stage, _ in events if name == "stage_start" and stage == index + 1]
        if not starts:
            continue
        ends = [(frame, result) for frame, name, stage, result in events
                if name == "stage_finish" and stage == index + 1 and frame > starts[0]]
        if ends and ends[0][0] <= idled.get(segment, float("inf")):
            faults.append(f"{segment}: ended as \"{ends[0][1]}\" with no touch at all")
    return faults


def check(marks, frames, events):
    """What went wrong, judged by the results that the game reported between the marks; empty when all is well."""
    finishes = [(frame, result) for frame, name, _, result in events if name == "stage_finish"]
    faults = []
    previous = 0
    for mark, frame in zip(marks, frames):
        kind, segment = mark.split(" ", 1)
        results = [result for at, result in finishes if previous < at <= frame]
        if kind == "lost" and results[-1:] != ["lose"]:
            faults.append(f"{segment}: its wrong touches ended it as {results or 'nothing'}, not as a loss")
        if kind == "won" and results[-1:] != ["win"]:
            faults.append(f"{segment}: its right touches ended it as {results or 'nothing'}, not as a win")
        previous = frame
    return faults


def main():
    playtest, content, number = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
    segments = level_reference(content, number)["segments"]
    missing = [segment for segment in segments if not recorded(content, segment, "solve")]
    if missing:
        sys.exit(f"level {number}: no recorded right touches for {', '.join(missing)}")
    script = build_script(segments, [recorded(content, segment, "botch") for segment in segments])

    with tempfile.TemporaryDirectory() as scratch:
        profile = pathlib.Path(scratch) / "profile"
        profile.mkdir()
        prefs = {"current_level": number, "was_first_segment_completed": int(number > 1)}
        (profile / "prefs.json").write_text(json.dumps(prefs))
        command = [playtest, "--profile", str(profile), "--content", str(content), "-"]
        try:
            run = subprocess.run(command, input=script.text(), capture_output=True, text=True, timeout=TIMEOUT)
            status, output, errors = run.returncode, run.stdout, run.stderr
        except subprocess.TimeoutExpired as expired:
            output = expired.stdout.decode() if isinstance(expired.stdout, bytes) else expired.stdout or ""
            status, errors = None, f"it took more than {TIMEOUT} s"
        frames = [json.loads(line)["frame"] for line in output.splitlines() if line.startswith("{")]
        events = stage_events(profile / "journal.jsonl")
        # What the game reported tells more than the script line that gave up waiting for it.
        faults = unprompted_ends(segments, script.marks(), frames, events) or check(script.marks(), frames, events)
        if not faults and status != 0:
            failed = re.search(r"^playtest: line (\d+):(.*)$", errors, re.MULTILINE)
            about = script.about(int(failed.group(1))) if failed else "the launch"
            faults = [f"{about}: {failed.group(2).strip() if failed else errors.strip()[-2000:]}"]
    if faults:
        sys.exit("\n".join(f"level {number}, {fault}" for fault in faults))
    print(f"level {number}: {len(segments)} segments won, none by itself")


if __name__ == "__main__":
    main()
