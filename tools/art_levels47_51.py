"""Pictures of levels 47 to 51 (the race, grandma's wool, the parrot, the sheep
clicker and the lamp shelf).

Called from make_assets.py (make_levels47_51); runs on its own too:

    python3 tools/art_levels47_51.py

Drawn at the size the level scenes show them, in the SVG subset the game's
rasteriser understands (see make_assets.py). Deterministic.
"""

from __future__ import annotations

from pathlib import Path

from art_drag_levels import cloud, eye, svg, vertical

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "assets" / "Pictures" / "Levels"

WRITTEN: list[Path] = []

INK = "#2e2438"


def write(level: int, name: str, width: int, height: int, body: str, defs: str = "") -> None:
    folder = LEVELS / f"Level{level}"
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"{name}.svg"
    path.write_text(svg(width, height, body, defs), encoding="utf-8")
    WRITTEN.append(path)


def radial(gid: str, inner: str, outer: str) -> str:
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


# --------------------------------------------------------------------------
# Level 47: the hare is nearly home; bring the finish line to the turtle
# --------------------------------------------------------------------------
def level47() -> None:
    flags = "".join(
        f'<path d="M{x} 520 V470" stroke="#7a5236" stroke-width="4"/>'
        f'<path d="M{x} 470 l26 8 l-26 8 z" fill="{c}"/>'
        for x, c in ((90, "#ef476f"), (250, "#ffd23f"), (410, "#4d96ff"), (570, "#06d6a0"),
                     (730, "#ef476f"), (890, "#ffd23f"), (1030, "#4d96ff")))
    shirts = ("#ef476f", "#4d96ff", "#ffd23f", "#06d6a0", "#9b5de5")
    skins = ("#c99a6b", "#8d5b3a", "#f2c19b", "#e0ac7e")
    crowd = "".join(
        f'<rect x="{x - 22}" y="{560 + (i * 7) % 10}" width="44" height="40" rx="16" fill="{shirts[i % 5]}"/>'
        f'<circle cx="{x}" cy="{544 + (i * 7) % 10}" r="18" fill="{skins[i % 4]}"/>'
        f'<circle cx="{x - 6}" cy="{542 + (i * 7) % 10}" r="3" fill="{INK}"/>'
        f'<circle cx="{x + 6}" cy="{542 + (i * 7) % 10}" r="3" fill="{INK}"/>'
        f'<path d="M{x - 26} {556 + (i * 7) % 10} l-8 -26 M{x + 26} {556 + (i * 7) % 10} l8 -26" stroke="{skins[i % 4]}" '
        f'stroke-width="8" stroke-linecap="round"/>'
        for i, x in enumerate(range(40, 1080, 62)))
    write(47, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#sky)"/>
<circle cx="900" cy="140" r="72" fill="#ffd23f"/>
{cloud(220, 140, 0.9)}{cloud(640, 90, 0.6)}
<path d="M0 470 Q180 360 380 440 T760 420 T1080 430 V620 H0 Z" fill="#8fd694"/>
<path d="M0 520 Q260 460 520 520 T1080 500 V640 H0 Z" fill="#6cc070"/>
{crowd}
<rect y="580" width="1080" height="24" fill="#c0c8d8"/>
<rect y="576" width="1080" height="8" fill="#8d96a8"/>
{flags}
<rect y="600" width="1080" height="660" fill="#5fb35f"/>
<rect y="680" width="1080" height="250" fill="#e07a4f"/>
<rect y="680" width="1080" height="10" fill="#ffffff"/>
<rect y="920" width="1080" height="10" fill="#ffffff"/>
<g stroke="#ffffff" stroke-width="6" stroke-dasharray="40 30" opacity="0.8"><path d="M0 805 H1080"/></g>
<g fill="#ffffff"><rect x="60" y="690" width="14" height="230"/></g>
<g fill="#4c9a4c"><path d="M80 1040 q10 -30 20 0 q10 -30 20 0z"/><path d="M420 1120 q10 -30 20 0 q10 -30 20 0z"/>
<path d="M860 1060 q10 -30 20 0 q10 -30 20 0z"/><path d="M640 1190 q10 -30 20 0 q10 -30 20 0z"/></g>
<g><circle cx="260" cy="1080" r="10" fill="#ffffff"/><circle cx="260" cy="1080" r="4" fill="#ffd23f"/>
<circle cx="980" cy="1180" r="10" fill="#ffffff"/><circle cx="980" cy="1180" r="4" fill="#ffd23f"/></g>
""", vertical("sky", "#8fd0ff", "#e6f6ff"))

    shell = """
<ellipse cx="130" cy="150" rx="110" ry="10" fill="#000000" opacity="0.18"/>
<path d="M20 138 q4 -16 22 -14 l0 16 z M208 138 q-4 -16 -22 -14 l0 16 z" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<rect x="44" y="118" width="30" height="32" rx="12" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<rect x="150" y="118" width="30" height="32" rx="12" fill="#8bc34a" stroke="#4e7d23" stroke-width="4"/>
<path d="M30 124 Q40 40 120 36 Q196 40 206 124 Z" fill="#7a9e3c" stroke="#4e6b1f" stroke-width="6" stroke-linejoin="round"/>
<path d="M70 120 L88 70 L150 70 L168 120 M88 70 L118 44 L150 70 M60 96 H186" stroke="#4e6b1f" stroke-width="5" fill="none"/>
<rect x="26" y="114" width="186" height="14" rx="7" fill="#a7c957" stroke="#4e6b1f" stroke-width="4"/>
<path d="M200 120 Q200 74 228 72 Q256 72 254 102 Q252 124 222 124 Z" fill="#8bc34a" stroke="#4e7d23" stroke-width="5"/>
<path d="M206 82 Q230 68 252 84" stroke="#ef476f" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M210 82 l-16 -10 M212 84 l-18 2" stroke="#ef476f" stroke-width="6" stroke-linecap="round"/>
"""
    write(47, "turtle", 260, 160, shell + f"""
{eye(234, 94, 8, 2)}
<path d="M232 110 q10 4 16 -2" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M226 86 l14 -4" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
<path d="M8 60 h30 M2 80 h26 M12 100 h20" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>
""")
    # Drawn over the turtle: the finish line now stands around it, its ribbon broken.
    checks = "".join(
        f'<rect x="{20 + 40 * i}" y="{12 + 20 * j}" width="40" height="20" fill="{INK if (i + j) % 2 else "#ffffff"}"/>'
        for i in range(8) for j in range(3))
    write(47, "turtle_winner", 360, 420, f"""
<rect x="4" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="340" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="18" y="8" width="324" height="68" rx="6" fill="#ffffff"/>
{checks}
<rect x="18" y="8" width="324" height="68" rx="6" fill="none" stroke="{INK}" stroke-width="5"/>
<circle cx="12" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<circle cx="348" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<path d="M20 300 Q40 330 36 372" stroke="#ef476f" stroke-width="9" fill="none" stroke-linecap="round"/>
<path d="M340 300 Q318 330 324 372" stroke="#ef476f" stroke-width="9" fill="none" stroke-linecap="round"/>
<path d="M168 254 L154 226 M192 254 L206 226" stroke="#4d96ff" stroke-width="10" stroke-linecap="round"/>
<circle cx="180" cy="272" r="22" fill="#ffd23f" stroke="#e0a800" stroke-width="5"/>
<polygon points="180,258 185,268 196,269 188,276 190,287 180,281 170,287 172,276 164,269 175,268" fill="#fff3c4"/>
<path d="M276 364 Q286 376 300 364" stroke="{INK}" stroke-width="4" fill="#ff8fab" stroke-linecap="round"/>
<g fill="#ffd23f"><polygon points="70,150 76,164 91,166 80,176 83,191 70,183 57,191 60,176 49,166 64,164"/>
<polygon points="290,130 295,141 307,142 298,150 300,162 290,156 280,162 282,150 273,142 285,141"/>
<polygon points="120,110 124,118 133,119 126,125 128,134 120,129 112,134 114,125 107,119 116,118"/></g>
""")
    write(47, "hare", 260, 260, f"""
<ellipse cx="130" cy="246" rx="100" ry="10" fill="#000000" opacity="0.18"/>
<path d="M70 190 L20 236 M96 196 L70 244" stroke="#c8a27a" stroke-width="20" stroke-linecap="round"/>
<path d="M170 196 L236 210 M150 200 L176 246" stroke="#c8a27a" stroke-width="20" stroke-linecap="round"/>
<ellipse cx="130" cy="170" rx="78" ry="48" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<circle cx="54" cy="162" r="20" fill="#ffffff" stroke="#cfc6bb" stroke-width="4"/>
<path d="M160 140 Q176 110 196 104" stroke="#d9b48f" stroke-width="30" stroke-linecap="round"/>
<path d="M182 70 Q160 10 170 4 Q190 4 202 66 Z" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<path d="M206 66 Q214 4 230 8 Q240 16 222 72 Z" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
<path d="M184 60 Q172 24 176 16 M212 62 Q220 26 226 20" stroke="#ffb3c1" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="206" cy="96" rx="40" ry="34" fill="#d9b48f" stroke="#8a6440" stroke-width="5"/>
{eye(216, 88, 9, 3)}
<path d="M206 80 l18 -4" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
<circle cx="244" cy="100" r="6" fill="#ff8fab"/>
<path d="M222 112 Q232 120 244 112" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M120 150 q20 20 40 0" stroke="#8a6440" stroke-width="4" fill="none"/>
<path d="M0 150 h30 M10 176 h26" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
""")
    checks = "".join(
        f'<rect x="{20 + 20 * i}" y="{12 + 20 * j}" width="20" height="20" fill="{INK if (i + j) % 2 else "#ffffff"}"/>'
        for i in range(8) for j in range(3))
    write(47, "finish_line", 200, 420, f"""
<rect x="12" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="172" y="40" width="16" height="380" rx="6" fill="#e0e4ee" stroke="#8d96a8" stroke-width="4"/>
<rect x="18" y="8" width="164" height="68" rx="6" fill="#ffffff" stroke="{INK}" stroke-width="5"/>
{checks}
<rect x="18" y="8" width="164" height="68" rx="6" fill="none" stroke="{INK}" stroke-width="5"/>
<path d="M28 300 Q100 318 172 300" stroke="#ef476f" stroke-width="10" fill="none" stroke-linecap="round"/>
<circle cx="20" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
<circle cx="180" cy="40" r="12" fill="#ffd23f" stroke="#e0a800" stroke-width="4"/>
""")


def make_levels47_51() -> list[Path]:
    WRITTEN.clear()
    for level in (level47,):
        level()
    return list(WRITTEN)


if __name__ == "__main__":
    for path in make_levels47_51():
        print(path.relative_to(ROOT))
