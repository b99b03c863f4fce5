"""Pictures of levels 80 and 81 (the vase the cat broke in a video, mended by
rewinding it, and the grandpa who breaks the race record when the stopwatch is
stopped early).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_80_81.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

import art_svg
from art_levels_52_55 import happy_eye
from art_svg import DARK, OUT, cloud, eye, vertical, write_level

SCREEN = "#1d1b26"
PLAYER_RED = "#ef476f"
GREY = "#b8c4d6"


# --------------------------------------------------------------------------
# Level 80: the cat knocks the vase off the shelf, in a video
# --------------------------------------------------------------------------
# The video fills the puzzle above its control bar; the room in it is drawn
# in the background, the cat, the vase and the shards over it.
def vase_shape(cx: float, top: float) -> str:
    return (f'<path d="M{cx - 30} {top} h60 q0 20 -10 30 q50 30 40 90 q-6 50 -50 60 h-20 q-44 -10 -50 -60 '
            f'q-10 -60 40 -90 q-10 -10 -10 -30 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M{cx - 46} {top + 110} q46 24 92 0" fill="none" stroke="#ffd23f" stroke-width="10"/>'
            f'<circle cx="{cx}" cy="{top + 150}" r="12" fill="#ffd23f"/>'
            f'<path d="M{cx - 30} {top + 70} q-12 30 -4 70" fill="none" stroke="#ffffff" stroke-width="8" '
            f'stroke-linecap="round" opacity="0.6"/>'
            f'<g transform="translate({cx} {top - 6})"><path d="M0 0 q-30 -50 -10 -80" fill="none" stroke="#2e9e4f" stroke-width="6"/>'
            f'<path d="M0 0 q24 -40 30 -70" fill="none" stroke="#2e9e4f" stroke-width="6"/>'
            f'<circle cx="-10" cy="-86" r="16" fill="#ff8fab" stroke="{OUT}" stroke-width="4"/>'
            f'<circle cx="30" cy="-76" r="14" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/></g>')


def cat(pose: str) -> str:
    """The grey cat on the shelf, seen from the front: "sit" (eyes on the vase),
    "push" (a paw on it) or "innocent" (looking away, whistling)."""
    look = {"sit": 8, "push": 8, "innocent": -8}[pose]
    paw = {"sit": '<ellipse cx="150" cy="262" rx="22" ry="14" fill="#9aa7bd" stroke="{o}" stroke-width="5"/>',
           "push": '<path d="M150 210 Q200 200 232 188" fill="none" stroke="{o}" stroke-width="30" stroke-linecap="round"/>'
                   '<path d="M150 210 Q200 200 232 188" fill="none" stroke="#9aa7bd" stroke-width="18" stroke-linecap="round"/>',
           "innocent": '<ellipse cx="150" cy="262" rx="22" ry="14" fill="#9aa7bd" stroke="{o}" stroke-width="5"/>'}[pose].format(o=OUT)
    mouth = ('<circle cx="122" cy="148" r="7" fill="#7a1f3d"/>'
             '<g fill="none" stroke="#3a2e4a" stroke-width="3"><path d="M60 120 q-10 -14 -4 -28"/></g>'
             if pose == "innocent" else
             f'<path d="M108 146 q8 8 16 0 q8 8 16 0" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
    notes = (f'<g fill="{OUT}"><circle cx="40" cy="90" r="8"/><path d="M46 90 V60 h12" stroke="{OUT}" stroke-width="4" fill="none"/></g>'
             if pose == "innocent" else "")
    return f"""
<path d="M200 270 Q250 250 240 190" fill="none" stroke="{OUT}" stroke-width="24" stroke-linecap="round"/>
<path d="M200 270 Q250 250 240 190" fill="none" stroke="#9aa7bd" stroke-width="12" stroke-linecap="round"/>
<path d="M70 276 Q60 170 124 160 Q190 170 180 276 Z" fill="#9aa7bd" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="124" cy="230" rx="30" ry="40" fill="#dfe5ee"/>
<ellipse cx="100" cy="268" rx="22" ry="12" fill="#9aa7bd" stroke="{OUT}" stroke-width="5"/>
{paw}
<path d="M66 100 L70 40 L104 80 Z M182 100 L178 40 L144 80 Z" fill="#9aa7bd" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M76 84 L78 56 L94 76 Z M172 84 L170 56 L154 76 Z" fill="#ff8fab"/>
<ellipse cx="124" cy="118" rx="64" ry="54" fill="#9aa7bd" stroke="{OUT}" stroke-width="6"/>
{eye(100, 110, 13, look=look, pupil=0.55)}{eye(148, 110, 13, look=look, pupil=0.55)}
<path d="M118 132 h12 l-6 7 Z" fill="#ff8fab" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>
{mouth}
<g stroke="{OUT}" stroke-width="3" stroke-linecap="round"><path d="M84 140 h-30 M84 148 l-28 8 M164 140 h30 M164 148 l28 8"/></g>
{notes}"""


def level80() -> None:
    # The room inside the video, the player's frame around it and its
    # control bar at the bottom (the bar's buttons are objects of their own).
    write_level(80, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="{SCREEN}"/>
<rect x="30" y="30" width="1020" height="1000" rx="18" fill="url(#wall)"/>
<g opacity="0.35" fill="#ffffff">{"".join(f'<rect x="{x}" y="30" width="30" height="760"/>' for x in range(90, 1050, 120))}</g>
<rect x="620" y="120" width="320" height="280" rx="10" fill="#bfe6ff" stroke="{OUT}" stroke-width="8"/>
<path d="M780 120 V400 M620 260 H940" stroke="{OUT}" stroke-width="8"/>
{cloud(720, 200, 0.45)}
<rect x="30" y="790" width="1020" height="240" fill="#c98a5b"/>
<g stroke="#a8682e" stroke-width="4">{"".join(f'<path d="M{x} 790 V1030"/>' for x in range(130, 1050, 150))}</g>
<rect x="30" y="786" width="1020" height="14" fill="#8a5a3b"/>
<rect x="90" y="420" width="520" height="26" rx="6" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<path d="M130 446 l30 40 M570 446 l-30 40" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
<rect x="30" y="1060" width="1020" height="14" rx="7" fill="#4a4658"/>
<rect x="30" y="1060" width="1020" height="14" rx="7" fill="{PLAYER_RED}"/>
<g fill="#ffffff" opacity="0.9"><rect x="880" y="1140" width="60" height="44" rx="6" fill="none" stroke="#ffffff" stroke-width="5"/>
<path d="M960 1130 h50 v14 M1010 1194 h-50 v-14" fill="none" stroke="#ffffff" stroke-width="5"/></g>
""", vertical("wall", "#ffe8c2", "#ffd59a"))
    write_level(80, "vase", 140, 300, vase_shape(70, 110))
    write_level(80, "shards", 300, 120, f"""
<ellipse cx="150" cy="100" rx="140" ry="14" fill="#000000" opacity="0.18"/>
<path d="M30 96 L60 40 L96 92 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M100 100 L130 52 L180 60 L170 100 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M120 72 q30 14 50 4" fill="none" stroke="#ffd23f" stroke-width="8"/>
<path d="M196 98 L220 62 L262 96 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M240 60 q20 -30 30 -40" fill="none" stroke="#2e9e4f" stroke-width="6"/>
<circle cx="272" cy="18" r="14" fill="#ff8fab" stroke="{OUT}" stroke-width="4"/>
<path d="M10 70 l-8 -10 M290 64 l10 -10 M150 30 l0 -14" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
""")
    for pose in ("sit", "push", "innocent"):
        write_level(80, f"cat_{pose}", 260, 290, cat(pose))
    write_level(80, "play", 120, 120, f"""
<circle cx="60" cy="60" r="52" fill="#ffffff" opacity="0.15"/>
<path d="M44 30 L90 60 L44 90 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>""")
    write_level(80, "rewind", 140, 120, f"""
<circle cx="70" cy="60" r="52" fill="#ffffff" opacity="0.15"/>
<path d="M70 30 L30 60 L70 90 Z M112 30 L72 60 L112 90 Z" fill="#ffffff" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>""")
    # The progress bar's knob, at the end of the video.
    write_level(80, "knob", 80, 80, f'<circle cx="40" cy="40" r="26" fill="#ffffff" stroke="{PLAYER_RED}" stroke-width="8"/>')
    # Shown over the video while it runs backwards.
    write_level(80, "rewinding", 300, 220, f"""
<rect x="10" y="10" width="280" height="200" rx="30" fill="#000000" opacity="0.35"/>
<path d="M150 50 L70 110 L150 170 Z M240 50 L160 110 L240 170 Z" fill="#ffffff" opacity="0.9"/>""")


# --------------------------------------------------------------------------
# Level 81: grandpa breaks the record once the stopwatch is stopped early
# --------------------------------------------------------------------------
SKIN = "#f6c9a0"
VEST = "#4d96ff"


def grandpa(pose: str) -> str:
    """Grandpa in his running vest: "ready" (at the line, eager), "run" (a slow
    shuffle, sweating), "cheer" (arms up, a gold medal)."""
    arms = {"ready": ("M110 190 Q80 240 90 290", "M190 190 Q220 240 210 290"),
            "run": ("M110 190 Q70 220 60 180", "M190 190 Q230 230 250 210"),
            "cheer": ("M110 190 Q70 130 60 80", "M190 190 Q230 130 240 80")}[pose]
    legs = {"ready": ("M130 330 L120 440", "M170 330 L180 440"),
            "run": ("M130 330 L100 430", "M170 330 L200 420"),
            "cheer": ("M130 330 L120 440", "M170 330 L180 440")}[pose]
    face = (happy_eye(132, 108, 10) + happy_eye(168, 108, 10)
            if pose == "cheer" else eye(132, 108, 10, look=3, pupil=0.6) + eye(168, 108, 10, look=3, pupil=0.6))
    mouth = (f'<path d="M134 138 q16 18 32 0 Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="4"/>' if pose != "run" else
             f'<ellipse cx="150" cy="142" rx="10" ry="12" fill="#7a1f3d" stroke="{OUT}" stroke-width="4"/>')
    sweat = ('<g fill="#9fd3ef" stroke="#3a2e4a" stroke-width="3"><path d="M204 80 q8 14 0 20 q-8 -6 0 -20 Z"/>'
             '<path d="M96 96 q8 14 0 20 q-8 -6 0 -20 Z"/></g>' if pose == "run" else "")
    medal = (f'<path d="M130 180 L150 230 L170 180" fill="none" stroke="{PLAYER_RED}" stroke-width="10"/>'
             f'<circle cx="150" cy="240" r="22" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/>'
             f'<path d="M150 228 l4 9 h10 l-8 6 l3 10 l-9 -6 l-9 6 l3 -10 l-8 -6 h10 Z" fill="#ffb703"/>'
             if pose == "cheer" else "")
    limbs = "".join(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
                    f'<path d="{d}" fill="none" stroke="{SKIN}" stroke-width="18" stroke-linecap="round"/>' for d in arms + legs)
    shoes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="13" fill="{PLAYER_RED}" stroke="{OUT}" stroke-width="5"/>'
                    for x, y in {"run": ((92, 432), (210, 422)), }.get(pose, ((114, 444), (186, 444))))
    return f"""
<ellipse cx="150" cy="452" rx="100" ry="12" fill="#000000" opacity="0.15"/>
{limbs}{shoes}
<path d="M104 180 Q150 164 196 180 L200 300 Q150 316 100 300 Z" fill="{VEST}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="122" y="214" width="56" height="44" rx="6" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
<path d="M138 226 h24 l-14 24" fill="none" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<rect x="100" y="296" width="100" height="42" rx="10" fill="#3d348b" stroke="{OUT}" stroke-width="5"/>
{medal}
<circle cx="150" cy="116" r="54" fill="{SKIN}" stroke="{OUT}" stroke-width="6"/>
<path d="M100 92 Q150 40 200 92" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<rect x="96" y="84" width="108" height="16" rx="8" fill="{PLAYER_RED}" stroke="{OUT}" stroke-width="4"/>
<path d="M112 130 q38 44 76 0 q-10 36 -38 40 q-28 -4 -38 -40 Z" fill="#ffffff" stroke="{OUT}" stroke-width="4"/>
{face}{mouth}{sweat}
<circle cx="150" cy="124" r="8" fill="#f0a080"/>"""


def level81() -> None:
    crowd = "".join(f'<circle cx="{x}" cy="{y}" r="18" fill="{c}"/>'
                    for i, (x, y) in enumerate((x, y) for y in (120, 175, 230) for x in range(40 + (y // 5) % 40, 1080, 72))
                    for c in ((VEST, "#ffd23f", PLAYER_RED, "#06d6a0", "#9b5de5")[i % 5],))
    lanes = "".join(f'<path d="M0 {y} H1080" stroke="#ffffff" stroke-width="6"/>' for y in (620, 760, 900, 1040))
    write_level(81, "background", 1080, 1260, f"""
<rect width="1080" height="300" fill="url(#sky)"/>
<rect x="0" y="90" width="1080" height="220" fill="#8e9ab0"/>
{crowd}
<rect x="0" y="300" width="1080" height="30" fill="#5c6478"/>
<rect x="0" y="330" width="1080" height="210" fill="#6fbf4f"/>
<rect x="0" y="540" width="1080" height="720" fill="#d9653b"/>
{lanes}
<g fill="#ffffff">{"".join(f'<rect x="940" y="{y}" width="20" height="20"/><rect x="960" y="{y + 20}" width="20" height="20"/>' for y in range(540, 1260, 40))}</g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))
    for pose in ("ready", "run", "cheer"):
        write_level(81, f"grandpa_{pose}", 300, 470, grandpa(pose))
    # The stopwatch; its digits are the level's timer label, drawn over the face.
    write_level(81, "stopwatch", 360, 420, f"""
<rect x="150" y="6" width="60" height="40" rx="8" fill="{GREY}" stroke="{OUT}" stroke-width="6"/>
<rect x="166" y="40" width="28" height="30" fill="{GREY}" stroke="{OUT}" stroke-width="5"/>
<path d="M280 80 l30 -26" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>
<circle cx="180" cy="240" r="168" fill="#ffd23f" stroke="{OUT}" stroke-width="8"/>
<circle cx="180" cy="240" r="136" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<g stroke="{OUT}" stroke-width="6" stroke-linecap="round">{"".join(f'<path d="M180 116 V134" transform="rotate({a} 180 240)"/>' for a in range(0, 360, 30))}</g>
<rect x="80" y="196" width="200" height="88" rx="14" fill="#dff4ff" stroke="{OUT}" stroke-width="5"/>
""")
    # The stopwatch's button, pressed.
    write_level(81, "button", 110, 70, f'<rect x="10" y="10" width="90" height="50" rx="12" fill="{PLAYER_RED}" stroke="{OUT}" stroke-width="6"/>'
                f'<rect x="22" y="18" width="40" height="10" rx="5" fill="#ffffff" opacity="0.6"/>')
    # The record to beat, on a board beside the track: a trophy over the time.
    write_level(81, "record", 300, 300, f"""
<rect x="140" y="200" width="20" height="100" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<rect x="10" y="10" width="280" height="200" rx="20" fill="#3d348b" stroke="{OUT}" stroke-width="6"/>
<path d="M120 30 h60 v30 q0 30 -30 34 q-30 -4 -30 -34 Z" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<path d="M120 40 q-20 0 -16 16 q4 12 18 12 M180 40 q20 0 16 16 q-4 12 -18 12" fill="none" stroke="{OUT}" stroke-width="4"/>
<rect x="138" y="94" width="24" height="10" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>
<rect x="40" y="118" width="220" height="74" rx="10" fill="#1d1b26"/>
""")
    write_level(81, "confetti", 700, 500, "".join(
        f'<rect x="{x}" y="{y}" width="18" height="30" rx="4" fill="{c}" transform="rotate({r} {x + 9} {y + 15})"/>'
        for (x, y, r), c in zip(((40, 60, 20), (140, 20, -30), (260, 80, 45), (380, 30, 10), (500, 70, -20), (620, 40, 35),
                                 (90, 200, -15), (210, 260, 30), (330, 180, -40), (450, 240, 15), (580, 200, -25),
                                 (60, 380, 40), (180, 420, -10), (300, 360, 25), (430, 430, -35), (560, 380, 5), (660, 300, 50)),
                                (PLAYER_RED, "#ffd23f", VEST, "#06d6a0", "#9b5de5") * 4)))


def make() -> list[Path]:
    return art_svg.collect(level80, level81)


if __name__ == "__main__":
    art_svg.run(make)
