"""Pictures of levels 58 and 59 (the spider in the bath and the freshly painted
bench).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_58_59.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, limb, radial, sparkle_path, vertical, write_level


def smile(x: float, y: float, w: float, colour: str = DARK) -> str:
    return (f'<path d="M{x - w} {y} Q{x} {y + w * 0.9} {x + w} {y}" fill="none" stroke="{colour}" '
            f'stroke-width="5" stroke-linecap="round"/>')


def closed_eye(x: float, y: float, r: float) -> str:
    return (f'<path d="M{x - r} {y} Q{x} {y - r * 1.1} {x + r} {y}" fill="none" stroke="{DARK}" '
            f'stroke-width="5" stroke-linecap="round"/>')


# --------------------------------------------------------------------------
# Level 58: a spider in an empty bath; the towel becomes its ladder
# --------------------------------------------------------------------------
TOWEL = "#ff8fab"
TOWEL_DARK = "#e0668a"


def spider(happy: bool) -> str:
    if happy:
        face = (closed_eye(56, 60, 11) + closed_eye(84, 60, 11) + smile(70, 78, 14)
                + '<circle cx="44" cy="76" r="7" fill="#ff8fab" opacity="0.8"/><circle cx="96" cy="76" r="7" fill="#ff8fab" opacity="0.8"/>')
    else:
        face = (eye(56, 58, 12, 2, outline=True, pupil=0.55) + eye(84, 58, 12, -2, outline=True, pupil=0.55)
                + f'<path d="M44 46 l16 -8 M96 46 l-16 -8" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
                + f'<path d="M58 84 Q70 76 82 84" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
                + f'<path d="M108 30 q6 12 0 18 q-6 -6 0 -18 z" fill="#8fd0ff" stroke="{OUT}" stroke-width="3"/>')
    return f"""
<g fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 62 Q22 40 8 54"/><path d="M48 74 Q18 70 6 86"/><path d="M50 86 Q26 98 20 118"/><path d="M56 94 Q44 110 46 126"/>
<path d="M90 62 Q118 40 132 54"/><path d="M92 74 Q122 70 134 86"/><path d="M90 86 Q114 98 120 118"/><path d="M84 94 Q96 110 94 126"/>
</g>
<ellipse cx="70" cy="104" rx="26" ry="20" fill="#6a4c93" stroke="{OUT}" stroke-width="5"/>
<circle cx="70" cy="64" r="36" fill="#7d5ba6" stroke="{OUT}" stroke-width="6"/>
{face}
"""


def level58() -> None:
    tiles = "".join(f'<path d="M0 {y} H1080" />' for y in range(90, 780, 90)) + \
        "".join(f'<path d="M{x} 0 V780" />' for x in range(90, 1080, 90))
    checks = "".join(f'<rect x="{x}" y="{y}" width="90" height="80" fill="#e2c9a8"/>'
                     for row, y in enumerate(range(780, 1260, 80))
                     for x in range((row % 2) * 90, 1080, 180))
    write_level(58, "background", 1080, 1260, f"""
<rect width="1080" height="780" fill="url(#wall)"/>
<g stroke="#9fd3dc" stroke-width="4">{tiles}</g>
<rect y="770" width="1080" height="16" fill="#8fc3cc" stroke="{OUT}" stroke-width="4"/>
<rect y="786" width="1080" height="474" fill="#f4e4d0"/>
{checks}
<ellipse cx="200" cy="180" rx="110" ry="128" fill="#ffe6a8" stroke="{OUT}" stroke-width="8"/>
<ellipse cx="200" cy="180" rx="88" ry="106" fill="url(#mirror)"/>
<path d="M150 120 L220 80 M140 180 L250 110" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
<rect x="730" y="70" width="290" height="16" rx="8" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<rect x="736" y="58" width="20" height="40" rx="6" fill="#9aa3b5" stroke="{OUT}" stroke-width="4"/>
<rect x="994" y="58" width="20" height="40" rx="6" fill="#9aa3b5" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="540" cy="1150" rx="300" ry="60" fill="#9b5de5" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="540" cy="1146" rx="250" ry="42" fill="#b98af0"/>
<ellipse cx="540" cy="940" rx="470" ry="36" fill="#000000" opacity="0.12"/>
<path d="M200 920 q-30 40 -10 60 h50 q10 -30 -10 -60 z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M880 920 q30 40 10 60 h-50 q-10 -30 10 -60 z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M100 590 Q96 900 280 930 H800 Q984 900 980 590 Z" fill="url(#tub)" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M150 700 Q170 860 300 890" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round" opacity="0.8"/>
<rect x="96" y="436" width="888" height="310" rx="155" fill="#ffffff" stroke="{OUT}" stroke-width="8"/>
<rect x="140" y="468" width="800" height="246" rx="123" fill="url(#basin)" stroke="#b8d8e6" stroke-width="5"/>
<ellipse cx="560" cy="640" rx="330" ry="56" fill="#ffffff" opacity="0.7"/>
<circle cx="270" cy="650" r="16" fill="#8a95a8" stroke="{OUT}" stroke-width="4"/>
<path d="M262 650 h16 M270 642 v16" stroke="{OUT}" stroke-width="3"/>
<path d="M286 650 q20 -30 10 -70" fill="none" stroke="#9aa3b5" stroke-width="4" stroke-dasharray="6 5"/>
<g transform="translate(420 404)">
<rect x="0" y="0" width="50" height="70" rx="14" fill="#06d6a0" stroke="{OUT}" stroke-width="5"/>
<rect x="14" y="-18" width="22" height="20" rx="5" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<rect x="10" y="22" width="30" height="22" rx="6" fill="#ffffff" opacity="0.7"/>
</g>
<g transform="translate(500 420)">
<ellipse cx="30" cy="44" rx="36" ry="22" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<circle cx="42" cy="18" r="20" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<path d="M58 18 l20 4 l-20 6 z" fill="#ff9f1c" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>
<circle cx="46" cy="13" r="4" fill="{DARK}"/>
</g>
<g transform="translate(930 1000)">
<path d="M-50 0 H50 L36 90 H-36 Z" fill="#e07a4f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M0 0 C-20 -60 -70 -80 -80 -130 C-30 -120 -10 -70 0 0 C10 -80 40 -140 80 -150 C70 -90 30 -50 0 0" fill="#4caf50" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
</g>
""", vertical("wall", "#d6f3f7", "#bfe9f0") + vertical("tub", "#ffffff", "#dbe9f2")
        + vertical("basin", "#cfe6f2", "#ffffff") + radial("mirror", "#eaf6ff", "#a9d4f0"))

    write_level(58, "spider", 140, 130, spider(False))
    write_level(58, "spider_happy", 140, 130, spider(True))

    stripes = "".join(f'<rect x="12" y="{y}" width="196" height="14" fill="#ffffff" opacity="0.85"/>' for y in (206, 230))
    fringe = "".join(f'<path d="M{x} 268 v22" stroke="{TOWEL_DARK}" stroke-width="6" stroke-linecap="round"/>'
                     for x in range(22, 210, 18))
    write_level(58, "towel", 220, 300, f"""
<path d="M12 40 Q110 14 208 40 V270 H12 Z" fill="{TOWEL}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 70 V250" stroke="{TOWEL_DARK}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
<path d="M80 70 V250" stroke="{TOWEL_DARK}" stroke-width="4" stroke-linecap="round" opacity="0.4"/>
{stripes}
{fringe}
<path d="M6 20 Q110 -6 214 20 V56 Q110 30 6 56 Z" fill="{TOWEL_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 34 Q110 14 190 34" fill="none" stroke="#ffb3c6" stroke-width="6" stroke-linecap="round"/>
""")
    # Over the back rim and down the inside to the floor of the bath: the spider's way up.
    write_level(58, "towel_bridge", 170, 300, f"""
<path d="M24 34 Q85 4 146 34 L156 150 Q140 230 150 290 H20 Q30 230 14 150 Z" fill="{TOWEL}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M20 30 Q85 0 150 30 V70 Q85 44 20 70 Z" fill="{TOWEL_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M22 240 Q85 252 148 240 M20 262 Q85 274 150 262" stroke="#ffffff" stroke-width="12" opacity="0.85" fill="none"/>
<path d="M50 90 Q44 170 52 230 M110 90 Q120 170 112 230" fill="none" stroke="{TOWEL_DARK}" stroke-width="5" stroke-linecap="round" opacity="0.5"/>
""")

    write_level(58, "faucet", 190, 160, f"""
<rect x="70" y="10" width="50" height="40" rx="8" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<path d="M80 50 V80 Q80 110 50 110 H30 V134 H52 Q112 134 112 80 V50 Z" fill="#dde3ec" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M94 58 V82 Q94 100 72 104" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="18" y="22" width="44" height="22" rx="10" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<rect x="128" y="22" width="44" height="22" rx="10" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
<path d="M40 140 q8 12 0 18 q-8 -6 0 -18 z" fill="#8fd0ff" stroke="{OUT}" stroke-width="3"/>
""")

    write_level(58, "slipper", 230, 120, f"""
<ellipse cx="115" cy="104" rx="100" ry="12" fill="#000000" opacity="0.15"/>
<path d="M14 80 Q10 40 70 36 H170 Q222 40 218 80 Q214 104 170 104 H60 Q16 104 14 80 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M120 40 Q150 10 200 40 Q214 70 190 80 H130 Q110 60 120 40 Z" fill="#7fb2ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="196" cy="36" r="18" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<path d="M40 76 Q80 66 120 74" fill="none" stroke="#bcd6ff" stroke-width="6" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 59: grandpa, and a park bench whose paint is still wet
# --------------------------------------------------------------------------
BENCH = "#5cb85c"   # the slats; the gloss fades into exactly this colour
BENCH_EDGE = "#3f8f3f"
IRON = "#3a2e4a"
SKIN = "#f6c9a6"
CARDIGAN = "#c2573a"
TROUSERS = "#6b7a99"


def bench(wet: bool) -> str:
    slats = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="{BENCH}" stroke="{OUT}" stroke-width="6"/>'
        f'<rect x="{x + 8}" y="{y + h - 12}" width="{w - 16}" height="7" rx="3" fill="{BENCH_EDGE}"/>'
        for x, y, w, h in ((40, 26, 520, 42), (40, 78, 520, 42), (40, 130, 520, 42),
                           (16, 190, 568, 34), (16, 230, 568, 34)))
    if wet:
        drops = "".join(f'<path d="M{x} 262 q-9 {d} 0 {d + 10} q9 -10 0 -{d + 10} z" fill="{BENCH}" stroke="{OUT}" stroke-width="3"/>'
                        for x, d in ((90, 18), (150, 10), (250, 24), (330, 12), (420, 20), (520, 14)))
        drops += "".join(f'<ellipse cx="{x}" cy="322" rx="14" ry="5" fill="{BENCH}" opacity="0.8"/>' for x in (250, 420))
    else:
        drops = "".join(f'<path d="M{x} 262 q-6 8 0 12 q6 -4 0 -12 z" fill="{BENCH_EDGE}"/>' for x in (90, 250, 420))
    return f"""
<ellipse cx="300" cy="322" rx="290" ry="8" fill="#000000" opacity="0.15"/>
<g fill="none" stroke="{IRON}" stroke-width="14" stroke-linecap="round">
<path d="M80 20 V320 M520 20 V320"/><path d="M80 250 Q40 290 60 320 M520 250 Q560 290 540 320"/>
</g>
{slats}
<g fill="{IRON}"><circle cx="80" cy="47" r="6"/><circle cx="520" cy="47" r="6"/><circle cx="80" cy="99" r="6"/>
<circle cx="520" cy="99" r="6"/><circle cx="80" cy="151" r="6"/><circle cx="520" cy="151" r="6"/></g>
{drops}
"""


def grandpa_head(cx: float, cy: float, happy: bool) -> str:
    if happy:
        eyes = closed_eye(cx - 22, cy - 2, 12) + closed_eye(cx + 22, cy - 2, 12)
        mouth = smile(cx, cy + 34, 16, "#7a1f3d")
        brows = ""
        extra = ""
    else:
        eyes = eye(cx - 22, cy - 4, 9, 0, 2, pupil=0.6) + eye(cx + 22, cy - 4, 9, 0, 2, pupil=0.6)
        mouth = f'<path d="M{cx - 14} {cy + 42} Q{cx} {cy + 32} {cx + 14} {cy + 42}" fill="none" stroke="#7a1f3d" stroke-width="5" stroke-linecap="round"/>'
        brows = (f'<path d="M{cx - 36} {cy - 22} L{cx - 12} {cy - 16} M{cx + 36} {cy - 22} L{cx + 12} {cy - 16}" '
                 f'stroke="#d9d9e3" stroke-width="7" stroke-linecap="round"/>')
        extra = f'<path d="M{cx + 58} {cy - 40} q10 18 0 26 q-10 -8 0 -26 z" fill="#8fd0ff" stroke="{OUT}" stroke-width="3"/>'
    return f"""
<circle cx="{cx - 60}" cy="{cy + 4}" r="12" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx + 60}" cy="{cy + 4}" r="12" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx}" cy="{cy}" r="60" fill="{SKIN}" stroke="{OUT}" stroke-width="6"/>
<path d="M{cx - 62} {cy - 6} Q{cx - 70} {cy - 40} {cx - 40} {cy - 46} Q{cx - 50} {cy - 20} {cx - 46} {cy + 4} Z" fill="#f2f2f7" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx + 62} {cy - 6} Q{cx + 70} {cy - 40} {cx + 40} {cy - 46} Q{cx + 50} {cy - 20} {cx + 46} {cy + 4} Z" fill="#f2f2f7" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx - 20} {cy - 52} Q{cx} {cy - 62} {cx + 20} {cy - 52}" fill="none" stroke="#ffe4d1" stroke-width="8" stroke-linecap="round"/>
{eyes}
<circle cx="{cx - 22}" cy="{cy - 4}" r="17" fill="none" stroke="{OUT}" stroke-width="4"/>
<circle cx="{cx + 22}" cy="{cy - 4}" r="17" fill="none" stroke="{OUT}" stroke-width="4"/>
<path d="M{cx - 5} {cy - 6} h10" stroke="{OUT}" stroke-width="4"/>
{brows}
<ellipse cx="{cx}" cy="{cy + 14}" rx="10" ry="8" fill="#e9a88a"/>
<path d="M{cx - 30} {cy + 30} Q{cx - 14} {cy + 16} {cx} {cy + 26} Q{cx + 14} {cy + 16} {cx + 30} {cy + 30} Q{cx + 14} {cy + 36} {cx} {cy + 30} Q{cx - 14} {cy + 36} {cx - 30} {cy + 30} Z" fill="#f2f2f7" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
{mouth}
{extra}
"""


def cane(x: float, top: float, bottom: float) -> str:
    return "".join(limb(f"M{x} {bottom} V{top} Q{x} {top - 26} {x - 24} {top - 26} Q{x - 44} {top - 26} {x - 44} {top - 8}",
                        "#a0643c", 8, ow=4))


def arm(d: str) -> str:
    return "".join(limb(d, CARDIGAN, 22))


def grandpa_standing() -> str:
    return f"""
<ellipse cx="120" cy="428" rx="96" ry="10" fill="#000000" opacity="0.15"/>
<rect x="72" y="290" width="40" height="128" rx="14" fill="{TROUSERS}" stroke="{OUT}" stroke-width="6"/>
<rect x="124" y="290" width="40" height="128" rx="14" fill="{TROUSERS}" stroke="{OUT}" stroke-width="6"/>
<path d="M60 426 Q60 404 92 404 H114 V426 Z M122 426 V404 H146 Q176 404 176 426 Z" fill="#5a3d2b" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{cane(206, 250, 424)}
<path d="M60 170 Q60 150 84 148 H156 Q180 150 180 170 L184 310 H56 Z" fill="{CARDIGAN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M100 150 L120 200 L140 150 Z" fill="#ffffff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M120 200 V306" stroke="{OUT}" stroke-width="4"/>
<g fill="#ffd23f" stroke="{OUT}" stroke-width="3"><circle cx="128" cy="226" r="6"/><circle cx="128" cy="256" r="6"/><circle cx="128" cy="286" r="6"/></g>
{arm("M64 176 Q30 240 50 292")}
<circle cx="50" cy="298" r="14" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
{arm("M176 176 Q206 210 204 252")}
<circle cx="204" cy="256" r="14" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
{grandpa_head(120, 84, False)}
"""


def grandpa_sitting() -> str:
    return f"""
<rect x="86" y="300" width="40" height="70" rx="14" fill="{TROUSERS}" stroke="{OUT}" stroke-width="6"/>
<rect x="174" y="300" width="40" height="70" rx="14" fill="{TROUSERS}" stroke="{OUT}" stroke-width="6"/>
<path d="M72 378 Q72 356 104 356 H128 V378 Z M172 378 V356 H196 Q228 356 228 378 Z" fill="#5a3d2b" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<rect x="76" y="256" width="148" height="56" rx="24" fill="{TROUSERS}" stroke="{OUT}" stroke-width="6"/>
{cane(270, 210, 376)}
<path d="M90 160 Q90 140 114 138 H186 Q210 140 210 160 L214 276 H86 Z" fill="{CARDIGAN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M130 140 L150 186 L170 140 Z" fill="#ffffff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<g fill="#ffd23f" stroke="{OUT}" stroke-width="3"><circle cx="158" cy="210" r="6"/><circle cx="158" cy="240" r="6"/></g>
{arm("M94 168 Q70 220 110 256")}
<circle cx="116" cy="258" r="14" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
{arm("M206 168 Q230 220 190 256")}
<circle cx="184" cy="258" r="14" fill="{SKIN}" stroke="{OUT}" stroke-width="5"/>
{grandpa_head(150, 76, True)}
<path d="M236 30 q12 -20 24 0 q12 20 -24 40 q-36 -20 -24 -40 q12 -20 24 0 z" fill="#ef476f" stroke="{OUT}" stroke-width="3"/>
"""


def level59() -> None:
    trees = "".join(
        f'<g transform="translate({x} {y})"><rect x="-18" y="0" width="36" height="{h}" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>'
        f'<circle cx="0" cy="-20" r="{r}" fill="#4caf50" stroke="{OUT}" stroke-width="6"/>'
        f'<circle cx="-{r // 2}" cy="10" r="{r * 2 // 3}" fill="#4caf50" stroke="{OUT}" stroke-width="6"/>'
        f'<circle cx="{r // 2}" cy="10" r="{r * 2 // 3}" fill="#4caf50" stroke="{OUT}" stroke-width="6"/>'
        f'<circle cx="0" cy="0" r="{r * 2 // 3}" fill="#4caf50"/>'
        f'<circle cx="-{r // 3}" cy="-{r // 2}" r="{r // 3}" fill="#7bc950"/></g>'
        for x, y, r, h in ((90, 420, 110, 200), (1000, 380, 100, 240)))
    flowers = "".join(f'<g transform="translate({x} {y})"><circle cx="-8" cy="0" r="8" fill="{c}"/><circle cx="8" cy="0" r="8" fill="{c}"/>'
                      f'<circle cx="0" cy="-8" r="8" fill="{c}"/><circle cx="0" cy="8" r="8" fill="{c}"/><circle r="6" fill="#ffd23f"/></g>'
                      for x, y, c in ((60, 760, "#ff8fab"), (110, 800, "#ffffff"), (980, 720, "#9b5de5"), (1030, 770, "#ff8fab")))
    write_level(59, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="820" cy="130" r="96" fill="#ffffff" opacity="0.5"/>
<circle cx="820" cy="130" r="70" fill="#ffd23f"/>
{cloud(240, 120, 0.9)}{cloud(560, 200, 0.6)}
<path d="M0 520 Q220 400 460 480 T900 450 T1080 470 V700 H0 Z" fill="#a5dd8a"/>
<rect y="600" width="1080" height="660" fill="url(#grass)"/>
{trees}
<g transform="translate(960 300)">
<rect x="-10" y="0" width="20" height="360" fill="#6b6b7a" stroke="{OUT}" stroke-width="5"/>
<path d="M-40 0 H40 L28 -60 H-28 Z" fill="#3a2e4a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-24 -6 H24 L16 -52 H-16 Z" fill="#fff3c4"/>
<rect x="-30" y="360" width="60" height="20" rx="6" fill="#6b6b7a" stroke="{OUT}" stroke-width="5"/>
</g>
<path d="M0 980 Q540 900 1080 980 V1260 H0 Z" fill="#e8d3a8" stroke="#c9b081" stroke-width="6"/>
<g fill="#c9b081">""" + "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5"/>' for x, y in
                              ((120, 1060), (300, 1120), (520, 1040), (700, 1180), (880, 1080), (1000, 1200), (400, 1220))) + f"""</g>
{flowers}
<g transform="translate(860 420)">
<rect x="-8" y="40" width="16" height="330" fill="#a0643c" stroke="{OUT}" stroke-width="5"/>
<rect x="-80" y="-40" width="160" height="120" rx="12" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<rect x="-68" y="-28" width="136" height="96" rx="8" fill="#ffe9a8"/>
<g transform="rotate(-35)">
<rect x="-10" y="-40" width="20" height="50" rx="6" fill="#a0643c" stroke="{OUT}" stroke-width="4"/>
<rect x="-14" y="8" width="28" height="12" fill="#c9ced9" stroke="{OUT}" stroke-width="4"/>
<path d="M-16 20 H16 L12 44 Q0 54 -12 44 Z" fill="{BENCH}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
</g>
<path d="M34 36 q-12 20 0 28 q12 -8 0 -28 z" fill="{BENCH}" stroke="{OUT}" stroke-width="4"/>
<path d="M-40 40 q-8 14 0 20 q8 -6 0 -20 z" fill="{BENCH}" stroke="{OUT}" stroke-width="3"/>
</g>
""", vertical("sky", "#8fd0ff", "#e6f6ff") + vertical("grass", "#8fd86a", "#67bb4c"))
    write_level(59, "bench_wet", 600, 330, bench(True))
    write_level(59, "bench_dry", 600, 330, bench(False))
    # White where the paint shines; the scene tints it towards BENCH until it no longer shows.
    streaks = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="8" rx="4" fill="#ffffff"/>'
                      for x, y, w in ((70, 36, 180), (330, 36, 140), (110, 88, 240), (400, 88, 100), (60, 140, 150),
                                      (300, 140, 210), (40, 198, 260), (360, 198, 160), (90, 238, 200), (420, 238, 120)))
    sparkles = "".join(f'<path d="{sparkle_path(x, y, 14)}" fill="#ffffff"/>' for x, y in ((262, 46), (480, 96), (220, 150), (330, 206), (540, 246)))
    write_level(59, "gloss", 600, 330, streaks + sparkles)
    # Where grandpa sat down too early: the seat of his trousers printed in the wet paint.
    write_level(59, "smudge", 200, 80, f"""
<path d="M16 40 Q24 6 100 10 Q176 6 184 40 Q176 74 100 70 Q24 74 16 40 Z" fill="#2f6f2f" opacity="0.85"/>
<path d="M100 14 V66" stroke="{BENCH}" stroke-width="6" stroke-linecap="round"/>
<path d="M34 40 Q64 22 88 38 M112 38 Q136 22 166 40" fill="none" stroke="{BENCH}" stroke-width="5" stroke-linecap="round"/>
<path d="M40 58 Q70 66 92 58 M108 58 Q130 66 160 58" fill="none" stroke="#1f4f1f" stroke-width="4" stroke-linecap="round"/>
""")
    write_level(59, "grandpa", 240, 440, grandpa_standing())
    write_level(59, "grandpa_sitting", 300, 390, grandpa_sitting())
    write_level(59, "paint_can", 200, 190, f"""
<ellipse cx="100" cy="176" rx="80" ry="10" fill="#000000" opacity="0.15"/>
<path d="M30 60 V160 Q100 186 170 160 V60 Z" fill="#c9ced9" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="30" y="96" width="140" height="44" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<rect x="44" y="104" width="30" height="28" rx="6" fill="{BENCH}"/>
<ellipse cx="100" cy="60" rx="70" ry="18" fill="{BENCH}" stroke="{OUT}" stroke-width="6"/>
<path d="M52 66 q-6 30 2 40 q8 -10 -2 -40 z" fill="{BENCH}" stroke="{OUT}" stroke-width="3"/>
<path d="M30 60 Q20 10 100 8 Q180 10 170 60" fill="none" stroke="{OUT}" stroke-width="5"/>
<g transform="rotate(24 130 40)">
<rect x="120" y="-30" width="20" height="70" rx="6" fill="#a0643c" stroke="{OUT}" stroke-width="4"/>
<rect x="116" y="36" width="28" height="14" fill="#c9ced9" stroke="{OUT}" stroke-width="4"/>
<path d="M114 50 H146 L142 78 Q130 88 118 78 Z" fill="{BENCH}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
</g>
""")


def make() -> list[Path]:
    return art_svg.collect(level58, level59)


if __name__ == "__main__":
    art_svg.run(make)
