"""Pictures of levels 70 to 73 (the sleeping dragon whose sneeze lights the candles, the
fairy lights that keep the puppy awake, unplugged, the grumpy cat stroked the way its fur lies
and the giraffe that fits the photo once the camera zooms out).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_70_73.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level

WOOD = "#b07a4f"
WOOD_DARK = "#7a5236"
GREEN = "#5cbf60"
GREEN_DARK = "#3f8f46"
BELLY = "#f6e3a1"
FUR = "#f2a65a"
FUR_DARK = "#c9762e"


def flame(x: float, y: float, s: float) -> str:
    return (f'<g transform="translate({x} {y}) scale({s})">'
            '<path d="M0 -40 Q18 -16 14 0 Q10 14 0 14 Q-10 14 -14 0 Q-18 -16 0 -40 Z" fill="#ff9f1c"/>'
            '<path d="M0 -22 Q8 -8 6 2 Q4 8 0 8 Q-4 8 -6 2 Q-8 -8 0 -22 Z" fill="#ffd23f"/></g>')


# --------------------------------------------------------------------------
# Level 70: no matches, but a sleeping dragon: tickle its nose and it sneezes fire
# --------------------------------------------------------------------------
def cake(lit: bool) -> str:
    # 360 x 300: a pink birthday cake with five candles.
    candles = ""
    for i, x in enumerate((100, 140, 180, 220, 260)):
        colour = ("#4d96ff", "#ffd23f", "#06d6a0", "#ef476f", "#9b5de5")[i]
        candles += (f'<rect x="{x - 8}" y="40" width="16" height="64" rx="5" fill="{colour}" stroke="{OUT}" stroke-width="4"/>'
                    f'<path d="M{x - 8} 56 l16 -8 M{x - 8} 76 l16 -8 M{x - 8} 96 l16 -8" stroke="#ffffff" stroke-width="4" opacity="0.7"/>'
                    f'<path d="M{x} 40 v-10" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
        if lit:
            candles += f'<circle cx="{x}" cy="14" r="20" fill="#fff3a0" opacity="0.45"/>' + flame(x, 26, 0.8)
    soot = ""
    if lit:
        soot = ('<path d="M250 150 q20 -10 40 0 q-6 14 -20 16 q-14 -2 -20 -16 z M60 170 q16 -8 30 0 q-6 10 -16 12 q-10 -2 -14 -12 z" '
                'fill="#5a3d2b" opacity="0.55"/>')
    return f"""
<ellipse cx="180" cy="286" rx="170" ry="14" fill="#000000" opacity="0.15"/>
<ellipse cx="180" cy="270" rx="170" ry="22" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect x="40" y="180" width="280" height="86" rx="14" fill="#ff8fab" stroke="{OUT}" stroke-width="6"/>
<rect x="60" y="104" width="240" height="84" rx="14" fill="#ffb3c8" stroke="{OUT}" stroke-width="6"/>
<path d="M60 124 q20 20 40 0 q20 20 40 0 q20 20 40 0 q20 20 40 0 q20 20 40 0 q20 20 40 0" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>
<path d="M40 204 q20 18 40 0 q20 18 40 0 q20 18 40 0 q20 18 40 0 q20 18 40 0 q20 18 40 0 q20 18 40 0" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>
<g fill="#ef476f"><circle cx="110" cy="236" r="8"/><circle cx="180" cy="240" r="8"/><circle cx="250" cy="236" r="8"/></g>
{soot}{candles}
"""


def dragon(sneezing: bool) -> str:
    # 520 x 420: a green dragon curled up asleep, its head resting on the left, the snout pointing left.
    if sneezing:
        face = (f'<path d="M96 168 l26 10 l-26 10" stroke="{DARK}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                '<ellipse cx="60" cy="226" rx="26" ry="18" fill="#7a1f3d" stroke="#3a2e4a" stroke-width="4"/>'
                '<path d="M140 120 l10 -30 M166 128 l20 -24" stroke="#4d96ff" stroke-width="6" stroke-linecap="round"/>')
        zs = ""
    else:
        face = f'<path d="M94 178 Q112 190 130 178" stroke="{DARK}" stroke-width="7" fill="none" stroke-linecap="round"/>'
        face += '<path d="M56 224 q14 6 28 0" stroke="#3a2e4a" stroke-width="5" fill="none" stroke-linecap="round"/>'
        zs = ('<path d="M170 60 h26 l-26 28 h26 M214 20 h18 l-18 20 h18" stroke="#ffffff" stroke-width="6" fill="none" '
              'stroke-linecap="round" stroke-linejoin="round"/>')
    spikes = "".join(f'<path d="M{x} {y} l{dx} -34 l{ex} 30 z" fill="#ff9f1c" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                     for x, y, dx, ex in ((250, 130, 16, 20), (300, 116, 18, 20), (352, 112, 18, 20), (404, 124, 16, 18), (448, 150, 12, 16)))
    return f"""
<ellipse cx="270" cy="404" rx="240" ry="16" fill="#000000" opacity="0.15"/>
{spikes}
<path d="M440 330 Q520 300 500 220 Q490 180 460 190 Q480 240 430 280 Z" fill="{GREEN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M460 190 l-6 -30 l26 20 z" fill="#ff9f1c" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M200 400 Q180 150 330 126 Q470 120 470 290 Q470 400 360 400 Z" fill="{GREEN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M250 400 Q250 250 340 230 Q420 240 420 330 Q420 400 370 400 Z" fill="{BELLY}"/>
<path d="M270 300 h120 M262 340 h150 M260 376 h156" stroke="#e0c878" stroke-width="5" stroke-linecap="round"/>
<path d="M300 180 Q340 110 420 150 Q380 150 360 200 Z" fill="{GREEN_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="330" cy="392" rx="46" ry="20" fill="{GREEN}" stroke="{OUT}" stroke-width="5"/>
<path d="M298 396 v-10 M318 398 v-10 M338 398 v-10" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
<path d="M220 330 Q200 260 150 250" fill="none" stroke="{OUT}" stroke-width="64" stroke-linecap="round"/>
<path d="M220 330 Q200 260 150 250" fill="none" stroke="{GREEN}" stroke-width="52" stroke-linecap="round"/>
<path d="M180 160 Q150 120 110 130 Q30 140 20 210 Q16 260 70 270 Q150 280 200 250 Q230 220 180 160 Z" fill="{GREEN}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M150 136 l4 -40 l22 32 z M182 152 l16 -34 l10 38 z" fill="#ff9f1c" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="44" cy="200" rx="8" ry="6" fill="{DARK}"/><ellipse cx="70" cy="194" rx="8" ry="6" fill="{DARK}"/>
{face}
<ellipse cx="150" cy="230" rx="16" ry="10" fill="#ff8fab" opacity="0.7"/>
{zs}
"""


def level70() -> None:
    stones = "".join(f'<rect x="{x + (60 if (y // 90) % 2 else 0)}" y="{y}" width="116" height="84" rx="12" fill="#8d8aa6" stroke="#6c6984" stroke-width="4"/>'
                     for y in range(0, 720, 90) for x in range(-60, 1080, 120))
    flags = "".join(f'<path d="M{x} 96 l36 0 l-18 40 z" fill="{c}" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'
                    for x, c in zip(range(30, 1080, 70), ("#ef476f", "#ffd23f", "#4d96ff", "#06d6a0", "#9b5de5") * 4))
    write_level(70, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="#7d7a96"/>
{stones}
<path d="M0 96 Q270 150 540 96 T1080 96" fill="none" stroke="{OUT}" stroke-width="4"/>
{flags}
<g transform="translate(150 250)"><rect x="-10" y="0" width="20" height="90" fill="{WOOD_DARK}"/>
<path d="M-26 -10 h52 l-8 20 h-36 z" fill="#6c6984" stroke="{OUT}" stroke-width="4"/></g>
<g transform="translate(930 250)"><rect x="-10" y="0" width="20" height="90" fill="{WOOD_DARK}"/>
<path d="M-26 -10 h52 l-8 20 h-36 z" fill="#6c6984" stroke="{OUT}" stroke-width="4"/></g>
<path d="M390 220 V460 Q390 300 540 300 Q690 300 690 460 V220 Z" fill="#5a5775"/>
<path d="M420 460 V330 Q540 250 660 330 V460 Z" fill="#2f3f78"/>
<g fill="#fff8d6"><circle cx="500" cy="360" r="4"/><circle cx="590" cy="340" r="3"/><circle cx="620" cy="410" r="4"/></g>
<rect y="700" width="1080" height="560" fill="url(#floor)"/>
<path d="M0 700 H1080" stroke="{OUT}" stroke-width="6"/>
<g stroke="#8a5a3b" stroke-width="4"><path d="M0 840 H1080 M0 1000 H1080 M0 1160 H1080"/>
<path d="M200 700 V840 M620 700 V840 M420 840 V1000 M860 840 V1000 M160 1000 V1160 M700 1000 V1160"/></g>
<ellipse cx="540" cy="1080" rx="420" ry="110" fill="#ef476f" opacity="0.85"/>
<ellipse cx="540" cy="1080" rx="340" ry="80" fill="none" stroke="#ffd23f" stroke-width="8" stroke-dasharray="30 20"/>
<g transform="translate(330 740)"><rect x="-200" y="0" width="400" height="30" rx="8" fill="{WOOD}" stroke="{OUT}" stroke-width="6"/>
<rect x="-180" y="30" width="24" height="170" fill="{WOOD_DARK}" stroke="{OUT}" stroke-width="5"/>
<rect x="156" y="30" width="24" height="170" fill="{WOOD_DARK}" stroke="{OUT}" stroke-width="5"/></g>
""", vertical("floor", "#c98a5b", "#a66a45"))
    write_level(70, "cake", 360, 300, cake(False))
    write_level(70, "cake_lit", 360, 300, cake(True))
    write_level(70, "dragon", 520, 420, dragon(False))
    write_level(70, "dragon_sneezing", 520, 420, dragon(True))
    # The sneeze: a burst of flame blown out to the left, towards the candles.
    write_level(70, "sneeze_fire", 340, 220, f"""
<path d="M340 120 Q250 40 140 70 Q60 20 10 90 Q60 110 30 150 Q100 130 120 190 Q180 150 260 170 Q300 150 340 120 Z" fill="#ff9f1c" opacity="0.9"/>
<path d="M330 120 Q260 80 180 96 Q120 70 80 110 Q140 120 150 150 Q210 130 270 146 Q310 136 330 120 Z" fill="#ffd23f"/>
<path d="M320 118 Q280 106 240 112 Q210 104 190 120 Q230 124 250 134 Q290 128 320 118 Z" fill="#fff3a0"/>
<g fill="#ff9f1c"><circle cx="30" cy="60" r="10"/><circle cx="60" cy="190" r="8"/><circle cx="14" cy="130" r="6"/></g>
""")
    write_level(70, "lighter", 120, 200, f"""
<ellipse cx="60" cy="192" rx="44" ry="7" fill="#000000" opacity="0.15"/>
<rect x="20" y="60" width="80" height="128" rx="14" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<rect x="30" y="70" width="20" height="100" rx="8" fill="#ffffff" opacity="0.35"/>
<rect x="24" y="26" width="72" height="40" rx="6" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<circle cx="74" cy="40" r="12" fill="#8d96a8" stroke="{OUT}" stroke-width="4"/>
<path d="M40 26 v-10 h18 v10" fill="#8d96a8" stroke="{OUT}" stroke-width="4"/>
<path d="M40 130 h40 M40 150 h40" stroke="#3d7ad8" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(70, "bucket", 200, 200, f"""
<ellipse cx="100" cy="190" rx="80" ry="9" fill="#000000" opacity="0.15"/>
<path d="M30 60 Q100 -10 170 60" fill="none" stroke="{OUT}" stroke-width="6"/>
<path d="M20 60 H180 L160 188 H40 Z" fill="#b8c4d6" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="100" cy="60" rx="80" ry="18" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<path d="M60 60 q14 -6 28 0" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M40 110 H160" stroke="#8d96a8" stroke-width="5"/>
""")


# --------------------------------------------------------------------------
# Level 71: the fairy lights have no switch: pull their plug out of the wall
# --------------------------------------------------------------------------
BULBS = ("#ef476f", "#ffd23f", "#06d6a0", "#4d96ff", "#9b5de5", "#ff9f1c")


def garland(on: bool) -> str:
    # 1080 x 300: a wire swinging in two loops across the top of the wall, a bulb every 80 pixels,
    # its right end running down the wall (the cable picture goes on from there).
    wire = "M0 40 Q270 200 540 60 Q810 200 1040 40 L1040 300"
    points = []
    for i in range(1, 13):
        t = i / 13
        x = 1040 * t
        if x < 540:
            u = x / 540
            y = (1 - u) ** 2 * 40 + 2 * (1 - u) * u * 200 + u * u * 60
        else:
            u = (x - 540) / 500
            y = (1 - u) ** 2 * 60 + 2 * (1 - u) * u * 200 + u * u * 40
        points.append((x, y))
    bulbs = ""
    for i, (x, y) in enumerate(points):
        c = BULBS[i % len(BULBS)]
        glow = f'<circle cx="{x:.0f}" cy="{y + 26:.0f}" r="44" fill="url(#glow{i % len(BULBS)})"/>' if on else ""
        fill = c if on else "#5a5775"
        bulbs += (f'{glow}<rect x="{x - 8:.0f}" y="{y - 4:.0f}" width="16" height="14" rx="3" fill="#8d96a8" stroke="{OUT}" stroke-width="3"/>'
                  f'<ellipse cx="{x:.0f}" cy="{y + 26:.0f}" rx="13" ry="18" fill="{fill}" stroke="{OUT}" stroke-width="4"/>')
        if on:
            bulbs += f'<ellipse cx="{x - 4:.0f}" cy="{y + 20:.0f}" rx="4" ry="6" fill="#ffffff" opacity="0.7"/>'
    return (f'<path d="{wire}" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{wire}" fill="none" stroke="#4a6b3a" stroke-width="4" stroke-linecap="round"/>' + bulbs)


GLOWS = "".join(radial(f"glow{i}", c, c, 0) for i, c in enumerate(BULBS))


def puppy(asleep: bool) -> str:
    # 360 x 260: a puppy lying in its basket, wide awake or fast asleep.
    if asleep:
        face = (f'<path d="M146 112 Q160 122 174 112 M196 112 Q210 122 224 112" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                '<path d="M266 40 h20 l-20 22 h20 M296 6 h14 l-14 16 h14" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        face = eye(160, 110, 17, 0, outline=True, pupil=0.45) + eye(210, 110, 17, 0, outline=True, pupil=0.45)
        face += f'<path d="M140 84 l18 8 M230 84 l-18 8" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
    return f"""
<ellipse cx="180" cy="246" rx="170" ry="12" fill="#000000" opacity="0.18"/>
<path d="M20 150 Q30 240 180 244 Q330 240 340 150 Z" fill="#c98a5b" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 176 Q180 200 320 176 M60 206 Q180 226 300 206" stroke="#8a5a3b" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="180" cy="150" rx="160" ry="26" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="240" cy="150" rx="80" ry="36" fill="#f2b872" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="185" cy="112" rx="62" ry="52" fill="#f2b872" stroke="{OUT}" stroke-width="6"/>
<path d="M130 80 Q100 110 116 160 Q140 150 146 100 Z M240 80 Q270 110 254 160 Q230 150 224 100 Z" fill="#c27a3a" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{face}
<ellipse cx="185" cy="136" rx="13" ry="9" fill="{DARK}"/>
<ellipse cx="140" cy="160" rx="22" ry="12" fill="#f2b872" stroke="{OUT}" stroke-width="5"/><ellipse cx="230" cy="162" rx="22" ry="12" fill="#f2b872" stroke="{OUT}" stroke-width="5"/>
"""


def plug() -> str:
    # 100 x 100: a white plug in the socket, its cable going up the wall.
    return f"""
<path d="M50 30 V0" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M50 30 V0" stroke="#4a4a5a" stroke-width="6" stroke-linecap="round"/>
<rect x="22" y="26" width="56" height="60" rx="14" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<path d="M34 46 h32 M34 60 h32" stroke="#dfe4ee" stroke-width="5" stroke-linecap="round"/>
"""


def level71() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#fff8d6"/>' for x, y in ((380, 380), (470, 330), (560, 420), (650, 350), (420, 520)))
    write_level(71, "background", 1080, 1260, f"""
<rect width="1080" height="830" fill="#46507e"/>
<g fill="#3d466f">""" + "".join(f'<rect x="{x}" y="0" width="50" height="830"/>' for x in range(0, 1080, 110)) + f"""</g>
<rect x="330" y="280" width="420" height="330" rx="12" fill="url(#nightsky)" stroke="{WOOD_DARK}" stroke-width="14"/>
{stars}
<circle cx="680" cy="350" r="36" fill="#fff3c4"/><circle cx="664" cy="340" r="32" fill="#27345c"/>
<path d="M540 280 V610 M330 445 H750" stroke="{WOOD_DARK}" stroke-width="10"/>
<rect x="310" y="600" width="460" height="22" rx="8" fill="{WOOD}" stroke="{OUT}" stroke-width="4"/>
<rect x="950" y="650" width="100" height="110" rx="16" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect x="968" y="668" width="64" height="74" rx="12" fill="#eef1f6" stroke="#b8c4d6" stroke-width="4"/>
<circle cx="989" cy="705" r="7" fill="{DARK}"/><circle cx="1011" cy="705" r="7" fill="{DARK}"/>
<rect y="820" width="1080" height="24" fill="#d8dcef" stroke="{OUT}" stroke-width="5"/>
<rect y="842" width="1080" height="418" fill="url(#floor)"/>
<g stroke="#6b4a2e" stroke-width="4" opacity="0.6"><path d="M0 980 H1080 M0 1120 H1080"/>
<path d="M260 842 V980 M700 842 V980 M480 980 V1120 M920 980 V1120 M180 1120 V1260 M760 1120 V1260"/></g>
<ellipse cx="560" cy="1060" rx="380" ry="90" fill="#06d6a0" opacity="0.5"/>
<ellipse cx="560" cy="1060" rx="300" ry="64" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="24 16" opacity="0.6"/>
""", vertical("nightsky", "#1d2748", "#3b4a7a") + vertical("floor", "#a66a45", "#7a5236"))
    write_level(71, "lights", 1080, 300, garland(True), GLOWS)
    write_level(71, "lights_off", 1080, 300, garland(False))
    # Over the whole room: the wire from the garland's end down the wall to the plug in the socket;
    # once pulled, the wire hangs down to the plug lying on the floor.
    write_level(71, "cable", 1080, 1260, f"""
<path d="M1040 140 V600 Q1040 640 1000 650" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>
<path d="M1040 140 V600 Q1040 640 1000 650" fill="none" stroke="#4a6b3a" stroke-width="4" stroke-linecap="round"/>
""")
    write_level(71, "cable_out", 1080, 1260, f"""
<path d="M1040 140 V700 Q1040 860 940 900" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>
<path d="M1040 140 V700 Q1040 860 940 900" fill="none" stroke="#4a6b3a" stroke-width="4" stroke-linecap="round"/>
<g transform="translate(940 900) rotate(68) translate(-50 0)">{plug()}</g>
""")
    write_level(71, "plug", 100, 100, plug())
    write_level(71, "puppy", 360, 260, puppy(False))
    write_level(71, "puppy_asleep", 360, 260, puppy(True))
    write_level(71, "switch", 110, 150, f"""
<rect x="10" y="10" width="90" height="130" rx="14" fill="#f4f7ff" stroke="{OUT}" stroke-width="5"/>
<rect x="36" y="40" width="38" height="70" rx="10" fill="#dfe4ee" stroke="{OUT}" stroke-width="4"/>
<rect x="40" y="44" width="30" height="30" rx="8" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>
""")
    write_level(71, "lamp", 200, 300, f"""
<ellipse cx="100" cy="290" rx="70" ry="8" fill="#000000" opacity="0.18"/>
<path d="M50 100 L30 20 H170 L150 100 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M100 100 V260" stroke="{OUT}" stroke-width="14"/>
<path d="M100 100 V260" stroke="#b8c4d6" stroke-width="6"/>
<ellipse cx="100" cy="270" rx="60" ry="16" fill="#9b5de5" stroke="{OUT}" stroke-width="5"/>
<path d="M150 40 l20 -20 M168 64 l26 -6" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
""")




# --------------------------------------------------------------------------
# Level 72: the cat lies head to the right; stroke it from head to tail
# --------------------------------------------------------------------------
def cat(mood: str) -> str:
    """560 x 320: a ginger cat lying on a cushion, its head on the right, the tail curled on the left.
    mood: 'grumpy', 'happy' or 'hiss' (the fur up along its back)."""
    stripes = "".join(f'<path d="M{x} {y} q10 20 0 40" stroke="{FUR_DARK}" stroke-width="10" fill="none" stroke-linecap="round"/>'
                      for x, y in ((200, 128), (250, 118), (300, 118), (350, 124)))
    if mood == "happy":
        face = (f'<path d="M420 150 Q434 162 448 150 M472 150 Q486 162 500 150" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                '<path d="M446 186 q14 12 28 0" stroke="#3a2e4a" stroke-width="5" fill="none" stroke-linecap="round"/>')
        ears = (f'<path d="M404 110 L414 50 L452 94 Z M516 110 L506 50 L468 94 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')
        extra = ''.join(f'<path d="M{x} {y} q10 -16 20 0 q10 16 -20 32 q-30 -16 -20 -32 q10 -16 20 0 z" fill="#ef476f"/>'
                        for x, y in ((530, 30), (360, 40)))
        extra += '<path d="M300 60 q10 -14 20 0 q10 14 20 0 M180 76 q10 -14 20 0 q10 14 20 0" stroke="#4d96ff" stroke-width="5" fill="none" stroke-linecap="round"/>'
        back = ""
    else:
        if mood == "hiss":
            face = (eye(434, 150, 14, 0, outline=True, pupil=0.3) + eye(486, 150, 14, 0, outline=True, pupil=0.3)
                    + '<path d="M440 184 Q460 206 480 184 Z" fill="#7a1f3d" stroke="#3a2e4a" stroke-width="4"/>'
                    '<path d="M446 186 l4 8 l4 -8 M466 186 l4 8 l4 -8" fill="#ffffff"/>')
            back = "".join(f'<path d="M{x} 128 l8 -34 l10 32" fill="{FUR}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>'
                           for x in range(150, 390, 28))
            extra = '<path d="M520 60 l16 -18 M536 84 l24 -6 M330 60 l-6 -22" stroke="#ef476f" stroke-width="6" stroke-linecap="round"/>'
        else:
            face = (f'<path d="M420 140 l26 10 M500 140 l-26 10" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>'
                    + eye(434, 156, 12, -2, outline=True) + eye(486, 156, 12, -2, outline=True)
                    + '<path d="M448 192 q12 -8 24 0" stroke="#3a2e4a" stroke-width="5" fill="none" stroke-linecap="round"/>')
            back = ""
            extra = ""
        ears = (f'<path d="M404 118 L398 70 L446 100 Z M516 118 L522 70 L474 100 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')
    return f"""
<ellipse cx="280" cy="300" rx="260" ry="20" fill="#000000" opacity="0.15"/>
<path d="M20 250 Q20 200 90 196 H470 Q540 200 540 250 Q540 300 470 300 H90 Q20 300 20 250 Z" fill="#9b5de5" stroke="{OUT}" stroke-width="6"/>
<path d="M60 240 H500" stroke="#b07cf0" stroke-width="10" stroke-linecap="round"/>
<path d="M150 230 Q40 250 60 170 Q76 120 120 140" fill="none" stroke="{OUT}" stroke-width="40" stroke-linecap="round"/>
<path d="M150 230 Q40 250 60 170 Q76 120 120 140" fill="none" stroke="{FUR}" stroke-width="28" stroke-linecap="round"/>
{back}
<path d="M130 230 Q120 120 260 110 Q400 104 420 200 Q420 240 380 240 H160 Q130 240 130 230 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
{stripes}
<ellipse cx="190" cy="236" rx="40" ry="16" fill="{FUR}" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="400" cy="238" rx="40" ry="16" fill="{FUR}" stroke="{OUT}" stroke-width="5"/>
{ears}
<ellipse cx="460" cy="160" rx="72" ry="60" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<path d="M436 110 q8 16 0 28 M460 104 v30 M484 110 q-8 16 0 28" stroke="{FUR_DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="460" cy="186" rx="30" ry="20" fill="#fff3e0"/>
{face}
<path d="M456 174 h8 l-4 6 z" fill="#ff7a9a"/>
<path d="M410 180 h-34 M410 192 h-30 M510 180 h34 M510 192 h30" stroke="{OUT}" stroke-width="3"/>
{extra}
"""


def level72() -> None:
    write_level(72, "background", 1080, 1260, f"""
<rect width="1080" height="860" fill="#ffe2b8"/>
<g fill="#ffd39a">""" + "".join(f'<path d="M{x} 0 V860" stroke="#ffd39a" stroke-width="24"/>' for x in range(60, 1080, 120)) + f"""</g>
<rect x="620" y="100" width="360" height="380" rx="12" fill="url(#sky)" stroke="{WOOD_DARK}" stroke-width="14"/>
{cloud(760, 220, 0.5)}
<circle cx="900" cy="170" r="34" fill="#ffd23f"/>
<path d="M800 100 V480 M620 290 H980" stroke="{WOOD_DARK}" stroke-width="10"/>
<rect x="600" y="470" width="400" height="24" rx="8" fill="{WOOD}" stroke="{OUT}" stroke-width="4"/>
<g transform="translate(180 160)"><rect x="-80" y="0" width="160" height="200" rx="8" fill="#ffffff" stroke="{WOOD_DARK}" stroke-width="10"/>
<circle cx="0" cy="80" r="40" fill="#f2a65a"/><path d="M-30 50 l10 -30 l16 24 M30 50 l-10 -30 l-16 24" fill="#f2a65a"/>
<path d="M-60 180 Q0 120 60 180 Z" fill="#ef476f"/></g>
<rect y="850" width="1080" height="22" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect y="870" width="1080" height="390" fill="url(#floor)"/>
<g stroke="#8a5a3b" stroke-width="4" opacity="0.6"><path d="M0 1000 H1080 M0 1130 H1080"/>
<path d="M260 870 V1000 M700 870 V1000 M480 1000 V1130 M920 1000 V1130 M180 1130 V1260 M760 1130 V1260"/></g>
<ellipse cx="540" cy="1080" rx="440" ry="110" fill="#4d96ff" opacity="0.45"/>
<g transform="translate(540 560)"><rect x="-420" y="0" width="840" height="300" rx="40" fill="#06d6a0" stroke="{OUT}" stroke-width="6"/>
<rect x="-380" y="-120" width="760" height="160" rx="40" fill="#3fcf9f" stroke="{OUT}" stroke-width="6"/>
<rect x="-460" y="-40" width="90" height="300" rx="36" fill="#06d6a0" stroke="{OUT}" stroke-width="6"/>
<rect x="370" y="-40" width="90" height="300" rx="36" fill="#06d6a0" stroke="{OUT}" stroke-width="6"/>
<rect x="-400" y="290" width="30" height="40" fill="{WOOD_DARK}"/><rect x="370" y="290" width="30" height="40" fill="{WOOD_DARK}"/></g>
""", vertical("sky", "#8fd0ff", "#dff2ff") + vertical("floor", "#c98a5b", "#a66a45"))
    write_level(72, "cat", 560, 320, cat("grumpy"))
    write_level(72, "cat_happy", 560, 320, cat("happy"))
    write_level(72, "cat_hiss", 560, 320, cat("hiss"))
    write_level(72, "food_bowl", 220, 120, f"""
<ellipse cx="110" cy="110" rx="96" ry="8" fill="#000000" opacity="0.15"/>
<ellipse cx="110" cy="44" rx="84" ry="20" fill="#c98a5b"/>
<g fill="#8a5a3b"><circle cx="80" cy="38" r="10"/><circle cx="110" cy="32" r="10"/><circle cx="140" cy="40" r="10"/><circle cx="96" cy="48" r="9"/><circle cx="126" cy="50" r="9"/></g>
<path d="M10 44 H210 L186 104 H34 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M80 74 q8 -8 16 0 q8 8 16 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(72, "yarn", 160, 140, f"""
<ellipse cx="80" cy="132" rx="60" ry="7" fill="#000000" opacity="0.15"/>
<circle cx="80" cy="72" r="58" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<path d="M36 40 Q80 70 122 44 M26 76 Q80 104 134 72 M40 112 Q84 124 120 104 M60 20 Q40 70 64 126 M100 18 Q124 70 98 128" stroke="#b8304f" stroke-width="5" fill="none"/>
<path d="M130 100 q20 20 30 36" stroke="#ef476f" stroke-width="6" fill="none" stroke-linecap="round"/>
""")


# --------------------------------------------------------------------------
# Level 73: the camera is zoomed in on the giraffe's tummy; pinch to zoom out
# --------------------------------------------------------------------------
def level73() -> None:
    # 1064 x 1260, shown at full size first (the camera zoomed in: the window shows the middle) and
    # at 0.714 once pinched, when the whole picture fills the window. The giraffe fills its height.
    spots = "".join(f'<path d="M{x} {y} l{a} -14 l22 4 l6 20 l-18 16 l-20 -4 z" fill="#b86a2e"/>'
                    for x, y, a in ((430, 740, 10), (500, 790, 8), (560, 730, 10), (610, 800, 6), (470, 850, 10), (540, 860, 8),
                                    (640, 750, 8), (420, 810, 6), (520, 640, 6), (560, 520, 6), (560, 400, 6), (600, 300, 5)))
    legs = "".join(f'<rect x="{x}" y="860" width="34" height="330" rx="16" fill="#f5c15a" stroke="{OUT}" stroke-width="8"/>'
                   f'<rect x="{x - 4}" y="1180" width="42" height="40" rx="8" fill="#5a3d2b" stroke="{OUT}" stroke-width="6"/>'
                   for x in (400, 460, 600, 660))
    write_level(73, "view", 1064, 1260, f"""
<rect width="1064" height="1260" fill="url(#sky)"/>
<circle cx="900" cy="200" r="80" fill="#ffd23f"/>
{cloud(220, 260, 1.0)}{cloud(820, 420, 0.7)}
<path d="M0 960 Q260 880 530 930 T1064 920 V1260 H0 Z" fill="#d9b45a"/>
<rect y="1140" width="1064" height="120" fill="#c99a3e"/>
<g transform="translate(140 880)"><rect x="-14" y="0" width="28" height="200" fill="#8a5a3b"/>
<ellipse cx="0" cy="0" rx="140" ry="44" fill="#6cc070" stroke="{OUT}" stroke-width="6"/></g>
<g transform="translate(930 900)"><rect x="-12" y="0" width="24" height="180" fill="#8a5a3b"/>
<ellipse cx="0" cy="0" rx="110" ry="36" fill="#6cc070" stroke="{OUT}" stroke-width="6"/></g>
{legs}
<path d="M370 890 Q350 700 520 690 Q700 690 700 840 Q700 900 630 900 H430 Q370 900 370 890 Z" fill="#f5c15a" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M686 800 Q730 830 722 900" stroke="{OUT}" stroke-width="12" fill="none" stroke-linecap="round"/>
<path d="M722 900 l-8 30 l18 -8 z" fill="#5a3d2b"/>
<path d="M510 720 Q490 420 560 180 L620 196 Q576 430 610 712 Z" fill="#f5c15a" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M566 190 Q552 330 558 480 M574 220 l-24 -8 M578 280 l-26 -6 M576 340 l-28 -4 M576 400 l-28 -2" stroke="#b86a2e" stroke-width="10" stroke-linecap="round" fill="none"/>
{spots}
<path d="M530 130 Q546 70 620 78 Q696 86 704 138 Q704 176 652 184 Q606 198 562 190 Q526 176 530 130 Z" fill="#f5c15a" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>
<path d="M560 86 l-12 -44 M606 78 l8 -44" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<circle cx="548" cy="40" r="11" fill="#5a3d2b"/><circle cx="614" cy="32" r="11" fill="#5a3d2b"/>
<path d="M540 96 q-30 -16 -38 8 q22 10 38 0 z M640 92 q30 -20 42 2 q-22 14 -42 0 z" fill="#f5c15a" stroke="{OUT}" stroke-width="6"/>
{eye(598, 126, 15, 3, outline=True)}{eye(644, 130, 13, 3, outline=True)}
<ellipse cx="682" cy="158" rx="22" ry="18" fill="#f8d98a"/>
<circle cx="676" cy="154" r="4" fill="{DARK}"/><circle cx="690" cy="156" r="4" fill="{DARK}"/>
<path d="M660 176 q16 10 32 0" stroke="{DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>
""", vertical("sky", "#7cc8ff", "#e6f6ff"))
    # The camera round the viewfinder: four bars leave its window clear, drawn over the view so
    # that whatever the zoomed view spills past the window is hidden.
    write_level(73, "camera", 1080, 1300, f"""
<rect x="0" y="0" width="1080" height="180" fill="#2e2438"/>
<rect x="0" y="1080" width="1080" height="220" fill="#2e2438"/>
<rect x="0" y="180" width="160" height="900" fill="#2e2438"/>
<rect x="920" y="180" width="160" height="900" fill="#2e2438"/>
<g stroke="#ffffff" stroke-width="8" fill="none" stroke-linecap="round">
<path d="M190 270 V210 H250 M890 270 V210 H830 M190 990 V1050 H250 M890 990 V1050 H830"/></g>
<g stroke="#ffffff" stroke-width="3" opacity="0.5"><path d="M413 180 V1080 M667 180 V1080 M160 480 H920 M160 780 H920"/></g>
<circle cx="100" cy="110" r="12" fill="#ef476f"/>
<rect x="440" y="86" width="200" height="50" rx="25" fill="#3a3f55"/>
<circle cx="478" cy="111" r="16" fill="#ffd23f"/><circle cx="540" cy="111" r="10" fill="#8d96a8"/><circle cx="600" cy="111" r="10" fill="#8d96a8"/>
""")
    write_level(73, "shutter", 180, 180, f"""
<circle cx="90" cy="90" r="84" fill="#ffffff" stroke="#b8c4d6" stroke-width="8"/>
<circle cx="90" cy="90" r="62" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<path d="M60 70 Q76 54 96 52" stroke="#ff9fb4" stroke-width="8" fill="none" stroke-linecap="round"/>
""")
    write_level(73, "flash", 130, 130, f"""
<circle cx="65" cy="65" r="58" fill="#3a3f55" stroke="#5a6078" stroke-width="6"/>
<path d="M74 20 L40 72 H62 L54 112 L90 56 H68 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
""")
    write_level(73, "switch_camera", 130, 130, f"""
<circle cx="65" cy="65" r="58" fill="#3a3f55" stroke="#5a6078" stroke-width="6"/>
<path d="M36 58 A30 30 0 0 1 90 44 M94 72 A30 30 0 0 1 40 86" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>
<path d="M84 30 L98 48 L76 52 Z M46 100 L32 82 L54 78 Z" fill="#ffffff"/>
""")

    def photo(whole: bool) -> str:
        if whole:
            scene = f"""
<rect x="20" y="20" width="200" height="200" fill="#bfe6ff"/>
<path d="M20 170 Q120 150 220 166 V220 H20 Z" fill="#d9b45a"/>
<rect x="100" y="140" width="8" height="50" fill="#f5c15a" stroke="{OUT}" stroke-width="2"/><rect x="136" y="140" width="8" height="50" fill="#f5c15a" stroke="{OUT}" stroke-width="2"/>
<ellipse cx="122" cy="140" rx="34" ry="18" fill="#f5c15a" stroke="{OUT}" stroke-width="3"/>
<path d="M136 130 L150 60 L164 64 L150 132 Z" fill="#f5c15a" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="162" cy="56" rx="18" ry="11" fill="#f5c15a" stroke="{OUT}" stroke-width="3"/>
<circle cx="162" cy="52" r="3" fill="{DARK}"/>
<g fill="#b86a2e"><circle cx="112" cy="136" r="5"/><circle cx="130" cy="144" r="5"/><circle cx="148" cy="96" r="4"/></g>"""
        else:
            scene = f"""
<rect x="20" y="20" width="200" height="200" fill="#f5c15a"/>
<g fill="#b86a2e"><path d="M40 50 l30 -10 l20 20 l-10 30 l-30 0 z"/><path d="M120 40 l40 0 l10 30 l-30 20 l-20 -20 z"/>
<path d="M60 140 l30 -10 l20 24 l-20 30 l-30 -10 z"/><path d="M150 130 l40 -6 l10 30 l-30 24 z"/></g>
<path d="M30 210 H210" stroke="{OUT}" stroke-width="4"/>"""
        return f"""
<g transform="rotate({-6 if whole else 5} 120 140)">
<rect x="4" y="4" width="232" height="272" rx="6" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
{scene}
<rect x="20" y="20" width="200" height="200" fill="none" stroke="{OUT}" stroke-width="3"/>
</g>
"""
    write_level(73, "photo_tummy", 240, 280, photo(False))
    write_level(73, "photo_giraffe", 240, 280, photo(True))


def make() -> list[Path]:
    return art_svg.collect(level70, level71, level72, level73)


if __name__ == "__main__":
    art_svg.run(make)
