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
from art_svg import DARK, OUT, radial, write_level

WOOD = "#8f5a2c"
WOOD_DARK = "#6b3f1c"
BRASS = "#e0b040"


# --------------------------------------------------------------------------
# Level 22: a child's crayon drawing of a dog with five legs
# --------------------------------------------------------------------------
def crayon(d: str, colour: str, width: float = 9) -> str:
    """A crayon stroke: a line doubled a little off itself, as a wax crayon leaves it."""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width * 0.45:.1f}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="0.6" transform="translate(3 -2)"/>')


def level22() -> None:
    brown = "#9a5a2a"
    legs = "".join(crayon(f"M{x} 262 Q{x + wobble} 300 {x - 4} 338", brown) +
                   f'<ellipse cx="{x + 4}" cy="344" rx="17" ry="9" fill="#e0a060" stroke="{brown}" stroke-width="6"/>'
                   for x, wobble in ((150, 10), (196, -8), (242, 12), (288, -6), (332, 8)))
    rays = "".join(crayon(f"M{390 + 38 * math.cos(math.radians(a)):.0f} {68 + 38 * math.sin(math.radians(a)):.0f} "
                          f"L{390 + 56 * math.cos(math.radians(a)):.0f} {68 + 56 * math.sin(math.radians(a)):.0f}", "#f0a800", 6)
                   for a in range(0, 360, 45))
    grass = crayon("M30 372 l14 -22 l12 22 l14 -24 l12 24 l14 -20 l12 20 l14 -24 l12 24 l14 -22 l12 22 l14 -24 l12 24 "
                   "l14 -20 l12 20 l14 -24 l12 24 l14 -22 l12 22 l14 -24 l12 24 l14 -20 l12 20 l14 -22 l12 22 l14 -24 l12 24", "#3fae4a", 6)
    write_level(22, "drawing", 460, 400, f"""
<g transform="rotate(-2 230 200)">
<rect x="14" y="14" width="432" height="372" rx="6" fill="#fffdf6" stroke="{OUT}" stroke-width="5"/>
<path d="M14 60 H446 M14 110 H446" stroke="#d6e4f5" stroke-width="3"/>
<rect x="40" y="2" width="90" height="30" rx="4" fill="#f5e6a8" opacity="0.85" transform="rotate(-8 85 17)"/>
<rect x="330" y="2" width="90" height="30" rx="4" fill="#f5e6a8" opacity="0.85" transform="rotate(7 375 17)"/>
<circle cx="390" cy="68" r="30" fill="#ffd23f"/>
{crayon("M360 68 A30 30 0 1 0 420 68 A30 30 0 1 0 360 68", "#f0a800", 6)}
{rays}
{grass}
<ellipse cx="240" cy="232" rx="118" ry="52" fill="#e0a060" opacity="0.8"/>
{crayon("M124 232 Q126 178 240 180 Q356 182 356 232 Q352 284 240 284 Q126 284 124 232 Z", brown)}
{legs}
{crayon("M350 214 Q384 196 392 150", brown)}
<circle cx="116" cy="172" r="50" fill="#e0a060" opacity="0.85"/>
{crayon("M66 172 A50 50 0 1 0 166 172 A50 50 0 1 0 66 172", brown)}
{crayon("M78 140 Q52 150 58 202", "#6b3f1c", 12)}{crayon("M152 138 Q180 150 172 200", "#6b3f1c", 12)}
<circle cx="100" cy="164" r="7" fill="{OUT}"/><circle cx="134" cy="164" r="7" fill="{OUT}"/>
<ellipse cx="117" cy="184" rx="10" ry="7" fill="{OUT}"/>
{crayon("M98 198 Q117 212 136 198", OUT, 5)}
<path d="M112 204 q6 16 12 0" fill="#ff7a9a" stroke="{OUT}" stroke-width="3"/>
{crayon("M330 120 q12 -14 22 0 q10 14 22 0 q10 -12 20 0", "#4d96ff", 5)}
</g>
""")
    write_level(22, "gold_star", 130, 130, f"""
<path d="{' '.join(('M' if i == 0 else 'L') + f'{65 + (58 if i % 2 == 0 else 26) * math.cos(math.radians(-90 + i * 36)):.1f} {68 + (58 if i % 2 == 0 else 26) * math.sin(math.radians(-90 + i * 36)):.1f}' for i in range(10))} Z"
 fill="url(#gold)" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="50" cy="46" rx="12" ry="7" fill="#ffffff" opacity="0.6" transform="rotate(-30 50 46)"/>
""", radial("gold", "#fff3a0", "#f0b000"))


# --------------------------------------------------------------------------
# Level 28: an elephant sitting on a sticky note whose code is too small to read
# --------------------------------------------------------------------------
ELEPHANT = "#a9b4c0"
ELEPHANT_SHADE = "#939fad"


def level28() -> None:
    nails = "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6" fill="#f4efe6" stroke="{OUT}" stroke-width="3"/>'
                    for x, y in ((236, 590), (262, 590), (316, 590), (342, 590)))
    toes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="7" fill="#f4efe6" stroke="{OUT}" stroke-width="3"/>'
                   for x, y in ((592, 540), (606, 566), (600, 592)))
    write_level(28, "elephant", 700, 620, f"""
<ellipse cx="390" cy="606" rx="290" ry="16" fill="#000000" opacity="0.12"/>
<path d="M588 420 Q640 440 632 500" stroke="{OUT}" stroke-width="8" fill="none" stroke-linecap="round"/>
<ellipse cx="400" cy="410" rx="210" ry="196" fill="{ELEPHANT}" stroke="{OUT}" stroke-width="8"/>
<ellipse cx="480" cy="500" rx="126" ry="100" fill="{ELEPHANT_SHADE}" stroke="{OUT}" stroke-width="7"/>
<ellipse cx="582" cy="566" rx="34" ry="42" fill="#d8cfc4" stroke="{OUT}" stroke-width="7"/>
{toes}
<rect x="222" y="400" width="64" height="196" rx="30" fill="{ELEPHANT}" stroke="{OUT}" stroke-width="8"/>
<rect x="300" y="410" width="64" height="186" rx="30" fill="{ELEPHANT_SHADE}" stroke="{OUT}" stroke-width="8"/>
{nails}
<ellipse cx="270" cy="190" rx="140" ry="132" fill="{ELEPHANT}" stroke="{OUT}" stroke-width="8"/>
<path d="M170 236 Q130 300 140 380 Q148 430 110 436 Q84 432 92 410" fill="none" stroke="{OUT}" stroke-width="60" stroke-linecap="round"/>
<path d="M170 236 Q130 300 140 380 Q148 430 110 436 Q84 432 92 410" fill="none" stroke="{ELEPHANT}" stroke-width="46" stroke-linecap="round"/>
<path d="M150 300 h22 M144 330 h22 M146 360 h22" stroke="{ELEPHANT_SHADE}" stroke-width="5" stroke-linecap="round"/>
<path d="M206 262 Q230 292 262 288" stroke="#fffaf0" stroke-width="16" fill="none" stroke-linecap="round"/>
<ellipse cx="360" cy="200" rx="96" ry="118" fill="{ELEPHANT}" stroke="{OUT}" stroke-width="8"/>
<ellipse cx="366" cy="204" rx="66" ry="88" fill="#c9a3b5"/>
<circle cx="216" cy="170" r="14" fill="{DARK}"/><circle cx="221" cy="165" r="5" fill="#ffffff"/>
<path d="M192 140 Q214 128 236 140" stroke="{OUT}" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="236" cy="214" rx="18" ry="10" fill="#f2a7b8" opacity="0.7"/>
""")
    # The code is written small: a speck at its size, legible only spread five times larger.
    digits = ("M52 50 h10 l-6 16", "M68 51 q4 -2 8 1 q2 3 -3 5 q6 1 3 6 q-4 3 -9 0", "M86 52 l4 -3 v17")
    write_level(28, "note", 150, 110, f"""
<path d="M8 8 l134 0 l0 80 l-20 16 l-114 0 z" fill="#fff7c2" stroke="{OUT}" stroke-width="3"/>
<path d="M122 104 l0 -16 l20 0" fill="#f0e59a" stroke="{OUT}" stroke-width="2"/>
<path d="M24 86 h60 M24 94 h40" stroke="#e6d98a" stroke-width="2" stroke-linecap="round"/>
<g fill="none" stroke="{DARK}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">
{''.join(f'<path d="{d}"/>' for d in digits)}
</g>
""")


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
<path d="M40 0 V96" stroke="#9aa3ad" stroke-width="3"/>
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
    return art_svg.collect(level22, level24, level28)


if __name__ == "__main__":
    art_svg.run(make)
