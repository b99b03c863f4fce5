"""Pictures of level 74 (the dog waiting at the door with its lead, taken for a walk by
the player walking with the phone).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_74_74.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_levels_52_55 import happy_eye
from art_svg import DARK, OUT, cloud, eye, vertical, write_level

COAT = "#e8c39e"
COAT_DARK = "#b9855a"
LEAD = "#ef476f"


def dog(walking: bool) -> str:
    if walking:
        face = happy_eye(150, 120, 16) + happy_eye(206, 120, 16)
        legs = "".join(f'<rect x="{x}" y="250" width="34" height="{h}" rx="14" fill="{COAT}" stroke="{OUT}" stroke-width="5" '
                       f'transform="rotate({a} {x + 17} 250)"/>' for x, h, a in ((110, 80, 20), (160, 74, -14), (250, 80, 18), (300, 74, -20)))
        tail = (f'<path d="M330 200 q50 -30 40 -100" fill="none" stroke="{OUT}" stroke-width="28" stroke-linecap="round"/>'
                f'<path d="M330 200 q50 -30 40 -100" fill="none" stroke="{COAT}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M388 80 l16 -12 M396 108 l20 -4" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
        mouth = (f'<path d="M158 162 Q178 180 198 162" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M170 170 q8 36 18 0 z" fill="#ff7a9a" stroke="{OUT}" stroke-width="3"/>')
        lead = f'<path d="M220 196 Q270 110 300 0" fill="none" stroke="{LEAD}" stroke-width="8" stroke-linecap="round"/>'
    else:
        face = (eye(150, 118, 20, 0, -6, outline=True, pupil=0.6, glint=0.2)
                + eye(206, 118, 20, 0, -6, outline=True, pupil=0.6, glint=0.2)
                + f'<path d="M130 98 l26 -10 M226 98 l-26 -10" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
        legs = (f'<g fill="{COAT}" stroke="{OUT}" stroke-width="5"><rect x="130" y="250" width="40" height="80" rx="16"/>'
                f'<rect x="200" y="250" width="40" height="80" rx="16"/>'
                f'<ellipse cx="150" cy="326" rx="30" ry="14"/><ellipse cx="220" cy="326" rx="30" ry="14"/></g>')
        tail = (f'<path d="M300 300 q60 10 70 -40" fill="none" stroke="{OUT}" stroke-width="28" stroke-linecap="round"/>'
                f'<path d="M300 300 q60 10 70 -40" fill="none" stroke="{COAT}" stroke-width="16" stroke-linecap="round"/>')
        # The lead held in its mouth, hanging down in a loop.
        mouth = f'<rect x="160" y="156" width="36" height="14" rx="6" fill="{LEAD}" stroke="{OUT}" stroke-width="3"/>'
        lead = (f'<path d="M196 164 Q270 200 250 300 Q230 340 196 320" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="M196 164 Q270 200 250 300 Q230 340 196 320" fill="none" stroke="{LEAD}" stroke-width="8" stroke-linecap="round"/>'
                f'<circle cx="196" cy="320" r="10" fill="#b8c4d6" stroke="{OUT}" stroke-width="4"/>')
    body = (f'<ellipse cx="{220 if walking else 220}" cy="{220 if walking else 250}" rx="{130 if walking else 100}" '
            f'ry="{64 if walking else 80}" fill="{COAT}" stroke="{OUT}" stroke-width="6"/>')
    return tail + legs + body + f"""
<ellipse cx="178" cy="110" rx="84" ry="76" fill="{COAT}" stroke="{OUT}" stroke-width="6"/>
<path d="M104 60 Q70 90 86 170 Q116 160 124 92 Z" fill="{COAT_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M252 60 Q286 90 270 170 Q240 160 232 92 Z" fill="{COAT_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="178" cy="150" rx="44" ry="30" fill="#fff3e0" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="178" cy="138" rx="16" ry="11" fill="{DARK}"/>
{face}{mouth}{lead}
<rect x="122" y="186" width="112" height="18" rx="8" fill="#4d96ff" stroke="{OUT}" stroke-width="4"/>
"""


def level74() -> None:
    tiles = "".join(f'<rect x="{x}" y="{y}" width="120" height="60" fill="{c}" stroke="#c9a27a" stroke-width="3"/>'
                    for row, y in enumerate(range(860, 1260, 60))
                    for i, x in enumerate(range(-60 * (row % 2), 1080, 120))
                    for c in (("#f3dfc4" if (i + row) % 2 else "#ead1b0"),))
    write_level(74, "background", 1080, 1260, f"""
<rect width="1080" height="880" fill="#bfe3d0"/>
<g fill="#a9d6bf">""" + "".join(f'<rect x="{x}" y="0" width="36" height="880"/>' for x in range(30, 1080, 100)) + f"""</g>
<rect x="540" y="110" width="400" height="750" fill="url(#outside)" stroke="{OUT}" stroke-width="8"/>
{cloud(720, 200, 0.6)}
<circle cx="860" cy="190" r="40" fill="#ffd23f"/>
<path d="M544 600 Q700 520 936 580 V856 H544 Z" fill="#7bc950"/>
<path d="M680 856 Q720 700 760 600 L800 600 Q790 700 820 856 Z" fill="#e0c9a0" stroke="{OUT}" stroke-width="4"/>
<g transform="translate(880 560)"><rect x="-10" y="0" width="20" height="70" fill="#8a5a3b"/>
<circle cx="0" cy="-10" r="44" fill="#4caf50" stroke="{OUT}" stroke-width="4"/></g>
<path d="M540 110 L420 170 V900 L540 860 Z" fill="#c98a5b" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="448" cy="520" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<rect x="520" y="90" width="440" height="26" rx="6" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect x="120" y="250" width="200" height="16" rx="6" fill="#8a5a3b" stroke="{OUT}" stroke-width="4"/>
<g fill="#b8c4d6" stroke="{OUT}" stroke-width="4"><circle cx="160" cy="280" r="10"/><circle cx="280" cy="280" r="10"/></g>
<path d="M150 286 Q170 270 190 286 V440 H166 V300 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M166 420 h24 M166 400 h24" stroke="#ffd23f" stroke-width="6"/>
<path d="M266 290 q-30 10 -24 60 q36 14 60 0 q4 -50 -24 -60 z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="272" cy="352" rx="50" ry="11" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<path d="M244 334 h56" stroke="#ef476f" stroke-width="8"/>
<rect x="0" y="852" width="1080" height="22" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
{tiles}
<ellipse cx="700" cy="1000" rx="250" ry="70" fill="#9b5de5" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="700" cy="1000" rx="200" ry="46" fill="none" stroke="#ffd23f" stroke-width="6" stroke-dasharray="18 14"/>
""", vertical("outside", "#8fd0ff", "#e6f6ff"))
    write_level(74, "dog_waiting", 420, 360, dog(False))
    write_level(74, "dog_walking", 420, 360, dog(True))
    write_level(74, "ball", 140, 140, f"""
<circle cx="70" cy="70" r="58" fill="#7bc950" stroke="{OUT}" stroke-width="6"/>
<path d="M22 46 Q70 80 118 46 M22 94 Q70 60 118 94" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>
""")
    write_level(74, "paw_prints", 380, 180, "".join(
        f'<g transform="translate({x} {y}) rotate(-20)" fill="#8a5a3b" opacity="0.55"><ellipse cx="0" cy="10" rx="14" ry="12"/>'
        f'<circle cx="-14" cy="-8" r="5"/><circle cx="-4" cy="-14" r="5"/><circle cx="8" cy="-14" r="5"/><circle cx="16" cy="-6" r="5"/></g>'
        for x, y in ((30, 150), (90, 120), (150, 130), (210, 96), (270, 100), (330, 60))))


def make() -> list[Path]:
    return art_svg.collect(level74)


if __name__ == "__main__":
    art_svg.run(make)
