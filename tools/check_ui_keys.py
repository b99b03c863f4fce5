#!/usr/bin/env python3
"""Checks the UI localization files (assets/Localization/Ui/language_<suffix>.json).

Valid JSON without \\u escapes, the expected shape, non-empty values, no duplicate keys, the
keys the scenes' texts ask for present, and the same keys in the same order in all language
files. It prints every problem it finds and exits 1 if there was any. The keys of the main
menu's relabelling, and the order its first-match lookup needs, are `outwit check`'s: it reads
them from the menu's own table (menu/MainMenuLabels.cpp).

Usage: tools/check_ui_keys.py [--dir DIR]   (DIR defaults to assets/Localization/Ui)
"""
import argparse
import json
import sys
from pathlib import Path

LANGUAGES = ["en", "es", "fr", "de", "it", "pt", "ru"]

# Keys the menus and the level HUD use through LocalizedText (map lookup, exact key).
HUD_AND_MENU_KEYS = [
    "key_level", "key_next", "key_home", "key_hint", "key_hints_title",
    "key_watch_video_hint_text", "key_watch_video_life_text", "key_watch_video_error_text",
    "key_no_more_lives_text", "key_level_complete", "key_level_skipped", "key_skip_question_text",
    "key_rate_us_text", "key_rate", "key_later", "key_exit_level_text", "key_select_level",
    "key_choose_sidekick", "key_choose_language", "key_get_life", "key_time_reward_title",
    "key_follow_us", "key_back", "key_loading", "key_close", "key_watch", "key_show_me", "key_show_me_stop",
]
REQUIRED_KEYS = HUD_AND_MENU_KEYS


def check_file(path, errors):
    """Returns the file's key list, or None when the file cannot be read as a UI document."""
    name = path.name
    try:
        raw = path.read_bytes().decode("utf-8")
    except (OSError, UnicodeDecodeError) as error:
        errors.append(f"{name}: cannot read as UTF-8: {error}")
        return None
    if "\\u" in raw:
        errors.append(f"{name}: contains \\u escapes; write the characters themselves")
    try:
        document = json.loads(raw)
    except json.JSONDecodeError as error:
        errors.append(f"{name}: invalid JSON: {error}")
        return None
    items = document.get("items") if isinstance(document, dict) else None
    if not isinstance(items, list):
        errors.append(f"{name}: top level must be an object with an array 'items'")
        return None
    keys = []
    for index, item in enumerate(items):
        where = f"{name}: /items/{index}"
        if not isinstance(item, dict) or not isinstance(item.get("key"), str) \
                or not isinstance(item.get("value"), str):
            errors.append(f"{where}: expected an object with string members 'key' and 'value'")
            return None
        if not item["key"]:
            errors.append(f"{where}: empty key")
        if not item["value"].strip():
            errors.append(f"{where} ({item['key']}): empty value")
        keys.append(item["key"])

    seen = set()
    for key in keys:
        if key in seen:
            errors.append(f"{name}: duplicate key {key!r}")
        seen.add(key)
    for key in REQUIRED_KEYS:
        if key not in seen:
            errors.append(f"{name}: missing required key {key!r}")

    return keys


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_dir = Path(__file__).resolve().parent.parent / "assets" / "Localization" / "Ui"
    parser.add_argument("--dir", type=Path, default=default_dir)
    arguments = parser.parse_args()

    errors = []
    key_lists = {}
    for language in LANGUAGES:
        path = arguments.dir / f"language_{language}.json"
        if not path.is_file():
            errors.append(f"{path}: missing")
            continue
        keys = check_file(path, errors)
        if keys is not None:
            key_lists[language] = keys

    if "en" in key_lists:
        reference = key_lists["en"]
        for language, keys in key_lists.items():
            if keys == reference:
                continue
            if set(keys) != set(reference):
                extra = sorted(set(keys) - set(reference))
                missing = sorted(set(reference) - set(keys))
                errors.append(f"language_{language}.json: keys differ from language_en.json "
                              f"(extra {extra}, missing {missing})")
            elif len(keys) != len(reference):
                errors.append(f"language_{language}.json: {len(keys)} items, "
                              f"language_en.json has {len(reference)}")
            else:
                position = next(i for i, (a, b) in enumerate(zip(keys, reference)) if a != b)
                errors.append(f"language_{language}.json: key order differs from language_en.json "
                              f"at item {position} ({keys[position]!r} vs {reference[position]!r})")

    for line in errors:
        print(f"error: {line}")
    count = len(key_lists.get("en", []))
    if errors:
        print(f"check_ui_keys: {len(errors)} problem(s) found")
        return 1
    print(f"check_ui_keys: {len(key_lists)} files, {count} keys each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
