"""Pictures of levels 56 and 57 (the see-through ghost at the cookie jar and the owl
that waits for a sun covered by a finger).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_56_57.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level

WOOD = "#b07a4f"
WOOD_DARK = "#7a5236"


# --------------------------------------------------------------------------
# Level 56: a ghost guards the cookie jar, but a finger goes right through it
# --------------------------------------------------------------------------
def cookie(x: float, y: float, r: float) -> str:
    chips = "".join(f'<circle cx="{x + dx * r:.1f}" cy="{y + dy * r:.1f}" r="{r * 0.14:.1f}"/>'
                    for dx, dy in ((-0.4, -0.3), (0.3, -0.45), (0.1, 0.1), (-0.35, 0.4), (0.5, 0.3)))
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e3a857" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M{x - r * 0.6:.1f} {y - r * 0.5:.1f} A{r * 0.8:.1f} {r * 0.8:.1f} 0 0 1 {x + r * 0.3:.1f} {y - r * 0.75:.1f}" '
            f'fill="none" stroke="#f6cf86" stroke-width="5" stroke-linecap="round"/>'
            f'<g fill="#5a3d2b">{chips}</g>')


def jar_glass(lid: bool) -> str:
    # 300 x 360: a round glass jar on the counter, cookies stacked inside.
    inside = "".join(cookie(x, y, 38) for x, y in ((104, 300), (190, 306), (146, 250), (92, 218), (206, 236), (150, 186)))
    top = ""
    if lid:
        top = f"""
<rect x="70" y="36" width="160" height="34" rx="12" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="126" y="6" width="48" height="36" rx="14" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<path d="M84 48 H214" stroke="#ff8fab" stroke-width="6" stroke-linecap="round"/>"""
    return f"""
<ellipse cx="150" cy="352" rx="130" ry="8" fill="#000000" opacity="0.18"/>
<path d="M80 70 H220 V98 Q282 120 282 210 V300 Q282 350 232 350 H68 Q18 350 18 300 V210 Q18 120 80 98 Z" fill="#dff4ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
{inside}
<path d="M80 70 H220 V98 Q282 120 282 210 V300 Q282 350 232 350 H68 Q18 350 18 300 V210 Q18 120 80 98 Z" fill="#bfe6ff" opacity="0.35"/>
<path d="M40 180 Q44 132 84 116" stroke="#ffffff" stroke-width="12" fill="none" stroke-linecap="round" opacity="0.8"/>
<path d="M36 220 V280" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round" opacity="0.7"/>
<rect x="76" y="64" width="148" height="16" rx="6" fill="#cfe3f0" stroke="{OUT}" stroke-width="5"/>
{top}
"""


def ghost_body(face: str, arms: str) -> str:
    # 520 x 700. The head is nearly solid; below it the sheet grows thin and clear (its
    # alpha under a half), so a finger on the jar behind the lower half goes through.
    return f"""
{arms}
<path d="M260 30 C120 30 70 140 70 270 V640 Q110 690 150 640 Q190 600 225 650 Q260 700 295 650 Q330 600 370 640 Q410 690 450 640 V270 C450 140 400 30 260 30 Z" fill="url(#sheet)"/>
<path d="M260 30 C120 30 70 140 70 270 V380 M450 380 V270 C450 140 400 30 260 30" fill="none" stroke="#9fb4d9" stroke-width="6" stroke-linecap="round"/>
<path d="M70 380 V640 Q110 690 150 640 Q190 600 225 650 Q260 700 295 650 Q330 600 370 640 Q410 690 450 640 V380" fill="none" stroke="#c9d6ee" stroke-width="4" opacity="0.35"/>
<path d="M150 90 Q190 56 240 52" stroke="#ffffff" stroke-width="14" fill="none" stroke-linecap="round" opacity="0.9"/>
{face}
"""


GHOST_DEFS = ('<linearGradient id="sheet" x1="0%" y1="0%" x2="0%" y2="100%">'
              '<stop offset="0" stop-color="#ffffff" stop-opacity="0.97"/>'
              '<stop offset="0.4" stop-color="#f4f7ff" stop-opacity="0.9"/>'
              '<stop offset="0.52" stop-color="#eef3ff" stop-opacity="0.38"/>'
              '<stop offset="1" stop-color="#e6eeff" stop-opacity="0.22"/></linearGradient>')


def level56() -> None:
    tiles = "".join(f'<rect x="{x}" y="{y}" width="90" height="90" fill="{"#f7f1e3" if (x // 90 + y // 90) % 2 else "#d9cdb8"}"/>'
                    for x in range(0, 1080, 90) for y in range(1080, 1260, 90))
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="860" fill="#4a6b8a" opacity="0.35"/>' for x in range(20, 1080, 100))
    plates = "".join(f'<ellipse cx="{x}" cy="262" rx="44" ry="44" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>'
                     f'<ellipse cx="{x}" cy="262" rx="26" ry="26" fill="none" stroke="#4d96ff" stroke-width="5"/>'
                     for x in (780, 880, 980))
    write_level(56, "background", 1080, 1260, f"""
<rect width="1080" height="900" fill="#3d5a78"/>
{stripes}
<rect x="80" y="120" width="300" height="330" rx="10" fill="url(#night)" stroke="{OUT}" stroke-width="8"/>
<circle cx="300" cy="200" r="40" fill="#fff3c4"/><circle cx="284" cy="190" r="36" fill="#27345c"/>
<g fill="#fff3c4"><circle cx="140" cy="180" r="4"/><circle cx="210" cy="150" r="3"/><circle cx="170" cy="300" r="3"/><circle cx="330" cy="330" r="4"/></g>
<path d="M230 120 V450 M80 285 H380" stroke="{WOOD_DARK}" stroke-width="10"/>
<path d="M60 110 Q150 250 90 470 H60 Z M400 110 Q310 250 370 470 H400 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<rect x="54" y="96" width="352" height="22" rx="10" fill="{WOOD_DARK}"/>
<rect x="720" y="300" width="310" height="22" rx="6" fill="{WOOD}" stroke="{OUT}" stroke-width="5"/>
{plates}
<path d="M600 0 V130" stroke="{OUT}" stroke-width="6"/>
<path d="M540 200 Q540 130 600 130 Q660 130 660 200 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="600" cy="206" rx="34" ry="14" fill="#fff3c4"/>
<path d="M470 340 V300 M520 340 V290 M570 340 V305" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="470" cy="360" rx="34" ry="26" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="520" cy="356" rx="28" ry="22" fill="#ff9f1c" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="570" cy="362" rx="30" ry="24" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<rect x="430" y="270" width="180" height="14" rx="6" fill="{WOOD_DARK}"/>
<rect x="0" y="860" width="1080" height="50" fill="#f2e6d0" stroke="{OUT}" stroke-width="6"/>
<rect x="0" y="906" width="1080" height="180" fill="#7bc950" stroke="{OUT}" stroke-width="6"/>
<path d="M270 906 V1086 M540 906 V1086 M810 906 V1086" stroke="{OUT}" stroke-width="6"/>
<g fill="#ffd23f" stroke="{OUT}" stroke-width="4"><rect x="220" y="950" width="30" height="12" rx="6"/><rect x="290" y="950" width="30" height="12" rx="6"/>
<rect x="760" y="950" width="30" height="12" rx="6"/><rect x="830" y="950" width="30" height="12" rx="6"/></g>
{tiles}
<rect x="0" y="1080" width="1080" height="10" fill="#000000" opacity="0.15"/>
""", vertical("night", "#1d2748", "#3b4a7a"))

    write_level(56, "cookie_jar", 300, 360, jar_glass(lid=True))
    # The jar open, drawn over the ghost: the lid lies beside it and one cookie is lifted out.
    write_level(56, "jar_open", 420, 420, f"""
<g transform="translate(60 60)">{jar_glass(lid=False)}</g>
<g transform="translate(330 360) rotate(-70)"><rect x="-80" y="-17" width="160" height="34" rx="12" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<rect x="-24" y="-47" width="48" height="36" rx="14" fill="#ef476f" stroke="{OUT}" stroke-width="6"/></g>
<g transform="translate(352 84) rotate(-15)">{cookie(0, 0, 52)}</g>
<g fill="#ffd23f"><polygon points="80,40 86,54 101,56 90,66 93,81 80,73 67,81 70,66 59,56 74,54"/>
<polygon points="260,40 265,51 277,52 268,60 270,72 260,66 250,72 252,60 243,52 255,51"/></g>
""")

    face = f"""
{eye(200, 190, 30, 4, outline=True, pupil=0.55)}{eye(320, 190, 30, -4, outline=True, pupil=0.55)}
<path d="M168 150 l48 14 M352 150 l-48 14" stroke="{DARK}" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="260" cy="270" rx="34" ry="26" fill="{DARK}"/>
<ellipse cx="260" cy="282" rx="18" ry="10" fill="#ff7a9a"/>
<ellipse cx="168" cy="240" rx="20" ry="12" fill="#ff8fab" opacity="0.7"/><ellipse cx="352" cy="240" rx="20" ry="12" fill="#ff8fab" opacity="0.7"/>
"""
    arms = f"""
<path d="M90 300 Q30 290 14 230" fill="none" stroke="#9fb4d9" stroke-width="44" stroke-linecap="round"/>
<path d="M90 300 Q30 290 14 230" fill="none" stroke="#ffffff" stroke-width="32" stroke-linecap="round"/>
<path d="M430 300 Q490 290 506 230" fill="none" stroke="#9fb4d9" stroke-width="44" stroke-linecap="round"/>
<path d="M430 300 Q490 290 506 230" fill="none" stroke="#ffffff" stroke-width="32" stroke-linecap="round"/>
"""
    write_level(56, "ghost", 520, 700, ghost_body(face, arms), GHOST_DEFS)
    surprised = f"""
{eye(200, 186, 34, 0, outline=True, pupil=0.35)}{eye(320, 186, 34, 0, outline=True, pupil=0.35)}
<path d="M170 132 Q200 116 230 132 M290 132 Q320 116 350 132" stroke="{DARK}" stroke-width="7" fill="none" stroke-linecap="round"/>
<ellipse cx="260" cy="282" rx="22" ry="30" fill="{DARK}"/>
<path d="M470 90 q10 -30 20 0 q-10 20 -10 40 M480 150 v0" stroke="#4d96ff" stroke-width="8" fill="none" stroke-linecap="round"/>
<circle cx="480" cy="158" r="6" fill="#4d96ff"/>
"""
    raised = f"""
<path d="M90 290 Q40 240 40 150" fill="none" stroke="#9fb4d9" stroke-width="44" stroke-linecap="round"/>
<path d="M90 290 Q40 240 40 150" fill="none" stroke="#ffffff" stroke-width="32" stroke-linecap="round"/>
<path d="M430 290 Q480 240 480 150" fill="none" stroke="#9fb4d9" stroke-width="44" stroke-linecap="round"/>
<path d="M430 290 Q480 240 480 150" fill="none" stroke="#ffffff" stroke-width="32" stroke-linecap="round"/>
"""
    write_level(56, "ghost_surprised", 520, 700, ghost_body(surprised, raised), GHOST_DEFS)

    write_level(56, "broom", 200, 560, f"""
<ellipse cx="100" cy="548" rx="80" ry="8" fill="#000000" opacity="0.15"/>
<path d="M100 20 V380" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M100 20 V380" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/>
<rect x="70" y="370" width="60" height="34" rx="8" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<path d="M72 400 Q30 480 20 546 H180 Q170 480 128 400 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 450 L44 540 M84 430 L78 540 M100 430 V540 M116 430 L122 540 M140 450 L156 540" stroke="#d9a300" stroke-width="4"/>
""")
    write_level(56, "salt", 120, 170, f"""
<ellipse cx="60" cy="162" rx="46" ry="6" fill="#000000" opacity="0.15"/>
<path d="M24 60 Q24 40 44 36 H76 Q96 40 96 60 V150 Q96 160 86 160 H34 Q24 160 24 150 Z" fill="#f4f7ff" stroke="{OUT}" stroke-width="5"/>
<path d="M30 90 H90 V150 H30 Z" fill="#ffffff"/>
<path d="M26 20 Q60 0 94 20 V44 H26 Z" fill="#b8c4d6" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<g fill="{OUT}"><circle cx="46" cy="24" r="3"/><circle cx="60" cy="18" r="3"/><circle cx="74" cy="24" r="3"/></g>
<path d="M38 70 V130" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
""")


# --------------------------------------------------------------------------
# Level 57: the owl waits for the night; a finger over the sun brings it
# --------------------------------------------------------------------------
def landscape(night: bool) -> str:
    hill_far, hill_near, grass = (("#2c3f5e", "#233451", "#1d2c45") if night
                                   else ("#8fd694", "#6cc070", "#5fb35f"))
    trunk, leaves, leaves_light = (("#3b2c38", "#1f3b3a", "#2a4d4a") if night
                                   else (WOOD_DARK, "#3f9a4a", "#6cc070"))
    flowers = "" if night else "".join(
        f'<g transform="translate({x} {y})"><circle r="9" fill="{c}"/><circle r="4" fill="#ffd23f"/></g>'
        for x, y, c in ((520, 1120, "#ff8fab"), (640, 1180, "#ffffff"), (760, 1100, "#9b5de5"), (900, 1200, "#ff8fab"),
                        (980, 1130, "#ffffff")))
    fireflies = "" if not night else "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="#fff3a0" opacity="0.9"/><circle cx="{x}" cy="{y}" r="16" fill="#fff3a0" opacity="0.25"/>'
        for x, y in ((560, 900), (700, 1010), (860, 940), (960, 1060), (620, 1150)))
    return f"""
<path d="M0 760 Q200 640 420 720 T820 690 T1080 700 V1260 H0 Z" fill="{hill_far}"/>
<path d="M0 880 Q300 800 560 860 T1080 840 V1260 H0 Z" fill="{hill_near}"/>
<rect y="980" width="1080" height="280" fill="{grass}"/>
{flowers}{fireflies}
<path d="M150 1200 Q190 900 180 620 L260 620 Q236 900 270 1200 Z" fill="{trunk}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M240 610 Q400 600 560 560" fill="none" stroke="{OUT}" stroke-width="40" stroke-linecap="round"/>
<path d="M240 610 Q400 600 560 560" fill="none" stroke="{trunk}" stroke-width="28" stroke-linecap="round"/>
<g fill="{leaves}" stroke="{OUT}" stroke-width="6"><circle cx="110" cy="470" r="120"/><circle cx="270" cy="420" r="140"/><circle cx="60" cy="600" r="90"/><circle cx="360" cy="540" r="80"/></g>
<g fill="{leaves_light}"><circle cx="230" cy="360" r="40"/><circle cx="90" cy="430" r="30"/><circle cx="330" cy="480" r="24"/></g>
<path d="M580 560 q20 -20 40 -10 q-14 24 -40 10 z" fill="{leaves}" stroke="{OUT}" stroke-width="4"/>
"""


def level57() -> None:
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff8d6"/>'
                    for x, y, r in ((480, 80, 4), (560, 200, 3), (660, 110, 5), (760, 60, 3), (840, 240, 4), (950, 140, 5),
                                    (1030, 300, 3), (620, 330, 3), (440, 300, 4), (720, 420, 3), (900, 420, 4), (1010, 520, 3)))
    sparkles = "".join(f'<path d="M{x} {y - 14} L{x + 4} {y - 4} L{x + 14} {y} L{x + 4} {y + 4} L{x} {y + 14} '
                       f'L{x - 4} {y + 4} L{x - 14} {y} L{x - 4} {y - 4} Z" fill="#fff8d6"/>'
                       for x, y in ((600, 60), (880, 330), (500, 420)))
    write_level(57, "night", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#nightsky)"/>
{stars}{sparkles}
<circle cx="220" cy="160" r="110" fill="url(#moonglow)"/>
<circle cx="220" cy="160" r="62" fill="#fff3c4" stroke="#e8d79a" stroke-width="4"/>
<circle cx="200" cy="140" r="12" fill="#efe0a8"/><circle cx="240" cy="180" r="9" fill="#efe0a8"/>
{landscape(night=True)}
""", vertical("nightsky", "#0f1633", "#2f3f78") + radial("moonglow", "#fff3c4", "#fff3c4", 0))
    # The whole day over the night, sun and all: the level fades it away while a finger covers
    # the sun, so the sky darkens under the player's hand.
    rays = "".join(f'<path d="M840 180 L{840 + 150 * dx:.0f} {180 + 150 * dy:.0f}" stroke="#ffd23f" stroke-width="14" stroke-linecap="round"/>'
                   for dx, dy in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71)))
    write_level(57, "day", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#daysky)"/>
{cloud(560, 300, 0.8)}{cloud(960, 440, 0.6)}{cloud(420, 120, 0.5)}
<circle cx="840" cy="180" r="170" fill="url(#sunglow)"/>
{rays}
<circle cx="840" cy="180" r="92" fill="#ffd23f" stroke="#ff9f1c" stroke-width="8"/>
<path d="M790 150 Q810 126 836 124" stroke="#fff3a0" stroke-width="12" fill="none" stroke-linecap="round"/>
{landscape(night=False)}
""", vertical("daysky", "#5fb8ff", "#d6f0ff") + radial("sunglow", "#fff3a0", "#fff3a0", 0))
    # Shown round the finger while it covers the sun: the disc goes dark and only a ring of light shows.
    write_level(57, "sun_covered", 260, 260, f"""
<circle cx="130" cy="130" r="124" fill="url(#corona)"/>
<circle cx="130" cy="130" r="98" fill="none" stroke="#fff3a0" stroke-width="10" opacity="0.9"/>
<circle cx="130" cy="130" r="92" fill="#2f3f78"/>
<path d="M84 104 Q100 78 130 74" stroke="#4a5b96" stroke-width="10" fill="none" stroke-linecap="round"/>
""", radial("corona", "#ffd23f", "#ffd23f", 0))
    write_level(57, "day_moon", 130, 130, """
<circle cx="65" cy="65" r="58" fill="#ffffff" opacity="0.55"/>
<circle cx="46" cy="48" r="11" fill="#d6e6f5" opacity="0.7"/><circle cx="84" cy="82" r="8" fill="#d6e6f5" opacity="0.7"/>
<circle cx="78" cy="40" r="6" fill="#d6e6f5" opacity="0.7"/>
""")

    def owl(awake: bool) -> str:
        if awake:
            face = (eye(80, 96, 30, 3, outline=True, pupil=0.6, glint=0.18).replace('fill="#ffffff"', 'fill="#ffd23f"', 1)
                    + eye(140, 96, 30, 3, outline=True, pupil=0.6, glint=0.18).replace('fill="#ffffff"', 'fill="#ffd23f"', 1))
            wings = (f'<path d="M40 150 Q-10 110 6 60 Q40 90 56 140 Z" fill="#8a6440" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>'
                     f'<path d="M180 150 Q230 110 214 60 Q180 90 164 140 Z" fill="#8a6440" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
            extra = '<path d="M110 126 l-10 -8 h20 z" fill="#ff9f1c" stroke="#3a2e4a" stroke-width="3"/>'
        else:
            face = (f'<path d="M56 100 Q80 114 104 100 M116 100 Q140 114 164 100" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                    '<ellipse cx="80" cy="98" rx="30" ry="28" fill="none" stroke="#e8d2b0" stroke-width="6"/>'
                    '<ellipse cx="140" cy="98" rx="30" ry="28" fill="none" stroke="#e8d2b0" stroke-width="6"/>')
            wings = ""
            extra = ('<path d="M110 126 l-10 -8 h20 z" fill="#ff9f1c" stroke="#3a2e4a" stroke-width="3"/>'
                     f'<path d="M176 40 h22 l-22 24 h22 M196 6 h14 l-14 16 h14" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
        return f"""
{wings}
<path d="M40 240 Q20 150 50 90 Q110 60 170 90 Q200 150 180 240 Z" fill="#a67c52" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M70 240 Q60 170 110 150 Q160 170 150 240 Z" fill="#e8d2b0"/>
<path d="M90 180 q8 8 16 0 M114 180 q8 8 16 0 M100 204 q8 8 16 0 M80 210 q8 8 16 0 M124 206 q8 8 16 0" stroke="#a67c52" stroke-width="4" fill="none"/>
<ellipse cx="110" cy="100" rx="84" ry="64" fill="#a67c52" stroke="{OUT}" stroke-width="6"/>
<path d="M34 60 L40 10 L76 46 Z M186 60 L180 10 L144 46 Z" fill="#a67c52" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="80" cy="98" rx="36" ry="34" fill="#f4e4c8"/><ellipse cx="140" cy="98" rx="36" ry="34" fill="#f4e4c8"/>
{face}{extra}
<path d="M80 240 v16 M96 240 v16 M124 240 v16 M140 240 v16" stroke="#ff9f1c" stroke-width="7" stroke-linecap="round"/>
"""
    write_level(57, "owl_asleep", 220, 260, owl(False))
    write_level(57, "owl_awake", 220, 260, owl(True))

    write_level(57, "cuckoo_clock", 180, 240, f"""
<path d="M90 236 V200" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="70" cy="226" rx="10" ry="14" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/><ellipse cx="110" cy="216" rx="10" ry="14" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>
<path d="M70 212 V170 M110 202 V170" stroke="{OUT}" stroke-width="3"/>
<path d="M4 70 L90 6 L176 70 Z" fill="#7a3b2e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="20" y="64" width="140" height="120" rx="8" fill="#c98a5b" stroke="{OUT}" stroke-width="6"/>
<path d="M20 184 L40 200 H140 L160 184" fill="#a66a45" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<rect x="74" y="30" width="32" height="28" rx="6" fill="{DARK}"/>
<circle cx="90" cy="122" r="44" fill="#fff8ec" stroke="{OUT}" stroke-width="5"/>
<path d="M90 122 V92 M90 122 L112 132" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>
<g fill="{DARK}"><circle cx="90" cy="86" r="3"/><circle cx="126" cy="122" r="3"/><circle cx="90" cy="158" r="3"/><circle cx="54" cy="122" r="3"/></g>
""")


def make() -> list[Path]:
    return art_svg.collect(level56, level57)


if __name__ == "__main__":
    art_svg.run(make)
