#!/usr/bin/env python3
"""Checks the level texts and level pictures.

- assets/Localization/Questions/language_<suffix>.json: valid JSON without \\u escapes; a
  'questions' array of exactly LEVELS records with ids level_1, level_2, ... in order and
  the members question, hint_1, hint_2, punch_line all non-empty strings.
- assets/Pictures/Levels/LevelN/*.svg: well-formed XML with an <svg> root carrying width,
  height and viewBox; only plain shapes (no text, filters, CSS, scripts or images).
- docs/levels.md names exactly the pictures that exist, level by level.

Prints every problem and exits 1 if there was any.
"""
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


def check_document(found, errors):
    path = ROOT / "docs" / "levels.md"
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as error:
        errors.append(f"docs/levels.md: cannot read: {error}")
        return
    # Each level's picture list follows "Pictures (`assets/Pictures/Levels/LevelN/`):".
    sections = re.split(r"Pictures \(`assets/Pictures/Levels/Level(\d+)/`\):", text)
    listed = {}
    for number, body in zip(sections[1::2], sections[2::2]):
        block = body.split("\n## ")[0].split("\n---")[0]
        listed[int(number)] = set(re.findall(r"^- ([A-Za-z0-9_]+)\.svg:", block, re.MULTILINE))
    for level in range(1, LEVELS + 1):
        names = listed.get(level)
        if names is None:
            errors.append(f"docs/levels.md: no picture list for level {level}")
            continue
        for name in sorted(names - found.get(level, set())):
            errors.append(f"docs/levels.md: Level{level}/{name}.svg is listed but does not exist")
        for name in sorted(found.get(level, set()) - names):
            errors.append(f"docs/levels.md: Level{level}/{name}.svg exists but is not listed")


def main():
    errors = []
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
          f"{pictures} pictures, all listed in docs/levels.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
