#!/usr/bin/env python3
"""Outwit asset generator.

(Re)creates the game's pictures and sounds under assets/:

  assets/Pictures/Characters/<Name>_happy.svg       400x500, big smile, arms up
  assets/Pictures/Characters/<Name>_normal.svg      400x500, standing, neutral face
  assets/Pictures/Characters/<Name>_normal_cut.svg  300x300, head and shoulders
        for Zeke, Zoe, Ali, Ella, Mei, Otto, Pedro, Pepe, Zora
  assets/Pictures/Splash/splash_background.svg, logo.svg
  assets/Pictures/Ui/*.svg        buttons, panel, overlay, header bar, icons,
                                  backgrounds, win burst, lose cross, ...
  assets/Pictures/Flags/{en,es,fr,de,it,pt,ru}.svg
  assets/Sounds/music_loop.wav, click.wav, win.wav, lose.wav, popup_open.wav,
        popup_close.wav, claim.wav, pick_up.wav, drop.wav, and the levels' own
        sounds (16-bit PCM, mono, 44100 Hz)

Then it runs every generator named in GENERATORS (the level pictures,
tools/art_levels_A_B.py; the win and lose pictures, tools/art_feedback.py). Each is a
module with make() -> list[Path] drawing with tools/art_svg.py, the one toolkit.

Usage (from the repository root):

    python3 tools/make_assets.py           # rewrite every file
    python3 tools/make_assets.py --check   # write nothing, exit 1 if a file would change

Python 3.11 standard library only. The output is deterministic (all
randomness is seeded) and every file is simply overwritten, so running the
script again reproduces the committed files byte for byte; --check proves it.
Resource names are the paths under assets/ without the extension; art_svg.py
says which SVG subset the pictures keep to.
"""

from __future__ import annotations

import argparse
import importlib
import io
import math
import random
import struct
import sys
import wave
from pathlib import Path

import art_svg
from art_svg import (
    blob, BLUE, BLUSH, circle, DARK, Doc, ellipse, flatten, fmt, GREEN, GREY, group, limb, limbs,
    LIME, line, MINT, MOUTH, NAVY, ORANGE, OUT, OW, P, path, PINK, polygon, PURPLE, quad_split,
    rect, RED, ROOT, save, shade, SOUNDS, sparkle_path, star_points, stroke_path, TEAL, TONGUE, union,
    WHITE, write_file, YELLOW)

# The generators of tools/, each a module with make() -> list[Path]; a new one is one line here.
GENERATORS = [
    "art_feedback",  # the win burst and the wrong-move flash
    "art_levels_11_18",
    "art_levels_19_28",
    "art_levels_29_32",
    "art_levels_33_37",
    "art_levels_38_41",
    "art_levels_42_46",
    "art_levels_47_51",
    "art_levels_52_55",
    "art_show_me",  # the ghost finger and badges of a shown solution
    "art_levels_56_57",
    "art_levels_58_59",
    "art_levels_60_61",
    "art_levels_62_63",
    "art_levels_64_65",
    "art_levels_66_67",
    "art_levels_68_69",
    "art_levels_70_73",
    "art_levels_74_74",
    "art_levels_75_77",
    "art_levels_78_79",
    "art_levels_80_81",
]


# --------------------------------------------------------------------------
# Character parts (400 x 500 canvas, character centred on x = 200)
# --------------------------------------------------------------------------
def shadow():
    return ellipse(200, 482, 118, 13, "#000000", stroke=None, opacity=0.13)


def eyes(cx, cy, dx, r, style, lashes=False):
    """style: 'open', 'open_big' (excited) or 'arc' (closed happy eyes)."""
    items = []
    for s in (-1, 1):
        x = cx + s * dx
        if style == "arc":
            items.append(stroke_path(P("M", (x - r, cy + r * 0.35), "Q", (x, cy - r * 1.2),
                                       (x + r, cy + r * 0.35)), OUT, max(5.0, r * 0.45)))
            continue
        big = style == "open_big"
        ry = r * 1.18
        items.append(ellipse(x, cy, r, ry, WHITE, sw=4))
        pr = r * (0.66 if big else 0.56)
        px, py = x + r * 0.06, cy + r * 0.14
        items.append(circle(px, py, pr, DARK, stroke=None))
        items.append(circle(px - pr * 0.35, py - pr * 0.4, pr * 0.36, WHITE, stroke=None))
        if big:
            items.append(circle(px + pr * 0.38, py + pr * 0.36, pr * 0.16, WHITE, stroke=None))
        if lashes:
            ox = x + s * r * 0.75
            oy = cy - ry * 0.7
            items.append(stroke_path(P("M", (ox, oy), "L", (ox + s * r * 0.5, oy - r * 0.45)), OUT, 4))
    return items


def brows(cx, cy, dx, r, pose, colour=OUT, w=5.0):
    items = []
    up = r * 0.55 if pose == "happy" else 0
    arch = r * 0.5 if pose == "happy" else r * 0.25
    y = cy - r * 1.85 - up
    for s in (-1, 1):
        x = cx + s * dx
        items.append(stroke_path(P("M", (x - r * 0.8, y + arch * 0.6), "Q", (x, y - arch),
                                   (x + r * 0.8, y + arch * 0.6)), colour, w))
    return items


def mouth_normal(cx, y, w, curve=0.2):
    return stroke_path(P("M", (cx - w / 2, y), "Q", (cx, y + w * curve), (cx + w / 2, y)), OUT, 5)


def mouth_happy(cx, y, w, h, teeth=True):
    """Big open 'D' smile; w is half-width, h the depth."""
    d = P("M", (cx - w, y), "Q", (cx, y - h * 0.12), (cx + w, y),
          "C", (cx + w * 0.95, y + h * 1.3), (cx - w * 0.95, y + h * 1.3), (cx - w, y), "Z")
    items = [path(d, MOUTH, stroke=None)]
    items.append(ellipse(cx, y + h * 0.74, w * 0.46, h * 0.2, TONGUE, stroke=None))
    if teeth:
        items.append(path(P("M", (cx - w * 0.8, y - h * 0.02), "Q", (cx, y - h * 0.12), (cx + w * 0.8, y - h * 0.02),
                            "L", (cx + w * 0.7, y + h * 0.22), "Q", (cx, y + h * 0.2), (cx - w * 0.7, y + h * 0.22), "Z"),
                          WHITE, stroke=None))
    items.append(path(d, "none", sw=5))
    return items


def blush(cx, cy, dx, pose, rx=15, ry=8):
    op = 0.6 if pose == "happy" else 0.35
    return [ellipse(cx - dx, cy, rx, ry, BLUSH, stroke=None, opacity=op),
            ellipse(cx + dx, cy, rx, ry, BLUSH, stroke=None, opacity=op)]


def nose(cx, cy, skin, rx=9, ry=7):
    return ellipse(cx, cy, rx, ry, shade(skin, -0.14), stroke=None)


def arm_geometry(pose, side, sx, sy, reach=1.0):
    s = -1 if side == 0 else 1
    if pose == "happy":
        c = (sx + s * 80 * reach, sy - 18 * reach)
        h = (sx + s * 82 * reach, sy - 116 * reach)
    else:
        c = (sx + s * 32 * reach, sy + 48 * reach)
        h = (sx + s * 30 * reach, sy + 102 * reach)
    return (sx, sy), c, h


def hand_pos(pose, side, shoulder, reach=1.0):
    return arm_geometry(pose, side, shoulder[0], shoulder[1], reach)[2]


def arms(pose, sl, sr, colour, hand, w=28, sleeve=None, hand_r=None, reach=1.0,
         hold=None, cuff=None):
    """Two arms from shoulders sl / sr. hold = {side: items} drawn under that hand."""
    items = []
    for side, (sx, sy) in enumerate((sl, sr)):
        p0, p1, p2 = arm_geometry(pose, side, sx, sy, reach)
        items += limb(P("M", p0, "Q", p1, p2), colour, w)
        if sleeve:
            a, b, c = quad_split(p0, p1, p2, 0.4)
            items += limb(P("M", a, "Q", b, c), sleeve, w + 8)
        if cuff:
            # a short band just before the hand
            t0 = 0.82
            q0 = ((1 - t0) ** 2 * p0[0] + 2 * (1 - t0) * t0 * p1[0] + t0 * t0 * p2[0],
                  (1 - t0) ** 2 * p0[1] + 2 * (1 - t0) * t0 * p1[1] + t0 * t0 * p2[1])
            items += limb(P("M", q0, "L", p2), cuff, w + 2)
        if hold and side in hold:
            items += flatten(hold[side])
        items.append(circle(p2[0], p2[1], hand_r or w * 0.72, hand))
    return items


def legs(hl, hr, foot_y, colour, shoe, pose, w=26, sock=None, shoe_rx=30, shoe_ry=16):
    items = []
    spread = 10 if pose == "happy" else 0
    for (hx, hy), s in ((hl, -1), (hr, 1)):
        fx = hx + s * spread
        items += limb(P("M", (hx, hy), "L", (fx, foot_y - 8)), colour, w)
        if sock:
            items += limb(P("M", (fx, foot_y - 24), "L", (fx, foot_y - 10)), sock, w)
        items.append(ellipse(fx + s * 8, foot_y, shoe_rx, shoe_ry, shoe))
        items.append(ellipse(fx + s * 8 - 6, foot_y - 6, shoe_rx * 0.42, shoe_ry * 0.3, WHITE,
                             stroke=None, opacity=0.45))
    return items


def torso(cx, y0, y1, tw, bw, colour, r=22):
    d = P("M", (cx - tw, y0 + r), "Q", (cx - tw, y0), (cx - tw + r, y0), "L", (cx + tw - r, y0),
          "Q", (cx + tw, y0), (cx + tw, y0 + r), "L", (cx + bw, y1 - r * 0.6),
          "Q", (cx + bw, y1), (cx + bw - r, y1), "L", (cx - bw + r, y1),
          "Q", (cx - bw, y1), (cx - bw, y1 - r * 0.6), "Z")
    return path(d, colour)


def bow(x, y, colour, size=22):
    s = size
    return [polygon([(x, y), (x - s, y - s * 0.65), (x - s, y + s * 0.65)], colour, sw=4),
            polygon([(x, y), (x + s, y - s * 0.65), (x + s, y + s * 0.65)], colour, sw=4),
            circle(x, y, s * 0.32, shade(colour, -0.1), sw=4)]


# --------------------------------------------------------------------------
# The nine characters. Each draws one pose ('happy' or 'normal') into a Doc.
# --------------------------------------------------------------------------
def ch_zeke(d, pose):
    """Round kid with big glasses and a spiky quiff."""
    skin, hair, shirt, shorts, shoe = "#FFD2A8", "#7A4A2A", ORANGE, BLUE, RED
    happy = pose == "happy"
    d.add(shadow())
    d.add(legs((178, 420), (222, 420), 468, skin, shoe, pose, w=26, sock=WHITE))
    d.add(rect(138, 385, 124, 56, shorts, rx=22))
    d.add(arms(pose, (128, 302), (272, 302), skin, skin, w=28, sleeve=shirt))
    d.add(ellipse(200, 342, 100, 84, shirt))
    d.add(path(P("M", (128, 290), "Q", (200, 262), (272, 290)), "none", stroke=shade(shirt, -0.2), sw=5))
    d.add(polygon([(212, 296), (178, 348), (200, 348), (188, 392), (228, 334), (204, 334), (218, 296)],
                  YELLOW, sw=4))
    # head
    d.add(circle(106, 178, 20, skin), circle(294, 178, 20, skin))
    d.add(circle(200, 170, 95, skin))
    d.add(path(P("M", (107, 158), "C", (96, 38), (304, 38), (293, 158),
                 "L", (276, 124), (258, 136), (244, 106), (222, 126), (200, 100), (178, 126),
                 (156, 106), (142, 136), (124, 124), "Z"), hair))
    d.add(path(P("M", (188, 72), "Q", (178, 36), (214, 34), "Q", (196, 46), (210, 70), "Z"), hair))
    ey = 176
    # lenses (tinted glass behind the eyes), eyes, frames
    for s in (-1, 1):
        d.add(circle(200 + s * 37, ey, 31, "#DFF3FF", stroke=None, opacity=0.8))
    d.add(eyes(200, ey, 37, 12, "open_big" if happy else "open"))
    for s in (-1, 1):
        d.add(circle(200 + s * 37, ey, 31, "none", stroke=OUT, sw=7))
    d.add(stroke_path(P("M", (194, 172), "Q", (200, 164), (206, 172)), OUT, 6))
    d.add(stroke_path(P("M", (132, 172), "L", (108, 166)), OUT, 6),
          stroke_path(P("M", (268, 172), "L", (292, 166)), OUT, 6))
    d.add(brows(200, ey - 8, 37, 14, pose, colour=hair, w=6))
    d.add(blush(200, 214, 62, pose))
    for s in (-1, 1):
        for fx, fy in ((62, 206), (72, 214), (54, 216)):
            d.add(circle(200 + s * fx, fy, 2.6, "#C98255", stroke=None))
    d.add(nose(200, 204, skin))
    if happy:
        d.add(mouth_happy(200, 222, 34, 34))
    else:
        d.add(mouth_normal(200, 226, 40, 0.18))


def ch_zoe(d, pose):
    """Girl with big ginger pigtails and yellow bows."""
    skin, hair, dress, bowc, shoe = "#FFE0C2", "#E4572E", PURPLE, YELLOW, "#5A189A"
    happy = pose == "happy"
    d.add(shadow())
    for s in (-1, 1):
        x = 200 + s * 114
        d.add(ellipse(x, 206, 36, 64, hair, transform=f"rotate({-s * 18} {x} 206)"))
        d.add(stroke_path(P("M", (x - s * 6, 180), "Q", (x + s * 14, 210), (x + s * 2, 244)),
                          shade(hair, -0.2), 4))
    d.add(legs((182, 402), (218, 402), 468, skin, shoe, pose, w=22, sock=WHITE, shoe_rx=26))
    d.add(arms(pose, (154, 292), (246, 292), skin, skin, w=22))
    d.add(path(P("M", (160, 268), "Q", (200, 258), (240, 268), "L", (294, 404), "Q", (200, 424),
                 (106, 404), "Z"), dress))
    d.add(path(P("M", (112, 390), "Q", (200, 410), (288, 390)), "none", stroke=WHITE, sw=6))
    for x, y in ((170, 330), (225, 315), (200, 365), (150, 380), (250, 372)):
        d.add(circle(x, y, 6, shade(dress, 0.35), stroke=None))
    d.add(circle(152, 290, 24, dress), circle(248, 290, 24, dress))
    d.add(path(P("M", (172, 266), "Q", (184, 294), (200, 274), "Q", (216, 294), (228, 266), "Z"),
               WHITE, sw=4))
    d.add(circle(200, 175, 90, skin))
    d.add(path(P("M", (111, 190), "C", (92, 48), (308, 48), (289, 190),
                 "Q", (286, 128), (248, 114), "Q", (232, 142), (200, 124),
                 "Q", (168, 146), (148, 116), "Q", (116, 130), (111, 190), "Z"), hair))
    d.add(bow(114, 136, bowc), bow(286, 136, bowc))
    ey = 180
    d.add(eyes(200, ey, 34, 14, "arc" if happy else "open", lashes=not happy))
    d.add(brows(200, ey, 34, 13, pose, colour=shade(hair, -0.3), w=5))
    d.add(blush(200, 214, 58, pose))
    d.add(nose(200, 208, skin, 7, 5))
    if happy:
        d.add(mouth_happy(200, 224, 30, 32))
    else:
        d.add(mouth_normal(200, 230, 34, 0.2))


def ch_ali(d, pose):
    """Boy in a red cap with the brim to the side and a mint hoodie."""
    skin, hair, cap, hood, jeans, shoe = "#A0663E", "#2B1B17", RED, MINT, "#3A5A98", "#F4F4F4"
    hood_dark = shade(hood, -0.18)
    happy = pose == "happy"
    d.add(shadow())
    d.add(legs((176, 402), (224, 402), 468, jeans, shoe, pose, w=30, shoe_rx=32))
    for s in (-1, 1):  # red sneaker stripes
        fx = 200 + s * (24 + (10 if happy else 0)) + s * 8
        d.add(stroke_path(P("M", (fx - 14, 466), "L", (fx + 14, 466)), RED, 5))
    d.add(arms(pose, (140, 292), (260, 292), hood, skin, w=30, cuff=hood_dark, reach=1.12 if happy else 1.0))
    d.add(ellipse(200, 268, 74, 26, hood_dark))
    d.add(torso(200, 264, 410, 66, 76, hood))
    d.add(path(P("M", (160, 350), "L", (240, 350), "L", (254, 396), "L", (146, 396), "Z"), hood_dark, sw=5))
    for x in (186, 214):
        d.add(stroke_path(P("M", (x, 276), "L", (x - 2, 318)), WHITE, 4), circle(x - 2, 322, 5, WHITE, sw=3))
    d.add(circle(108, 188, 18, skin), circle(292, 188, 18, skin))
    d.add(circle(200, 180, 92, skin))
    d.add(path(P("M", (110, 168), "L", (128, 166), "L", (124, 204), "Q", (112, 196), (110, 168), "Z"), hair, sw=4))
    d.add(path(P("M", (290, 168), "L", (272, 166), "L", (276, 204), "Q", (288, 196), (290, 168), "Z"), hair, sw=4))
    d.add(path(P("M", (104, 170), "C", (98, 44), (302, 44), (296, 170), "Q", (200, 146), (104, 170), "Z"), cap))
    d.add(path(P("M", (200, 78), "Q", (168, 108), (162, 158)), "none", stroke=shade(cap, -0.25), sw=4))
    d.add(path(P("M", (200, 78), "Q", (232, 108), (238, 158)), "none", stroke=shade(cap, -0.25), sw=4))
    d.add(path(P("M", (234, 162), "Q", (312, 140), (346, 164), "Q", (312, 188), (228, 176), "Z"), shade(cap, -0.22)))
    d.add(circle(200, 76, 9, cap, sw=4))
    d.add(circle(200, 124, 20, WHITE, sw=4))
    d.add(polygon(star_points(200, 125, 14, 6), YELLOW, sw=3))
    ey = 196
    d.add(eyes(200, ey, 34, 14, "open_big" if happy else "open"))
    d.add(brows(200, ey, 34, 13, pose, colour=hair, w=7))
    d.add(blush(200, 226, 60, pose))
    d.add(nose(200, 220, skin))
    if happy:
        d.add(mouth_happy(200, 234, 32, 32))
    else:
        d.add(mouth_normal(200, 240, 36, 0.15))


def ch_ella(d, pose):
    """Wizard-like girl: starry pointed hat, long teal hair, wand."""
    skin, hair, hat, robe, trim = "#FFD7C2", "#2EC4B6", NAVY, "#5E60CE", YELLOW
    happy = pose == "happy"
    d.add(shadow())
    d.add(path(P("M", (124, 150), "C", (78, 220), (72, 330), (102, 346), "Q", (200, 362), (298, 346),
                 "C", (328, 330), (322, 220), (276, 150), "Z"), hair))
    for x, s in ((172, -1), (228, 1)):
        d.add(path(P("M", (x - 24, 470), "Q", (x + s * 44, 474), (x + s * 40, 456), "Q", (x, 448), (x - s * 24, 458),
                     "Z"), hat))
    sr = (250, 294)
    wand_hand = hand_pos(pose, 1, sr)
    hx, hy = wand_hand
    if happy:
        tip = (hx + 36, hy - 70)
    else:
        tip = (hx + 46, hy + 34)
    wand = limb(P("M", (hx - (tip[0] - hx) * 0.2, hy - (tip[1] - hy) * 0.2), "L", tip), "#8D5B4C", 8, ow=4)
    wand.append(polygon(star_points(tip[0], tip[1], 20, 9), trim, sw=4))
    if happy:
        for sx, sy, r in ((tip[0] - 30, tip[1] - 12, 9), (tip[0] + 14, tip[1] - 34, 7), (tip[0] + 26, tip[1] + 16, 6)):
            wand.append(path(sparkle_path(sx, sy, r), WHITE, stroke=OUT, sw=2.5))
    d.add(arms(pose, (150, 294), sr, robe, skin, w=34, hand_r=19, hold={1: wand}, cuff=trim))
    d.add(path(P("M", (160, 268), "Q", (200, 258), (240, 268), "L", (304, 452), "Q", (200, 474), (96, 452), "Z"),
               robe))
    d.add(path(P("M", (101, 436), "Q", (200, 458), (299, 436), "L", (304, 452), "Q", (200, 474), (96, 452), "Z"),
               trim, sw=4))
    for x, y, r in ((160, 330, 10), (236, 356, 12), (184, 400, 9), (256, 412, 8), (140, 408, 8)):
        d.add(polygon(star_points(x, y, r, r * 0.45), trim, stroke=None, opacity=0.9))
    d.add(path(P("M", (166, 300), "Q", (200, 312), (234, 300), "L", (236, 312), "Q", (200, 324), (164, 312), "Z"),
               trim, sw=4))
    d.add(circle(200, 190, 85, skin))
    d.add(path(P("M", (116, 162), "Q", (124, 202), (150, 178), "Q", (168, 204), (190, 172), "Q", (214, 202),
                 (236, 172), "Q", (258, 200), (272, 176), "Q", (286, 196), (284, 160), "Q", (200, 124), (116, 162), "Z"),
               hair))
    d.add(ellipse(200, 136, 130, 28, hat))
    d.add(path(P("M", (138, 130), "C", (146, 80), (186, 40), (232, 18), "Q", (262, 4), (276, 26),
                 "Q", (252, 24), (248, 44), "C", (246, 76), (254, 104), (264, 130), "Q", (200, 142), (138, 130), "Z"),
               hat))
    d.add(path(P("M", (144, 112), "Q", (200, 98), (258, 110), "L", (264, 130), "Q", (200, 142), (138, 130), "Z"),
               trim, sw=4))
    d.add(polygon(star_points(196, 76, 15, 7), trim, sw=3))
    d.add(polygon(star_points(226, 52, 9, 4), WHITE, stroke=None))
    d.add(circle(172, 98, 4, WHITE, stroke=None), circle(236, 88, 3, WHITE, stroke=None))
    ey = 204
    d.add(eyes(200, ey, 32, 13, "arc" if happy else "open", lashes=not happy))
    d.add(blush(200, 234, 54, pose))
    d.add(nose(200, 228, skin, 7, 5))
    if happy:
        d.add(mouth_happy(200, 242, 28, 28))
    else:
        d.add(mouth_normal(200, 248, 32, 0.2))


def ch_mei(d, pose):
    """Girl with a black bob and a big top bun, pink jumper."""
    skin, hair, top, pants, shoe = "#F9D0A8", "#33263F", PINK, "#1B998B", YELLOW
    happy = pose == "happy"
    d.add(shadow())
    d.add(path(P("M", (104, 180), "C", (94, 96), (306, 96), (296, 180), "L", (300, 260), "Q", (300, 282),
                 (278, 282), "L", (122, 282), "Q", (100, 282), (100, 260), "Z"), hair))
    d.add(circle(200, 70, 44, hair))
    d.add(stroke_path(P("M", (176, 56), "Q", (196, 40), (216, 50)), shade(hair, 0.35), 5))
    d.add(legs((178, 400), (222, 400), 468, pants, shoe, pose, w=28, shoe_rx=28))
    d.add(arms(pose, (146, 292), (254, 292), top, skin, w=28, cuff=shade(top, -0.2)))
    d.add(torso(200, 264, 412, 60, 70, top))
    d.add(path(P("M", (134, 392), "L", (266, 392)), "none", stroke=shade(top, -0.2), sw=6))
    d.add(path(P("M", (200, 350), "C", (172, 330), (176, 304), (200, 318), "C", (224, 304), (228, 330), (200, 350), "Z"),
               WHITE, sw=4))
    d.add(circle(200, 185, 88, skin))
    d.add(path(P("M", (112, 196), "C", (96, 62), (304, 62), (288, 196), "L", (282, 156), "Q", (200, 136),
                 (118, 156), "Z"), hair))
    d.add(ellipse(200, 108, 30, 11, YELLOW, sw=4))
    ey = 194
    d.add(eyes(200, ey, 33, 14, "open_big" if happy else "open", lashes=not happy))
    d.add(brows(200, ey + 4, 33, 12, pose, colour=hair, w=5))
    d.add(blush(200, 226, 56, pose))
    d.add(nose(200, 220, skin, 7, 5))
    if happy:
        d.add(mouth_happy(200, 234, 30, 30))
    else:
        d.add(mouth_normal(200, 240, 32, 0.2))


def ch_otto(d, pose):
    """Friendly robot with a screen face and an antenna."""
    metal, dark, screen, led = GREY, "#7D8CA3", "#2B2D42", "#3EF0FF"
    happy = pose == "happy"
    d.add(shadow())
    for s in (-1, 1):
        x = 200 + s * 30 + (s * 8 if happy else 0)
        d.add(limb(P("M", (200 + s * 30, 396), "L", (x, 452)), dark, 22))
        d.add(rect(x - 32, 448, 64, 26, metal, rx=12))
    d.add(arms(pose, (140, 300), (260, 300), dark, metal, w=20, hand_r=17))
    for side, sh in ((0, (140, 300)), (1, (260, 300))):
        p0, p1, p2 = arm_geometry(pose, side, *sh)
        mx = 0.25 * p0[0] + 0.5 * p1[0] + 0.25 * p2[0]
        my = 0.25 * p0[1] + 0.5 * p1[1] + 0.25 * p2[1]
        d.add(circle(mx, my, 12, ORANGE, sw=4))
    d.add(rect(178, 238, 44, 36, dark, rx=8))
    d.add(rect(128, 262, 144, 142, metal, rx=32))
    d.add(rect(150, 288, 100, 66, "#E6ECF5", rx=14, sw=5))
    d.add(circle(174, 310, 9, RED, sw=4), circle(200, 310, 9, YELLOW, sw=4), circle(226, 310, 9, GREEN, sw=4))
    d.add(rect(166, 330, 68, 10, dark, rx=5, stroke=None))
    for x, y in ((146, 382), (254, 382)):
        d.add(circle(x, y, 5, dark, stroke=None))
    d.add(stroke_path(P("M", (140, 272), "Q", (132, 300), (136, 330)), WHITE, 6, opacity=0.5))
    d.add(limb(P("M", (200, 70), "L", (200, 36)), dark, 8))
    d.add(circle(200, 28, 13, RED))
    d.add(circle(196, 24, 4, WHITE, stroke=None, opacity=0.8))
    d.add(rect(86, 128, 28, 64, dark, rx=12), rect(286, 128, 28, 64, dark, rx=12))
    d.add(rect(105, 68, 190, 176, metal, rx=44))
    d.add(rect(124, 92, 152, 124, screen, rx=30))
    d.add(path(P("M", (140, 104), "Q", (150, 98), (176, 98)), "none", stroke=WHITE, sw=5, opacity=0.35))
    d.add(circle(116, 228, 5, dark, stroke=None), circle(284, 228, 5, dark, stroke=None))
    ey = 146
    for s in (-1, 1):
        x = 200 + s * 36
        if happy:
            d.add(stroke_path(P("M", (x - 17, ey + 8), "Q", (x, ey - 20), (x + 17, ey + 8)), led, 9))
            d.add(ellipse(x + s * 8, 186, 11, 6, PINK, stroke=None, opacity=0.7))
        else:
            d.add(circle(x, ey, 23, led, stroke=None, opacity=0.22))
            d.add(circle(x, ey, 14, led, stroke=None))
            d.add(circle(x - 5, ey - 5, 4, WHITE, stroke=None))
    if happy:
        d.add(path(P("M", (164, 178), "Q", (200, 184), (236, 178), "Q", (232, 206), (200, 206),
                     "Q", (168, 206), (164, 178), "Z"), led, stroke=None))
    else:
        d.add(stroke_path(P("M", (178, 190), "L", (222, 190)), led, 8))


def ch_pedro(d, pose):
    """Old man: bald head, white side tufts, huge moustache, cane."""
    skin, hairc, stache, vest, shirt, tie, pants, shoe, cane = (
        "#EDB48E", "#F4F4F4", "#E1E4EA", "#8D5B4C", "#FFF3D6", RED, "#5C6378", "#4A3426", "#C07A3A")
    happy = pose == "happy"
    d.add(shadow())
    d.add(legs((178, 400), (222, 400), 468, pants, shoe, pose, w=28, shoe_rx=30))
    sr = (258, 294)
    hx, hy = hand_pos(pose, 1, sr)
    if happy:
        top, bot = (hx + 14, hy - 58), (hx - 16, hy + 62)
        hook = P("M", top, "Q", (top[0] + 6, top[1] - 30), (top[0] + 30, top[1] - 24),
                 "Q", (top[0] + 44, top[1] - 18), (top[0] + 40, top[1] - 2))
    else:
        top, bot = (hx, hy - 12), (hx + 10, 476)
        hook = P("M", top, "Q", (top[0], top[1] - 30), (top[0] - 22, top[1] - 28),
                 "Q", (top[0] - 36, top[1] - 24), (top[0] - 34, top[1] - 10))
    cane_items = limbs([P("M", top, "L", bot), hook], cane, 10, ow=5)
    d.add(arms(pose, (142, 294), sr, shirt, skin, w=28, hold={1: cane_items}, cuff=shade(shirt, -0.12)))
    d.add(torso(200, 264, 408, 64, 70, vest))
    d.add(polygon([(174, 266), (226, 266), (200, 336)], shirt, sw=5))
    for y in (350, 374, 396):
        d.add(circle(200, y, 5, YELLOW, sw=3))
    d.add(bow(200, 274, tie, 18))
    d.add(circle(110, 186, 18, skin), circle(290, 186, 18, skin))
    d.add(circle(200, 175, 90, skin))
    d.add(ellipse(168, 116, 24, 12, WHITE, stroke=None, opacity=0.5, transform="rotate(-25 168 116)"))
    for s in (-1, 1):
        d.add(blob([(200 + s * 86, 160, 18), (200 + s * 96, 180, 17), (200 + s * 88, 200, 15),
                    (200 + s * 74, 146, 13)], hairc))
    ey = 170
    d.add(eyes(200, ey, 34, 11, "arc" if happy else "open"))
    for s in (-1, 1):
        x = 200 + s * 34
        y = 146 if not happy else 140
        d.add(limb(P("M", (x - 17, y + 4), "Q", (x, y - 6), (x + 17, y + 4)), hairc, 9, ow=4))
    d.add(blush(200, 206, 60, pose))
    if happy:
        d.add(mouth_happy(200, 230, 26, 28, teeth=False))
    else:
        d.add(mouth_normal(200, 242, 24, 0.12))
    d.add(blob([(182, 214, 22, 13), (160, 218, 19, 11), (142, 210, 12, 9),
                (218, 214, 22, 13), (240, 218, 19, 11), (258, 210, 12, 9)], stache))
    d.add(ellipse(200, 196, 19, 16, shade(skin, -0.12), sw=5))
    d.add(ellipse(194, 190, 6, 4, WHITE, stroke=None, opacity=0.5))


def ellipse_spikes(cx, cy, rx, ry, angles, size, width_deg=9.0):
    tris = []
    for a in angles:
        pts = []
        for da in (-width_deg, width_deg):
            t = math.radians(a + da)
            pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
        t = math.radians(a)
        nx, ny = math.cos(t) / rx, math.sin(t) / ry
        ln = math.hypot(nx, ny)
        px, py = cx + rx * math.cos(t), cy + ry * math.sin(t)
        tip = (px + nx / ln * size, py + ny / ln * size)
        tris.append([pts[0], tip, pts[1]])
    return tris


def ch_pepe(d, pose):
    """Little green dinosaur with orange spikes."""
    green, belly, spike = LIME, "#D8F3A9", ORANGE
    happy = pose == "happy"
    d.add(shadow())
    tail = P("M", (244, 330), "C", (318, 346), (356, 330), (376, 282), "C", (392, 340), (350, 420), (236, 418), "Z")
    for tri in [[(300, 348), (318, 318), (330, 346)], [(336, 330), (366, 302), (360, 338)]]:
        d.add(polygon(tri, spike, sw=5))
    d.add(path(tail, green))
    for s in (-1, 1):
        x = 200 + s * 42 + (s * 8 if happy else 0)
        d.add(ellipse(x, 440, 34, 32, green))
        for k in (-1, 0, 1):
            d.add(circle(x + k * 16, 466, 6, WHITE, sw=3))
    d.add(arms(pose, (130, 316), (270, 316), green, green, w=26, hand_r=17, reach=0.6 if not happy else 0.72))
    d.add(ellipse(200, 345, 88, 92, green))
    d.add(ellipse(200, 362, 56, 66, belly, sw=5))
    for y in (330, 356, 382):
        d.add(stroke_path(P("M", (160, y), "Q", (200, y + 8), (240, y)), shade(belly, -0.18), 4))
    for tri in ellipse_spikes(200, 165, 110, 88, [-150, -118, -90, -62, -30], 28):
        d.add(polygon(tri, spike, sw=5))
    d.add(ellipse(200, 165, 110, 88, green))
    for x, y in ((132, 150), (270, 130), (252, 222)):
        d.add(circle(x, y, 6, shade(green, -0.15), stroke=None))
    ey = 142
    d.add(eyes(200, ey, 44, 18, "open_big" if happy else "open"))
    d.add(brows(200, ey, 44, 15, pose, w=6))
    d.add(ellipse(186, 188, 4, 3, OUT, stroke=None), ellipse(214, 188, 4, 3, OUT, stroke=None))
    d.add(blush(200, 202, 74, pose, 16, 9))
    if happy:
        d.add(mouth_happy(200, 204, 50, 38, teeth=False))
        d.add(polygon([(168, 203), (178, 203), (173, 214)], WHITE, sw=3),
              polygon([(222, 203), (232, 203), (227, 214)], WHITE, sw=3))
    else:
        d.add(stroke_path(P("M", (148, 204), "Q", (200, 228), (252, 204)), OUT, 5))


def ch_zora(d, pose):
    """Cat-like creature: lilac fur, pointy ears, striped tail, teal scarf."""
    fur, stripe, inner, muzzle, nosec, iris, scarf = (
        "#B388EB", "#8E5CC9", "#FFB3D9", "#F8F0FF", PINK, "#3BCEAC", TEAL)
    happy = pose == "happy"
    d.add(shadow())
    d.add(limb(P("M", (240, 396), "C", (322, 410), (362, 366), (352, 314)), fur, 24))
    d.add(limb(P("M", (352, 314), "Q", (348, 290), (330, 282)), stripe, 24))
    d.add(legs((178, 400), (222, 400), 466, fur, fur, pose, w=28, shoe_rx=28, shoe_ry=17))
    for s in (-1, 1):
        x = 200 + s * (22 + (10 if happy else 0)) + s * 8
        for k in (-1, 1):
            d.add(stroke_path(P("M", (x + k * 8, 458), "L", (x + k * 8, 468)), OUT, 3))
    d.add(arms(pose, (146, 294), (254, 294), fur, fur, w=26, hand_r=19))
    d.add(torso(200, 262, 410, 62, 70, fur))
    d.add(ellipse(200, 350, 40, 50, muzzle, stroke=None))
    d.add(ellipse(200, 268, 74, 20, scarf))
    d.add(path(P("M", (218, 272), "L", (252, 274), "L", (258, 336), "Q", (244, 342), (232, 336), "Z"), scarf))
    for y in (294, 316):
        d.add(stroke_path(P("M", (226, y), "L", (254, y + 1)), WHITE, 5))
    for s in (-1, 1):
        ear = [(200 + s * 88, 140), (200 + s * 72, 52), (200 + s * 14, 100)]
        d.add(polygon(ear, fur))
        d.add(polygon([(200 + s * 78, 128), (200 + s * 70, 74), (200 + s * 30, 104)], inner, stroke=None))
    d.add(ellipse(200, 180, 100, 88, fur))
    for x, w in ((186, 8), (200, 10), (214, 8)):
        d.add(path(P("M", (x - w, 94), "L", (x, 124 if x == 200 else 116), "L", (x + w, 94), "Z"), stripe, stroke=None))
    for s in (-1, 1):
        d.add(path(P("M", (200 + s * 100, 176), "L", (200 + s * 80, 182), "L", (200 + s * 99, 190), "Z"),
                   stripe, stroke=None))
    ey = 170
    for s in (-1, 1):
        x = 200 + s * 38
        if happy:
            d.add(stroke_path(P("M", (x - 16, ey + 6), "Q", (x, ey - 16), (x + 16, ey + 6)), OUT, 6))
        else:
            d.add(ellipse(x, ey, 16, 19, iris, sw=4))
            d.add(ellipse(x, ey + 1, 4.5, 13, DARK, stroke=None))
            d.add(circle(x - 6, ey - 8, 4, WHITE, stroke=None))
    d.add(blush(200, 204, 64, pose))
    d.add(ellipse(184, 212, 24, 17, muzzle, stroke=None), ellipse(216, 212, 24, 17, muzzle, stroke=None))
    if happy:
        d.add(mouth_happy(200, 216, 20, 28, teeth=False))
    d.add(stroke_path(P("M", (186, 214), "Q", (193, 223), (200, 212), "Q", (207, 223), (214, 214)), OUT, 4))
    d.add(path(P("M", (190, 196), "L", (210, 196), "Q", (210, 202), (200, 207), "Q", (190, 202), (190, 196), "Z"),
               nosec, sw=4))
    for s in (-1, 1):
        d.add(stroke_path(P("M", (200 + s * 40, 210), "L", (200 + s * 84, 202)), OUT, 3))
        d.add(stroke_path(P("M", (200 + s * 40, 218), "L", (200 + s * 82, 224)), OUT, 3))


CHARACTERS = [
    # name, draw function, crop (x, y, size) of the 400x500 drawing for the _cut picture
    ("Zeke", ch_zeke, (56, 26, 288)),
    ("Zoe", ch_zoe, (50, 46, 300)),
    ("Ali", ch_ali, (50, 40, 300)),
    ("Ella", ch_ella, (36, 0, 328)),
    ("Mei", ch_mei, (60, 22, 290)),
    ("Otto", ch_otto, (55, 10, 290)),
    ("Pedro", ch_pedro, (62, 48, 276)),
    ("Pepe", ch_pepe, (50, 46, 300)),
    ("Zora", ch_zora, (56, 36, 288)),
]


def make_characters():
    for name, fn, (cx, cy, cs) in CHARACTERS:
        for pose in ("happy", "normal"):
            d = Doc(400, 500)
            fn(d, pose)
            save(f"Characters/{name}_{pose}", d)
        d = Doc(300, 300, viewbox=(cx, cy, cs, cs))
        fn(d, "normal")
        save(f"Characters/{name}_normal_cut", d)


# --------------------------------------------------------------------------
# Splash
# --------------------------------------------------------------------------
def brain_blob(cx, cy, sc, fill, line_col, sw):
    lobes = [(-0.62, -0.05, 0.36), (-0.4, -0.42, 0.38), (0.0, -0.55, 0.4), (0.4, -0.42, 0.38),
             (0.62, -0.05, 0.36), (0.42, 0.3, 0.36), (0.0, 0.25, 0.42), (-0.42, 0.3, 0.36),
             (0.0, -0.1, 0.55)]
    shapes = [(cx + x * sc, cy + y * sc, r * sc) for x, y, r in lobes]
    items = blob(shapes, fill, sw=sw)
    w = sw * 0.8
    squiggles = [
        P("M", (cx, cy - 0.9 * sc), "Q", (cx - 0.1 * sc, cy - 0.5 * sc), (cx, cy - 0.2 * sc),
          "Q", (cx + 0.1 * sc, cy + 0.1 * sc), (cx, cy + 0.5 * sc)),
        P("M", (cx - 0.7 * sc, cy - 0.25 * sc), "Q", (cx - 0.45 * sc, cy - 0.05 * sc), (cx - 0.55 * sc, cy + 0.2 * sc)),
        P("M", (cx - 0.35 * sc, cy - 0.6 * sc), "Q", (cx - 0.18 * sc, cy - 0.35 * sc), (cx - 0.38 * sc, cy - 0.15 * sc)),
        P("M", (cx + 0.7 * sc, cy - 0.25 * sc), "Q", (cx + 0.45 * sc, cy - 0.05 * sc), (cx + 0.55 * sc, cy + 0.2 * sc)),
        P("M", (cx + 0.35 * sc, cy - 0.6 * sc), "Q", (cx + 0.18 * sc, cy - 0.35 * sc), (cx + 0.38 * sc, cy - 0.15 * sc)),
        P("M", (cx - 0.3 * sc, cy + 0.42 * sc), "Q", (cx - 0.2 * sc, cy + 0.2 * sc), (cx - 0.05 * sc, cy + 0.3 * sc)),
        P("M", (cx + 0.3 * sc, cy + 0.42 * sc), "Q", (cx + 0.2 * sc, cy + 0.2 * sc), (cx + 0.05 * sc, cy + 0.3 * sc)),
    ]
    items += [stroke_path(s, line_col, w) for s in squiggles]
    return items


def bulb(d, cx, cy, R, sw, gid, with_brain=True, face=None):
    """Big light bulb centred on the glass circle (cx, cy) with radius R."""
    glass = d.radial(gid, [(0, "#FFFDE8"), (0.6, "#FFEE8A"), (1, "#FFC93C")], cx=0.4, cy=0.35, r=0.7)
    neck_y = cy + R * 1.15
    nw = R * 0.42
    d_glass = P("M", (cx - nw, neck_y), "C", (cx - nw, cy + R * 0.72), (cx - R, cy + R * 0.55), (cx - R, cy),
                "C", (cx - R, cy - R * 0.56), (cx - R * 0.56, cy - R), (cx, cy - R),
                "C", (cx + R * 0.56, cy - R), (cx + R, cy - R * 0.56), (cx + R, cy),
                "C", (cx + R, cy + R * 0.55), (cx + nw, cy + R * 0.72), (cx + nw, neck_y), "Z")
    d.add(path(d_glass, glass, sw=sw))
    if with_brain:
        d.add(brain_blob(cx, cy - R * 0.05, R * 0.62, "#FF8FC1", "#D94F93", sw))
    if face == "wink":
        ey = cy - R * 0.05
        d.add(circle(cx - R * 0.32, ey, R * 0.1, DARK, stroke=None),
              circle(cx - R * 0.35, ey - R * 0.04, R * 0.035, WHITE, stroke=None))
        d.add(stroke_path(P("M", (cx + R * 0.2, ey + R * 0.02), "Q", (cx + R * 0.32, ey - R * 0.12),
                            (cx + R * 0.44, ey + R * 0.02)), OUT, sw * 1.1))
        d.add(stroke_path(P("M", (cx - R * 0.3, cy + R * 0.3), "Q", (cx, cy + R * 0.58), (cx + R * 0.3, cy + R * 0.3)),
                          OUT, sw * 1.1))
        d.add(ellipse(cx - R * 0.52, cy + R * 0.22, R * 0.12, R * 0.07, BLUSH, stroke=None, opacity=0.7),
              ellipse(cx + R * 0.52, cy + R * 0.22, R * 0.12, R * 0.07, BLUSH, stroke=None, opacity=0.7))
    d.add(stroke_path(P("M", (cx - R * 0.72, cy - R * 0.2), "Q", (cx - R * 0.66, cy - R * 0.64),
                        (cx - R * 0.24, cy - R * 0.76)), WHITE, sw * 1.6, opacity=0.75))
    # screw base
    bw = nw * 1.08
    y = neck_y - sw * 0.5
    band_h = R * 0.17
    for i, col in enumerate(("#A9B4C2", "#8B97AA", "#A9B4C2")):
        w = bw - i * R * 0.03
        d.add(rect(cx - w, y + i * band_h, 2 * w, band_h + sw * 0.5, col, rx=band_h * 0.45, sw=sw))
    ty = y + 3 * band_h
    d.add(path(P("M", (cx - bw * 0.6, ty), "Q", (cx, ty + R * 0.32), (cx + bw * 0.6, ty), "Z"), "#5C6378", sw=sw))


def confetti(rng, n, w, h, avoid=None, colours=None, size=(14, 30), opacity=0.85):
    colours = colours or [RED, ORANGE, YELLOW, MINT, BLUE, PINK, TEAL, WHITE]
    items = []
    tries = 0
    while len(items) < n and tries < n * 50:
        tries += 1
        x, y = rng.uniform(20, w - 20), rng.uniform(20, h - 20)
        if avoid and math.hypot(x - avoid[0], y - avoid[1]) < avoid[2]:
            continue
        s = rng.uniform(*size)
        c = rng.choice(colours)
        kind = rng.randrange(4)
        rot = rng.uniform(0, 360)
        if kind == 0:
            shp = circle(0, 0, s * 0.45, c, stroke=None)
        elif kind == 1:
            shp = rect(-s * 0.5, -s * 0.22, s, s * 0.44, c, rx=s * 0.12, stroke=None)
        elif kind == 2:
            shp = polygon(star_points(0, 0, s * 0.6, s * 0.27), c, stroke=None)
        else:
            shp = stroke_path(P("M", (-s * 0.6, 0), "Q", (-s * 0.3, -s * 0.4), (0, 0), "Q", (s * 0.3, s * 0.4),
                                (s * 0.6, 0)), c, s * 0.2)
        items.append(group([shp], transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(rot)})", opacity=opacity))
    return items


def sunburst(cx, cy, n, length, colour, opacity, phase=0.0):
    items = []
    for i in range(n):
        a0 = math.radians(phase + i * 360.0 / n)
        a1 = math.radians(phase + (i + 0.5) * 360.0 / n)
        items.append(polygon([(cx, cy), (cx + length * math.cos(a0), cy + length * math.sin(a0)),
                              (cx + length * math.cos(a1), cy + length * math.sin(a1))],
                             colour, stroke=None, opacity=opacity))
    return items


def make_splash():
    rng = random.Random(1080)
    d = Doc(1080, 1920)
    bg = d.linear("bg", [(0, "#4F3CC9"), (0.55, "#8E4FD8"), (1, "#FF7BAC")])
    d.add(rect(0, 0, 1080, 1920, bg, stroke=None))
    cx, cy = 540, 760
    d.add(sunburst(cx, cy, 18, 1800, WHITE, 0.07))
    glow = d.radial("glow", [(0, "#FFF6B0", 0.75), (0.45, "#FFE066", 0.3), (1, "#FFE066", 0)],
                    cx=cx, cy=cy, r=620, user=True)
    d.add(circle(cx, cy, 620, glow, stroke=None))
    d.add(confetti(rng, 70, 1080, 1560, avoid=(cx, cy + 80, 470)))
    # hills
    d.add(path(P("M", (0, 1600), "C", (260, 1500), (420, 1660), (620, 1600), "C", (820, 1540), (960, 1560), (1080, 1610),
                 "L", (1080, 1920), "L", (0, 1920), "Z"), "#6A3FC2", stroke=None, opacity=0.55))
    d.add(path(P("M", (0, 1720), "C", (200, 1660), (380, 1760), (560, 1720), "C", (760, 1676), (920, 1700), (1080, 1660),
                 "L", (1080, 1920), "L", (0, 1920), "Z"), "#4F3CC9", stroke=None, opacity=0.6))
    # rays around the bulb
    for k in range(11):
        a = math.radians(-180 + 18 * k)
        r0, r1 = 330, 400 + (30 if k % 2 == 0 else 0)
        d.add(limb(P("M", (cx + r0 * math.cos(a), cy - 40 + r0 * math.sin(a)), "L",
                     (cx + r1 * math.cos(a), cy - 40 + r1 * math.sin(a))), YELLOW, 22, ow=7))
    bulb(d, cx, cy - 40, 270, 12, "glass")
    for x, y, r in ((250, 420, 34), (840, 460, 26), (880, 980, 38), (210, 1040, 24), (540, 300, 0)):
        if r:
            d.add(path(sparkle_path(x, y, r), WHITE, stroke=None, opacity=0.9))
    save("Splash/splash_background", d)

    # logo: a winking bulb on a wide badge with stars (no text)
    d = Doc(800, 400)
    badge = d.linear("badge", [(0, "#7B5CD6"), (1, "#4F3CC9")])
    d.add(rect(40, 164, 720, 170, "#2E2260", rx=85, stroke=None, opacity=0.25))
    d.add(path(P("M", (64, 196), "L", (18, 230), "L", (64, 262), "L", (54, 230), "Z"), shade(PINK, -0.2), sw=6))
    d.add(path(P("M", (736, 196), "L", (782, 230), "L", (736, 262), "L", (746, 230), "Z"), shade(PINK, -0.2), sw=6))
    d.add(rect(48, 150, 704, 170, badge, rx=85, sw=8))
    d.add(rect(66, 166, 668, 138, "none", rx=70, stroke=WHITE, sw=5, opacity=0.5))
    for s in (-1, 1):
        for i, (dx, r) in enumerate(((150, 34), (240, 26), (314, 19))):
            x = 400 + s * dx
            y = 240 + (i % 2) * -10
            d.add(polygon(star_points(x, y, r, r * 0.45), [YELLOW, ORANGE, PINK][i], sw=5))
    d.add(path(sparkle_path(120, 110, 22), YELLOW, stroke=None))
    d.add(path(sparkle_path(690, 96, 16), WHITE, stroke=None))
    d.add(path(sparkle_path(650, 360, 14), YELLOW, stroke=None))
    for k in range(7):
        a = math.radians(-180 + 30 * k)
        r0, r1 = 130, 154
        d.add(limb(P("M", (400 + r0 * math.cos(a), 168 + r0 * math.sin(a)), "L",
                     (400 + r1 * math.cos(a), 168 + r1 * math.sin(a))), YELLOW, 12, ow=5))
    bulb(d, 400, 168, 104, 7, "lglass", with_brain=False, face="wink")
    save("Splash/logo", d)


# --------------------------------------------------------------------------
# UI kit
# --------------------------------------------------------------------------
BUTTONS = {
    "green": ("#4CD964", "#8AF0A0", "#2E9E45"),
    "blue": ("#4D96FF", "#8DBDFF", "#2F6FD0"),
    "red": ("#EF476F", "#FF8DA6", "#B8304F"),
    "yellow": ("#FFD23F", "#FFE98A", "#D9A514"),
}


def ui_doc(size=120):
    return Doc(size, size)


def make_ui():
    for name, (base, light, dark) in BUTTONS.items():
        d = Doc(600, 160)
        g = d.linear("face", [(0, light), (0.5, base), (1, base)])
        d.add(rect(6, 20, 588, 134, dark, rx=50))
        d.add(rect(6, 6, 588, 134, g, rx=50))
        d.add(rect(36, 18, 528, 38, WHITE, rx=19, stroke=None, opacity=0.3))
        d.add(rect(20, 108, 560, 18, dark, rx=9, stroke=None, opacity=0.18))
        save(f"Ui/button_{name}", d)

    d = Doc(160, 160)
    g = d.linear("face", [(0, "#FFC46B"), (0.55, ORANGE), (1, ORANGE)])
    d.add(circle(80, 86, 70, "#D97A00"))
    d.add(circle(80, 77, 70, g))
    d.add(ellipse(80, 40, 42, 16, WHITE, stroke=None, opacity=0.35))
    save("Ui/button_round", d)

    d = Doc(900, 1100)
    inner = d.linear("inner", [(0, "#FFFDF7"), (1, "#FFF1D6")])
    d.add(rect(14, 28, 872, 1066, "#000000", rx=64, stroke=None, opacity=0.22))
    d.add(rect(8, 8, 884, 1070, "#7B5CD6", rx=64))
    d.add(rect(20, 18, 860, 40, WHITE, rx=20, stroke=None, opacity=0.25))
    d.add(rect(34, 34, 832, 1018, inner, rx=44, sw=5))
    d.add(rect(54, 54, 792, 978, "none", rx=30, stroke="#E9D9B8", sw=4))
    save("Ui/panel", d)

    d = Doc(64, 64)
    d.add(rect(0, 0, 64, 64, "#000000", stroke=None))
    save("Ui/overlay", d)

    d = Doc(16, 16)
    d.add(rect(0, 0, 16, 16, WHITE, stroke=None))
    save("Ui/white", d)

    d = Doc(1080, 200)
    g = d.linear("bar", [(0, "#5B3FA8"), (1, "#7B5CD6")])
    sh = d.linear("shadow", [(0, "#000000", 0.28), (1, "#000000", 0)])
    d.add(rect(0, 176, 1080, 24, sh, stroke=None))
    d.add(rect(0, 0, 1080, 180, g, stroke=None))
    rng = random.Random(200)
    for i in range(26):
        x, y, r = rng.uniform(0, 1080), rng.uniform(10, 170), rng.uniform(6, 30)
        d.add(circle(x, y, r, WHITE, stroke=None, opacity=0.06))
    d.add(rect(0, 170, 1080, 10, "#9F86E8", stroke=None))
    d.add(rect(0, 178, 1080, 3, OUT, stroke=None, opacity=0.5))
    save("Ui/header_bar", d)

    # hint light bulb: white / light grey so colour modulation can tint it
    d = ui_doc()
    g = d.radial("glass", [(0, WHITE), (0.7, WHITE), (1, "#E6E6E6")], cx=0.4, cy=0.35, r=0.7)
    edge = "#9E9E9E"
    d.add(path(P("M", (42, 86), "C", (42, 74), (20, 66), (20, 46), "C", (20, 24), (38, 10), (60, 10),
                 "C", (82, 10), (100, 24), (100, 46), "C", (100, 66), (78, 74), (78, 86), "Z"), g, stroke=edge, sw=5))
    d.add(stroke_path(P("M", (50, 84), "L", (50, 62), "Q", (46, 50), (54, 52), "Q", (60, 56), (60, 48),
                        "Q", (60, 56), (66, 52), "Q", (74, 50), (70, 62), "L", (70, 84)), "#C4C4C4", 4))
    d.add(stroke_path(P("M", (32, 46), "Q", (32, 28), (50, 22)), "#E3E3E3", 6))
    d.add(rect(40, 84, 40, 11, "#DADADA", rx=5, stroke=edge, sw=4))
    d.add(rect(42, 94, 36, 11, "#C8C8C8", rx=5, stroke=edge, sw=4))
    d.add(path(P("M", (48, 105), "Q", (60, 118), (72, 105), "Z"), "#B0B0B0", stroke=edge, sw=4))
    save("Ui/hint_icon", d)

    heart = P("M", (60, 106), "C", (22, 80), (8, 58), (8, 40), "C", (8, 22), (22, 12), (36, 12),
              "C", (47, 12), (55, 18), (60, 28), "C", (65, 18), (73, 12), (84, 12),
              "C", (98, 12), (112, 22), (112, 40), "C", (112, 58), (98, 80), (60, 106), "Z")
    d = ui_doc()
    g = d.radial("heart", [(0, "#FF8FA8"), (0.6, "#F5476F"), (1, "#D62851")], cx=0.4, cy=0.35, r=0.75)
    d.add(path(heart, g))
    d.add(ellipse(36, 38, 13, 8, WHITE, stroke=None, opacity=0.7, transform="rotate(-35 36 38)"))
    d.add(circle(52, 28, 4, WHITE, stroke=None, opacity=0.7))
    save("Ui/life_icon_full", d)
    d = ui_doc()
    d.add(path(heart, "#D9D9E0", stroke="#9A9AA8", sw=7, fill_opacity=0.35))
    save("Ui/life_icon_empty", d)

    arrow = [(18, 46), (58, 46), (58, 20), (102, 60), (58, 100), (58, 74), (18, 74)]
    d = ui_doc()
    d.add(polygon(arrow, WHITE))
    save("Ui/arrow_right", d)
    d = ui_doc()
    d.add(polygon([(120 - x, y) for x, y in arrow], WHITE))
    save("Ui/arrow_left", d)

    d = ui_doc()
    d.add(rect(76, 18, 14, 30, WHITE))
    d.add(path(P("M", (60, 14), "L", (108, 56), "L", (94, 56), "L", (94, 104), "L", (26, 104), "L", (26, 56),
                 "L", (12, 56), "Z"), WHITE))
    d.add(rect(50, 70, 20, 34, OUT, rx=6, stroke=None))
    save("Ui/icon_home", d)

    d = ui_doc()
    makers = [lambda f, s, w: polygon([(14, 26), (56, 60), (14, 94)], f, stroke=s, sw=w),
              lambda f, s, w: polygon([(50, 26), (92, 60), (50, 94)], f, stroke=s, sw=w),
              lambda f, s, w: rect(92, 26, 14, 68, f, rx=4, stroke=s, sw=w)]
    d.add(union(makers, WHITE, sw=OW))
    save("Ui/icon_skip", d)

    d = ui_doc()
    d.add(limbs([P("M", (32, 32), "L", (88, 88)), P("M", (88, 32), "L", (32, 88))], WHITE, 20))
    save("Ui/icon_close", d)

    d = ui_doc()
    d.add(limbs([P("M", (24, 62), "L", (50, 88), "L", (98, 32))], WHITE, 20))
    save("Ui/icon_check", d)

    d = ui_doc()
    makers = [lambda f, s, w: path(P("M", (42, 90), "L", (42, 30), "L", (100, 16), "L", (100, 80), "L", (90, 80),
                                     "L", (90, 38), "L", (52, 47), "L", (52, 90), "Z"), f, stroke=s, sw=w),
              lambda f, s, w: ellipse(34, 90, 18, 13, f, stroke=s, sw=w, transform="rotate(-20 34 90)"),
              lambda f, s, w: ellipse(82, 80, 18, 13, f, stroke=s, sw=w, transform="rotate(-20 82 80)")]
    d.add(union(makers, WHITE))
    save("Ui/icon_music", d)

    d = ui_doc()
    d.add(polygon([(14, 44), (36, 44), (62, 20), (62, 100), (36, 76), (14, 76)], WHITE))
    d.add(limbs([P("M", (76, 44), "Q", (88, 60), (76, 76)), P("M", (88, 28), "Q", (112, 60), (88, 92))], WHITE, 10))
    save("Ui/icon_sound", d)

    d = ui_doc()
    d.add(rect(36, 12, 48, 96, WHITE, rx=12))
    d.add(rect(44, 24, 32, 62, "#DDE3EE", rx=4, stroke=None))
    d.add(circle(60, 96, 4, OUT, stroke=None))
    d.add(limbs([P("M", (22, 36), "L", (12, 48), "L", (22, 60), "L", (12, 72), "L", (22, 84)),
                 P("M", (98, 36), "L", (108, 48), "L", (98, 60), "L", (108, 72), "L", (98, 84))], WHITE, 6, ow=4))
    save("Ui/icon_vibration", d)

    d = ui_doc()
    d.add(circle(60, 60, 46, WHITE))
    for dd in (P("M", (14, 60), "L", (106, 60)), P("M", (60, 14), "L", (60, 106)),
               P("M", (22, 38), "Q", (60, 50), (98, 38)), P("M", (22, 82), "Q", (60, 70), (98, 82))):
        d.add(stroke_path(dd, OUT, 4))
    d.add(ellipse(60, 60, 20, 46, "none", sw=4))
    d.add(circle(60, 60, 46, "none"))
    save("Ui/icon_language", d)

    d = Doc(80, 80)
    d.add(limbs([P("M", (14, 42), "L", (32, 60), "L", (66, 20))], GREEN, 16, ow=5))
    d.add(stroke_path(P("M", (34, 52), "L", (60, 22)), WHITE, 4, opacity=0.5))
    save("Ui/check_mark", d)

    d = Doc(80, 80)
    d.add(circle(40, 40, 37, OUT, stroke=None))
    d.add(circle(40, 40, 31, RED, stroke=WHITE, sw=6))
    d.add(ellipse(32, 26, 12, 6, WHITE, stroke=None, opacity=0.45, transform="rotate(-25 32 26)"))
    save("Ui/badge", d)

    d = ui_doc()
    g = d.linear("star", [(0, "#FFE98A"), (1, "#FFB800")])
    d.add(polygon(star_points(60, 64, 54, 25), g))
    d.add(polygon(star_points(52, 48, 12, 5), WHITE, stroke=None, opacity=0.6))
    save("Ui/star", d)

    d = ui_doc()
    d.add(rect(20, 54, 80, 56, RED, rx=6))
    d.add(rect(52, 54, 16, 56, YELLOW, stroke=None))
    d.add(rect(20, 54, 80, 56, "none", rx=6))
    d.add(stroke_path(P("M", (52, 56), "L", (52, 108)), OUT, 4), stroke_path(P("M", (68, 56), "L", (68, 108)), OUT, 4))
    for s in (-1, 1):
        d.add(path(P("M", (60, 38), "C", (60 + s * 12, 10), (60 + s * 44, 14), (60 + s * 32, 36), "Z"), YELLOW, sw=5))
    d.add(rect(12, 36, 96, 24, shade(RED, 0.12), rx=6))
    d.add(rect(50, 36, 20, 24, YELLOW, stroke=None))
    d.add(rect(12, 36, 96, 24, "none", rx=6))
    d.add(stroke_path(P("M", (50, 38), "L", (50, 58)), OUT, 4), stroke_path(P("M", (70, 38), "L", (70, 58)), OUT, 4))
    d.add(circle(60, 36, 8, shade(YELLOW, -0.1), sw=5))
    save("Ui/gift", d)

    d = ui_doc()
    d.add(limbs([P("M", (34, 96), "L", (24, 110)), P("M", (86, 96), "L", (96, 110))], OUT, 6, ow=0))
    d.add(circle(26, 28, 15, ORANGE), circle(94, 28, 15, ORANGE))
    d.add(circle(60, 64, 46, BLUE))
    d.add(circle(60, 64, 35, WHITE, sw=4))
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 27 if k % 3 else 24
        d.add(stroke_path(P("M", (60 + r0 * math.cos(a), 64 + r0 * math.sin(a)), "L",
                            (60 + 31 * math.cos(a), 64 + 31 * math.sin(a))), OUT, 3 if k % 3 else 4))
    d.add(stroke_path(P("M", (60, 64), "L", (60, 42)), OUT, 6), stroke_path(P("M", (60, 64), "L", (76, 72)), RED, 5))
    d.add(circle(60, 64, 5, OUT, stroke=None))
    d.add(ellipse(40, 36, 10, 5, WHITE, stroke=None, opacity=0.5, transform="rotate(-35 40 36)"))
    save("Ui/clock", d)

    make_backgrounds()

    d = Doc(400, 400)
    d.add(limbs([P("M", (90, 90), "L", (310, 310)), P("M", (310, 90), "L", (90, 310))], RED, 80, ow=10))
    d.add(stroke_path(P("M", (84, 108), "L", (104, 88)), WHITE, 12, opacity=0.5))
    d.add(stroke_path(P("M", (296, 88), "L", (316, 108)), WHITE, 12, opacity=0.5))
    save("Ui/lose_cross", d)


def pattern_shape(kind, s, c, sw):
    if kind == "ring":
        return circle(0, 0, s * 0.42, "none", stroke=c, sw=sw)
    if kind == "dot":
        return circle(0, 0, s * 0.28, c, stroke=None)
    if kind == "plus":
        return stroke_path(P("M", (-s * 0.45, 0), "L", (s * 0.45, 0), "M", (0, -s * 0.45), "L", (0, s * 0.45)), c, sw)
    if kind == "tri":
        return polygon(star_points(0, 0, s * 0.48, s * 0.24, n=3)[0::2], "none", stroke=c, sw=sw)
    if kind == "wave":
        return stroke_path(P("M", (-s * 0.6, 0), "Q", (-s * 0.3, -s * 0.35), (0, 0), "Q", (s * 0.3, s * 0.35),
                             (s * 0.6, 0)), c, sw)
    if kind == "star":
        return polygon(star_points(0, 0, s * 0.5, s * 0.22), c, stroke=None)
    # question mark drawn as strokes (not text)
    return group([stroke_path(P("M", (-s * 0.26, -s * 0.22), "C", (-s * 0.26, -s * 0.6), (s * 0.3, -s * 0.6),
                                (s * 0.3, -s * 0.26), "C", (s * 0.3, -s * 0.04), (0, -s * 0.04), (0, s * 0.18)), c, sw),
                  circle(0, s * 0.42, sw * 0.6, c, stroke=None)])


def make_backgrounds():
    kinds = ["ring", "dot", "plus", "tri", "wave", "star", "qmark"]

    d = Doc(1080, 1920)
    bg = d.linear("bg", [(0, "#FFF4E6"), (0.5, "#FBEFFF"), (1, "#E6F4FF")])
    d.add(rect(0, 0, 1080, 1920, bg, stroke=None))
    rng = random.Random(4242)
    pastel = ["#FFB3C7", "#FFD59E", "#B9F3D0", "#A9D6FF", "#D7C2FF", "#FFE99A"]
    cols, rows = 6, 11
    cw, chh = 1080 / cols, 1920 / rows
    for r in range(rows):
        for c in range(cols):
            x = (c + 0.5) * cw + rng.uniform(-cw * 0.25, cw * 0.25) + (cw * 0.5 if r % 2 else 0)
            y = (r + 0.5) * chh + rng.uniform(-chh * 0.22, chh * 0.22)
            if x > 1080 + 40:
                x -= 1080
            s = rng.uniform(48, 86)
            kind = rng.choice(kinds)
            shp = pattern_shape(kind, s, rng.choice(pastel), s * 0.14)
            d.add(group([shp], transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(rng.uniform(-30, 30))})",
                        opacity=0.55))
    save("Ui/background_level", d)

    d = Doc(1080, 1920)
    bg = d.linear("bg", [(0, "#3EC6E0"), (0.5, "#6C63FF"), (1, "#8E4FD8")])
    d.add(rect(0, 0, 1080, 1920, bg, stroke=None))
    d.add(sunburst(540, 640, 24, 1800, WHITE, 0.06, phase=3))
    glow = d.radial("glow", [(0, WHITE, 0.35), (1, WHITE, 0)], cx=540, cy=640, r=700, user=True)
    d.add(circle(540, 640, 700, glow, stroke=None))
    rng = random.Random(7)
    for i in range(22):
        x, y, r = rng.uniform(0, 1080), rng.uniform(0, 1920), rng.uniform(30, 140)
        d.add(circle(x, y, r, WHITE, stroke=None, opacity=rng.uniform(0.05, 0.12)))
        if i % 3 == 0:
            d.add(circle(x, y, r * 0.8, "none", stroke=WHITE, sw=6, opacity=0.12))
    for i in range(30):
        x, y = rng.uniform(20, 1060), rng.uniform(20, 1900)
        s = rng.uniform(40, 70)
        shp = pattern_shape(rng.choice(kinds), s, WHITE, s * 0.13)
        d.add(group([shp], transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(rng.uniform(-30, 30))})",
                    opacity=0.16))
    d.add(path(P("M", (0, 1680), "C", (240, 1600), (420, 1740), (640, 1680), "C", (840, 1626), (960, 1650), (1080, 1700),
                 "L", (1080, 1920), "L", (0, 1920), "Z"), "#4F3CC9", stroke=None, opacity=0.45))
    save("Ui/background_menu", d)


# --------------------------------------------------------------------------
# Flags (200 x 130)
# --------------------------------------------------------------------------
def stripes(d, colours, vertical):
    n = len(colours)
    for i, (frac0, frac1, c) in enumerate(colours):
        if vertical:
            d.add(rect(200 * frac0, 0, 200 * (frac1 - frac0) + (1 if i < n - 1 else 0), 130, c, stroke=None))
        else:
            d.add(rect(0, 130 * frac0, 200, 130 * (frac1 - frac0) + (1 if i < n - 1 else 0), c, stroke=None))


def make_flags():
    flags = {}
    d = Doc(200, 130)
    d.add(rect(0, 0, 200, 130, "#1F3F8F", stroke=None))
    for x1, y1, x2, y2 in ((-20, -13, 220, 143), (220, -13, -20, 143)):
        d.add(line(x1, y1, x2, y2, stroke=WHITE, sw=26, cap="butt"))
    for x1, y1, x2, y2 in ((-20, -13, 220, 143), (220, -13, -20, 143)):
        d.add(line(x1, y1, x2, y2, stroke="#D72638", sw=8, cap="butt"))
    d.add(rect(0, 46, 200, 38, WHITE, stroke=None), rect(81, 0, 38, 130, WHITE, stroke=None))
    d.add(rect(0, 53, 200, 24, "#D72638", stroke=None), rect(88, 0, 24, 130, "#D72638", stroke=None))
    flags["en"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 0.25, "#C60B1E"), (0.25, 0.75, "#FFC400"), (0.75, 1, "#C60B1E")], False)
    d.add(rect(44, 46, 26, 38, "#C60B1E", rx=8, stroke="#8A5A00", sw=3))
    flags["es"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 1 / 3, "#0055A4"), (1 / 3, 2 / 3, WHITE), (2 / 3, 1, "#EF4135")], True)
    flags["fr"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 1 / 3, "#000000"), (1 / 3, 2 / 3, "#DD0000"), (2 / 3, 1, "#FFCE00")], False)
    flags["de"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 1 / 3, "#009246"), (1 / 3, 2 / 3, WHITE), (2 / 3, 1, "#CE2B37")], True)
    flags["it"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 0.4, "#046A38"), (0.4, 1, "#DA291C")], True)
    d.add(circle(80, 65, 30, "none", stroke="#FFD700", sw=8))
    d.add(path(P("M", (66, 48), "L", (94, 48), "L", (94, 70), "Q", (94, 84), (80, 88), "Q", (66, 84), (66, 70), "Z"),
               WHITE, stroke="#DA291C", sw=4))
    d.add(rect(75, 58, 10, 14, "#1F3F8F", rx=2, stroke=None))
    flags["pt"] = d

    d = Doc(200, 130)
    stripes(d, [(0, 1 / 3, WHITE), (1 / 3, 2 / 3, "#0039A6"), (2 / 3, 1, "#D52B1E")], False)
    flags["ru"] = d

    for code, d in flags.items():
        d.add(rect(2, 2, 196, 126, "none", stroke="#000000", sw=4, opacity=0.25))
        save(f"Flags/{code}", d)


# --------------------------------------------------------------------------
# Sounds
# --------------------------------------------------------------------------
SR = 44100


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def tri(phase):
    """Triangle wave of a phase in cycles."""
    x = phase % 1.0
    return 4 * x - 1 if x < 0.5 else 3 - 4 * x


def adsr(t, dur, a, dcy, sus, rel):
    if t < 0:
        return 0.0
    if t < a:
        return t / a
    if t < a + dcy:
        return 1 - (1 - sus) * (t - a) / dcy
    if t < dur:
        return sus
    if t < dur + rel:
        return sus * (1 - (t - dur) / rel)
    return 0.0


def write_wav(name, samples, peak=0.89):
    m = max(1e-9, max(abs(s) for s in samples))
    g = peak / m
    ints = [max(-32767, min(32767, int(round(s * g * 32767)))) for s in samples]
    data = io.BytesIO()
    with wave.open(data, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(struct.pack(f"<{len(ints)}h", *ints))
    write_file(SOUNDS / name, data.getvalue())


def make_music():
    """8 s cheerful loop: I-V-vi-IV in C at 120 bpm, soft pad, bass, melody,
    light percussion. Notes are mixed into a circular buffer so tails wrap
    around and the loop is seamless."""
    bpm = 120
    beat = 60.0 / bpm
    n = int(round(16 * beat * SR))
    buf = [0.0] * n
    rng = random.Random(2024)

    def add_note(start, dur, fn, env, rel):
        s0 = int(round(start * SR))
        total = int((dur + rel) * SR)
        for i in range(total):
            t = i / SR
            e = env(t)
            if e:
                buf[(s0 + i) % n] += e * fn(t)

    chords = [(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (57, 60, 64)), (41, (57, 60, 65))]
    for bar, (root, notes) in enumerate(chords):
        t0 = bar * 4 * beat
        # pad
        for m in notes:
            f = midi_hz(m)
            add_note(t0, 4 * beat, lambda t, f=f: 0.055 * (math.sin(2 * math.pi * f * t)
                                                          + 0.35 * tri(f * t * 2.0 + 0.25)),
                     lambda t: adsr(t, 4 * beat, 0.3, 0.5, 0.8, 0.45), 0.45)
        # soft off-beat chord plucks
        for k in range(4):
            for m in notes:
                f = midi_hz(m + 12)
                add_note(t0 + (k + 0.5) * beat, 0.18,
                         lambda t, f=f: 0.035 * tri(f * t) * math.exp(-t * 9),
                         lambda t: min(1.0, t / 0.004), 0.02)
        # bass: root on 1, root on 2.5, fifth on 3, root on 4
        for bt, off in ((0, 0), (1.5, 0), (2, 7), (3, 12)):
            f = midi_hz(root + off)
            add_note(t0 + bt * beat, 0.45,
                     lambda t, f=f: 0.2 * (math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t))
                     * math.exp(-t * 3.2),
                     lambda t: min(1.0, t / 0.006), 0.04)
    melody = [(0, 1, 76), (1, 0.5, 79), (1.5, 0.5, 76), (2, 1, 72), (3, 0.5, 74), (3.5, 0.5, 76),
              (4, 1, 74), (5, 0.5, 71), (5.5, 0.5, 74), (6, 1.5, 79), (7.5, 0.5, 77),
              (8, 1, 76), (9, 0.5, 72), (9.5, 0.5, 76), (10, 1, 81), (11, 0.5, 79), (11.5, 0.5, 76),
              (12, 1, 77), (13, 0.5, 81), (13.5, 0.5, 79), (14, 0.5, 77), (14.5, 0.5, 76), (15, 1, 74)]
    for st, du, m in melody:
        f = midi_hz(m)
        dur = du * beat * 0.9
        add_note(st * beat, dur,
                 lambda t, f=f: 0.2 * (math.sin(2 * math.pi * f * t + 0.12 * math.sin(2 * math.pi * 5.5 * t))
                                        + 0.22 * math.sin(4 * math.pi * f * t) + 0.08 * tri(3 * f * t)),
                 lambda t, dur=dur: adsr(t, dur, 0.012, 0.12, 0.6, 0.12), 0.12)
    # percussion: soft kick on 1 and 3, shaker on every eighth
    for b in range(16):
        if b % 2 == 0:
            add_note(b * beat, 0.18,
                     lambda t: 0.22 * math.sin(2 * math.pi * (50 * t + 60 * (1 - math.exp(-t * 30)) / 30))
                     * math.exp(-t * 18),
                     lambda t: min(1.0, t / 0.002), 0.0)
        for half in (0, 0.5):
            amp = 0.03 if half == 0 else 0.045
            noise = [rng.uniform(-1, 1) for _ in range(int(0.05 * SR))]
            hp = [noise[i] - noise[i - 1] if i else 0.0 for i in range(len(noise))]
            add_note((b + half) * beat, 0.05,
                     lambda t, hp=hp, amp=amp: amp * hp[min(len(hp) - 1, int(t * SR))] * math.exp(-t * 70),
                     lambda t: min(1.0, t / 0.002), 0.0)
    write_wav("music_loop.wav", buf, peak=0.85)


def make_click():
    n = int(0.06 * SR)
    rng = random.Random(60)
    out = []
    for i in range(n):
        t = i / SR
        s = (0.6 * math.sin(2 * math.pi * 1700 * t) * math.exp(-t / 0.006)
             + 0.45 * math.sin(2 * math.pi * 820 * t) * math.exp(-t / 0.014)
             + 0.15 * rng.uniform(-1, 1) * math.exp(-t / 0.0015))
        s *= min(1.0, t / 0.0008) * min(1.0, (n - i) / (0.008 * SR))
        out.append(s)
    write_wav("click.wav", out, peak=0.6)


def bell(f, t):
    return (math.sin(2 * math.pi * f * t) + 0.35 * math.sin(2 * math.pi * 2 * f * t) * math.exp(-t * 6)
            + 0.12 * math.sin(2 * math.pi * 3.01 * f * t) * math.exp(-t * 9))


def make_win():
    n = int(1.0 * SR)
    out = [0.0] * n
    notes = [(0.0, 72), (0.09, 76), (0.18, 79), (0.27, 84), (0.36, 88)]
    for st, m in notes:
        f = midi_hz(m)
        s0 = int(st * SR)
        last = m == 88
        for i in range(n - s0):
            t = i / SR
            e = min(1.0, t / 0.004) * math.exp(-t * (2.6 if last else 4.5))
            out[s0 + i] += 0.3 * e * bell(f, t)
    for m in (60, 64, 67):  # warm chord underneath
        f = midi_hz(m)
        s0 = int(0.27 * SR)
        for i in range(n - s0):
            t = i / SR
            e = min(1.0, t / 0.05) * math.exp(-t * 2.5)
            out[s0 + i] += 0.12 * e * (math.sin(2 * math.pi * f * t) + 0.3 * tri(2 * f * t))
    fade = int(0.08 * SR)
    for i in range(fade):
        out[n - fade + i] *= 1 - i / fade
    write_wav("win.wav", out)


def make_lose():
    n = int(0.8 * SR)
    out = [0.0] * n
    # two falling "wah" notes, the second longer with vibrato
    notes = [(0.0, 0.3, midi_hz(58), midi_hz(57), 0.0), (0.32, 0.48, midi_hz(56), midi_hz(53.5), 1.0)]
    for st, du, f0, f1, vib in notes:
        s0 = int(st * SR)
        cnt = min(n - s0, int(du * SR))
        ph = 0.0
        for i in range(cnt):
            t = i / SR
            u = t / du
            f = f0 + (f1 - f0) * u * u + vib * 5.0 * math.sin(2 * math.pi * 6 * t) * u
            ph += f / SR
            # wah: brightness opens then closes over the note
            b = 0.18 + 0.6 * math.sin(math.pi * min(1.0, u * 1.15)) ** 1.5
            s = 0.0
            amp_k = 1.0
            for k in range(1, 10):
                s += amp_k / k * math.sin(2 * math.pi * k * ph)
                amp_k *= b
            e = min(1.0, t / 0.02) * min(1.0, (cnt - i) / (0.05 * SR))
            out[s0 + i] += 0.5 * e * s
    write_wav("lose.wav", out, peak=0.5)


def flute_voice(f, t, dur, breath):
    """A soft flute note: a near-sine with a little octave, a slow vibrato and breath."""
    vib = 0.004 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, t / 0.15)
    ph = f * t * (1 + vib)
    s = math.sin(2 * math.pi * ph) + 0.18 * math.sin(4 * math.pi * ph) + 0.05 * math.sin(6 * math.pi * ph)
    return adsr(t, dur, 0.05, 0.1, 0.8, 0.08) * (0.8 * s + 0.06 * breath)


def tune(name, notes, step, octave_up=0, trill=False, seed=49):
    """Rising notes of step seconds each: the flute's tune, or the parrot singing it back."""
    rng = random.Random(seed)
    n = int((len(notes) * step + 0.2) * SR)
    out = [0.0] * n
    for k, m in enumerate(notes):
        f = midi_hz(m + 12 * octave_up)
        s0 = int(k * step * SR)
        dur = step * 0.88
        for i in range(min(n - s0, int((dur + 0.08) * SR))):
            t = i / SR
            g = 1 + (0.03 * math.sin(2 * math.pi * 18 * t) if trill else 0)
            out[s0 + i] += flute_voice(f * g, t, dur, rng.uniform(-1, 1))
    write_wav(name, out, peak=0.55)


def make_alarm_ring():
    """An old alarm clock: a hammer beating two bells twenty times a second."""
    n = int(1.6 * SR)
    out = [0.0] * n
    strike = 1 / 20
    k = 0
    while k * strike < 1.5:
        f = 2100 if k % 2 == 0 else 2350
        s0 = int(k * strike * SR)
        for i in range(min(n - s0, int(0.3 * SR))):
            t = i / SR
            out[s0 + i] += 0.3 * bell(f, t) * math.exp(-t * 14)
        k += 1
    fade = int(0.1 * SR)
    for i in range(fade):
        out[n - fade + i] *= 1 - i / fade
    write_wav("alarm_ring.wav", out, peak=0.5)


def make_balloon_pop():
    """A sharp burst of noise over a short low thump."""
    rng = random.Random(42)
    n = int(0.3 * SR)
    out = []
    prev = 0.0
    for i in range(n):
        t = i / SR
        noise = rng.uniform(-1, 1)
        hp = noise - 0.6 * prev
        prev = noise
        out.append(0.9 * hp * math.exp(-t * 38) + 0.5 * math.sin(2 * math.pi * 90 * t) * math.exp(-t * 22))
    write_wav("balloon_pop.wav", out, peak=0.8)


def make_rocket_launch():
    """Ignition, then a rumble that swells and a whoosh that rises as the rocket climbs."""
    rng = random.Random(55)
    n = int(2.4 * SR)
    out = []
    low = 0.0
    band = 0.0
    for i in range(n):
        t = i / SR
        noise = rng.uniform(-1, 1)
        low += 0.02 * (noise - low)  # rumble: low-passed noise
        cut = 0.05 + 0.25 * min(1.0, t / 2.0)  # whoosh: brighter as it climbs
        band += cut * (noise - band)
        swell = min(1.0, t / 0.4) * (1 - max(0.0, t - 1.9) / 0.5)
        out.append(swell * (2.2 * low + 0.35 * band) + 0.25 * math.sin(2 * math.pi * 55 * t) * math.exp(-t * 3))
    write_wav("rocket_launch.wav", out, peak=0.7)


def sweep(name, dur, f0, f1, peak, body=0.0, seed=0):
    """A short glide from f0 to f1 Hz with a soft attack and a quick decay: a popup
    opening (rising) or closing (falling), an item picked up; body adds a low
    knock of noise under it, as an item set down."""
    rng = random.Random(seed)
    n = int(dur * SR)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / SR
        u = t / dur
        f = f0 * (f1 / f0) ** u  # glides evenly in pitch
        ph += f / SR
        e = min(1.0, t / 0.006) * (1 - u) ** 2
        s = math.sin(2 * math.pi * ph) + 0.25 * math.sin(4 * math.pi * ph)
        if body:
            s += body * rng.uniform(-1, 1) * math.exp(-t * 90)
        out.append(e * s)
    write_wav(name, out, peak=peak)


def make_claim():
    """A reward taken: a bright two-note chime with a shimmer of high bells after it."""
    n = int(0.7 * SR)
    out = [0.0] * n
    for st, m, amp in ((0.0, 83, 0.35), (0.08, 88, 0.4), (0.2, 95, 0.12), (0.26, 100, 0.08), (0.32, 95, 0.06)):
        f = midi_hz(m)
        s0 = int(st * SR)
        for i in range(n - s0):
            t = i / SR
            out[s0 + i] += amp * min(1.0, t / 0.003) * math.exp(-t * 7) * bell(f, t)
    fade = int(0.06 * SR)
    for i in range(fade):
        out[n - fade + i] *= 1 - i / fade
    write_wav("claim.wav", out, peak=0.7)


def make_interface_sounds():
    sweep("popup_open.wav", 0.14, 420, 880, 0.45)
    sweep("popup_close.wav", 0.12, 760, 380, 0.4)
    sweep("pick_up.wav", 0.08, 300, 620, 0.4)
    sweep("drop.wav", 0.11, 200, 95, 0.55, body=0.5, seed=7)
    make_claim()


def make_level_sounds():
    tune("flute_tune.wav", [72, 74, 76, 79], 0.45)
    tune("parrot_song.wav", [72, 74, 76, 79], 0.36, octave_up=1, trill=True, seed=209)
    make_alarm_ring()
    make_balloon_pop()
    make_rocket_launch()


def make_sounds():
    make_music()
    make_click()
    make_win()
    make_lose()
    make_interface_sounds()
    make_level_sounds()


# --------------------------------------------------------------------------
def make() -> list[Path]:
    """The pictures and sounds drawn in this file."""
    return art_svg.collect(make_characters, make_splash, make_ui, make_flags, make_sounds)


def main() -> int:
    parser = argparse.ArgumentParser(description="Regenerates the game's pictures and sounds under assets/.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list every file that regenerating would change and exit 1 if any")
    options = parser.parse_args()
    art_svg.check_only = options.check
    written = make()
    for name in GENERATORS:
        written += importlib.import_module(name).make()
    if options.check:
        for path in art_svg.mismatches:
            print(f"would change: {path.relative_to(ROOT)}")
        print(f"{len(written)} files regenerated, {len(art_svg.mismatches)} differ from the committed ones")
        return 1 if art_svg.mismatches else 0
    for path in written:
        print(path.relative_to(ROOT))
    print(f"{len(written)} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
