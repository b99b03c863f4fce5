"""Pictures of levels 60 and 61 (the kids who stare at the player's screen, and the
spy's note pinned upside down behind a painting).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_60_61.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_levels_52_55 import happy_eye
from art_svg import DARK, OUT, radial, vertical, write_level


def staring_eye(x: float, y: float) -> str:
    # Wide open and straight at the viewer; the pupil mirrors a small bright screen.
    return (f'<circle cx="{x}" cy="{y}" r="21" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>'
            f'<circle cx="{x}" cy="{y + 2}" r="11" fill="{DARK}"/>'
            f'<rect x="{x - 4}" y="{y - 4}" width="8" height="11" rx="2" fill="#9fe3ff"/>')


# --------------------------------------------------------------------------
# Level 60: the kids stare at a screen all day (it is the player's own)
# --------------------------------------------------------------------------
SKIN = "#f6c9a4"
SKIN_DARK = "#c98a5b"
HAIR_GIRL = "#8a4b2a"
HAIR_BOY = "#2e2438"


def kid_face(x: float, y: float, happy: bool, still_mouth: str) -> str:
    if happy:
        return (happy_eye(x - 30, y, 16) + happy_eye(x + 30, y, 16)
                + f'<path d="M{x - 29} {y + 33} Q{x} {y + 65} {x + 29} {y + 33} Z" fill="#7a1f3d" stroke="{OUT}" '
                f'stroke-width="4" stroke-linejoin="round"/>')
    return staring_eye(x - 30, y) + staring_eye(x + 30, y) + still_mouth


def shirt(x: float, top: float, half: float, colour: str) -> str:
    return (f'<path d="M{x - half} 322 V{top + 34} Q{x - half} {top} {x - half + 34} {top} H{x + half - 34} '
            f'Q{x + half} {top} {x + half} {top + 34} V322 Z" fill="{colour}" stroke="{OUT}" stroke-width="6" '
            f'stroke-linejoin="round"/>')


def kid_girl(x: float, happy: bool) -> str:
    face = kid_face(x, 116, happy, f'<ellipse cx="{x}" cy="160" rx="10" ry="8" fill="#7a1f3d"/>')
    cheeks = f'<circle cx="{x - 52}" cy="146" r="11" fill="#ff8fab" opacity="0.6"/><circle cx="{x + 52}" cy="146" r="11" fill="#ff8fab" opacity="0.6"/>'
    return f"""
<circle cx="{x - 88}" cy="86" r="30" fill="{HAIR_GIRL}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{x + 88}" cy="86" r="30" fill="{HAIR_GIRL}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{x - 70}" cy="74" r="9" fill="#ef476f"/><circle cx="{x + 70}" cy="74" r="9" fill="#ef476f"/>
{shirt(x, 196, 70, "#f15bb5")}
<path d="M{x - 40} 230 h80" stroke="#ffd23f" stroke-width="8" stroke-linecap="round"/>
<circle cx="{x}" cy="120" r="74" fill="{SKIN}" stroke="{OUT}" stroke-width="6"/>
<path d="M{x - 74} 112 Q{x - 70} 40 {x} 42 Q{x + 70} 40 {x + 74} 112 Q{x + 30} 70 {x - 10} 78 Q{x - 50} 84 {x - 74} 112 Z" fill="{HAIR_GIRL}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{cheeks}{face}
"""


def kid_boy(x: float, happy: bool) -> str:
    face = kid_face(x, 120, happy, f'<path d="M{x - 10} 162 h20" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
    return f"""
{shirt(x, 200, 74, "#4d96ff")}
<path d="M{x - 74} 250 H{x + 74} M{x - 74} 290 H{x + 74}" stroke="#ffffff" stroke-width="10" opacity="0.7"/>
<circle cx="{x}" cy="124" r="72" fill="{SKIN_DARK}" stroke="{OUT}" stroke-width="6"/>
<path d="M{x - 72} 108 Q{x - 66} 50 {x} 50 Q{x + 66} 50 {x + 72} 108 Q{x + 20} 86 {x - 72} 108 Z" fill="{HAIR_BOY}"/>
<path d="M{x - 70} 96 Q{x - 60} 30 {x} 30 Q{x + 60} 30 {x + 70} 96 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M{x + 10} 92 Q{x + 80} 84 {x + 112} 100 Q{x + 70} 110 {x + 10} 104 Z" fill="#c7365a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{face}
"""


def legs(x: float, trousers: str, shoes: str) -> str:
    return (f'<g fill="{trousers}" stroke="{OUT}" stroke-width="5"><rect x="{x - 56}" y="300" width="44" height="70" rx="14"/>'
            f'<rect x="{x + 12}" y="300" width="44" height="70" rx="14"/></g>'
            f'<g fill="{shoes}" stroke="{OUT}" stroke-width="4"><ellipse cx="{x - 36}" cy="366" rx="30" ry="13"/>'
            f'<ellipse cx="{x + 36}" cy="366" rx="30" ry="13"/></g>')


def kids(happy: bool) -> str:
    girl = legs(150, "#ffd23f", "#ef476f") + kid_girl(150, happy)
    boy = legs(410, "#3d348b", "#ffffff") + kid_boy(410, happy)
    if not happy:
        # The cold light of a screen in front of them falls on both faces.
        glow = ('<ellipse cx="150" cy="124" rx="110" ry="100" fill="url(#glow)"/>'
                '<ellipse cx="410" cy="128" rx="110" ry="100" fill="url(#glow)"/>')
        hands = (f'<g fill="{SKIN}" stroke="{OUT}" stroke-width="4"><ellipse cx="118" cy="304" rx="20" ry="14"/><ellipse cx="182" cy="304" rx="20" ry="14"/></g>'
                 f'<g fill="{SKIN_DARK}" stroke="{OUT}" stroke-width="4"><ellipse cx="378" cy="304" rx="20" ry="14"/><ellipse cx="442" cy="304" rx="20" ry="14"/></g>')
        return girl + boy + hands + glow
    plane = (f'<g transform="translate(24 62) rotate(-18)"><path d="M0 40 L120 0 L60 52 Z" fill="#ffffff" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M60 52 L70 22 L120 0" fill="#e6eefc" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/></g>'
             f'<path d="M12 120 q20 -30 10 -60 M-2 84 q18 -10 22 -30" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>')
    arms = (f'<path d="M90 250 Q40 170 70 90" fill="none" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>'
            f'<path d="M90 250 Q40 170 70 90" fill="none" stroke="#f15bb5" stroke-width="22" stroke-linecap="round"/>'
            f'<circle cx="70" cy="86" r="17" fill="{SKIN}" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M470 250 Q530 200 520 140" fill="none" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>'
            f'<path d="M470 250 Q530 200 520 140" fill="none" stroke="#4d96ff" stroke-width="22" stroke-linecap="round"/>'
            f'<circle cx="520" cy="134" r="17" fill="{SKIN_DARK}" stroke="{OUT}" stroke-width="4"/>')
    ball = (f'<circle cx="290" cy="40" r="34" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="M258 32 Q290 52 322 32 M290 6 V74" fill="none" stroke="#ef476f" stroke-width="6"/>')
    stars = "".join(f'<path d="M{x} {y - 14} L{x + 4} {y - 4} L{x + 14} {y} L{x + 4} {y + 4} L{x} {y + 14} '
                    f'L{x - 4} {y + 4} L{x - 14} {y} L{x - 4} {y - 4} Z" fill="#ffd23f"/>'
                    for x, y in ((230, 110), (350, 100), (540, 60)))
    return girl + boy + arms + plane + ball + stars


def level60() -> None:
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="840" fill="#ffe0c2" opacity="0.7"/>' for x in range(20, 1080, 90))
    # Staggered floor planks, each its own board.
    planks = "".join(f'<rect x="{x}" y="{y}" width="300" height="{100 if y < 1160 else 110}" rx="6" fill="#d9a066" '
                     f'stroke="#b9844f" stroke-width="4"/>'
                     for row, y in enumerate((844, 944, 1044, 1144, 1244)) for x in range(-150 * (row % 2), 1080, 300))
    write_level(60, "background", 1080, 1260, f"""
<rect width="1080" height="840" fill="#ffd6b0"/>
{stripes}
<rect x="60" y="100" width="380" height="380" rx="10" fill="url(#sky)" stroke="{OUT}" stroke-width="8"/>
<circle cx="360" cy="170" r="40" fill="#ffd23f"/>
<path d="M64 400 Q180 340 300 380 T436 370 V476 H64 Z" fill="#7bc950"/>
<rect x="150" y="270" width="22" height="150" fill="#8a5a3b"/>
<circle cx="160" cy="250" r="70" fill="#4caf50" stroke="{OUT}" stroke-width="5"/>
<path d="M220 300 V380 M260 300 V380" stroke="#7a5a3a" stroke-width="4"/>
<path d="M212 300 H268" stroke="#8a5a3b" stroke-width="10" stroke-linecap="round"/>
<rect x="210" y="378" width="60" height="12" rx="5" fill="#ef476f" stroke="{OUT}" stroke-width="3"/>
<path d="M250 100 V480 M60 290 H440" stroke="#ffffff" stroke-width="14"/>
<rect x="60" y="100" width="380" height="380" rx="10" fill="none" stroke="{OUT}" stroke-width="8"/>
<path d="M30 80 Q70 280 40 500 H90 Q120 280 96 80 Z" fill="#9b5de5" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M470 80 Q430 280 460 500 H410 Q380 280 404 80 Z" fill="#9b5de5" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<rect x="20" y="66" width="470" height="20" rx="10" fill="#8a5a3b" stroke="{OUT}" stroke-width="4"/>
<rect x="640" y="120" width="220" height="170" rx="6" fill="#fff8ec" stroke="#c98a5b" stroke-width="14"/>
<path d="M660 270 L720 190 L760 240 L790 206 L846 270 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="812" cy="168" r="16" fill="#ff9f1c"/>
<rect x="0" y="820" width="1080" height="24" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<rect x="0" y="844" width="1080" height="416" fill="#d9a066"/>
{planks}
<ellipse cx="500" cy="1060" rx="470" ry="150" fill="#06d6a0" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="500" cy="1060" rx="400" ry="112" fill="none" stroke="#ffffff" stroke-width="8" stroke-dasharray="24 18"/>
<g transform="translate(470 700)">
<ellipse cx="0" cy="220" rx="390" ry="20" fill="#000000" opacity="0.15"/>
<rect x="-360" y="-210" width="720" height="250" rx="60" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="-330" y="20" width="660" height="120" rx="30" fill="#f7708f" stroke="{OUT}" stroke-width="6"/>
<path d="M0 30 V130" stroke="#c7365a" stroke-width="6"/>
<rect x="-390" y="-60" width="110" height="230" rx="50" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="280" y="-60" width="110" height="230" rx="50" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="-340" y="150" width="40" height="56" rx="8" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<rect x="300" y="150" width="40" height="56" rx="8" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
</g>
""", vertical("sky", "#8fd0ff", "#dff2ff"))
    glow = '<radialGradient id="glow" cx="50%" cy="55%" r="50%"><stop offset="0" stop-color="#5ec8ff" stop-opacity="0.55"/><stop offset="1" stop-color="#6fd3ff" stop-opacity="0"/></radialGradient>'
    write_level(60, "kids_staring", 560, 380, kids(False), glow)
    write_level(60, "kids_playing", 560, 380, kids(True))
    write_level(60, "tv", 240, 300, f"""
<rect x="30" y="190" width="180" height="100" rx="10" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<path d="M60 240 h120" stroke="#5a3d2b" stroke-width="6" stroke-linecap="round"/>
<path d="M90 40 L60 0 M150 40 L186 4" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
<rect x="12" y="36" width="216" height="158" rx="22" fill="#b8c4d6" stroke="{OUT}" stroke-width="6"/>
<rect x="30" y="52" width="146" height="124" rx="18" fill="#3b4252" stroke="{OUT}" stroke-width="5"/>
<path d="M44 70 Q60 60 80 64" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.25"/>
<circle cx="202" cy="80" r="10" fill="#8a94a8" stroke="{OUT}" stroke-width="4"/>
<circle cx="202" cy="116" r="10" fill="#8a94a8" stroke="{OUT}" stroke-width="4"/>
<g fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8">
<path d="M176 52 L130 98 M176 52 L148 108 M176 52 L120 74"/>
<path d="M160 68 Q150 72 140 70 M152 84 Q138 88 128 84 M146 98 Q136 104 124 98"/>
</g>
<g fill="#ffffff" opacity="0.5"><circle cx="60" cy="140" r="3"/><circle cx="100" cy="120" r="2"/><circle cx="140" cy="150" r="3"/></g>
""")
    write_level(60, "remote", 220, 110, f"""
<g transform="rotate(-12 110 55)">
<rect x="20" y="30" width="180" height="56" rx="22" fill="#3a3f4e" stroke="{OUT}" stroke-width="6"/>
<circle cx="52" cy="58" r="13" fill="#ef476f" stroke="{OUT}" stroke-width="3"/>
<g fill="#b8c4d6"><rect x="84" y="44" width="18" height="12" rx="4"/><rect x="110" y="44" width="18" height="12" rx="4"/>
<rect x="136" y="44" width="18" height="12" rx="4"/><rect x="84" y="62" width="18" height="12" rx="4"/>
<rect x="110" y="62" width="18" height="12" rx="4"/><rect x="136" y="62" width="18" height="12" rx="4"/></g>
<path d="M168 46 v24" stroke="#ffd23f" stroke-width="6" stroke-linecap="round"/>
</g>
""")
    write_level(60, "power_strip", 240, 150, f"""
<path d="M200 60 Q240 40 236 0" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M200 60 Q240 40 236 0" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="10" y="60" width="200" height="70" rx="20" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<g fill="#b8c4d6" stroke="{OUT}" stroke-width="3"><circle cx="50" cy="95" r="18"/><circle cx="110" cy="95" r="18"/></g>
<g fill="{OUT}"><circle cx="44" cy="95" r="3"/><circle cx="56" cy="95" r="3"/><circle cx="104" cy="95" r="3"/><circle cx="116" cy="95" r="3"/></g>
<rect x="150" y="76" width="40" height="38" rx="10" fill="#3a3f4e" stroke="{OUT}" stroke-width="4"/>
<path d="M170 76 Q176 30 140 20 Q100 10 60 30" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>
<path d="M170 76 Q176 30 140 20 Q100 10 60 30" fill="none" stroke="#3a3f4e" stroke-width="5" stroke-linecap="round"/>
<circle cx="30" cy="112" r="7" fill="#ef476f"/>
""")


# --------------------------------------------------------------------------
# Level 61: the spy's code, pinned upside down behind the painting
# --------------------------------------------------------------------------
# Handwritten digits in a 36 x 60 box, drawn as strokes.
DIGIT_1 = "M6 16 L20 4 V56 M8 56 H32"
DIGIT_6 = "M30 8 Q14 0 8 22 Q2 46 12 54 Q20 62 28 54 Q34 44 26 36 Q16 30 7 40"
DIGIT_8 = ("M18 4 Q5 6 6 17 Q8 28 18 30 Q31 33 32 44 Q32 58 18 58 Q4 58 4 44 Q5 33 18 30 "
           "Q29 28 30 17 Q31 6 18 4 Z")


def digit(d: str, x: float, y: float, turned: bool = False) -> str:
    # A nine is a six turned round: the note's own handwriting, so the trick is fair.
    turn = ' rotate(180 18 30)' if turned else ""
    return (f'<g transform="translate({x} {y}){turn}"><path d="{d}" fill="none" stroke="#2b3a8c" '
            f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/></g>')


def spy_doodle(x: float, y: float) -> str:
    # The spy's signature: a little face with a hat and dark glasses.
    return f"""<g transform="translate({x} {y})">
<circle cx="0" cy="8" r="20" fill="none" stroke="#2b3a8c" stroke-width="4"/>
<path d="M-30 -10 H30 M-16 -10 V-30 H16 V-10" fill="none" stroke="#2b3a8c" stroke-width="4" stroke-linejoin="round"/>
<path d="M-14 4 H14" stroke="#2b3a8c" stroke-width="4"/><ellipse cx="-8" cy="6" rx="7" ry="5" fill="#2b3a8c"/><ellipse cx="8" cy="6" rx="7" ry="5" fill="#2b3a8c"/>
<path d="M-8 18 Q0 24 8 18" fill="none" stroke="#2b3a8c" stroke-width="4" stroke-linecap="round"/>
</g>"""


def level61() -> None:
    diamonds = "".join(f'<path d="M{x} {y - 30} L{x + 22} {y} L{x} {y + 30} L{x - 22} {y} Z" fill="#2f7f86"/>'
                       for x in range(60, 1080, 120) for y in range(60, 700, 130))
    boards = "".join(f'<path d="M{x} 860 L{x - 60} 1260" stroke="#8a5a3b" stroke-width="4"/>' for x in range(60, 1200, 130))
    write_level(61, "background", 1080, 1260, f"""
<rect width="1080" height="720" fill="#246970"/>
{diamonds}
<rect x="700" y="90" width="300" height="330" rx="8" fill="url(#night)" stroke="{OUT}" stroke-width="8"/>
<circle cx="920" cy="170" r="34" fill="#fff3c4"/><circle cx="934" cy="160" r="30" fill="#1b2a5a"/>
<g fill="#fff3c4"><circle cx="760" cy="150" r="4"/><circle cx="820" cy="230" r="3"/><circle cx="960" cy="300" r="4"/></g>
<g fill="#d9d2c5" stroke="{OUT}" stroke-width="3">""" + "".join(
        f'<rect x="704" y="{y}" width="292" height="16"/>' for y in range(96, 250, 26)) + f"""</g>
<path d="M850 96 V420" stroke="{OUT}" stroke-width="4"/>
<rect x="680" y="410" width="340" height="22" rx="8" fill="#c98a5b" stroke="{OUT}" stroke-width="5"/>
<rect x="0" y="700" width="1080" height="170" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<g fill="none" stroke="#6e4630" stroke-width="6">""" + "".join(
        f'<rect x="{x}" y="724" width="220" height="120" rx="8"/>' for x in (30, 290, 550, 810)) + f"""</g>
<rect x="0" y="860" width="1080" height="400" fill="#c98a5b"/>
{boards}
<ellipse cx="560" cy="1120" rx="500" ry="120" fill="#9b2c48" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="560" cy="1120" rx="430" ry="86" fill="none" stroke="#ffd23f" stroke-width="6" stroke-dasharray="20 16"/>
<circle cx="310" cy="160" r="7" fill="#b8c4d6" stroke="{OUT}" stroke-width="3"/>
""", vertical("night", "#1b2a5a", "#3d348b"))
    # Written the right way up, then the whole sheet turned round: what shows reads 6891.
    write_level(61, "note", 200, 240, f"""
<g transform="rotate(180 100 120)">
<path d="M14 16 H186 V224 L170 232 L150 222 L130 232 L110 222 L90 232 L70 222 L50 232 L30 222 L14 230 Z" fill="#fff3a0" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M30 200 H170" stroke="#2b3a8c" stroke-width="5" stroke-linecap="round"/>
{spy_doodle(62, 70)}
<path d="M120 64 L160 64 M120 84 L150 84" stroke="#9aa6c4" stroke-width="5" stroke-linecap="round"/>
{digit(DIGIT_1, 22, 122)}{digit(DIGIT_6, 62, 122)}{digit(DIGIT_8, 102, 122)}{digit(DIGIT_6, 142, 122, turned=True)}
<circle cx="100" cy="20" r="13" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<circle cx="96" cy="16" r="4" fill="#ffffff" opacity="0.7"/>
</g>
""")
    write_level(61, "painting", 380, 330, f"""
<g transform="rotate(-4 190 165)">
<path d="M190 10 L160 34 M190 10 L220 34" stroke="{OUT}" stroke-width="4"/>
<rect x="30" y="30" width="320" height="270" rx="6" fill="#e0a526" stroke="{OUT}" stroke-width="6"/>
<rect x="52" y="52" width="276" height="226" fill="url(#wall)" stroke="{OUT}" stroke-width="5"/>
<path d="M92 278 Q100 190 190 186 Q280 190 288 278 Z" fill="#6b6b7a" stroke="{OUT}" stroke-width="5"/>
<path d="M170 196 L190 240 L210 196" fill="#ffffff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M184 214 L190 226 L196 214 Z" fill="#ef476f"/>
<path d="M118 142 L124 82 L158 112 Z M262 142 L256 82 L222 112 Z" fill="#9e9e9e" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="190" cy="146" rx="78" ry="62" fill="#9e9e9e" stroke="{OUT}" stroke-width="5"/>
<path d="M126 96 H254 M150 96 V56 Q190 44 230 56 V96" fill="#2e2438" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M150 86 H230" stroke="#ef476f" stroke-width="8"/>
<circle cx="162" cy="140" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/><circle cx="163" cy="141" r="6" fill="{DARK}"/>
<circle cx="218" cy="140" r="20" fill="#dff2ff" stroke="{OUT}" stroke-width="4"/><circle cx="219" cy="141" r="6" fill="{DARK}"/>
<path d="M236 154 Q246 190 240 220" fill="none" stroke="#ffd23f" stroke-width="3"/>
<path d="M184 164 h12 l-6 8 z" fill="#ff7a9a"/>
<path d="M150 176 Q190 190 230 176" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<path d="M120 164 h40 M120 176 h36 M220 176 h40 M224 164 h36" stroke="{OUT}" stroke-width="2"/>
<g fill="#fff3c4" stroke="{OUT}" stroke-width="3"><circle cx="30" cy="30" r="12"/><circle cx="350" cy="30" r="12"/><circle cx="30" cy="300" r="12"/><circle cx="350" cy="300" r="12"/></g>
</g>
""", vertical("wall", "#3d6b4f", "#1f4434"))

    def safe_body(open_: bool) -> str:
        feet = f'<g fill="#3a3f4e" stroke="{OUT}" stroke-width="5"><rect x="50" y="560" width="70" height="34" rx="8"/><rect x="360" y="560" width="70" height="34" rx="8"/></g>'
        box = (f'<rect x="10" y="10" width="460" height="560" rx="30" fill="#6e7c99" stroke="{OUT}" stroke-width="6"/>'
               f'<path d="M24 60 Q24 24 60 24 H300" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.35"/>')
        if not open_:
            rivets = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#b8c4d6" stroke="{OUT}" stroke-width="3"/>'
                             for x in (70, 410) for y in (80, 300, 520))
            return feet + box + f"""
<rect x="46" y="46" width="388" height="488" rx="18" fill="#8795b0" stroke="{OUT}" stroke-width="6"/>
{rivets}
<rect x="36" y="96" width="298" height="128" rx="14" fill="#3a3f4e" stroke="{OUT}" stroke-width="5"/>
<rect x="330" y="96" width="120" height="128" rx="14" fill="#3a3f4e" stroke="{OUT}" stroke-width="5"/>
<circle cx="240" cy="380" r="108" fill="#6e7c99" stroke="{OUT}" stroke-width="6"/>
<path d="M434 330 h18 v100 h-18" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
"""
        bars = "".join(f'<path d="M{x} {y} h70 l-12 -30 h-46 z" fill="#ffd23f" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                       for x, y in ((150, 500), (230, 500), (190, 470), (310, 500)))
        return feet + box + f"""
<rect x="46" y="46" width="388" height="488" rx="18" fill="#2e2438" stroke="{OUT}" stroke-width="6"/>
<rect x="46" y="290" width="388" height="16" fill="#6e7c99" stroke="{OUT}" stroke-width="4"/>
{bars}
<rect x="120" y="150" width="200" height="140" rx="8" fill="#e0a526" stroke="{OUT}" stroke-width="5"/>
<path d="M120 180 H320" stroke="{OUT}" stroke-width="4"/>
<circle cx="220" cy="235" r="30" fill="none" stroke="#ef476f" stroke-width="7"/>
<path d="M220 214 L226 230 L242 230 L229 240 L234 256 L220 246 L206 256 L211 240 L198 230 L214 230 Z" fill="#ef476f"/>
<g fill="#fff3c4"><circle cx="360" cy="120" r="6"/><circle cx="96" cy="240" r="5"/><circle cx="380" cy="420" r="5"/></g>
<path d="M46 46 L-4 90 V500 L46 534" fill="#8795b0" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
"""
    write_level(61, "safe", 480, 600, safe_body(False))
    write_level(61, "safe_open", 480, 600, safe_body(True))
    spokes = "".join(f'<g transform="rotate({a} 95 95)"><rect x="88" y="6" width="14" height="60" rx="6" fill="#d9dee8" stroke="{OUT}" stroke-width="4"/>'
                     f'<circle cx="95" cy="12" r="12" fill="#ef476f" stroke="{OUT}" stroke-width="4"/></g>' for a in (0, 120, 240))
    write_level(61, "handle", 190, 190, f"""
<circle cx="95" cy="95" r="62" fill="none" stroke="{OUT}" stroke-width="20"/>
<circle cx="95" cy="95" r="62" fill="none" stroke="#d9dee8" stroke-width="10"/>
{spokes}
<circle cx="95" cy="95" r="26" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<circle cx="88" cy="88" r="8" fill="#ffffff" opacity="0.7"/>
""")
    write_level(61, "display", 280, 110, f"""
<rect x="6" y="6" width="268" height="98" rx="12" fill="url(#lcd)" stroke="{OUT}" stroke-width="5"/>
<path d="M20 20 H120" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.2"/>
""", vertical("lcd", "#1e5b3a", "#0f3524"))
    write_level(61, "globe", 240, 300, f"""
<path d="M60 280 H180" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M60 280 H180" stroke="#8a5a3b" stroke-width="12" stroke-linecap="round"/>
<rect x="110" y="210" width="20" height="70" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<circle cx="120" cy="120" r="100" fill="url(#sea)" stroke="{OUT}" stroke-width="6"/>
<path d="M60 70 Q90 50 110 70 Q120 100 96 118 Q70 130 64 110 Z M130 130 Q170 120 184 150 Q170 190 140 196 Q126 170 130 130 Z M140 40 Q170 36 190 60 Q160 70 140 40 Z" fill="#7bc950" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M30 60 A110 110 0 0 1 210 60" fill="none" stroke="#e0a526" stroke-width="10" transform="rotate(-20 120 120)"/>
<path d="M30 60 A110 110 0 0 1 210 60" fill="none" stroke="{OUT}" stroke-width="3" transform="rotate(-20 120 120)"/>
""", radial("sea", "#7cc4ff", "#2f6fd1"))


def make() -> list[Path]:
    return art_svg.collect(level60, level61)


if __name__ == "__main__":
    art_svg.run(make)
