"""Pictures of levels 38 to 41 (the monsters, the balloon robot, the monkey, the campfire).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_38_41.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg
from art_svg import OUT, eye, vertical, write_level


def star(x: float, y: float, r: float, colour: str = "#fff3c4") -> str:
    return (f'<path d="M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} '
            f'Q{x} {y} {x} {y - r} Z" fill="{colour}"/>')


# --------------------------------------------------------------------------
# Level 38: four monsters in a dark bedroom, afraid of the torch's light
# --------------------------------------------------------------------------
def monster(width: int, height: int, body: str, belly: str, eyes: list[tuple[float, float, float]],
            horns: str = "", extra: str = "") -> str:
    """A round furry monster filling its picture, peeking with big eyes."""
    cx, w, h = width / 2, width * 0.84, height * 0.86
    top, bottom = height - h - 4, height - 4
    eyes_svg = "".join(eye(cx + dx, top + dy, r, 2, 2, outline=True) for dx, dy, r in eyes)
    tufts = "".join(f'<path d="M{cx - w / 2 + i * w / 6:.0f} {bottom - 4} l{w / 12:.0f} 16 l{w / 12:.0f} -16" '
                    f'fill="{body}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>' for i in range(6))
    return f"""
{horns}
{tufts}
<path d="M{cx - w / 2:.0f} {bottom} Q{cx - w / 2 - 10:.0f} {top:.0f} {cx:.0f} {top:.0f} Q{cx + w / 2 + 10:.0f} {top:.0f} {cx + w / 2:.0f} {bottom} Z"
 fill="{body}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="{cx:.0f}" cy="{bottom - h * 0.2:.0f}" rx="{w * 0.3:.0f}" ry="{h * 0.2:.0f}" fill="{belly}" opacity="0.8"/>
{eyes_svg}
<path d="M{cx - w * 0.22:.0f} {top + h * 0.58:.0f} Q{cx:.0f} {top + h * 0.78:.0f} {cx + w * 0.22:.0f} {top + h * 0.58:.0f} Z"
 fill="#5a1030" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx - w * 0.15:.0f} {top + h * 0.6:.0f} l8 14 l8 -13 M{cx + w * 0.15:.0f} {top + h * 0.6:.0f} l-8 14 l-8 -13"
 fill="#ffffff" stroke="{OUT}" stroke-width="2"/>
{extra}
"""


def level38() -> None:
    stars = "".join(star(x, y, r) for x, y, r in ((660, 140, 10), (720, 300, 7), (900, 200, 8), (820, 120, 6)))
    boards = "".join(f'<path d="M0 {y} H1080" stroke="#3a2d4a" stroke-width="4"/>' for y in (1060, 1130, 1200))
    write_level(38, "background", 1080, 1260, f"""
<rect width="1080" height="1000" fill="url(#wall)"/>
<g opacity="0.25" fill="#8a8fd0">{''.join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x in range(40, 1080, 120) for y in (60, 300, 540, 780))}</g>
<rect y="990" width="1080" height="270" fill="#4a3a5a"/>
{boards}
<rect y="980" width="1080" height="20" fill="#5e4b70"/>
<rect x="600" y="80" width="360" height="380" rx="10" fill="#16183a" stroke="#6b5a8a" stroke-width="18"/>
<circle cx="860" cy="170" r="46" fill="#fff3c4"/><circle cx="880" cy="158" r="40" fill="#16183a"/>
{stars}
<path d="M780 80 V460 M600 270 H960" stroke="#6b5a8a" stroke-width="12"/>
<path d="M570 60 Q600 260 560 480 L640 480 Q660 260 640 60 Z" fill="#7b4fa0" stroke="{OUT}" stroke-width="5"/>
<path d="M920 60 Q900 260 940 470 L1010 470 Q990 260 990 60 Z" fill="#7b4fa0" stroke="{OUT}" stroke-width="5"/>
<rect x="550" y="44" width="470" height="20" rx="10" fill="#8a6a4a" stroke="{OUT}" stroke-width="4"/>
<rect x="60" y="190" width="280" height="570" rx="8" fill="#6b4a3a" stroke="{OUT}" stroke-width="6"/>
<rect x="78" y="210" width="130" height="530" fill="#120f22"/>
<rect x="208" y="210" width="114" height="530" fill="#7d5844" stroke="{OUT}" stroke-width="4"/>
<circle cx="222" cy="480" r="9" fill="#e0b04a" stroke="{OUT}" stroke-width="3"/>
<path d="M78 210 L22 240 L22 720 L78 740 Z" fill="#7d5844" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<rect x="40" y="172" width="320" height="24" rx="6" fill="#5a3d30" stroke="{OUT}" stroke-width="4"/>
<rect x="70" y="760" width="24" height="30" fill="#5a3d30"/><rect x="306" y="760" width="24" height="30" fill="#5a3d30"/>
<ellipse cx="330" cy="1150" rx="220" ry="60" fill="#5a3f7a" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="330" cy="1150" rx="150" ry="36" fill="#6e4f92"/>
<rect x="990" y="700" width="70" height="430" rx="14" fill="#8a5a3a" stroke="{OUT}" stroke-width="6"/>
<rect x="560" y="980" width="24" height="150" fill="#8a5a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="560" y="1100" width="500" height="30" fill="#8a5a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="560" y="980" width="450" height="140" fill="#0d0b1a"/>
<rect x="570" y="850" width="430" height="70" rx="10" fill="#f2f2f7" stroke="{OUT}" stroke-width="5"/>
<path d="M560 880 H1000 V990 Q790 1010 560 990 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<g fill="#ffd23f" opacity="0.9">{''.join(f'<circle cx="{x}" cy="{y}" r="10"/>' for x, y in ((620, 930), (700, 960), (780, 925), (860, 965), (940, 930)))}</g>
""", vertical("wall", "#252a58", "#35306a"))

    write_level(38, "kid_scared", 220, 200, f"""
<circle cx="110" cy="90" r="70" fill="#f2c19b" stroke="{OUT}" stroke-width="6"/>
<path d="M40 80 Q50 10 110 14 Q178 12 182 84 Q160 44 120 50 Q80 40 40 80 Z" fill="#8a4b2a" stroke="{OUT}" stroke-width="5"/>
{eye(84, 96, 18, -4, 4, outline=True)}{eye(136, 96, 18, -4, 4, outline=True)}
<path d="M68 72 l24 -12 M152 72 l-24 -12" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="110" cy="136" rx="12" ry="9" fill="#7a1f3d"/>
<path d="M0 150 Q110 120 220 150 V200 H0 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<circle cx="70" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<circle cx="150" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<path d="M190 40 q8 14 0 22 q-8 -8 0 -22z" fill="#9ccfff" stroke="{OUT}" stroke-width="2"/>
""")
    write_level(38, "kid_happy", 220, 200, f"""
<circle cx="110" cy="90" r="70" fill="#f2c19b" stroke="{OUT}" stroke-width="6"/>
<path d="M40 80 Q50 10 110 14 Q178 12 182 84 Q160 44 120 50 Q80 40 40 80 Z" fill="#8a4b2a" stroke="{OUT}" stroke-width="5"/>
<path d="M68 96 Q84 82 100 96 M120 96 Q136 82 152 96" stroke="{OUT}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M80 120 Q110 148 140 120 Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="64" cy="118" r="11" fill="#ff8fab" opacity="0.7"/><circle cx="156" cy="118" r="11" fill="#ff8fab" opacity="0.7"/>
<path d="M0 150 Q110 120 220 150 V200 H0 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<circle cx="70" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<circle cx="150" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
""")

    write_level(38, "monster_closet", 180, 170, monster(180, 170, "#3fbf6f", "#a8f0c0", [(0, 45, 26)],
          horns='<path d="M50 40 L40 0 L70 30 M130 40 L140 0 L110 30" fill="#f7e08a" stroke="#3a2e4a" stroke-width="4"/>'))
    write_level(38, "monster_top", 200, 150, monster(200, 150, "#9b5de5", "#dcc4ff", [(-30, 40, 18), (30, 40, 18)],
          horns='<path d="M40 44 Q20 10 44 4 Q44 30 66 34 Z M160 44 Q180 10 156 4 Q156 30 134 34 Z" '
                'fill="#ffd23f" stroke="#3a2e4a" stroke-width="4"/>'))
    write_level(38, "monster_curtain", 180, 200, monster(180, 200, "#ff8c42", "#ffd2a8", [(-36, 54, 15), (0, 42, 17), (36, 54, 15)],
          extra='<path d="M14 120 q-12 -20 4 -34 M166 120 q12 -20 -4 -34" stroke="#3a2e4a" stroke-width="5" fill="none"/>'))
    # Under the bed it is as dark as the gap: only its eyes glow, so it has to be looked for.
    lurker = monster(200, 120, "#1b1732", "#221d3c", [],
                     horns='<circle cx="60" cy="14" r="10" fill="#2a2446" stroke="#3a2e4a" stroke-width="3"/>'
                           '<circle cx="140" cy="14" r="10" fill="#2a2446" stroke="#3a2e4a" stroke-width="3"/>'
                           '<path d="M64 24 L76 40 M136 24 L124 40" stroke="#3a2e4a" stroke-width="4"/>')
    lurker = lurker.replace('fill="#ffffff" stroke="#3a2e4a" stroke-width="2"', 'fill="#4a4566" stroke="#3a2e4a" stroke-width="2"')
    glow = "".join(f'<ellipse cx="{x}" cy="52" rx="15" ry="11" fill="#ffe066"/><ellipse cx="{x + 3}" cy="53" rx="4" ry="9" fill="#2e2438"/>'
                   for x in (72, 128))
    write_level(38, "monster_bed", 200, 120, lurker + glow)

    write_level(38, "torch", 120, 200, f"""
<path d="M16 10 H104 L88 70 H32 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="60" cy="12" rx="42" ry="9" fill="#fff3a0" stroke="{OUT}" stroke-width="4"/>
<rect x="32" y="68" width="56" height="122" rx="12" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<rect x="48" y="92" width="24" height="32" rx="6" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<path d="M40 150 H80 M40 166 H80" stroke="#e0a800" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(38, "beam", 240, 300, """
<path d="M80 300 L0 0 H240 L160 300 Z" fill="url(#light)"/>
<ellipse cx="120" cy="24" rx="120" ry="24" fill="#fff6b0" opacity="0.35"/>
""", vertical("light", "#fff6b0", "#fff0a0").replace('stop-color="#fff6b0"/>', 'stop-color="#fff6b0" stop-opacity="0.3"/>')
         .replace('stop-color="#fff0a0"/>', 'stop-color="#fff0a0" stop-opacity="0.85"/>'))

    write_level(38, "broom", 130, 440, f"""
<rect x="58" y="0" width="16" height="300" rx="8" fill="#b07a48" stroke="{OUT}" stroke-width="5"/>
<rect x="42" y="290" width="48" height="26" rx="6" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<path d="M44 314 L6 436 H124 L88 314 Z" fill="#f2c14e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M36 360 L24 430 M56 340 L50 432 M76 340 L82 432 M96 360 L106 430" stroke="#c99a2e" stroke-width="4"/>
""")
    write_level(38, "slipper", 200, 100, f"""
<path d="M10 60 Q10 20 60 24 L160 30 Q196 34 194 62 Q192 90 150 90 H40 Q10 90 10 60 Z" fill="#ff8fab" stroke="{OUT}" stroke-width="6"/>
<path d="M100 30 Q150 20 186 50 Q150 70 100 66 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<circle cx="168" cy="40" r="12" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>
<path d="M20 80 H180" stroke="#d46a88" stroke-width="5" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 39: a robot-shaped party balloon, blown up by blowing
# --------------------------------------------------------------------------
ROBOT_HEAD = "#9fc6e8"
ROBOT_BODY = "#7fb0dc"


def party_balloon(x: float, y: float, r: float, colour: str) -> str:
    return (f'<path d="M{x} {y + r} q-6 40 8 80 q-14 30 0 70" stroke="#8a7a9a" stroke-width="3" fill="none"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.85:.0f}" ry="{r}" fill="{colour}" stroke="{OUT}" stroke-width="5"/>'
            f'<ellipse cx="{x - r * 0.3:.0f}" cy="{y - r * 0.4:.0f}" rx="{r * 0.18:.0f}" ry="{r * 0.28:.0f}" fill="#ffffff" opacity="0.5"/>'
            f'<polygon points="{x - 8},{y + r + 10} {x + 8},{y + r + 10} {x},{y + r - 2}" fill="{colour}" stroke="{OUT}" stroke-width="3"/>')


def level39() -> None:
    flags = "".join(
        f'<polygon points="{x},{60 + (x % 240) / 8:.0f} {x + 60},{60 + ((x + 60) % 240) / 8:.0f} {x + 30},{140 + (x % 240) / 8:.0f}" '
        f'fill="{c}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
        for x, c in zip(range(20, 1080, 90), ["#ef476f", "#ffd23f", "#06d6a0", "#118ab2", "#9b5de5"] * 3))
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#f7c9d8"/>' for x in range(60, 1080, 140) for y in (260, 420, 580, 740))
    flakes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.9"/>'
                     for x, y, r in ((700, 200, 6), (760, 300, 4), (840, 230, 7), (920, 330, 5), (980, 190, 4),
                                     (730, 420, 5), (880, 450, 6), (1000, 400, 4), (800, 520, 4), (950, 540, 6)))
    frost = "".join(f'<path d="M{x} {y} q{d} -{d} {2 * d} 0 q-{d} {d} -{2 * d} 0 z" fill="#ffffff" opacity="0.75"/>'
                    for x, y, d in ((664, 580, 22), (700, 556, 16), (980, 578, 20), (1010, 150, 14), (668, 160, 16)))
    write_level(39, "background", 1080, 1260, f"""
<rect width="1080" height="980" fill="url(#partywall)"/>
{dots}
<rect x="640" y="120" width="400" height="490" rx="14" fill="#cfe6f5" stroke="{OUT}" stroke-width="8"/>
<rect x="660" y="140" width="360" height="450" rx="6" fill="url(#wintersky)"/>
{flakes}
<path d="M660 540 Q760 500 840 530 T1020 520 V590 H660 Z" fill="#ffffff"/>
<path d="M840 140 V590 M660 365 H1020" stroke="#cfe6f5" stroke-width="14"/>
{frost}
<path d="M0 60 Q270 110 540 60 T1080 60" stroke="#8a7a9a" stroke-width="4" fill="none"/>
{flags}
{party_balloon(110, 300, 70, "#ef476f")}{party_balloon(210, 380, 56, "#ffd23f")}
<rect y="970" width="1080" height="290" fill="#d9a066"/>
<rect y="960" width="1080" height="24" fill="#b97f4a"/>
{''.join(f'<path d="M{x} 984 V1260" stroke="#c48d56" stroke-width="4"/>' for x in range(0, 1080, 135))}
<ellipse cx="540" cy="1150" rx="300" ry="40" fill="#c48d56" opacity="0.6"/>
""", vertical("partywall", "#fff1c9", "#ffe0ea") + vertical("wintersky", "#9fb8d8", "#dfeaf5"))
    fins = "".join(f'<rect x="{x}" y="30" width="34" height="170" rx="16" fill="#f4f6f8" stroke="{OUT}" stroke-width="5"/>'
                   for x in range(12, 260, 40))
    write_level(39, "radiator", 300, 220, f"""
<rect x="10" y="60" width="280" height="110" rx="14" fill="#e3e8ee"/>
{fins}
<rect x="4" y="196" width="292" height="16" rx="8" fill="#bfc8d2" stroke="{OUT}" stroke-width="4"/>
<path d="M34 212 V220 M266 212 V220" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
""")
    for name, cap, mark in (("knob_cold", "#4d96ff", "#dff0ff"), ("knob_hot", "#ef476f", "#ffe0a0")):
        write_level(39, name, 110, 110, f"""
<rect x="40" y="70" width="30" height="36" rx="6" fill="#bfc8d2" stroke="{OUT}" stroke-width="5"/>
<circle cx="55" cy="50" r="40" fill="{cap}" stroke="{OUT}" stroke-width="6"/>
{''.join(f'<path d="M{55 + 32 * math.cos(math.radians(a)):.1f} {50 + 32 * math.sin(math.radians(a)):.1f} L{55 + 40 * math.cos(math.radians(a)):.1f} {50 + 40 * math.sin(math.radians(a)):.1f}" stroke="{OUT}" stroke-width="4"/>' for a in range(0, 360, 30))}
<rect x="50" y="18" width="10" height="34" rx="5" fill="{mark}" stroke="{OUT}" stroke-width="3"{'' if name == 'knob_cold' else ' transform="rotate(120 55 50)"'}/>
<circle cx="40" cy="36" r="8" fill="#ffffff" opacity="0.45"/>
""")
    waves = "".join(f'<path d="M{x} 200 q-22 -30 0 -60 q22 -30 0 -60 q-22 -30 0 -60" stroke="#ff9f1c" stroke-width="12" fill="none" '
                    f'stroke-linecap="round" opacity="0.75"/>' for x in (60, 150, 240))
    write_level(39, "heat", 300, 220, waves)

    write_level(39, "robot_balloon", 300, 380, f"""
<path d="M150 322 Q132 350 150 364 Q168 378 150 380" stroke="#ef476f" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M150 32 Q140 14 128 10" stroke="{OUT}" stroke-width="6" fill="none" stroke-linecap="round"/>
<circle cx="126" cy="10" r="10" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="40" cy="240" rx="28" ry="44" fill="{ROBOT_BODY}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="260" cy="240" rx="28" ry="44" fill="{ROBOT_BODY}" stroke="{OUT}" stroke-width="6"/>
<rect x="90" y="300" width="40" height="36" rx="12" fill="{ROBOT_BODY}" stroke="{OUT}" stroke-width="6"/>
<rect x="170" y="300" width="40" height="36" rx="12" fill="{ROBOT_BODY}" stroke="{OUT}" stroke-width="6"/>
<rect x="66" y="172" width="168" height="140" rx="34" fill="{ROBOT_BODY}" stroke="{OUT}" stroke-width="6"/>
<rect x="110" y="206" width="80" height="56" rx="10" fill="#e8f4ff" stroke="{OUT}" stroke-width="4"/>
<circle cx="130" cy="234" r="9" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>
<circle cx="170" cy="234" r="9" fill="#06d6a0" stroke="{OUT}" stroke-width="3"/>
<rect x="50" y="30" width="200" height="146" rx="40" fill="{ROBOT_HEAD}" stroke="{OUT}" stroke-width="6"/>
<circle cx="50" cy="104" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<circle cx="250" cy="104" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<path d="M90 100 Q108 110 126 100 M174 100 Q192 110 210 100" stroke="{OUT}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M130 140 Q150 130 170 140" stroke="{OUT}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M84 56 q12 -6 22 4 M204 156 q-8 -10 -20 -6 M86 200 q10 10 4 24 M212 280 q-10 4 -16 -6" stroke="#5f8fbc" stroke-width="4" fill="none" stroke-linecap="round"/>
<ellipse cx="92" cy="62" rx="18" ry="10" fill="#ffffff" opacity="0.5"/>
""")
    write_level(39, "robot_face_awake", 180, 100, f"""
<rect x="0" y="0" width="180" height="100" rx="22" fill="{ROBOT_HEAD}"/>
<circle cx="48" cy="40" r="22" fill="#2e2438"/><circle cx="132" cy="40" r="22" fill="#2e2438"/>
<circle cx="48" cy="40" r="14" fill="#4df0ff"/><circle cx="132" cy="40" r="14" fill="#4df0ff"/>
<circle cx="53" cy="34" r="5" fill="#ffffff"/><circle cx="137" cy="34" r="5" fill="#ffffff"/>
<path d="M60 76 Q90 98 120 76" stroke="{OUT}" stroke-width="6" fill="#ef476f" stroke-linecap="round" stroke-linejoin="round"/>
""")
    write_level(39, "pump", 220, 300, f"""
<path d="M130 250 Q200 250 200 180 Q200 120 170 100" stroke="{OUT}" stroke-width="12" fill="none" stroke-linecap="round"/>
<path d="M130 250 Q200 250 200 180 Q200 120 170 100" stroke="#3a3a3a" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M166 92 L150 74 M176 90 L188 68" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<rect x="70" y="70" width="60" height="200" rx="10" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="94" y="14" width="12" height="60" fill="#bfc4cc" stroke="{OUT}" stroke-width="4"/>
<rect x="40" y="4" width="120" height="22" rx="11" fill="#3a3a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="20" y="266" width="160" height="24" rx="8" fill="#3a3a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="80" y="130" width="40" height="60" rx="6" fill="#ffd23f" opacity="0.8"/>
""")
    write_level(39, "magnifier", 240, 200, f"""
<path d="M140 130 L214 186" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>
<path d="M140 130 L214 186" stroke="#b07a48" stroke-width="22" stroke-linecap="round"/>
<circle cx="90" cy="86" r="72" fill="#cdeeff" stroke="#3a2e4a" stroke-width="6"/>
<circle cx="90" cy="86" r="60" fill="#e8f8ff" stroke="#9aa3ad" stroke-width="10"/>
<path d="M60 56 Q74 40 96 40" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round"/>
""")
    bits = []
    colours = ["#ef476f", "#ffd23f", "#06d6a0", "#118ab2", "#9b5de5", "#ff8c42"]
    for i in range(70):
        x = (i * 149) % 1060 + 10
        y = (i * 263) % 1180 + 30
        c = colours[i % len(colours)]
        if i % 3 == 0:
            bits.append(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}"/>')
        else:
            bits.append(f'<rect x="{x}" y="{y}" width="12" height="26" rx="3" fill="{c}" transform="rotate({(i * 37) % 180} {x + 6} {y + 13})"/>')
    write_level(39, "confetti", 1080, 1260, "".join(bits))


# --------------------------------------------------------------------------
# Level 40: a baby monkey under a banana tree, his mother asleep up in its leaves
# --------------------------------------------------------------------------
FUR = "#8a5a3a"
FUR_DARK = "#6b4328"
FACE = "#f2d1a8"


def bananas(x: float, y: float, scale: float = 1.0) -> str:
    one = ('<path d="M0 0 Q-30 40 -10 90 Q10 70 8 0 Z" fill="#ffd23f" stroke="#3a2e4a" stroke-width="4" '
           'stroke-linejoin="round"/>')
    fingers = "".join(f'<g transform="rotate({a})">{one}</g>' for a in (-40, -15, 10, 35))
    return (f'<g transform="translate({x} {y}) scale({scale})">{fingers}'
            f'<rect x="-8" y="-22" width="16" height="26" rx="4" fill="#7a9a3a" stroke="#3a2e4a" stroke-width="4"/></g>')


def monkey_face(cx: float, cy: float, r: float, happy: bool) -> str:
    eyes = (f'<path d="M{cx - r * 0.42:.0f} {cy - r * 0.05:.0f} q{r * 0.18:.0f} -{r * 0.2:.0f} {r * 0.36:.0f} 0 '
            f'M{cx + r * 0.06:.0f} {cy - r * 0.05:.0f} q{r * 0.18:.0f} -{r * 0.2:.0f} {r * 0.36:.0f} 0" '
            f'stroke="#2e2438" stroke-width="6" fill="none" stroke-linecap="round"/>' if happy else
            eye(cx - r * 0.26, cy - r * 0.08, r * 0.2, 0, -r * 0.06, outline=True) + eye(cx + r * 0.26, cy - r * 0.08, r * 0.2, 0, -r * 0.06, outline=True))
    mouth = (f'<path d="M{cx - r * 0.3:.0f} {cy + r * 0.42:.0f} Q{cx:.0f} {cy + r * 0.75:.0f} {cx + r * 0.3:.0f} {cy + r * 0.42:.0f} Z" '
             f'fill="#7a1f3d" stroke="#3a2e4a" stroke-width="4"/>' if happy else
             f'<ellipse cx="{cx:.0f}" cy="{cy + r * 0.5:.0f}" rx="{r * 0.12:.0f}" ry="{r * 0.1:.0f}" fill="#7a1f3d"/>')
    return f"""
<circle cx="{cx - r:.0f}" cy="{cy - r * 0.1:.0f}" r="{r * 0.32:.0f}" fill="{FUR}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx - r:.0f}" cy="{cy - r * 0.1:.0f}" r="{r * 0.18:.0f}" fill="{FACE}"/>
<circle cx="{cx + r:.0f}" cy="{cy - r * 0.1:.0f}" r="{r * 0.32:.0f}" fill="{FUR}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx + r:.0f}" cy="{cy - r * 0.1:.0f}" r="{r * 0.18:.0f}" fill="{FACE}"/>
<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<path d="M{cx - r * 0.7:.0f} {cy + r * 0.1:.0f} Q{cx - r * 0.7:.0f} {cy - r * 0.6:.0f} {cx:.0f} {cy - r * 0.3:.0f} Q{cx + r * 0.7:.0f} {cy - r * 0.6:.0f} {cx + r * 0.7:.0f} {cy + r * 0.1:.0f} Q{cx + r * 0.7:.0f} {cy + r * 0.85:.0f} {cx:.0f} {cy + r * 0.85:.0f} Q{cx - r * 0.7:.0f} {cy + r * 0.85:.0f} {cx - r * 0.7:.0f} {cy + r * 0.1:.0f} Z" fill="{FACE}"/>
{eyes}
<ellipse cx="{cx - r * 0.08:.0f}" cy="{cy + r * 0.25:.0f}" rx="{r * 0.05:.0f}" ry="{r * 0.04:.0f}" fill="#3a2e4a"/>
<ellipse cx="{cx + r * 0.08:.0f}" cy="{cy + r * 0.25:.0f}" rx="{r * 0.05:.0f}" ry="{r * 0.04:.0f}" fill="#3a2e4a"/>
{mouth}
"""


def level40() -> None:
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{c}" stroke="{OUT}" stroke-width="5"/>'
                     for x, y, rx, ry, c in ((520, 110, 170, 110, "#2f9e5b"), (760, 70, 200, 120, "#38b26a"),
                                             (980, 140, 170, 120, "#2f9e5b"), (640, 200, 160, 90, "#48c27a"),
                                             (880, 230, 150, 80, "#48c27a")))
    write_level(40, "background", 1080, 1260, f"""
<rect width="1080" height="1140" fill="url(#jungle)"/>
<g fill="#bfe6c4" opacity="0.9"><path d="M0 900 Q120 700 260 880 Q380 720 520 900 V1140 H0 Z"/>
<path d="M480 920 Q640 760 800 930 Q920 800 1080 920 V1140 H480 Z"/></g>
<path d="M60 0 Q90 300 40 600 M200 0 Q170 200 230 420" stroke="#3f8f4f" stroke-width="8" fill="none"/>
<g fill="#3f8f4f"><ellipse cx="60" cy="300" rx="26" ry="12"/><ellipse cx="44" cy="480" rx="26" ry="12"/><ellipse cx="215" cy="300" rx="24" ry="10"/></g>
<path d="M720 1140 L740 160 H820 L850 1140 Z" fill="#8a5a3a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M760 400 q20 30 0 60 M790 700 q-20 30 0 60 M770 950 q20 30 0 60" stroke="#6b4328" stroke-width="5" fill="none"/>
<path d="M745 300 Q600 270 440 290 L440 316 Q600 300 745 330 Z" fill="#8a5a3a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
{leaves}
<rect y="1120" width="1080" height="140" fill="#7bbf4a"/>
<path d="M0 1120 H1080" stroke="#5e9e36" stroke-width="8"/>
{''.join(f'<path d="M{x} 1124 l8 -22 l8 22" fill="#5e9e36"/>' for x in range(20, 1080, 70))}
<path d="M110 1130 V1060 Q180 1040 250 1060 V1130 Z" fill="#a0724a" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="180" cy="1060" rx="70" ry="16" fill="#d9a066" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="180" cy="1060" rx="40" ry="8" fill="none" stroke="#a0724a" stroke-width="3"/>
""", vertical("jungle", "#aee3f5", "#e3f6d0"))

    write_level(40, "bananas", 160, 150, bananas(80, 30, 1.1))

    write_level(40, "baby_monkey", 220, 240, f"""
<path d="M160 200 Q214 200 206 150 Q200 120 180 130" stroke="{FUR_DARK}" stroke-width="12" fill="none" stroke-linecap="round"/>
<ellipse cx="110" cy="180" rx="62" ry="56" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="110" cy="190" rx="36" ry="36" fill="{FACE}"/>
<ellipse cx="70" cy="230" rx="30" ry="14" fill="{FUR_DARK}" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="150" cy="230" rx="30" ry="14" fill="{FUR_DARK}" stroke="{OUT}" stroke-width="5"/>
<path d="M150 150 Q190 110 192 60" stroke="{OUT}" stroke-width="24" fill="none" stroke-linecap="round"/>
<path d="M150 150 Q190 110 192 60" stroke="{FUR}" stroke-width="14" fill="none" stroke-linecap="round"/>
<circle cx="192" cy="56" r="12" fill="{FACE}" stroke="{OUT}" stroke-width="4"/>
{monkey_face(100, 92, 52, False)}
""")

    clump = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{c}" stroke="{OUT}" stroke-width="5"/>'
                    for x, y, rx, ry, c in ((50, 30, 50, 32, "#2f9e5b"), (90, 40, 44, 28, "#38b26a")))
    write_level(40, "mother_tail", 140, 280, f"""
<path d="M70 40 Q58 140 74 200 Q86 252 54 262 Q28 266 30 240" stroke="{OUT}" stroke-width="24" fill="none" stroke-linecap="round"/>
<path d="M70 40 Q58 140 74 200 Q86 252 54 262 Q28 266 30 240" stroke="{FUR_DARK}" stroke-width="14" fill="none" stroke-linecap="round"/>
{clump}
""")
    write_level(40, "mother_awake", 300, 240, f"""
<path d="M210 180 Q250 120 236 60" stroke="{OUT}" stroke-width="34" fill="none" stroke-linecap="round"/>
<path d="M210 180 Q250 120 236 60" stroke="{FUR}" stroke-width="22" fill="none" stroke-linecap="round"/>
<circle cx="236" cy="54" r="18" fill="{FACE}" stroke="{OUT}" stroke-width="4"/>
{monkey_face(140, 130, 70, True)}
<ellipse cx="70" cy="210" rx="70" ry="34" fill="#2f9e5b" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="200" cy="220" rx="90" ry="30" fill="#38b26a" stroke="{OUT}" stroke-width="5"/>
<path d="M60 40 q10 -24 30 -20 M84 22 l-6 -14" stroke="{OUT}" stroke-width="4" fill="none" stroke-linecap="round"/>
""")
    write_level(40, "baby_happy", 220, 240, f"""
<path d="M160 200 Q214 200 206 150 Q200 120 180 130" stroke="{FUR_DARK}" stroke-width="12" fill="none" stroke-linecap="round"/>
<ellipse cx="110" cy="180" rx="62" ry="56" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="110" cy="190" rx="36" ry="36" fill="{FACE}"/>
<ellipse cx="70" cy="230" rx="30" ry="14" fill="{FUR_DARK}" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="150" cy="230" rx="30" ry="14" fill="{FUR_DARK}" stroke="{OUT}" stroke-width="5"/>
<path d="M150 150 Q190 120 186 84" stroke="{OUT}" stroke-width="24" fill="none" stroke-linecap="round"/>
<path d="M150 150 Q190 120 186 84" stroke="{FUR}" stroke-width="14" fill="none" stroke-linecap="round"/>
{bananas(186, 46, 0.7)}
<circle cx="186" cy="80" r="12" fill="{FACE}" stroke="{OUT}" stroke-width="4"/>
{monkey_face(100, 92, 52, True)}
""")
    write_level(40, "ladder", 150, 460, f"""
<path d="M30 10 L10 456 M120 10 L140 456" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M30 10 L10 456 M120 10 L140 456" stroke="#b07a48" stroke-width="12" stroke-linecap="round"/>
{''.join(f'<path d="M{28 - i * 4} {60 + i * 90} H{122 + i * 4}" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/><path d="M{28 - i * 4} {60 + i * 90} H{122 + i * 4}" stroke="#d9a066" stroke-width="8" stroke-linecap="round"/>' for i in range(5))}
""")
    write_level(40, "stick", 260, 50, f"""
<path d="M10 30 Q130 14 250 24" stroke="{OUT}" stroke-width="22" fill="none" stroke-linecap="round"/>
<path d="M10 30 Q130 14 250 24" stroke="#9a6a40" stroke-width="12" fill="none" stroke-linecap="round"/>
<path d="M150 20 L176 4" stroke="#9a6a40" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="186" cy="6" rx="12" ry="6" fill="#48c27a" stroke="{OUT}" stroke-width="3"/>
""")


# --------------------------------------------------------------------------
# Level 41: four little flames gathered into one campfire
# --------------------------------------------------------------------------
def twigs(x: float, y: float) -> str:
    return (f'<g transform="translate({x} {y})"><path d="M-44 8 L40 -10 M-40 -10 L44 8 M-30 12 L30 -16" '
            f'stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-44 8 L40 -10 M-40 -10 L44 8 M-30 12 L30 -16" stroke="#8a5a3a" stroke-width="8" '
            f'stroke-linecap="round"/></g>')


def pine(x: float, y: float, s: float) -> str:
    return (f'<g transform="translate({x} {y}) scale({s})" fill="#12203a">'
            '<polygon points="0,-200 -70,-60 -40,-60 -100,40 -55,40 -120,140 120,140 55,40 100,40 40,-60 70,-60"/>'
            '<rect x="-14" y="140" width="28" height="40"/></g>')


def camper(cx: float, cy: float, coat: str, warm: bool) -> str:
    face = "#f2c19b" if warm else "#e6cfc4"
    if warm:
        eyes = (f'<path d="M{cx - 22} {cy - 6} q10 -10 20 0 M{cx + 2} {cy - 6} q10 -10 20 0" stroke="{OUT}" '
                f'stroke-width="5" fill="none" stroke-linecap="round"/>')
        mouth = f'<path d="M{cx - 16} {cy + 16} Q{cx} {cy + 34} {cx + 16} {cy + 16} Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="3"/>'
        cheeks = (f'<circle cx="{cx - 28}" cy="{cy + 12}" r="8" fill="#ff8fab" opacity="0.7"/>'
                  f'<circle cx="{cx + 28}" cy="{cy + 12}" r="8" fill="#ff8fab" opacity="0.7"/>')
        extra = ""
    else:
        eyes = eye(cx - 14, cy - 4, 9, 0, 2, outline=True) + eye(cx + 14, cy - 4, 9, 0, 2, outline=True)
        mouth = (f'<path d="M{cx - 14} {cy + 20} l7 -5 l7 5 l7 -5 l7 5" stroke="#4d6fd0" stroke-width="4" fill="none" '
                 f'stroke-linejoin="round"/>')
        cheeks = ""
        extra = (f'<path d="M{cx - 66} {cy - 20} q-10 10 0 20 M{cx - 78} {cy - 30} q-14 16 0 34 M{cx + 66} {cy - 20} '
                 f'q10 10 0 20 M{cx + 78} {cy - 30} q14 16 0 34" stroke="#9ccfff" stroke-width="4" fill="none" '
                 f'stroke-linecap="round"/>')
    return f"""
<path d="M{cx - 56} {cy + 150} Q{cx - 64} {cy + 40} {cx} {cy + 30} Q{cx + 64} {cy + 40} {cx + 56} {cy + 150} Z" fill="{coat}" stroke="{OUT}" stroke-width="6"/>
<circle cx="{cx}" cy="{cy}" r="42" fill="{face}" stroke="{OUT}" stroke-width="6"/>
<path d="M{cx - 44} {cy - 6} Q{cx - 40} {cy - 52} {cx} {cy - 52} Q{cx + 40} {cy - 52} {cx + 44} {cy - 6} Q{cx} {cy - 24} {cx - 44} {cy - 6} Z" fill="{coat}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx}" cy="{cy - 56}" r="12" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
{eyes}{mouth}{cheeks}{extra}
"""


def level41() -> None:
    stars = "".join(star(x, y, r) for x, y, r in ((90, 80, 9), (260, 170, 6), (430, 60, 8), (620, 150, 7),
                                                 (760, 60, 6), (980, 120, 9), (880, 250, 5), (340, 290, 5)))
    trees = "".join(pine(x, y, sc) for x, y, sc in ((80, 440, 1.1), (300, 470, 0.8), (760, 460, 0.9), (960, 430, 1.2)))
    write_level(41, "background", 1080, 1260, f"""
<rect width="1080" height="600" fill="url(#night)"/>
<circle cx="840" cy="140" r="54" fill="#fff3c4"/>
{stars}
{trees}
<rect y="560" width="1080" height="700" fill="url(#camp)"/>
<path d="M0 560 Q270 530 540 560 T1080 550" stroke="#2a4a3a" stroke-width="8" fill="none"/>
<path d="M20 640 L140 420 L260 640 Z" fill="#ff8c42" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M140 420 L110 640 H170 Z" fill="#3a2e4a"/>
<path d="M140 420 L140 390" stroke="{OUT}" stroke-width="6"/>
{twigs(170, 810)}{twigs(400, 690)}{twigs(700, 690)}{twigs(920, 810)}
<ellipse cx="540" cy="905" rx="160" ry="46" fill="#2a3a30"/>
{''.join(f'<ellipse cx="{540 + 150 * c:.0f}" cy="{905 + 42 * s:.0f}" rx="30" ry="20" fill="#8d8aab" stroke="{OUT}" stroke-width="5"/>' for c, s in ((-1, 0), (-0.7, 0.72), (0, 1), (0.7, 0.72), (1, 0), (0.7, -0.72), (0, -1), (-0.7, -0.72)))}
<path d="M450 930 L630 870 M450 870 L630 930" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>
<path d="M450 930 L630 870 M450 870 L630 930" stroke="#8a5a3a" stroke-width="20" stroke-linecap="round"/>
<circle cx="630" cy="870" r="10" fill="#d9a066"/><circle cx="450" cy="870" r="10" fill="#d9a066"/>
""", vertical("night", "#141a3a", "#3a2f6a") + vertical("camp", "#2f5a40", "#1f3a2c"))

    write_level(41, "flame", 120, 160, f"""
<path d="M60 4 Q70 40 96 62 Q120 86 112 118 Q104 156 60 156 Q16 156 8 118 Q0 86 24 62 Q40 46 44 20 Q54 36 60 4 Z"
 fill="#ff8c42" stroke="#c2410c" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 56 Q66 80 84 96 Q96 110 90 128 Q84 150 60 150 Q36 150 30 128 Q26 110 40 96 Q54 82 60 56 Z" fill="#ffd23f"/>
<path d="M60 100 Q72 116 70 132 Q66 146 60 146 Q52 146 50 132 Q50 116 60 100 Z" fill="#fff6d0"/>
""")

    write_level(41, "campers_cold", 360, 300, f"""
<rect x="10" y="236" width="340" height="48" rx="22" fill="#8a5a3a" stroke="{OUT}" stroke-width="6"/>
<circle cx="30" cy="260" r="16" fill="#d9a066" stroke="{OUT}" stroke-width="4"/>
{camper(100, 110, "#4d96ff", False)}{camper(260, 110, "#9b5de5", False)}
""")
    write_level(41, "campers_warm", 360, 300, f"""
<rect x="10" y="236" width="340" height="48" rx="22" fill="#8a5a3a" stroke="{OUT}" stroke-width="6"/>
<circle cx="30" cy="260" r="16" fill="#d9a066" stroke="{OUT}" stroke-width="4"/>
{camper(100, 110, "#4d96ff", True)}{camper(260, 110, "#9b5de5", True)}
<path d="M50 190 L18 56 M310 190 L342 56" stroke="#b07a48" stroke-width="6" stroke-linecap="round"/>
<circle cx="50" cy="190" r="12" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<circle cx="310" cy="190" r="12" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<rect x="4" y="30" width="28" height="26" rx="8" fill="#fff6e8" stroke="{OUT}" stroke-width="4"/>
<rect x="328" y="30" width="28" height="26" rx="8" fill="#fff6e8" stroke="{OUT}" stroke-width="4"/>
""")
    write_level(41, "bucket", 180, 180, f"""
<path d="M40 40 Q90 -20 140 40" stroke="{OUT}" stroke-width="6" fill="none"/>
<path d="M20 50 L40 170 H140 L160 50 Z" fill="#bfc4cc" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="90" cy="50" rx="70" ry="16" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="70" cy="46" rx="20" ry="5" fill="#ffffff" opacity="0.6"/>
<path d="M30 100 H150 M36 136 H144" stroke="#9aa3ad" stroke-width="5"/>
""")
    write_level(41, "marshmallows", 200, 120, f"""
<path d="M20 30 L40 110 H160 L180 30 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 60 H170" stroke="#ffd23f" stroke-width="10"/>
<rect x="44" y="6" width="40" height="34" rx="12" fill="#fff6e8" stroke="{OUT}" stroke-width="4"/>
<rect x="80" y="2" width="40" height="34" rx="12" fill="#ffe0ea" stroke="{OUT}" stroke-width="4"/>
<rect x="116" y="8" width="40" height="34" rx="12" fill="#fff6e8" stroke="{OUT}" stroke-width="4"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level38, level39, level40, level41)


if __name__ == "__main__":
    art_svg.run(make)
