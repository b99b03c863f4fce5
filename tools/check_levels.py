#!/usr/bin/env python3
"""Checks the level texts and level pictures.

- assets/Localization/Questions/language_<suffix>.json: valid JSON without \\u escapes; a
  'questions' array of exactly LEVELS records with ids level_1, level_2, ... in order and
  the members question, hint_1, hint_2, punch_line all non-empty strings.
- assets/Pictures/Levels/LevelN/*.svg: well-formed XML with an <svg> root carrying width,
  height and viewBox; only plain shapes (no text, filters, CSS, scripts or images).
- docs/levels.md, the index, has one row per level in order: its number, question, script
  (registered in levels/LevelScriptTypes.cpp) or —, its trick in a few lower-case words,
  its family (one of the index's family table) and a link to its chapter in docs/levels/; that chapter holds the level's section
  under the same question and names exactly the pictures that exist.
- The variety rule on the Trick column: a trick appears at most twice in the campaign and
  never in two neighbouring levels.

With --index FILE only that index's rows and the variety rule are checked (the test's
fixture in tests/data/level_variety/ shows both faults).

Prints every problem and exits 1 if there was any.
"""
import argparse
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ["en", "es", "fr", "de", "it", "pt", "ru"]
# The levels the start-up scene promises (numerOfLevels).
LEVELS = json.loads((ROOT / "assets" / "Scenes" / "Splash.json").read_text(encoding="utf-8"))["objects"][0]["components"][0]["numerOfLevels"]
MEMBERS = ["question", "hint_1", "hint_2", "punch_line"]
SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"
ALLOWED_ELEMENTS = {"svg", "g", "defs", "rect", "circle", "ellipse", "path", "polygon",
                    "polyline", "line", "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRIBUTES = {"style", "class", "filter"}


def check_questions(errors):
    for language in LANGUAGES:
        path = ROOT / "assets" / "Localization" / "Questions" / f"language_{language}.json"
        name = path.name
        try:
            raw = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as error:
            errors.append(f"{name}: cannot read: {error}")
            continue
        if "\\u" in raw:
            errors.append(f"{name}: contains \\u escapes")
        try:
            document = json.loads(raw)
        except json.JSONDecodeError as error:
            errors.append(f"{name}: invalid JSON: {error}")
            continue
        records = document.get("questions") if isinstance(document, dict) else None
        if not isinstance(records, list):
            errors.append(f"{name}: top level must be an object with an array 'questions'")
            continue
        if len(records) != LEVELS:
            errors.append(f"{name}: {len(records)} records, expected {LEVELS}")
        for index, record in enumerate(records):
            where = f"{name}: /questions/{index}"
            if not isinstance(record, dict):
                errors.append(f"{where}: not an object")
                continue
            if record.get("id") != f"level_{index + 1}":
                errors.append(f"{where}: id {record.get('id')!r}, expected 'level_{index + 1}'")
            for member in MEMBERS:
                value = record.get(member)
                if not isinstance(value, str) or not value.strip():
                    errors.append(f"{where}/{member}: missing or empty")


def check_pictures(errors):
    """Returns {level: set of picture names} for the pictures found."""
    found = {}
    for level in range(1, LEVELS + 1):
        folder = ROOT / "assets" / "Pictures" / "Levels" / f"Level{level}"
        names = set()
        for path in sorted(folder.glob("*.svg")):
            names.add(path.stem)
            where = path.relative_to(ROOT)
            try:
                root = ElementTree.parse(path).getroot()
            except ElementTree.ParseError as error:
                errors.append(f"{where}: not well-formed XML: {error}")
                continue
            if root.tag != SVG_NAMESPACE + "svg":
                errors.append(f"{where}: root element is {root.tag}, expected svg in the SVG namespace")
            for attribute in ("width", "height", "viewBox"):
                if attribute not in root.attrib:
                    errors.append(f"{where}: <svg> lacks {attribute}")
            for element in root.iter():
                tag = element.tag.replace(SVG_NAMESPACE, "")
                if tag not in ALLOWED_ELEMENTS:
                    errors.append(f"{where}: element <{tag}> is not allowed")
                for attribute in element.attrib:
                    if attribute in FORBIDDEN_ATTRIBUTES:
                        errors.append(f"{where}: attribute {attribute} on <{tag}> is not allowed")
        if not names:
            errors.append(f"{folder.relative_to(ROOT)}: no pictures")
        found[level] = names
    return found


INDEX = "docs/levels.md"
INDEX_ROW = re.compile(r"^\| (\d+) \| (.*?) \| (.*?) \| (.*?) \| (.*?) \| \[[^\]]*\]\((levels/[\w.-]+\.md)\) \|$")
TRICK = re.compile(r"^[a-z0-9][a-z0-9 ,'-]*$")
FAMILY_ROW = re.compile(r"^\| ([a-z][a-z ]*) \| (?!-)")


def read_index(errors, index=ROOT / INDEX):
    """Returns {level: (question, script, family, chapter)} from the index's rows."""
    name = INDEX if index == ROOT / INDEX else str(index)
    try:
        text = index.read_text(encoding="utf-8")
    except OSError as error:
        errors.append(f"{name}: cannot read: {error}")
        return {}
    families_section = text.split("## Tricks and families", 1)
    families = set()
    if len(families_section) == 2:
        for line in families_section[1].split("\n## ")[0].splitlines():
            match = FAMILY_ROW.match(line)
            if match and match.group(1) != "family":
                families.add(match.group(1))
    if not families:
        errors.append(f"{name}: no trick family table")
    registered = set(re.findall(r'types\.Add<\w+>\("(\w+)"\)',
                                (ROOT / "levels" / "LevelScriptTypes.cpp").read_text(encoding="utf-8")))
    rows = {}
    tricks = {}
    previous = 0
    for number, line in enumerate(text.splitlines(), 1):
        if not re.match(r"^\| \d+ \|", line):
            continue
        match = INDEX_ROW.match(line)
        where = f"{name}:{number}"
        if not match:
            errors.append(f"{where}: a level row is | N | question | script or — | trick | family | [chapter](levels/….md) |")
            continue
        level, question, script, trick, family, chapter = match.groups()
        level = int(level)
        if level in rows:
            errors.append(f"{where}: a second row for level {level}")
        elif level != previous + 1:
            errors.append(f"{where}: level {level} follows level {previous}; the rows go in level order")
        previous = level
        if not TRICK.match(trick):
            errors.append(f"{where}: the trick is a few lower-case words, not {trick!r}")
        else:
            tricks[level] = (trick, number)
        if family not in families:
            errors.append(f"{where}: trick family {family!r} is not in the family table")
        script = script.strip("`")
        if script != "—" and script not in registered:
            errors.append(f"{where}: script {script!r} is not registered in levels/LevelScriptTypes.cpp")
        rows[level] = (question, script, family, chapter)
    check_variety(name, tricks, errors)
    return rows


def check_variety(name, tricks, errors):
    """A trick at most twice in the campaign, never in neighbouring levels.

    tricks is {level: (trick, line of its row)}."""
    levels_of = {}
    for level in sorted(tricks):
        levels_of.setdefault(tricks[level][0], []).append(level)
    for trick, levels in levels_of.items():
        if len(levels) > 2:
            listed = ", ".join(str(level) for level in levels)
            errors.append(f"{name}:{tricks[levels[2]][1]}: the trick {trick!r} is in levels {listed}; "
                          "a trick appears at most twice")
        for first, second in zip(levels, levels[1:]):
            if second == first + 1:
                errors.append(f"{name}:{tricks[second][1]}: levels {first} and {second} are neighbours "
                              f"with the same trick {trick!r}")


def check_document(found, errors):
    rows = read_index(errors)
    chapters = {}
    for level in range(1, LEVELS + 1):
        if level not in rows:
            errors.append(f"{INDEX}: no row for level {level}")
            continue
        question, _, _, chapter = rows[level]
        name = "docs/" + chapter
        if chapter not in chapters:
            try:
                chapters[chapter] = (ROOT / "docs" / chapter).read_text(encoding="utf-8")
            except OSError as error:
                errors.append(f"{INDEX}: level {level} links {name}, which cannot be read: {error}")
                chapters[chapter] = None
        text = chapters[chapter]
        if text is None:
            continue
        # A level's section runs from its heading to the next level's heading.
        sections = re.split(r"^## Level (\d+): (.*)$", text, flags=re.MULTILINE)
        section = None
        for number, heading, body in zip(sections[1::3], sections[2::3], sections[3::3]):
            if int(number) == level:
                section = body
                if heading != f'"{question}"':
                    errors.append(f"{name}: level {level} is headed {heading}, the index says \"{question}\"")
        if section is None:
            errors.append(f"{name}: no section '## Level {level}: …' (the index links it here)")
            continue
        # The picture list follows "Pictures (`assets/Pictures/Levels/LevelN/`):".
        lists = re.split(r"Pictures \(`assets/Pictures/Levels/Level(\d+)/`\):", section)
        if len(lists) != 3 or int(lists[1]) != level:
            errors.append(f"{name}: no picture list for level {level}")
            continue
        block = lists[2].split("\n## ")[0].split("\n---")[0]
        names = set(re.findall(r"^- ([A-Za-z0-9_]+)\.svg:", block, re.MULTILINE))
        for picture in sorted(names - found.get(level, set())):
            errors.append(f"{name}: Level{level}/{picture}.svg is listed but does not exist")
        for picture in sorted(found.get(level, set()) - names):
            errors.append(f"{name}: Level{level}/{picture}.svg exists but is not listed")
    for level in sorted(set(rows) - set(range(1, LEVELS + 1))):
        errors.append(f"{INDEX}: a row for level {level}, but numerOfLevels is {LEVELS}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--index", type=Path, help="check only this index's rows and the variety rule")
    arguments = parser.parse_args()
    errors = []
    if arguments.index:
        read_index(errors, arguments.index)
        for line in errors:
            print(f"error: {line}")
        return 1 if errors else 0
    check_questions(errors)
    found = check_pictures(errors)
    check_document(found, errors)
    for line in errors:
        print(f"error: {line}")
    if errors:
        print(f"check_levels: {len(errors)} problem(s) found")
        return 1
    pictures = sum(len(names) for names in found.values())
    print(f"check_levels: {len(LANGUAGES)} question files with {LEVELS} records each, "
          f"{pictures} pictures, all listed in the chapters of docs/levels.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
