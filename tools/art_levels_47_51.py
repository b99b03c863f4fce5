"""Pictures of levels 47 to 51 (the race, grandma's wool, the parrot, the sheep
clicker and the lamp shelf).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_47_51.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level


# --------------------------------------------------------------------------
# Level 47: the hare is nearly home; bring the finish line to the turtle
# --------------------------------------------------------------------------
def level47() -> None:
    flags = "".join(
        f'<path d="M{x} 520 V470" stroke="#7a5236" stroke-width="4"/>'
        f'<path d="M{x} 470 l26 8 l-26 8 z" fill="{c}"/>'
        for x, c in ((90, "#ef476f"), (250, "#ffd23f"), (410, "#4d96ff"), (570, "#06d6a0"),
                     (730, "#ef476f"), (890, "#ffd23f"), (1030, "#4d96ff")))
    shirts = ("#ef476f", "#4d96ff", "#ffd23f", "#06d6a0", "#9b5de5")
    skins = ("#c99a6b", "#8d5b3a", "#f2c19b", "#e0ac7e")
    crowd = "".join(
        f'<rect x="{x - 22}" y="{560 + (i * 7) % 10}" width="44" height="40" rx="16" fill="{shirts[i % 5]}"/>'
        f'<circle cx="{x}" cy="{544 + (i * 7) % 10}" r="18" fill="{skins[i % 4]}"/>'
        f'<circle cx="{x - 6}" cy="{542 + (i * 7) % 10}" r="3" fill="{DARK}"/>'
        f'<circle cx="{x + 6}" cy="{542 + (i * 7) % 10}" r="3" fill="{DARK}"/>'
        f'<path d="M{x - 26} {556 + (i * 7) % 10} l-8 -26 M{x + 26} {556 + (i * 7) % 10} l8 -26" stroke="{skins[i % 4]}" '
        f'stroke-width="8" stroke-linecap="round"/>'
        for i, x in enumerate(range(40, 1080, 62)))
    write_level(47, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="900" cy="140" r="72" fill="#ffd23f"/>
{cloud(220, 140, 0.9)}{cloud(640, 90, 0.6)}
<path d="M0 470 Q180 360 380 440 T760 420 T1080 430 V620 H0 Z" fill="#8fd694"/>
<path d="M0 520 Q260 460 520 520 T1080 500 V640 H0 Z" fill="#6cc070"/>
{crowd}
<rect y="580" width="1080" height="24" fill="#c0c8d8"/>
<rect y="576" width="1080" height="8" fill="#8d96a8"/>
{flags}
<rect y="600" width="1080" height="660" fill="#5fb35f"/>
<rect y="680" width="1080" height="250" fill="#e07a4f"/>
<rect y="680" width="1080" height="10" fill="#ffffff"/>
<rect y="920" width="1080" height="10" fill="#ffffff"/>
<g stroke="#ffffff" stroke-width="6" stroke-dasharray="40 30" opacity="0.8"><path d="M0 805 H1080"/></g>
<g fill="#ffffff"><rect x="60" y="690" width="14" height="230"/></g>
<g fill="#4c9a4c"><path d="M80 1040 q10 -30 20 0 q10 -30 20 0z"/><path d="M420 1120 q10 -30 20 0 q10 -30 20 0z"/>
<path d="M860 1060 q10 -30 20 0 q10 -30 20 0z"/><path d="M640 1190 q10 -30 20 0 q10 -30 20 0z"/></g>
<g><circle cx="260" cy="1080" r="10" fill="#ffffff"/><circle cx="260" cy="1080" r="4" fill="#ffd23f"/>
<circle cx="980" cy="1180" r="10" fill="#ffffff"/><circle cx="980" cy="1180" r="4" fill="#ffd23f"/></g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))

    shell = """
<ellipse cx="130" cy="150" rx="110" ry="10" fill="#000000" opacity="0.18"/>
<path d="M20 138 q4 -16 22 -14 l0 16 z M208 138 q-4 -16 -22 -14 l0 16 z" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<rect x="44" y="118" width="30" height="32" rx="12" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<rect x="150" y="118" width="30" height="32" rx="12" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<path d="M30 124 Q40 40 120 36 Q196 40 206 124 Z" fill="#7a9e3c" stroke="#4e6b1f" stroke-width="6" stroke-linejoin="round"/>
<path d="M70 120 L88 70 L150 70 L168 120 M88 70 L118 44 L150 70 M60 96 H186" stroke="#4e6b1f" stroke-width="5" fill="none"/>
<rect x="26" y="114" width="186" height="14" rx="7" fill="#a7c957" stroke="#4e6b1f" stroke-width="4"/>
<path d="M200 120 Q200 74 228 72 Q256 72 254 102 Q252 124 222 124 Z" fill="#8bc34a" stroke="#4e7d23" stroke-width="5"/>
<path d="M206 82 Q230 68 252 84" stroke="#ef476f" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M210 82 l-16 -10 M212 84 l-18 2" stroke="#ef476f" stroke-width="6" stroke-linecap="round"/>
"""
    write_level(47, "turtle", 260, 160, shell + f"""
{eye(234, 94, 8, 2)}
<path d="M232 110 q10 4 16 -2" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M226 86 l14 -4" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>
<path d="M8 60 h30 M2 80 h26 M12 100 h20" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>
""")
    # Drawn over the turtle: the finish line now stands around it, its ribbon broken.
    checks = "".join(
        f'<rect x="{20 + 40 * i}" y="{12 + 20 * j}" width="40" height="20" fill="{DARK if (i + j) % 2 else "#ffffff"}"/>'
        for i in range(8) for j in range(3))
    write_level(47, "turtle_winner", 360, 420, f"""
<rect x="4" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="340" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="18" y="8" width="324" height="68" rx="6" fill="#ffffff"/>
{checks}
<rect x="18" y="8" width="324" height="68" rx="6" fill="none" stroke="{DARK}" stroke-width="5"/>
<circle cx="12" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<circle cx="348" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<path d="M20 300 Q40 330 36 372" stroke="#ef476f" stroke-width="9" fill="none" stroke-linecap="round"/>
<path d="M340 300 Q318 330 324 372" stroke="#ef476f" stroke-width="9" fill="none" stroke-linecap="round"/>
<path d="M168 254 L154 226 M192 254 L206 226" stroke="#4d96ff" stroke-width="10" stroke-linecap="round"/>
<circle cx="180" cy="272" r="22" fill="#ffd23f" stroke="#e0a800" stroke-width="5"/>
<polygon points="180,258 185,268 196,269 188,276 190,287 180,281 170,287 172,276 164,269 175,268" fill="#fff3c4"/>
<path d="M276 364 Q286 376 300 364" stroke="{DARK}" stroke-width="4" fill="#ff8fab" stroke-linecap="round"/>
<g fill="#ffd23f"><polygon points="70,150 76,164 91,166 80,176 83,191 70,183 57,191 60,176 49,166 64,164"/>
<polygon points="290,130 295,141 307,142 298,150 300,162 290,156 280,162 282,150 273,142 285,141"/>
<polygon points="120,110 124,118 133,119 126,125 128,134 120,129 112,134 114,125 107,119 116,118"/></g>
""")
    write_level(47, "hare", 260, 260, f"""
<ellipse cx="130" cy="246" rx="100" ry="10" fill="#000000" opacity="0.18"/>
<path d="M70 190 L20 236 M96 196 L70 244" stroke="#c8a27a" stroke-width="20" stroke-linecap="round"/>
<path d="M170 196 L236 210 M150 200 L176 246" stroke="#c8a27a" stroke-width="20" stroke-linecap="round"/>
<ellipse cx="130" cy="170" rx="78" ry="48" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<circle cx="54" cy="162" r="20" fill="#ffffff" stroke="#cfc6bb" stroke-width="4"/>
<path d="M160 140 Q176 110 196 104" stroke="#d9b48f" stroke-width="30" stroke-linecap="round"/>
<path d="M182 70 Q160 10 170 4 Q190 4 202 66 Z" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<path d="M206 66 Q214 4 230 8 Q240 16 222 72 Z" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<path d="M184 60 Q172 24 176 16 M212 62 Q220 26 226 20" stroke="#ffb3c1" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="206" cy="96" rx="40" ry="34" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
{eye(216, 88, 9, 3)}
<path d="M206 80 l18 -4" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>
<circle cx="244" cy="100" r="6" fill="#ff8fab"/>
<path d="M222 112 Q232 120 244 112" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M120 150 q20 20 40 0" stroke="#8a6440" stroke-width="4" fill="none"/>
<path d="M0 150 h30 M10 176 h26" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
""")
    checks = "".join(
        f'<rect x="{20 + 20 * i}" y="{12 + 20 * j}" width="20" height="20" fill="{DARK if (i + j) % 2 else "#ffffff"}"/>'
        for i in range(8) for j in range(3))
    write_level(47, "finish_line", 200, 420, f"""
<rect x="12" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="172" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="18" y="8" width="164" height="68" rx="6" fill="#ffffff" stroke="{DARK}" stroke-width="5"/>
{checks}
<rect x="18" y="8" width="164" height="68" rx="6" fill="none" stroke="{DARK}" stroke-width="5"/>
<path d="M28 300 Q100 318 172 300" stroke="#ef476f" stroke-width="10" fill="none" stroke-linecap="round"/>
<circle cx="20" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<circle cx="180" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
""")


# --------------------------------------------------------------------------
# Level 48: grandma's ball is the ball of wool
# --------------------------------------------------------------------------
def yarn_ball(cx: float, cy: float, r: float) -> str:
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e63946" stroke="#9d1f2a" stroke-width="5"/>'
            f'<path d="M{cx - r * 0.8} {cy - r * 0.3} Q{cx} {cy - r * 0.9} {cx + r * 0.8} {cy - r * 0.4} '
            f'M{cx - r * 0.9} {cy + r * 0.1} Q{cx} {cy - r * 0.4} {cx + r * 0.9} {cy} '
            f'M{cx - r * 0.7} {cy + r * 0.5} Q{cx} {cy} {cx + r * 0.8} {cy + r * 0.45} '
            f'M{cx - r * 0.3} {cy - r * 0.9} Q{cx + r * 0.2} {cy} {cx - r * 0.1} {cy + r * 0.95}" '
            f'stroke="#9d1f2a" stroke-width="4" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="{cx - r * 0.35}" cy="{cy - r * 0.4}" rx="{r * 0.2}" ry="{r * 0.12}" fill="#ffffff" opacity="0.4"/>')


def level48() -> None:
    stripes = "".join(f'<rect x="{x}" width="40" height="640" fill="#f6e7c8"/>' for x in range(0, 1080, 80))
    planks = "".join(f'<path d="M0 {y} H1080" stroke="#a86b3c" stroke-width="4"/>' for y in range(700, 1260, 70))
    write_level(48, "background", 1080, 1260, f"""
<rect width="1080" height="640" fill="#fbefd6"/>
{stripes}
<rect x="650" y="90" width="330" height="300" rx="10" fill="url(#view)" stroke="#8a5a3b" stroke-width="14"/>
<path d="M815 90 V390 M650 240 H980" stroke="#8a5a3b" stroke-width="10"/>
{cloud(760, 180, 0.35)}
<path d="M620 70 H1010" stroke="#6d4c41" stroke-width="12" stroke-linecap="round"/>
<path d="M630 76 Q660 240 630 420 H690 Q680 240 700 76 Z M1000 76 Q970 240 1000 420 H940 Q950 240 930 76 Z" fill="#9b5de5" stroke="#6a3bb0" stroke-width="4"/>
<rect x="80" y="80" width="200" height="150" rx="6" fill="#d4a373" stroke="#8a5a3b" stroke-width="10"/>
<rect x="96" y="96" width="168" height="118" fill="#bde0fe"/>
<path d="M96 214 L150 150 L190 190 L220 160 L264 214 Z" fill="#6cc070"/>
<circle cx="230" cy="130" r="16" fill="#ffd23f"/>
<rect y="620" width="1080" height="30" fill="#c68b59"/>
<rect y="650" width="1080" height="610" fill="#d9a066"/>
{planks}
<ellipse cx="560" cy="1010" rx="470" ry="170" fill="#e76f51" opacity="0.85"/>
<ellipse cx="560" cy="1010" rx="400" ry="130" fill="none" stroke="#f4a261" stroke-width="14"/>
<ellipse cx="560" cy="1010" rx="300" ry="90" fill="none" stroke="#ffd6a5" stroke-width="10"/>
""", vertical("view", "#8fd0ff", "#dff2ff"))

    skin = "#f5cfb0"
    write_level(48, "grandma", 460, 600, f"""
<path d="M30 200 Q20 90 120 80 H340 Q440 90 430 200 V470 H30 Z" fill="#2a9d8f" stroke="#1d6f66" stroke-width="8"/>
<rect x="0" y="300" width="90" height="230" rx="40" fill="#2a9d8f" stroke="#1d6f66" stroke-width="8"/>
<rect x="370" y="300" width="90" height="230" rx="40" fill="#2a9d8f" stroke="#1d6f66" stroke-width="8"/>
<rect x="40" y="440" width="380" height="110" rx="24" fill="#34b3a3" stroke="#1d6f66" stroke-width="8"/>
<path d="M70 550 V590 M390 550 V590" stroke="#6d4c41" stroke-width="18" stroke-linecap="round"/>
<path d="M130 280 Q230 240 330 280 L350 470 H110 Z" fill="#b5838d" stroke="#7d5560" stroke-width="6"/>
<path d="M110 470 Q230 430 350 470 L360 540 H100 Z" fill="#6d597a" stroke="#4a3b55" stroke-width="6"/>
<ellipse cx="170" cy="560" rx="40" ry="18" fill="#4a3b55"/><ellipse cx="290" cy="560" rx="40" ry="18" fill="#4a3b55"/>
<path d="M140 310 Q150 380 200 400 M320 310 Q310 380 260 400" stroke="{skin}" stroke-width="30" fill="none" stroke-linecap="round"/>
<path d="M150 430 L320 340 M170 340 L320 430" stroke="#c0c8d8" stroke-width="8" stroke-linecap="round"/>
<circle cx="150" cy="430" r="7" fill="#ffd23f"/><circle cx="320" cy="430" r="7" fill="#ffd23f"/>
<path d="M200 380 H270 L262 500 H208 Z" fill="#e63946" stroke="#9d1f2a" stroke-width="5"/>
<path d="M208 410 H262 M208 440 H262 M208 470 H262" stroke="#9d1f2a" stroke-width="3"/>
<circle cx="200" cy="395" r="16" fill="{skin}"/><circle cx="270" cy="395" r="16" fill="{skin}"/>
<rect x="212" y="220" width="36" height="40" fill="{skin}"/>
<circle cx="230" cy="170" r="76" fill="{skin}" stroke="#d9a98a" stroke-width="4"/>
<path d="M152 160 Q150 80 230 86 Q310 80 308 160 Q290 110 230 112 Q170 110 152 160 Z" fill="#e8e8f0" stroke="#b8b8c8" stroke-width="4"/>
<circle cx="230" cy="80" r="34" fill="#e8e8f0" stroke="#b8b8c8" stroke-width="4"/>
<circle cx="202" cy="178" r="22" fill="#ffffff" fill-opacity="0.5" stroke="#8a5a3b" stroke-width="5"/>
<circle cx="258" cy="178" r="22" fill="#ffffff" fill-opacity="0.5" stroke="#8a5a3b" stroke-width="5"/>
<path d="M224 176 H236" stroke="#8a5a3b" stroke-width="5"/>
<path d="M192 180 Q202 172 212 180 M248 180 Q258 172 268 180" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>
<circle cx="186" cy="208" r="10" fill="#ff8fab" opacity="0.6"/><circle cx="274" cy="208" r="10" fill="#ff8fab" opacity="0.6"/>
<path d="M214 220 Q230 212 246 220" stroke="#7a1f3d" stroke-width="5" fill="none" stroke-linecap="round"/>
""")
    write_level(48, "grandma_happy", 460, 600, f"""
<circle cx="230" cy="170" r="60" fill="{skin}"/>
<circle cx="202" cy="178" r="22" fill="#ffffff" fill-opacity="0.5" stroke="#8a5a3b" stroke-width="5"/>
<circle cx="258" cy="178" r="22" fill="#ffffff" fill-opacity="0.5" stroke="#8a5a3b" stroke-width="5"/>
<path d="M224 176 H236" stroke="#8a5a3b" stroke-width="5"/>
{eye(202, 178, 9, 1)}{eye(258, 178, 9, -1)}
<circle cx="186" cy="208" r="12" fill="#ff8fab" opacity="0.8"/><circle cx="274" cy="208" r="12" fill="#ff8fab" opacity="0.8"/>
<path d="M208 210 Q230 238 252 210 Z" fill="#7a1f3d" stroke="#7a1f3d" stroke-width="4" stroke-linejoin="round"/>
<path d="M372 70 c-10 -22 -40 -10 -24 14 l24 22 l24 -22 c16 -24 -14 -36 -24 -14z" fill="#ef476f"/>
<path d="M92 100 c-7 -15 -28 -7 -17 10 l17 15 l17 -15 c11 -17 -10 -25 -17 -10z" fill="#ef476f"/>
""")
    basket_front = """
<path d="M14 60 H246 L222 164 H38 Z" fill="#d4a373" stroke="#8a5a3b" stroke-width="6" stroke-linejoin="round"/>
<path d="M24 92 H238 M30 122 H230 M36 150 H224" stroke="#b07d4f" stroke-width="6"/>
<path d="M60 62 L70 164 M110 62 L112 164 M150 62 L148 164 M200 62 L190 164" stroke="#b07d4f" stroke-width="5"/>
<rect x="6" y="50" width="248" height="22" rx="11" fill="#e9c46a" stroke="#8a5a3b" stroke-width="6"/>
"""
    write_level(48, "basket", 260, 170, """
<path d="M70 56 L40 4 M190 56 L226 10" stroke="#c0c8d8" stroke-width="8" stroke-linecap="round"/>
<circle cx="40" cy="4" r="6" fill="#ffd23f"/><circle cx="226" cy="10" r="6" fill="#ffd23f"/>
<ellipse cx="130" cy="60" rx="116" ry="16" fill="#6d4c2f"/>
""" + basket_front)
    write_level(48, "basket_full", 260, 170, f"""
<path d="M70 56 L40 4 M190 56 L226 10" stroke="#c0c8d8" stroke-width="8" stroke-linecap="round"/>
<circle cx="40" cy="4" r="6" fill="#ffd23f"/><circle cx="226" cy="10" r="6" fill="#ffd23f"/>
{yarn_ball(130, 44, 42)}
""" + basket_front)
    write_level(48, "yarn", 140, 140, yarn_ball(62, 66, 50) + """
<path d="M104 90 Q130 110 118 134" stroke="#e63946" stroke-width="5" fill="none" stroke-linecap="round"/>
""")
    panels = "".join(
        f'<polygon points="{p}" fill="{DARK}"/>'
        for p in ("75,52 94,66 87,88 63,88 56,66", "75,10 92,20 75,30 58,20", "20,60 34,50 42,70 30,86 18,80",
                  "130,60 116,50 108,70 120,86 132,80", "50,120 62,104 88,104 100,120 75,136"))
    write_level(48, "football", 150, 150, f"""
<circle cx="75" cy="75" r="68" fill="#ffffff" stroke="{DARK}" stroke-width="5"/>
{panels}
<path d="M75 52 V30 M94 66 L116 56 M87 88 L102 106 M63 88 L48 106 M56 66 L34 56" stroke="{DARK}" stroke-width="4"/>
<circle cx="75" cy="75" r="68" fill="none" stroke="{DARK}" stroke-width="5"/>
""")
    write_level(48, "basketball", 150, 150, f"""
<circle cx="75" cy="75" r="68" fill="#f77f00" stroke="#9c4a00" stroke-width="5"/>
<path d="M7 75 H143 M75 7 V143 M28 26 Q60 75 28 124 M122 26 Q90 75 122 124" stroke="{DARK}" stroke-width="5" fill="none"/>
<ellipse cx="50" cy="44" rx="16" ry="9" fill="#ffffff" opacity="0.35"/>
""")
    write_level(48, "cat", 300, 220, f"""
<ellipse cx="150" cy="206" rx="130" ry="12" fill="#000000" opacity="0.15"/>
<path d="M40 170 Q0 150 20 110" stroke="#f4a261" stroke-width="22" fill="none" stroke-linecap="round"/>
<ellipse cx="130" cy="160" rx="100" ry="48" fill="#f4a261" stroke="#b5652b" stroke-width="5"/>
<path d="M90 120 v40 M120 116 v44 M150 118 v40" stroke="#e07a3a" stroke-width="8" stroke-linecap="round"/>
<path d="M226 170 L276 120" stroke="#f4a261" stroke-width="22" stroke-linecap="round"/>
<circle cx="278" cy="118" r="14" fill="#ffe8d6" stroke="#b5652b" stroke-width="4"/>
<circle cx="230" cy="110" r="52" fill="#f4a261" stroke="#b5652b" stroke-width="5"/>
<path d="M186 84 L190 40 L220 66 Z M272 84 L268 40 L240 66 Z" fill="#f4a261" stroke="#b5652b" stroke-width="5" stroke-linejoin="round"/>
<path d="M194 76 L196 54 L210 68 Z M264 76 L262 54 L250 68 Z" fill="#ffb3c1"/>
{eye(212, 108, 11, 4)}{eye(250, 108, 11, 4)}
<path d="M224 128 l6 6 l6 -6 z" fill="#ff8fab"/>
<path d="M230 134 q-8 10 -16 4 M230 134 q8 10 16 4" stroke="{DARK}" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M196 132 H170 M198 140 L172 148 M264 132 H290 M262 140 L288 148" stroke="{DARK}" stroke-width="2"/>
""")


# --------------------------------------------------------------------------
# Level 49: the parrot learns the flute's tune on the second hearing
# --------------------------------------------------------------------------
def note(x: float, y: float, size: float, colour: str, double: bool = False) -> str:
    head = f'<ellipse cx="{x}" cy="{y}" rx="{size * 0.6:.1f}" ry="{size * 0.45:.1f}" fill="{colour}" transform="rotate(-20 {x} {y})"/>'
    stem = (f'<path d="M{x + size * 0.5:.1f} {y} V{y - size * 2:.1f}" stroke="{colour}" stroke-width="{size * 0.22:.1f}" '
            f'stroke-linecap="round"/>')
    if double:
        return (head + stem + f'<ellipse cx="{x + size * 1.6:.1f}" cy="{y - size * 0.3:.1f}" rx="{size * 0.6:.1f}" '
                f'ry="{size * 0.45:.1f}" fill="{colour}" transform="rotate(-20 {x + size * 1.6:.1f} {y - size * 0.3:.1f})"/>'
                f'<path d="M{x + size * 2.1:.1f} {y - size * 0.3:.1f} V{y - size * 2.3:.1f}" stroke="{colour}" '
                f'stroke-width="{size * 0.22:.1f}" stroke-linecap="round"/>'
                f'<path d="M{x + size * 0.5:.1f} {y - size * 2:.1f} L{x + size * 2.1:.1f} {y - size * 2.3:.1f}" '
                f'stroke="{colour}" stroke-width="{size * 0.4:.1f}"/>')
    return head + stem + (f'<path d="M{x + size * 0.5:.1f} {y - size * 2:.1f} q{size * 0.8:.1f} {size * 0.4:.1f} '
                          f'{size * 0.6:.1f} {size * 1.2:.1f}" stroke="{colour}" stroke-width="{size * 0.2:.1f}" fill="none"/>')


def level49() -> None:
    palms = "".join(
        f'<g transform="translate({x} {y}) scale({sc})"><path d="M0 0 Q10 -120 -10 -240" stroke="#8d6e63" stroke-width="22" fill="none"/>'
        f'<path d="M-10 -240 q-90 -10 -140 50 q70 -30 140 -50 q-40 -70 -120 -70 q80 10 120 70 q40 -80 120 -80 '
        f'q-70 20 -120 80 q100 -20 150 40 q-80 -30 -150 -40z" fill="#2e9e5b"/></g>'
        for x, y, sc in ((160, 560, 1.0), (470, 560, 0.8), (880, 560, 1.1)))
    write_level(49, "background", 1080, 1260, f"""
<rect width="1080" height="700" fill="#f1c27d"/>
<g fill="#e3ad63"><rect x="0" y="0" width="1080" height="20"/><rect x="0" y="120" width="1080" height="8"/>
<rect x="0" y="260" width="1080" height="8"/><rect x="0" y="400" width="1080" height="8"/><rect x="0" y="540" width="1080" height="8"/></g>
<rect x="60" y="60" width="960" height="520" rx="20" fill="url(#jungle)" stroke="#8a5a3b" stroke-width="18"/>
<circle cx="800" cy="170" r="60" fill="#fff3c4"/>
{palms}
<path d="M60 500 Q300 440 540 500 T1020 490 V580 H60 Z" fill="#3caa6a"/>
<path d="M540 60 V580" stroke="#8a5a3b" stroke-width="14"/>
<rect y="700" width="1080" height="560" fill="#a0522d"/>
<rect y="700" width="1080" height="40" fill="#c8743f"/>
<rect y="740" width="1080" height="520" fill="#b5653a"/>
<g stroke="#8f4a25" stroke-width="4"><path d="M0 860 H1080 M0 990 H1080 M0 1120 H1080"/></g>
<rect x="20" y="720" width="1040" height="20" rx="10" fill="#d98b52"/>
""", vertical("jungle", "#9ad9ff", "#dff6ff"))

    parrot_body = f"""
<rect x="150" y="300" width="24" height="150" fill="#8d6e63" stroke="#5d4037" stroke-width="4"/>
<rect x="70" y="440" width="200" height="18" rx="9" fill="#6d4c41"/>
<rect x="60" y="290" width="240" height="22" rx="11" fill="#a1887f" stroke="#5d4037" stroke-width="4"/>
<path d="M150 300 L120 420 L160 400 L170 440 L190 400 L210 430 L200 300 Z" fill="#2b8cdb" stroke="#1b5e9a" stroke-width="5" stroke-linejoin="round"/>
<path d="M130 300 L150 400 L170 300 Z" fill="#ffd23f"/>
<ellipse cx="175" cy="210" rx="78" ry="100" fill="#e63946" stroke="#9d1f2a" stroke-width="6"/>
<path d="M110 170 Q70 260 130 300 L170 250 Z" fill="#2b8cdb" stroke="#1b5e9a" stroke-width="5" stroke-linejoin="round"/>
<path d="M120 200 Q100 250 130 290" stroke="#ffd23f" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M150 296 l-10 14 M170 298 l0 16 M190 296 l10 14" stroke="#5d4037" stroke-width="8" stroke-linecap="round"/>
<circle cx="190" cy="110" r="70" fill="#e63946" stroke="#9d1f2a" stroke-width="6"/>
<path d="M150 50 Q170 10 200 44 Q214 4 236 46" stroke="#e63946" stroke-width="14" fill="none" stroke-linecap="round"/>
<ellipse cx="220" cy="104" rx="30" ry="26" fill="#ffffff"/>
"""
    beak_closed = """
<path d="M238 96 Q300 100 280 160 Q262 140 236 136 Z" fill="#ffb703" stroke="#c77800" stroke-width="5" stroke-linejoin="round"/>
<path d="M240 134 Q262 140 276 156 Q250 160 238 148 Z" fill="#5d4037"/>
"""
    write_level(49, "parrot", 340, 460, parrot_body + beak_closed + f"""
<circle cx="222" cy="102" r="11" fill="{DARK}"/><circle cx="226" cy="98" r="3" fill="#ffffff"/>
""")
    write_level(49, "parrot_singing", 340, 460, f"""
<circle cx="190" cy="110" r="64" fill="#e63946"/>
<ellipse cx="220" cy="104" rx="30" ry="26" fill="#ffffff"/>
<path d="M206 100 Q222 88 238 100" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M238 92 Q306 80 298 128 Q270 112 240 116 Z" fill="#ffb703" stroke="#c77800" stroke-width="5" stroke-linejoin="round"/>
<path d="M240 132 Q270 140 290 166 Q256 172 236 146 Z" fill="#ffb703" stroke="#c77800" stroke-width="5" stroke-linejoin="round"/>
<path d="M244 118 Q268 124 282 140 L240 134 Z" fill="#9d1f2a"/>
{note(300, 60, 20, "#9b5de5")}{note(20, 120, 22, "#06d6a0", True)}{note(280, 250, 18, "#ef476f")}
""")
    write_level(49, "thinking", 180, 150, f"""
<circle cx="160" cy="140" r="8" fill="#ffffff" stroke="#b8c4d6" stroke-width="3"/>
<circle cx="140" cy="118" r="12" fill="#ffffff" stroke="#b8c4d6" stroke-width="3"/>
<ellipse cx="80" cy="60" rx="74" ry="52" fill="#ffffff" stroke="#b8c4d6" stroke-width="4"/>
{note(62, 80, 18, "#9b5de5")}
<path d="M106 46 q0 -16 14 -16 q14 0 14 14 q0 10 -12 16 v8" stroke="#b8c4d6" stroke-width="7" fill="none" stroke-linecap="round"/>
<circle cx="122" cy="84" r="5" fill="#b8c4d6"/>
""")
    flute = """
<rect x="10" y="26" width="400" height="30" rx="15" fill="#c9a227" stroke="#8a6d12" stroke-width="5"/>
<rect x="10" y="26" width="400" height="10" rx="5" fill="#ffe48a" opacity="0.7"/>
<rect x="50" y="22" width="16" height="38" rx="4" fill="#8a6d12"/>
<rect x="350" y="22" width="16" height="38" rx="4" fill="#8a6d12"/>
<circle cx="86" cy="41" r="8" fill="#5a4409"/>
<g fill="#5a4409"><circle cx="170" cy="41" r="7"/><circle cx="205" cy="41" r="7"/><circle cx="240" cy="41" r="7"/>
<circle cx="275" cy="41" r="7"/><circle cx="310" cy="41" r="7"/></g>
"""
    write_level(49, "flute", 420, 80, flute)
    write_level(49, "flute_playing", 420, 80, flute + """
<g stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"><path d="M20 10 l-10 -8 M40 6 l0 -6 M400 10 l10 -8 M380 6 l0 -6"/>
<path d="M20 72 l-10 8 M400 72 l10 8"/></g>
""")
    notes = (("#9b5de5", [(40, 200, 20, False)]),
             ("#06d6a0", [(40, 200, 20, False), (120, 150, 22, True)]),
             ("#ef476f", [(40, 200, 20, False), (120, 150, 22, True), (220, 90, 24, False)]),
             ("#ffd23f", [(150, 120, 22, True), (250, 60, 20, False)]))
    colours = ("#9b5de5", "#06d6a0", "#ef476f", "#ffd23f")
    for index, (_, placed) in enumerate(notes, 1):
        body = "".join(note(x, y, size, colours[i % 4], double) for i, (x, y, size, double) in enumerate(placed))
        write_level(49, f"notes_{index}", 300, 220, body)
    write_level(49, "cracker", 160, 110, """
<ellipse cx="80" cy="84" rx="76" ry="22" fill="#ffffff" stroke="#b8c4d6" stroke-width="4"/>
<rect x="30" y="30" width="100" height="56" rx="8" fill="#e9c46a" stroke="#b07d2a" stroke-width="5"/>
<g fill="#b07d2a"><circle cx="50" cy="46" r="4"/><circle cx="80" cy="46" r="4"/><circle cx="110" cy="46" r="4"/>
<circle cx="50" cy="70" r="4"/><circle cx="80" cy="70" r="4"/><circle cx="110" cy="70" r="4"/></g>
""")


# --------------------------------------------------------------------------
# Level 50: ten sheep, and a clicker that jumps from 7 to 9
# --------------------------------------------------------------------------
def sheep(x: float, y: float, scale: float, flip: bool = False) -> str:
    turn = f" scale(-1 1)" if flip else ""
    wool = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>' for cx, cy, r in (
        (-40, -10, 24), (-18, -26, 26), (10, -26, 26), (36, -12, 24), (30, 10, 24), (0, 14, 26), (-30, 12, 24)))
    return (f'<g transform="translate({x} {y}) scale({scale}){turn}">'
            f'<path d="M-26 24 V56 M-8 28 V60 M14 28 V60 M30 24 V56" stroke="{DARK}" stroke-width="8" stroke-linecap="round"/>'
            f'<g fill="#ffffff" stroke="#c8cfdb" stroke-width="3">{wool}</g>'
            f'<g fill="#ffffff">{wool}</g>'
            f'<ellipse cx="56" cy="-12" rx="20" ry="24" fill="{DARK}"/>'
            f'<ellipse cx="42" cy="-28" rx="12" ry="6" fill="{DARK}" transform="rotate(-30 42 -28)"/>'
            f'<circle cx="62" cy="-18" r="5" fill="#ffffff"/><circle cx="63" cy="-18" r="2.5" fill="{DARK}"/>'
            f'<circle cx="40" cy="-38" r="10" fill="#ffffff"/></g>')


def level50() -> None:
    flock = "".join(sheep(x, y, sc, flip) for x, y, sc, flip in (
        (120, 250, 0.9, False), (330, 200, 0.8, True), (560, 240, 0.9, False), (800, 200, 0.8, False),
        (980, 260, 0.8, True), (210, 400, 1.0, True), (450, 380, 1.0, False), (700, 410, 1.0, True),
        (930, 420, 1.0, False), (90, 540, 1.0, False)))
    posts = "".join(f'<rect x="{x}" y="520" width="22" height="110" rx="4" fill="#a47148" stroke="#6d4c2f" stroke-width="4"/>'
                    for x in range(30, 1080, 150))
    write_level(50, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="150" cy="80" r="56" fill="#ffd23f"/>
{cloud(560, 70, 0.6)}{cloud(900, 100, 0.5)}
<path d="M0 170 Q270 110 540 160 T1080 150 V1260 H0 Z" fill="#9bd770"/>
<path d="M0 620 Q300 590 600 620 T1080 610 V1260 H0 Z" fill="#7cc25a"/>
{flock}
{posts}
<rect y="548" width="1080" height="16" rx="6" fill="#c08552" stroke="#6d4c2f" stroke-width="3"/>
<rect y="590" width="1080" height="16" rx="6" fill="#c08552" stroke="#6d4c2f" stroke-width="3"/>
<g fill="#5fa843"><path d="M80 900 q10 -30 20 0 q10 -30 20 0z"/><path d="M960 820 q10 -30 20 0 q10 -30 20 0z"/>
<path d="M170 1160 q10 -30 20 0 q10 -30 20 0z"/><path d="M900 1180 q10 -30 20 0 q10 -30 20 0z"/></g>
<g><circle cx="120" cy="1040" r="10" fill="#ffffff"/><circle cx="120" cy="1040" r="4" fill="#ffd23f"/>
<circle cx="1000" cy="980" r="10" fill="#ffffff"/><circle cx="1000" cy="980" r="4" fill="#ffd23f"/></g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))

    write_level(50, "clicker", 360, 420, f"""
<circle cx="180" cy="370" r="40" fill="none" stroke="#8d96a8" stroke-width="14"/>
<circle cx="180" cy="230" r="150" fill="url(#chrome)" stroke="#5f6b80" stroke-width="8"/>
<circle cx="180" cy="230" r="128" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.5"/>
<rect x="74" y="172" width="212" height="106" rx="16" fill="#22313f" stroke="#5f6b80" stroke-width="8"/>
<rect x="84" y="182" width="192" height="22" rx="8" fill="#ffffff" opacity="0.12"/>
<circle cx="120" cy="330" r="8" fill="#5f6b80"/><circle cx="240" cy="330" r="8" fill="#5f6b80"/>
""", radial("chrome", "#f4f6fa", "#aab3c2"))
    stem = '<rect x="52" y="{top}" width="36" height="{h}" fill="#aab3c2" stroke="#5f6b80" stroke-width="5"/>'
    write_level(50, "button_up", 140, 90, stem.format(top=30, h=64) + """
<rect x="20" y="8" width="100" height="34" rx="14" fill="#ef476f" stroke="#b8304f" stroke-width="6"/>
<rect x="32" y="14" width="60" height="8" rx="4" fill="#ffffff" opacity="0.5"/>
""")
    write_level(50, "button_down", 140, 90, stem.format(top=52, h=42) + """
<rect x="20" y="34" width="100" height="30" rx="14" fill="#d63a5f" stroke="#b8304f" stroke-width="6"/>
<rect x="32" y="39" width="60" height="7" rx="4" fill="#ffffff" opacity="0.4"/>
<path d="M6 20 l10 10 M134 20 l-10 10 M70 2 v12" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>
""")
    # The clicker's broken spring, out of its case the moment the count jumps over 8.
    write_level(50, "spring", 150, 170, f"""
<path d="M30 150 l80 -14 l-80 -14 l80 -14 l-80 -14 l80 -14 l-80 -14 l80 -14 l-80 -14" fill="none" stroke="{OUT}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 150 l80 -14 l-80 -14 l80 -14 l-80 -14 l80 -14 l-80 -14 l80 -14 l-80 -14" fill="none" stroke="#c7ced8" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="112" cy="34" r="18" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<circle cx="112" cy="34" r="6" fill="{OUT}"/>
<path d="M92 14 l-4 -10 M112 10 v-10 M132 14 l4 -10 M138 34 h10" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<path d="M10 100 q-8 -16 0 -32 M132 110 q10 -14 2 -30" fill="none" stroke="#ef476f" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(50, "reset_knob", 110, 110, f"""
<circle cx="55" cy="55" r="48" fill="#4d96ff" stroke="#2f6fd0" stroke-width="6"/>
<path d="M78 44 A26 26 0 1 0 80 66" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round"/>
<polygon points="66,26 90,34 74,54" fill="#ffffff"/>
""")
    write_level(50, "done_button", 220, 130, f"""
<rect x="8" y="14" width="204" height="108" rx="36" fill="#1f9d55"/>
<rect x="8" y="6" width="204" height="104" rx="36" fill="#2ecc71" stroke="#1f9d55" stroke-width="6"/>
<rect x="30" y="16" width="120" height="16" rx="8" fill="#ffffff" opacity="0.35"/>
<path d="M74 58 L100 84 L150 34" stroke="#ffffff" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
""")
    write_level(50, "dog", 240, 220, f"""
<ellipse cx="120" cy="208" rx="100" ry="10" fill="#000000" opacity="0.15"/>
<path d="M40 180 Q0 160 14 120" stroke="{DARK}" stroke-width="18" fill="none" stroke-linecap="round"/>
<ellipse cx="110" cy="160" rx="76" ry="46" fill="{DARK}"/>
<ellipse cx="124" cy="166" rx="40" ry="36" fill="#ffffff"/>
<path d="M90 196 V212 M150 196 V212" stroke="#ffffff" stroke-width="16" stroke-linecap="round"/>
<circle cx="164" cy="90" r="52" fill="{DARK}"/>
<path d="M164 60 Q150 90 156 140 Q190 150 200 120 Q186 90 176 60 Z" fill="#ffffff"/>
<path d="M120 60 L110 24 L144 44 Z M206 60 L220 24 L186 44 Z" fill="{DARK}"/>
{eye(144, 86, 10, 2)}{eye(188, 86, 10, 2)}
<ellipse cx="172" cy="120" rx="12" ry="8" fill="{DARK}"/>
<path d="M172 128 q0 14 10 18" stroke="#ef476f" stroke-width="8" fill="none" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 51: the little bulb queues politely for the lamp, swap by swap
# --------------------------------------------------------------------------
GLASS = "#fff7d1"
GLASS_EDGE = "#d9c27a"


def bulb(cx: float, bottom: float, width: float, height: float, face: str, glass_colour: str = GLASS) -> str:
    """A standing light bulb with a face: glass above a grey screw base."""
    base_h = height * 0.28
    glass_h = height - base_h
    r = width / 2
    top = bottom - height
    neck_w = width * 0.46
    glass = (f'<path d="M{cx - neck_w / 2:.1f} {bottom - base_h:.1f} '
             f'C{cx - neck_w / 2:.1f} {top + glass_h * 0.7:.1f} {cx - r:.1f} {top + glass_h * 0.75:.1f} {cx - r:.1f} {top + r:.1f} '
             f'A{r:.1f} {r:.1f} 0 0 1 {cx + r:.1f} {top + r:.1f} '
             f'C{cx + r:.1f} {top + glass_h * 0.75:.1f} {cx + neck_w / 2:.1f} {top + glass_h * 0.7:.1f} {cx + neck_w / 2:.1f} {bottom - base_h:.1f} Z" '
             f'fill="{glass_colour}" stroke="{GLASS_EDGE}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M{cx - r * 0.55:.1f} {top + r * 0.9:.1f} A{r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 {cx - r * 0.1:.1f} {top + r * 0.35:.1f}" '
             f'stroke="#ffffff" stroke-width="6" fill="none" stroke-linecap="round"/>'
             f'<path d="M{cx - neck_w * 0.25:.1f} {bottom - base_h:.1f} V{bottom - base_h - glass_h * 0.12:.1f} l{neck_w * 0.12:.1f} -8 '
             f'l{neck_w * 0.12:.1f} 8 l{neck_w * 0.12:.1f} -8 l{neck_w * 0.12:.1f} 8 V{bottom - base_h:.1f}" '
             f'stroke="#c9a227" stroke-width="3" fill="none"/>')
    rings = "".join(
        f'<rect x="{cx - neck_w / 2 - 2:.1f}" y="{bottom - base_h + i * base_h / 4:.1f}" width="{neck_w + 4:.1f}" '
        f'height="{base_h / 4:.1f}" rx="3" fill="{("#aab3c2", "#8d96a8")[i % 2]}" stroke="#5f6b80" stroke-width="2"/>'
        for i in range(3))
    tip = (f'<path d="M{cx - neck_w * 0.3:.1f} {bottom - base_h / 4:.1f} H{cx + neck_w * 0.3:.1f} L{cx + neck_w * 0.12:.1f} {bottom:.1f} '
           f'H{cx - neck_w * 0.12:.1f} Z" fill="#5f6b80"/>')
    return glass + rings + tip + face


def bulb_face(cx: float, cy: float, size: float, mood: str) -> str:
    e = size * 0.16
    eyes = f'{eye(cx - size * 0.28, cy, e, -e * 0.4)}{eye(cx + size * 0.18, cy, e, -e * 0.4)}'
    if mood == "stern":
        brows = (f'<path d="M{cx - size * 0.42:.1f} {cy - e * 1.8:.1f} l{size * 0.26:.1f} {e * 0.8:.1f} '
                 f'M{cx + size * 0.32:.1f} {cy - e * 1.8:.1f} l{-size * 0.26:.1f} {e * 0.8:.1f}" '
                 f'stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>')
        mouth = f'<path d="M{cx - size * 0.2:.1f} {cy + size * 0.32:.1f} h{size * 0.3:.1f}" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>'
    elif mood == "hopeful":
        brows = (f'<path d="M{cx - size * 0.4:.1f} {cy - e * 1.5:.1f} l{size * 0.22:.1f} {-e * 0.6:.1f} '
                 f'M{cx + size * 0.3:.1f} {cy - e * 1.5:.1f} l{-size * 0.22:.1f} {-e * 0.6:.1f}" '
                 f'stroke="{DARK}" stroke-width="3" stroke-linecap="round"/>')
        mouth = (f'<path d="M{cx - size * 0.22:.1f} {cy + size * 0.26:.1f} Q{cx - size * 0.05:.1f} {cy + size * 0.46:.1f} '
                 f'{cx + size * 0.12:.1f} {cy + size * 0.26:.1f}" stroke="{DARK}" stroke-width="3" fill="#ff8fab" stroke-linecap="round"/>')
    else:  # content
        brows = ""
        mouth = (f'<path d="M{cx - size * 0.22:.1f} {cy + size * 0.28:.1f} Q{cx - size * 0.05:.1f} {cy + size * 0.4:.1f} '
                 f'{cx + size * 0.12:.1f} {cy + size * 0.28:.1f}" stroke="{DARK}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    cheeks = (f'<circle cx="{cx - size * 0.42:.1f}" cy="{cy + size * 0.2:.1f}" r="{size * 0.07:.1f}" fill="#ff8fab" opacity="0.6"/>'
              f'<circle cx="{cx + size * 0.32:.1f}" cy="{cy + size * 0.2:.1f}" r="{size * 0.07:.1f}" fill="#ff8fab" opacity="0.6"/>')
    return eyes + brows + mouth + cheeks


def level51() -> None:
    write_level(51, "background", 1080, 1260, f"""
<rect width="1080" height="1000" fill="#d7e3fc"/>
<g fill="#c4d3f5">{"".join(f'<rect x="{x}" y="0" width="50" height="1000"/>' for x in range(0, 1080, 100))}</g>
<rect y="180" width="1080" height="34" fill="#8a5a3b"/>
<rect y="176" width="1080" height="10" fill="#a47148"/>
<path d="M140 214 L140 264 L190 214 Z M940 214 L940 264 L890 214 Z M540 214 L540 264 L590 214 Z" fill="#6d4c2f"/>
<rect x="70" y="300" width="220" height="160" rx="8" fill="#ffffff" stroke="#8d96a8" stroke-width="8"/>
<path d="M110 330 V400 M110 400 H180 M160 380 l20 20 l-20 20" stroke="#ef476f" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M190 360 v60 M230 360 v60 M270 360 v60" stroke="#4d96ff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>
<path d="M180 470 V930" stroke="#ef476f" stroke-width="10" stroke-dasharray="30 24" stroke-linecap="round"/>
<path d="M150 900 L180 950 L210 900" stroke="#ef476f" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="420" y="420" width="360" height="300" rx="12" fill="#2b2d6e" stroke="#8a5a3b" stroke-width="14"/>
<circle cx="680" cy="500" r="34" fill="#fff3c4"/>
<g fill="#ffffff"><circle cx="480" cy="470" r="4"/><circle cx="560" cy="520" r="3"/><circle cx="520" cy="620" r="4"/>
<circle cx="740" cy="640" r="3"/><circle cx="620" cy="600" r="3"/></g>
<path d="M600 420 V720 M420 570 H780" stroke="#8a5a3b" stroke-width="10"/>
<rect y="1000" width="1080" height="260" fill="#b08968"/>
<rect y="990" width="1080" height="20" fill="#7f5539"/>
<g stroke="#9c7653" stroke-width="4"><path d="M0 1080 H1080 M0 1170 H1080"/></g>
""")
    faces = {
        1: (70, 66, 128, 134, "stern"),
        2: (70, 70, 112, 130, "stern"),
        3: (70, 64, 132, 128, "content"),
        4: (70, 72, 104, 136, "stern"),
    }
    glass_tints = {1: "#fff7d1", 2: "#ffe9f0", 3: "#e8f7ff", 4: "#f0ffe6"}
    for index, (cx, face_y, width, height, mood) in faces.items():
        bottom = 140
        top = bottom - height
        write_level(51, f"bulb_{index}", 150, 140, bulb(cx + 5, bottom, width * 0.92, height,
                                                  bulb_face(cx + 5, top + width * 0.42, width * 0.6, mood), glass_tints[index]))
    write_level(51, "bulb_tiny", 150, 140, bulb(75, 140, 60, 90, bulb_face(75, 140 - 90 + 26, 40, "hopeful")) + """
<path d="M118 40 q10 -14 24 -8 M120 56 q14 -4 22 6" stroke="#4d96ff" stroke-width="4" fill="none" stroke-linecap="round"/>
""")
    write_level(51, "lamp", 240, 140, """
<ellipse cx="120" cy="128" rx="100" ry="12" fill="#000000" opacity="0.18"/>
<path d="M30 126 Q30 104 120 104 Q210 104 210 126 Z" fill="#06d6a0" stroke="#049a72" stroke-width="5"/>
<rect x="108" y="70" width="24" height="38" fill="#aab3c2" stroke="#5f6b80" stroke-width="4"/>
<path d="M84 50 H156 L148 78 H92 Z" fill="#2e2438" stroke="#5f6b80" stroke-width="4" stroke-linejoin="round"/>
<rect x="92" y="44" width="56" height="10" rx="4" fill="#5f6b80"/>
<path d="M200 118 Q240 100 236 60" stroke="#2e2438" stroke-width="5" fill="none" stroke-linecap="round"/>
""")
    write_level(51, "glow", 300, 300, """
<circle cx="150" cy="150" r="144" fill="url(#glow)"/>
<g stroke="#ffd23f" stroke-width="9" stroke-linecap="round" opacity="0.9">
<path d="M150 16 V56 M150 244 V284 M16 150 H56 M244 150 H284 M56 56 l28 28 M244 56 l-28 28 M56 244 l28 -28 M244 244 l-28 -28"/></g>
""", '<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff3a0" stop-opacity="0.9"/>'
          '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient>')
    write_level(51, "switch", 110, 160, """
<rect x="8" y="8" width="94" height="144" rx="14" fill="#ffffff" stroke="#8d96a8" stroke-width="6"/>
<rect x="34" y="34" width="42" height="92" rx="10" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="38" y="38" width="34" height="44" rx="8" fill="#ffffff" stroke="#aab3c2" stroke-width="3"/>
<circle cx="55" cy="18" r="4" fill="#aab3c2"/><circle cx="55" cy="142" r="4" fill="#aab3c2"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level47, level48, level49, level50, level51)


if __name__ == "__main__":
    art_svg.run(make)
