"""Pictures of levels 19 to 28 that are drawn here (the others are committed as they are).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_19_28.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg
from art_svg import OUT, radial, write_level

WOOD = "#8f5a2c"
WOOD_DARK = "#6b3f1c"
BRASS = "#e0b040"


# --------------------------------------------------------------------------
# Level 24: a pendulum clock stopped by a cobweb across its pendulum
# --------------------------------------------------------------------------
def ticks(cx: float, cy: float, r: float) -> str:
    marks = []
    for hour in range(12):
        a = math.radians(hour * 30)
        inner = r - (22 if hour % 3 == 0 else 14)
        marks.append(f'<line x1="{cx + inner * math.sin(a):.1f}" y1="{cy - inner * math.cos(a):.1f}" '
                     f'x2="{cx + r * math.sin(a):.1f}" y2="{cy - r * math.cos(a):.1f}" stroke="{OUT}" '
                     f'stroke-width="{7 if hour % 3 == 0 else 4}" stroke-linecap="round"/>')
    return "".join(marks)


def hand(cx: float, cy: float, degrees: float, length: float, width: float) -> str:
    a = math.radians(degrees)
    return (f'<line x1="{cx:.1f}" y1="{cy:.1f}" x2="{cx + length * math.sin(a):.1f}" y2="{cy - length * math.cos(a):.1f}" '
            f'stroke="{OUT}" stroke-width="{width}" stroke-linecap="round"/>')


def level24() -> None:
    # The face stands at twenty past four; the window below shows the pendulum.
    write_level(24, "clock", 400, 640, f"""
<path d="M70 610 V230 Q70 30 200 30 Q330 30 330 230 V610 Z" fill="{WOOD}" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M92 592 V236 Q92 56 200 56 Q308 56 308 236 V592 Z" fill="none" stroke="{WOOD_DARK}" stroke-width="6"/>
<rect x="50" y="600" width="300" height="32" rx="10" fill="{WOOD_DARK}" stroke="{OUT}" stroke-width="6"/>
<circle cx="200" cy="175" r="112" fill="#fffaf0" stroke="{BRASS}" stroke-width="12"/>
<circle cx="200" cy="175" r="112" fill="none" stroke="{OUT}" stroke-width="4"/>
{ticks(200, 175, 98)}
{hand(200, 175, 140, 58, 12)}
{hand(200, 175, 240, 84, 8)}
<circle cx="200" cy="175" r="10" fill="{OUT}"/>
<rect x="120" y="330" width="160" height="250" rx="18" fill="#3b2a22" stroke="{OUT}" stroke-width="6"/>
<rect x="132" y="342" width="136" height="226" rx="12" fill="#4a3428"/>
<path d="M150 350 L176 560" stroke="#ffffff" stroke-width="8" opacity="0.12" stroke-linecap="round"/>
""")
    write_level(24, "pendulum", 90, 220, f"""
<rect x="41" y="0" width="8" height="160" fill="{BRASS}" stroke="{OUT}" stroke-width="3"/>
<circle cx="45" cy="170" r="38" fill="url(#bob)" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="34" cy="158" rx="12" ry="7" fill="#ffffff" opacity="0.6"/>
""", radial("bob", "#ffe28a", "#c8921e"))
    write_level(24, "second_hand", 240, 240, f"""
<line x1="120" y1="140" x2="120" y2="34" stroke="#ef476f" stroke-width="5" stroke-linecap="round"/>
<circle cx="120" cy="120" r="8" fill="#ef476f" stroke="{OUT}" stroke-width="3"/>
""")
    threads = []
    cx, cy = 120, 130
    for i in range(10):
        a = 2 * math.pi * i / 10 + 0.2
        threads.append(f'M{cx:.0f} {cy:.0f} L{cx + 150 * math.cos(a):.1f} {cy + 150 * math.sin(a):.1f}')
    rings = []
    for r in (26, 50, 76, 102):
        pts = [(cx + r * math.cos(2 * math.pi * i / 10 + 0.2), cy + r * math.sin(2 * math.pi * i / 10 + 0.2)) for i in range(11)]
        d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}" + "".join(
            f" Q{cx + r * 0.86 * math.cos(2 * math.pi * (i + 0.5) / 10 + 0.2):.1f} {cy + r * 0.86 * math.sin(2 * math.pi * (i + 0.5) / 10 + 0.2):.1f}"
            f" {pts[i + 1][0]:.1f} {pts[i + 1][1]:.1f}" for i in range(10))
        rings.append(d)
    spider_x, spider_y = 150, 112
    legs = "".join(f'<path d="M{spider_x} {spider_y} q{side * 16} {dy - 10} {side * 26} {dy + 6}" stroke="{OUT}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                   for side in (-1, 1) for dy in (-14, -4, 6, 16))
    write_level(24, "web", 240, 260, f"""
<path d="{' '.join(threads)} {' '.join(rings)}" fill="none" stroke="#e8eef4" stroke-width="3" opacity="0.9"/>
<path d="M120 0 V20" stroke="#e8eef4" stroke-width="3"/>
{legs}
<ellipse cx="{spider_x}" cy="{spider_y + 10}" rx="16" ry="18" fill="#2e2438" stroke="{OUT}" stroke-width="3"/>
<circle cx="{spider_x}" cy="{spider_y - 10}" r="11" fill="#2e2438"/>
<circle cx="{spider_x - 4}" cy="{spider_y - 12}" r="4" fill="#ffffff"/><circle cx="{spider_x + 5}" cy="{spider_y - 12}" r="4" fill="#ffffff"/>
<circle cx="{spider_x - 4}" cy="{spider_y - 11}" r="2" fill="#2e2438"/><circle cx="{spider_x + 5}" cy="{spider_y - 11}" r="2" fill="#2e2438"/>
""")
    legs = "".join(f'<path d="M40 110 q{side * 16} {dy - 10} {side * 26} {dy + 6}" stroke="{OUT}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                   for side in (-1, 1) for dy in (-14, -4, 6, 16))
    write_level(24, "spider_away", 80, 160, f"""
<path d="M40 0 V96" stroke="#e8eef4" stroke-width="3"/>
{legs}
<ellipse cx="40" cy="120" rx="16" ry="18" fill="#2e2438" stroke="{OUT}" stroke-width="3"/>
<circle cx="40" cy="100" r="11" fill="#2e2438"/>
<path d="M34 96 q6 -4 12 0" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round"/>
""")
    write_level(24, "winding_key", 200, 120, f"""
<path d="M20 60 Q20 14 62 20 Q96 26 92 60 Q96 94 62 100 Q20 106 20 60 Z" fill="{BRASS}" stroke="{OUT}" stroke-width="6"/>
<circle cx="58" cy="60" r="14" fill="#fff3c4" stroke="{OUT}" stroke-width="4"/>
<rect x="90" y="50" width="90" height="20" rx="6" fill="{BRASS}" stroke="{OUT}" stroke-width="5"/>
<rect x="166" y="40" width="24" height="40" rx="4" fill="#c8921e" stroke="{OUT}" stroke-width="5"/>
""")
    write_level(24, "battery", 180, 100, f"""
<rect x="14" y="18" width="140" height="64" rx="14" fill="#2e2438" stroke="{OUT}" stroke-width="6"/>
<rect x="14" y="18" width="52" height="64" rx="14" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<rect x="154" y="36" width="16" height="28" rx="4" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<path d="M100 38 v24 M88 50 h24" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level24)


if __name__ == "__main__":
    art_svg.run(make)
