"""The one SVG toolkit of the picture generators (tools/art_*.py, tools/make_assets.py).

Every generator is a module with make() -> list[Path]: it draws its pictures with these
helpers, writes each one through write_level() or save() and returns what it wrote, in
order. tools/make_assets.py runs them all.

Two ways of drawing share the frame, the palette and the writer:

- composed pictures (characters, splash, UI): elements built from numbers (circle(), path(),
  P() for path data) gathered in a Doc with its gradients, saved by save();
- level pictures: SVG written out as text in f-strings, with the snippets below (vertical(),
  radial(), cloud(), eye()), written by write_level().

The pictures stick to the subset that SDL2_image's built-in rasteriser (nanosvg)
understands: rect, circle, ellipse, path, polygon, line, g with transform, fill/stroke/
opacity and linear/radial gradients. No text, filters, masks, CSS or external references.
Every root element has width, height and viewBox.

Deterministic: regenerating rewrites every file byte for byte. With check_only set, nothing
is written and every file that would change is listed in mismatches instead.
"""

from __future__ import annotations

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
PICTURES = ASSETS / "Pictures"
LEVELS = PICTURES / "Levels"
SOUNDS = ASSETS / "Sounds"

# --------------------------------------------------------------------------
# Palette (shared by everything so the art hangs together)
# --------------------------------------------------------------------------
OUT = "#3a2e4a"      # the one soft outline colour (deep plum)
DARK = "#2e2438"     # pupils
MOUTH = "#7a1f3d"    # inside of open mouths
TONGUE = "#ff7a9a"
BLUSH = "#ff8fab"
WHITE = "#ffffff"
OW = 6               # outline width

RED = "#ef476f"
ORANGE = "#ff9f1c"
YELLOW = "#ffd23f"
GREEN = "#4cd964"
MINT = "#06d6a0"
LIME = "#7bc950"
BLUE = "#4d96ff"
NAVY = "#3d348b"
PURPLE = "#9b5de5"
PINK = "#f15bb5"
TEAL = "#00bbf9"
CREAM = "#fff8ec"
GREY = "#b8c4d6"


# --------------------------------------------------------------------------
# Writing: one frame, one writer, one list of what a generator wrote
# --------------------------------------------------------------------------
check_only = False
mismatches: list[Path] = []
_written: list[Path] = []


def write_file(path: Path, data: str | bytes) -> Path:
    """Writes one file of a generator (or, with check_only, compares it)."""
    raw = data.encode("utf-8") if isinstance(data, str) else data
    if check_only:
        if not path.is_file() or path.read_bytes() != raw:
            mismatches.append(path)
    else:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(raw)
    _written.append(path)
    return path


def collect(*drawers) -> list[Path]:
    """Runs one generator's drawers and returns the files they wrote, in order: its make()."""
    first = len(_written)
    for draw in drawers:
        draw()
    written = _written[first:]
    del _written[first:]
    return written


def run(make) -> None:
    """A generator run on its own: python3 tools/art_<name>.py."""
    for path in make():
        print(path.relative_to(ROOT))


def svg(width, height, body: str, defs: str = "", viewbox=None) -> str:
    """The frame every picture shares: the XML head, the <svg> root, the gradients."""
    vb = " ".join(fmt(v) for v in (viewbox or (0, 0, width, height)))
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb}">\n')
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + body.strip() + "\n</svg>\n"


def write_level(level: int, name: str, width: int, height: int, body: str, defs: str = "") -> Path:
    """assets/Pictures/Levels/Level<level>/<name>.svg, drawn at the size the scene shows it."""
    return write_file(LEVELS / f"Level{level}" / f"{name}.svg", svg(width, height, body, defs))


def save(rel: str, doc: Doc) -> Path:
    """assets/Pictures/<rel>.svg from a composed picture."""
    return write_file(PICTURES / (rel + ".svg"), doc.svg())


# --------------------------------------------------------------------------
# Level pictures: snippets of SVG text
# --------------------------------------------------------------------------
def vertical(gid: str, top: str, bottom: str) -> str:
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid: str, inner: str, outer: str, outer_opacity: float | None = None) -> str:
    fade = "" if outer_opacity is None else f' stop-opacity="{outer_opacity}"'
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"{fade}/></radialGradient>')


def cloud(x: float, y: float, scale: float, opacity: float = 0.95) -> str:
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="#ffffff" opacity="{opacity}">'
            '<circle cx="-60" cy="10" r="40"/><circle cx="0" cy="-15" r="55"/><circle cx="60" cy="10" r="40"/>'
            '<rect x="-100" y="10" width="200" height="40" rx="20"/></g>')


def eye(x: float, y: float, r: float, look: float = 0.0, up: float = 0, outline: bool = False,
        pupil: float = 0.5, glint: float = 0.15, glint_up: float = 0.2) -> str:
    """A round cartoon eye looking look to the right and up down; outline rings it in OUT.
    pupil and glint are radii, glint_up how far the glint sits up, all as parts of r."""
    ring = f' stroke="{OUT}" stroke-width="3"' if outline else ""
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"{ring}/>'
            f'<circle cx="{x + look}" cy="{y + up}" r="{r * pupil:.1f}" fill="{DARK}"/>'
            f'<circle cx="{x + look + r * 0.2:.1f}" cy="{y + up - r * glint_up:.1f}" r="{r * glint:.1f}" '
            f'fill="#ffffff"/>')


# --------------------------------------------------------------------------
# --------------------------------------------------------------------------
# Composed pictures: elements built from numbers, gathered in a Doc
# --------------------------------------------------------------------------
def fmt(v) -> str:
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "", "-") else s
    return str(v)


def P(*tokens) -> str:
    """Path data builder: numbers are formatted, (x, y) tuples become 'x,y'."""
    out = []
    for t in tokens:
        if isinstance(t, tuple):
            out.append(f"{fmt(t[0])},{fmt(t[1])}")
        elif isinstance(t, (int, float)):
            out.append(fmt(t))
        else:
            out.append(t)
    return " ".join(out)


def el(tag: str, **attrs) -> str:
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        # Composed pictures spell their colours in capitals (the level pictures in small letters).
        value = v.upper() if isinstance(v, str) and v.startswith("#") else fmt(v)
        parts.append(f' {name}="{value}"')
    return f"<{tag}{''.join(parts)}/>"


def _style(fill, stroke, sw, extra):
    a = {"fill": fill}
    if stroke:
        a.update(stroke=stroke, stroke_width=sw, stroke_linejoin="round",
                 stroke_linecap="round")
    a.update(extra)
    return a


def circle(cx, cy, r, fill, stroke=OUT, sw=OW, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **_style(fill, stroke, sw, kw))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=OW, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **_style(fill, stroke, sw, kw))


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=OW, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None,
              **_style(fill, stroke, sw, kw))


def path(d, fill, stroke=OUT, sw=OW, **kw):
    return el("path", d=d, **_style(fill, stroke, sw, kw))


def polygon(pts, fill, stroke=OUT, sw=OW, **kw):
    s = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return el("polygon", points=s, **_style(fill, stroke, sw, kw))


def line(x1, y1, x2, y2, stroke=OUT, sw=OW, cap="round", **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
              stroke_linecap=cap, **kw)


def stroke_path(d, colour, w, cap="round", **kw):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=w,
              stroke_linecap=cap, stroke_linejoin="round", **kw)


def group(items, transform=None, opacity=None):
    body = "".join(flatten(items))
    return f'<g{f" transform={chr(34)}{transform}{chr(34)}" if transform else ""}' \
           f'{f" opacity={chr(34)}{fmt(opacity)}{chr(34)}" if opacity is not None else ""}>{body}</g>'


def flatten(items):
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        elif it:
            out.append(it)
    return out


def limb(d, colour, w, outline=OUT, ow=OW):
    """A thick round-capped stroke with a soft outline (arms, legs, tails)."""
    return [stroke_path(d, outline, w + 2 * ow), stroke_path(d, colour, w)]


def limbs(ds, colour, w, outline=OUT, ow=OW):
    """Several strokes sharing one outline (outlines first, then colours)."""
    return [stroke_path(d, outline, w + 2 * ow) for d in ds] + \
           [stroke_path(d, colour, w) for d in ds]


def union(makers, fill, outline=OUT, sw=OW):
    """Draw shapes so that only the outline of their union shows.

    Each maker is f(fill, stroke, sw) -> element string."""
    return [m(outline, outline, sw * 2) for m in makers] + [m(fill, None, 0) for m in makers]


def blob(shapes, fill, outline=OUT, sw=OW, **kw):
    """Union of circles (x, y, r) / ellipses (x, y, rx, ry) with a shared outline."""
    makers = []
    for s in shapes:
        if len(s) == 3:
            makers.append(lambda f, st, w, s=s: circle(s[0], s[1], s[2], f, stroke=st, sw=w, **kw))
        else:
            makers.append(lambda f, st, w, s=s: ellipse(s[0], s[1], s[2], s[3], f, stroke=st, sw=w, **kw))
    return union(makers, fill, outline, sw)


def star_points(cx, cy, R, r, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def sparkle_path(cx, cy, R, r=None):
    """Four-pointed twinkle."""
    r = r if r is not None else R * 0.28
    return P("M", (cx, cy - R), "Q", (cx + r, cy - r), (cx + R, cy), "Q", (cx + r, cy + r),
             (cx, cy + R), "Q", (cx - r, cy + r), (cx - R, cy), "Q", (cx - r, cy - r), (cx, cy - R), "Z")


def quad_split(p0, p1, p2, t):
    """First part [0, t] of a quadratic bezier."""
    a = (p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t)
    b = (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
    c = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    return p0, a, c


def shade(hex_colour: str, f: float) -> str:
    """f < 0 darkens, f > 0 lightens."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if f < 0:
        rgb = [round(c * (1 + f)) for c in rgb]
    else:
        rgb = [round(c + (255 - c) * f) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02X}" for c in rgb)


class Doc:
    def __init__(self, w, h, viewbox=None):
        self.w, self.h = w, h
        self.vb = viewbox or (0, 0, w, h)
        self.defs: list[str] = []
        self.items: list[str] = []

    def add(self, *items):
        self.items.extend(flatten(items))
        return self

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=off, stop_color=col, stop_opacity=op))
        return "".join(out)

    @staticmethod
    def _coord(v, user):
        # nanosvg reads unitless gradient coordinates as pixels even with
        # objectBoundingBox units, so bounding-box fractions are written as
        # percentages (which both nanosvg and browsers understand).
        return fmt(v) if user else fmt(v * 100.0) + "%"

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        units = "userSpaceOnUse" if user else None
        c = lambda v: self._coord(v, user)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" x2="{c(x2)}" y2="{c(y2)}"'
            f'{f" gradientUnits={chr(34)}{units}{chr(34)}" if units else ""}>'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        units = "userSpaceOnUse" if user else None
        c = lambda v: self._coord(v, user)
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" r="{c(r)}" fx="{c(fx)}" fy="{c(fy)}"'
            f'{f" gradientUnits={chr(34)}{units}{chr(34)}" if units else ""}>'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def svg(self) -> str:
        return svg(self.w, self.h, "\n".join(self.items), "".join(self.defs), self.vb)
