#!/usr/bin/env python3
"""Plays the example scripts of the docs, as the docs say to play them.

An example script is a ```json block holding an object with "steps". The next
fenced block must be a ```sh block whose `build/outwit` lines play it: each
line runs as written, except that `build/outwit` is the given binary, every
`--profile` folder is a fresh temporary one (the same one for the same name
within an example) and the `--script` file is the example itself. Every line
must exit with 0. A page that drifts from the game fails here with the game's
own message.

Prints every problem as file:line: message and exits 1 if there was any.

Usage: tools/check_doc_examples.py --outwit PATH [DOC_OR_FOLDER ...]
       (default: every .md file under docs/ and README.md)
"""
import argparse
import json
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FENCE = re.compile(r"^(\s*)```(\w*)\s*$")
RUN_SECONDS = 120


def fenced_blocks(path):
    """(line of the opening fence, language, text) for each fenced block."""
    blocks = []
    opened = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = FENCE.match(line)
        if opened is None:
            if match:
                opened = (number, match.group(2), [])
        elif match and not match.group(2):
            blocks.append((opened[0], opened[1], "\n".join(opened[2])))
            opened = None
        else:
            opened[2].append(line)
    return blocks


def example_script(language, text):
    if language != "json":
        return None
    try:
        value = json.loads(text)
    except json.JSONDecodeError:
        return None  # a fragment (a few steps, a trace), not a whole script
    return value if isinstance(value, dict) and "steps" in value else None


def play(outwit, script, commands, where):
    """Runs the command lines of one example; returns the problems."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="outwit-doc-") as scratch:
        scratch = Path(scratch)
        profiles = {}
        for offset, line in enumerate(commands.splitlines(), 1):
            words = shlex.split(line, comments=True)
            if not words:
                continue
            place = f"{where[0]}:{where[1] + offset}"
            if words[0] != "build/outwit":
                problems.append(f"{place}: only build/outwit lines can be played, found {words[0]}")
                continue
            arguments = [str(outwit)]
            rest = iter(words[1:])
            for word in rest:
                option, joined, value = word.partition("=")
                if option not in ("--profile", "--script"):
                    arguments.append(word)
                    continue
                if not joined:
                    value = next(rest, "")
                if option == "--profile":
                    value = profiles.setdefault(value, str(scratch / f"profile{len(profiles)}"))
                else:
                    file = scratch / Path(value).name
                    file.write_text(json.dumps(script), encoding="utf-8")
                    value = str(file)
                arguments += [option, value]
            try:
                run = subprocess.run(arguments, capture_output=True, text=True, timeout=RUN_SECONDS)
            except subprocess.TimeoutExpired:
                problems.append(f"{place}: `{line.strip()}` still ran after {RUN_SECONDS} s")
                break
            if run.returncode != 0:
                said = (run.stderr.strip() or run.stdout.strip()).replace("\n", "\n    ")
                problems.append(f"{place}: `{line.strip()}` exited with {run.returncode}:\n    {said}")
                break
    return problems


def check(outwit, doc, shown_as):
    problems = []
    blocks = fenced_blocks(doc)
    examples = 0
    for index, (line, language, text) in enumerate(blocks):
        script = example_script(language, text)
        if script is None:
            continue
        examples += 1
        following = blocks[index + 1] if index + 1 < len(blocks) else None
        if not following or following[1] != "sh" or "--script" not in following[2]:
            problems.append(f"{shown_as}:{line}: an example script with no ```sh block after it that plays it")
            continue
        problems += play(outwit, script, following[2], (shown_as, following[0]))
    return examples, problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--outwit", type=Path, required=True)
    parser.add_argument("docs", type=Path, nargs="*")
    options = parser.parse_args()
    docs = []
    for given in options.docs or [ROOT / "docs", ROOT / "README.md"]:
        docs += sorted(given.rglob("*.md")) if given.is_dir() else [given]
    examples = 0
    problems = []
    for doc in docs:
        shown_as = doc.relative_to(ROOT) if doc.is_relative_to(ROOT) else doc
        found, wrong = check(options.outwit, doc, shown_as)
        examples += found
        problems += wrong
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in the documented examples")
        return 1
    print(f"{examples} documented example script(s) play as written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
