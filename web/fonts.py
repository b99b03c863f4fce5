#!/usr/bin/env python3
"""The page's fonts: the desktop's DejaVu fonts cut down to the characters a
player can meet or type (every character of the game's texts and scenes,
and the Latin and Cyrillic letters, digits and punctuation a keyboard
offers), so that the download carries a sixth of their weight. The glyphs,
their hinting, kerning and shaping tables are the desktop's own, so texts
wrap and weigh the same.

    fonts.py ASSETS_FOLDER OUT_FOLDER FONT.ttf...

Without fontTools (Debian's python3-fonttools) the fonts are copied whole."""
from __future__ import annotations

import shutil
import sys
from pathlib import Path

# What a phone keyboard types in the game's languages, beside what its texts hold.
KEYBOARD_RANGES = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x017F),  # Latin-1 Supplement, Latin Extended-A
    (0x0400, 0x045F),  # Cyrillic
    (0x2010, 0x2027),  # dashes, quotes, ellipsis
    (0x20AC, 0x20AC),  # euro sign
]


def characters(assets: Path) -> set[int]:
    wanted = {code for first, last in KEYBOARD_RANGES for code in range(first, last + 1)}
    for path in sorted(assets.rglob("*.json")):
        try:
            wanted.update(ord(char) for char in path.read_text(encoding="utf-8"))
        except UnicodeDecodeError as error:
            sys.exit(f"{path}: not UTF-8 ({error})")
    return {code for code in wanted if code >= 0x20}


def main() -> None:
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    assets, out = Path(sys.argv[1]), Path(sys.argv[2])
    fonts = [Path(name) for name in sys.argv[3:]]
    out.mkdir(parents=True, exist_ok=True)
    try:
        from fontTools import subset
    except ImportError:
        print("fonts.py: no fontTools (python3-fonttools): the fonts ship whole", file=sys.stderr)
        for font in fonts:
            shutil.copyfile(font, out / font.name)
        return
    codes = characters(assets)
    options = subset.Options()
    options.layout_features = ["*"]   # kerning, ligatures and marks as HarfBuzz shapes them
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True            # FreeType hints them at small sizes, as on the desktop
    options.legacy_kern = True
    options.drop_tables += ["FFTM"]  # the font editor's timestamp
    for font in fonts:
        loaded = subset.load_font(str(font), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=codes)
        subsetter.subset(loaded)
        subset.save_font(loaded, str(out / font.name), options)
        print(f"{font.name}: {font.stat().st_size} -> {(out / font.name).stat().st_size} bytes")


if __name__ == "__main__":
    main()
