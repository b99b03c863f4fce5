"""Pictures of levels 38 to 41 (the monsters, the balloon robot, the monkey, the campfire).

Called from make_assets.py (one line); runs on its own too:

    python3 tools/art_lc_levels.py

Each picture is drawn at the size the level scene shows it, in the subset of
SVG that the game's rasteriser understands (see make_assets.py). Deterministic:
running it again rewrites the same files.
"""

from __future__ import annotations

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "assets" / "Pictures" / "Levels"

WRITTEN: list[Path] = []

OUT = "#3a2e4a"


def svg(width: int, height: int, body: str, defs: str = "") -> str:
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + body.strip() + "\n</svg>\n"


def write(level: int, name: str, width: int, height: int, body: str, defs: str = "") -> None:
    folder = LEVELS / f"Level{level}"
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"{name}.svg"
    path.write_text(svg(width, height, body, defs), encoding="utf-8")
    WRITTEN.append(path)


def vertical(gid: str, top: str, bottom: str) -> str:
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid: str, inner: str, outer: str, inner_opacity: float = 1.0, outer_opacity: float = 1.0) -> str:
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/></radialGradient>')


def eye(x: float, y: float, r: float, look: float = 0.0, up: float = 0.0) -> str:
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>'
            f'<circle cx="{x + look}" cy="{y + up}" r="{r * 0.5:.1f}" fill="#2e2438"/>'
            f'<circle cx="{x + look + r * 0.2:.1f}" cy="{y + up - r * 0.2:.1f}" r="{r * 0.15:.1f}" fill="#ffffff"/>')


def star(x: float, y: float, r: float, colour: str = "#fff3c4") -> str:
    return (f'<path d="M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} '
            f'Q{x} {y} {x} {y - r} Z" fill="{colour}"/>')


# --------------------------------------------------------------------------
# Level 38: four monsters in a dark bedroom, afraid of the torch's light
# --------------------------------------------------------------------------
def monster(width: int, height: int, body: str, belly: str, eyes: list[tuple[float, float, float]],
            horns: str = "", extra: str = "") -> str:
    """A round furry monster filling its picture, peeking with big eyes."""
    cx, w, h = width / 2, width * 0.84, height * 0.86
    top, bottom = height - h - 4, height - 4
    eyes_svg = "".join(eye(cx + dx, top + dy, r, 2, 2) for dx, dy, r in eyes)
    tufts = "".join(f'<path d="M{cx - w / 2 + i * w / 6:.0f} {bottom - 4} l{w / 12:.0f} 16 l{w / 12:.0f} -16" '
                    f'fill="{body}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>' for i in range(6))
    return f"""
{horns}
{tufts}
<path d="M{cx - w / 2:.0f} {bottom} Q{cx - w / 2 - 10:.0f} {top:.0f} {cx:.0f} {top:.0f} Q{cx + w / 2 + 10:.0f} {top:.0f} {cx + w / 2:.0f} {bottom} Z"
 fill="{body}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="{cx:.0f}" cy="{bottom - h * 0.2:.0f}" rx="{w * 0.3:.0f}" ry="{h * 0.2:.0f}" fill="{belly}" opacity="0.8"/>
{eyes_svg}
<path d="M{cx - w * 0.22:.0f} {top + h * 0.58:.0f} Q{cx:.0f} {top + h * 0.78:.0f} {cx + w * 0.22:.0f} {top + h * 0.58:.0f} Z"
 fill="#5a1030" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx - w * 0.15:.0f} {top + h * 0.6:.0f} l8 14 l8 -13 M{cx + w * 0.15:.0f} {top + h * 0.6:.0f} l-8 14 l-8 -13"
 fill="#ffffff" stroke="{OUT}" stroke-width="2"/>
{extra}
"""


def level38() -> None:
    stars = "".join(star(x, y, r) for x, y, r in ((660, 140, 10), (720, 300, 7), (900, 200, 8), (820, 120, 6)))
    boards = "".join(f'<path d="M0 {y} H1080" stroke="#3a2d4a" stroke-width="4"/>' for y in (1060, 1130, 1200))
    write(38, "background", 1080, 1260, f"""
<rect width="1080" height="1000" fill="url(#wall)"/>
<g opacity="0.25" fill="#8a8fd0">{''.join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x in range(40, 1080, 120) for y in (60, 300, 540, 780))}</g>
<rect y="990" width="1080" height="270" fill="#4a3a5a"/>
{boards}
<rect y="980" width="1080" height="20" fill="#5e4b70"/>
<rect x="600" y="80" width="360" height="380" rx="10" fill="#16183a" stroke="#6b5a8a" stroke-width="18"/>
<circle cx="860" cy="170" r="46" fill="#fff3c4"/><circle cx="880" cy="158" r="40" fill="#16183a"/>
{stars}
<path d="M780 80 V460 M600 270 H960" stroke="#6b5a8a" stroke-width="12"/>
<path d="M570 60 Q600 260 560 480 L640 480 Q660 260 640 60 Z" fill="#7b4fa0" stroke="{OUT}" stroke-width="5"/>
<path d="M920 60 Q900 260 940 470 L1010 470 Q990 260 990 60 Z" fill="#7b4fa0" stroke="{OUT}" stroke-width="5"/>
<rect x="550" y="44" width="470" height="20" rx="10" fill="#8a6a4a" stroke="{OUT}" stroke-width="4"/>
<rect x="60" y="190" width="280" height="570" rx="8" fill="#6b4a3a" stroke="{OUT}" stroke-width="6"/>
<rect x="78" y="210" width="130" height="530" fill="#120f22"/>
<rect x="208" y="210" width="114" height="530" fill="#7d5844" stroke="{OUT}" stroke-width="4"/>
<circle cx="222" cy="480" r="9" fill="#e0b04a" stroke="{OUT}" stroke-width="3"/>
<path d="M78 210 L22 240 L22 720 L78 740 Z" fill="#7d5844" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<rect x="40" y="172" width="320" height="24" rx="6" fill="#5a3d30" stroke="{OUT}" stroke-width="4"/>
<rect x="70" y="760" width="24" height="30" fill="#5a3d30"/><rect x="306" y="760" width="24" height="30" fill="#5a3d30"/>
<ellipse cx="330" cy="1150" rx="220" ry="60" fill="#5a3f7a" stroke="{OUT}" stroke-width="4"/>
<ellipse cx="330" cy="1150" rx="150" ry="36" fill="#6e4f92"/>
<rect x="990" y="700" width="70" height="430" rx="14" fill="#8a5a3a" stroke="{OUT}" stroke-width="6"/>
<rect x="560" y="980" width="24" height="150" fill="#8a5a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="560" y="1100" width="500" height="30" fill="#8a5a3a" stroke="{OUT}" stroke-width="4"/>
<rect x="560" y="980" width="450" height="140" fill="#0d0b1a"/>
<rect x="570" y="850" width="430" height="70" rx="10" fill="#f2f2f7" stroke="{OUT}" stroke-width="5"/>
<path d="M560 880 H1000 V990 Q790 1010 560 990 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<g fill="#ffd23f" opacity="0.9">{''.join(f'<circle cx="{x}" cy="{y}" r="10"/>' for x, y in ((620, 930), (700, 960), (780, 925), (860, 965), (940, 930)))}</g>
""", vertical("wall", "#252a58", "#35306a"))

    write(38, "kid_scared", 220, 200, f"""
<circle cx="110" cy="90" r="70" fill="#f2c19b" stroke="{OUT}" stroke-width="6"/>
<path d="M40 80 Q50 10 110 14 Q178 12 182 84 Q160 44 120 50 Q80 40 40 80 Z" fill="#8a4b2a" stroke="{OUT}" stroke-width="5"/>
{eye(84, 96, 18, -4, 4)}{eye(136, 96, 18, -4, 4)}
<path d="M68 72 l24 -12 M152 72 l-24 -12" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="110" cy="136" rx="12" ry="9" fill="#7a1f3d"/>
<path d="M0 150 Q110 120 220 150 V200 H0 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<circle cx="70" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<circle cx="150" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<path d="M190 40 q8 14 0 22 q-8 -8 0 -22z" fill="#9ccfff" stroke="{OUT}" stroke-width="2"/>
""")
    write(38, "kid_happy", 220, 200, f"""
<circle cx="110" cy="90" r="70" fill="#f2c19b" stroke="{OUT}" stroke-width="6"/>
<path d="M40 80 Q50 10 110 14 Q178 12 182 84 Q160 44 120 50 Q80 40 40 80 Z" fill="#8a4b2a" stroke="{OUT}" stroke-width="5"/>
<path d="M68 96 Q84 82 100 96 M120 96 Q136 82 152 96" stroke="{OUT}" stroke-width="6" fill="none" stroke-linecap="round"/>
<path d="M80 120 Q110 148 140 120 Z" fill="#7a1f3d" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="64" cy="118" r="11" fill="#ff8fab" opacity="0.7"/><circle cx="156" cy="118" r="11" fill="#ff8fab" opacity="0.7"/>
<path d="M0 150 Q110 120 220 150 V200 H0 Z" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<circle cx="70" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
<circle cx="150" cy="150" r="16" fill="#f2c19b" stroke="{OUT}" stroke-width="4"/>
""")

    write(38, "monster_closet", 180, 170, monster(180, 170, "#3fbf6f", "#a8f0c0", [(0, 45, 26)],
          horns='<path d="M50 40 L40 0 L70 30 M130 40 L140 0 L110 30" fill="#f7e08a" stroke="#3a2e4a" stroke-width="4"/>'))
    write(38, "monster_top", 200, 150, monster(200, 150, "#9b5de5", "#dcc4ff", [(-30, 40, 18), (30, 40, 18)],
          horns='<path d="M40 44 Q20 10 44 4 Q44 30 66 34 Z M160 44 Q180 10 156 4 Q156 30 134 34 Z" '
                'fill="#ffd23f" stroke="#3a2e4a" stroke-width="4"/>'))
    write(38, "monster_curtain", 180, 200, monster(180, 200, "#ff8c42", "#ffd2a8", [(-36, 54, 15), (0, 42, 17), (36, 54, 15)],
          extra='<path d="M14 120 q-12 -20 4 -34 M166 120 q12 -20 -4 -34" stroke="#3a2e4a" stroke-width="5" fill="none"/>'))
    write(38, "monster_bed", 200, 120, monster(200, 120, "#4dc9e6", "#c4f2ff", [(-28, 34, 16), (28, 34, 16)],
          horns='<circle cx="60" cy="14" r="10" fill="#ef476f" stroke="#3a2e4a" stroke-width="3"/>'
                '<circle cx="140" cy="14" r="10" fill="#ef476f" stroke="#3a2e4a" stroke-width="3"/>'
                '<path d="M64 24 L76 40 M136 24 L124 40" stroke="#3a2e4a" stroke-width="4"/>'))

    write(38, "torch", 120, 200, f"""
<path d="M16 10 H104 L88 70 H32 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="60" cy="12" rx="42" ry="9" fill="#fff3a0" stroke="{OUT}" stroke-width="4"/>
<rect x="32" y="68" width="56" height="122" rx="12" fill="#ffd23f" stroke="{OUT}" stroke-width="6"/>
<rect x="48" y="92" width="24" height="32" rx="6" fill="#ef476f" stroke="{OUT}" stroke-width="4"/>
<path d="M40 150 H80 M40 166 H80" stroke="#e0a800" stroke-width="5" stroke-linecap="round"/>
""")
    write(38, "beam", 240, 300, """
<path d="M80 300 L0 0 H240 L160 300 Z" fill="url(#light)"/>
<ellipse cx="120" cy="24" rx="120" ry="24" fill="#fff6b0" opacity="0.35"/>
""", vertical("light", "#fff6b0", "#fff0a0").replace('stop-color="#fff6b0"/>', 'stop-color="#fff6b0" stop-opacity="0.3"/>')
         .replace('stop-color="#fff0a0"/>', 'stop-color="#fff0a0" stop-opacity="0.85"/>'))

    write(38, "broom", 130, 440, f"""
<rect x="58" y="0" width="16" height="300" rx="8" fill="#b07a48" stroke="{OUT}" stroke-width="5"/>
<rect x="42" y="290" width="48" height="26" rx="6" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
<path d="M44 314 L6 436 H124 L88 314 Z" fill="#f2c14e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M36 360 L24 430 M56 340 L50 432 M76 340 L82 432 M96 360 L106 430" stroke="#c99a2e" stroke-width="4"/>
""")
    write(38, "slipper", 200, 100, f"""
<path d="M10 60 Q10 20 60 24 L160 30 Q196 34 194 62 Q192 90 150 90 H40 Q10 90 10 60 Z" fill="#ff8fab" stroke="{OUT}" stroke-width="6"/>
<path d="M100 30 Q150 20 186 50 Q150 70 100 66 Z" fill="#ef476f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<circle cx="168" cy="40" r="12" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>
<path d="M20 80 H180" stroke="#d46a88" stroke-width="5" stroke-linecap="round"/>
""")


def make_lc_levels() -> list[Path]:
    WRITTEN.clear()
    for level in (level38,):
        level()
    return list(WRITTEN)


if __name__ == "__main__":
    for path in make_lc_levels():
        print(path.relative_to(ROOT))
