"""Pictures of the moments that answer the player: the win burst and the
wrong-move flash. A generator for make_assets.py (make() -> list[Path]), drawn
with the composed-picture helpers of art_svg.py.

The burst is a ring: its middle stays clear, so the puzzle's payoff (the
howling wolf, the flying penguin) shows through it. Its rays are bright gold
and orange with a soft plum edge, so they read on a night sky as well as on
a pale one, and white sparkles ride on the ring.
"""

from __future__ import annotations

import math
import random
from pathlib import Path

import art_svg
from art_svg import circle, Doc, MINT, OUT, path, PINK, polygon, rect, RED, save, sparkle_path, TEAL, WHITE


def win_burst():
    d = Doc(800, 800)
    c, inner, outer = 400, 150, 400
    gold = d.radial("gold", [(0, "#FFE45C", 0), (inner / outer, "#FFE45C", 0), (0.45, "#FFE45C", 1),
                             (0.85, "#FFD23F", 0.95), (1, "#FFC21A", 0)], cx=c, cy=c, r=outer, user=True)
    orange = d.radial("orange", [(0, "#FFB347", 0), (inner / outer, "#FFB347", 0), (0.45, "#FFB347", 1),
                                 (0.85, "#FF9F1C", 0.95), (1, "#FF9F1C", 0)], cx=c, cy=c, r=outer, user=True)
    edge = d.radial("edge", [(0, OUT, 0), (inner / outer, OUT, 0), (0.5, OUT, 0.55),
                             (1, OUT, 0)], cx=c, cy=c, r=outer, user=True)
    rays = 18
    for i in range(rays):
        a0 = math.radians(-90 + i * 360.0 / rays - 6.5)
        a1 = math.radians(-90 + i * 360.0 / rays + 6.5)
        pts = [(c + inner * math.cos(a0), c + inner * math.sin(a0)), (c + outer * math.cos(a0), c + outer * math.sin(a0)),
               (c + outer * math.cos(a1), c + outer * math.sin(a1)), (c + inner * math.cos(a1), c + inner * math.sin(a1))]
        fill = gold if i % 2 == 0 else orange
        d.add(polygon(pts, fill, stroke=edge, sw=5))
    rng = random.Random(14)
    for i in range(10):
        a = math.radians(i * 36 + rng.uniform(-8, 8))
        r = rng.uniform(250, 330)
        size = rng.uniform(24, 40)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        d.add(path(sparkle_path(x, y, size), WHITE, stroke="#FFB000", sw=4))
    for i in range(16):
        a = math.radians(i * 22.5 + 11)
        r = rng.uniform(200, 360)
        d.add(circle(c + r * math.cos(a), c + r * math.sin(a), rng.uniform(6, 11),
                         rng.choice([PINK, MINT, TEAL, WHITE]), stroke=None, opacity=0.95))
    save("Ui/win_burst", d)


def lose_flash():
    """A red wash over the puzzle: opaque at the rim, clear in the middle."""
    d = Doc(400, 400)
    wash = d.radial("wash", [(0, RED, 0.0), (0.55, RED, 0.25), (1, "#D7263D", 0.7)], r=0.72)
    d.add(rect(0, 0, 400, 400, wash, stroke=None))
    save("Ui/lose_flash", d)


def make() -> list[Path]:
    return art_svg.collect(win_burst, lose_flash)


if __name__ == "__main__":
    art_svg.run(make)
