"""Small drawings in a local frame centred on (0, 0), about 120 units across, shared by buttons, activity
cards and the tool sprites."""
from math import cos, sin, pi

from svgkit import (circle, dark, ellipse, light, path, place, poly, rect, stroke_path, tube)
from creatures import eye

SILVER = "#C9D3E0"


def rounded_poly(points, fill, sw, outline=None):
    """A polygon with soft corners: its outline drawn wide underneath, the fill drawn with a thin stroke of
    its own colour so the corners round off."""
    line = outline or dark(fill)
    return [poly(points, line, line, sw * 2 + 6), poly(points, fill, fill, 6)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = (rot + 180.0 * i / n) * pi / 180
        pts.append((cx + r * cos(a), cy + r * sin(a)))
    return pts


def star(fill="yellow", r=60, sw=6):
    return rounded_poly(star_points(0, 4, r, r * 0.48), fill, sw)


def play_triangle(fill="white", sw=6, outline=None):
    return rounded_poly([(-26, -46), (50, 0), (-26, 46)], fill, sw, outline)


def arrow(direction, fill="white", sw=6, outline=None):
    pts = [(-52, 0), (-6, -46), (-6, -20), (46, -20), (46, 20), (-6, 20), (-6, 46)]
    if direction == "right":
        pts = [(-x, y) for x, y in pts]
    return rounded_poly(pts, fill, sw, outline)


def tick(fill="white", sw=6, outline=None, width=26):
    d = "M -44,2 L -12,34 L 46,-32"
    return [stroke_path(d, outline or dark(fill), width + 2 * sw), stroke_path(d, fill, width)]


def cross(fill="white", sw=6, outline=None, r=34, width=24):
    out = []
    for d in (f"M {-r},{-r} L {r},{r}", f"M {r},{-r} L {-r},{r}"):
        out.append(stroke_path(d, outline or dark(fill), width + 2 * sw))
    for d in (f"M {-r},{-r} L {r},{r}", f"M {r},{-r} L {-r},{r}"):
        out.append(stroke_path(d, fill, width))
    return out


def gear(fill="white", sw=6, hole="sky", outline=None):
    line = outline or dark(fill)
    def shape(f, l, w):
        out = [circle(0, 0, 40, f, l, w)]
        for i in range(8):
            a = i * 45
            out.append(place([rect(-12, -58, 24, 30, f, rx=6, line=l, sw=w)], rot=a))
        return out
    return shape(line, line, sw * 2) + shape(fill, None, 0) + [circle(0, 0, 16, hole, line, sw)]


def door(sw=6):
    return [rect(-40, -56, 80, 112, "cream", rx=10, line=dark("cream", 0.6), sw=sw),
            path("M -32,-48 L 22,-38 L 22,50 L -32,48 Z", "wood", dark("wood"), sw),
            circle(10, 6, 7, "yellow", dark("yellow"), sw * 0.6)]


def globe(sw=6):
    return [circle(0, 0, 52, "water", dark("water"), sw),
            path("M -38,-26 Q -20,-44 -2,-30 Q 6,-14 -12,-6 Q -30,0 -40,-10 Z", "mint"),
            path("M 8,4 Q 30,-2 40,14 Q 36,38 14,40 Q 2,26 8,4 Z", "mint"),
            path("M 14,-44 Q 30,-40 36,-26 Q 22,-24 14,-44 Z", "mint"),
            ellipse(0, 0, 24, 52, "none", "white", 3, opacity=0.5),
            stroke_path("M -52,0 L 52,0", "white", 3, opacity=0.5),
            ellipse(-18, -26, 12, 7, "white", opacity=0.45)]


def speaker(fill="white", sw=6, waves=True, outline=None):
    line = outline or dark(fill)
    out = rounded_poly([(-48, -16), (-24, -16), (4, -40), (4, 40), (-24, 16), (-48, 16)], fill, sw, line)
    if waves:
        for r in (22, 40):
            d = f"M {14 + r * 0.3},{-r} Q {18 + r},0 {14 + r * 0.3},{r}"
            out += [stroke_path(d, line, 12 + 2 * sw), stroke_path(d, fill, 12)]
    return out


def note(fill="white", sw=6, outline=None):
    line = outline or dark(fill)
    heads = [ellipse(-26, 34, 18, 14, fill, line, sw), ellipse(30, 22, 18, 14, fill, line, sw)]
    stems = "M -12,32 L -12,-36 L 44,-48 L 44,20"
    return [stroke_path(stems, line, 12 + 2 * sw), stroke_path(stems, fill, 12)] + heads


def phone(fill="white", sw=6, buzz=True, outline=None):
    line = outline or dark(fill)
    out = [rect(-26, -48, 52, 96, fill, rx=12, line=line, sw=sw), rect(-16, -34, 32, 58, line, rx=4),
           circle(0, 36, 5, line)]
    if buzz:
        for s in (-1, 1):
            d = f"M {s * 40},-26 L {s * 50},-14 L {s * 40},-2 L {s * 50},10 L {s * 40},22"
            out += [stroke_path(d, line, 8 + 2 * sw), stroke_path(d, fill, 8)]
    return out


def off_slash(sw=6):
    d = "M -50,-50 L 50,50"
    return [stroke_path(d, dark("coral"), 18 + 2 * sw), stroke_path(d, "coral", 18)]


def germ(mood="happy", sw=4, size=1.0):
    """A cute green blob with purple spots; local frame about 80 units across."""
    g = "germ"
    bumps = [(0, -34), (30, -20), (32, 14), (8, 34), (-26, 26), (-34, -8), (-20, -30)]
    def blob(f, l, w):
        return [circle(0, 0, 30, f, l, w)] + [circle(x * 0.9, y * 0.9, 12, f, l, w) for x, y in bumps]
    out = blob(dark(g), dark(g), sw * 2) + blob(g, None, 0)
    out += [circle(-16, 18, 5, "spot"), circle(20, -16, 4, "spot"), circle(18, 20, 3.5, "spot"),
            circle(-22, -14, 3, "spot")]
    out += eye(-10, -4, 8) + eye(10, -4, 8)
    if mood == "happy":
        out.append(stroke_path("M -7,10 Q 0,16 7,10", "ink", 2.5))
    else:
        out.append(stroke_path("M -6,14 Q 0,9 6,14", "ink", 2.5))
    return [place(out, s=size)]


def tooth(kind="healthy", sw=5):
    """A tooth in a frame about 80 x 100: healthy and shining, or broken with a little brown spot."""
    d = ("M -30,-36 Q -30,-48 -16,-48 Q -6,-48 0,-42 Q 6,-48 16,-48 Q 30,-48 30,-36 L 28,8 "
         "Q 26,40 16,44 Q 8,46 6,30 Q 4,16 0,16 Q -4,16 -6,30 Q -8,46 -16,44 Q -26,40 -28,8 Z")
    if kind == "healthy":
        out = [path(d, "white", "#B8C4D6", sw), ellipse(-14, -28, 6, 10, light("sky", 0.6))]
        out += [path(p, "yellow") for p in ("M 24,-54 L 27,-46 L 35,-44 L 27,-41 L 24,-33 L 21,-41 L 13,-44 L 21,-46 Z",)]
        return out
    yellowish = "#F3E6BF"
    return [path(d, yellowish, dark(yellowish, 0.72), sw),
            path("M -8,-48 L -2,-30 L -12,-18 L -4,-4", "none", dark(yellowish, 0.6), sw * 0.7),
            ellipse(12, -20, 9, 8, "#9C6B3E", dark("#9C6B3E"), sw * 0.5),
            ellipse(-16, 8, 5, 4, "#C7A46A")]


def bubbles(sw=4):
    out = []
    for x, y, r in ((-22, 14, 26), (22, -10, 20), (18, 28, 14), (-14, -30, 12)):
        out += [circle(x, y, r, light("sky", 0.55), dark("sky", 0.8), sw),
                ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.16, "white")]
    return out


def comb(sw=5):
    out = [rect(-50, -26, 100, 26, "coral", rx=12, line=dark("coral"), sw=sw)]
    for i in range(8):
        x = -42 + i * 12
        out.append(rect(x - 4, -4, 8, 34, "coral", rx=4, line=dark("coral"), sw=sw * 0.7))
    out.append(rect(-50, -26, 100, 24, "coral", rx=12))
    return out


def shirt(fill="mint", sw=5):
    pts = [(-20, -42), (-50, -26), (-40, 0), (-28, -6), (-28, 44), (28, 44), (28, -6), (40, 0), (50, -26),
           (20, -42), (0, -30)]
    return rounded_poly(pts, fill, sw) + [circle(0, -4, 4, dark(fill, 0.8)), circle(0, 14, 4, dark(fill, 0.8))]


def bow(fill="coral", sw=5):
    line = dark(fill)
    return [path("M 0,0 L -44,-26 Q -52,0 -44,26 Z", fill, line, sw),
            path("M 0,0 L 44,-26 Q 52,0 44,26 Z", fill, line, sw),
            circle(0, 0, 12, light(fill, 0.2), line, sw)]


def mud(sw=4):
    mud_c = "#8D6442"
    return [ellipse(0, 0, 30, 16, mud_c), circle(-16, -6, 10, mud_c), circle(14, -8, 12, mud_c),
            circle(8, -10, 4, light(mud_c, 0.4)), circle(-18, -9, 3, light(mud_c, 0.4))]


def ant(sw=4):
    red = "#C0503A"
    line = dark(red)
    out = []
    for s in (-1, 1):
        for dx in (-14, 0, 14):
            out.append(stroke_path(f"M {dx},6 L {dx + s * 4},{6 + s * 22}", line, 4))
    out.append(stroke_path("M 30,-6 Q 36,-26 46,-28", line, 3.5))
    out.append(stroke_path("M 26,-8 Q 26,-28 34,-34", line, 3.5))
    out += [ellipse(-26, 4, 18, 14, red, line, sw), ellipse(0, 4, 11, 9, red, line, sw),
            circle(24, -2, 14, red, line, sw)]
    out += eye(20, -5, 5) + eye(30, -5, 5)
    return out


def magnifier(sw=6):
    return [tube("M 30,30 L 62,62", "wood", 18, sw),
            circle(-8, -8, 46, SILVER, dark(SILVER), sw),
            circle(-8, -8, 36, "sky", dark("sky", 0.8), sw * 0.5),
            circle(-8, -8, 36, "water", opacity=0.35),
            ellipse(-22, -24, 14, 8, "white", opacity=0.8)]


def dropper(sw=5, liquid="medicine"):
    """Vertical dropper, tip pointing down at (0, 62)."""
    return [rect(-16, -62, 32, 40, "coral", rx=14, line=dark("coral"), sw=sw),
            path("M -12,-26 L 12,-26 L 10,44 Q 6,62 0,62 Q -6,62 -10,44 Z", light("sky", 0.7), "#9FB3CC", sw),
            path("M -8,-4 L 8,-4 L 7,44 Q 4,56 0,56 Q -4,56 -7,44 Z", liquid),
            rect(-20, -30, 40, 10, dark("coral", 0.9), rx=5)]


def bandage(sw=5):
    tan = "#F5C08F"
    return [place([rect(-56, -20, 112, 40, tan, rx=20, line=dark(tan), sw=sw),
                   rect(-20, -16, 40, 32, light(tan, 0.5), rx=6)] +
                  [circle(x, y, 2.5, dark(tan, 0.85)) for x in (-40, -30, 30, 40) for y in (-7, 7)], rot=-30)]


def cross_badge(r=40, sw=5):
    """The vet mark: a white disc with a coral cross."""
    return [circle(0, 0, r, "white", dark("coral"), sw),
            rect(-r * 0.2, -r * 0.62, r * 0.4, r * 1.24, "coral", rx=r * 0.08),
            rect(-r * 0.62, -r * 0.2, r * 1.24, r * 0.4, "coral", rx=r * 0.08)]


def heart(fill="coral", s=1.0, sw=5):
    d = "M 0,30 C -40,4 -44,-22 -24,-30 C -12,-34 -4,-28 0,-18 C 4,-28 12,-34 24,-30 C 44,-22 40,4 0,30 Z"
    return [place([path(d, fill, dark(fill), sw / s)], s=s)]


def sparkle(fill="yellow", r=30):
    return [path(f"M 0,{-r} Q {r * 0.16},{-r * 0.16} {r},0 Q {r * 0.16},{r * 0.16} 0,{r} "
                 f"Q {-r * 0.16},{r * 0.16} {-r},0 Q {-r * 0.16},{-r * 0.16} 0,{-r} Z", fill)]
