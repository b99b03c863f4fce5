#!/usr/bin/env python3
"""Checks that every #include "folder/..." goes the way docs/layers.txt allows.

Each line of the rules file names a top folder and the folders its code may
include besides its own. A file that includes a folder its line does not name
is reported as file:line, and so is a top folder with C++ files but no line.
The rules themselves must say what is true: they may not go round in a cycle
(the arrows point down only), and a folder they allow that none of the
folder's files includes is reported, so the line does not promise a
dependency (and CMake does not link one) that nothing needs. The drawing of
the layers in docs/architecture.md (the first block under "## Layers") must
name every folder the rules have a line for, as "folder/", so a new folder
cannot land undrawn.
Prints every problem and exits 1 if there was any.

Usage: tools/check_layers.py [--root DIR] [--rules FILE] [--drawing FILE]
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}
NOT_CODE = {"assets", "build", "docs", "scripts", "tools"}


def read_rules(path):
    rules = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, allowed = line.partition(":")
        if not colon or not folder.strip():
            raise SystemExit(f"{path}:{number}: expected 'folder: folders it may include'")
        rules[folder.strip()] = set(allowed.split())
    for folder, allowed in rules.items():
        unknown = allowed - rules.keys()
        if unknown:
            raise SystemExit(f"{path}: {folder} may include {', '.join(sorted(unknown))}, which has no line of its own")
    return rules


def cycles(rules):
    """Every cycle of the rules once, as the list of folders along it."""
    found, done = [], set()

    def visit(folder, path):
        if folder in path:
            cycle = path[path.index(folder):]
            first = cycle.index(min(cycle))
            found.append(cycle[first:] + cycle[:first])
            return
        if folder in done:
            return
        for below in sorted(rules.get(folder, ())):
            visit(below, path + [folder])
        done.add(folder)

    for folder in sorted(rules):
        visit(folder, [])
    unique = []
    for cycle in found:
        if cycle not in unique:
            unique.append(cycle)
    return unique


def drawn_folders(path):
    """The folders named "name/" in the first fenced block under "## Layers"."""
    text = path.read_text(encoding="utf-8")
    section = text.partition("\n## Layers\n")[2]
    block = section.split("```", 2)
    if len(block) < 3:
        raise SystemExit(f"{path}: no drawing (a ``` block) under '## Layers'")
    return set(re.findall(r"(?<![\w/.])([a-z]+)/", block[1]))


def code_folders(root):
    for folder in sorted(root.iterdir()):
        if folder.is_dir() and not folder.name.startswith(".") and folder.name not in NOT_CODE \
                and not folder.name.startswith("build") \
                and any(f.suffix in SOURCE_SUFFIXES for f in folder.iterdir() if f.is_file()):
            yield folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=Path, default=ROOT)
    parser.add_argument("--rules", type=Path, default=ROOT / "docs" / "layers.txt")
    parser.add_argument("--drawing", type=Path,
                        help="the page that draws the layers (default: docs/architecture.md when checking this tree)")
    options = parser.parse_args()
    if options.drawing is None and options.root == ROOT:
        options.drawing = ROOT / "docs" / "architecture.md"
    rules = read_rules(options.rules)
    problems = []
    if options.drawing:
        for folder in sorted(rules.keys() - drawn_folders(options.drawing)):
            problems.append(f"{options.drawing.name}: the drawing of the layers does not show {folder}/, "
                            f"which has a line in {options.rules.name}")
    for cycle in cycles(rules):
        problems.append(f"{options.rules.name}: the rules go round in a cycle: {' -> '.join(cycle + cycle[:1])}")
    folders = list(code_folders(options.root))
    with_code = {folder.name for folder in folders}
    for folder in folders:
        name = folder.name
        if name not in rules:
            problems.append(f"{name}/: a folder of code with no line in {options.rules.name}")
            continue
        allowed = rules[name] | {name}
        used = set()
        for file in sorted(folder.rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or "data" in file.relative_to(folder).parts[:-1]:
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) not in rules:
                    continue
                used.add(match.group(1))
                if match.group(1) not in allowed:
                    may = ", ".join(sorted(rules[name])) or "nothing but itself"
                    problems.append(f"{file.relative_to(options.root)}:{number}: includes {match.group(1)}/, "
                                    f"but {name}/ may include {may}")
        for unused in sorted((rules[name] & with_code) - used):
            problems.append(f"{options.rules.name}: {name}/ may include {unused}/, but none of its files does; "
                            f"take {unused} off its line")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the layers")
        return 1
    print("includes follow the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
