"""Pictures of levels 29 to 32 (the levels won by doing a thing a number of times).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_29_32.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import OUT, cloud, eye, vertical, write_level


def flower(x: float, y: float, petal: str) -> str:
    petals = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="9" fill="{petal}"/>'
                     for dx, dy in ((0, -11), (11, 0), (0, 11), (-11, 0)))
    return (f'<path d="M{x} {y} v34" stroke="#3f8f4a" stroke-width="5"/>{petals}'
            f'<circle cx="{x}" cy="{y}" r="7" fill="#ffd23f"/>')


# --------------------------------------------------------------------------
# Level 29: the balloon drops three bags (the third is the pilot's tea bag)
# --------------------------------------------------------------------------
def sack(cx: float, top: float, w: float, h: float, colour: str = "#c8a26a") -> str:
    """A burlap sack tied at the neck, hanging from a rope that starts at (cx, 0)."""
    neck = top + h * 0.22
    return (f'<path d="M{cx} 0 L{cx} {neck}" stroke="#8a6a3e" stroke-width="5"/>'
            f'<path d="M{cx - w * 0.18} {neck} Q{cx - w * 0.55} {top + h * 0.5} {cx - w * 0.46} {top + h * 0.85} '
            f'Q{cx} {top + h * 1.02} {cx + w * 0.46} {top + h * 0.85} Q{cx + w * 0.55} {top + h * 0.5} '
            f'{cx + w * 0.18} {neck} Z" fill="{colour}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{cx - w * 0.22} {neck} L{cx - w * 0.3} {top + h * 0.12} L{cx + w * 0.3} {top + h * 0.12} '
            f'L{cx + w * 0.22} {neck} Z" fill="{colour}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{cx - w * 0.24}" y="{neck - 5}" width="{w * 0.48}" height="10" rx="4" fill="#8a6a3e"/>'
            f'<path d="M{cx - w * 0.2} {top + h * 0.55} q{w * 0.2} {h * 0.08} {w * 0.4} 0" fill="none" '
            f'stroke="#a3824f" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{cx - w * 0.16} {top + h * 0.72} q{w * 0.16} {h * 0.06} {w * 0.32} 0" fill="none" '
            f'stroke="#a3824f" stroke-width="4" stroke-linecap="round"/>')


def level29() -> None:
    hills = ('<path d="M0 820 Q200 700 420 790 T820 760 T1080 800 V1260 H0 Z" fill="#9fd67a"/>'
             '<path d="M0 960 Q300 900 560 950 T1080 940 V1260 H0 Z" fill="#7cc35a"/>')
    trees = "".join(
        f'<g transform="translate({x} {y}) scale({s})"><rect x="-10" y="0" width="20" height="60" fill="#7a5236"/>'
        f'<circle cx="0" cy="-20" r="46" fill="#3f8f4a" stroke="{OUT}" stroke-width="5"/>'
        f'<circle cx="-16" cy="-34" r="14" fill="#58a95c"/></g>'
        for x, y, s in ((90, 800, 0.9), (190, 770, 0.7), (930, 780, 0.8), (1010, 800, 1.0)))
    flowers = "".join(flower(x, y, c) for x, y, c in (
        (120, 1120, "#ef476f"), (240, 1190, "#ffffff"), (420, 1140, "#f15bb5"), (700, 1180, "#ffffff"),
        (880, 1110, "#ef476f"), (980, 1200, "#9b5de5"), (60, 1210, "#ffd23f")))
    write_level(29, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="900" cy="150" r="70" fill="#ffe27a"/><circle cx="900" cy="150" r="100" fill="#ffe27a" opacity="0.3"/>
{cloud(200, 180, 0.9)}{cloud(620, 110, 0.6)}{cloud(760, 380, 0.7)}{cloud(130, 520, 0.5, 0.8)}
{hills}
{trees}
<path d="M0 1000 Q540 960 1080 1000 V1260 H0 Z" fill="#6ab04c"/>
<ellipse cx="540" cy="1012" rx="200" ry="22" fill="#3f7a35" opacity="0.35"/>
{flowers}
""", vertical("sky", "#7cc6ff", "#dff1ff"))

    # The envelope: eight gores of red and yellow, seen from the side.
    gores = []
    colours = ["#ef476f", "#ffd23f"] * 4
    edges = [-1.0, -0.78, -0.5, -0.2, 0.0, 0.2, 0.5, 0.78, 1.0]
    for i, colour in enumerate(colours):
        a, b = edges[i], edges[i + 1]
        gores.append(f'<path d="M{240 + 232 * a:.1f} 270 Q{240 + 232 * a:.1f} 20 240 20 Q{240 + 232 * b:.1f} 20 '
                     f'{240 + 232 * b:.1f} 270 Q{240 + 150 * b:.1f} 470 {240 + 60 * b:.1f} 540 L{240 + 60 * a:.1f} 540 '
                     f'Q{240 + 150 * a:.1f} 470 {240 + 232 * a:.1f} 270 Z" fill="{colour}"/>')
    write_level(29, "balloon", 480, 840, f"""
{''.join(gores)}
<path d="M8 270 Q8 20 240 20 Q472 20 472 270 Q390 470 300 540 L180 540 Q90 470 8 270 Z" fill="none" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>
<ellipse cx="170" cy="140" rx="60" ry="90" fill="#ffffff" opacity="0.25" transform="rotate(20 170 140)"/>
<rect x="176" y="532" width="128" height="22" rx="8" fill="#b8304f" stroke="{OUT}" stroke-width="5"/>
<path d="M186 552 L140 690 M294 552 L340 690 M222 552 L210 690 M258 552 L270 690" stroke="#6b4a2e" stroke-width="5"/>
<g>
<path d="M176 700 Q180 640 215 636 Q250 640 254 700 Z" fill="#3d8bd9" stroke="{OUT}" stroke-width="5"/>
<circle cx="215" cy="634" r="30" fill="#ffd1a8" stroke="{OUT}" stroke-width="5"/>
<path d="M186 626 Q190 596 215 596 Q240 596 244 626 Z" fill="#7a5236" stroke="{OUT}" stroke-width="4"/>
<rect x="190" y="614" width="50" height="14" rx="6" fill="#9ad1ff" stroke="{OUT}" stroke-width="3"/>
{eye(205, 640, 5, outline=True)}{eye(227, 640, 5, outline=True)}
<path d="M206 652 Q215 658 224 652" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>
<path d="M245 676 Q262 668 262 652" fill="none" stroke="#ffd1a8" stroke-width="12" stroke-linecap="round"/>
<rect x="252" y="628" width="34" height="36" rx="6" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<path d="M286 636 q12 0 12 10 q0 10 -12 10" fill="none" stroke="{OUT}" stroke-width="4"/>
<path d="M256 640 h26" stroke="#a0522d" stroke-width="5"/>
</g>
<rect x="130" y="690" width="220" height="140" rx="18" fill="#c68642" stroke="{OUT}" stroke-width="6"/>
<rect x="122" y="682" width="236" height="26" rx="10" fill="#a86b32" stroke="{OUT}" stroke-width="5"/>
<path d="M140 740 H340 M140 780 H340" stroke="#a86b32" stroke-width="5"/>
<path d="M175 712 V826 M220 712 V826 M265 712 V826 M310 712 V826" stroke="#a86b32" stroke-width="4" opacity="0.7"/>
""")

    write_level(29, "burner", 90, 80, f"""
<path d="M45 4 Q70 30 64 50 Q58 66 45 66 Q32 66 26 50 Q20 30 45 4 Z" fill="#ff9f1c" stroke="#d9480f" stroke-width="4"/>
<path d="M45 26 Q58 42 54 58 Q50 68 45 68 Q40 68 36 58 Q32 42 45 26 Z" fill="#ffd23f"/>
<path d="M45 44 Q51 54 48 62 Q45 66 42 62 Q39 54 45 44 Z" fill="#ffffff" opacity="0.8"/>
<rect x="26" y="64" width="38" height="12" rx="4" fill="#9aa5b1" stroke="{OUT}" stroke-width="3"/>
""")

    write_level(29, "sandbag", 90, 120, sack(45, 30, 80, 88))

    write_level(29, "tea_bag", 60, 90, f"""
<path d="M8 6 Q14 30 30 40" fill="none" stroke="#ffffff" stroke-width="3"/>
<path d="M8 6 Q14 30 30 40" fill="none" stroke="{OUT}" stroke-width="1.5"/>
<rect x="0" y="0" width="16" height="12" rx="2" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>
<path d="M30 40 L16 50 L18 84 L48 84 L50 50 Z" fill="#e0b878" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M20 62 h26 M20 72 h26" stroke="#b07a3a" stroke-width="3" opacity="0.6"/>
<path d="M20 84 Q33 76 46 84 L48 84 L18 84 Z" fill="#b07a3a" opacity="0.7"/>
""")

    write_level(29, "sandbag_dropped", 120, 80, f"""
<ellipse cx="60" cy="68" rx="54" ry="10" fill="#000000" opacity="0.15"/>
<path d="M14 60 Q6 30 30 22 Q60 12 92 24 Q116 34 106 60 Q60 74 14 60 Z" fill="#c8a26a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M92 24 L110 12 L116 26 L104 38" fill="#c8a26a" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<rect x="94" y="20" width="10" height="18" rx="3" fill="#8a6a3e" transform="rotate(-30 99 29)"/>
<path d="M36 42 q18 6 36 0" fill="none" stroke="#a3824f" stroke-width="4" stroke-linecap="round"/>
""")

    write_level(29, "tea_bag_dropped", 70, 50, f"""
<ellipse cx="35" cy="44" rx="30" ry="5" fill="#000000" opacity="0.15"/>
<path d="M10 40 L14 14 L40 12 L44 40 Z" fill="#f3e6c8" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M40 14 Q52 22 56 34" fill="none" stroke="{OUT}" stroke-width="2"/>
<rect x="50" y="32" width="16" height="12" rx="2" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>
<path d="M16 26 h22" stroke="#b07a3a" stroke-width="3" opacity="0.6"/>
""")

    write_level(29, "pump", 150, 200, f"""
<ellipse cx="75" cy="190" rx="64" ry="8" fill="#000000" opacity="0.15"/>
<rect x="20" y="176" width="110" height="16" rx="6" fill="#3a2e4a"/>
<rect x="58" y="50" width="34" height="130" rx="10" fill="#4361ee" stroke="{OUT}" stroke-width="5"/>
<rect x="70" y="14" width="10" height="40" fill="#9aa5b1" stroke="{OUT}" stroke-width="3"/>
<rect x="30" y="4" width="90" height="18" rx="9" fill="#2e2438"/>
<circle cx="75" cy="100" r="14" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>
<path d="M75 100 l6 -8" stroke="#ef476f" stroke-width="3" stroke-linecap="round"/>
<path d="M92 160 Q140 150 132 110 Q126 80 140 60" fill="none" stroke="#2e2438" stroke-width="7" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 30: three socks into the washing machine (the puppy has the third)
# --------------------------------------------------------------------------
def sock(main: str, stripe: str, heel: str) -> str:
    leg = "M30 8 H86 V84 Q86 104 100 112 L112 120 Q124 130 118 142 Q110 150 92 146 L40 134 Q24 128 26 108 L30 84 Z"
    stripes = "".join(f'<rect x="30" y="{y}" width="56" height="9" fill="{stripe}"/>' for y in (26, 46, 66))
    return (f'<path d="{leg}" fill="{main}"/>{stripes}'
            f'<path d="M92 146 Q110 150 118 142 Q124 130 112 120 L100 112 Q96 130 92 146 Z" fill="{heel}"/>'
            f'<path d="M40 134 Q24 128 26 108 L30 100 Q44 112 48 136 Z" fill="{heel}"/>'
            f'<rect x="28" y="4" width="60" height="16" rx="6" fill="{heel}" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="{leg}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')


def shirt(x: float, y: float, colour: str) -> str:
    return (f'<path d="M{x - 34} {y} h68 l30 22 -14 22 -16 -8 v58 h-68 v-58 l-16 8 -14 -22 z" fill="{colour}" '
            f'stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{x - 14} {y} q14 14 28 0" fill="none" stroke="{OUT}" stroke-width="4"/>'
            f'<rect x="{x - 6}" y="{y - 10}" width="12" height="20" rx="3" fill="#8a5a3b"/>')


def level30() -> None:
    tiles = "".join(f'<path d="M0 {y} H1080" stroke="#c9e4ef" stroke-width="4"/>' for y in range(60, 900, 90))
    tiles += "".join(f'<path d="M{x} 0 V900" stroke="#c9e4ef" stroke-width="4"/>' for x in range(60, 1080, 90))
    boards = "".join(f'<path d="M0 {y} H1080" stroke="#b07a4a" stroke-width="5"/>' for y in (980, 1070, 1170))
    boards += "".join(f'<path d="M{x} {y0} V{y1}" stroke="#b07a4a" stroke-width="5"/>'
                      for x, y0, y1 in ((200, 900, 980), (640, 900, 980), (420, 980, 1070), (900, 980, 1070),
                                        (150, 1070, 1170), (700, 1070, 1170), (480, 1170, 1260), (960, 1170, 1260)))
    write_level(30, "background", 1080, 1260, f"""
<rect width="1080" height="900" fill="#e3f4fa"/>
{tiles}
<rect x="420" y="90" width="280" height="220" rx="14" fill="#9ccfff" stroke="{OUT}" stroke-width="8"/>
<path d="M560 94 V306 M424 200 H696" stroke="{OUT}" stroke-width="7"/>
{cloud(500, 170, 0.45)}
<path d="M40 420 H420" stroke="#8a5a3b" stroke-width="22" stroke-linecap="round"/>
<path d="M80 430 l30 50 M380 430 l-30 50" stroke="#8a5a3b" stroke-width="12" stroke-linecap="round"/>
<rect x="70" y="336" width="70" height="74" rx="10" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<rect x="80" y="356" width="50" height="18" rx="4" fill="#ffffff" opacity="0.8"/>
<path d="M760 110 H1040" stroke="#9aa5b1" stroke-width="6"/>
{shirt(830, 112, "#f15bb5")}{shirt(970, 112, "#4cd964")}
<rect width="1080" height="360" y="900" fill="#d9a066"/>
{boards}
<rect x="0" y="884" width="1080" height="24" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
""")

    write_level(30, "washer", 440, 520, f"""
<ellipse cx="220" cy="510" rx="200" ry="10" fill="#000000" opacity="0.15"/>
<rect x="10" y="10" width="420" height="490" rx="30" fill="#f4f7fb" stroke="{OUT}" stroke-width="7"/>
<rect x="10" y="10" width="420" height="100" rx="30" fill="#dfe7f0" stroke="{OUT}" stroke-width="7"/>
<rect x="40" y="40" width="120" height="40" rx="10" fill="#2e2438"/>
<rect x="52" y="50" width="40" height="20" rx="4" fill="#4cd964" opacity="0.8"/>
<circle cx="240" cy="60" r="26" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<path d="M240 60 l12 -14" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<circle cx="220" cy="300" r="160" fill="#c9d3df" stroke="{OUT}" stroke-width="7"/>
<circle cx="220" cy="300" r="128" fill="#3d5a80" stroke="{OUT}" stroke-width="6"/>
<circle cx="220" cy="300" r="110" fill="#4f74a3"/>
<path d="M140 240 Q170 200 220 196" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.4"/>
<rect x="372" y="270" width="22" height="60" rx="8" fill="#9aa5b1" stroke="{OUT}" stroke-width="4"/>
""")

    write_level(30, "start_button", 70, 70, f"""
<circle cx="35" cy="35" r="30" fill="#4cd964" stroke="{OUT}" stroke-width="5"/>
<polygon points="27,20 27,50 51,35" fill="#ffffff"/>
""")

    write_level(30, "sock_red", 130, 150, sock("#ef476f", "#ffffff", "#b8304f"))
    write_level(30, "sock_blue", 130, 150, sock("#4361ee", "#9ccfff", "#2b3fa8"))
    write_level(30, "sock_green", 130, 150, sock("#4cd964", "#ffd23f", "#2f9e44"))

    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.75"/>'
                      for x, y, r in ((70, 60, 14), (170, 70, 10), (200, 150, 16), (60, 170, 10), (120, 200, 12),
                                      (150, 40, 8), (40, 110, 8), (190, 110, 7)))
    write_level(30, "drum_spin", 240, 240, f"""
<circle cx="120" cy="120" r="112" fill="#7fb7e8" opacity="0.55"/>
<path d="M120 20 Q210 30 214 120" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.7"/>
<path d="M120 220 Q30 210 26 120" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.7"/>
<path d="M80 120 Q120 70 160 120 Q120 170 80 120 Z" fill="#ffffff" opacity="0.35"/>
{bubbles}
""")

    write_level(30, "puppy", 360, 300, f"""
<ellipse cx="180" cy="250" rx="172" ry="46" fill="#9b5de5" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="180" cy="236" rx="140" ry="30" fill="#c39bf0"/>
<ellipse cx="150" cy="206" rx="110" ry="50" fill="#f0c38e" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="70" cy="236" rx="34" ry="16" fill="#f0c38e" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="130" cy="244" rx="34" ry="16" fill="#f0c38e" stroke="{OUT}" stroke-width="5"/>
<path d="M52 196 Q20 170 36 150" fill="none" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>
<path d="M52 196 Q20 170 36 150" fill="none" stroke="#f0c38e" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="248" cy="130" rx="78" ry="70" fill="#f0c38e" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="186" cy="120" rx="26" ry="56" fill="#a8743e" stroke="{OUT}" stroke-width="5" transform="rotate(20 186 120)"/>
<ellipse cx="312" cy="112" rx="24" ry="52" fill="#a8743e" stroke="{OUT}" stroke-width="5" transform="rotate(-18 312 112)"/>
<ellipse cx="262" cy="168" rx="40" ry="28" fill="#fbe3c4" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="262" cy="150" rx="14" ry="10" fill="#2e2438"/>
{eye(226, 118, 11, 3, outline=True)}{eye(290, 118, 11, 3, outline=True)}
<path d="M240 180 Q262 194 284 180" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<circle cx="210" cy="66" r="8" fill="#a8743e"/>
""")

    write_level(30, "detergent", 150, 200, f"""
<ellipse cx="75" cy="192" rx="60" ry="7" fill="#000000" opacity="0.15"/>
<path d="M24 60 Q24 40 50 40 H110 Q128 40 128 60 V180 Q128 190 118 190 H34 Q24 190 24 180 Z" fill="#00bbf9" stroke="{OUT}" stroke-width="6"/>
<path d="M96 40 V20 H124 Q138 20 138 40 V110 Q138 124 128 124" fill="none" stroke="{OUT}" stroke-width="14" stroke-linejoin="round"/>
<path d="M96 40 V20 H124 Q138 20 138 40 V110 Q138 124 128 124" fill="none" stroke="#00bbf9" stroke-width="6" stroke-linejoin="round"/>
<rect x="40" y="8" width="46" height="34" rx="6" fill="#f15bb5" stroke="{OUT}" stroke-width="5"/>
<rect x="38" y="90" width="76" height="64" rx="12" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<circle cx="62" cy="118" r="12" fill="#9ccfff"/><circle cx="86" cy="112" r="8" fill="#9ccfff"/><circle cx="84" cy="134" r="10" fill="#9ccfff"/>
""")


# --------------------------------------------------------------------------
# Level 31: four apples out of a tree too high to reach (shake the phone)
# --------------------------------------------------------------------------
def apple(cx: float, cy: float, r: float) -> str:
    return (f'<path d="M{cx} {cy - r * 0.7} Q{cx + r * 1.1} {cy - r * 1.2} {cx + r} {cy + r * 0.1} '
            f'Q{cx + r * 0.8} {cy + r} {cx} {cy + r * 0.9} Q{cx - r * 0.8} {cy + r} {cx - r} {cy + r * 0.1} '
            f'Q{cx - r * 1.1} {cy - r * 1.2} {cx} {cy - r * 0.7} Z" fill="#e63946" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="M{cx} {cy - r * 0.7} q2 -{r * 0.4:.1f} 8 -{r * 0.55:.1f}" fill="none" stroke="#7a5236" '
            f'stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{cx + 6} {cy - r * 0.95} q{r * 0.5:.1f} -{r * 0.3:.1f} {r * 0.7:.1f} 0 '
            f'q-{r * 0.4:.1f} {r * 0.25:.1f} -{r * 0.7:.1f} 0 z" fill="#4cd964" stroke="{OUT}" stroke-width="3"/>'
            f'<ellipse cx="{cx - r * 0.45:.1f}" cy="{cy - r * 0.15:.1f}" rx="{r * 0.18:.1f}" ry="{r * 0.3:.1f}" '
            f'fill="#ffffff" opacity="0.5"/>')


def level31() -> None:
    fence = "".join(f'<rect x="{x}" y="800" width="34" height="130" rx="6" fill="#f4e1c1" stroke="{OUT}" stroke-width="4"/>'
                    for x in range(20, 1080, 90))
    write_level(31, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
{cloud(180, 140, 0.8)}{cloud(880, 220, 0.7)}{cloud(560, 80, 0.5, 0.8)}
<path d="M0 700 Q270 600 540 680 T1080 660 V1260 H0 Z" fill="#a7d98a"/>
<rect x="0" y="830" width="1080" height="18" fill="#e8cfa5"/><rect x="0" y="880" width="1080" height="18" fill="#e8cfa5"/>
{fence}
<path d="M0 920 Q540 880 1080 920 V1260 H0 Z" fill="#7cc35a"/>
<g fill="#5fa844"><ellipse cx="120" cy="1180" rx="60" ry="12"/><ellipse cx="940" cy="1120" rx="80" ry="14"/>
<ellipse cx="300" cy="1060" rx="50" ry="10"/></g>
""", vertical("sky", "#8fd3ff", "#e6f6ff"))

    write_level(31, "tree", 760, 1000, f"""
<ellipse cx="380" cy="980" rx="220" ry="20" fill="#000000" opacity="0.15"/>
<path d="M330 980 Q350 760 340 560 L420 560 Q410 760 440 980 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>
<path d="M360 700 Q300 640 250 600 M400 660 Q460 610 500 580" fill="none" stroke="#8a5a3b" stroke-width="26" stroke-linecap="round"/>
<path d="M370 900 q10 -60 0 -120" fill="none" stroke="#6b4a2e" stroke-width="5" stroke-linecap="round"/>
<g fill="#3f8f4a" stroke="{OUT}" stroke-width="7">
<circle cx="200" cy="360" r="170"/><circle cx="560" cy="360" r="170"/><circle cx="380" cy="220" r="200"/>
<circle cx="380" cy="450" r="170"/><circle cx="130" cy="520" r="100"/><circle cx="630" cy="520" r="100"/>
</g>
<g fill="#3f8f4a">
<circle cx="200" cy="360" r="164"/><circle cx="560" cy="360" r="164"/><circle cx="380" cy="220" r="194"/>
<circle cx="380" cy="450" r="164"/><circle cx="130" cy="520" r="94"/><circle cx="630" cy="520" r="94"/>
</g>
<g fill="#58a95c"><circle cx="300" cy="140" r="60"/><circle cx="150" cy="300" r="50"/><circle cx="560" cy="280" r="56"/>
<circle cx="440" cy="420" r="40"/></g>
<g fill="#ffffff" opacity="0.9"><circle cx="240" cy="440" r="8"/><circle cx="520" cy="200" r="8"/><circle cx="640" cy="460" r="7"/>
<circle cx="120" cy="420" r="7"/><circle cx="420" cy="100" r="7"/></g>
""")

    write_level(31, "apple", 100, 100, apple(50, 55, 40))

    weave = "".join(f'<path d="M{x} 60 Q{x + 8} 130 {x} 204" fill="none" stroke="#a86b32" stroke-width="5"/>'
                    for x in range(70, 420, 50))
    write_level(31, "basket", 480, 220, f"""
<ellipse cx="240" cy="212" rx="200" ry="8" fill="#000000" opacity="0.15"/>
<path d="M20 50 L60 200 Q240 222 420 200 L460 50 Z" fill="#c68642" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>
{weave}
<path d="M40 110 Q240 132 440 110 M52 160 Q240 180 428 160" fill="none" stroke="#a86b32" stroke-width="6"/>
<rect x="8" y="30" width="464" height="34" rx="16" fill="#a86b32" stroke="{OUT}" stroke-width="6"/>
""")

    write_level(31, "ladder", 200, 560, f"""
<path d="M40 550 L120 10 M150 550 L190 30" stroke="#8a5a3b" stroke-width="20" stroke-linecap="round"/>
<path d="M40 550 L120 10 M150 550 L190 30" stroke="{OUT}" stroke-width="4" stroke-linecap="round" opacity="0.35"/>
<g stroke="#b07a4a" stroke-width="14" stroke-linecap="round">
<path d="M58 430 L158 430"/><path d="M74 320 L166 320"/><path d="M104 110 L180 110"/>
</g>
<path d="M90 210 L128 226 M150 214 L172 200" stroke="#b07a4a" stroke-width="14" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 32: two bananas for the monkey at night (the crescent moon is one)
# --------------------------------------------------------------------------
BANANA = "M20 40 Q24 100 80 112 Q130 118 150 80 Q120 96 84 90 Q44 82 38 30 Z"


def monkey(happy: bool) -> str:
    if happy:
        eyes = (f'<path d="M140 150 q14 -14 28 0 M192 150 q14 -14 28 0" fill="none" stroke="{OUT}" '
                f'stroke-width="6" stroke-linecap="round"/>')
        mouth = (f'<path d="M150 196 Q180 232 210 196 Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="5" '
                 f'stroke-linejoin="round"/><path d="M164 210 q16 12 32 0" fill="#ff7a9a"/>')
        blush = '<ellipse cx="130" cy="182" rx="14" ry="8" fill="#ff8fab"/><ellipse cx="230" cy="182" rx="14" ry="8" fill="#ff8fab"/>'
    else:
        eyes = eye(154, 150, 15, 3, outline=True) + eye(206, 150, 15, 3, outline=True)
        mouth = f'<ellipse cx="180" cy="206" rx="20" ry="16" fill="#7a1f3d" stroke="{OUT}" stroke-width="5"/>'
        blush = ""
    return f"""
<ellipse cx="180" cy="386" rx="150" ry="12" fill="#000000" opacity="0.25"/>
<path d="M270 340 Q350 330 340 250 Q330 190 290 200" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M270 340 Q350 330 340 250 Q330 190 290 200" fill="none" stroke="#8d5a35" stroke-width="12" stroke-linecap="round"/>
<ellipse cx="180" cy="300" rx="110" ry="90" fill="#8d5a35" stroke="{OUT}" stroke-width="7"/>
<ellipse cx="180" cy="312" rx="66" ry="58" fill="#e9c49a"/>
<ellipse cx="100" cy="372" rx="46" ry="22" fill="#8d5a35" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="260" cy="372" rx="46" ry="22" fill="#8d5a35" stroke="{OUT}" stroke-width="6"/>
<path d="M96 250 Q120 300 160 300" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M96 250 Q120 300 160 300" fill="none" stroke="#8d5a35" stroke-width="16" stroke-linecap="round"/>
<path d="M264 250 Q240 300 200 300" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M264 250 Q240 300 200 300" fill="none" stroke="#8d5a35" stroke-width="16" stroke-linecap="round"/>
<circle cx="62" cy="150" r="40" fill="#8d5a35" stroke="{OUT}" stroke-width="6"/><circle cx="62" cy="150" r="22" fill="#e9c49a"/>
<circle cx="298" cy="150" r="40" fill="#8d5a35" stroke="{OUT}" stroke-width="6"/><circle cx="298" cy="150" r="22" fill="#e9c49a"/>
<circle cx="180" cy="150" r="110" fill="#8d5a35" stroke="{OUT}" stroke-width="7"/>
<path d="M100 160 Q100 100 150 104 Q180 90 210 104 Q260 100 260 160 Q262 236 180 240 Q98 236 100 160 Z" fill="#e9c49a"/>
<path d="M150 60 q10 -30 30 -10 q12 -24 26 4" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
{eyes}
<ellipse cx="170" cy="180" rx="5" ry="4" fill="{OUT}"/><ellipse cx="190" cy="180" rx="5" ry="4" fill="{OUT}"/>
{mouth}{blush}
"""


def level32() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff7c2" opacity="{o}"/>' for x, y, r, o in (
        (80, 60, 4, 0.9), (200, 140, 3, 0.7), (330, 50, 5, 1), (460, 180, 3, 0.8), (560, 70, 4, 0.9), (640, 230, 3, 0.6),
        (960, 300, 4, 0.8), (1020, 80, 3, 0.7), (90, 300, 3, 0.7), (420, 330, 4, 0.8), (700, 380, 3, 0.6),
        (540, 420, 3, 0.7), (880, 460, 3, 0.6), (1040, 520, 4, 0.8)))
    leaves = "".join(
        f'<path d="M300 300 Q{300 + dx * 0.5} {300 + dy * 0.5 - 60} {300 + dx} {300 + dy} Q{300 + dx * 0.5} {300 + dy * 0.5 + 10} 300 300 Z" '
        f'fill="#1f5f3a" stroke="#0f2f24" stroke-width="5"/>'
        for dx, dy in ((-260, 90), (-200, -60), (-40, -150), (160, -110), (250, 60), (120, 150), (-120, 170)))
    bushes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#173d2c"/>' for x, y, r in (
        (40, 880, 110), (200, 900, 90), (880, 880, 120), (1040, 860, 100), (600, 930, 80)))
    write_level(32, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
{stars}
{bushes}
<path d="M0 920 Q540 870 1080 920 V1260 H0 Z" fill="#2f6b3f"/>
<path d="M0 1040 Q400 1000 1080 1050 V1260 H0 Z" fill="#285c36"/>
<path d="M180 900 Q150 620 300 300" fill="none" stroke="#0f2f24" stroke-width="56" stroke-linecap="round"/>
<path d="M180 900 Q150 620 300 300" fill="none" stroke="#7a5236" stroke-width="44" stroke-linecap="round"/>
<path d="M168 820 l30 -6 M160 700 l34 -4 M170 580 l34 0 M196 470 l32 4 M234 380 l28 8" stroke="#5c3d28" stroke-width="6" stroke-linecap="round"/>
{leaves}
""", vertical("sky", "#1b1f4b", "#4a3a7a"))

    write_level(32, "banana", 150, 120, f"""
<path d="{BANANA}" fill="#ffd23f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M44 56 Q60 92 104 100" fill="none" stroke="#e6a800" stroke-width="5" stroke-linecap="round"/>
<path d="M38 30 L30 8 L46 6 L50 30" fill="#7a5236" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M148 78 l6 6" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
""")

    write_level(32, "moon", 160, 190, f"""
<circle cx="80" cy="95" r="78" fill="#fff3a8" opacity="0.08"/>
<path d="M96 8 Q20 30 22 100 Q26 168 100 184 Q52 150 52 96 Q54 42 96 8 Z" fill="#ffe066" stroke="#e6b800" stroke-width="5" stroke-linejoin="round"/>
<path d="M70 40 Q46 80 56 132" fill="none" stroke="#fff7c2" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
""")

    write_level(32, "monkey", 360, 400, monkey(False))
    write_level(32, "monkey_happy", 360, 400, monkey(True))

    write_level(32, "peel", 130, 90, f"""
<ellipse cx="65" cy="80" rx="56" ry="8" fill="#000000" opacity="0.2"/>
<path d="M60 70 Q30 60 14 30 Q40 42 56 60 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M66 70 Q70 40 60 12 Q84 34 76 68 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M72 72 Q100 62 118 38 Q116 70 80 80 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<rect x="56" y="66" width="22" height="16" rx="6" fill="#e6a800" stroke="{OUT}" stroke-width="4"/>
""")

    write_level(32, "coconut", 120, 120, f"""
<circle cx="60" cy="64" r="50" fill="#7a5236" stroke="{OUT}" stroke-width="6"/>
<path d="M30 40 q10 -8 20 -4 M60 26 q10 -4 18 4 M24 74 q6 8 16 10 M84 88 q10 -4 14 -14" fill="none" stroke="#5c3d28" stroke-width="4" stroke-linecap="round"/>
<circle cx="48" cy="52" r="6" fill="#3a2e4a"/><circle cx="68" cy="48" r="6" fill="#3a2e4a"/><circle cx="58" cy="66" r="6" fill="#3a2e4a"/>
""")

    write_level(32, "coconut_cracked", 140, 100, f"""
<ellipse cx="70" cy="92" rx="62" ry="7" fill="#000000" opacity="0.2"/>
<path d="M8 60 A34 34 0 0 0 64 86 L58 60 Z" fill="#7a5236" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M14 60 A28 28 0 0 0 58 80 L54 62 Z" fill="#fffaf0"/>
<path d="M76 86 A34 34 0 0 0 132 60 L82 60 Z" fill="#7a5236" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M82 80 A28 28 0 0 0 126 62 L86 62 Z" fill="#fffaf0"/>
<path d="M60 30 l6 -10 M76 28 l-2 -12 M90 34 l8 -8" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level29, level30, level31, level32)


if __name__ == "__main__":
    art_svg.run(make)
