"""Pictures of levels 64 and 65 (the treasure buried under the palm tree and the egg
that sits behind the question).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_64_65.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level

SAND = "#f4d58d"
SAND_DARK = "#e0b866"
WOOD = "#b07a4f"
WOOD_DARK = "#7a5236"
GOLD = "#ffd23f"


# --------------------------------------------------------------------------
# Level 64: the map's cross is under the palm tree; move it and dig by hand
# --------------------------------------------------------------------------
def palm(x: float, y: float, scale: float) -> str:
    """A small palm for the map, its foot at (x, y)."""
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="none" stroke="#7a5236" stroke-linecap="round">'
            '<path d="M0 0 Q6 -50 -4 -100" stroke-width="8"/>'
            '<path d="M-4 -100 q-30 -10 -50 10 M-4 -100 q30 -14 52 6 M-4 -100 q-20 -30 -44 -26 M-4 -100 q22 -30 46 -22" stroke-width="6"/>'
            '</g>')


def frond(cx: float, cy: float, tx: float, ty: float, bulge: float, droop: float) -> str:
    """A palm frond from the crown (cx, cy) to its tip, arching by droop, bulge wide each side."""
    mx, my = (cx + tx) / 2, (cy + ty) / 2 + droop
    length = math.hypot(tx - cx, ty - cy)
    nx, ny = -(ty - cy) / length, (tx - cx) / length
    leaf = (f'<path d="M{cx} {cy} Q{mx + nx * bulge:.0f} {my + ny * bulge:.0f} {tx} {ty} '
            f'Q{mx - nx * bulge:.0f} {my - ny * bulge:.0f} {cx} {cy} Z" fill="#3f9a4a" stroke="{OUT}" '
            f'stroke-width="6" stroke-linejoin="round"/>')
    rib = f'<path d="M{cx} {cy} Q{mx:.0f} {my:.0f} {tx} {ty}" fill="none" stroke="#7bc950" stroke-width="5" stroke-linecap="round"/>'
    return leaf + rib


def level64() -> None:
    waves = "".join(f'<path d="M{x} {y} q20 -12 40 0 t40 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
                    for x, y in ((80, 330), (380, 360), (700, 320), (900, 380), (220, 410), (600, 420)))
    shells = "".join(f'<g transform="translate({x} {y}) rotate({r})"><path d="M0 0 l-16 -22 q16 -10 32 0 z" fill="#ff8fab" stroke="{OUT}" stroke-width="3"/>'
                     f'<path d="M0 0 v-24 M-8 -2 l-6 -18 M8 -2 l6 -18" stroke="{OUT}" stroke-width="2"/></g>'
                     for x, y, r in ((160, 1100, -10), (940, 1180, 20), (620, 1210, 0)))
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{SAND_DARK}"/>'
                   for x, y in ((120, 620), (300, 760), (520, 680), (760, 820), (980, 640), (420, 980), (840, 1040), (240, 1160), (700, 1120)))
    write_level(64, "background", 1080, 1260, f"""
<rect width="1080" height="320" fill="url(#sky)"/>
<circle cx="160" cy="110" r="60" fill="{GOLD}"/>
{cloud(520, 110, 0.8)}{cloud(880, 170, 0.6)}
<path d="M760 300 q40 -60 90 -40 q50 -30 90 10 q40 0 60 30 Z" fill="#6cc070" stroke="{OUT}" stroke-width="4"/>
<rect y="290" width="1080" height="180" fill="url(#sea)"/>
{waves}
<path d="M0 450 Q200 420 420 452 T820 440 T1080 450 V1260 H0 Z" fill="{SAND}"/>
<path d="M0 450 Q200 420 420 452 T820 440 T1080 450" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.9"/>
{dots}{shells}
<g transform="translate(980 980)"><path d="M-60 0 Q-60 -70 0 -90 Q60 -70 60 0 Z" fill="{SAND_DARK}" stroke="{OUT}" stroke-width="5"/>
<rect x="-70" y="-10" width="140" height="30" rx="6" fill="{SAND_DARK}" stroke="{OUT}" stroke-width="5"/>
<path d="M0 -90 V-130 l24 10 l-24 10" fill="#ef476f" stroke="{OUT}" stroke-width="3"/></g>
""", vertical("sky", "#7cc8ff", "#d6f0ff") + vertical("sea", "#2fb5e8", "#1c8fc4"))

    write_level(64, "palm", 380, 640, f"""
<ellipse cx="190" cy="612" rx="150" ry="22" fill="#000000" opacity="0.15"/>
<path d="M170 610 Q150 420 200 200 L236 206 Q200 420 226 610 Z" fill="{WOOD}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M176 560 h46 M172 500 h44 M172 440 h42 M176 380 h40 M184 320 h38 M194 260 h34" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>
{"".join(frond(218, 204, tx, ty, bulge, droop) for tx, ty, bulge, droop in (
    (60, 40, 44, -10), (352, 52, 44, -10), (214, 12, 32, 0), (8, 160, 50, -30), (374, 176, 50, -30),
    (104, 334, 44, -20), (336, 312, 44, -20)))}
<g fill="#8a5a3b" stroke="{OUT}" stroke-width="4"><circle cx="204" cy="214" r="18"/><circle cx="232" cy="218" r="18"/><circle cx="218" cy="236" r="16"/></g>
<path d="M90 612 q40 -30 90 -10 q60 -24 110 10 Z" fill="{SAND_DARK}" stroke="{OUT}" stroke-width="4"/>
""")
    # The sand where the palm stood: a faint scratched cross, and the darker sand dug out by hand.
    write_level(64, "sand_spot", 220, 120, f"""
<ellipse cx="110" cy="60" rx="104" ry="52" fill="{SAND_DARK}" opacity="0.6"/>
<path d="M80 40 L140 84 M140 40 L80 84" stroke="#c99a4a" stroke-width="10" stroke-linecap="round"/>
""")
    write_level(64, "chest", 300, 260, f"""
<ellipse cx="150" cy="236" rx="150" ry="22" fill="#c99a4a" stroke="{OUT}" stroke-width="4"/>
<path d="M40 110 Q40 30 150 30 Q260 30 260 110 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="6" transform="rotate(-14 40 110)"/>
<rect x="40" y="110" width="220" height="110" rx="10" fill="#a66a45" stroke="{OUT}" stroke-width="6"/>
<g fill="{GOLD}" stroke="#c98a00" stroke-width="3"><circle cx="80" cy="110" r="20"/><circle cx="120" cy="98" r="20"/><circle cx="160" cy="104" r="20"/><circle cx="200" cy="96" r="20"/><circle cx="236" cy="108" r="18"/></g>
<path d="M130 70 l20 -30 l20 30 z" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<rect x="40" y="150" width="220" height="16" fill="#e0a800" stroke="{OUT}" stroke-width="4"/>
<rect x="134" y="140" width="32" height="40" rx="6" fill="{GOLD}" stroke="{OUT}" stroke-width="4"/>
<g fill="#fff3a0"><polygon points="60,40 64,52 76,54 66,61 69,73 60,66 51,73 54,61 44,54 56,52"/>
<polygon points="250,30 254,40 264,41 256,47 258,57 250,52 242,57 244,47 236,41 246,40"/></g>
""")
    write_level(64, "bottle", 220, 130, f"""
<ellipse cx="110" cy="116" rx="96" ry="10" fill="#000000" opacity="0.12"/>
<path d="M20 70 Q20 30 60 30 H140 Q160 30 170 46 H204 V86 H170 Q160 102 140 102 H60 Q20 102 20 70 Z" fill="#9fe3c8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round" opacity="0.95"/>
<rect x="196" y="42" width="20" height="48" rx="6" fill="{WOOD}" stroke="{OUT}" stroke-width="4"/>
<rect x="60" y="48" width="90" height="40" rx="16" fill="#f7e7c6" stroke="{OUT}" stroke-width="4"/>
<path d="M70 58 H140 M70 70 H130 M70 80 H120" stroke="#c99a4a" stroke-width="3"/>
<path d="M36 56 Q44 42 64 40" stroke="#ffffff" stroke-width="7" fill="none" stroke-linecap="round"/>
""")
    # The map the bottle held: the island, the sea, and the cross at the palm tree's foot.
    write_level(64, "map", 520, 360, f"""
<path d="M20 24 Q260 4 500 24 L494 336 Q260 356 26 336 Z" fill="#f7e7c6" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 40 Q260 24 480 40 L476 320 Q260 338 44 320 Z" fill="#bfe6ff" opacity="0.7"/>
<path d="M90 250 Q70 150 190 110 Q330 70 420 150 Q470 230 380 290 Q250 330 130 300 Q96 286 90 250 Z" fill="{SAND}" stroke="#a67c52" stroke-width="5"/>
{palm(190, 250, 0.9)}
<path d="M166 262 L214 298 M214 262 L166 298" stroke="#ef476f" stroke-width="10" stroke-linecap="round"/>
<path d="M390 250 q-40 -10 -70 10 q-40 20 -80 10 q-20 -4 -30 10" fill="none" stroke="#a67c52" stroke-width="5" stroke-dasharray="12 10" stroke-linecap="round"/>
<g transform="translate(400 240)"><path d="M-30 10 l20 -26 l12 14 l10 -10 l18 22 z" fill="#9e9e9e" stroke="#a67c52" stroke-width="4"/></g>
<g transform="translate(448 80)"><circle r="26" fill="none" stroke="#a67c52" stroke-width="4"/><path d="M0 -34 L8 0 L0 34 L-8 0 Z" fill="#a67c52"/></g>
<path d="M40 60 q30 -20 60 0 M60 90 q20 -14 40 0" fill="none" stroke="#4d96ff" stroke-width="4" stroke-linecap="round"/>
""")
    write_level(64, "sticks", 260, 170, f"""
<ellipse cx="130" cy="150" rx="110" ry="14" fill="#000000" opacity="0.12"/>
<path d="M30 30 L230 140" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>
<path d="M30 30 L230 140" stroke="#c9a27a" stroke-width="18" stroke-linecap="round"/>
<path d="M230 30 L30 140" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>
<path d="M230 30 L30 140" stroke="#d9b48f" stroke-width="18" stroke-linecap="round"/>
<path d="M60 130 l-10 -20 M200 44 l8 -16" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(64, "boot_hole", 260, 170, f"""
<ellipse cx="130" cy="100" rx="120" ry="60" fill="#c99a4a" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="130" cy="104" rx="96" ry="44" fill="#8a6a3a"/>
<path d="M96 30 V96 Q96 120 120 120 H190 Q206 120 206 104 Q206 90 186 88 L150 84 V30 Z" fill="#6b4a2e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M96 46 H150" stroke="#4a3220" stroke-width="6"/>
<path d="M196 110 q12 -4 20 6 M170 122 q6 8 0 16" stroke="#4d96ff" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M120 60 q8 -10 16 0" stroke="#9e9e9e" stroke-width="4" fill="none"/>
""")
    write_level(64, "shovel", 160, 300, f"""
<ellipse cx="80" cy="290" rx="60" ry="9" fill="#000000" opacity="0.15"/>
<path d="M74 40 L80 120 M86 40 L80 120" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M74 40 L80 120" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>
<path d="M70 40 l-8 -20 l10 4 l6 -14 l6 16 l10 -8 l-4 24 z" fill="{WOOD}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M80 120 V170" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M80 120 V170" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>
<path d="M40 170 H120 V230 Q120 266 80 280 Q40 266 40 230 Z" fill="#b8c4d6" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M20 250 Q80 230 140 250 V292 H20 Z" fill="{SAND}"/>
<path d="M20 250 Q80 230 140 250" fill="none" stroke="{SAND_DARK}" stroke-width="5"/>
<path d="M110 20 l12 -10 M118 36 l16 -2" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
""")
    write_level(64, "crab", 180, 120, f"""
<ellipse cx="90" cy="110" rx="70" ry="8" fill="#000000" opacity="0.12"/>
<path d="M40 80 l-24 20 M50 90 l-16 26 M140 80 l24 20 M130 90 l16 26" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<path d="M40 60 Q10 40 18 14" stroke="{OUT}" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M140 60 Q170 40 162 14" stroke="{OUT}" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M4 10 q14 -14 30 0 l-14 8 z M146 10 q14 -14 30 0 l-14 8 z" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="90" cy="74" rx="58" ry="34" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<path d="M70 44 V30 M110 44 V30" stroke="{OUT}" stroke-width="5"/>
{eye(70, 26, 10, 2, outline=True)}{eye(110, 26, 10, -2, outline=True)}
<path d="M78 84 Q90 94 102 84" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 65: the egg sits behind the question; drag the question away
# --------------------------------------------------------------------------
def bird(happy: bool) -> str:
    # 300 x 260: a blue bird in its nest, looking up (at the question) or beaming.
    if happy:
        face = ('<path d="M124 82 Q136 70 148 82 M170 82 Q182 70 194 82" stroke="#2e2438" stroke-width="6" fill="none" stroke-linecap="round"/>'
                '<path d="M236 30 q12 -20 24 0 q12 20 -24 40 q-36 -20 -24 -40 q12 -20 24 0 z" fill="#ef476f"/>')
        beak = '<path d="M146 104 L160 96 L174 104 L160 122 Z" fill="#ff9f1c" stroke="#3a2e4a" stroke-width="4" stroke-linejoin="round"/>'
    else:
        face = eye(136, 80, 16, 2, up=-8, outline=True) + eye(184, 80, 16, 2, up=-8, outline=True)
        face += '<path d="M118 52 l26 6 M202 52 l-26 6" stroke="#2e2438" stroke-width="5" stroke-linecap="round"/>'
        beak = '<path d="M148 104 L160 96 L172 104 L160 116 Z" fill="#ff9f1c" stroke="#3a2e4a" stroke-width="4" stroke-linejoin="round"/>'
    egg = ""
    if happy:
        egg = ('<ellipse cx="236" cy="124" rx="30" ry="38" fill="#bfe6ff" stroke="#3a2e4a" stroke-width="5"/>'
               '<g fill="#7fb7e0"><circle cx="228" cy="112" r="5"/><circle cx="246" cy="130" r="4"/><circle cx="232" cy="142" r="3"/></g>')
    return f"""
<path d="M70 120 Q60 40 160 40 Q250 40 240 130 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M200 120 Q260 110 282 80 Q262 140 214 150 Z" fill="#3d7ad8" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M110 130 Q160 100 210 130 Q190 160 160 160 Q130 160 110 130 Z" fill="#cfe3ff"/>
{face}{beak}
<path d="M150 36 q4 -24 20 -26 M160 38 q10 -18 26 -14" stroke="{OUT}" stroke-width="5" fill="none" stroke-linecap="round"/>
{egg}
<path d="M20 150 Q150 120 280 150 Q270 230 150 236 Q30 230 20 150 Z" fill="#a67c52" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M34 170 Q150 150 266 170 M44 196 Q150 178 256 196 M70 218 Q150 206 230 218" stroke="#7a5236" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M26 150 l-14 -10 M274 150 l16 -12 M120 232 l-8 14 M190 232 l10 14" stroke="#7a5236" stroke-width="5" stroke-linecap="round"/>
"""


def level65() -> None:
    leaves = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{OUT}" stroke-width="6"/>'
                     for x, y, r, c in ((120, 90, 170, "#3f9a4a"), (420, 40, 190, "#4caf50"), (760, 60, 200, "#3f9a4a"),
                                        (1010, 130, 160, "#4caf50"), (260, 240, 120, "#4caf50"), (880, 280, 120, "#3f9a4a")))
    write_level(65, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
{cloud(520, 420, 0.7)}{cloud(180, 560, 0.5)}
<path d="M0 860 Q260 800 540 850 T1080 830 V1260 H0 Z" fill="#8fd694"/>
<rect y="960" width="1080" height="300" fill="#6cc070"/>
<path d="M830 1260 Q820 700 860 300 H960 Q930 700 980 1260 Z" fill="{WOOD}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M870 900 q20 -20 40 0 M880 700 q16 -14 32 0 M876 1100 q20 -16 40 0" stroke="{WOOD_DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M880 560 Q700 540 300 600" fill="none" stroke="{OUT}" stroke-width="46" stroke-linecap="round"/>
<path d="M880 560 Q700 540 300 600" fill="none" stroke="{WOOD}" stroke-width="32" stroke-linecap="round"/>
{leaves}
<g fill="#ffffff"><circle cx="120" cy="1080" r="10"/><circle cx="400" cy="1160" r="10"/><circle cx="640" cy="1060" r="10"/></g>
<g fill="{GOLD}"><circle cx="120" cy="1080" r="4"/><circle cx="400" cy="1160" r="4"/><circle cx="640" cy="1060" r="4"/></g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))
    write_level(65, "bird", 300, 260, bird(False))
    write_level(65, "bird_happy", 300, 260, bird(True))
    write_level(65, "egg", 160, 200, f"""
<ellipse cx="80" cy="104" rx="70" ry="90" fill="#bfe6ff" stroke="{OUT}" stroke-width="6"/>
<g fill="#7fb7e0"><circle cx="58" cy="80" r="10"/><circle cx="102" cy="120" r="9"/><circle cx="70" cy="150" r="7"/><circle cx="106" cy="66" r="7"/></g>
<path d="M40 66 Q48 34 74 26" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round"/>
""")
    write_level(65, "fox", 300, 240, f"""
<ellipse cx="150" cy="228" rx="120" ry="10" fill="#000000" opacity="0.15"/>
<path d="M230 190 Q300 170 290 100 Q270 150 220 160 Z" fill="#ff9f1c" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M284 110 q-6 -14 6 -20 q4 16 -6 20 z" fill="#ffffff"/>
<ellipse cx="170" cy="180" rx="80" ry="50" fill="#ff9f1c" stroke="{OUT}" stroke-width="6"/>
<rect x="120" y="190" width="30" height="40" rx="12" fill="#ff9f1c" stroke="{OUT}" stroke-width="5"/>
<rect x="190" y="190" width="30" height="40" rx="12" fill="#ff9f1c" stroke="{OUT}" stroke-width="5"/>
<path d="M30 120 Q40 60 90 50 Q140 60 150 120 Q130 150 90 160 Q50 150 30 120 Z" fill="#ff9f1c" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M44 70 L40 10 L80 50 Z M136 70 L140 10 L100 50 Z" fill="#ff9f1c" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 120 Q90 170 140 120 Q120 150 90 156 Q60 150 40 120 Z" fill="#ffffff"/>
<path d="M62 96 q10 -8 20 0 M98 96 q10 -8 20 0" stroke="{DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<ellipse cx="90" cy="130" rx="10" ry="7" fill="{DARK}"/>
<path d="M70 142 Q90 150 110 140" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>
""")
    write_level(65, "flower_pot", 200, 240, f"""
<path d="M100 130 V40" stroke="#3f9a4a" stroke-width="8"/>
<path d="M100 100 q-40 -10 -50 -40 q40 0 50 30 M100 110 q40 -10 50 -40 q-40 0 -50 30" fill="#4caf50" stroke="{OUT}" stroke-width="4"/>
<g fill="#ff8fab" stroke="{OUT}" stroke-width="4"><circle cx="100" cy="14" r="14"/><circle cx="78" cy="30" r="14"/><circle cx="122" cy="30" r="14"/><circle cx="86" cy="52" r="14"/><circle cx="114" cy="52" r="14"/></g>
<circle cx="100" cy="36" r="12" fill="{GOLD}" stroke="{OUT}" stroke-width="4"/>
<path d="M30 130 H170 L150 236 H50 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="22" y="122" width="156" height="30" rx="8" fill="#d63a5e" stroke="{OUT}" stroke-width="6"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level64, level65)


if __name__ == "__main__":
    art_svg.run(make)
