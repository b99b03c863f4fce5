"""Pictures of levels 11 to 18 (the drag, drop, swipe and rub levels).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_11_18.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import cloud, eye, vertical, write_level


# --------------------------------------------------------------------------
# Level 11: warm the snowman up (a scarf, not the hair dryer)
# --------------------------------------------------------------------------
def level11() -> None:
    trees = "".join(
        f'<g transform="translate({x} {y}) scale({s})"><rect x="-10" y="60" width="20" height="40" fill="#7a5236"/>'
        f'<polygon points="0,-90 -60,10 60,10" fill="#2f7d5b"/><polygon points="0,-50 -75,70 75,70" fill="#2f7d5b"/>'
        f'<polygon points="0,-90 -30,-40 -10,-44 0,-60 14,-42 30,-40" fill="#ffffff"/></g>'
        for x, y, s in ((110, 470, 1.1), (250, 430, 0.8), (880, 450, 1.0), (1000, 500, 0.7)))
    flakes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.8"/>'
                     for x, y, r in ((90, 120, 7), (300, 220, 5), (520, 90, 6), (700, 260, 8), (950, 140, 6),
                                     (820, 340, 5), (160, 320, 6), (420, 300, 4), (620, 180, 5), (1020, 300, 7)))
    write_level(11, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
{cloud(240, 150, 0.9)}{cloud(820, 230, 0.7)}
{trees}
<path d="M0 560 Q270 500 540 540 T1080 520 V1260 H0 Z" fill="#eef6ff"/>
<path d="M0 700 Q300 660 600 700 T1080 690 V1260 H0 Z" fill="#ffffff"/>
<g fill="#d5e6f5"><ellipse cx="200" cy="900" rx="90" ry="16"/><ellipse cx="860" cy="1000" rx="120" ry="18"/>
<ellipse cx="520" cy="1160" rx="150" ry="20"/></g>
{flakes}
""", vertical("sky", "#9ccfff", "#e6f3ff"))

    write_level(11, "snowman", 420, 640, f"""
<ellipse cx="210" cy="620" rx="170" ry="18" fill="#cfe0f0"/>
<circle cx="210" cy="480" r="150" fill="#ffffff" stroke="#c8d8ea" stroke-width="6"/>
<circle cx="210" cy="280" r="110" fill="#ffffff" stroke="#c8d8ea" stroke-width="6"/>
<circle cx="210" cy="120" r="84" fill="#ffffff" stroke="#c8d8ea" stroke-width="6"/>
<g fill="#2e2438"><circle cx="210" cy="250" r="11"/><circle cx="210" cy="300" r="11"/><circle cx="210" cy="350" r="11"/>
<circle cx="210" cy="450" r="12"/><circle cx="210" cy="510" r="12"/></g>
{eye(180, 100, 13, -2)}{eye(240, 100, 13, 2)}
<polygon points="206,122 214,122 290,140 212,142" fill="#ff9f1c"/>
<path d="M176 160 Q210 148 244 160" stroke="#2e2438" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M112 260 L20 200 M60 228 L40 190 M308 260 L400 200 M360 228 L380 190" stroke="#7a5236" stroke-width="10" stroke-linecap="round"/>
<g fill="#9ccfff"><path d="M150 70 q-6 14 0 20 q6 -6 0 -20z"/><path d="M270 72 q-6 14 0 20 q6 -6 0 -20z"/></g>
<rect x="140" y="20" width="140" height="20" rx="6" fill="#3d348b"/>
<rect x="160" y="-40" width="100" height="70" rx="8" fill="#3d348b"/>
""")

    stripes = "".join(f'<rect x="{x}" y="30" width="22" height="60" fill="#ffd23f"/>' for x in (50, 110, 170))
    write_level(11, "scarf", 260, 160, f"""
<path d="M20 40 Q130 0 240 40 L240 100 Q130 70 20 100 Z" fill="#ef476f"/>
{stripes}
<path d="M20 40 Q130 0 240 40 L240 100 Q130 70 20 100 Z" fill="none" stroke="#b8304f" stroke-width="6"/>
<rect x="170" y="80" width="50" height="70" rx="8" fill="#ef476f" stroke="#b8304f" stroke-width="6"/>
<path d="M178 150 v10 M192 150 v10 M206 150 v10" stroke="#ffd23f" stroke-width="6" stroke-linecap="round"/>
""")

    write_level(11, "scarf_worn", 300, 220, """
<path d="M30 40 Q150 90 270 40 L276 92 Q150 140 24 92 Z" fill="#ef476f" stroke="#b8304f" stroke-width="6"/>
<rect x="70" y="58" width="22" height="56" fill="#ffd23f" transform="rotate(-12 81 86)"/>
<rect x="140" y="72" width="22" height="52" fill="#ffd23f"/>
<rect x="208" y="58" width="22" height="56" fill="#ffd23f" transform="rotate(12 219 86)"/>
<path d="M190 100 L214 200 L262 190 L240 92 Z" fill="#ef476f" stroke="#b8304f" stroke-width="6"/>
<path d="M222 198 v14 M238 196 v14 M254 192 v14" stroke="#ffd23f" stroke-width="6" stroke-linecap="round"/>
""")

    write_level(11, "hair_dryer", 260, 220, """
<rect x="40" y="40" width="170" height="96" rx="48" fill="#f15bb5" stroke="#a8347c" stroke-width="6"/>
<rect x="196" y="56" width="50" height="64" rx="10" fill="#3a2e4a"/>
<g stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"><path d="M206 70 v36 M222 70 v36 M238 70 v36"/></g>
<path d="M96 130 L80 210 L132 210 L140 130 Z" fill="#f15bb5" stroke="#a8347c" stroke-width="6" stroke-linejoin="round"/>
<rect x="92" y="160" width="26" height="14" rx="5" fill="#ffd23f"/>
<circle cx="78" cy="88" r="22" fill="#ffffff" opacity="0.35"/>
<path d="M30 200 Q10 170 24 150" stroke="#3a2e4a" stroke-width="5" fill="none" stroke-linecap="round"/>
""")

    write_level(11, "smile", 110, 50, """
<ellipse cx="55" cy="22" rx="50" ry="20" fill="#ffffff"/>
<path d="M18 14 Q55 46 92 14" stroke="#2e2438" stroke-width="6" fill="none" stroke-linecap="round"/>
<circle cx="14" cy="30" r="9" fill="#ff8fab" opacity="0.6"/><circle cx="96" cy="30" r="9" fill="#ff8fab" opacity="0.6"/>
""")

    write_level(11, "drips", 420, 160, """
<ellipse cx="210" cy="130" rx="190" ry="26" fill="#9ccfff" opacity="0.85"/>
<ellipse cx="170" cy="124" rx="70" ry="8" fill="#ffffff" opacity="0.6"/>
<g fill="#6fb6ff"><path d="M120 20 q-14 30 0 40 q14 -10 0 -40z"/><path d="M300 0 q-14 30 0 40 q14 -10 0 -40z"/>
<path d="M220 50 q-12 26 0 34 q12 -8 0 -34z"/></g>
""")


# --------------------------------------------------------------------------
# Level 12: dress the superhero (the underpants go over the trousers)
# --------------------------------------------------------------------------
HERO_W, HERO_H = 360, 620


def level12() -> None:
    windows = "".join(
        f'<rect x="{x}" y="{y}" width="30" height="40" fill="#ffe9a8" opacity="{o}"/>'
        for x, y, o in ((60, 420, 0.9), (110, 420, 0.5), (60, 490, 0.7), (300, 360, 0.9), (350, 430, 0.6),
                        (300, 500, 0.8), (760, 390, 0.8), (810, 390, 0.4), (760, 460, 0.9), (950, 440, 0.7),
                        (1000, 510, 0.8), (950, 580, 0.5)))
    write_level(12, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#dusk)"/>
<circle cx="840" cy="200" r="70" fill="#fff3c4"/>
<g fill="#ffffff" opacity="0.8"><circle cx="120" cy="120" r="4"/><circle cx="400" cy="80" r="3"/><circle cx="620" cy="160" r="4"/>
<circle cx="980" cy="90" r="3"/><circle cx="260" cy="230" r="3"/></g>
<g fill="#3d348b"><rect x="30" y="380" width="150" height="400"/><rect x="270" y="320" width="140" height="460"/>
<rect x="720" y="350" width="140" height="430"/><rect x="920" y="400" width="140" height="380"/><rect x="470" y="450" width="200" height="330"/></g>
{windows}
<rect y="760" width="1080" height="500" fill="#6c6a8a"/>
<rect y="760" width="1080" height="30" fill="#8d8aab"/>
<g fill="#5a5878"><rect x="80" y="880" width="160" height="90" rx="10"/><rect x="820" y="900" width="120" height="120" rx="10"/></g>
<rect x="840" y="860" width="80" height="50" rx="8" fill="#7a7898"/>
""", vertical("dusk", "#2b2d6e", "#9b5de5"))

    skin = "#f2c19b"
    write_level(12, "hero", HERO_W, HERO_H, f"""
<ellipse cx="180" cy="606" rx="130" ry="14" fill="#000000" opacity="0.2"/>
<rect x="126" y="400" width="44" height="190" rx="20" fill="{skin}"/>
<rect x="190" y="400" width="44" height="190" rx="20" fill="{skin}"/>
<ellipse cx="146" cy="594" rx="38" ry="16" fill="#ef476f"/><ellipse cx="214" cy="594" rx="38" ry="16" fill="#ef476f"/>
<path d="M60 200 L20 330 M300 200 L340 330" stroke="{skin}" stroke-width="40" stroke-linecap="round"/>
<circle cx="20" cy="336" r="24" fill="#ef476f"/><circle cx="340" cy="336" r="24" fill="#ef476f"/>
<path d="M80 170 Q180 140 280 170 L260 420 H100 Z" fill="#ffffff" stroke="#d0d6e6" stroke-width="6"/>
<path d="M150 180 H210 L180 230 Z" fill="#d0d6e6"/>
<rect x="156" y="120" width="48" height="40" fill="{skin}"/>
<circle cx="180" cy="80" r="66" fill="{skin}"/>
<path d="M114 70 Q120 10 180 12 Q240 10 246 70 Q220 40 180 44 Q140 40 114 70 Z" fill="#3a2e4a"/>
<path d="M118 78 H242 V104 Q180 116 118 104 Z" fill="#3d348b"/>
{eye(152, 92, 11, 2)}{eye(208, 92, 11, 2)}
<path d="M160 124 Q180 138 200 124" stroke="#7a1f3d" stroke-width="5" fill="none" stroke-linecap="round"/>
""")

    write_level(12, "trousers", 200, 220, """
<path d="M30 20 H170 L180 200 H112 L100 80 L88 200 H20 Z" fill="#4d96ff" stroke="#2f6fd0" stroke-width="6" stroke-linejoin="round"/>
<rect x="30" y="20" width="140" height="24" fill="#2f6fd0"/>
<path d="M60 70 q10 10 24 0" stroke="#2f6fd0" stroke-width="4" fill="none"/>
""")
    write_level(12, "trousers_worn", HERO_W, HERO_H, """
<path d="M100 400 H260 L246 592 H192 L180 470 L168 592 H114 Z" fill="#4d96ff" stroke="#2f6fd0" stroke-width="6" stroke-linejoin="round"/>
<rect x="100" y="396" width="160" height="24" fill="#2f6fd0"/>
""")
    write_level(12, "underpants", 200, 140, """
<path d="M20 20 H180 L170 70 Q140 70 118 120 H82 Q60 70 30 70 Z" fill="#ef476f" stroke="#b8304f" stroke-width="6" stroke-linejoin="round"/>
<rect x="20" y="16" width="160" height="20" fill="#ffd23f"/>
""")
    write_level(12, "underpants_worn", HERO_W, HERO_H, """
<path d="M98 396 H262 L256 452 Q222 452 200 500 H160 Q138 452 104 452 Z" fill="#ef476f" stroke="#b8304f" stroke-width="6" stroke-linejoin="round"/>
<rect x="98" y="392" width="164" height="20" fill="#ffd23f"/>
<polygon points="180,200 196,234 234,238 206,262 214,300 180,280 146,300 154,262 126,238 164,234" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
""")
    write_level(12, "cape", 200, 240, """
<path d="M60 20 H140 L190 220 Q100 240 10 220 Z" fill="#ffd23f" stroke="#e0a800" stroke-width="6" stroke-linejoin="round"/>
<rect x="54" y="12" width="92" height="22" rx="10" fill="#ef476f"/>
<path d="M60 200 Q100 214 140 200" stroke="#e0a800" stroke-width="4" fill="none"/>
""")
    write_level(12, "cape_worn", HERO_W, HERO_H, """
<path d="M90 160 H270 L350 560 Q180 600 10 560 Z" fill="#ffd23f" stroke="#e0a800" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 520 Q180 550 300 520" stroke="#e0a800" stroke-width="4" fill="none"/>
""")


# --------------------------------------------------------------------------
# Level 13: all the fruit in the basket (the tomato too)
# --------------------------------------------------------------------------
def level13() -> None:
    write_level(13, "background", 1080, 1260, """
<rect width="1080" height="1260" fill="#ffe8c2"/>
<g fill="#ffd9a0"><rect x="0" y="0" width="1080" height="40"/><rect x="0" y="120" width="1080" height="40"/>
<rect x="0" y="240" width="1080" height="40"/><rect x="0" y="360" width="1080" height="40"/></g>
<rect x="120" y="60" width="300" height="260" rx="14" fill="#8fd0ff" stroke="#ffffff" stroke-width="16"/>
<path d="M270 60 V320 M120 190 H420" stroke="#ffffff" stroke-width="12"/>
<g fill="#7cc46a"><circle cx="200" cy="280" r="40"/><circle cx="330" cy="290" r="30"/></g>
<rect x="700" y="120" width="80" height="160" rx="12" fill="#c98a5b"/>
<rect x="820" y="150" width="60" height="130" rx="12" fill="#e0a070"/>
<path d="M0 520 H1080 V1260 H0 Z" fill="#c98a5b"/>
<rect y="500" width="1080" height="40" fill="#e0a070"/>
<g stroke="#b07445" stroke-width="6" opacity="0.6"><path d="M0 760 H1080 M0 1000 H1080 M300 540 V760 M760 760 V1000 M420 1000 V1260"/></g>
""")
    weave = "".join(f'<path d="M{x} 120 q20 40 0 80 q-20 40 0 80" stroke="#b07445" stroke-width="8" fill="none"/>'
                    for x in range(70, 431, 60))
    write_level(13, "basket", 500, 360, f"""
<path d="M60 110 Q250 -60 440 110" stroke="#b07445" stroke-width="22" fill="none" stroke-linecap="round"/>
<path d="M20 110 H480 L430 340 H70 Z" fill="#e0a070" stroke="#b07445" stroke-width="8" stroke-linejoin="round"/>
{weave}
<path d="M40 190 H460 M55 260 H445" stroke="#b07445" stroke-width="8"/>
<rect x="10" y="96" width="480" height="34" rx="16" fill="#c98a5b" stroke="#b07445" stroke-width="6"/>
""")
    write_level(13, "apple", 160, 170, """
<path d="M80 40 Q130 10 148 70 Q160 140 100 160 Q80 150 60 160 Q0 140 12 70 Q30 10 80 40 Z" fill="#ef476f" stroke="#b8304f" stroke-width="5"/>
<path d="M80 42 Q84 20 96 6" stroke="#7a5236" stroke-width="8" fill="none" stroke-linecap="round"/>
<path d="M90 26 Q120 4 140 22 Q116 40 90 26 Z" fill="#7bc950"/>
<ellipse cx="50" cy="80" rx="14" ry="24" fill="#ffffff" opacity="0.35"/>
""")
    write_level(13, "banana", 220, 160, """
<path d="M20 40 Q60 140 200 110 Q210 96 196 92 Q80 110 40 24 Z" fill="#ffd23f" stroke="#d9a400" stroke-width="5" stroke-linejoin="round"/>
<path d="M36 54 Q80 110 180 100" stroke="#e8bd00" stroke-width="5" fill="none"/>
<path d="M20 40 L14 20 L34 16 L40 24" fill="#7a5236"/>
<circle cx="200" cy="100" r="7" fill="#5a3d22"/>
""")
    write_level(13, "tomato", 160, 150, """
<ellipse cx="80" cy="84" rx="72" ry="60" fill="#ff4b3e" stroke="#c0302a" stroke-width="5"/>
<path d="M80 30 L60 14 L70 34 L44 30 L66 44 L80 40 L94 44 L116 30 L90 34 L100 14 Z" fill="#4caf50"/>
<path d="M80 30 V10" stroke="#3a8a3e" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="50" cy="70" rx="12" ry="20" fill="#ffffff" opacity="0.35"/>
""")
    write_level(13, "carrot", 120, 240, """
<path d="M30 60 Q60 50 90 60 L66 230 Q60 238 54 230 Z" fill="#ff9f1c" stroke="#d57a00" stroke-width="5" stroke-linejoin="round"/>
<path d="M40 100 h20 M54 140 h18 M46 180 h16" stroke="#d57a00" stroke-width="5" stroke-linecap="round"/>
<g fill="#4caf50"><path d="M60 60 Q40 20 30 4 Q56 20 60 60"/><path d="M60 60 Q60 14 66 0 Q74 26 60 60"/>
<path d="M60 60 Q80 20 96 8 Q90 40 60 60"/></g>
""")
    florets = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#4caf50" stroke="#2e7d32" stroke-width="4"/>'
                      for x, y, r in ((50, 70, 36), (110, 50, 40), (160, 80, 34), (90, 96, 34), (140, 110, 28)))
    write_level(13, "broccoli", 200, 220, f"""
<path d="M80 110 L70 210 H130 L120 110 Z" fill="#9ccc65" stroke="#689f38" stroke-width="5" stroke-linejoin="round"/>
{florets}
""")


# --------------------------------------------------------------------------
# Level 14: the traffic light with red at the bottom (swap red and green)
# --------------------------------------------------------------------------
def level14() -> None:
    write_level(14, "background", 1080, 1260, """
<rect width="1080" height="1260" fill="#bfe6ff"/>
<g fill="#d6dde8"><rect x="40" y="200" width="200" height="420"/><rect x="820" y="160" width="220" height="460"/></g>
<g fill="#a9b6c9"><rect x="70" y="240" width="50" height="60"/><rect x="150" y="240" width="50" height="60"/>
<rect x="70" y="340" width="50" height="60"/><rect x="150" y="340" width="50" height="60"/>
<rect x="860" y="200" width="50" height="60"/><rect x="950" y="200" width="50" height="60"/>
<rect x="860" y="300" width="50" height="60"/><rect x="950" y="300" width="50" height="60"/></g>
<rect y="600" width="1080" height="120" fill="#c9c3b8"/>
<rect y="720" width="1080" height="540" fill="#5b5f6b"/>
<g fill="#ffffff"><rect x="40" y="970" width="140" height="22" rx="6"/><rect x="300" y="970" width="140" height="22" rx="6"/>
<rect x="560" y="970" width="140" height="22" rx="6"/><rect x="820" y="970" width="140" height="22" rx="6"/></g>
<rect y="716" width="1080" height="14" fill="#e8e2d6"/>
""")
    write_level(14, "housing", 240, 700, """
<rect x="104" y="420" width="32" height="280" fill="#4a4f5c"/>
<rect x="70" y="680" width="100" height="20" rx="6" fill="#3a3e48"/>
<rect x="20" y="10" width="200" height="430" rx="36" fill="#2e3440" stroke="#1c2028" stroke-width="8"/>
<g fill="#1c2028"><circle cx="120" cy="90" r="62"/><circle cx="120" cy="225" r="62"/><circle cx="120" cy="360" r="62"/></g>
<g fill="#2e3440"><path d="M50 40 H190 L170 70 H70 Z"/><path d="M50 175 H190 L170 205 H70 Z"/><path d="M50 310 H190 L170 340 H70 Z"/></g>
""")

    def lamp(name: str, lit: str, rim: str) -> None:
        write_level(14, name, 110, 110, f"""
<circle cx="55" cy="55" r="52" fill="{lit}" opacity="0.35"/>
<circle cx="55" cy="55" r="46" fill="{lit}" stroke="{rim}" stroke-width="5"/>
<ellipse cx="40" cy="36" rx="16" ry="10" fill="#ffffff" opacity="0.5"/>
""")
    lamp("lamp_red", "#ff3b30", "#b81f17")
    lamp("lamp_green", "#34c759", "#1f8a3b")
    write_level(14, "lamp_yellow", 110, 110, """
<circle cx="55" cy="55" r="46" fill="#8a6d1a" stroke="#5c4810" stroke-width="5"/>
<ellipse cx="40" cy="36" rx="16" ry="10" fill="#ffffff" opacity="0.15"/>
""")
    write_level(14, "car", 320, 180, f"""
<path d="M20 120 Q20 80 60 76 L100 30 Q110 20 130 20 H210 Q230 20 240 32 L276 76 Q306 80 306 120 V140 H20 Z" fill="#ff9f1c" stroke="#c47500" stroke-width="6" stroke-linejoin="round"/>
<path d="M110 40 H160 V76 H84 Z M176 40 H220 L250 76 H176 Z" fill="#bfe6ff"/>
<circle cx="86" cy="146" r="30" fill="#2e2438"/><circle cx="86" cy="146" r="12" fill="#b8c4d6"/>
<circle cx="240" cy="146" r="30" fill="#2e2438"/><circle cx="240" cy="146" r="12" fill="#b8c4d6"/>
<rect x="286" y="96" width="20" height="14" rx="4" fill="#fff3c4"/>
""")


# --------------------------------------------------------------------------
# Level 15: the mouse hides behind the cat
# --------------------------------------------------------------------------
def level15() -> None:
    write_level(15, "background", 1080, 1260, """
<rect width="1080" height="1260" fill="#f7d9b7"/>
<g fill="#f0c99c"><rect x="0" y="0" width="60" height="900"/><rect x="180" y="0" width="60" height="900"/>
<rect x="360" y="0" width="60" height="900"/><rect x="540" y="0" width="60" height="900"/>
<rect x="720" y="0" width="60" height="900"/><rect x="900" y="0" width="60" height="900"/></g>
<rect x="620" y="120" width="300" height="220" rx="10" fill="#ffffff" stroke="#a0703f" stroke-width="14"/>
<path d="M640 320 L720 210 L780 270 L830 220 L900 320 Z" fill="#7cc46a"/><circle cx="860" cy="180" r="26" fill="#ffd23f"/>
<rect y="860" width="1080" height="60" fill="#a0703f"/>
<rect y="920" width="1080" height="340" fill="#c98a5b"/>
<g stroke="#b07445" stroke-width="6"><path d="M0 1000 H1080 M0 1090 H1080 M0 1180 H1080"/></g>
<ellipse cx="260" cy="1120" rx="200" ry="60" fill="#4d96ff" opacity="0.5"/>
""")
    write_level(15, "mouse_hole", 200, 180, """
<path d="M10 180 V90 Q10 10 100 10 Q190 10 190 90 V180 Z" fill="#3a2418"/>
<path d="M30 180 V96 Q30 30 100 30 Q170 30 170 96 V180 Z" fill="#1e120c"/>
""")
    write_level(15, "mouse", 140, 120, """
<circle cx="38" cy="34" r="24" fill="#b8c4d6" stroke="#8a96a8" stroke-width="4"/>
<circle cx="102" cy="34" r="24" fill="#b8c4d6" stroke="#8a96a8" stroke-width="4"/>
<circle cx="38" cy="34" r="12" fill="#ff8fab"/><circle cx="102" cy="34" r="12" fill="#ff8fab"/>
<ellipse cx="70" cy="76" rx="44" ry="40" fill="#b8c4d6" stroke="#8a96a8" stroke-width="4"/>
<circle cx="54" cy="68" r="8" fill="#2e2438"/><circle cx="86" cy="68" r="8" fill="#2e2438"/>
<circle cx="56" cy="66" r="3" fill="#ffffff"/><circle cx="88" cy="66" r="3" fill="#ffffff"/>
<circle cx="70" cy="92" r="8" fill="#ff8fab"/>
<path d="M40 94 H10 M40 100 H14 M100 94 H130 M100 100 H126" stroke="#5a5878" stroke-width="3"/>
""")
    write_level(15, "cat", 380, 440, f"""
<path d="M300 380 Q380 340 350 250 Q340 220 320 240 Q340 300 290 340" fill="#ff9f1c" stroke="#c47500" stroke-width="6"/>
<ellipse cx="190" cy="330" rx="140" ry="110" fill="#ff9f1c" stroke="#c47500" stroke-width="6"/>
<ellipse cx="190" cy="350" rx="80" ry="70" fill="#ffe0b3"/>
<ellipse cx="120" cy="420" rx="46" ry="22" fill="#ff9f1c" stroke="#c47500" stroke-width="6"/>
<ellipse cx="260" cy="420" rx="46" ry="22" fill="#ff9f1c" stroke="#c47500" stroke-width="6"/>
<polygon points="80,110 100,20 160,80" fill="#ff9f1c" stroke="#c47500" stroke-width="6" stroke-linejoin="round"/>
<polygon points="300,110 280,20 220,80" fill="#ff9f1c" stroke="#c47500" stroke-width="6" stroke-linejoin="round"/>
<polygon points="100,90 108,46 140,80" fill="#ff8fab"/><polygon points="280,90 272,46 240,80" fill="#ff8fab"/>
<circle cx="190" cy="150" r="110" fill="#ff9f1c" stroke="#c47500" stroke-width="6"/>
<path d="M150 70 l10 30 M190 62 v32 M230 70 l-10 30" stroke="#c47500" stroke-width="8" stroke-linecap="round"/>
<path d="M130 150 Q150 130 170 150 M210 150 Q230 130 250 150" stroke="#2e2438" stroke-width="8" fill="none" stroke-linecap="round"/>
<polygon points="178,176 202,176 190,190" fill="#ff8fab"/>
<path d="M190 190 Q170 214 150 200 M190 190 Q210 214 230 200" stroke="#2e2438" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M120 180 H60 M120 192 H66 M260 180 H320 M260 192 H314" stroke="#7a5236" stroke-width="4"/>
""")
    write_level(15, "cheese", 200, 150, """
<path d="M10 130 L190 130 L190 60 L40 20 Z" fill="#ffd23f" stroke="#d9a400" stroke-width="6" stroke-linejoin="round"/>
<path d="M10 130 L40 20 L190 60" fill="#ffe680" stroke="#d9a400" stroke-width="6" stroke-linejoin="round"/>
<g fill="#e8bd00"><circle cx="80" cy="100" r="14"/><circle cx="140" cy="90" r="10"/><circle cx="160" cy="116" r="7"/></g>
""")
    write_level(15, "yarn", 180, 180, """
<circle cx="90" cy="90" r="76" fill="#9b5de5" stroke="#6b3aa8" stroke-width="6"/>
<g stroke="#c9a2f0" stroke-width="6" fill="none"><path d="M30 60 Q90 100 150 50"/><path d="M20 100 Q90 130 160 90"/>
<path d="M40 140 Q100 150 140 130"/><path d="M70 20 Q50 90 80 160"/></g>
<path d="M150 140 Q180 170 170 178" stroke="#9b5de5" stroke-width="6" fill="none"/>
""")


# --------------------------------------------------------------------------
# Level 16: the locked phone and its photos
# --------------------------------------------------------------------------
def cat_asleep(scale: float) -> str:
    """The grey cat of level 16 curled up asleep, 300 x 190 at scale 1."""
    return f"""<g transform="scale({scale})">
<path d="M40 160 Q10 120 40 90 Q70 70 90 100" stroke="#3a2e4a" stroke-width="30" fill="none" stroke-linecap="round"/>
<path d="M40 160 Q10 120 40 90 Q70 70 90 100" stroke="#5a5878" stroke-width="18" fill="none" stroke-linecap="round"/>
<ellipse cx="160" cy="130" rx="120" ry="56" fill="#5a5878" stroke="#3a2e4a" stroke-width="6"/>
<circle cx="220" cy="110" r="52" fill="#5a5878" stroke="#3a2e4a" stroke-width="6"/>
<polygon points="182,74 190,36 214,66" fill="#5a5878" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<polygon points="236,64 258,38 262,78" fill="#5a5878" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<path d="M196 108 q10 8 20 0 M232 108 q10 8 20 0" stroke="#2e2438" stroke-width="4" fill="none" stroke-linecap="round"/>
<polygon points="220,122 230,122 225,129" fill="#ff8fab"/>
<path d="M110 160 Q170 176 250 150" stroke="#3a2e4a" stroke-width="4" fill="none" opacity="0.5"/>
<path d="M276 60 l14 0 l-14 14 l14 0 M258 34 l10 0 l-10 10 l10 0" stroke="#3d348b" stroke-width="4" fill="none" stroke-linejoin="round"/>
</g>"""


def level16() -> None:
    write_level(16, "background", 1080, 1260, """
<rect width="1080" height="1260" fill="#d7c4a3"/>
<g stroke="#c4ad88" stroke-width="6"><path d="M0 200 H1080 M0 480 H1080 M0 760 H1080 M0 1040 H1080"/></g>
<g stroke="#c4ad88" stroke-width="4" opacity="0.7"><path d="M120 0 V200 M700 200 V480 M300 480 V760 M900 760 V1040 M500 1040 V1260"/></g>
<circle cx="140" cy="1100" r="80" fill="#ffffff" stroke="#c9c3b8" stroke-width="10"/>
<circle cx="140" cy="1100" r="56" fill="#7a4a2a"/>
<path d="M220 1080 Q260 1080 260 1110 Q260 1140 220 1140" stroke="#ffffff" stroke-width="14" fill="none"/>
<rect x="860" y="140" width="160" height="200" rx="8" fill="#ffd23f" transform="rotate(8 940 240)"/>
""")
    write_level(16, "phone", 560, 1040, """
<rect x="10" y="10" width="540" height="1020" rx="70" fill="#2e2438" stroke="#1a1420" stroke-width="8"/>
<rect x="40" y="70" width="480" height="900" rx="24" fill="#101018"/>
<rect x="220" y="30" width="120" height="18" rx="9" fill="#1a1420"/>
<circle cx="370" cy="39" r="8" fill="#3d3650"/>
<rect x="546" y="260" width="12" height="120" rx="6" fill="#1a1420"/>
<rect x="2" y="220" width="12" height="80" rx="6" fill="#1a1420"/><rect x="2" y="320" width="12" height="80" rx="6" fill="#1a1420"/>
""")
    digits = ""
    # A clock face of blocky digits "12:30", as phones show on their lock screen.
    seg = {"1": "bc", "2": "abged", "3": "abgcd", "0": "abcdef"}
    segments = {"a": (8, 0, 44, 10), "b": (50, 8, 10, 44), "c": (50, 60, 10, 44), "d": (8, 102, 44, 10),
                "e": (0, 60, 10, 44), "f": (0, 8, 10, 44), "g": (8, 51, 44, 10)}
    for i, ch in enumerate("1230"):
        x0 = 100 + i * 74 + (30 if i >= 2 else 0)
        for s in seg[ch]:
            sx, sy, w, h = segments[s]
            digits += f'<rect x="{x0 + sx}" y="{150 + sy}" width="{w}" height="{h}" rx="4" fill="#ffffff"/>'
    write_level(16, "lock_screen", 480, 900, f"""
<rect width="480" height="900" rx="24" fill="url(#wall)"/>
<circle cx="380" cy="720" r="160" fill="#ffffff" opacity="0.08"/><circle cx="80" cy="520" r="120" fill="#ffffff" opacity="0.08"/>
{digits}
<rect x="238" y="170" width="12" height="12" rx="3" fill="#ffffff"/><rect x="238" y="210" width="12" height="12" rx="3" fill="#ffffff"/>
<g fill="#ffffff" opacity="0.7"><rect x="140" y="300" width="200" height="14" rx="7"/></g>
<rect x="170" y="852" width="140" height="12" rx="6" fill="#ffffff"/>
<path d="M210 820 L240 796 L270 820" stroke="#ffffff" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>
""", vertical("wall", "#3d348b", "#f15bb5"))
    write_level(16, "padlock", 120, 140, """
<path d="M30 64 V44 Q30 10 60 10 Q90 10 90 44 V64" stroke="#ffffff" stroke-width="12" fill="none"/>
<rect x="14" y="60" width="92" height="72" rx="14" fill="#ffffff"/>
<circle cx="60" cy="92" r="10" fill="#3d348b"/><rect x="55" y="96" width="10" height="22" rx="4" fill="#3d348b"/>
""")
    write_level(16, "photo_mountain", 480, 900, """
<rect width="480" height="900" rx="24" fill="#8fd0ff"/>
<circle cx="360" cy="180" r="60" fill="#ffd23f"/>
<path d="M0 640 L160 320 L260 480 L340 360 L480 600 V900 H0 Z" fill="#6b7a99"/>
<path d="M160 320 L200 400 L170 390 L140 420 Z M340 360 L370 410 L340 400 L320 420 Z" fill="#ffffff"/>
<rect y="640" width="480" height="260" fill="#7cc46a"/>
""")
    write_level(16, "photo_beach", 480, 900, """
<rect width="480" height="900" rx="24" fill="#8fd0ff"/>
<circle cx="120" cy="200" r="70" fill="#ffd23f"/>
<rect y="440" width="480" height="200" fill="#4d96ff"/>
<path d="M0 460 Q60 440 120 460 T240 460 T360 460 T480 460" stroke="#ffffff" stroke-width="8" fill="none"/>
<rect y="620" width="480" height="280" fill="#ffe0a0"/>
<path d="M340 720 Q350 560 380 500" stroke="#7a5236" stroke-width="18" fill="none"/>
<g fill="#4caf50"><path d="M380 500 Q320 470 280 500 Q330 490 380 500Z"/><path d="M380 500 Q440 460 470 490 Q420 490 380 500Z"/>
<path d="M380 500 Q370 440 330 430 Q370 460 380 500Z"/></g>
""")
    write_level(16, "photo_dog", 480, 900, """
<rect width="480" height="900" rx="24" fill="#fff3c4"/>
<rect y="640" width="480" height="260" fill="#9ee07a"/>
<ellipse cx="240" cy="620" rx="150" ry="110" fill="#d9a066"/>
<circle cx="240" cy="410" r="120" fill="#d9a066"/>
<ellipse cx="130" cy="420" rx="40" ry="90" fill="#8a5a3a" transform="rotate(15 130 420)"/>
<ellipse cx="350" cy="420" rx="40" ry="90" fill="#8a5a3a" transform="rotate(-15 350 420)"/>
<circle cx="200" cy="390" r="16" fill="#2e2438"/><circle cx="280" cy="390" r="16" fill="#2e2438"/>
<ellipse cx="240" cy="450" rx="26" ry="18" fill="#2e2438"/>
<path d="M226 476 q14 40 28 0 z" fill="#ff7a9a"/>
<circle cx="400" cy="150" r="40" fill="#ffd23f"/>
""")
    write_level(16, "sleeping_cat", 300, 190, cat_asleep(1.0))
    write_level(16, "camera_icon", 100, 100, """
<circle cx="50" cy="50" r="46" fill="#2e2438" stroke="#ffffff" stroke-width="4"/>
<rect x="22" y="36" width="56" height="38" rx="8" fill="#ffffff"/>
<rect x="38" y="28" width="24" height="12" rx="4" fill="#ffffff"/>
<circle cx="50" cy="55" r="12" fill="#2e2438"/><circle cx="50" cy="55" r="6" fill="#8fd0ff"/>
""")
    corners = "".join(f'<path d="M{x} {y + dy * 40} V{y} H{x + dx * 40}" stroke="#ffffff" stroke-width="6" fill="none"/>'
                      for x, y, dx, dy in ((60, 200, 1, 1), (420, 200, -1, 1), (60, 640, 1, -1), (420, 640, -1, -1)))
    write_level(16, "camera_view", 480, 900, f"""
<rect width="480" height="900" rx="24" fill="#d7c4a3"/>
<path d="M0 300 H480 M0 560 H480" stroke="#c4ad88" stroke-width="6"/>
<g transform="translate(30 330) scale(1.4)">{cat_asleep(1.0)}</g>
{corners}
<rect width="480" height="110" rx="24" fill="#000000" opacity="0.55"/>
<rect y="700" width="480" height="200" rx="24" fill="#000000" opacity="0.55"/>
<circle cx="420" cy="55" r="10" fill="#ef476f"/>
""")
    write_level(16, "shutter", 130, 130, """
<circle cx="65" cy="65" r="60" fill="none" stroke="#ffffff" stroke-width="8"/>
<circle cx="65" cy="65" r="46" fill="#ffffff"/>
""")


# --------------------------------------------------------------------------
# Level 17: the sea fish goes home to the sea, not to the bowl
# --------------------------------------------------------------------------
def level17() -> None:
    write_level(17, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="880" cy="130" r="70" fill="#ffd23f"/>
{cloud(240, 120, 0.8)}
<rect y="260" width="1080" height="420" fill="url(#sea)"/>
<g stroke="#ffffff" stroke-width="8" fill="none" opacity="0.7">
<path d="M60 360 q30 -20 60 0 q30 20 60 0"/><path d="M560 420 q30 -20 60 0 q30 20 60 0"/><path d="M300 520 q30 -20 60 0 q30 20 60 0"/>
<path d="M820 560 q30 -20 60 0 q30 20 60 0"/></g>
<path d="M0 660 Q200 620 400 660 T800 650 T1080 660 V1260 H0 Z" fill="#ffe0a0"/>
<path d="M0 660 Q200 620 400 660 T800 650 T1080 660 V690 Q800 680 540 700 T0 690 Z" fill="#ffffff" opacity="0.6"/>
<g fill="#f2c77a"><circle cx="200" cy="900" r="8"/><circle cx="640" cy="1100" r="6"/><circle cx="900" cy="820" r="7"/>
<circle cx="400" cy="1180" r="5"/><circle cx="1000" cy="1150" r="8"/></g>
<g fill="#ff8fab"><path d="M120 1140 l20 -30 l20 30 z"/><circle cx="760" cy="980" r="14"/></g>
""", vertical("sky", "#8fd0ff", "#dff2ff") + vertical("sea", "#2f8fe0", "#5cc3f0"))
    fish_body = """
<path d="M40 110 L0 60 L0 160 Z" fill="#ff9f1c" stroke="#c47500" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="120" cy="110" rx="90" ry="62" fill="#ff9f1c" stroke="#c47500" stroke-width="5"/>
<path d="M90 52 Q80 110 90 168 M140 50 Q128 110 140 170" stroke="#ffffff" stroke-width="14" fill="none"/>
<path d="M100 44 Q130 20 160 56" fill="#ff9f1c" stroke="#c47500" stroke-width="5"/>
"""
    write_level(17, "fish", 220, 220, fish_body + f"""
{eye(172, 92, 14, 2)}
<path d="M172 140 Q186 128 200 140" stroke="#2e2438" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M196 60 q-6 14 0 20 q6 -6 0 -20z" fill="#6fb6ff"/>
""")
    write_level(17, "fish_happy", 220, 220, f"""
<circle cx="172" cy="92" r="20" fill="#ff9f1c"/>
{eye(172, 92, 16, 3)}
<path d="M166 132 Q186 152 204 132" stroke="#2e2438" stroke-width="5" fill="#ff8fab" stroke-linecap="round"/>
""")
    write_level(17, "fish_swimming", 260, 220, fish_body.replace('cx="120"', 'cx="120"') + f"""
{eye(172, 92, 14, 3)}
<path d="M166 132 Q186 152 204 132" stroke="#2e2438" stroke-width="5" fill="#ff8fab" stroke-linecap="round"/>
<g fill="none" stroke="#ffffff" stroke-width="4"><circle cx="226" cy="60" r="12"/><circle cx="244" cy="26" r="8"/><circle cx="216" cy="16" r="5"/></g>
""")
    write_level(17, "bowl", 280, 260, """
<path d="M60 40 H220 Q280 120 240 220 H40 Q0 120 60 40 Z" fill="#bfe6ff" opacity="0.8" stroke="#8fb8d8" stroke-width="8"/>
<path d="M30 120 Q140 100 250 120 Q260 180 240 220 H40 Q20 180 30 120 Z" fill="#4d96ff" opacity="0.6"/>
<rect x="50" y="28" width="180" height="24" rx="12" fill="#dff2ff" stroke="#8fb8d8" stroke-width="6"/>
<path d="M90 218 q10 -40 0 -70 M190 218 q-10 -30 0 -60" stroke="#4caf50" stroke-width="8" fill="none"/>
<rect x="20" y="220" width="240" height="30" rx="10" fill="#9b5de5"/>
<ellipse cx="90" cy="90" rx="14" ry="30" fill="#ffffff" opacity="0.5"/>
""")
    write_level(17, "crab", 220, 160, """
<path d="M40 60 L10 20 M180 60 L210 20" stroke="#ef476f" stroke-width="10" stroke-linecap="round"/>
<path d="M0 10 Q10 -4 24 6 L14 30 Z M220 10 Q210 -4 196 6 L206 30 Z" fill="#ef476f"/>
<path d="M50 120 L20 150 M70 130 L50 158 M170 120 L200 150 M150 130 L170 158" stroke="#ef476f" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="110" cy="100" rx="80" ry="50" fill="#ef476f" stroke="#b8304f" stroke-width="5"/>
<path d="M90 60 V36 M130 60 V36" stroke="#b8304f" stroke-width="6"/>
<circle cx="90" cy="32" r="12" fill="#ffffff"/><circle cx="130" cy="32" r="12" fill="#ffffff"/>
<circle cx="92" cy="32" r="6" fill="#2e2438"/><circle cx="132" cy="32" r="6" fill="#2e2438"/>
<path d="M90 110 Q110 124 130 110" stroke="#7a1f3d" stroke-width="5" fill="none" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 18: rub the magic lamp to let the genie out
# --------------------------------------------------------------------------
def level18() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff3c4" opacity="0.9"/>'
                    for x, y, r in ((80, 100, 4), (220, 60, 3), (380, 140, 5), (520, 40, 3), (700, 120, 4),
                                    (860, 70, 5), (1000, 160, 3), (140, 260, 3), (940, 300, 4), (620, 250, 3)))
    write_level(18, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#night)"/>
{stars}
<path d="M820 120 A70 70 0 1 0 900 230 A56 56 0 1 1 820 120 Z" fill="#fff3c4"/>
<path d="M0 620 Q200 560 420 610 T820 590 T1080 620 V1260 H0 Z" fill="#e0a070"/>
<path d="M0 760 Q260 700 540 760 T1080 740 V1260 H0 Z" fill="#f2c77a"/>
<g fill="#3d348b"><rect x="60" y="430" width="120" height="190"/><path d="M60 430 Q120 340 180 430 Z"/><rect x="110" y="340" width="20" height="40"/>
<rect x="880" y="460" width="140" height="160"/><path d="M880 460 Q950 360 1020 460 Z"/></g>
<rect x="300" y="980" width="480" height="40" rx="20" fill="#c98a5b" opacity="0.6"/>
""", vertical("night", "#1b1846", "#6a3d9a"))
    write_level(18, "lamp", 440, 280, """
<ellipse cx="220" cy="262" rx="150" ry="14" fill="#000000" opacity="0.25"/>
<path d="M150 250 H290 L270 210 H170 Z" fill="#e0a800" stroke="#a87a00" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 150 Q60 90 140 90 H300 Q380 90 380 150 Q380 210 220 214 Q60 210 60 150 Z" fill="#ffd23f" stroke="#a87a00" stroke-width="6"/>
<path d="M380 140 Q420 120 436 60 Q420 70 410 70 Q396 120 372 120 Z" fill="#ffd23f" stroke="#a87a00" stroke-width="6" stroke-linejoin="round"/>
<path d="M64 130 Q0 110 10 170 Q20 210 80 190" stroke="#a87a00" stroke-width="14" fill="none"/>
<path d="M120 90 Q220 40 320 90" fill="#ffe680" stroke="#a87a00" stroke-width="6"/>
<ellipse cx="140" cy="140" rx="40" ry="14" fill="#ffffff" opacity="0.5"/>
<g fill="#ef476f"><circle cx="220" cy="160" r="14"/><circle cx="160" cy="170" r="8"/><circle cx="280" cy="170" r="8"/></g>
""")
    write_level(18, "lid", 120, 110, """
<path d="M10 100 Q60 40 110 100 Z" fill="#ffd23f" stroke="#a87a00" stroke-width="6" stroke-linejoin="round"/>
<circle cx="60" cy="36" r="22" fill="#ffd23f" stroke="#a87a00" stroke-width="6"/>
<circle cx="52" cy="30" r="6" fill="#ffffff" opacity="0.6"/>
""")
    write_level(18, "smoke", 400, 500, """
<g fill="#c9a2f0" opacity="0.7"><circle cx="200" cy="420" r="60"/><circle cx="150" cy="330" r="70"/><circle cx="250" cy="250" r="80"/>
<circle cx="180" cy="150" r="90"/><circle cx="290" cy="90" r="60"/></g>
<g fill="#ffffff" opacity="0.5"><circle cx="170" cy="320" r="30"/><circle cx="240" cy="230" r="36"/></g>
""")
    write_level(18, "genie", 420, 560, f"""
<path d="M210 560 Q120 500 200 440 Q280 380 180 330" stroke="#4d96ff" stroke-width="70" fill="none" stroke-linecap="round"/>
<path d="M110 200 Q210 160 310 200 L290 340 Q210 370 130 340 Z" fill="#4d96ff" stroke="#2f6fd0" stroke-width="6"/>
<path d="M120 220 Q40 180 60 110 M300 220 Q380 180 360 110" stroke="#4d96ff" stroke-width="44" fill="none" stroke-linecap="round"/>
<circle cx="60" cy="100" r="26" fill="#4d96ff"/><circle cx="360" cy="100" r="26" fill="#4d96ff"/>
<g fill="#ffd23f"><rect x="34" y="118" width="52" height="16" rx="8"/><rect x="334" y="118" width="52" height="16" rx="8"/></g>
<circle cx="210" cy="130" r="76" fill="#4d96ff" stroke="#2f6fd0" stroke-width="6"/>
<path d="M140 80 Q210 20 280 80 Q210 60 140 80 Z" fill="#ef476f"/>
<circle cx="210" cy="54" r="14" fill="#ffd23f"/>
{eye(182, 124, 14, 2)}{eye(238, 124, 14, 2)}
<path d="M170 160 Q210 200 250 160" stroke="#2e2438" stroke-width="6" fill="#ffffff" stroke-linejoin="round"/>
<path d="M210 176 Q186 222 210 250 Q234 222 210 176 Z" fill="#2e2438"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level11, level12, level13, level14, level15, level16, level17, level18)


if __name__ == "__main__":
    art_svg.run(make)
