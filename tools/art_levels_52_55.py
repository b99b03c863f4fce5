"""Pictures of levels 52 to 55 (the dogs and the cookie, the cars that come
round again, the pinwheel lamp and the rocket countdown).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_52_55.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level


def happy_eye(x: float, y: float, r: float) -> str:
    return f'<path d="M{x - r} {y + 2} Q{x} {y - r * 1.3} {x + r} {y + 2}" fill="none" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>'


# --------------------------------------------------------------------------
# Level 52: two dogs, one cookie (the puppy hides behind the big dog)
# --------------------------------------------------------------------------
BROWN = "#c98a5b"
BROWN_DARK = "#8a5a3b"
CREAM = "#f4dcb4"
PUP = "#f2b872"
PUP_DARK = "#c27a3a"


def big_dog(happy: bool) -> str:
    if happy:
        face = happy_eye(196, 150, 18) + happy_eye(284, 150, 18)
    else:
        face = "".join(eye(x, 150, 20, 3, outline=True, pupil=0.55, glint=0.18, glint_up=0.25) for x in (196, 284))
    mouth = ('<path d="M208 232 Q240 262 272 232" fill="none" stroke="#2e2438" stroke-width="6" stroke-linecap="round"/>'
             '<path d="M226 246 q14 44 28 0 z" fill="#ff7a9a" stroke="#3a2e4a" stroke-width="4"/>')
    extra = ""
    if happy:
        extra = ('<g fill="#d9a066" stroke="#8a5a3b" stroke-width="2"><circle cx="150" cy="500" r="7"/>'
                 '<circle cx="320" cy="508" r="6"/><circle cx="360" cy="496" r="5"/></g>'
                 '<path d="M390 60 q14 -22 28 0 q14 22 -28 44 q-42 -22 -28 -44 q14 -22 28 0 z" fill="#ef476f"/>')
    return f"""
<ellipse cx="240" cy="522" rx="200" ry="16" fill="#000000" opacity="0.15"/>
<path d="M100 460 q-80 -30 -66 -150" fill="none" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>
<path d="M100 460 q-80 -30 -66 -150" fill="none" stroke="{BROWN}" stroke-width="22" stroke-linecap="round"/>
<path d="M100 510 Q70 330 150 240 H330 Q410 330 380 510 Z" fill="{BROWN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M180 500 Q170 350 240 300 Q310 350 300 500 Z" fill="{CREAM}"/>
<rect x="150" y="380" width="60" height="140" rx="28" fill="{BROWN}" stroke="{OUT}" stroke-width="6"/>
<rect x="270" y="380" width="60" height="140" rx="28" fill="{BROWN}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="180" cy="514" rx="40" ry="18" fill="{CREAM}" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="300" cy="514" rx="40" ry="18" fill="{CREAM}" stroke="{OUT}" stroke-width="5"/>
<rect x="160" y="262" width="160" height="26" rx="12" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
<circle cx="240" cy="300" r="16" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<circle cx="240" cy="160" r="120" fill="{BROWN}" stroke="{OUT}" stroke-width="6"/>
<path d="M130 90 Q70 120 80 250 Q120 250 150 160 Z" fill="{BROWN_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M350 90 Q410 120 400 250 Q360 250 330 160 Z" fill="{BROWN_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="240" cy="210" rx="70" ry="52" fill="{CREAM}" stroke="{OUT}" stroke-width="5"/>
{face}
<ellipse cx="240" cy="196" rx="26" ry="18" fill="{DARK}"/>
<ellipse cx="232" cy="190" rx="8" ry="5" fill="#ffffff" opacity="0.6"/>
{mouth}
{extra}
"""


def level52() -> None:
    write_level(52, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="990" cy="100" r="64" fill="#ffd23f"/>
{cloud(700, 120, 0.9)}{cloud(460, 200, 0.6)}
<g fill="#f7e7c6" stroke="{OUT}" stroke-width="5">
<rect x="0" y="250" width="1080" height="30"/><rect x="0" y="400" width="1080" height="30"/>
""" + "".join(f'<path d="M{x} 520 V240 l40 -40 l40 40 V520 Z"/>' for x in range(10, 1080, 110)) + f"""
</g>
<rect y="500" width="1080" height="760" fill="url(#grass)"/>
<g fill="#4caf50">""" + "".join(f'<path d="M{x} {y} l8 -26 l8 26 z"/>' for x, y in
                                ((90, 700), (240, 1120), (380, 820), (640, 1180), (860, 760), (980, 1000), (160, 960), (720, 900))) + f"""</g>
<g transform="translate(880 560)">
<path d="M-20 0 L90 -110 L200 0 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="0" y="0" width="180" height="150" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<path d="M50 150 V80 Q90 40 130 80 V150 Z" fill="#5a3d2b" stroke="{OUT}" stroke-width="5"/>
</g>
<g fill="#ff8fab"><circle cx="120" cy="1150" r="14"/><circle cx="150" cy="1170" r="14"/><circle cx="130" cy="1185" r="14"/></g>
<circle cx="135" cy="1168" r="8" fill="#ffd23f"/>
""", vertical("sky", "#8fd0ff", "#dff2ff") + vertical("grass", "#8fd86a", "#5fb84a"))
    write_level(52, "big_dog", 480, 540, big_dog(False))
    write_level(52, "big_dog_happy", 480, 540, big_dog(True))
    # As big as the big dog and right behind him, so that once he is fed every drop on him reaches
    # the puppy; only its back, a hind paw and its wagging tail stick out on the right.
    write_level(52, "puppy_hiding", 540, 540, f"""
<g transform="translate(200 90)">
<path d="M250 150 q70 -30 74 -110" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M250 150 q70 -30 74 -110" fill="none" stroke="{PUP}" stroke-width="14" stroke-linecap="round"/>
<path d="M300 30 l14 -20 M330 40 l20 -10" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="170" cy="200" rx="120" ry="80" fill="{PUP}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="250" cy="262" rx="46" ry="24" fill="{PUP}" stroke="{OUT}" stroke-width="5"/>
<path d="M236 262 v10 M252 264 v10 M268 262 v10" stroke="{OUT}" stroke-width="3"/>
<ellipse cx="200" cy="170" rx="34" ry="22" fill="{PUP_DARK}"/>
</g>
""")
    write_level(52, "puppy_happy", 300, 280, f"""
<ellipse cx="150" cy="268" rx="110" ry="10" fill="#000000" opacity="0.15"/>
<path d="M230 220 q60 -20 56 -90" fill="none" stroke="{OUT}" stroke-width="24" stroke-linecap="round"/>
<path d="M230 220 q60 -20 56 -90" fill="none" stroke="{PUP}" stroke-width="12" stroke-linecap="round"/>
<ellipse cx="160" cy="210" rx="90" ry="60" fill="{PUP}" stroke="{OUT}" stroke-width="6"/>
<rect x="96" y="220" width="36" height="50" rx="16" fill="{PUP}" stroke="{OUT}" stroke-width="5"/>
<rect x="160" y="220" width="36" height="50" rx="16" fill="{PUP}" stroke="{OUT}" stroke-width="5"/>
<circle cx="110" cy="120" r="80" fill="{PUP}" stroke="{OUT}" stroke-width="6"/>
<path d="M46 70 Q10 110 30 180 Q60 170 70 110 Z" fill="{PUP_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M174 70 Q210 110 190 180 Q160 170 150 110 Z" fill="{PUP_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{happy_eye(86, 112, 14)}{happy_eye(134, 112, 14)}
<ellipse cx="110" cy="148" rx="16" ry="11" fill="{DARK}"/>
<path d="M70 170 A40 40 0 0 0 150 170 L110 160 Z" fill="#d9a066" stroke="#8a5a3b" stroke-width="4"/>
<circle cx="96" cy="176" r="5" fill="#5a3d2b"/><circle cx="124" cy="180" r="5" fill="#5a3d2b"/>
<path d="M236 40 q12 -20 24 0 q12 20 -24 40 q-36 -20 -24 -40 q12 -20 24 0 z" fill="#ef476f"/>
""")
    def half(flip: bool) -> str:
        # The left half of a round cookie broken in two; the right half is its mirror image.
        transform = ' transform="translate(180 0) scale(-1 1)"' if flip else ""
        spots = ((70, 50), (100, 96), (62, 130), (108, 150)) if flip else ((76, 46), (104, 104), (60, 112), (92, 154))
        chips = "".join(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="8"/>' for x, y in spots)
        return f"""<g{transform}>
<path d="M130 2 A88 88 0 0 0 130 178 L136 155 L124 130 L140 105 L122 80 L138 55 L120 30 Z" fill="#e3a857" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M100 20 A70 70 0 0 0 70 150" fill="none" stroke="#f6cf86" stroke-width="8" stroke-linecap="round" opacity="0.8"/>
<g fill="#5a3d2b">{chips}</g>
</g>"""
    write_level(52, "cookie_left", 180, 180, half(False))
    write_level(52, "cookie_right", 180, 180, half(True))
    write_level(52, "plate", 440, 120, f"""
<ellipse cx="220" cy="64" rx="210" ry="48" fill="#ffffff" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="220" cy="60" rx="150" ry="28" fill="#eef6ff" stroke="#bcd6ef" stroke-width="4"/>
""")
    write_level(52, "cat", 220, 200, f"""
<path d="M170 170 q50 -10 40 -80" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M170 170 q50 -10 40 -80" fill="none" stroke="#9e9e9e" stroke-width="12" stroke-linecap="round"/>
<ellipse cx="110" cy="150" rx="70" ry="46" fill="#9e9e9e" stroke="{OUT}" stroke-width="6"/>
<path d="M40 80 L50 10 L90 46 Z M180 80 L170 10 L130 46 Z" fill="#9e9e9e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M56 60 L60 30 L78 48 Z M164 60 L160 30 L142 48 Z" fill="#ff8fab"/>
<ellipse cx="110" cy="80" rx="72" ry="56" fill="#9e9e9e" stroke="{OUT}" stroke-width="6"/>
<path d="M74 76 Q86 66 98 76 M122 76 Q134 66 146 76" fill="none" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>
<path d="M104 96 h12 l-6 8 z" fill="#ff7a9a"/>
<path d="M60 100 h30 M60 112 h30 M130 100 h30 M130 112 h30" stroke="{OUT}" stroke-width="3"/>
<rect x="20" y="188" width="180" height="12" rx="6" fill="#7a5a3a"/>
""")
    write_level(52, "bowl", 220, 110, f"""
<path d="M10 30 H210 L186 100 H34 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="110" cy="30" rx="100" ry="18" fill="#b8304f" stroke="{OUT}" stroke-width="6"/>
<path d="M60 66 q8 -8 16 0 q8 8 16 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>
<circle cx="130" cy="66" r="8" fill="#ffffff"/>
""")


# --------------------------------------------------------------------------
# Level 53: endless traffic that is only three cars going round
# --------------------------------------------------------------------------
def car(body: str, dark: str) -> str:
    # Seen from above, driving up the screen.
    return f"""
<g fill="{DARK}"><rect x="2" y="26" width="18" height="40" rx="6"/><rect x="90" y="26" width="18" height="40" rx="6"/>
<rect x="2" y="112" width="18" height="40" rx="6"/><rect x="90" y="112" width="18" height="40" rx="6"/></g>
<rect x="12" y="6" width="86" height="158" rx="30" fill="{body}" stroke="{OUT}" stroke-width="6"/>
<path d="M24 52 Q55 36 86 52 L80 76 Q55 68 30 76 Z" fill="#bfe6ff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<rect x="28" y="78" width="54" height="50" rx="12" fill="{dark}" stroke="{OUT}" stroke-width="4"/>
<path d="M30 132 Q55 142 80 132 L84 148 Q55 156 26 148 Z" fill="#bfe6ff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="28" cy="16" r="7" fill="#fff3c4" stroke="{OUT}" stroke-width="3"/><circle cx="82" cy="16" r="7" fill="#fff3c4" stroke="{OUT}" stroke-width="3"/>
<rect x="20" y="156" width="14" height="8" rx="3" fill="#ef476f"/><rect x="76" y="156" width="14" height="8" rx="3" fill="#ef476f"/>
"""


def tunnel(mouth_up: bool) -> str:
    # A grassy hill across the road, the tunnel mouth on the road's side.
    body = f"""
<path d="M0 40 Q120 0 260 30 T540 20 T820 30 T1080 40 V180 Q940 210 800 186 T540 196 T260 186 T0 180 Z" fill="#6fbf4f" stroke="{OUT}" stroke-width="6"/>
<path d="M0 60 Q140 30 300 56 T620 48 T1080 60" fill="none" stroke="#8fd86a" stroke-width="14" stroke-linecap="round"/>
<g fill="#4caf50"><circle cx="90" cy="110" r="34"/><circle cx="150" cy="96" r="26"/><circle cx="960" cy="112" r="34"/><circle cx="1010" cy="92" r="24"/></g>
<g fill="#9e8a78" stroke="{OUT}" stroke-width="4"><ellipse cx="200" cy="150" rx="26" ry="14"/><ellipse cx="880" cy="150" rx="22" ry="12"/></g>
<path d="M210 200 V110 Q540 20 870 110 V200 Z" fill="#b8a58f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M240 200 V124 Q540 48 840 124 V200 Z" fill="#2e2438"/>
<g stroke="#8a7763" stroke-width="4"><path d="M300 92 l-14 -30 M420 64 l-6 -32 M540 56 v-32 M660 64 l6 -32 M780 92 l14 -30"/></g>
"""
    if mouth_up:
        return f'<g transform="translate(0 240) scale(1 -1.2)">{body}</g>'
    return f'<g transform="scale(1 1.2)">{body}</g>'


def woods() -> str:
    """Two bands of tree crowns over the road, with a clearing between them."""
    def band(top: float, bottom: float, seed: int) -> str:
        crowns, lights = [], []
        for i in range(8):
            x = 220 + i * 92 + (seed * 37 + i * 53) % 24
            rows = ((top + 66, 60, 0), (bottom - 66, 60, 0), ((top + bottom) / 2, 66, 46))
            for row, (y, r, dx) in enumerate(rows):
                if x + dx > 880:
                    continue
                colour = ("#3f9d4f", "#4caf50", "#469f48")[(i + row + seed) % 3]
                crowns.append(f'<circle cx="{x + dx:.0f}" cy="{y:.0f}" r="{r}" fill="{colour}" stroke="{OUT}" stroke-width="5"/>')
            lights.append(f'<circle cx="{x - 14:.0f}" cy="{top + 46:.0f}" r="16" fill="#8fd86a" opacity="0.8"/>')
        return "".join(crowns) + "".join(lights)
    return band(0, 180, 1) + band(380, 560, 2)


def level53() -> None:
    dashes = "".join(f'<rect x="{x}" y="{y}" width="12" height="60" rx="6" fill="#ffffff"/>'
                     for x in (434, 634) for y in range(60, 920, 120))
    trees = "".join(f'<g transform="translate({x} {y})"><rect x="-10" y="10" width="20" height="40" fill="#8a5a3b"/>'
                    f'<circle cx="0" cy="0" r="{r}" fill="#4caf50" stroke="{OUT}" stroke-width="5"/>'
                    f'<circle cx="-{r // 3}" cy="-{r // 3}" r="{r // 3}" fill="#8fd86a"/></g>'
                    for x, y, r in ((110, 300, 60), (960, 420, 54), (130, 760, 50), (980, 860, 62)))
    write_level(53, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#field)"/>
<g fill="#8fd86a" opacity="0.7"><circle cx="60" cy="1020" r="40"/><circle cx="1010" cy="640" r="46"/><circle cx="920" cy="1120" r="30"/></g>
<rect x="230" y="40" width="620" height="945" fill="#6b6b7a" stroke="{OUT}" stroke-width="6"/>
<rect x="240" y="40" width="14" height="945" fill="#ffffff" opacity="0.8"/><rect x="826" y="40" width="14" height="945" fill="#ffffff" opacity="0.8"/>
{dashes}
{trees}
<g fill="#ffffff"><circle cx="70" cy="560" r="8"/><circle cx="1000" cy="300" r="8"/><circle cx="180" cy="1120" r="8"/></g>
<g fill="#ffd23f"><circle cx="70" cy="560" r="4"/><circle cx="1000" cy="300" r="4"/><circle cx="180" cy="1120" r="4"/></g>
""", vertical("field", "#9ee07a", "#6fbf4f"))
    write_level(53, "woods", 1080, 560, woods())
    write_level(53, "tunnel_top", 1080, 240, tunnel(False))
    write_level(53, "tunnel_bottom", 1080, 240, tunnel(True))
    write_level(53, "car_red", 110, 170, car("#ef476f", "#b8304f"))
    write_level(53, "car_yellow", 110, 170, car("#ffd23f", "#e0a800"))
    write_level(53, "car_blue", 110, 170, car("#4d96ff", "#2f6fd0"))
    write_level(53, "count_sign", 280, 140, f"""
<rect x="6" y="6" width="268" height="128" rx="24" fill="#2f8f4e" stroke="{OUT}" stroke-width="6"/>
<rect x="20" y="20" width="240" height="100" rx="16" fill="none" stroke="#ffffff" stroke-width="5"/>
""")
    for name, flip in (("arrow_up", False), ("arrow_down", True)):
        transform = ' transform="rotate(180 75 75)"' if flip else ""
        write_level(53, name, 150, 150, f"""
<circle cx="75" cy="75" r="68" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<path{transform} d="M75 32 l40 50 l-24 0 l0 36 l-32 0 l0 -36 l-24 0 z" fill="#ffffff" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
""")
    write_level(53, "traffic_light", 120, 300, f"""
<rect x="52" y="180" width="16" height="116" fill="#6b6b7a" stroke="{OUT}" stroke-width="4"/>
<rect x="14" y="6" width="92" height="190" rx="20" fill="#3a2e4a" stroke="{OUT}" stroke-width="6"/>
<circle cx="60" cy="46" r="24" fill="#ef476f"/><circle cx="60" cy="102" r="24" fill="#6b5a3a"/><circle cx="60" cy="158" r="24" fill="#2f5f3a"/>
<circle cx="52" cy="38" r="7" fill="#ffffff" opacity="0.6"/>
""")


# --------------------------------------------------------------------------
# Level 54: a power cut, a desk lamp wired to a pinwheel generator
# --------------------------------------------------------------------------
def desk_lamp(lit: bool) -> str:
    bulb = "#ffe680" if lit else "#c9c9d6"
    rays = ""
    if lit:
        rays = ('<g stroke="#ffd23f" stroke-width="8" stroke-linecap="round">'
                '<path d="M60 300 l-40 30 M110 330 l-20 50 M170 340 v54 M230 330 l20 50 M280 300 l40 30"/></g>')
    return f"""
{rays}
<ellipse cx="160" cy="424" rx="110" ry="14" fill="#000000" opacity="0.25"/>
<rect x="70" y="390" width="180" height="34" rx="14" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<path d="M150 392 L110 250 L170 150" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M150 392 L110 250 L170 150" fill="none" stroke="#7fb2ff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="110" cy="250" r="16" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="170" cy="268" rx="46" ry="30" fill="{bulb}" stroke="{OUT}" stroke-width="5"/>
<path d="M70 250 Q80 100 170 80 Q260 100 270 250 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M110 230 Q120 130 170 110" fill="none" stroke="#ff8fab" stroke-width="10" stroke-linecap="round"/>
<circle cx="170" cy="82" r="12" fill="#b8304f" stroke="{OUT}" stroke-width="4"/>
"""


def level54() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff3c4"/>'
                    for x, y, r in ((200, 130, 4), (300, 220, 3), (420, 110, 5), (250, 330, 3), (380, 300, 4)))
    write_level(54, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#wall)"/>
<g stroke="#34376b" stroke-width="22" opacity="0.6">""" + "".join(f'<path d="M{x} 0 V900"/>' for x in range(40, 1080, 90)) + f"""</g>
<rect x="140" y="60" width="360" height="340" rx="12" fill="#141a3c" stroke="{OUT}" stroke-width="10"/>
{stars}
<path d="M450 120 A50 50 0 1 0 470 200 A40 40 0 1 1 450 120 Z" fill="#fff3c4"/>
<path d="M320 60 V400 M140 230 H500" stroke="{OUT}" stroke-width="10"/>
<rect x="120" y="396" width="400" height="20" rx="8" fill="#5a4b7a" stroke="{OUT}" stroke-width="5"/>
<rect y="900" width="1080" height="360" fill="#2a2342"/>
<rect x="80" y="880" width="920" height="36" rx="10" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<rect x="110" y="916" width="860" height="70" fill="#6f4a31" stroke="{OUT}" stroke-width="6"/>
<rect x="130" y="986" width="40" height="220" fill="#6f4a31" stroke="{OUT}" stroke-width="6"/>
<rect x="910" y="986" width="40" height="220" fill="#6f4a31" stroke="{OUT}" stroke-width="6"/>
<rect x="470" y="932" width="140" height="40" rx="8" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<circle cx="540" cy="952" r="8" fill="#ffd23f"/>
<path d="M348 872 Q420 900 540 874 T744 874" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M348 872 Q420 900 540 874 T744 874" fill="none" stroke="#ef8a3d" stroke-width="6" stroke-linecap="round"/>
""", vertical("wall", "#262a5c", "#3a3f7a"))
    write_level(54, "lamp_off", 320, 440, desk_lamp(False))
    write_level(54, "lamp_on", 320, 440, desk_lamp(True))
    write_level(54, "glow", 520, 520, '<circle cx="260" cy="260" r="260" fill="url(#glow)"/>',
          radial("glow", "#fff3a0", "#ffd23f", 0.0))
    petals = "".join(
        f'<g transform="rotate({angle} 150 150)"><path d="M150 150 L150 20 Q250 30 250 130 Z" fill="{colour}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M150 150 L250 130 Q230 150 190 150 Z" fill="#ffffff" opacity="0.35"/></g>'
        for angle, colour in ((0, "#ef476f"), (90, "#ffd23f"), (180, "#4d96ff"), (270, "#4cd964")))
    write_level(54, "pinwheel", 300, 300, petals + f'<circle cx="150" cy="150" r="18" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>')
    write_level(54, "pinwheel_stand", 140, 420, f"""
<rect x="60" y="0" width="20" height="330" rx="8" fill="#e0b080" stroke="{OUT}" stroke-width="5"/>
<rect x="14" y="320" width="112" height="86" rx="16" fill="#9b5de5" stroke="{OUT}" stroke-width="6"/>
<circle cx="50" cy="362" r="14" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<path d="M98 334 L80 366 H92 L84 392 L110 356 H98 L106 334 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>
""")
    write_level(54, "switch", 110, 160, f"""
<rect x="6" y="6" width="98" height="148" rx="14" fill="#f2f2f7" stroke="{OUT}" stroke-width="6"/>
<rect x="34" y="36" width="42" height="88" rx="10" fill="#c9c9d6" stroke="{OUT}" stroke-width="5"/>
<rect x="40" y="42" width="30" height="38" rx="6" fill="#ffffff"/>
""")
    write_level(54, "flashlight", 220, 100, f"""
<rect x="10" y="30" width="140" height="44" rx="14" fill="#6b6b7a" stroke="{OUT}" stroke-width="6"/>
<path d="M150 24 L200 8 V92 L150 78 Z" fill="#8a8a9a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="196" y="10" width="14" height="80" rx="6" fill="#c9c9d6" stroke="{OUT}" stroke-width="4"/>
<rect x="60" y="38" width="30" height="28" rx="6" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
""")


# --------------------------------------------------------------------------
# Level 55: a rocket that only lifts off once its countdown has run
# --------------------------------------------------------------------------
def launch_button(ready: bool) -> str:
    top, side = ("#4cd964", "#2e9e4a") if ready else ("#ef476f", "#b8304f")
    ring = ""
    if ready:
        ring = '<ellipse cx="130" cy="66" rx="118" ry="56" fill="none" stroke="#b8ffc8" stroke-width="8" opacity="0.8"/>'
    stripes = "".join(f'<path d="M{x} 110 l24 0 l-20 44 l-24 0 z" fill="{DARK}"/>' for x in range(24, 250, 44))
    return f"""
<rect x="10" y="100" width="240" height="56" rx="12" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
{stripes}
<rect x="10" y="100" width="240" height="56" rx="12" fill="none" stroke="{OUT}" stroke-width="6"/>
<path d="M40 66 V96 Q130 130 220 96 V66 Z" fill="{side}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="130" cy="66" rx="90" ry="36" fill="{top}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="104" cy="56" rx="30" ry="10" fill="#ffffff" opacity="0.5"/>
{ring}
"""


def level55() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff3c4" opacity="0.9"/>'
                    for x, y, r in ((90, 80, 4), (250, 160, 3), (420, 60, 4), (640, 140, 3), (820, 70, 5),
                                    (980, 180, 3), (160, 300, 3), (900, 320, 4), (700, 260, 3)))
    gantry = "".join(f'<path d="M760 {y} L860 {y + 70} M860 {y} L760 {y + 70}"/>' for y in range(340, 900, 70))
    write_level(55, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#dusk)"/>
{stars}
<circle cx="180" cy="190" r="50" fill="#fff3c4" opacity="0.9"/>
<path d="M0 860 Q200 780 420 840 T820 820 T1080 850 V1260 H0 Z" fill="#4b3a78"/>
<g stroke="#ef8a3d" stroke-width="10" fill="none">{gantry}</g>
<rect x="750" y="330" width="20" height="640" fill="#ef8a3d" stroke="{OUT}" stroke-width="4"/>
<rect x="850" y="330" width="20" height="640" fill="#ef8a3d" stroke="{OUT}" stroke-width="4"/>
<rect x="680" y="460" width="90" height="16" fill="#ef8a3d" stroke="{OUT}" stroke-width="4"/>
<circle cx="810" cy="320" r="12" fill="#ef476f"/>
<rect y="940" width="1080" height="320" fill="#5a5a6e"/>
<rect x="300" y="900" width="480" height="60" rx="10" fill="#8a8a9a" stroke="{OUT}" stroke-width="6"/>
<g fill="#6b6b7a"><rect x="330" y="960" width="40" height="60"/><rect x="710" y="960" width="40" height="60"/></g>
""", vertical("dusk", "#1b1846", "#9b5de5"))
    write_level(55, "rocket", 260, 540, f"""
<path d="M70 380 L10 480 L10 520 L80 470 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M190 380 L250 480 L250 520 L180 470 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M90 470 L80 530 H180 L170 470 Z" fill="#6b6b7a" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M130 10 Q230 120 200 470 H60 Q30 120 130 10 Z" fill="#f2f2f7" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M130 10 Q170 50 190 100 H70 Q90 50 130 10 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="130" cy="200" r="44" fill="#4d96ff" stroke="{OUT}" stroke-width="8"/>
<circle cx="116" cy="186" r="12" fill="#ffffff" opacity="0.7"/>
<rect x="64" y="300" width="132" height="22" fill="#ef476f"/>
<path d="M96 140 Q84 260 92 440" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.8"/>
<path d="M130 470 V530" stroke="{OUT}" stroke-width="6"/>
""")
    write_level(55, "flame", 200, 240, f"""
<path d="M100 236 Q10 150 40 60 Q60 100 70 40 Q90 80 100 4 Q110 80 130 40 Q140 100 160 60 Q190 150 100 236 Z" fill="#ff9f1c" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M100 200 Q50 140 70 80 Q90 120 100 60 Q110 120 130 80 Q150 140 100 200 Z" fill="#ffd23f"/>
<path d="M100 160 Q80 130 90 100 Q100 120 110 100 Q120 130 100 160 Z" fill="#ffffff" opacity="0.8"/>
""")
    write_level(55, "panel", 1000, 320, f"""
<path d="M20 300 L60 30 H940 L980 300 Z" fill="#3d348b" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<rect x="60" y="50" width="880" height="120" rx="20" fill="#241f52" stroke="{OUT}" stroke-width="5"/>
<g fill="#7a70c9"><circle cx="120" cy="240" r="14"/><circle cx="170" cy="240" r="14"/><circle cx="830" cy="240" r="14"/><circle cx="880" cy="240" r="14"/></g>
<rect x="720" y="200" width="60" height="70" rx="10" fill="#241f52" stroke="{OUT}" stroke-width="4"/>
<rect x="220" y="200" width="60" height="70" rx="10" fill="#241f52" stroke="{OUT}" stroke-width="4"/>
""")
    write_level(55, "light_off", 90, 90, f"""
<circle cx="45" cy="45" r="38" fill="#5a5a6e" stroke="{OUT}" stroke-width="6"/>
<circle cx="45" cy="45" r="24" fill="#3a3a4a"/>
""")
    write_level(55, "light_on", 90, 90, f"""
<circle cx="45" cy="45" r="38" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<circle cx="45" cy="45" r="24" fill="#fff3a0"/>
<circle cx="36" cy="34" r="8" fill="#ffffff" opacity="0.8"/>
""")
    write_level(55, "launch_button", 260, 160, launch_button(False))
    write_level(55, "launch_button_ready", 260, 160, launch_button(True))
    write_level(55, "fuel_can", 140, 170, f"""
<path d="M30 30 H90 L120 60 V160 H20 V40 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="90" y="6" width="30" height="30" rx="6" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<path d="M40 10 H80 V30 H40 Z" fill="none" stroke="{OUT}" stroke-width="6"/>
<path d="M44 80 L96 140 M96 80 L44 140" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level52, level53, level54, level55)


if __name__ == "__main__":
    art_svg.run(make)
