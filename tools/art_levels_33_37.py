"""Pictures of levels 33 to 37 (things put in place, counted and merged).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_33_37.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math

from pathlib import Path

import art_svg
from art_svg import OUT, cloud, eye, vertical, write_level


# --------------------------------------------------------------------------
# Level 33: six eggs for the box (five in sight, one under the hen)
# --------------------------------------------------------------------------
def level33() -> None:
    planks = "".join(f'<rect x="{x}" y="0" width="132" height="560" fill="{c}"/>'
                     for x, c in zip(range(0, 1080, 135), ("#c98a5b", "#d29563") * 4))
    straw = "".join(f'<path d="M{x} {y} l{dx} -14" stroke="#e8b84a" stroke-width="5" stroke-linecap="round"/>'
                    for x, y, dx in ((60, 640, 30), (180, 700, -24), (320, 660, 28), (460, 720, -30), (610, 650, 26),
                                     (760, 710, -22), (900, 660, 30), (1010, 720, -26), (120, 900, 24),
                                     (380, 960, -28), (700, 930, 30), (960, 980, -24), (240, 1120, 26),
                                     (560, 1180, -30), (860, 1150, 28)))
    write_level(33, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="#f4d27a"/>
{planks}
<g stroke="#a8703f" stroke-width="4" opacity="0.7">{"".join(f'<path d="M{x} 0 V560"/>' for x in range(133, 1080, 135))}</g>
<rect x="380" y="70" width="320" height="240" rx="16" fill="#9ccfff" stroke="#7a5236" stroke-width="14"/>
<path d="M540 70 V310 M380 190 H700" stroke="#7a5236" stroke-width="10"/>
<circle cx="450" cy="130" r="30" fill="#ffe066"/>
<path d="M380 290 Q480 240 560 280 T700 270 V310 H380 Z" fill="#7cc46a"/>
<rect x="250" y="418" width="600" height="26" rx="6" fill="#8a5a33" stroke="#6b4226" stroke-width="4"/>
<path d="M300 444 l30 50 M800 444 l-30 50" stroke="#6b4226" stroke-width="12" stroke-linecap="round"/>
<rect x="0" y="540" width="1080" height="36" fill="#a8703f"/>
<path d="M0 576 H1080 V1260 H0 Z" fill="#f2c75c"/>
{straw}
""")

    write_level(33, "carton", 620, 300, f"""
<path d="M30 20 H590 L570 110 H50 Z" fill="#c7b299" stroke="#8a7357" stroke-width="6" stroke-linejoin="round"/>
<path d="M80 40 H540" stroke="#ae9878" stroke-width="6" stroke-linecap="round"/>
<path d="M20 110 H600 L570 290 H50 Z" fill="#d8c4a8" stroke="#8a7357" stroke-width="6" stroke-linejoin="round"/>
{"".join(f'<ellipse cx="{x}" cy="{y}" rx="70" ry="38" fill="#b59e80" stroke="#8a7357" stroke-width="5"/>'
         for x in (130, 310, 490) for y in (160, 240))}
""")

    write_level(33, "egg", 110, 140, """
<ellipse cx="55" cy="76" rx="48" ry="60" fill="#fff4e2" stroke="#c9a97a" stroke-width="5"/>
<ellipse cx="38" cy="56" rx="11" ry="20" fill="#ffffff" opacity="0.9"/>
<circle cx="74" cy="100" r="4" fill="#e8d3b0"/><circle cx="62" cy="116" r="3" fill="#e8d3b0"/>
""")

    write_level(33, "egg_in_box", 120, 120, """
<ellipse cx="60" cy="60" rx="44" ry="42" fill="#fff4e2" stroke="#c9a97a" stroke-width="5"/>
<ellipse cx="44" cy="46" rx="11" ry="14" fill="#ffffff" opacity="0.9"/>
<path d="M6 78 Q60 126 114 78 Q60 98 6 78 Z" fill="#b59e80" stroke="#8a7357" stroke-width="5" stroke-linejoin="round"/>
""")

    dimples = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#dde3ea"/>'
                      for x, y in ((35, 35), (55, 28), (75, 35), (28, 55), (48, 50), (68, 50), (85, 58), (35, 75),
                                   (55, 70), (75, 75), (45, 90), (65, 92)))
    write_level(33, "golf_ball", 110, 110, f"""
<circle cx="55" cy="58" r="48" fill="#ffffff" stroke="#b4bcc6" stroke-width="5"/>
{dimples}
<path d="M22 80 Q55 108 90 80" stroke="#c8d0da" stroke-width="5" fill="none"/>
""")

    feathers = "".join(f'<path d="M{x} {y} q18 -22 36 0" stroke="#d9d0c4" stroke-width="5" fill="none"/>'
                       for x, y in ((120, 200), (160, 230), (200, 200), (140, 260), (190, 270), (230, 240)))
    write_level(33, "hen", 380, 340, f"""
<ellipse cx="200" cy="316" rx="170" ry="22" fill="#d9a93e"/>
<path d="M40 300 Q30 240 70 200 L20 120 Q70 140 90 170 Q140 130 220 140 Q300 150 330 230 Q350 300 300 310 Z"
 fill="#ffffff" stroke="#3a2e4a" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 120 Q60 110 90 170 M20 150 Q55 150 84 186" stroke="#3a2e4a" stroke-width="5" fill="none"/>
{feathers}
<path d="M120 210 Q190 180 240 250 Q180 280 120 250 Z" fill="#f2ede6" stroke="#3a2e4a" stroke-width="5"/>
<circle cx="300" cy="120" r="62" fill="#ffffff" stroke="#3a2e4a" stroke-width="6"/>
<path d="M270 64 Q280 30 300 56 Q310 24 326 58 Q346 40 340 76 Z" fill="#ef476f" stroke="#3a2e4a" stroke-width="5"
 stroke-linejoin="round"/>
<polygon points="356,112 392,128 356,140" fill="#ff9f1c" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<path d="M350 144 Q362 170 344 176 Q334 160 346 146 Z" fill="#ef476f"/>
{eye(318, 104, 12, 3)}
<path d="M282 150 Q290 160 300 150" stroke="#3a2e4a" stroke-width="4" fill="none" stroke-linecap="round"/>
""")

    write_level(33, "nest", 300, 120, f"""
<ellipse cx="150" cy="70" rx="140" ry="44" fill="#d9a93e" stroke="#a8703f" stroke-width="6"/>
<ellipse cx="150" cy="58" rx="100" ry="22" fill="#a8703f"/>
{"".join(f'<path d="M{x} {y} l{d} 18" stroke="#f2c75c" stroke-width="6" stroke-linecap="round"/>'
         for x, y, d in ((30, 70, 30), (80, 96, 40), (150, 100, -30), (200, 92, 36), (250, 74, -30), (110, 40, 30),
                         (190, 40, -28)))}
""")


# --------------------------------------------------------------------------
# Level 34: the torn postcard (the lake mirrors the sun, so the moon is wrong)
# --------------------------------------------------------------------------
SKY34 = vertical("sky", "#7cc6ff", "#d8f0ff")
LAKE34 = vertical("lake", "#4aa3d8", "#2a6fa8")


def mountain34(dx: float, dy: float, flip: bool = False) -> str:
    """The snowy peak and its hills, drawn in postcard coordinates, shifted by (dx, dy)."""
    body = ('<polygon points="0,240 120,60 180,110 260,0 420,240" fill="#7d6fa8"/>'
            '<polygon points="260,0 220,58 246,50 262,72 286,46 312,60" fill="#ffffff"/>'
            '<polygon points="120,60 96,96 116,90 132,104 150,84" fill="#ffffff"/>'
            '<path d="M0 240 Q90 170 200 206 T420 190 V240 Z" fill="#5cb85c"/>'
            '<g fill="#2f7d5b"><polygon points="40,240 60,190 80,240"/><polygon points="330,240 350,186 370,240"/>'
            '<polygon points="372,240 388,200 404,240"/></g>')
    if flip:
        return f'<g transform="translate({dx} {dy + 240}) scale(1 -1)" opacity="0.55">{body}</g>'
    return f'<g transform="translate({dx} {dy})">{body}</g>'


def level34() -> None:
    grain = "".join(f'<path d="M0 {y} Q270 {y - 14} 540 {y} T1080 {y}" stroke="#a86d3f" stroke-width="5" fill="none" '
                    f'opacity="0.5"/>' for y in range(60, 1260, 110))
    write_level(34, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="#c98a5b"/>
{grain}
<g transform="translate(80 360) rotate(80)"><rect x="-120" y="-16" width="240" height="32" rx="8" fill="#ffd23f"
 stroke="#3a2e4a" stroke-width="5"/><polygon points="-120,-16 -160,0 -120,16" fill="#f4d2a0" stroke="#3a2e4a" stroke-width="5"
 stroke-linejoin="round"/><circle cx="-152" cy="0" r="5" fill="#3a2e4a"/><rect x="96" y="-16" width="24" height="32" fill="#ef476f"/></g>
""")

    holes = ('<circle cx="130" cy="110" r="80" fill="#8a5a33" stroke="#5e3b1f" stroke-width="5"/>'
             '<rect x="300" y="90" width="420" height="240" fill="#8a5a33" stroke="#5e3b1f" stroke-width="5"/>'
             '<rect x="40" y="330" width="680" height="230" fill="#8a5a33" stroke="#5e3b1f" stroke-width="5"/>'
             '<rect x="250" y="560" width="220" height="110" fill="#8a5a33" stroke="#5e3b1f" stroke-width="5"/>')
    ripples = "".join(f'<path d="M{x} {y} h{w}" stroke="#ffffff" stroke-width="4" opacity="0.5" stroke-linecap="round"/>'
                      for x, y, w in ((60, 600, 120), (520, 610, 150), (600, 650, 90), (90, 650, 80)))
    write_level(34, "postcard", 760, 680, f"""
<rect x="4" y="4" width="752" height="672" rx="12" fill="#ffffff" stroke="#3a2e4a" stroke-width="6"/>
<rect x="24" y="24" width="712" height="306" fill="url(#sky)"/>
<rect x="24" y="330" width="712" height="326" fill="url(#lake)"/>
{cloud(560, 60, 0.5)}
{ripples}
{holes}
<path d="M300 90 l20 -12 l16 12 l22 -10 M720 330 l10 -14 M40 560 l14 12 l18 -8 M470 670 l-14 -10"
 stroke="#5e3b1f" stroke-width="4" fill="none"/>
""", SKY34 + LAKE34)

    rays = "".join(f'<path d="M80 80 L{80 + 76 * math.cos(a / 8 * 6.2832):.1f} '
                   f'{80 + 76 * math.sin(a / 8 * 6.2832):.1f}" stroke="#ff9f1c" stroke-width="10" '
                   f'stroke-linecap="round"/>' for a in range(8))
    write_level(34, "sun", 160, 160, f"""
<circle cx="80" cy="80" r="78" fill="url(#sky)"/>
{rays}
<circle cx="80" cy="80" r="46" fill="#ffd23f" stroke="#ff9f1c" stroke-width="6"/>
<path d="M62 90 Q80 104 98 90" stroke="#3a2e4a" stroke-width="5" fill="none" stroke-linecap="round"/>
<circle cx="66" cy="74" r="5" fill="#3a2e4a"/><circle cx="94" cy="74" r="5" fill="#3a2e4a"/>
""", SKY34)

    write_level(34, "moon", 160, 160, """
<circle cx="80" cy="80" r="78" fill="#1f2a5a"/>
<g fill="#ffffff"><circle cx="26" cy="40" r="3"/><circle cx="130" cy="30" r="2.5"/><circle cx="140" cy="120" r="3"/></g>
<circle cx="80" cy="80" r="52" fill="#f2efe2" stroke="#c9c3a8" stroke-width="6"/>
<g fill="#ddd6bc"><circle cx="62" cy="62" r="12"/><circle cx="100" cy="94" r="9"/><circle cx="70" cy="106" r="6"/></g>
""")

    write_level(34, "mountain", 420, 240, f"""
<rect width="420" height="240" fill="url(#sky)"/>
{mountain34(0, 0)}
""", vertical("sky", "#a4d8ff", "#d8f0ff"))

    glints = "".join(f'<path d="M{x} {y} h{w}" stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>'
                     for x, y, w in ((300, 60, 140), (420, 130, 160), (330, 190, 120), (520, 40, 110)))
    write_level(34, "reflection", 680, 230, f"""
<rect width="680" height="230" fill="url(#lake)"/>
{mountain34(260, 0, flip=True)}
<ellipse cx="90" cy="176" rx="50" ry="20" fill="#ffd23f" opacity="0.9"/>
<g stroke="#ffd23f" stroke-width="8" stroke-linecap="round" opacity="0.8"><path d="M60 136 h60 M74 110 h32 M46 212 h88"/></g>
{glints}
""", vertical("lake", "#4aa3d8", "#3a8ac4"))

    write_level(34, "boat", 220, 110, """
<rect width="220" height="110" fill="#3579b4"/>
<path d="M30 76 H190 L166 100 H54 Z" fill="#ef476f" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<path d="M108 76 V8" stroke="#3a2e4a" stroke-width="6"/>
<polygon points="112,10 112,70 170,70" fill="#ffffff" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<polygon points="104,20 104,70 60,70" fill="#ffd23f" stroke="#3a2e4a" stroke-width="5" stroke-linejoin="round"/>
<path d="M20 104 h40 M150 104 h50" stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 35: the hungry shark (the little fish join the shoal, which scares it off)
# --------------------------------------------------------------------------
def fish(x: float, y: float, scale: float, body: str, fin: str, left: bool = False) -> str:
    """A small fish facing right (or left), centred on (x, y)."""
    flip = " scale(-1 1)" if left else ""
    return (f'<g transform="translate({x} {y}) scale({scale}){flip}">'
            f'<polygon points="-40,0 -62,-20 -62,20" fill="{fin}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
            f'<ellipse cx="0" cy="0" rx="44" ry="26" fill="{body}" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M-6 -24 Q6 -40 20 -22" fill="{fin}" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M8 -18 Q0 0 8 18" stroke="{OUT}" stroke-width="3" fill="none" opacity="0.6"/>'
            f'<circle cx="24" cy="-6" r="7" fill="#ffffff"/><circle cx="26" cy="-6" r="3.5" fill="#2e2438"/></g>')


def shoal(count: int) -> str:
    """Blue fish in a swirl, the first ones in the middle; all face left."""
    spots = [(220, 170), (150, 130), (290, 130), (160, 220), (290, 215), (90, 175), (360, 175), (220, 90), (225, 255),
             (100, 90), (340, 85), (95, 260), (350, 265), (40, 130), (400, 130), (40, 220), (400, 220), (160, 50),
             (285, 45), (165, 300), (290, 300), (220, 20), (220, 320)]
    return "".join(fish(x, y, 0.62, "#4cc9f0", "#2f8fbf", left=True) for x, y in spots[:count])


def level35() -> None:
    weeds = "".join(f'<path d="M{x} 1260 Q{x - 30} {1160 - h / 2} {x} {1260 - h} Q{x + 30} {1160 - h / 2} {x + 10} 1260 Z" '
                    f'fill="#2f9e6b" stroke="#1f7a50" stroke-width="4"/>'
                    for x, h in ((60, 260), (110, 180), (980, 300), (1030, 200), (560, 140), (600, 200)))
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>'
                      for x, y, r in ((140, 300, 12), (160, 250, 8), (150, 210, 5), (900, 420, 10), (920, 380, 6),
                                      (520, 180, 9), (540, 140, 5)))
    write_level(35, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sea)"/>
<g fill="#ffffff" opacity="0.12"><polygon points="200,0 300,0 120,700 40,700"/><polygon points="600,0 680,0 560,800 480,800"/>
<polygon points="900,0 960,0 900,600 840,600"/></g>
{bubbles}
<path d="M0 1100 Q270 1040 540 1090 T1080 1080 V1260 H0 Z" fill="#f2d49b"/>
<g fill="#d9b77a"><ellipse cx="300" cy="1170" rx="40" ry="10"/><ellipse cx="780" cy="1200" rx="60" ry="12"/></g>
<g fill="#8d7b9c" stroke="#5e4f6e" stroke-width="5"><path d="M700 1110 Q760 1020 840 1060 Q900 1080 880 1120 Z"/>
<path d="M200 1110 Q240 1060 290 1090 Q310 1110 290 1120 Z"/></g>
{weeds}
<g transform="translate(420 1160)"><path d="M0 0 L-30 -40 L0 -30 L30 -40 Z" fill="#ff8fab" stroke="#3a2e4a" stroke-width="4"/>
<circle cx="0" cy="-26" r="10" fill="#ffd23f" stroke="#3a2e4a" stroke-width="4"/></g>
""", vertical("sea", "#5ec8f2", "#1d5f9e"))

    write_level(35, "shark", 480, 240, f"""
<path d="M300 110 L420 40 L400 120 L430 200 Z" fill="#7f93a8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M20 130 Q80 40 230 50 Q340 56 380 120 Q330 190 200 196 Q70 196 20 130 Z" fill="#94a9bf" stroke="{OUT}"
 stroke-width="6" stroke-linejoin="round"/>
<path d="M40 140 Q120 190 220 186 Q320 180 370 128 Q300 170 200 172 Q110 172 40 140 Z" fill="#e8eef4"/>
<path d="M170 52 L220 0 L250 54 Z" fill="#7f93a8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M180 180 L220 226 L240 182 Z" fill="#7f93a8" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M28 136 Q60 150 100 142 L90 160 Q60 166 34 150 Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="4"/>
<path d="M40 142 l6 8 l6 -7 l6 8 l6 -8 l6 8 l6 -8 l6 8" stroke="#ffffff" stroke-width="4" fill="none"/>
<circle cx="80" cy="104" r="14" fill="#ffffff" stroke="{OUT}" stroke-width="4"/><circle cx="76" cy="106" r="7" fill="#2e2438"/>
<path d="M62 84 L100 94" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
<path d="M130 100 v30 M146 100 v30 M162 102 v28" stroke="#6d8197" stroke-width="4" stroke-linecap="round"/>
""")

    write_level(35, "little_fish", 150, 100, fish(84, 54, 1.3, "#ff9f1c", "#ef476f", left=True))
    write_level(35, "small_shoal", 440, 340, shoal(5))
    write_level(35, "bigger_shoal", 440, 340, shoal(12) + fish(225, 90, 0.7, "#ff9f1c", "#ef476f", left=True))
    write_level(35, "biggest_shoal", 440, 340, shoal(23) + fish(225, 90, 0.7, "#ff9f1c", "#ef476f", left=True)
          + fish(220, 255, 0.7, "#ff9f1c", "#ef476f", left=True))

    write_level(35, "fright", 160, 140, f"""
<g stroke="{OUT}" stroke-width="6" stroke-linecap="round" fill="none"><path d="M30 40 L10 20 M60 30 L56 4 M90 36 L104 12"/></g>
<g fill="#bde8ff" stroke="{OUT}" stroke-width="4"><path d="M120 60 Q140 90 120 100 Q100 90 120 60 Z"/>
<path d="M40 80 Q56 104 40 112 Q24 104 40 80 Z"/></g>
""")

    write_level(35, "worm", 140, 260, f"""
<path d="M70 0 V150" stroke="#ffffff" stroke-width="3" opacity="0.9"/>
<path d="M70 150 V210 Q70 240 96 236 Q116 230 110 206" stroke="#8d99a6" stroke-width="8" fill="none" stroke-linecap="round"/>
<polygon points="104,200 120,212 108,218" fill="#8d99a6"/>
<path d="M70 150 Q40 160 56 180 Q74 200 48 214 Q24 228 44 246" stroke="#ff7a9a" stroke-width="18" fill="none"
 stroke-linecap="round"/>
<path d="M58 172 l10 -4 M52 204 l10 4" stroke="#e0567a" stroke-width="4" stroke-linecap="round"/>
<circle cx="40" cy="244" r="3" fill="#2e2438"/>
""")


# --------------------------------------------------------------------------
# Level 36: two taps without handles (the second handle poses as a flower)
# --------------------------------------------------------------------------
def wheel(cx: float, cy: float, r: float) -> str:
    """A red five-spoked tap handle seen from the front."""
    spokes = "".join(f'<path d="M{cx} {cy} L{cx + r * math.cos(a * 1.2566 - 1.5708):.1f} '
                     f'{cy + r * math.sin(a * 1.2566 - 1.5708):.1f}" stroke="#c0392b" stroke-width="{r * 0.2:.1f}" '
                     f'stroke-linecap="round"/>' for a in range(5))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{OUT}" stroke-width="{r * 0.28 + 6:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#ef476f" stroke-width="{r * 0.28:.1f}"/>'
            f'{spokes}<circle cx="{cx}" cy="{cy}" r="{r * 0.26:.1f}" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.09:.1f}" fill="{OUT}"/>')


def tap_body(x: float) -> str:
    """A tap on the pipe, its stem bare, its spout pointing down and right."""
    return (f'<g transform="translate({x} 0)">'
            f'<rect x="-22" y="100" width="44" height="60" fill="#9aa6b2" stroke="{OUT}" stroke-width="6"/>'
            f'<rect x="-52" y="150" width="104" height="70" rx="20" fill="#b5c0cb" stroke="{OUT}" stroke-width="6"/>'
            f'<path d="M30 190 H76 Q96 190 96 212 V250 H60 V226 H30 Z" fill="#b5c0cb" stroke="{OUT}" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            f'<rect x="-12" y="60" width="24" height="36" fill="#6d7a87" stroke="{OUT}" stroke-width="5"/>'
            f'<rect x="-36" y="162" width="30" height="12" rx="6" fill="#ffffff" opacity="0.6"/></g>')


def flower_bed(dry: bool) -> str:
    out = []
    for i, x in enumerate((50, 140, 230, 320, 410, 500, 590, 680)):
        colour = ("#ffd23f", "#f15bb5", "#9b5de5", "#ff9f1c")[i % 4]
        if dry:
            out.append(f'<path d="M{x} 240 Q{x + 4} 140 {x + 40} 120" stroke="#9c8a4a" stroke-width="8" fill="none"/>'
                       f'<g transform="translate({x + 44} 132) rotate(40)"><ellipse cx="0" cy="0" rx="26" ry="18" '
                       f'fill="{colour}" opacity="0.55" stroke="{OUT}" stroke-width="4"/>'
                       f'<circle cx="0" cy="0" r="9" fill="#a07a3a"/></g>'
                       f'<path d="M{x + 2} 200 q-24 -4 -30 10" stroke="#9c8a4a" stroke-width="6" fill="none"/>')
        else:
            petals = "".join(f'<ellipse cx="{x + 22 * math.cos(a * 1.0472):.1f}" cy="{90 + 22 * math.sin(a * 1.0472):.1f}" '
                             f'rx="16" ry="16" fill="{colour}" stroke="{OUT}" stroke-width="4"/>' for a in range(6))
            out.append(f'<path d="M{x} 240 V96" stroke="#3a8a3e" stroke-width="8"/>'
                       f'<path d="M{x} 190 q-30 -20 -40 0 q20 14 40 0 M{x} 170 q30 -20 40 0 q-20 14 -40 0" '
                       f'fill="#4caf50" stroke="#2e7d32" stroke-width="3"/>'
                       f'{petals}<circle cx="{x}" cy="90" r="14" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>')
    soil = ('<path d="M0 210 Q380 170 760 210 V260 H0 Z" fill="#7a5236" stroke="#5e3b1f" stroke-width="5"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#5e3b1f"/>' for x, y in ((80, 236), (300, 226), (520, 240),
                                                                                    (690, 232))))
    return "".join(out) + soil


def level36() -> None:
    bricks = "".join(f'<rect x="{x + (30 if row % 2 else 0)}" y="{row * 50}" width="116" height="44" rx="4" fill="#d98c6a"/>'
                     for row in range(12) for x in range(-60, 1080, 120))
    tufts = "".join(f'<path d="M{x} {y} l-8 -20 M{x + 10} {y} l6 -22"/>'
                    for x, y in ((80, 1000), (300, 1150), (520, 1040), (760, 1180), (980, 1060), (640, 900)))
    write_level(36, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="#b96a4e"/>
{bricks}
<rect x="0" y="590" width="1080" height="24" fill="#9c543c"/>
<rect x="0" y="614" width="1080" height="646" fill="#7cc46a"/>
<g stroke="#5aa04c" stroke-width="5" stroke-linecap="round">{tufts}</g>
""")

    write_level(36, "pipes", 900, 360, f"""
<rect x="0" y="60" width="900" height="44" fill="#9aa6b2" stroke="{OUT}" stroke-width="6"/>
<path d="M0 72 H900" stroke="#c9d2db" stroke-width="8"/>
{tap_body(170)}{tap_body(530)}
<rect x="830" y="40" width="40" height="84" rx="8" fill="#9aa6b2" stroke="{OUT}" stroke-width="6"/>
""")

    write_level(36, "handle", 150, 150, wheel(75, 75, 56))
    write_level(36, "handle_seated", 150, 150, f'<rect x="63" y="80" width="24" height="70" fill="#6d7a87" stroke="{OUT}" '
          f'stroke-width="5"/>' + wheel(75, 75, 56))
    write_level(36, "flower_handle", 150, 220, f"""
<path d="M75 120 Q70 170 78 220" stroke="#3a8a3e" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M76 176 Q40 150 18 166 Q40 192 76 182 Z" fill="#4caf50" stroke="#2e7d32" stroke-width="4"/>
<path d="M78 160 Q112 132 136 146 Q114 174 78 168 Z" fill="#4caf50" stroke="#2e7d32" stroke-width="4"/>
{wheel(75, 70, 56)}
""")

    real = "".join(
        f'<path d="M{x} 200 Q{x + bend} 130 {x} {y}" stroke="#3a8a3e" stroke-width="8" fill="none"/>'
        + "".join(f'<ellipse cx="{x + 20 * math.cos(a * 1.2566):.1f}" cy="{y + 20 * math.sin(a * 1.2566):.1f}" rx="15" '
                  f'ry="15" fill="{colour}" stroke="{OUT}" stroke-width="4"/>' for a in range(5))
        + f'<circle cx="{x}" cy="{y}" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>'
        for x, y, bend, colour in ((40, 70, -20, "#f15bb5"), (200, 90, 20, "#9b5de5")))
    write_level(36, "pot", 240, 360, f"""
{real}
<path d="M40 220 H200 L176 352 H64 Z" fill="#e07a4f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="30" y="196" width="180" height="40" rx="8" fill="#f08f63" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="120" cy="200" rx="80" ry="10" fill="#6b4226"/>
""")

    write_level(36, "flowers_dry", 760, 260, flower_bed(True))
    write_level(36, "flowers_watered", 760, 260, flower_bed(False))

    write_level(36, "water", 60, 440, """
<rect x="14" y="0" width="32" height="420" rx="16" fill="#7fd3ff" opacity="0.85"/>
<path d="M22 20 V390" stroke="#ffffff" stroke-width="6" opacity="0.7" stroke-linecap="round"/>
<g fill="#7fd3ff"><circle cx="8" cy="420" r="8"/><circle cx="52" cy="416" r="7"/><circle cx="30" cy="434" r="6"/></g>
""")

    write_level(36, "watering_can", 220, 180, f"""
<path d="M150 80 L214 30 L206 20 L140 66" fill="#4cc9f0" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M30 60 H160 V170 H30 Z" fill="#4cc9f0" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 60 Q95 -10 150 60" stroke="{OUT}" stroke-width="12" fill="none"/>
<path d="M40 60 Q95 -10 150 60" stroke="#2f8fbf" stroke-width="6" fill="none"/>
<path d="M30 100 H160" stroke="#2f8fbf" stroke-width="6"/>
<ellipse cx="95" cy="60" rx="50" ry="8" fill="#2e4a5a"/>
""")


# --------------------------------------------------------------------------
# Level 37: a snowball bigger than the sun (on screen, the sun is small)
# --------------------------------------------------------------------------
def snowball(size: int, bits: int) -> str:
    """A rolled snowball filling a size x size picture, with a few leaves and twigs it picked up."""
    r = size / 2 - 6
    c = size / 2
    spots = ((-0.35, 0.2), (0.3, 0.35), (0.1, -0.4), (-0.1, 0.55), (0.5, -0.1), (-0.55, -0.15))
    stuck = "".join(
        f'<path d="M{c + dx * r:.1f} {c + dy * r:.1f} l{r * 0.12:.1f} {-r * 0.05:.1f}" stroke="#7a5236" '
        f'stroke-width="{max(3, r * 0.03):.1f}" stroke-linecap="round"/>' if i % 2 else
        f'<ellipse cx="{c + dx * r:.1f}" cy="{c + dy * r:.1f}" rx="{r * 0.05:.1f}" ry="{r * 0.03:.1f}" fill="#5aa04c"/>'
        for i, (dx, dy) in enumerate(spots[:bits]))
    return (f'<ellipse cx="{c}" cy="{size - 8}" rx="{r * 0.9:.1f}" ry="{max(4, r * 0.08):.1f}" fill="#b9cfe4"/>'
            f'<circle cx="{c}" cy="{c}" r="{r:.1f}" fill="url(#snow)" stroke="#7f9bb8" stroke-width="6"/>'
            f'<path d="M{c - r * 0.8:.1f} {c + r * 0.1:.1f} Q{c} {c + r * 0.5:.1f} {c + r * 0.85:.1f} {c - r * 0.05:.1f}" '
            f'stroke="#dbe8f5" stroke-width="{max(3, r * 0.05):.1f}" fill="none"/>'
            f'{stuck}<ellipse cx="{c - r * 0.4:.1f}" cy="{c - r * 0.45:.1f}" rx="{r * 0.18:.1f}" ry="{r * 0.1:.1f}" '
            f'fill="#ffffff" transform="rotate(-30 {c - r * 0.4:.1f} {c - r * 0.45:.1f})"/>')


SNOW37 = ('<radialGradient id="snow" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#ffffff"/>'
          '<stop offset="1" stop-color="#c2d6ec"/></radialGradient>')


def level37() -> None:
    trees = "".join(
        f'<g transform="translate({x} {y}) scale({s})"><rect x="-8" y="40" width="16" height="30" fill="#7a5236"/>'
        f'<polygon points="0,-70 -46,10 46,10" fill="#2f7d5b"/><polygon points="0,-40 -58,50 58,50" fill="#2f7d5b"/>'
        f'<polygon points="0,-70 -22,-32 -6,-36 0,-48 10,-34 22,-32" fill="#ffffff"/></g>'
        for x, y, s in ((90, 560, 0.9), (190, 590, 0.6), (900, 570, 0.8), (1000, 600, 0.6)))
    write_level(37, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="540" cy="420" r="150" fill="#ffe8a8" opacity="0.35"/>
{cloud(230, 170, 0.8)}{cloud(850, 230, 0.6)}
<path d="M0 520 Q200 440 420 500 T820 470 T1080 500 V1260 H0 Z" fill="#e3eefa"/>
{trees}
<path d="M0 640 Q300 580 600 630 T1080 620 V1260 H0 Z" fill="#f4f9ff"/>
<g fill="#d6e6f5"><ellipse cx="200" cy="900" rx="110" ry="18"/><ellipse cx="860" cy="960" rx="130" ry="20"/>
<ellipse cx="540" cy="1150" rx="170" ry="22"/></g>
<g stroke="#cfdff0" stroke-width="10" stroke-linecap="round" fill="none">
<path d="M160 820 Q300 860 380 800"/><path d="M700 800 Q800 860 930 820"/></g>
""", vertical("sky", "#ffc6a0", "#fff1d6"))

    write_level(37, "sun", 120, 120, """
<circle cx="60" cy="60" r="56" fill="#ffe066" opacity="0.5"/>
<circle cx="60" cy="60" r="40" fill="#ffd23f" stroke="#ff9f1c" stroke-width="6"/>
""")

    write_level(37, "snowball", 140, 140, snowball(140, 2), SNOW37)
    write_level(37, "snowball_big", 260, 260, snowball(260, 4), SNOW37)
    write_level(37, "snowball_biggest", 440, 440, snowball(440, 6), SNOW37)

    write_level(37, "shovel", 140, 260, f"""
<path d="M70 20 V170" stroke="#a0522d" stroke-width="14" stroke-linecap="round"/>
<rect x="44" y="8" width="52" height="22" rx="10" fill="#3a2e4a"/>
<path d="M30 160 H110 L104 240 Q70 256 36 240 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 236 Q70 250 100 236" stroke="#ffffff" stroke-width="6" fill="none" opacity="0.8"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level33, level34, level35, level36, level37)


if __name__ == "__main__":
    art_svg.run(make)
