#!/usr/bin/env python3
"""Checks that every #include "folder/..." goes the way docs/layers.txt allows.

Each line of the rules file names a top folder and the folders its code may
include besides its own. A file that includes a folder its line does not name
is reported as file:line, and so is a top folder with C++ files but no line.
Prints every problem and exits 1 if there was any.

Usage: tools/check_layers.py [--root DIR] [--rules FILE]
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
    options = parser.parse_args()
    rules = read_rules(options.rules)
    problems = []
    for folder in code_folders(options.root):
        name = folder.name
        if name not in rules:
            problems.append(f"{name}/: a folder of code with no line in {options.rules.name}")
            continue
        allowed = rules[name] | {name}
        for file in sorted(folder.rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or "data" in file.relative_to(folder).parts[:-1]:
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in rules and match.group(1) not in allowed:
                    may = ", ".join(sorted(rules[name])) or "nothing but itself"
                    problems.append(f"{file.relative_to(options.root)}:{number}: includes {match.group(1)}/, "
                                    f"but {name}/ may include {may}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layers")
        return 1
    print("includes follow the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
