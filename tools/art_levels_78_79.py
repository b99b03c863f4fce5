"""Pictures of levels 78 and 69 (the stick man who runs when his notebook's
pages are flipped, and the dog who wants his ball thrown, not given).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_78_79.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_levels_52_55 import happy_eye
from art_svg import DARK, OUT, cloud, eye, radial, vertical, write_level

PENCIL = "#5a5668"
PAGE = "#fffaf0"
PAGE_EDGE = "#eadfc8"
RULE = "#bcd4f2"
WOOD = "#d9a066"
WOOD_DARK = "#b97a45"


# --------------------------------------------------------------------------
# Level 78: a stick man in the corner of a notebook runs when it is flipped
# --------------------------------------------------------------------------
# The notebook's page on the screen: the page picture is 760 x 600 and the
# stick man frames cover it exactly, so a frame draws him where the page has him.
PAGE_W, PAGE_H = 760, 600
GROUND_Y = 500


def stick_man(x: float, foot_y: float, pose: str, scale: float = 1.0) -> str:
    """A pencil stick man standing on foot_y at x: "stand", "run1", "run2",
    "run3" (the strides of a run) or "cheer" (arms up at the finish)."""
    s = scale
    head_y = foot_y - 190 * s
    hip_y = foot_y - 80 * s
    neck_y = head_y + 34 * s
    lean = {"stand": 0, "run1": 16, "run2": 22, "run3": 16, "cheer": 0}[pose] * s
    arms, legs = {
        "stand": ((-34, 50, 34, 50), (-24, 0, 24, 0)),
        "run1": ((-40, 10, 44, 40), (-44, -6, 40, 0)),
        "run2": ((-20, 44, 36, -6), (-10, 0, 50, -30)),
        "run3": ((44, 40, -40, 10), (40, 0, -44, -6)),
        "cheer": ((-40, -60, 40, -60), (-26, 0, 26, 0)),
    }[pose]
    hx = x + lean
    sx = hx + 0  # the shoulders sit under the head
    shoulder_y = neck_y + 22 * s

    def seg(x1, y1, x2, y2):
        return f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}"/>'
    lines = [seg(hx, neck_y, x, hip_y),
             seg(sx, shoulder_y, sx + arms[0] * s, shoulder_y + arms[1] * s),
             seg(sx, shoulder_y, sx + arms[2] * s, shoulder_y + arms[3] * s),
             seg(x, hip_y, x + legs[0] * s, foot_y + legs[1] * s),
             seg(x, hip_y, x + legs[2] * s, foot_y + legs[3] * s)]
    mouth = (f'<path d="M{hx - 12 * s:.1f} {head_y + 8 * s:.1f} Q{hx} {head_y + 20 * s:.1f} {hx + 12 * s:.1f} '
             f'{head_y + 8 * s:.1f}" fill="none"/>')
    face = (f'<circle cx="{hx - 9 * s:.1f}" cy="{head_y - 6 * s:.1f}" r="{4 * s:.1f}" fill="{PENCIL}" stroke="none"/>'
            f'<circle cx="{hx + 9 * s:.1f}" cy="{head_y - 6 * s:.1f}" r="{4 * s:.1f}" fill="{PENCIL}" stroke="none"/>')
    return (f'<g fill="none" stroke="{PENCIL}" stroke-width="{7 * s:.1f}" stroke-linecap="round" stroke-linejoin="round">'
            f'<circle cx="{hx:.1f}" cy="{head_y:.1f}" r="{30 * s:.1f}" fill="{PAGE}"/>{"".join(lines)}{mouth}{face}</g>')


def speed_lines(x: float, foot_y: float) -> str:
    return "".join(f'<path d="M{x - 70 - i * 14} {foot_y - 150 + i * 40} h-{60 - i * 10}" stroke="{PENCIL}" '
                   f'stroke-width="5" stroke-linecap="round" opacity="0.6"/>' for i in range(3))


def dust(x: float, foot_y: float) -> str:
    return (f'<g fill="none" stroke="{PENCIL}" stroke-width="4" opacity="0.55">'
            f'<circle cx="{x - 50}" cy="{foot_y - 10}" r="12"/><circle cx="{x - 76}" cy="{foot_y - 20}" r="8"/></g>')


def page_turning(lift: float) -> str:
    """The top page caught mid-flip: its free corner lifted towards the
    spiral by lift (0 to 1), its back showing as a shaded fold."""
    fold_x = PAGE_W - 30 - lift * 420
    tip_x = PAGE_W - 30 - lift * 620
    return (f'<path d="M{fold_x:.0f} {PAGE_H - 28} Q{(fold_x + PAGE_W) / 2:.0f} {PAGE_H - 80} {PAGE_W - 24} '
            f'{PAGE_H - 150 - lift * 200:.0f} L{PAGE_W - 24} {PAGE_H - 28} Z" fill="{PAGE_EDGE}" opacity="0.7"/>'
            f'<path d="M{fold_x:.0f} {PAGE_H - 28} Q{(fold_x + tip_x) / 2:.0f} {PAGE_H - 150 - lift * 90:.0f} '
            f'{tip_x:.0f} {PAGE_H - 240 - lift * 160:.0f} L{PAGE_W - 24} {PAGE_H - 150 - lift * 200:.0f} Z" '
            f'fill="#fff3dc" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')


def finish_tape(x: float) -> str:
    return (f'<g stroke="{PENCIL}" stroke-width="6" stroke-linecap="round" fill="none">'
            f'<path d="M{x} {GROUND_Y} V{GROUND_Y - 230}"/><path d="M{x} {GROUND_Y - 230} l50 18 l-50 18"/></g>'
            f'<path d="M{x} {GROUND_Y - 230} l50 18 l-50 18 Z" fill="#ef476f" opacity="0.8"/>')


def level78() -> None:
    planks = "".join(f'<rect x="0" y="{y}" width="1080" height="180" fill="{WOOD if i % 2 else "#d49858"}"/>'
                     f'<path d="M0 {y} H1080" stroke="{WOOD_DARK}" stroke-width="5"/>'
                     f'<path d="M{80 + i * 150 % 700} {y + 70} q120 -26 240 0 t240 0" fill="none" stroke="{WOOD_DARK}" '
                     f'stroke-width="3" opacity="0.45"/>'
                     for i, y in enumerate(range(0, 1260, 180)))
    write_level(78, "background", 1080, 1260, f"""
{planks}
<ellipse cx="540" cy="560" rx="560" ry="460" fill="url(#lamp)" opacity="0.5"/>
<g transform="translate(150 190)">
<ellipse cx="0" cy="60" rx="96" ry="26" fill="#000000" opacity="0.18"/>
<circle cx="0" cy="0" r="86" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<circle cx="0" cy="0" r="62" fill="#6b3e26" stroke="{OUT}" stroke-width="4"/>
<path d="M-30 -18 q14 -10 30 0" stroke="#a9714c" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M80 -16 q56 0 56 30 t-50 28" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M80 -16 q56 0 56 30 t-50 28" fill="none" stroke="#4d96ff" stroke-width="10" stroke-linecap="round"/>
</g>
<g fill="none" stroke="#9aa7bd" stroke-width="6" stroke-linecap="round">
<path d="M880 150 h60 a14 14 0 0 1 0 28 h-70 a10 10 0 0 1 0 -20 h56"/>
<path d="M960 260 h50 a12 12 0 0 1 0 24 h-60 a9 9 0 0 1 0 -18 h48" transform="rotate(24 980 270)"/>
</g>
""", radial("lamp", "#fff3d6", "#fff3d6", 0))

    rules = "".join(f'<path d="M70 {y} H{PAGE_W - 30}" stroke="{RULE}" stroke-width="3"/>' for y in range(110, PAGE_H - 40, 56))
    edges = "".join(f'<path d="M{40 + d} {PAGE_H - 22 + d} H{PAGE_W - 18 + d} V{28 + d}" fill="none" stroke="#d9c9a8" '
                    f'stroke-width="3"/>' for d in (3, 6, 9, 12, 15, 18))
    rings = "".join(f'<rect x="12" y="{y}" width="58" height="18" rx="9" fill="#d7dde8" stroke="{OUT}" stroke-width="4"/>'
                    for y in range(48, PAGE_H - 40, 50))
    write_level(78, "notebook", PAGE_W, PAGE_H, f"""
<rect x="30" y="18" width="{PAGE_W - 30}" height="{PAGE_H - 18}" rx="14" fill="#3a2e4a" opacity="0.22"/>
<rect x="40" y="10" width="{PAGE_W - 60}" height="{PAGE_H - 30}" rx="10" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
{edges}
<rect x="40" y="10" width="{PAGE_W - 64}" height="{PAGE_H - 36}" rx="8" fill="{PAGE}" stroke="{OUT}" stroke-width="5"/>
<path d="M64 10 V{PAGE_H - 26}" stroke="#f4a3b4" stroke-width="3"/>
{rules}
<path d="M90 {GROUND_Y} Q300 {GROUND_Y - 6} 500 {GROUND_Y} T{PAGE_W - 60} {GROUND_Y - 2}" fill="none" stroke="{PENCIL}"
 stroke-width="5" stroke-linecap="round" opacity="0.8"/>
<path d="M{PAGE_W - 24} {PAGE_H - 90} L{PAGE_W - 24} {PAGE_H - 26} L{PAGE_W - 88} {PAGE_H - 26} Z" fill="{PAGE_EDGE}"/>
<path d="M{PAGE_W - 24} {PAGE_H - 90} Q{PAGE_W - 70} {PAGE_H - 70} {PAGE_W - 88} {PAGE_H - 26}" fill="#fff3dc"
 stroke="{OUT}" stroke-width="4"/>
<g fill="none" stroke="{PENCIL}" stroke-width="4" stroke-linecap="round" opacity="0.7">
<path d="M{PAGE_W - 120} {PAGE_H - 120} q30 10 40 44"/><path d="M{PAGE_W - 100} {PAGE_H - 140} q30 10 42 46"/></g>
{finish_tape(PAGE_W - 110)}
{rings}
""")
    # The standing man is a picture of his own (the decoy a player taps).
    write_level(78, "stickman", 160, 240, stick_man(80, 230, "stand", 1.0))

    # The flip: the man's strides across the page, the top page lifting and
    # falling at the corner, the last page a cheer at the finish flag.
    poses = [("run1", 200, 0.3), ("run2", 290, 0.7), ("run3", 380, 0.4), ("run1", 470, 0.8), ("run2", 560, 0.5)]
    for i, (pose, x, lift) in enumerate(poses, start=1):
        write_level(78, f"flip_{i}", PAGE_W, PAGE_H,
                    speed_lines(x, GROUND_Y) + dust(x, GROUND_Y)
                    + stick_man(x, GROUND_Y, pose) + page_turning(lift))
    write_level(78, "flip_6", PAGE_W, PAGE_H, stick_man(PAGE_W - 190, GROUND_Y, "cheer")
                + "".join(f'<path d="M{PAGE_W - 190 + dx} {GROUND_Y - 250 + dy} l{ex} {ey}" stroke="#ffb703" stroke-width="6" '
                          f'stroke-linecap="round"/>' for dx, dy, ex, ey in ((-60, 0, -24, -18), (0, -20, 0, -28), (60, 0, 24, -18))))

    write_level(78, "pencil", 420, 90, f"""
<g transform="rotate(-8 210 45)">
<rect x="60" y="24" width="300" height="42" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>
<path d="M60 38 H360 M60 52 H360" stroke="#f2b705" stroke-width="3"/>
<path d="M60 24 L14 45 L60 66 Z" fill="#f4dcb4" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M14 45 L30 38 L30 52 Z" fill="{PENCIL}"/>
<rect x="360" y="22" width="26" height="46" fill="#b8c4d6" stroke="{OUT}" stroke-width="5"/>
<rect x="386" y="22" width="30" height="46" rx="10" fill="#ff8fab" stroke="{OUT}" stroke-width="5"/>
</g>""")
    write_level(78, "eraser", 180, 110, f"""
<g transform="rotate(10 90 55)">
<rect x="20" y="24" width="140" height="62" rx="12" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect x="20" y="24" width="62" height="62" rx="12" fill="#4d96ff" stroke="{OUT}" stroke-width="5"/>
<path d="M110 40 q10 14 0 30" stroke="#d7dde8" stroke-width="5" fill="none"/>
</g>""")


# --------------------------------------------------------------------------
# Level 79: the dog wants the ball thrown, not given
# --------------------------------------------------------------------------
FUR = "#e0a35f"
FUR_DARK = "#a8682e"
FUR_LIGHT = "#f6dcb0"


def ball(cx: float, cy: float, r: float) -> str:
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#c6e24a" stroke="{OUT}" stroke-width="{max(3, r / 9):.0f}"/>'
            f'<path d="M{cx - r * 0.92:.1f} {cy - r * 0.3:.1f} Q{cx} {cy + r * 0.25:.1f} {cx + r * 0.92:.1f} {cy - r * 0.3:.1f}" '
            f'fill="none" stroke="#ffffff" stroke-width="{max(2, r / 8):.0f}"/>'
            f'<path d="M{cx - r * 0.8:.1f} {cy + r * 0.55:.1f} Q{cx} {cy + r * 0.05:.1f} {cx + r * 0.8:.1f} {cy + r * 0.55:.1f}" '
            f'fill="none" stroke="#ffffff" stroke-width="{max(2, r / 8):.0f}"/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.45:.1f}" r="{r * 0.18:.1f}" fill="#ffffff" opacity="0.7"/>')


def dog_head(cx: float, cy: float, mood: str) -> str:
    """The dog's head at cx, cy: "hope" (eyes on the player, tongue out),
    "bored" (eyes shut, nose up) or "proud" (the ball in his mouth)."""
    ears = (f'<path d="M{cx - 70} {cy - 50} Q{cx - 120} {cy - 10} {cx - 100} {cy + 60} Q{cx - 70} {cy + 40} {cx - 52} {cy - 20} Z" '
            f'fill="{FUR_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M{cx + 70} {cy - 50} Q{cx + 120} {cy - 10} {cx + 100} {cy + 60} Q{cx + 70} {cy + 40} {cx + 52} {cy - 20} Z" '
            f'fill="{FUR_DARK}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')
    face = (f'<ellipse cx="{cx}" cy="{cy}" rx="82" ry="76" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>'
            f'<ellipse cx="{cx}" cy="{cy + 34}" rx="50" ry="38" fill="{FUR_LIGHT}" stroke="{OUT}" stroke-width="5"/>'
            f'<ellipse cx="{cx}" cy="{cy + 14}" rx="17" ry="12" fill="{DARK}"/>')
    if mood == "bored":
        eyes = (f'<path d="M{cx - 44} {cy - 16} q14 8 28 0" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                f'<path d="M{cx + 16} {cy - 16} q14 8 28 0" stroke="{DARK}" stroke-width="6" fill="none" stroke-linecap="round"/>')
        mouth = f'<path d="M{cx - 18} {cy + 48} q18 -8 36 0" stroke="{OUT}" stroke-width="5" fill="none" stroke-linecap="round"/>'
    elif mood == "proud":
        eyes = happy_eye(cx - 30, cy - 12, 14) + happy_eye(cx + 30, cy - 12, 14)
        mouth = ball(cx, cy + 60, 34)
    else:
        eyes = eye(cx - 30, cy - 14, 16, look=0, up=2) + eye(cx + 30, cy - 14, 16, look=0, up=2)
        mouth = (f'<path d="M{cx - 24} {cy + 40} q24 20 48 0" stroke="{OUT}" stroke-width="5" fill="#7a1f3d"/>'
                 f'<path d="M{cx - 12} {cy + 48} q12 34 24 0 Z" fill="#ff7a9a" stroke="{OUT}" stroke-width="4"/>')
    return ears + face + eyes + mouth


def sitting_dog(mood: str) -> str:
    return f"""
<ellipse cx="160" cy="376" rx="120" ry="18" fill="#000000" opacity="0.16"/>
<path d="M240 300 Q300 260 290 200" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M240 300 Q300 260 290 200" fill="none" stroke="{FUR}" stroke-width="14" stroke-linecap="round"/>
<path d="M70 370 Q60 220 160 200 Q260 220 250 370 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="160" cy="300" rx="44" ry="62" fill="{FUR_LIGHT}"/>
<path d="M110 372 V300 M210 372 V300" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="108" cy="372" rx="30" ry="14" fill="{FUR_LIGHT}" stroke="{OUT}" stroke-width="5"/>
<ellipse cx="212" cy="372" rx="30" ry="14" fill="{FUR_LIGHT}" stroke="{OUT}" stroke-width="5"/>
<rect x="104" y="188" width="112" height="20" rx="10" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<circle cx="160" cy="218" r="12" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
{dog_head(160, 120, mood)}"""


def level79() -> None:
    write_level(79, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="900" cy="150" r="70" fill="#ffd23f"/>
{cloud(260, 140, 0.9)}{cloud(640, 230, 0.6)}
<path d="M0 470 Q270 400 540 450 T1080 430 V1260 H0 Z" fill="#9fe07a"/>
<g transform="translate(170 440)"><rect x="-14" y="-10" width="28" height="90" fill="#8a5a3b"/>
<circle cx="0" cy="-40" r="70" fill="#4caf50" stroke="{OUT}" stroke-width="5"/><circle cx="-22" cy="-60" r="24" fill="#7bc950"/></g>
<g transform="translate(760 420)"><rect x="-10" y="-10" width="20" height="70" fill="#8a5a3b"/>
<circle cx="0" cy="-34" r="52" fill="#4caf50" stroke="{OUT}" stroke-width="5"/></g>
<path d="M0 620 Q300 560 540 600 T1080 580 V1260 H0 Z" fill="#7ccf58"/>
<path d="M420 1260 Q470 900 600 600 L650 600 Q600 900 720 1260 Z" fill="#f0d9a8"/>
<g fill="#5fb043">{"".join(f'<path d="M{x} {y} l8 -26 l8 26 Z"/>' for x, y in ((90, 800), (300, 980), (860, 760), (960, 1060), (200, 1160), (820, 1180)))}</g>
<g>{"".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}"/>' for x, y, c in ((130, 900, "#ffffff"), (260, 760, "#ffd23f"), (900, 900, "#ff8fab"), (990, 720, "#ffffff")))}</g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))
    write_level(79, "dog", 320, 400, sitting_dog("hope"))
    write_level(79, "dog_bored", 320, 400, sitting_dog("bored")
                + f'<g fill="#ffffff" stroke="{OUT}" stroke-width="4"><circle cx="280" cy="40" r="12"/><circle cx="302" cy="14" r="8"/></g>')
    write_level(79, "ball", 110, 110, ball(55, 55, 46))
    # Drawn facing right, then turned round: he runs off to the left, after the ball.
    write_level(79, "dog_running", 360, 260, f"""<g transform="translate(360 0) scale(-1 1)">
<ellipse cx="180" cy="244" rx="140" ry="12" fill="#000000" opacity="0.14"/>
<g stroke="{OUT}" stroke-width="22" stroke-linecap="round"><path d="M100 150 L40 200"/><path d="M130 160 L100 230"/>
<path d="M250 160 L300 220"/><path d="M230 160 L270 236"/></g>
<g stroke="{FUR_DARK}" stroke-width="12" stroke-linecap="round"><path d="M100 150 L40 200"/><path d="M130 160 L100 230"/>
<path d="M250 160 L300 220"/><path d="M230 160 L270 236"/></g>
<path d="M70 120 Q20 90 10 50" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M70 120 Q20 90 10 50" fill="none" stroke="{FUR}" stroke-width="10" stroke-linecap="round"/>
<ellipse cx="170" cy="140" rx="110" ry="52" fill="{FUR}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="180" cy="164" rx="60" ry="20" fill="{FUR_LIGHT}"/>
<path d="M240 70 Q290 40 330 80 Q350 110 320 130 Q280 150 250 130 Z" fill="{FUR}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="336" cy="104" rx="12" ry="9" fill="{DARK}"/>
<path d="M252 70 Q230 40 250 20 Q270 50 270 66 Z" fill="{FUR_DARK}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
{happy_eye(292, 88, 11)}
<path d="M300 128 q10 26 22 2" fill="#ff7a9a" stroke="{OUT}" stroke-width="4"/></g>
<g stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"><path d="M300 110 h40"/><path d="M310 150 h36"/></g>
""")
    write_level(79, "dog_fetch", 320, 400, sitting_dog("proud")
                + f'<g stroke="#ffd23f" stroke-width="6" stroke-linecap="round"><path d="M300 170 l18 -8"/><path d="M300 200 l20 4"/>'
                  f'<path d="M20 170 l-18 -8"/><path d="M20 200 l-20 4"/></g>')


def make() -> list[Path]:
    return art_svg.collect(level78, level79)


if __name__ == "__main__":
    art_svg.run(make)
