"""Pictures of "Show me", the replay of a level's solution: the ghost finger
that does the trick on screen and the badges for moves no finger makes.
A generator for make_assets.py (make() -> list[Path]), drawn with art_svg.py.

The finger is a pale, see-through fingertip so the puzzle under it stays
readable; its tip (the touch point) is the top middle of the picture. The
ripple and the trail are white rings and dots with a teal edge, visible on
dark night skies and on pale backgrounds alike. Each badge is a round cream
disc with the thing drawn in the game's outline style, so it reads at a
glance in the corner of the screen.
"""

from __future__ import annotations

import math
from pathlib import Path

import art_svg as art

GHOST = "#FFE3D3"       # the finger's skin, pale
GHOST_DARK = "#F2B9A0"
NAIL = "#FFF5EE"
EDGE = "#00A7D9"        # teal edge of the ring, the trail and the badges


def finger():
    # 160 x 300: the tip at (80, 8), the finger running down and out of the picture.
    d = art.Doc(160, 300)
    skin = d.linear("skin", [(0, GHOST), (0.7, GHOST), (1, GHOST_DARK)], x1=0, y1=0, x2=1, y2=0)
    d.add(art.path(art.P("M", (22, 300), "L", (22, 78), "C", (22, 30), (50, 8), (80, 8), "C", (110, 8), (138, 30),
                         (138, 78), "L", (138, 300), "Z"), skin, sw=7, opacity=0.9))
    d.add(art.path(art.P("M", (48, 82), "C", (48, 48), (62, 32), (80, 32), "C", (98, 32), (112, 48), (112, 82),
                         "C", (112, 104), (98, 112), (80, 112), "C", (62, 112), (48, 104), (48, 82), "Z"), NAIL,
                   stroke=GHOST_DARK, sw=4, opacity=0.95))
    d.add(art.ellipse(68, 60, 9, 16, art.WHITE, stroke=None, opacity=0.7))
    for y in (196, 236):
        d.add(art.stroke_path(art.P("M", (52, y), "Q", (80, y + 10), (108, y)), GHOST_DARK, 5, opacity=0.8))
    return art.save("ShowMe/finger", d)


def ripple():
    d = art.Doc(200, 200)
    d.add(art.circle(100, 100, 86, "none", stroke=EDGE, sw=12, opacity=0.55))
    d.add(art.circle(100, 100, 86, "none", stroke=art.WHITE, sw=6))
    return art.save("ShowMe/ripple", d)


def trail_dot():
    d = art.Doc(60, 60)
    glow = d.radial("glow", [(0, art.WHITE, 1), (0.55, art.WHITE, 0.9), (1, EDGE, 0)])
    d.add(art.circle(30, 30, 28, glow, stroke=None))
    d.add(art.circle(30, 30, 13, art.WHITE, stroke=EDGE, sw=4))
    return art.save("ShowMe/trail_dot", d)


def badge(name, draw):
    d = art.Doc(220, 220)
    face = d.radial("face", [(0, art.WHITE), (0.75, art.CREAM), (1, "#F4E6CF")])
    d.add(art.circle(110, 116, 100, art.shade(EDGE, -0.35), stroke=None, opacity=0.35))
    d.add(art.circle(110, 108, 100, face, stroke=EDGE, sw=8))
    draw(d)
    return art.save(f"ShowMe/{name}", d)


def phone(cx, cy, angle=0.0, w=70, h=120):
    body = art.rect(cx - w / 2, cy - h / 2, w, h, art.NAVY, rx=14)
    screen = art.rect(cx - w / 2 + 8, cy - h / 2 + 14, w - 16, h - 32, art.TEAL, rx=5, sw=3)
    button = art.circle(cx, cy + h / 2 - 9, 4, art.WHITE, stroke=None)
    return art.group([body, screen, button], transform=f"rotate({angle:g} {cx:g} {cy:g})")


def motion_marks(cx, cy, spread):
    marks = []
    for side in (-1, 1):
        for i, length in enumerate((26, 18)):
            x = cx + side * (spread + 14 * i)
            marks.append(art.line(x, cy - length, x, cy + length, stroke=art.ORANGE, sw=7))
    return marks


def make_badges():
    def shake(d):
        d.add(phone(110, 108, angle=-14))
        d.add(motion_marks(110, 108, 58))

    def turn(d):
        d.add(phone(110, 112, angle=180, w=62, h=104))
        d.add(art.stroke_path(art.P("M", (46, 70), "A", 70, 70, 0, 0, 1, (168, 66)), art.OUT, 14))
        d.add(art.stroke_path(art.P("M", (46, 70), "A", 70, 70, 0, 0, 1, (168, 66)), art.ORANGE, 8))
        d.add(art.polygon([(178, 50), (182, 88), (150, 76)], art.ORANGE, sw=5))

    def microphone(d):
        d.add(art.stroke_path(art.P("M", (74, 104), "C", (74, 150), (146, 150), (146, 104)), art.OUT, 9))
        d.add(art.line(110, 144, 110, 170, stroke=art.OUT, sw=9))
        d.add(art.line(86, 172, 134, 172, stroke=art.OUT, sw=9))
        d.add(art.rect(86, 40, 48, 92, art.GREY, rx=24))
        for y in (66, 84, 102):
            d.add(art.line(96, y, 124, y, stroke=art.shade(art.GREY, -0.35), sw=4))
        for i, y in enumerate((56, 80, 104)):
            d.add(art.stroke_path(art.P("M", (150, y), "Q", (166, y - 8), (182 - 4 * i, y)), art.TEAL, 6))

    def leave(d):
        d.add(phone(92, 108))
        d.add(art.stroke_path(art.P("M", (112, 108), "L", (176, 108)), art.OUT, 14))
        d.add(art.stroke_path(art.P("M", (112, 108), "L", (170, 108)), art.ORANGE, 8))
        d.add(art.polygon([(188, 108), (162, 90), (162, 126)], art.ORANGE, sw=5))

    def walk(d):
        for cx, cy, tilt in ((84, 132, -12), (136, 84, 12)):
            sole = art.ellipse(cx, cy, 20, 30, art.PURPLE)
            toes = [art.circle(cx - 14 + 9 * i, cy - 38 - (2 if i in (1, 2) else 0), 6, art.PURPLE, sw=4)
                    for i in range(4)]
            d.add(art.group([sole] + toes, transform=f"rotate({tilt} {cx} {cy})"))

    def keyboard(d):
        d.add(art.rect(34, 66, 152, 90, art.NAVY, rx=14))
        for row in range(3):
            for col in range(6 - (row == 2) * 2):
                x = 46 + col * 22 + (row == 2) * 22
                d.add(art.rect(x, 78 + row * 22, 16, 16, art.WHITE, rx=3, stroke=None))
        d.add(art.rect(78, 142, 64, 8, art.WHITE, rx=4, stroke=None))

    def clock(d):
        d.add(art.circle(110, 110, 66, art.WHITE, stroke=art.OUT, sw=8))
        for i in range(12):
            a = math.radians(i * 30)
            r0 = 50 if i % 3 else 44
            d.add(art.line(110 + r0 * math.sin(a), 110 - r0 * math.cos(a), 110 + 58 * math.sin(a),
                           110 - 58 * math.cos(a), stroke=art.OUT, sw=5 if i % 3 else 7))
        d.add(art.line(110, 110, 110, 68, stroke=art.OUT, sw=8))
        d.add(art.line(110, 110, 140, 124, stroke=art.ORANGE, sw=8))
        d.add(art.circle(110, 110, 8, art.ORANGE, stroke=art.OUT, sw=4))

    def battery(d):
        d.add(art.rect(50, 74, 112, 68, art.WHITE, rx=12, sw=8))
        d.add(art.rect(162, 94, 14, 28, art.OUT, rx=4, stroke=None))
        d.add(art.rect(62, 86, 56, 44, art.GREEN, rx=6, stroke=None))
        d.add(art.polygon([(112, 78), (94, 112), (108, 112), (100, 140), (126, 102), (112, 102), (120, 78)],
                          art.YELLOW, sw=4))

    return [badge(name, draw) for name, draw in (("shake", shake), ("turn", turn), ("microphone", microphone),
                                                 ("leave", leave), ("walk", walk), ("keyboard", keyboard),
                                                 ("clock", clock), ("battery", battery))]


def make() -> list[Path]:
    return [finger(), ripple(), trail_dot()] + make_badges()
