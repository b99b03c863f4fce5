#!/usr/bin/env python3
"""Kills the headless game at random moments of a paid skip and of a level
completion, and checks the profile after each kill: the settings file must be
readable, hold the progress from before the save or after it (never hints
paid without the level advanced, nor the other way round), and never less
progress than the player had.

    tools/kill_test.py [--kills 300] [--outwit build/outwit] [--seed N]

Prints one line per scenario and exits 1 when any kill broke the profile."""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

SCENARIOS = {
    # A paid skip on level 3: two hints go, level 4 is unlocked, in one save.
    "paid skip": {
        "scene": "Level3",
        "stored": {"HintAmount": 4, "LivesAmount": 30, "LastLevelUnclocked": 3, "language": "en"},
        "steps": [
            {"tap": "CanvasMenu/HeaderMenu/SkipButton"},
            {"tap": "CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes"},
            {"wait": 3.0},
        ],
        "before": {"HintAmount": 4, "LastLevelUnclocked": 3},
        "after": {"HintAmount": 2, "LastLevelUnclocked": 4},
    },
    # Level 1 solved by its replay: level 2 is unlocked, hints stay.
    "level completion": {
        "scene": "Level1",
        "stored": {"HintAmount": 4, "LivesAmount": 30, "LastLevelUnclocked": 1, "language": "en"},
        "script": ROOT / "assets" / "Solutions" / "Level1.json",
        "before": {"HintAmount": 4, "LastLevelUnclocked": 1},
        "after": {"HintAmount": 4, "LastLevelUnclocked": 2},
    },
}


def run(outwit, profile, scene, script, kill_after):
    """Runs one game; kills it after kill_after seconds (None: lets it end). Returns the seconds it ran."""
    command = [str(outwit), "--headless", "--profile", str(profile), "--scene", scene, "--script", str(script), "--mute"]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    if kill_after is None:
        # Watch for the moment the save replaces the file (a new inode), to aim kills at it.
        file = Path(profile) / "settings.json"
        first = file.stat().st_ino if file.exists() else None
        replaced = None
        while process.poll() is None:
            if replaced is None and file.exists() and file.stat().st_ino != first:
                replaced = time.monotonic() - started
            time.sleep(0.0005)
        return time.monotonic() - started, process.returncode, replaced
    try:
        process.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
    return time.monotonic() - started, process.returncode


def judge(profile, scenario):
    """What the kill left: 'before', 'after', or the fault found."""
    file = profile / "settings.json"
    if not file.exists():
        return "unreadable: the settings file is gone"
    try:
        stored = json.loads(file.read_text(encoding="utf-8"))
    except (ValueError, UnicodeDecodeError) as error:
        return f"unreadable: {error}"
    if not isinstance(stored, dict):
        return "unreadable: not an object"
    progress = {key: stored.get(key) for key in scenario["before"]}
    for state in ("before", "after"):
        if progress == scenario[state]:
            return state
    if progress["LastLevelUnclocked"] is None or progress["LastLevelUnclocked"] < scenario["before"]["LastLevelUnclocked"]:
        return f"progress lost: {progress}"
    return f"partial save: {progress}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=300, help="kills per scenario")
    parser.add_argument("--outwit", type=Path, default=ROOT / "build" / "outwit")
    parser.add_argument("--seed", type=int, default=None)
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    chance = random.Random(seed)
    work = Path(tempfile.mkdtemp(prefix="outwit-kills-"))
    faults = 0
    try:
        for name, scenario in SCENARIOS.items():
            script = scenario.get("script")
            if script is None:
                script = work / f"{scenario['scene']}.json"
                script.write_text(json.dumps({"steps": scenario["steps"]}))
            profile = work / "profile"

            def seed_profile():
                shutil.rmtree(profile, ignore_errors=True)
                profile.mkdir()
                (profile / "settings.json").write_text(json.dumps(scenario["stored"]))

            # One whole run first: it must save the new progress, and it gives the length of a run.
            seed_profile()
            watched, code, saved = run(arguments.outwit, profile, scenario["scene"], script, None)
            saved_fraction = (saved if saved is not None else watched) / watched
            # The length of a run unwatched (watching slows it), the shortest of three.
            lengths = []
            for _ in range(3):
                seed_profile()
                lengths.append(run(arguments.outwit, profile, scenario["scene"], script, None)[0])
            whole = min(lengths)
            saved = whole * saved_fraction
            if code != 0 or judge(profile, scenario) != "after":
                print(f"{name}: the run without a kill does not end with the new progress (exit {code}, {judge(profile, scenario)})")
                return 1
            outcomes = {}
            problems = []
            for kill in range(arguments.kills):
                seed_profile()
                # Half the kills anywhere in the run, half within 10 ms of the save.
                moment = chance.uniform(0, whole * 1.1) if kill % 2 == 0 else max(0.0, saved + chance.uniform(-0.01, 0.01))
                ran, code = run(arguments.outwit, profile, scenario["scene"], script, moment)
                outcome = judge(profile, scenario)
                kind = outcome.split(":")[0]
                outcomes[kind] = outcomes.get(kind, 0) + 1
                if kind not in ("before", "after"):
                    problems.append(outcome)
            faults += len(problems)
            counts = ", ".join(f"{kind} {count}" for kind, count in sorted(outcomes.items()))
            print(f"{name}: {arguments.kills} kills over a {whole:.3f} s run (saved at {saved:.3f} s): {counts}; "
                  f"{sum(1 for p in problems if p.startswith('unreadable'))} unreadable files, "
                  f"{sum(1 for p in problems if p.startswith('partial'))} partial saves, "
                  f"{sum(1 for p in problems if p.startswith('progress lost'))} progress lost")
            for problem in problems[:10]:
                print(f"  {problem}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"seed {seed}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
