"""Pictures of levels 62 and 63 (the stuck jam jar and the kite on a still day).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_62_63.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, limb, radial, sparkle_path, vertical, write_level


# --------------------------------------------------------------------------
# Level 62: a jam jar that only opens once the hot tap has warmed its lid
# --------------------------------------------------------------------------
JAM = "#d7263d"
LID = "#ef476f"


def jar_body(lid: bool) -> str:
    # The glass, the jam and the label; the lid is a picture of its own.
    top = "" if lid else (f'<ellipse cx="100" cy="58" rx="74" ry="16" fill="#b01e33" stroke="{OUT}" stroke-width="5"/>'
                          f'<ellipse cx="84" cy="54" rx="26" ry="6" fill="#ff8fa3" opacity="0.8"/>')
    return f"""
<ellipse cx="100" cy="242" rx="86" ry="8" fill="#000000" opacity="0.15"/>
<path d="M26 60 Q20 70 20 96 V214 Q20 240 46 240 H154 Q180 240 180 214 V96 Q180 70 174 60 Z" fill="#e8f4ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 84 Q28 96 28 110 V210 Q28 232 50 232 H150 Q172 232 172 210 V110 Q172 96 170 84 Z" fill="{JAM}"/>
<path d="M38 100 V206" stroke="#ff8fa3" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
<rect x="44" y="128" width="112" height="70" rx="14" fill="#fff8ec" stroke="{OUT}" stroke-width="4"/>
<path d="M100 146 q-22 0 -18 22 q6 18 18 22 q12 -4 18 -22 q4 -22 -18 -22 z" fill="#ef476f" stroke="{OUT}" stroke-width="3"/>
<path d="M90 144 q10 -10 20 0 q-10 6 -20 0 z" fill="#4caf50"/>
<g fill="#ffd23f"><circle cx="94" cy="160" r="2.5"/><circle cx="106" cy="162" r="2.5"/><circle cx="98" cy="174" r="2.5"/><circle cx="108" cy="176" r="2.5"/></g>
<path d="M150 96 V200" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>
<rect x="34" y="50" width="132" height="20" rx="6" fill="#dfeaf5" stroke="{OUT}" stroke-width="5"/>
{top}
"""


def lid(warm: bool) -> str:
    ridges = "".join(f'<path d="M{x} 24 V58" stroke="#b8304f" stroke-width="4" stroke-linecap="round"/>' for x in range(30, 190, 16))
    heat = ""
    if warm:
        heat = "".join(f'<path d="M{x} 18 q-8 -8 0 -14" fill="none" stroke="#ffd23f" stroke-width="4" stroke-linecap="round"/>'
                       for x in (60, 105, 150))
    colour = "#ff6b5e" if warm else LID
    return f"""
<rect x="10" y="20" width="190" height="44" rx="12" fill="{colour}" stroke="{OUT}" stroke-width="6"/>
{ridges}
<rect x="22" y="26" width="166" height="10" rx="5" fill="#ffffff" opacity="0.45"/>
{heat}
"""


def level62() -> None:
    tiles = "".join(f'<rect x="{x}" y="{y}" width="76" height="56" rx="6" fill="#ffffff" stroke="#d8e4ee" stroke-width="4"/>'
                    for y in range(400, 620, 60) for x in range(4 - (y // 60 % 2) * 38, 1080, 80))
    doors = "".join(f'<rect x="{x}" y="700" width="240" height="110" rx="14" fill="#7fb2ff" stroke="{OUT}" stroke-width="6"/>'
                    f'<rect x="{x + 90}" y="744" width="60" height="16" rx="8" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>'
                    f'<rect x="{x}" y="826" width="240" height="330" rx="16" fill="#7fb2ff" stroke="{OUT}" stroke-width="6"/>'
                    f'<rect x="{x + 24}" y="850" width="192" height="282" rx="10" fill="#9cc4ff"/>'
                    f'<circle cx="{x + 200}" cy="990" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>'
                    for x in (30, 290, 550, 810))
    doors += (f'<rect y="1170" width="1080" height="90" fill="#e2c9a8"/>'
              + "".join(f'<rect x="{x}" y="1170" width="90" height="90" fill="#d1b48c"/>' for x in range(0, 1080, 180))
              + f'<path d="M470 982 h56 v140 q-28 14 -56 0 z" fill="#ffffff" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
              + '<path d="M470 1030 h56 M470 1046 h56" stroke="#ef476f" stroke-width="8"/>')

    write_level(62, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="#fff1c9"/>
<g fill="#ffe3a0">""" + "".join(f'<circle cx="{x}" cy="{y}" r="6"/>' for y in range(40, 380, 70) for x in range(40 + (y // 70 % 2) * 40, 1080, 80)) + f"""</g>
<rect x="90" y="60" width="340" height="260" rx="14" fill="#8fd0ff" stroke="{OUT}" stroke-width="10"/>
<path d="M260 60 V320 M90 190 H430" stroke="{OUT}" stroke-width="8"/>
{cloud(200, 130, 0.5)}
<path d="M70 40 H450 V90 Q360 110 260 90 Q160 110 70 90 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="600" y="150" width="420" height="24" rx="8" fill="#a0643c" stroke="{OUT}" stroke-width="5"/>
<g stroke="{OUT}" stroke-width="5">
<rect x="630" y="70" width="70" height="80" rx="12" fill="#ffd23f"/><rect x="626" y="60" width="78" height="18" rx="6" fill="#4d96ff"/>
<rect x="730" y="90" width="60" height="60" rx="10" fill="#9b5de5"/><rect x="726" y="80" width="68" height="16" rx="6" fill="#ffd23f"/>
<rect x="820" y="60" width="80" height="90" rx="14" fill="#06d6a0"/><rect x="816" y="50" width="88" height="18" rx="6" fill="#ef476f"/>
</g>
{tiles}
{doors}
<rect x="0" y="610" width="1080" height="60" rx="6" fill="#d9a066" stroke="{OUT}" stroke-width="6"/>
<rect x="0" y="660" width="1080" height="20" fill="#b07a48"/>
<path d="M650 612 H990 L970 650 H670 Z" fill="#9aa3b5" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="820" cy="630" rx="150" ry="12" fill="#6b7488"/>
<g transform="translate(800 0)">
<rect x="-70" y="560" width="140" height="44" rx="10" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
<rect x="-14" y="300" width="28" height="270" rx="8" fill="#dde3ec" stroke="{OUT}" stroke-width="5"/>
<path d="M-14 310 Q-14 250 40 250 Q94 250 94 310 V340 H66 V314 Q66 280 40 280 Q14 280 14 310 Z" fill="#dde3ec" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-4 560 V320 Q-4 268 40 264" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
<rect x="62" y="336" width="36" height="14" rx="4" fill="#9aa3b5" stroke="{OUT}" stroke-width="4"/>
<rect x="-120" y="540" width="56" height="26" rx="10" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<rect x="64" y="540" width="56" height="26" rx="10" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
</g>
<g transform="translate(560 600)">
<ellipse cx="0" cy="4" rx="80" ry="14" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<path d="M-54 -4 Q-60 -64 -30 -70 Q0 -84 30 -70 Q60 -64 54 -4 Z" fill="#f2c27a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-42 -8 Q-46 -52 -22 -58 Q0 -68 22 -58 Q46 -52 42 -8 Z" fill="#fde7b8"/>
</g>
""")
    write_level(62, "jar", 200, 250, jar_body(True))
    write_level(62, "jar_open", 200, 250, jar_body(False) + f"""
<path d="M{100 - 14} 40 l-8 -18 M100 34 v-20 M{100 + 14} 40 l8 -18" stroke="#ffd23f" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(62, "lid", 210, 70, lid(False))
    write_level(62, "lid_warm", 210, 70, lid(True))
    write_level(62, "lid_off", 220, 110, f'<g transform="rotate(-18 110 55)">{lid(True)}</g>')
    write_level(62, "steam", 200, 150, "".join(
        f'<path d="M{x} 140 q-22 -24 0 -48 q22 -24 0 -48 q-18 -20 0 -36" fill="none" stroke="#ffffff" stroke-width="10" '
        f'stroke-linecap="round" opacity="0.85"/>' for x in (50, 100, 150)))
    write_level(62, "hot_water", 80, 300, f"""
<rect x="24" y="0" width="32" height="300" rx="14" fill="#8fd0ff" opacity="0.85"/>
<rect x="32" y="0" width="8" height="290" rx="4" fill="#ffffff" opacity="0.8"/>
<g fill="#ffffff" opacity="0.9"><circle cx="14" cy="286" r="8"/><circle cx="66" cy="280" r="9"/><circle cx="6" cy="266" r="5"/><circle cx="74" cy="260" r="5"/></g>
""")
    write_level(62, "hammer", 240, 100, f"""
<ellipse cx="120" cy="92" rx="100" ry="8" fill="#000000" opacity="0.15"/>
<rect x="60" y="42" width="170" height="26" rx="12" fill="#a0643c" stroke="{OUT}" stroke-width="6"/>
<path d="M80 50 H220" stroke="#c98a5b" stroke-width="6" stroke-linecap="round"/>
<path d="M10 20 H70 V88 H10 Q0 54 10 20 Z" fill="#8a95a8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="18" y="28" width="14" height="50" rx="6" fill="#c9ced9"/>
""")


# --------------------------------------------------------------------------
# Level 63: not a breath of wind; the kite rises once the girl runs
# --------------------------------------------------------------------------
DRESS = "#ffd23f"
HAIR = "#8a5a3b"
GIRL_SKIN = "#f2c19b"


def girl_head(cx: float, cy: float, happy: bool) -> str:
    if happy:
        eyes = (f'<path d="M{cx - 26} {cy} Q{cx - 16} {cy - 12} {cx - 6} {cy}" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M{cx + 6} {cy} Q{cx + 16} {cy - 12} {cx + 26} {cy}" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>')
        mouth = f'<path d="M{cx - 16} {cy + 20} Q{cx} {cy + 42} {cx + 16} {cy + 20} Z" fill="#7a1f3d" stroke="{DARK}" stroke-width="3"/>'
    else:
        eyes = eye(cx - 16, cy, 9, 0, 2, outline=True) + eye(cx + 16, cy, 9, 0, 2, outline=True)
        mouth = f'<path d="M{cx - 12} {cy + 28} Q{cx} {cy + 20} {cx + 12} {cy + 28}" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
    return f"""
<circle cx="{cx - 50}" cy="{cy + 10}" r="16" fill="{HAIR}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx + 50}" cy="{cy + 10}" r="16" fill="{HAIR}" stroke="{OUT}" stroke-width="5"/>
<circle cx="{cx - 44}" cy="{cy - 4}" r="6" fill="#ef476f"/><circle cx="{cx + 44}" cy="{cy - 4}" r="6" fill="#ef476f"/>
<circle cx="{cx}" cy="{cy}" r="46" fill="{GIRL_SKIN}" stroke="{OUT}" stroke-width="6"/>
<path d="M{cx - 46} {cy - 2} Q{cx - 44} {cy - 50} {cx} {cy - 50} Q{cx + 44} {cy - 50} {cx + 46} {cy - 2} Q{cx + 20} {cy - 30} {cx} {cy - 22} Q{cx - 24} {cy - 30} {cx - 46} {cy - 2} Z" fill="{HAIR}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{eyes}
<circle cx="{cx - 28}" cy="{cy + 16}" r="7" fill="#ff8fab" opacity="0.8"/><circle cx="{cx + 28}" cy="{cy + 16}" r="7" fill="#ff8fab" opacity="0.8"/>
{mouth}
"""


def girl(cx: float, legs: tuple[str, ...], shoes: str, arms: tuple[str, ...], happy: bool, extra: str) -> str:
    """The girl in her yellow dress; legs, shoes and arms say whether she stands or runs."""
    limbs_of = lambda ds: "".join("".join(limb(d, GIRL_SKIN, 18)) for d in ds)
    return f"""
<ellipse cx="{cx}" cy="370" rx="76" ry="8" fill="#000000" opacity="0.15"/>
{extra}
{limbs_of(legs)}
<path d="{shoes}" fill="#ef476f" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx - 36} 150 Q{cx} 136 {cx + 36} 150 L{cx + 72} 298 Q{cx} 316 {cx - 72} 298 Z" fill="{DRESS}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M{cx - 52} 268 Q{cx} 283 {cx + 52} 268" fill="none" stroke="#ff9f1c" stroke-width="8" stroke-linecap="round"/>
{limbs_of(arms)}
{girl_head(cx, 90, happy)}
"""


def kite(tail_down: bool) -> str:
    bows = ((96, 196), (84, 236), (100, 276)) if tail_down else ((150, 168), (186, 176), (216, 166))
    tail = ("M100 160 Q80 200 100 236 T96 300" if tail_down else "M100 160 Q140 180 170 168 T230 170")
    return f"""
<path d="{tail}" fill="none" stroke="{OUT}" stroke-width="4"/>
""" + "".join(f'<path d="M{x - 12} {y - 8} L{x + 12} {y + 8} M{x - 12} {y + 8} L{x + 12} {y - 8}" stroke="#ef476f" stroke-width="8" stroke-linecap="round"/>' for x, y in bows) + f"""
<path d="M100 10 L170 80 L100 160 L30 80 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M100 10 L170 80 L100 80 Z" fill="#ef476f"/><path d="M100 160 L30 80 L100 80 Z" fill="#ef476f"/>
<path d="M100 10 L170 80 L100 160 L30 80 Z M100 10 V160 M30 80 H170" fill="none" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
"""


def level63() -> None:
    grass = "".join(f'<path d="M{x} {y} l6 -24 l6 24 z"/>' for x, y in
                    ((60, 860), (200, 1000), (330, 900), (470, 1120), (610, 960), (760, 1060), (900, 880), (1010, 1150), (140, 1180)))
    write_level(63, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="170" cy="150" r="70" fill="#ffd23f"/>
{cloud(520, 120, 0.7)}{cloud(840, 220, 0.5)}
<path d="M0 600 Q200 470 440 560 T880 520 T1080 540 V760 H0 Z" fill="#a5dd8a"/>
<path d="M0 680 Q300 600 600 670 T1080 650 V1260 H0 Z" fill="url(#grass)"/>
<g fill="#4caf50">{grass}</g>
<g stroke="{OUT}" stroke-width="6" fill="#5fb84a"><circle cx="960" cy="740" r="50"/><circle cx="1030" cy="730" r="60"/><circle cx="1000" cy="700" r="46"/></g>
<g fill="#ff8fab"><circle cx="950" cy="720" r="8"/><circle cx="1020" cy="700" r="8"/><circle cx="1040" cy="750" r="8"/></g>
<g transform="translate(120 560)">
<rect x="-6" y="-260" width="12" height="300" fill="#c9ced9" stroke="{OUT}" stroke-width="4"/>
<circle cx="0" cy="-266" r="10" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<path d="M6 -252 Q40 -240 44 -200 Q50 -150 30 -110 Q20 -96 6 -100 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M14 -236 Q34 -220 36 -196 Q40 -160 24 -126" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>
</g>
<g transform="translate(330 590)">
<rect x="-14" y="-40" width="28" height="70" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<path d="M0 -160 Q60 -150 50 -80 Q50 -30 0 -34 Q-50 -30 -50 -80 Q-60 -150 0 -160 Z" fill="#4caf50" stroke="{OUT}" stroke-width="6"/>
</g>
""" + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff"/><circle cx="{x}" cy="{y}" r="3" fill="#ffd23f"/>'
            for x, y in ((300, 1100), (700, 1180), (960, 980), (80, 1040))) + f"""
""", vertical("sky", "#8fd0ff", "#e6f6ff") + vertical("grass", "#8fd86a", "#67bb4c"))

    # Standing with the string in one hand; the string runs down to the kite on the grass at her feet.
    write_level(63, "girl", 240, 380, girl(120, ("M96 290 V356", "M144 290 V356"),
                                          "M80 360 h30 v12 h-36 z M140 360 h30 l6 12 h-36 z",
                                          ("M88 162 Q56 200 64 240", "M152 162 Q180 196 184 230"), False,
                                          f'<path d="M184 230 Q230 300 240 370" fill="none" stroke="{OUT}" stroke-width="3"/>'))
    write_level(63, "kite_ground", 240, 170, f'<g transform="translate(20 150) rotate(-80)">{kite(True)}</g>')
    # The kite high on its string: the string hangs down to the girl's raised hand below it.
    write_level(63, "kite_flying", 240, 460, f"""
<path d="M100 150 Q60 300 20 460" fill="none" stroke="{OUT}" stroke-width="3"/>
{kite(False)}
""")
    write_level(63, "girl_running", 260, 380, girl(130, ("M110 290 L70 340", "M150 290 L190 350"),
                                                  "M48 330 h30 l4 14 h-36 z M180 340 h30 l6 14 h-36 z",
                                                  ("M98 164 Q60 180 40 216", "M162 164 Q190 120 200 60"), True,
                                                  '<g stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9">'
                                                  '<path d="M10 200 H40 M0 240 H30 M14 280 H44"/></g>'))
    write_level(63, "windmill", 260, 460, f"""
<ellipse cx="130" cy="452" rx="90" ry="8" fill="#000000" opacity="0.15"/>
<path d="M90 450 L106 160 H154 L170 450 Z" fill="#fff8ec" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M110 450 V390 Q130 370 150 390 V450 Z" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<rect x="116" y="250" width="28" height="34" rx="6" fill="#8fd0ff" stroke="{OUT}" stroke-width="4"/>
<path d="M100 166 Q130 120 160 166 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<g transform="translate(130 150)">""" + "".join(
        f'<g transform="rotate({a})"><rect x="-10" y="-120" width="20" height="110" fill="#a0643c" stroke="{OUT}" stroke-width="4"/>'
        f'<rect x="10" y="-118" width="34" height="92" fill="#ffffff" stroke="{OUT}" stroke-width="4"/></g>' for a in (10, 100, 190, 280)) + f"""
<circle r="14" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/></g>
""")


def make() -> list[Path]:
    return art_svg.collect(level62, level63)


if __name__ == "__main__":
    art_svg.run(make)
