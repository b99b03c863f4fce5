"""Pictures of levels 42 to 46 that are drawn here (the others are committed as they are).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_42_46.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg
from art_svg import OUT, write_level


def scalloped(cx: float, cy: float, rx: float, ry: float, bumps: int, swell: float) -> str:
    """Path data of a leafy outline: an ellipse whose edge bulges out between bumps."""
    points = []
    for i in range(bumps + 1):
        a = 2 * math.pi * i / bumps
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(bumps):
        mid = 2 * math.pi * (i + 0.5) / bumps
        qx, qy = cx + (rx + swell) * math.cos(mid), cy + (ry + swell) * math.sin(mid)
        d += f" Q{qx:.1f} {qy:.1f} {points[i + 1][0]:.1f} {points[i + 1][1]:.1f}"
    return d + " Z"


def hole(cx: float, cy: float, r: float) -> str:
    """Path data of a round hole, cut out by the even-odd rule."""
    return f" M{cx - r:.1f} {cy:.1f} a{r} {r} 0 1 0 {2 * r} 0 a{r} {r} 0 1 0 {-2 * r} 0 Z"


# --------------------------------------------------------------------------
# Level 46: the third orange shows through a gap in a clump of leaves
# --------------------------------------------------------------------------
def level46() -> None:
    # The gap sits off centre and small: a glimpse of peel, not a frame round the orange.
    gap_x, gap_y, gap_r = 118, 118, 30
    clump = scalloped(130, 110, 114, 94, 12, 24) + hole(gap_x, gap_y, gap_r)
    highlights = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="24" ry="10" fill="#5fd06f" opacity="0.8" transform="rotate({turn} {x} {y})"/>'
        for x, y, turn in ((52, 70, -30), (196, 58, 25), (214, 140, -15), (70, 170, 20), (150, 190, -10), (118, 40, 5)))
    write_level(46, "leaves", 260, 220, f"""
<path d="{clump}" fill="#3f9d4f" fill-rule="evenodd" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="{scalloped(146, 96, 80, 62, 9, 18)}{hole(gap_x, gap_y, gap_r + 8)}" fill="#4cb95c" fill-rule="evenodd"/>
{highlights}
""")


def make() -> list[Path]:
    return art_svg.collect(level46)


if __name__ == "__main__":
    art_svg.run(make)
