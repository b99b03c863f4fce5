#!/usr/bin/env python3
"""Draws the browser page's icons (web/icons/) from the game's own art: the
default sidekick, happy, on the purple of the logo's badge. Run again after
a change to either picture; needs rsvg-convert (Debian's librsvg2-bin).

The maskable icon keeps the sidekick inside the middle 80 %, the part every
launcher's mask leaves visible; the others fill their square with rounded
corners."""
from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

repo = Path(__file__).resolve().parent.parent
character = repo / "assets/Pictures/Characters/Zeke_happy.svg"
out = repo / "web/icons"

# (file, size in pixels, maskable)
ICONS = [
    ("icon-192.png", 192, False),
    ("icon-512.png", 512, False),
    ("apple-touch-icon.png", 180, False),
    ("maskable-512.png", 512, True),
    ("favicon-32.png", 32, False),
]


def inner_svg() -> tuple[str, str]:
    """The character's drawing and its viewBox, without the XML prologue."""
    text = character.read_text(encoding="utf-8")
    match = re.search(r"<svg[^>]*viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>", text, re.S)
    if not match:
        sys.exit(f"{character}: no <svg> element with a viewBox")
    return match.group(1), match.group(2)


def icon_svg(maskable: bool) -> str:
    view_box, body = inner_svg()
    corner = 0 if maskable else 96
    # The drawing's box inside the 512 square: smaller where the mask may cut.
    box = (96, 80, 320, 400) if maskable else (66, 40, 380, 475)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<defs><linearGradient id="badge" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#7B5CD6"/><stop offset="1" stop-color="#4F3CC9"/></linearGradient></defs>
<rect width="512" height="512" rx="{corner}" fill="url(#badge)"/>
<svg x="{box[0]}" y="{box[1]}" width="{box[2]}" height="{box[3]}" viewBox="{view_box}">{body}</svg>
</svg>
"""


def main() -> None:
    out.mkdir(parents=True, exist_ok=True)
    for name, size, maskable in ICONS:
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--output", str(out / name)],
                       input=icon_svg(maskable).encode("utf-8"), check=True)
        print(f"wrote {out / name}")


if __name__ == "__main__":
    main()
