"""Pictures of levels 68 and 69 (the bike tube with a hidden leak and the hungry bookworm).

A generator for make_assets.py (make() -> list[Path]); runs on its own too:

    python3 tools/art_levels_68_69.py

Each picture is drawn at the size the level scene shows it, with the toolkit of
art_svg.py. Deterministic: running it again rewrites the same files.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg
from art_svg import DARK, OUT, eye, radial, vertical, write_level


def closed_smile_eye(x: float, y: float, r: float) -> str:
    return (f'<path d="M{x - r} {y} Q{x} {y - r * 1.2} {x + r} {y}" fill="none" stroke="{DARK}" '
            f'stroke-width="5" stroke-linecap="round"/>')


# --------------------------------------------------------------------------
# Level 68: a bike tube that leaks somewhere too small to see; water shows it
# --------------------------------------------------------------------------
RUBBER = "#3d3550"
RUBBER_LIGHT = "#5d5475"
WATER = "#6ec6f0"


def tube_ring(rx: float, ry: float, cx: float, cy: float, width: float) -> str:
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{OUT}" stroke-width="{width + 12}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{RUBBER}" stroke-width="{width}"/>'
            f'<ellipse cx="{cx}" cy="{cy - width * 0.18}" rx="{rx}" ry="{ry}" fill="none" stroke="{RUBBER_LIGHT}" '
            f'stroke-width="{width * 0.3}" stroke-dasharray="{rx * 0.9} {rx * 0.5}"/>')


def valve(x: float, y: float) -> str:
    return (f'<rect x="{x - 8}" y="{y}" width="16" height="30" rx="4" fill="#c9ced9" stroke="{OUT}" stroke-width="4"/>'
            f'<rect x="{x - 11}" y="{y - 8}" width="22" height="12" rx="4" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>')


def level68() -> None:
    bricks = "".join(f'<rect x="{x}" y="{y}" width="116" height="52" rx="6" fill="#d9825b" stroke="#b8643f" stroke-width="4"/>'
                     for row, y in enumerate(range(0, 700, 60)) for x in range(-60 + (row % 2) * 60, 1080, 120))
    spokes = "".join(f'<path d="M0 0 L{110 * math.cos(a * math.pi / 6):.1f} {110 * math.sin(a * math.pi / 6):.1f}" '
                     f'stroke="#9aa3b5" stroke-width="4"/>' for a in range(12))
    write_level(68, "background", 1080, 1260, f"""
<rect width="1080" height="700" fill="#e89a6f"/>
{bricks}
<rect y="690" width="1080" height="570" fill="url(#floor)"/>
<rect y="686" width="1080" height="14" fill="#8a7763"/>
<g transform="translate(140 300)">
<rect x="-90" y="-90" width="180" height="150" rx="12" fill="#8fd0ff" stroke="{OUT}" stroke-width="8"/>
<path d="M0 -90 V60 M-90 -15 H90" stroke="{OUT}" stroke-width="6"/>
</g>
<g transform="translate(470 540)">
<g transform="translate(-210 0)"><circle r="130" fill="none" stroke="{OUT}" stroke-width="26"/><circle r="130" fill="none" stroke="#6b6b7a" stroke-width="14"/>{spokes}<circle r="16" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/></g>
<g transform="translate(210 20) scale(1 0.86)"><circle r="130" fill="none" stroke="{OUT}" stroke-width="20"/><circle r="130" fill="none" stroke="#c9ced9" stroke-width="8"/>{spokes}<circle r="16" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/></g>
<path d="M210 20 L60 -150 H-80 L-210 0 L-20 0 L60 -150 M-20 0 L-110 -170" fill="none" stroke="{OUT}" stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M210 20 L60 -150 H-80 L-210 0 L-20 0 L60 -150 M-20 0 L-110 -170" fill="none" stroke="#ef476f" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M-140 -176 H-70" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M60 -150 L40 -220 M10 -230 H80" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<circle cx="-20" cy="0" r="20" fill="#c9ced9" stroke="{OUT}" stroke-width="5"/>
</g>
<g transform="translate(900 680)">
<rect x="-130" y="-240" width="260" height="26" rx="8" fill="#a0643c" stroke="{OUT}" stroke-width="5"/>
<rect x="-120" y="-214" width="20" height="214" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<rect x="100" y="-214" width="20" height="214" fill="#8a5a3b" stroke="{OUT}" stroke-width="5"/>
<path d="M10 -250 l30 -50 l14 8 l-30 50 z" fill="#c9ced9" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="80" cy="-262" r="20" fill="#ffd23f" stroke="{OUT}" stroke-width="5"/><circle cx="80" cy="-262" r="8" fill="#e89a6f"/>
</g>
<g fill="#b8a58f" opacity="0.6"><ellipse cx="200" cy="1100" rx="60" ry="12"/><ellipse cx="820" cy="1180" rx="80" ry="14"/></g>
""", vertical("floor", "#c9bba6", "#a89880"))

    write_level(68, "tube", 320, 200, f"""
<ellipse cx="160" cy="172" rx="140" ry="16" fill="#000000" opacity="0.15"/>
{tube_ring(130, 60, 160, 100, 34)}
{valve(160, 152)}
""")
    # The top of the tube sticking out of the water in the bucket; the rest is under the surface.
    write_level(68, "tube_in_water", 300, 160, f"""
<path d="M24 118 Q20 40 150 34 Q280 40 276 118" fill="none" stroke="{OUT}" stroke-width="40" stroke-linecap="round"/>
<path d="M24 118 Q20 40 150 34 Q280 40 276 118" fill="none" stroke="{RUBBER}" stroke-width="28" stroke-linecap="round"/>
<path d="M60 70 Q110 44 160 42" fill="none" stroke="{RUBBER_LIGHT}" stroke-width="8" stroke-linecap="round"/>
<ellipse cx="150" cy="124" rx="140" ry="26" fill="{WATER}" opacity="0.8"/>
<path d="M40 124 q20 -8 40 0 t40 0 M170 128 q20 -8 40 0 t40 0" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(68, "bucket", 320, 280, f"""
<ellipse cx="160" cy="266" rx="130" ry="12" fill="#000000" opacity="0.15"/>
<path d="M20 60 L50 250 Q160 276 270 250 L300 60 Z" fill="#9aa3b5" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M60 90 L82 236" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.5"/>
<path d="M36 150 Q160 176 284 150" fill="none" stroke="#7d8799" stroke-width="6"/>
<ellipse cx="160" cy="60" rx="140" ry="34" fill="{WATER}" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="130" cy="54" rx="70" ry="12" fill="#b8e6ff" opacity="0.8"/>
<path d="M28 70 Q160 -20 292 70" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>
<circle cx="28" cy="70" r="8" fill="#7d8799" stroke="{OUT}" stroke-width="4"/><circle cx="292" cy="70" r="8" fill="#7d8799" stroke="{OUT}" stroke-width="4"/>
""")
    write_level(68, "bubbles", 90, 130, """
<g fill="#e8f7ff" stroke="#ffffff" stroke-width="3" opacity="0.95">
<circle cx="45" cy="110" r="14"/><circle cx="30" cy="78" r="10"/><circle cx="56" cy="58" r="12"/><circle cx="38" cy="30" r="8"/><circle cx="58" cy="14" r="6"/>
</g>
<g fill="#ffffff"><circle cx="41" cy="105" r="4"/><circle cx="52" cy="54" r="3"/></g>
""")
    write_level(68, "patch", 90, 70, f"""
<rect x="8" y="8" width="74" height="54" rx="16" fill="#ff9f1c" stroke="{OUT}" stroke-width="5"/>
<rect x="20" y="18" width="50" height="34" rx="10" fill="none" stroke="#ffd23f" stroke-width="4" stroke-dasharray="8 6"/>
""")
    write_level(68, "pump", 150, 360, f"""
<ellipse cx="75" cy="350" rx="70" ry="8" fill="#000000" opacity="0.15"/>
<rect x="10" y="326" width="130" height="22" rx="8" fill="#3a2e4a" stroke="{OUT}" stroke-width="5"/>
<rect x="48" y="110" width="54" height="220" rx="14" fill="#4d96ff" stroke="{OUT}" stroke-width="6"/>
<rect x="58" y="124" width="12" height="190" rx="6" fill="#7fb2ff"/>
<rect x="68" y="40" width="14" height="80" fill="#c9ced9" stroke="{OUT}" stroke-width="4"/>
<rect x="20" y="20" width="110" height="30" rx="12" fill="#3a2e4a" stroke="{OUT}" stroke-width="5"/>
<path d="M102 300 Q150 300 140 240" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
<circle cx="75" cy="200" r="26" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>
<path d="M75 200 L88 186" stroke="#ef476f" stroke-width="5" stroke-linecap="round"/>
""")
    write_level(68, "magnifier", 220, 140, f"""
<ellipse cx="110" cy="130" rx="90" ry="8" fill="#000000" opacity="0.15"/>
<path d="M120 86 L200 118" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>
<path d="M120 86 L200 118" stroke="#a0643c" stroke-width="18" stroke-linecap="round"/>
<circle cx="70" cy="62" r="54" fill="url(#glass)" stroke="{OUT}" stroke-width="12"/>
<circle cx="70" cy="62" r="54" fill="none" stroke="#ffd23f" stroke-width="5"/>
<path d="M40 44 Q52 26 74 24" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>
""", radial("glass", "#ffffff", "#bfe6ff"))


# --------------------------------------------------------------------------
# Level 69: a worm in glasses among the books: it eats what it loves
# --------------------------------------------------------------------------
WORM = "#8bd36a"
WORM_DARK = "#5fa845"


def worm(happy: bool) -> str:
    if happy:
        face = (closed_smile_eye(178, 86, 13) + closed_smile_eye(222, 86, 13)
                + f'<path d="M178 120 Q200 140 222 120" fill="none" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>'
                + '<circle cx="160" cy="112" r="9" fill="#ff8fab" opacity="0.8"/><circle cx="240" cy="112" r="9" fill="#ff8fab" opacity="0.8"/>')
    else:
        face = (eye(178, 86, 12, 0, 3, pupil=0.55) + eye(222, 86, 12, 0, 3, pupil=0.55)
                + f'<ellipse cx="200" cy="126" rx="14" ry="10" fill="#7a1f3d" stroke="{DARK}" stroke-width="4"/>'
                + f'<path d="M214 132 q6 12 0 18 q-6 -6 0 -18 z" fill="#8fd0ff" stroke="{OUT}" stroke-width="3"/>')
    segments = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WORM}" stroke="{OUT}" stroke-width="6"/>'
                       f'<path d="M{x - r * 0.6} {y - r * 0.5} Q{x} {y - r * 0.9} {x + r * 0.6} {y - r * 0.5}" fill="none" stroke="#b5ea98" stroke-width="6" stroke-linecap="round"/>'
                       for x, y, r in ((60, 250, 34), (100, 232, 38), (146, 222, 42), (188, 200, 44)))
    return f"""
<ellipse cx="140" cy="290" rx="130" ry="10" fill="#000000" opacity="0.15"/>
{segments}
<circle cx="200" cy="100" r="70" fill="{WORM}" stroke="{OUT}" stroke-width="6"/>
<path d="M150 56 Q200 30 250 56" fill="none" stroke="#b5ea98" stroke-width="8" stroke-linecap="round"/>
{face}
<circle cx="178" cy="86" r="21" fill="none" stroke="{OUT}" stroke-width="5"/>
<circle cx="222" cy="86" r="21" fill="none" stroke="{OUT}" stroke-width="5"/>
<path d="M199 84 h2 M157 82 l-20 -6 M243 82 l20 -6" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>
<path d="M180 34 q-6 -24 10 -30" fill="none" stroke="{WORM_DARK}" stroke-width="6" stroke-linecap="round"/>
"""


def book(colour: str, bitten: bool) -> str:
    # Bitten, the right edge of pages and cover is a row of bites.
    edge = "q-16 14 -6 30 q-18 14 -6 34 q-18 14 -4 34 q-12 10 4 20" if bitten else "V132"
    right = 150 if bitten else 178
    return f"""
<ellipse cx="100" cy="150" rx="90" ry="8" fill="#000000" opacity="0.15"/>
<path d="M20 30 H{right + 2} {edge.replace("V132", "V140")} H20 Z" fill="#fff8ec" stroke="{OUT}" stroke-width="5" stroke-linejoin="round" transform="translate(0 8)"/>
<path d="M18 14 H{right} {edge} H18 Q8 132 8 122 V24 Q8 14 18 14 Z" fill="{colour}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<rect x="26" y="14" width="14" height="118" fill="#ffffff" opacity="0.3"/>
<rect x="56" y="44" width="80" height="46" rx="8" fill="#fff8ec" stroke="{OUT}" stroke-width="4"/>
<path d="M68 60 H124 M68 74 H110" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
"""


def level69() -> None:
    shelf_books = ""
    colours = ("#ef476f", "#4d96ff", "#ffd23f", "#06d6a0", "#9b5de5", "#ff9f1c")
    for shelf, y in enumerate((150, 330)):
        x = 560
        for i in range(9):
            w = 34 + (i * 7 + shelf * 5) % 18
            h = 120 + (i * 13 + shelf * 7) % 30
            shelf_books += (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="4" fill="{colours[(i + shelf) % 6]}" '
                            f'stroke="{OUT}" stroke-width="4"/><rect x="{x + 6}" y="{y - h + 16}" width="{w - 12}" height="8" fill="#ffffff" opacity="0.5"/>')
            x += w + 4
    write_level(69, "background", 1080, 1260, f"""
<rect width="1080" height="1260" fill="url(#wall)"/>
<rect x="540" y="0" width="520" height="380" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<rect x="556" y="10" width="488" height="150" fill="#6f4a31"/>
<rect x="556" y="190" width="488" height="150" fill="#6f4a31"/>
{shelf_books}
<rect x="540" y="150" width="520" height="24" fill="#a0643c" stroke="{OUT}" stroke-width="5"/>
<rect x="540" y="330" width="520" height="24" fill="#a0643c" stroke="{OUT}" stroke-width="5"/>
<rect x="80" y="80" width="340" height="280" rx="14" fill="#2f3f7a" stroke="{OUT}" stroke-width="10"/>
<circle cx="330" cy="160" r="40" fill="#fff3c4"/><circle cx="314" cy="150" r="40" fill="#2f3f7a"/>
<g fill="#fff3c4"><circle cx="150" cy="140" r="4"/><circle cx="220" cy="200" r="3"/><circle cx="130" cy="280" r="4"/><circle cx="260" cy="300" r="3"/></g>
<path d="M250 80 V360 M80 220 H420" stroke="{OUT}" stroke-width="8"/>
<rect y="760" width="1080" height="50" rx="8" fill="#c98a5b" stroke="{OUT}" stroke-width="6"/>
<rect y="810" width="1080" height="450" fill="#a0643c"/>
<rect x="60" y="840" width="420" height="160" rx="12" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<rect x="600" y="840" width="420" height="160" rx="12" fill="#8a5a3b" stroke="{OUT}" stroke-width="6"/>
<rect x="230" y="910" width="80" height="18" rx="9" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<rect x="770" y="910" width="80" height="18" rx="9" fill="#ffd23f" stroke="{OUT}" stroke-width="4"/>
<path d="M480 0 V400" stroke="{OUT}" stroke-width="6"/>
<ellipse cx="480" cy="470" rx="110" ry="26" fill="#fff3a0" opacity="0.5"/>
<path d="M420 462 Q420 400 480 396 Q540 400 540 462 Z" fill="#06d6a0" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="480" cy="462" rx="22" ry="10" fill="#fff3a0" stroke="{OUT}" stroke-width="4"/>
<path d="M200 1100 l14 30 l32 4 l-24 22 l6 32 l-28 -16 l-28 16 l6 -32 l-24 -22 l32 -4 z" fill="#ffd23f" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="M840 1120 q20 -24 40 0 q20 24 -40 56 q-60 -32 -40 -56 q20 -24 40 0 z" fill="#ef476f" stroke="{OUT}" stroke-width="5"/>
""", vertical("wall", "#ffe9c7", "#ffd9a8"))
    write_level(69, "worm", 300, 300, worm(False))
    write_level(69, "worm_happy", 300, 300, worm(True))
    write_level(69, "book", 200, 160, book("#4d96ff", False))
    write_level(69, "book_bitten", 200, 160, book("#4d96ff", True))
    write_level(69, "apple", 180, 190, f"""
<ellipse cx="90" cy="180" rx="64" ry="8" fill="#000000" opacity="0.15"/>
<path d="M90 50 C30 20 0 80 20 130 C36 176 70 178 90 166 C110 178 144 176 160 130 C180 80 150 20 90 50 Z" fill="#ef476f" stroke="{OUT}" stroke-width="6"/>
<path d="M44 74 Q34 100 44 124" fill="none" stroke="#ff8fab" stroke-width="10" stroke-linecap="round"/>
<path d="M90 50 Q92 26 104 12" fill="none" stroke="#8a5a3b" stroke-width="8" stroke-linecap="round"/>
<path d="M98 30 Q130 6 150 24 Q126 46 98 30 Z" fill="#4caf50" stroke="{OUT}" stroke-width="4"/>
""")
    write_level(69, "leaf", 200, 130, f"""
<ellipse cx="100" cy="122" rx="80" ry="6" fill="#000000" opacity="0.15"/>
<path d="M14 100 Q20 20 120 14 Q190 10 186 40 Q170 110 60 112 Q30 112 14 100 Z" fill="#7bc950" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
<path d="M24 100 Q90 60 170 30 M70 78 L80 50 M110 62 L126 34 M100 68 L130 80" fill="none" stroke="#4c9a3a" stroke-width="5" stroke-linecap="round"/>
""")


def make() -> list[Path]:
    return art_svg.collect(level68, level69)


if __name__ == "__main__":
    art_svg.run(make)
