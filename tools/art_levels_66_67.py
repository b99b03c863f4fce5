"""Pictures of levels 66 and 67 (the lemonade jug that pours when the phone is
tipped, and the kitten up a tree that comes down when called).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_66_67.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_levels_52_55 import happy_eye
from art_svg import DARK, OUT, cloud, eye, vertical, write_level

LEMONADE = "#ffe066"
LEMONADE_DARK = "#f2c230"


def lemon_slice(x: float, y: float, r: float) -> str:
    spokes = "".join(f'<path d="M{x} {y} L{x + r * 0.8 * c:.1f} {y + r * 0.8 * s:.1f}" stroke="#fff8c4" stroke-width="3"/>'
                     for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)))
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.8:.1f}" fill="#fff3a0"/>{spokes}')


def ice(x: float, y: float, turn: float) -> str:
    return (f'<rect x="{x}" y="{y}" width="40" height="40" rx="8" fill="#e8f8ff" stroke="#9fd3ef" stroke-width="3" '
            f'opacity="0.9" transform="rotate({turn} {x + 20} {y + 20})"/>')


# --------------------------------------------------------------------------
# Level 66: the jug pours only when the phone itself is tipped
# --------------------------------------------------------------------------
def level66() -> None:
    checks = "".join(f'<rect x="{x}" y="{y}" width="60" height="60" fill="#ef476f" opacity="0.85"/>'
                     for row, y in enumerate(range(720, 1260, 60)) for x in range(60 * (row % 2), 1080, 120))
    write_level(66, "background", 1080, 1260, f"""
<rect width="1080" height="760" fill="url(#sky)"/>
<circle cx="160" cy="150" r="70" fill="#ffd23f"/>
{cloud(620, 140, 0.9)}{cloud(900, 250, 0.6)}
<path d="M0 560 Q200 440 420 520 T820 480 T1080 520 V760 H0 Z" fill="#8fd86a"/>
<path d="M0 640 Q260 560 540 620 T1080 600 V760 H0 Z" fill="#6fbf4f"/>
<g transform="translate(880 470)"><rect x="-16" y="0" width="32" height="150" fill="#8a5a3b"/>
<circle cx="0" cy="-20" r="80" fill="#4caf50" stroke="{OUT}" stroke-width="5"/><circle cx="-26" cy="-44" r="26" fill="#7bc950"/></g>
<g transform="translate(120 560)"><rect x="-12" y="0" width="24" height="100" fill="#8a5a3b"/>
<circle cx="0" cy="-14" r="56" fill="#4caf50" stroke="{OUT}" stroke-width="5"/></g>
<rect x="0" y="700" width="1080" height="560" fill="#ffffff"/>
{checks}
<rect x="0" y="700" width="1080" height="24" fill="#c98a5b" stroke="{OUT}" stroke-width="5"/>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))
    write_level(66, "jug", 340, 420, f"""
<ellipse cx="170" cy="404" rx="140" ry="12" fill="#000000" opacity="0.15"/>
<path d="M262 120 Q340 120 336 210 Q332 300 256 300" fill="none" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>
<path d="M262 120 Q340 120 336 210 Q332 300 256 300" fill="none" stroke="#dff4ff" stroke-width="20" stroke-linecap="round"/>
<path d="M70 150 L276 150 L266 386 Q264 400 250 400 H96 Q82 400 80 386 Z" fill="{LEMONADE}" opacity="0.95"/>
<path d="M70 150 L276 150" stroke="{LEMONADE_DARK}" stroke-width="8"/>
{lemon_slice(130, 250, 34)}{lemon_slice(214, 320, 30)}{ice(160, 170, 12)}{ice(210, 196, -18)}{ice(96, 330, 20)}
<path d="M6 74 L60 104 L70 30 H276 L266 386 Q264 400 250 400 H96 Q82 400 80 386 L66 120 Z" fill="#dff4ff" opacity="0.35"/>
<path d="M6 74 L60 104 L70 30 H276 L266 386 Q264 400 250 400 H96 Q82 400 80 386 L66 120 Z" fill="none" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M70 30 H276" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
<path d="M100 60 V360" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
<path d="M124 60 V200" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
""")

    def glass_shape(fill: str, extra: str = "") -> str:
        return f'<path d="M14 16 H206 L186 284 Q185 292 176 292 H44 Q35 292 34 284 Z" fill="{fill}"{extra}/>'
    write_level(66, "glass", 220, 300, glass_shape("#dff4ff", ' opacity="0.3"')
                + glass_shape("none", f' stroke="{OUT}" stroke-width="6" stroke-linejoin="round"')
                + '<path d="M40 40 L56 264" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.8"/>'
                + f'<ellipse cx="110" cy="16" rx="96" ry="8" fill="none" stroke="{OUT}" stroke-width="5"/>')
    # The glass's lemonade up to just under the rim, scaled from the bottom as it fills.
    write_level(66, "lemonade", 220, 300, f"""
<path d="M22 44 H198 L183 282 Q182 288 175 288 H45 Q38 288 37 282 Z" fill="{LEMONADE}"/>
<path d="M22 44 H198" stroke="{LEMONADE_DARK}" stroke-width="8"/>
<g fill="#ffffff" opacity="0.8"><circle cx="80" cy="120" r="6"/><circle cx="140" cy="180" r="5"/><circle cx="110" cy="240" r="7"/></g>
""")
    write_level(66, "stream", 320, 280, f"""
<path d="M300 8 Q150 0 70 90 Q30 140 32 276" fill="none" stroke="{LEMONADE_DARK}" stroke-width="30" stroke-linecap="round"/>
<path d="M300 8 Q150 0 70 90 Q30 140 32 276" fill="none" stroke="{LEMONADE}" stroke-width="18" stroke-linecap="round"/>
<path d="M230 14 Q150 18 106 56" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
<g fill="{LEMONADE}" stroke="{LEMONADE_DARK}" stroke-width="3"><circle cx="74" cy="220" r="7"/><circle cx="10" cy="250" r="5"/><circle cx="62" cy="262" r="5"/></g>
""")
    write_level(66, "straw", 160, 220, f"""
<g transform="rotate(14 80 110)">
<rect x="70" y="0" width="22" height="220" rx="8" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<g fill="#ef476f">""" + "".join(f'<path d="M72 {y} L90 {y - 14} V{y + 2} L72 {y + 16} Z"/>' for y in range(20, 210, 36)) + f"""</g>
</g>
<path d="M10 150 A60 60 0 0 1 110 150 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M22 146 A48 48 0 0 1 98 146 Z" fill="#fff3a0"/>
<path d="M60 146 L40 110 M60 146 L60 104 M60 146 L80 110" stroke="#ffd23f" stroke-width="4"/>
""")
    write_level(66, "lemons", 220, 140, f"""
<ellipse cx="110" cy="128" rx="100" ry="10" fill="#000000" opacity="0.15"/>
<path d="M20 80 Q20 30 80 30 Q140 30 140 80 Q140 130 80 130 Q20 130 20 80 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<path d="M14 80 L22 76 M138 76 L146 80" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
<path d="M90 90 Q90 50 150 50 Q206 50 206 90 Q206 130 150 130 Q90 130 90 90 Z" fill="#ffe066" stroke="{OUT}" stroke-width="6"/>
<path d="M148 50 Q150 30 170 20" fill="none" stroke="#4caf50" stroke-width="6" stroke-linecap="round"/>
<path d="M170 20 Q196 12 200 30 Q180 38 170 20 Z" fill="#7bc950" stroke="{OUT}" stroke-width="4"/>
<path d="M44 58 Q60 46 80 46" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
""")


# --------------------------------------------------------------------------
# Level 67: the kitten up the tree comes down when it is called
# --------------------------------------------------------------------------
FUR = "#ff9f1c"
FUR_DARK = "#d87a0a"


def kitten(down: bool) -> str:
    if down:
        face = happy_eye(84, 92, 14) + happy_eye(136, 92, 14)
        body = (f'<ellipse cx="110" cy="170" rx="80" ry="44" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>'
                f'<path d="M180 170 q40 -10 30 -70" fill="none" stroke="{OUT}" stroke-width="24" stroke-linecap="round"/>'
                f'<path d="M180 170 q40 -10 30 -70" fill="none" stroke="{FUR}" stroke-width="12" stroke-linecap="round"/>'
                f'<g fill="{FUR}" stroke="{OUT}" stroke-width="5"><ellipse cx="70" cy="206" rx="22" ry="12"/><ellipse cx="140" cy="206" rx="22" ry="12"/></g>')
        mouth = f'<path d="M100 116 Q110 126 120 116" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
    else:
        face = (eye(84, 94, 17, 0, -5, outline=True, pupil=0.6, glint=0.2)
                + eye(136, 94, 17, 0, -5, outline=True, pupil=0.6, glint=0.2))
        # Clinging to the branch with all four paws, tail hanging down.
        body = (f'<path d="M150 150 q50 30 30 80" fill="none" stroke="{OUT}" stroke-width="24" stroke-linecap="round"/>'
                f'<path d="M150 150 q50 30 30 80" fill="none" stroke="{FUR}" stroke-width="12" stroke-linecap="round"/>'
                f'<ellipse cx="110" cy="150" rx="70" ry="40" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>'
                f'<g fill="{FUR}" stroke="{OUT}" stroke-width="5"><ellipse cx="56" cy="186" rx="18" ry="14"/><ellipse cx="96" cy="190" rx="18" ry="14"/>'
                f'<ellipse cx="134" cy="190" rx="18" ry="14"/><ellipse cx="170" cy="184" rx="18" ry="14"/></g>')
        mouth = (f'<ellipse cx="110" cy="122" rx="9" ry="10" fill="#7a1f3d"/>'
                 f'<path d="M176 40 q12 -10 24 0 M184 22 q10 -8 20 0" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
    return body + f"""
<path d="M58 70 L54 14 L96 44 Z M162 70 L166 14 L124 44 Z" fill="{FUR}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M64 56 L62 28 L84 44 Z M156 56 L158 28 L136 44 Z" fill="#ff8fab"/>
<circle cx="110" cy="90" r="58" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<path d="M94 40 l6 18 M110 36 v20 M126 40 l-6 18" stroke="{FUR_DARK}" stroke-width="6" stroke-linecap="round"/>
{face}
<path d="M104 108 h12 l-6 7 z" fill="#ff7a9a"/>
{mouth}
<path d="M50 108 h34 M50 120 h34 M136 108 h34 M136 120 h34" stroke="{OUT}" stroke-width="2"/>
"""


def level67() -> None:
    pickets = "".join(f'<path d="M{x} 860 V700 l30 -30 l30 30 V860 Z"/>' for x in range(0, 1080, 80))
    write_level(67, "background", 1080, 1260, f"""
<rect width="1080" height="900" fill="url(#sky)"/>
{cloud(200, 120, 0.8)}{cloud(520, 80, 0.5)}
<g fill="#fff8ec" stroke="{OUT}" stroke-width="5">{pickets}
<rect x="0" y="740" width="1080" height="24"/><rect x="0" y="810" width="1080" height="24"/></g>
<rect x="0" y="860" width="1080" height="400" fill="url(#grass)"/>
<g fill="#4caf50">""" + "".join(f'<path d="M{x} {y} l8 -24 l8 24 z"/>' for x, y in
                                ((80, 960), (400, 1180), (520, 930), (980, 1100), (700, 1220), (300, 1020))) + f"""</g>
<path d="M610 1200 Q640 900 630 300 H770 Q760 900 800 1200 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M660 1100 Q680 800 670 400 M730 1000 Q720 700 735 450" fill="none" stroke="#6e4630" stroke-width="6" stroke-linecap="round"/>
<path d="M640 330 Q500 300 240 330 Q200 340 210 360 Q400 350 640 390 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M760 360 Q880 330 960 250 L980 270 Q900 360 770 410 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<g stroke="{OUT}" stroke-width="6">
<circle cx="700" cy="150" r="170" fill="#4caf50"/><circle cx="480" cy="210" r="120" fill="#5cbf50"/>
<circle cx="930" cy="200" r="130" fill="#4caf50"/><circle cx="280" cy="250" r="90" fill="#5cbf50"/></g>
<g fill="#7bc950"><circle cx="640" cy="100" r="50"/><circle cx="450" cy="180" r="36"/><circle cx="900" cy="160" r="40"/></g>
<g fill="#ef476f" stroke="{OUT}" stroke-width="3"><circle cx="560" cy="260" r="12"/><circle cx="820" cy="90" r="12"/><circle cx="980" cy="260" r="12"/></g>
""", vertical("sky", "#8fd0ff", "#e6f6ff") + vertical("grass", "#8fd86a", "#5fb84a"))
    write_level(67, "kitten_stuck", 220, 220, kitten(False))
    write_level(67, "kitten_down", 220, 220, kitten(True)
                + '<path d="M190 40 q12 -20 24 0 q12 20 -24 40 q-36 -20 -24 -40 q12 -20 24 0 z" fill="#ef476f"/>')
    rungs = "".join(f'<path d="M44 {y} H156" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>'
                    f'<path d="M44 {y} H156" stroke="#e0a526" stroke-width="8" stroke-linecap="round"/>'
                    for y in range(70, 500, 80))
    write_level(67, "ladder", 200, 520, f"""
<g transform="rotate(6 100 260)">
{rungs}
<rect x="24" y="10" width="26" height="500" rx="10" fill="#e0a526" stroke="{OUT}" stroke-width="6"/>
<rect x="150" y="10" width="26" height="500" rx="10" fill="#e0a526" stroke="{OUT}" stroke-width="6"/>
</g>
""")
    write_level(67, "treat_tin", 200, 200, f"""
<ellipse cx="100" cy="186" rx="84" ry="12" fill="#000000" opacity="0.15"/>
<rect x="26" y="46" width="148" height="136" rx="14" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="100" cy="46" rx="74" ry="20" fill="#b8c4d6" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="100" cy="42" rx="50" ry="10" fill="#d9dee8"/>
<path d="M52 120 Q80 90 118 110 L140 94 V146 L118 130 Q80 150 52 120 Z" fill="#ff9f1c" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<circle cx="70" cy="116" r="5" fill="{DARK}"/>
<g fill="#ffd23f"><circle cx="50" cy="166" r="6"/><circle cx="150" cy="70" r="5"/></g>
<path d="M40 60 V170" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.4"/>
""")
    write_level(67, "treats", 180, 60, f"""
<g fill="#c98a5b" stroke="{OUT}" stroke-width="4">
<path d="M20 40 q10 -16 20 0 q-10 16 -20 0 z"/><path d="M60 30 q10 -16 20 0 q-10 16 -20 0 z"/>
<path d="M100 44 q10 -16 20 0 q-10 16 -20 0 z"/><path d="M140 32 q10 -16 20 0 q-10 16 -20 0 z"/></g>
""")


def make() -> list[Path]:
    return art_svg.collect(level66, level67)


if __name__ == "__main__":
    art_svg.run(make)
