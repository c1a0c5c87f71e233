#!/usr/bin/env python3
"""Plays the launches of this folder on one profile, in name order, and reads each launch's journal: every event that
the game reports carries its own parameters in their order and of their kinds, and the three global ones with values
that agree with what came before; each launch reports the levels and stages of the one before it as it should.

Usage: check.py PLAYTEST FOLDER PROFILE
"""

import json
import pathlib
import shutil
import subprocess
import sys

SEED = 7
CLOCK = "2026-03-10T12:00:00"
# Real seconds that one launch may take.
TIMEOUT = 900

TEXT, INT, BOOL, REAL = "text", "int", "bool", "real"
GLOBALS = {"soft_balance": INT, "level_count": INT, "playtime": INT}

LEVEL = [("level_number", INT), ("level_name", TEXT), ("level_loop", INT), ("level_random", INT),
         ("skin_id", TEXT), ("pet_id", TEXT), ("pipe_id", TEXT)]
STAGE = LEVEL + [("stage_number", INT), ("stage_name", TEXT), ("stage_count", INT)]
FINISH = [("result", TEXT), ("time", INT), ("soft_reward", INT)]
AD = [("ad_type", TEXT), ("placement", TEXT), ("result", TEXT), ("connection", BOOL)]
AD_DATA = [("network", TEXT), ("creo_id", TEXT), ("revenue", REAL)]

# The game's named events, each with its own parameters in the order that they are sent.
EVENTS = {
    "technical": [("step_name", TEXT), ("first_start", INT)],
    "tech_data": [("ram", INT), ("gpu_name", TEXT), ("cpu_name", TEXT), ("cpu_cores", INT), ("cpu_freq", INT),
                  ("resolution", TEXT), ("density", REAL)],
    "settings": [("action", TEXT)],
    "open_lootbox": [("lootbox_id", TEXT), ("lootbox_count", INT), ("reward", TEXT)],
    "pop_up": [("pop_up_id", TEXT), ("show_reason", TEXT), ("result", TEXT)],
    "open_window": [("window_id", TEXT)],
    "soft_currency": [("category", TEXT), ("item_id", TEXT), ("value", INT)],
    "rate_us": [("show_reason", TEXT), ("rate_result", INT)],
    "video_ads_available": AD,
    "video_ads_started": AD,
    "video_ads_watch": AD,
    "result_window": [("result", TEXT), ("soft_reward", INT)],
    "customize": [("item_id", TEXT), ("category", TEXT), ("reason", TEXT), ("value", INT)],
    "fortune_wheel": [("reward_id", TEXT), ("reason", TEXT)],
    "build_structure": [("structure_type", TEXT), ("structure_id", TEXT), ("reason", TEXT), ("value", INT)],
    "level_start": LEVEL,
    "stage_start": STAGE,
    "stage_finish": STAGE + FINISH,
    "level_finish": LEVEL + FINISH + [("progress", INT), ("stars", INT), ("skips", INT)],
}

# Ad revenue goes to the social and analytics services with no global parameters.
REVENUE = [("value", REAL), ("adUnitIdentifier", TEXT), ("location", TEXT), ("networkName", TEXT),
           ("placement", TEXT), ("networkPlacement", TEXT), ("currency", TEXT), ("adFormat", TEXT)]
IMPRESSION = [("ad_platform", TEXT), ("ad_source", TEXT), ("ad_unit_name", TEXT), ("ad_format", TEXT),
              ("value", REAL), ("currency", TEXT)]
SOCIAL_REVENUE = [("value", REAL), ("fb_num_items", INT), ("fb_currency", TEXT), ("fb_content_type", TEXT),
                  ("fb_content_id", TEXT)]

# Events after which the metrics buffer is sent at once.
FLUSHED = {"technical", "pop_up", "result_window", "level_start", "stage_start", "stage_finish", "level_finish"}

MILESTONES = {5, 10, 15, 25, 35, 50, 75, 100}


def is_kind(value, kind):
    if kind == TEXT:
        return isinstance(value, str)
    if kind == BOOL:
        return isinstance(value, bool)
    if kind == INT:
        return isinstance(value, int) and not isinstance(value, bool)
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def wrong_params(params, expected, optional=()):
    """What is wrong with the order and kinds of an event's parameters, or None."""
    keys = [key for key in params if key not in GLOBALS]
    names = [name for name, _ in expected]
    if keys != names and keys != names + [name for name, _ in optional]:
        return f"parameters {keys}, not {names}"
    for name, kind in list(expected) + list(optional):
        if name in params and not is_kind(params[name], kind):
            return f"\"{name}\" is {params[name]!r}, not {kind}"
    return None


class Launch:
    """One launch's journal: its metrics events and its other services' calls, in order."""

    def __init__(self, name, journal, prefs):
        self.name = name
        self.entries = [json.loads(line) for line in journal.read_text().splitlines()]
        self.events = [entry for entry in self.entries if entry["service"] == "metrics" and entry["call"] == "event"]
        self.prefs = prefs

    def named(self, name, **params):
        return [event for event in self.events if event["name"] == name and
                all(event["params"].get(key) == value for key, value in params.items())]

    def calls(self, service, call, name=None):
        return [entry for entry in self.entries if entry["service"] == service and entry["call"] == call and
                (name is None or entry.get("name") == name)]

    def index(self, event):
        return self.events.index(event)


class Checker:
    def __init__(self):
        self.faults = []
        self.level_starts = 0
        self.seen = {}
        # The play time that an orderly quit stored, which the next launch goes on from.
        self.stored_playtime = 0

    def fault(self, launch, text):
        self.faults.append(f"{launch.name}: {text}")

    def expect(self, launch, condition, text):
        if not condition:
            self.fault(launch, text)
        return condition

    def check_formats(self, launch):
        """Every event's own parameters in order, its global ones, and the level count that they carry. Returns the
        global parameters of the launch's last event."""
        last = {"soft_balance": None, "playtime": self.stored_playtime}
        for event in launch.events:
            name, params = event["name"], event["params"]
            self.seen.setdefault(name, []).append(params)
            if name not in EVENTS:
                self.fault(launch, f"frame {event['frame']}: an unknown event \"{name}\"")
                continue
            optional = AD_DATA if name.startswith("video_ads_") else ()
            wrong = wrong_params(params, EVENTS[name], optional)
            if wrong:
                self.fault(launch, f"frame {event['frame']}: \"{name}\" has {wrong}")
            missing = [key for key, kind in GLOBALS.items() if not is_kind(params.get(key), kind)]
            if missing:
                self.fault(launch, f"frame {event['frame']}: \"{name}\" lacks the global {missing}")
                continue
            if name == "level_start":
                self.level_starts += 1
            self.expect(launch, params["level_count"] == self.level_starts,
                        f"frame {event['frame']}: \"{name}\" has level_count {params['level_count']} after "
                        f"{self.level_starts} level starts")
            self.check_globals_follow(launch, last, event)
            last = params
        return last

    def check_globals_follow(self, launch, before, event):
        """Money moves only by what a "soft_currency" event reports, and play time never goes back."""
        now = event["params"]
        reported = now["value"] if event["name"] == "soft_currency" else 0
        if before["soft_balance"] is not None:
            self.expect(launch, now["soft_balance"] - before["soft_balance"] == reported,
                        f"frame {event['frame']}: the balance went from {before['soft_balance']} to "
                        f"{now['soft_balance']} by \"{event['name']}\", which reports {reported}")
        self.expect(launch, now["playtime"] >= before["playtime"],
                    f"frame {event['frame']}: play time went back from {before['playtime']} to {now['playtime']}")

    def check_flushes(self, launch):
        """The metrics buffer is sent right after the events that ask for it, and after no other."""
        metrics = [entry for entry in launch.entries if entry["service"] == "metrics"]
        for entry, following in zip(metrics, metrics[1:] + [None]):
            if entry["call"] != "event":
                continue
            flushed = following is not None and following["call"] == "flush"
            self.expect(launch, flushed == (entry["name"] in FLUSHED),
                        f"frame {entry['frame']}: \"{entry['name']}\" {'was' if flushed else 'was not'} flushed")

    def check_results(self, launch):
        """A level's result window reports the coins that it credited for the level, doubled or not."""
        credited = 0
        for event in launch.events:
            params = event["params"]
            if event["name"] == "level_finish":
                credited = 0
            elif event["name"] == "soft_currency" and params["category"] == "finish_level":
                credited += params["value"]
            elif event["name"] == "result_window":
                self.expect(launch, params["soft_reward"] == credited,
                            f"frame {event['frame']}: \"result_window\" reports {params['soft_reward']} coins "
                            f"where the level credited {credited}")

    def check_ad_shows(self, launch):
        """Each full-screen ad that starts carries its module's data and is reported as watched, clicked or canceled
        once before the next one starts."""
        shows = [event for event in launch.events
                 if event["name"] in ("video_ads_started", "video_ads_watch") and event["params"]["ad_type"] != "banner"]
        for event in shows:
            self.expect(launch, all(key in event["params"] for key, _ in AD_DATA),
                        f"frame {event['frame']}: a full-screen \"{event['name']}\" without the ad's data")
        names = [event["name"] for event in shows]
        pairs = names == ["video_ads_started", "video_ads_watch"] * (len(names) // 2)
        self.expect(launch, pairs, f"full-screen ads reported as {names}, not a start and one outcome each")
        for start, outcome in zip(shows[::2], shows[1::2]):
            self.expect(launch, all(start["params"][key] == outcome["params"][key] for key in ("ad_type", "placement")),
                        f"frame {outcome['frame']}: the outcome of another ad than the one started")

    def check_revenue(self, launch):
        """Each paid ad reaches the analytics service as a purchase and as an impression, and each full-screen ad
        that starts is paid once."""
        for entry in launch.calls("analytics", "event"):
            expected = {"purchase": REVENUE, "ad_impression": IMPRESSION}.get(entry["name"])
            if expected:
                self.seen.setdefault(entry["name"], []).append(entry["params"])
                wrong = wrong_params(entry["params"], expected)
                self.expect(launch, wrong is None, f"frame {entry['frame']}: \"{entry['name']}\" has {wrong}")
        shown = [event["params"]["placement"] for event in launch.events
                 if event["name"] == "video_ads_started" and event["params"]["ad_type"] != "banner"]
        paid = [entry["params"]["placement"] for entry in launch.calls("analytics", "event", "purchase")
                if entry["params"]["adFormat"] != "BANNER"]
        self.expect(launch, paid == shown, f"full-screen ads paid at {paid}, though shown at {shown}")
        for entry in launch.calls("social", "event", "ad_revenue_max"):
            self.seen.setdefault("social ad_revenue_max", []).append(entry["params"])
            wrong = wrong_params(entry["params"], SOCIAL_REVENUE)
            self.expect(launch, wrong is None, f"frame {entry['frame']}: the social \"ad_revenue_max\" has {wrong}")

    def check_start(self, launch, first):
        """One start step a launch, marking the first launch alone; the device's facts on that one only."""
        starts = launch.named("technical", step_name="01_start_game")
        screens = launch.named("technical", step_name="02_main_screen")
        facts = launch.named("tech_data")
        if not self.expect(launch, len(starts) == 1 and len(screens) == 1,
                           f"{len(starts)} \"01_start_game\" and {len(screens)} \"02_main_screen\", not one each"):
            return
        self.expect(launch, starts[0]["params"]["first_start"] == int(first),
                    f"\"first_start\" is {starts[0]['params']['first_start']} on the {'first' if first else 'later'} launch")
        self.expect(launch, len(facts) == int(first), f"{len(facts)} \"tech_data\" events")
        if first and facts:
            self.expect(launch, launch.index(starts[0]) < launch.index(facts[0]),
                        "\"tech_data\" went out before \"01_start_game\"")
        self.expect(launch, launch.index(starts[0]) < launch.index(screens[0]),
                    "\"02_main_screen\" went out before \"01_start_game\"")

    def check_levels(self, launch):
        """After the start every stage finishes once, as it started, and every level likewise. Returns the level
        and the stage still open at the end."""
        level = stage = None
        count = 0
        start = launch.named("technical", step_name="01_start_game")
        for event in launch.events[launch.index(start[0]) if start else 0:]:
            name, params = event["name"], event["params"]
            own = {key: value for key, value in params.items() if key not in GLOBALS}
            if name == "level_start":
                self.expect(launch, stage is None, f"frame {event['frame']}: a level started inside a stage")
                level, count = own, 0
            elif name == "stage_start":
                count += 1
                self.expect(launch, level is not None and all(own[key] == level[key] for key, _ in LEVEL),
                            f"frame {event['frame']}: a stage started outside its level")
                self.expect(launch, own["stage_count"] == count,
                            f"frame {event['frame']}: \"stage_count\" {own['stage_count']}, not {count}")
                stage = own
            elif name == "stage_finish":
                if not self.expect(launch, stage is not None, f"frame {event['frame']}: a stage finished unopened"):
                    continue
                self.expect(launch, all(own[key] == stage[key] for key, _ in STAGE),
                            f"frame {event['frame']}: a stage finish that differs from its start")
                stage = None
            elif name == "level_finish":
                if not self.expect(launch, level is not None, f"frame {event['frame']}: a level finished unopened"):
                    continue
                self.expect(launch, stage is None, f"frame {event['frame']}: a level finished inside a stage")
                self.expect(launch, all(own[key] == level[key] for key, _ in LEVEL),
                            f"frame {event['frame']}: a level finish that differs from its start")
                won = own["result"] == "win"
                self.expect(launch, own["progress"] == (100 if won else 0),
                            f"frame {event['frame']}: \"{own['result']}\" with progress {own['progress']}")
                level = None
        return level, stage

    def check_milestones(self, launch):
        """A milestone for each milestone level won in the launch, and for no other."""
        won = sorted(event["params"]["level_number"] for event in launch.named("level_finish", result="win"))
        expected = [f"complete_level_{number}" for number in won if number in MILESTONES]
        sent = [entry["name"] for entry in launch.calls("attribution", "event")]
        self.expect(launch, sent == expected, f"milestones {sent}, not {expected} for the levels won {won}")

    def check_pending(self, launch, open_level, open_stage):
        """A launch first reports the stage and the level that the launch before left open, as quit, with zeros."""
        finishes = [event for event in launch.events if event["name"] in ("stage_finish", "level_finish")]
        start = launch.named("technical", step_name="01_start_game")
        early = [event for event in finishes if start and launch.index(event) < launch.index(start[0])]
        expected = {"stage_finish": open_stage, "level_finish": open_level}
        expected = {name: record for name, record in expected.items() if record is not None}
        names = [event["name"] for event in early]
        if not self.expect(launch, names == list(expected),
                           f"reported {names} before the start, not {list(expected)} that were left open"):
            return
        zeros = {"stage_finish": {"result": "game_quit", "time": 0, "soft_reward": 0},
                 "level_finish": {"result": "game_quit", "time": 0, "soft_reward": 0, "progress": 0, "stars": 0,
                                  "skips": 0}}
        for event in early:
            name, params = event["name"], event["params"]
            self.expect(launch, all(params[key] == value for key, value in expected[name].items()),
                        f"the re-sent \"{name}\" is not what was left open")
            self.expect(launch, all(params[key] == value for key, value in zeros[name].items()),
                        f"the re-sent \"{name}\" reports {[params[key] for key in zeros[name]]}")

    def check_orderly_quit(self, launch):
        """A launch that ends in order inside a stage closes that stage and its level as quit, last of all."""
        finishes = [event for event in launch.events if event["name"] in ("stage_finish", "level_finish")]
        tail = [(event["name"], event["params"]["result"]) for event in finishes[-2:]]
        self.expect(launch, tail == [("stage_finish", "game_quit"), ("level_finish", "game_quit")],
                    f"the orderly quit inside a stage ended with {tail}")
        self.expect(launch, launch.events[-2:] == finishes[-2:], "events went out after the quit's finishes")

    def check_records(self, launch, open_level, open_stage):
        """The store keeps a record of each level and stage left open, and of nothing else."""
        pending = [key for key in ("analitics_stage_start", "analitics_level_start") if launch.prefs.get(key)]
        expected = ["analitics_stage_start"] * (open_stage is not None) + ["analitics_level_start"] * (
            open_level is not None)
        self.expect(launch, pending == expected, f"pending records {pending} after the launch, not {expected}")


def launch_game(playtest, script, profile):
    command = [playtest, "--profile", str(profile), "--seed", str(SEED), "--clock", CLOCK, str(script)]
    run = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
    if run.returncode != 0:
        sys.exit(f"{script.name} ended with {run.returncode}:\n{run.stderr[-3000:]}")
    # Each launch's journal and store are kept beside the profile, for a look after a failure.
    journal = profile.with_name(f"{profile.name}.{script.stem}.jsonl")
    prefs = profile.with_name(f"{profile.name}.{script.stem}.prefs.json")
    shutil.copyfile(profile / "journal.jsonl", journal)
    shutil.copyfile(profile / "prefs.json", prefs)
    return Launch(script.stem, journal, json.loads(prefs.read_text()))


# How each launch of the folder ends, and so what it leaves open for the next launch to report as quit: a plain
# quit ends outside any level.
KILLED, QUIT_IN_STAGE, QUIT_BETWEEN_STAGES, QUIT = "killed", "quit in a stage", "quit between stages", "quit"
LAUNCHES = {"1_first": KILLED, "2_after_kill": QUIT_IN_STAGE, "3_after_quit": QUIT,
            "4_between_stages": QUIT_BETWEEN_STAGES, "5_after_between": QUIT}


# What the whole journey reaches: every event, and the variants of those that report different outcomes.
REACHED = [
    ("technical", {"step_name": "01_start_game"}), ("technical", {"step_name": "02_main_screen"}),
    ("tech_data", {}), ("settings", {"action": "music_off"}), ("settings", {"action": "music_on"}),
    ("settings", {"action": "vibration_off"}), ("settings", {"action": "sound_off"}),
    ("settings", {"action": "show_privacy"}), ("settings", {"action": "rate_us"}),
    ("pop_up", {"pop_up_id": "Settings", "result": "show"}), ("pop_up", {"pop_up_id": "Settings", "result": "close"}),
    ("pop_up", {"pop_up_id": "RateUs", "result": "show"}), ("pop_up", {"pop_up_id": "RateUs", "result": "rate"}),
    ("pop_up", {"pop_up_id": "Unlock", "result": "get"}), ("pop_up", {"pop_up_id": "NoInternet", "result": "show"}),
    ("rate_us", {"rate_result": 4}), ("open_lootbox", {"lootbox_id": "free"}),
    ("open_lootbox", {"lootbox_id": "reward"}), ("open_lootbox", {"lootbox_id": "keys"}),
    ("open_window", {"window_id": "ChestRoom"}), ("customize", {"reason": "chest_room"}),
    ("soft_currency", {"category": "single_chest", "item_id": "coins_chest"}),
    ("open_window", {"window_id": "SingleChest"}), ("open_window", {"window_id": "Builder"}),
    ("open_window", {"window_id": "Roulette"}), ("open_window", {"window_id": "ThreeItemShop"}),
    ("open_window", {"window_id": "skins/skins"}), ("open_window", {"window_id": "skins/pets"}),
    ("open_window", {"window_id": "skins/connectors"}),
    ("soft_currency", {"category": "new_user"}), ("soft_currency", {"category": "finish_level"}),
    ("video_ads_available", {"ad_type": "rewarded"}), ("video_ads_available", {"ad_type": "interstitial"}),
    ("video_ads_started", {"ad_type": "rewarded", "result": "start"}),
    ("video_ads_started", {"ad_type": "interstitial", "result": "start"}),
    ("video_ads_available", {"ad_type": "rewarded", "result": "not_available", "connection": False}),
    ("video_ads_watch", {"ad_type": "rewarded", "result": "watched"}),
    ("video_ads_watch", {"ad_type": "rewarded", "result": "clicked"}),
    ("video_ads_watch", {"ad_type": "interstitial", "result": "canceled"}),
    ("video_ads_watch", {"ad_type": "banner", "result": "watched"}),
    ("result_window", {"result": "close"}), ("result_window", {"result": "get_x2"}),
    ("customize", {"reason": "single_chest"}), ("customize", {"reason": "roulette"}),
    ("fortune_wheel", {"reason": "free"}), ("build_structure", {"reason": "free"}),
    ("level_start", {}), ("stage_start", {}),
    ("stage_finish", {"result": "win"}), ("stage_finish", {"result": "lose"}),
    ("stage_finish", {"result": "game_quit"}), ("stage_finish", {"result": "leave"}),
    ("level_finish", {"result": "leave", "progress": 0}),
    ("level_finish", {"result": "win", "progress": 100}), ("level_finish", {"result": "game_quit", "progress": 0}),
    ("level_finish", {"result": "win", "skips": 1}),
    ("purchase", {"adFormat": "REWARDED"}), ("purchase", {"adFormat": "INTER"}), ("purchase", {"adFormat": "BANNER"}),
    ("ad_impression", {"ad_format": "REWARDED"}), ("social ad_revenue_max", {"fb_content_type": "interstitial"}),
]


def unreached(seen):
    return [f"{name} {params}" for name, params in REACHED
            if not any(all(sent.get(key) == value for key, value in params.items()) for sent in seen.get(name, []))]


def check_launch(checker, launch, ending, first, open_level, open_stage):
    """Checks one launch, given what the one before left open; returns what this one leaves open."""
    last = checker.check_formats(launch)
    checker.stored_playtime = 0 if ending == KILLED else last["playtime"]
    checker.check_flushes(launch)
    checker.check_results(launch)
    checker.check_ad_shows(launch)
    checker.check_revenue(launch)
    checker.check_start(launch, first)
    checker.check_pending(launch, open_level, open_stage)
    checker.check_milestones(launch)
    open_level, open_stage = checker.check_levels(launch)
    if ending == QUIT_IN_STAGE:
        checker.check_orderly_quit(launch)
    checker.check_records(launch, open_level, open_stage)
    left = {KILLED: (True, True), QUIT_BETWEEN_STAGES: (True, False)}.get(ending, (False, False))
    checker.expect(launch, (open_level is not None, open_stage is not None) == left,
                   f"the launch {ending} left {open_level is not None, open_stage is not None} open, "
                   f"not the level and the stage {left}")
    return open_level, open_stage


def main():
    playtest, folder, profile = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    shutil.rmtree(profile, ignore_errors=True)
    profile.mkdir(parents=True)
    checker = Checker()
    open_level = open_stage = None
    for index, script in enumerate(sorted(folder.glob("*.txt"))):
        ending = LAUNCHES.get(script.stem)
        if ending is None:
            sys.exit(f"{script.name}: the checker does not know how this launch ends")
        launch = launch_game(playtest, script, profile)
        open_level, open_stage = check_launch(checker, launch, ending, index == 0, open_level, open_stage)
    missing = unreached(checker.seen)
    if missing:
        checker.faults.append(f"the journey never reported {missing}")
    if checker.faults:
        sys.exit("\n".join(checker.faults))
    print(f"{len(LAUNCHES)} launches, {sum(len(sent) for sent in checker.seen.values())} events checked")


if __name__ == "__main__":
    main()
