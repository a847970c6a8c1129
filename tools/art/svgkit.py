"""Small helpers for writing flat SVG sprites that SDL2_image's rasteriser understands.

The rasteriser knows basic shapes, paths, fills, strokes, opacity and gradients, and nothing of text, filters,
CSS, masks, clip paths or <use>. Colours are written as plain attributes. Gradient coordinates are always given
in percent (bare fractions are read as user units there).
"""

PALETTE = {
    "gold": "#F2B134", "mane": "#D9822B", "pink": "#F49AC1", "coral": "#FF7A6B",
    "grey": "#9AA9C7", "sky": "#8ED1FC", "water": "#4FB3E8", "mint": "#7BDCB5",
    "cream": "#FFF4E0", "sand": "#F6D7A7", "wood": "#B5835A", "ink": "#3A2E39",
    "germ": "#8BC34A", "spot": "#8E44AD", "medicine": "#3D7BE0", "yellow": "#FFD54F",
    "white": "#FFFFFF",
}


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def col(name_or_hex):
    return PALETTE.get(name_or_hex, name_or_hex)


def dark(c, k=0.7):
    """A darker shade of the same colour: the outline colour of a filled shape."""
    return _hex([v * k for v in _rgb(col(c))])


def light(c, k=0.5):
    """The colour mixed towards white by k."""
    return _hex([v + (255 - v) * k for v in _rgb(col(c))])


def mix(a, b, k=0.5):
    return _hex([x + (y - x) * k for x, y in zip(_rgb(col(a)), _rgb(col(b)))])


def _num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def el(tag, children=None, **attrs):
    """One element; attribute names use '_' for '-' (a trailing '_' is dropped, as in class_)."""
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name in ("fill", "stroke", "stop-color"):
            v = col(v)
        parts.append(f'{name}="{_num(v)}"')
    head = f"<{tag} " + " ".join(parts) if parts else f"<{tag}"
    if children is None:
        return head + "/>"
    inner = "\n".join(children) if isinstance(children, (list, tuple)) else children
    return f"{head}>\n{inner}\n</{tag}>"


def _paint(fill, line, sw, extra):
    a = dict(extra)
    a["fill"] = fill if fill is not None else "none"
    if line is not None and sw:
        a["stroke"] = line
        a["stroke_width"] = sw
        a.setdefault("stroke_linejoin", "round")
        a.setdefault("stroke_linecap", "round")
    return a


def circle(cx, cy, r, fill, line=None, sw=0, **k):
    return el("circle", cx=cx, cy=cy, r=r, **_paint(fill, line, sw, k))


def ellipse(cx, cy, rx, ry, fill, line=None, sw=0, **k):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **_paint(fill, line, sw, k))


def rect(x, y, w, h, fill, rx=0, line=None, sw=0, **k):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **_paint(fill, line, sw, k))


def path(d, fill, line=None, sw=0, **k):
    return el("path", d=d, **_paint(fill, line, sw, k))


def poly(points, fill, line=None, sw=0, **k):
    pts = " ".join(f"{_num(float(x))},{_num(float(y))}" for x, y in points)
    return el("polygon", points=pts, **_paint(fill, line, sw, k))


def stroke_path(d, colour, width, **k):
    """An open path drawn only as a line (limbs, trunks, whiskers, arrows)."""
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width,
              stroke_linecap=k.pop("stroke_linecap", "round"), stroke_linejoin="round", **k)


def tube(d, fill, width, sw):
    """An outlined thick line: the outline colour underneath, the fill on top."""
    return "\n".join([stroke_path(d, dark(fill), width + 2 * sw), stroke_path(d, fill, width)])


def group(children, transform=None, opacity=None):
    return el("g", children, transform=transform, opacity=opacity)


def place(children, x=0, y=0, s=1.0, rot=0, flip=False):
    t = f"translate({_num(float(x))},{_num(float(y))})"
    if rot:
        t += f" rotate({_num(float(rot))})"
    if s != 1 or flip:
        t += f" scale({_num(float(-s if flip else s))},{_num(float(s))})"
    return group(children, transform=t)


def outlined(shapes_fn, fill, sw):
    """Union look: every shape drawn with a doubled outline first, then all fills on top, so only the
    silhouette keeps its outline (manes, clouds, bubbles of circles)."""
    return "\n".join(shapes_fn(fill, dark(fill), 2 * sw) + shapes_fn(fill, None, 0))


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.parts = []
        self._ids = 0

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.parts.append(it)
        return self

    def _gradient(self, tag, stops, **geom):
        self._ids += 1
        gid = f"g{self._ids}"
        kids = [el("stop", offset=f"{o}%", stop_color=c, stop_opacity=(a if a != 1 else None))
                for o, c, a in ((s + (1,))[:3] for s in stops)]
        self.defs.append(el(tag, kids, id=gid, **geom))
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Stops are (percent, colour[, opacity]); the direction is in percent of the shape's box."""
        return self._gradient("linearGradient", stops, x1=f"{x1}%", y1=f"{y1}%", x2=f"{x2}%", y2=f"{y2}%")

    def radial(self, stops, cx=50, cy=50, r=50):
        return self._gradient("radialGradient", stops, cx=f"{cx}%", cy=f"{cy}%", r=f"{r}%")

    def text(self):
        body = []
        if self.defs:
            body.append(el("defs", self.defs))
        body.extend(self.parts)
        return el("svg", body, xmlns="http://www.w3.org/2000/svg", width=self.w, height=self.h,
                  viewBox=f"0 0 {self.w} {self.h}") + "\n"
