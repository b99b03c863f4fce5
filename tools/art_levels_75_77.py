"""Pictures of levels 75 to 77 (the crab that walks sideways, the kitten up the tree and the
needle in the haystack).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_75_77.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, vertical, write_level


# --------------------------------------------------------------------------
# Level 75: a crab on the beach that will only walk sideways to the sea
# --------------------------------------------------------------------------
CRAB = "#ef5b3a"
CRAB_DARK = "#c23d22"


def crab_front(worried: bool) -> str:
    legs = "".join(f'<path d="M{90 - i * 4} {140 + i * 14} q-40 {6 + i * 4} -60 {30 + i * 6}" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
                   f'<path d="M{90 - i * 4} {140 + i * 14} q-40 {6 + i * 4} -60 {30 + i * 6}" fill="none" stroke="{CRAB}" stroke-width="7" stroke-linecap="round"/>'
                   f'<path d="M{190 + i * 4} {140 + i * 14} q40 {6 + i * 4} 60 {30 + i * 6}" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
                   f'<path d="M{190 + i * 4} {140 + i * 14} q40 {6 + i * 4} 60 {30 + i * 6}" fill="none" stroke="{CRAB}" stroke-width="7" stroke-linecap="round"/>'
                   for i in range(3))
    claws = "".join(
        f'<path d="M{x0} 130 Q{x1} 100 {x2} 70" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>'
        f'<path d="M{x0} 130 Q{x1} 100 {x2} 70" fill="none" stroke="{CRAB}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M{x2 - 26} 70 Q{x2 - 30} 24 {x2} 14 Q{x2 + 30} 20 {x2 + 26} 62 L{x2 + 4} 46 Z" fill="{CRAB}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
        for x0, x1, x2 in ((90, 50, 46), (190, 230, 234)))
    brows = (f'<path d="M104 46 l18 -8 M176 46 l-18 -8" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>' if worried else "")
    return f"""
<ellipse cx="140" cy="206" rx="110" ry="10" fill="#000000" opacity="0.15"/>
{legs}
{claws}
<ellipse cx="140" cy="140" rx="70" ry="50" fill="{CRAB}" stroke="{OUT}" stroke-width="6"/>
<path d="M96 124 Q140 104 184 124" fill="none" stroke="#ff8a6e" stroke-width="8" stroke-linecap="round"/>
<path d="M120 98 V70 M160 98 V70" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
{eye(120, 60, 16, 0, 2, outline=True)}{eye(160, 60, 16, 0, 2, outline=True)}
{brows}
<path d="M124 156 Q140 166 156 156" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>
"""


def crab_side() -> str:
    # Turned a quarter: one claw in front, the legs in a row under a narrow shell, both eyes to the front.
    legs = "".join(f'<path d="M{70 + i * 30} 150 q{-8 + i * 4} 30 {-4 + i * 6} 52" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
                   f'<path d="M{70 + i * 30} 150 q{-8 + i * 4} 30 {-4 + i * 6} 52" fill="none" stroke="{CRAB}" stroke-width="7" stroke-linecap="round"/>'
                   for i in range(5))
    return f"""
<ellipse cx="130" cy="206" rx="100" ry="10" fill="#000000" opacity="0.15"/>
{legs}
<ellipse cx="130" cy="136" rx="90" ry="34" fill="{CRAB}" stroke="{OUT}" stroke-width="6"/>
<path d="M64 124 Q130 100 196 124" fill="none" stroke="#ff8a6e" stroke-width="8" stroke-linecap="round"/>
<path d="M200 130 Q236 110 232 74" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M200 130 Q236 110 232 74" fill="none" stroke="{CRAB}" stroke-width="10" stroke-linecap="round"/>
<path d="M206 76 Q200 30 232 20 Q262 26 258 68 L236 52 Z" fill="{CRAB}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M150 104 V74 M176 108 V78" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
{eye(150, 64, 14, 4, 0, outline=True)}{eye(176, 68, 14, 4, 0, outline=True)}
<path d="M190 150 Q204 156 214 148" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>
<g stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9"><path d="M20 120 h24 M10 146 h24 M20 172 h24"/></g>
"""


def level75() -> None:
    shells = "".join(f'<g transform="translate({x} {y}) rotate({r})"><path d="M-20 10 Q-22 -18 0 -22 Q22 -18 20 10 Z" fill="{c}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                     f'<path d="M-10 8 L-6 -14 M0 8 V-18 M10 8 L6 -14" stroke="{OUT}" stroke-width="3"/></g>'
                     for x, y, r, c in ((140, 960, -20, "#ff8fab"), (900, 1100, 15, "#fff3c4"), (420, 1180, 5, "#ffd23f")))
    write_level(75, "background", 1080, 1260, f"""
<rect width="1080" height="240" fill="url(#sky)"/>
<circle cx="900" cy="90" r="60" fill="#ffd23f"/>
{cloud(300, 90, 0.7)}
<rect y="200" width="1080" height="260" fill="url(#sea)"/>
<g fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7">
<path d="M60 260 q30 -14 60 0 t60 0 M420 300 q30 -14 60 0 t60 0 M760 250 q30 -14 60 0 t60 0 M240 360 q30 -14 60 0 t60 0 M860 380 q30 -14 60 0"/>
</g>
<path d="M0 440 Q140 470 280 444 T560 450 T840 440 T1080 452 V1260 H0 Z" fill="#ffffff" opacity="0.8"/>
<path d="M0 470 Q140 500 280 474 T560 480 T840 470 T1080 482 V1260 H0 Z" fill="url(#sand)"/>
<g fill="#e8c98a">""" + "".join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x, y in ((80, 620), (260, 800), (700, 700), (980, 860), (560, 1020), (200, 1120), (820, 1000))) + f"""</g>
{shells}
<g transform="translate(120 700)">
<path d="M0 200 L60 -120" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M0 200 L60 -120" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<path d="M-120 -60 Q60 -220 240 -60 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-60 -60 Q60 -220 60 -60 Z M60 -60 Q60 -220 180 -60 Z" fill="#ffffff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
</g>
""", vertical("sky", "#8fd0ff", "#d6f1ff") + vertical("sea", "#2f9fd8", "#6fd0f0") + vertical("sand", "#ffe3a6", "#f2cc80"))
    write_level(75, "crab", 280, 220, crab_front(True))
    write_level(75, "crab_side", 280, 220, crab_side())
    write_level(75, "crab_splash", 320, 200, f"""
<ellipse cx="160" cy="150" rx="150" ry="40" fill="#ffffff" opacity="0.7"/>
<g fill="#ffffff" stroke="{OUT}" stroke-width="4">
<path d="M60 150 q-10 -60 20 -90 q0 50 20 90 z"/><path d="M140 140 q0 -90 30 -130 q10 80 10 130 z"/><path d="M230 150 q10 -60 40 -80 q-10 50 -20 80 z"/>
</g>
<circle cx="110" cy="70" r="10" fill="#ffffff" stroke="{OUT}" stroke-width="3"/><circle cx="220" cy="50" r="8" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>
""")
    write_level(75, "beach_ball", 170, 170, f"""
<ellipse cx="85" cy="162" rx="60" ry="7" fill="#000000" opacity="0.15"/>
<circle cx="85" cy="82" r="74" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<path d="M85 8 Q40 82 85 156 Q20 130 14 82 Q20 30 85 8 Z" fill="#ef476f"/>
<path d="M85 8 Q130 82 85 156 Q150 130 156 82 Q150 30 85 8 Z" fill="#4d96ff"/>
<path d="M85 8 Q70 82 85 156 Q100 82 85 8 Z" fill="#ffd23f"/>
<circle cx="85" cy="82" r="74" fill="none" stroke="{OUT}" stroke-width="6"/>
<path d="M40 40 Q54 24 74 20" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>
""")
    write_level(75, "seagull", 220, 180, f"""
<ellipse cx="110" cy="172" rx="70" ry="7" fill="#000000" opacity="0.15"/>
<path d="M90 140 v28 M120 140 v28" stroke="#ff9f1c" stroke-width="6" stroke-linecap="round"/>
<path d="M40 110 Q40 60 110 60 Q180 60 190 110 Q170 150 110 150 Q50 150 40 110 Z" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<path d="M70 90 Q120 70 170 100 Q130 120 80 110 Z" fill="#b8c4d6" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<circle cx="60" cy="60" r="34" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<path d="M30 62 L0 70 L30 76 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
{eye(54, 52, 8, -2, 0)}
""")


# --------------------------------------------------------------------------
# Level 76: a kitten up a tree that comes down by itself for its dinner
# --------------------------------------------------------------------------
FUR = "#ffb35c"
FUR_DARK = "#e08a2e"


def kitten(scared: bool) -> str:
    if scared:
        face = (eye(62, 62, 13, 0, 0, outline=True, pupil=0.45) + eye(98, 62, 13, 0, 0, outline=True, pupil=0.45)
                + f'<path d="M72 88 Q80 82 88 88" fill="none" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>')
    else:
        face = (f'<path d="M50 62 Q62 50 74 62 M86 62 Q98 50 110 62" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
                + f'<path d="M70 84 Q80 94 90 84" fill="none" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>')
    return f"""
<path d="M120 130 q40 -10 34 -60" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M120 130 q40 -10 34 -60" fill="none" stroke="{FUR}" stroke-width="10" stroke-linecap="round"/>
<ellipse cx="80" cy="130" rx="50" ry="36" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<path d="M30 40 L36 0 L64 24 Z M130 40 L124 0 L96 24 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 30 L42 14 L54 24 Z M120 30 L118 14 L106 24 Z" fill="#ff8fab"/>
<circle cx="80" cy="66" r="50" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<path d="M64 22 l6 14 M80 18 v16 M96 22 l-6 14" stroke="{FUR_DARK}" stroke-width="5" stroke-linecap="round"/>
{face}
<path d="M75 76 h10 l-5 6 z" fill="#ff7a9a"/>
<path d="M28 80 h26 M28 90 h26 M106 80 h26 M106 90 h26" stroke="{OUT}" stroke-width="3"/>
<g fill="{FUR}" stroke="{OUT}" stroke-width="5"><ellipse cx="56" cy="160" rx="16" ry="10"/><ellipse cx="104" cy="160" rx="16" ry="10"/></g>
"""


def level76() -> None:
    write_level(76, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
{cloud(820, 120, 0.8)}{cloud(560, 60, 0.5)}
<path d="M0 700 Q300 620 600 690 T1080 670 V1260 H0 Z" fill="url(#grass)"/>
<g transform="translate(880 760)">
<path d="M-120 0 L0 -110 L120 0 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="-100" y="0" width="200" height="170" fill="#fff3c4" stroke="{OUT}" stroke-width="6"/>
<rect x="-30" y="70" width="60" height="100" rx="6" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<rect x="-86" y="30" width="44" height="44" fill="#8fd0ff" stroke="{OUT}" stroke-width="5"/>
</g>
<g transform="translate(380 0)">
<path d="M-60 1100 Q-40 800 -50 540 L50 540 Q40 800 70 1100 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M-20 1060 Q-10 820 -20 580" fill="none" stroke="#a0643c" stroke-width="10" stroke-linecap="round"/>
<path d="M30 560 Q140 500 230 430" fill="none" stroke="{OUT}" stroke-width="44" stroke-linecap="round"/>
<path d="M30 560 Q140 500 230 430" fill="none" stroke="#8a5a3b" stroke-width="30" stroke-linecap="round"/>
<circle cx="0" cy="320" r="230" fill="#4caf50" stroke="{OUT}" stroke-width="8"/>
<circle cx="-150" cy="420" r="120" fill="#4caf50" stroke="{OUT}" stroke-width="8"/>
<circle cx="200" cy="380" r="110" fill="#4caf50" stroke="{OUT}" stroke-width="8"/>
<circle cx="0" cy="360" r="200" fill="#4caf50"/><circle cx="-150" cy="420" r="110" fill="#4caf50"/>
<g fill="#7bc950"><circle cx="-80" cy="220" r="50"/><circle cx="90" cy="260" r="40"/><circle cx="-180" cy="380" r="30"/></g>
<g fill="#ef476f"><circle cx="-40" cy="300" r="12"/><circle cx="120" cy="340" r="12"/><circle cx="-120" cy="460" r="12"/></g>
</g>
<path d="M420 534 Q520 496 610 430" fill="none" stroke="{OUT}" stroke-width="40" stroke-linecap="round"/>
<path d="M420 534 Q520 496 610 430" fill="none" stroke="#8a5a3b" stroke-width="26" stroke-linecap="round"/>
<ellipse cx="380" cy="1110" rx="140" ry="20" fill="#000000" opacity="0.12"/>
""", vertical("sky", "#8fd0ff", "#e6f6ff") + vertical("grass", "#8fd86a", "#67bb4c"))
    write_level(76, "kitten", 160, 180, kitten(True))
    write_level(76, "kitten_happy", 160, 180, kitten(False))
    write_level(76, "bowl", 200, 110, f"""
<ellipse cx="100" cy="100" rx="84" ry="8" fill="#000000" opacity="0.15"/>
<path d="M14 40 H186 L164 96 H36 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="100" cy="40" rx="86" ry="16" fill="#2f6fd0" stroke="{OUT}" stroke-width="6"/>
<g fill="#c98a5b" stroke="#8a5a3b" stroke-width="3"><circle cx="70" cy="34" r="9"/><circle cx="94" cy="28" r="9"/><circle cx="118" cy="34" r="9"/><circle cx="136" cy="28" r="8"/><circle cx="82" cy="22" r="8"/></g>
<path d="M60 66 q10 -10 20 0 q10 10 20 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>
<g fill="none" stroke="#b8c4d6" stroke-width="4" stroke-linecap="round"><path d="M80 10 q-6 -8 0 -14 M110 8 q-6 -8 0 -14"/></g>
""")
    write_level(76, "ladder", 150, 360, f"""
<ellipse cx="75" cy="352" rx="60" ry="7" fill="#000000" opacity="0.15"/>
<path d="M30 350 L44 10 M120 350 L106 10" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M30 350 L44 10 M120 350 L106 10" stroke="#d9a066" stroke-width="10" stroke-linecap="round"/>
""" + "".join(f'<path d="M{33 + i * 1.4:.0f} {310 - i * 64} H{117 - i * 1.4:.0f}" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M{33 + i * 1.4:.0f} {310 - i * 64} H{117 - i * 1.4:.0f}" stroke="#d9a066" stroke-width="6" stroke-linecap="round"/>' for i in range(5)))


# --------------------------------------------------------------------------
# Level 77: a needle lost in a haystack, and a magnet in the toolbox
# --------------------------------------------------------------------------
HAY = "#f2c14e"
HAY_DARK = "#d49a2a"


def level77() -> None:
    write_level(77, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="160" cy="130" r="66" fill="#ffd23f"/>
{cloud(620, 110, 0.8)}
<path d="M0 520 Q260 420 560 500 T1080 470 V700 H0 Z" fill="#a5dd8a"/>
<rect y="600" width="1080" height="660" fill="url(#grass)"/>
<g transform="translate(820 330)">
<path d="M-170 0 L0 -150 L170 0 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="-150" y="0" width="300" height="300" fill="#c2573a" stroke="{OUT}" stroke-width="6"/>
<rect x="-70" y="120" width="140" height="180" fill="#8a3b2a" stroke="{OUT}" stroke-width="5"/>
<path d="M-70 120 L70 300 M70 120 L-70 300" stroke="#ffffff" stroke-width="10"/>
<rect x="-40" y="30" width="80" height="60" fill="#3a2e4a" stroke="#ffffff" stroke-width="8"/>
</g>
<g stroke="#a0643c" stroke-width="12" stroke-linecap="round"><path d="M0 760 H420 M0 840 H420"/></g>
<g fill="#8a5a3b" stroke="{OUT}" stroke-width="5">""" + "".join(f'<rect x="{x}" y="720" width="24" height="170" rx="6"/>' for x in (20, 150, 280, 400)) + f"""</g>
<g fill="#4caf50">""" + "".join(f'<path d="M{x} {y} l6 -24 l6 24 z"/>' for x, y in ((90, 1000), (300, 1160), (620, 1080), (900, 1180), (980, 980), (480, 960))) + f"""</g>
""", vertical("sky", "#8fd0ff", "#e6f6ff") + vertical("grass", "#8fd86a", "#67bb4c"))
    straws = "".join(f'<path d="M{x} {y} l{dx} {dy}" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'
                     for x, y, dx, dy, c in ((80, 300, -30, -10, HAY_DARK), (120, 200, -20, -30, "#ffe08a"), (200, 120, 10, -36, HAY_DARK),
                                             (300, 110, 26, -28, "#ffe08a"), (400, 180, 34, -16, HAY_DARK), (440, 300, 36, 6, "#ffe08a"),
                                             (180, 260, 30, -6, HAY_DARK), (260, 200, -24, 10, HAY_DARK), (330, 280, 28, 12, HAY_DARK),
                                             (230, 340, -30, 8, "#ffe08a"), (360, 360, 24, -10, HAY_DARK)))
    write_level(77, "haystack", 500, 440, f"""
<ellipse cx="250" cy="420" rx="240" ry="18" fill="#000000" opacity="0.15"/>
<path d="M20 420 Q10 240 110 140 Q250 20 390 140 Q490 240 480 420 Z" fill="{HAY}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M70 400 Q60 260 150 170 M160 410 Q150 240 230 130 M300 410 Q320 250 270 120 M420 400 Q430 260 340 160" fill="none" stroke="{HAY_DARK}" stroke-width="6" stroke-linecap="round"/>
<path d="M120 180 Q250 80 380 180" fill="none" stroke="#ffe08a" stroke-width="10" stroke-linecap="round"/>
{straws}
""")
    write_level(77, "needle_caught", 260, 220, f"""
<path d="M40 30 V120 Q40 200 130 200 Q220 200 220 120 V30 H170 V120 Q170 150 130 150 Q90 150 90 120 V30 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="40" y="20" width="50" height="34" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<rect x="170" y="20" width="50" height="34" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<path d="M20 10 L250 70" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>
<path d="M20 10 L250 70" stroke="#e8eef6" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="236" cy="66" rx="8" ry="4" fill="none" stroke="{OUT}" stroke-width="3" transform="rotate(15 236 66)"/>
<path d="M20 100 l-14 -6 M24 120 l-16 4 M236 100 l14 -6 M236 120 l16 4" stroke="#ffd23f" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(77, "magnet", 200, 170, f"""
<ellipse cx="100" cy="160" rx="80" ry="7" fill="#000000" opacity="0.15"/>
<path d="M30 20 V90 Q30 150 100 150 Q170 150 170 90 V20 H130 V90 Q130 112 100 112 Q70 112 70 90 V20 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="30" y="10" width="40" height="30" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<rect x="130" y="10" width="40" height="30" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<path d="M44 60 V96 Q46 130 80 136" fill="none" stroke="#ff8fab" stroke-width="8" stroke-linecap="round"/>
""")
    write_level(77, "pitchfork", 140, 420, f"""
<path d="M70 410 V130" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M70 410 V130" stroke="#a0643c" stroke-width="12" stroke-linecap="round"/>
<path d="M20 20 V100 Q20 130 70 130 Q120 130 120 100 V20 M70 20 V130" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M20 20 V100 Q20 130 70 130 Q120 130 120 100 V20 M70 20 V130" fill="none" stroke="#c9ced9" stroke-width="6" stroke-linecap="round"/>
""")
    write_level(77, "toolbox", 260, 150, f"""
<ellipse cx="130" cy="142" rx="120" ry="8" fill="#000000" opacity="0.15"/>
<path d="M90 40 V18 H170 V40" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
<rect x="14" y="40" width="232" height="96" rx="12" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<rect x="14" y="40" width="232" height="28" rx="8" fill="#2f6fd0" stroke="{OUT}" stroke-width="5"/>
<rect x="116" y="60" width="28" height="18" rx="4" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level75, level76, level77)


if __name__ == "__main__":
    art_svg.run(make)
