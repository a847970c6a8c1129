"""The dress-ups: what the lion, the elephant and the pony can wear, the buttons that choose it, and the room.

Five categories of four items. Caps, glasses and decorations are one drawing each, fitted to an animal by
the anchor and scale of its head or neck (ANIMALS); dresses and shoes are drawn for each animal's body and
feet. A worn item is a sprite of its own whose box is given in the animal's 500-unit frame, so the scene
puts it on the animal with `worn_offset`. Icons for the item buttons are 160 x 160.
"""
from math import cos, sin, pi

import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, path, place, poly, rect, stroke_path

CATEGORIES = ("caps", "decorations", "dresses", "glasses", "shoes")
ITEMS = 4
SW = 6  # outline width of a worn item, in sprite pixels

# Per animal, in its 500-unit frame: (x, y, scale) of the cap's brim centre, the middle between the eyes and
# the neck; the dress as a top and a bottom edge (left to right); the feet as (centre x, sole y, width).
ANIMALS = {
    "lion": dict(
        head=(250, 188, 1.25), cap=(250, 66, 1.2), glasses=(250, 178, 1.25), neck=(250, 318, 1.1, 0),
        dress=([(196, 326), (250, 338), (304, 326)], [(146, 446), (250, 458), (354, 446)]),
        feet=[(150, 481, 112), (350, 481, 112), (212, 481, 58), (288, 481, 58)]),
    "elephant": dict(
        head=(230, 190, 1.3), cap=(230, 98, 1.25), glasses=(230, 172, 1.3), neck=(200, 306, 1.0, 12),
        dress=([(318, 310), (366, 298), (414, 308)], [(314, 412), (366, 420), (420, 408)]),
        feet=[(170, 483, 64), (230, 483, 64), (310, 483, 64), (370, 483, 64)]),
    "pony": dict(
        head=cr.PONY_HEAD, cap=(150, 44, 0.95), glasses=(150, 127, 0.92), neck=(214, 262, 0.8, -24),
        dress=([(256, 268), (318, 254), (398, 270)], [(252, 372), (320, 382), (400, 372)]),
        feet=[(215, 481, 54), (275, 481, 54), (345, 481, 54), (395, 481, 54)]),
}


def worn_offset(box):
    """World offset (x, y) of a worn sprite's centre from the animal's centre, for a box in the 500 frame."""
    x0, y0, x1, y1 = box
    return (round(((x0 + x1) / 2 - 250) / 100, 3), round((250 - (y0 + y1) / 2) / 100, 3))


# ---------------------------------------------------------------- caps (brim centre at 0, 0; up is -y)

def party_hat():
    out = [path("M -56,0 L 0,-132 L 56,0 Q 0,16 -56,0 Z", "coral", dark("coral"), SW)]
    for t in (0.3, 0.6):
        y = -132 * (1 - t)
        w = 56 * t
        out.append(path(f"M {-w},{y} L {w},{y - 16} L {w * 1.1},{y + 4} L {-w * 1.1},{y + 20} Z", "yellow"))
    out += [circle(0, -134, 18, "white", dark("sky"), SW), path("M -56,0 Q 0,16 56,0", "none", dark("coral"), SW)]
    return out


def crown():
    pts = "M -64,0 L -70,-70 L -36,-36 L 0,-90 L 36,-36 L 70,-70 L 64,0 Q 0,12 -64,0 Z"
    out = [path(pts, "yellow", dark("yellow", 0.65), SW), rect(-62, -22, 124, 18, light("yellow", 0.4), rx=8)]
    for x, y, c in ((-70, -72, "coral"), (0, -92, "medicine"), (70, -72, "mint")):
        out.append(circle(x, y, 11, c, dark(c), 4))
    for x, c in ((-34, "coral"), (0, "mint"), (34, "medicine")):
        out.append(ellipse(x, -13, 9, 7, c))
    return out


def top_hat():
    c = "medicine"
    return [ellipse(0, -6, 86, 18, c, dark(c), SW),
            rect(-50, -112, 100, 108, c, rx=14, line=dark(c), sw=SW),
            rect(-50, -40, 100, 22, "coral", line=dark("coral"), sw=4),
            rect(-40, -104, 16, 60, "white", rx=8, opacity=0.25),
            place(ic.star("yellow", 16, 3), 30, -30)]


def sun_hat():
    straw = "sand"
    return [ellipse(0, -10, 112, 28, straw, dark(straw, 0.75), SW),
            path("M -58,-12 Q -60,-86 0,-88 Q 60,-86 58,-12 Z", straw, dark(straw, 0.75), SW),
            path("M -58,-22 Q 0,-12 58,-22 L 58,-40 Q 0,-30 -58,-40 Z", "mint", dark("mint"), 4),
            place(flower("pink", 14), 44, -32)]


def flower(colour, r):
    petals = [circle(r * cos(a * 2 * pi / 5), r * sin(a * 2 * pi / 5), r * 0.75, colour, dark(colour), 2.5)
              for a in range(5)]
    return petals + [circle(0, 0, r * 0.55, "yellow", dark("yellow"), 2.5)]


CAPS = (party_hat, crown, top_hat, sun_hat)
CAP_BOX = (-120, -160, 120, 36)


# ---------------------------------------------------------------- glasses (centre between the eyes)

def frames(shape, frame, lens, lens_opacity=0.35):
    out = [stroke_path("M -64,-6 L -92,-16", dark(frame), 7), stroke_path("M 64,-6 L 92,-16", dark(frame), 7),
           stroke_path("M -12,-4 Q 0,-14 12,-4", dark(frame), 7)]
    for s in (-1, 1):
        out += shape(s * 38, frame, lens, lens_opacity)
    return out


def round_lens(x, frame, lens, op):
    return [circle(x, 0, 28, lens, opacity=op), circle(x, 0, 28, "none", dark(frame, 0.85), 8),
            ellipse(x - 10, -10, 8, 5, "white", opacity=0.7)]


def star_lens(x, frame, lens, op):
    pts = ic.star_points(x, 2, 38, 20)
    return [poly(pts, lens, opacity=op), poly(pts, "none", dark(frame, 0.8), 7),
            ellipse(x - 8, -6, 6, 4, "white", opacity=0.7)]


def heart_lens(x, frame, lens, op):
    d = (f"M {x},22 C {x - 34},2 {x - 38},-20 {x - 20},-26 C {x - 10},-30 {x - 3},-24 {x},-16 "
         f"C {x + 3},-24 {x + 10},-30 {x + 20},-26 C {x + 38},-20 {x + 34},2 {x},22 Z")
    return [path(d, lens, opacity=op), path(d, "none", dark(frame, 0.8), 7),
            ellipse(x - 12, -12, 6, 4, "white", opacity=0.7)]


def sun_lens(x, frame, lens, op):
    return [rect(x - 30, -22, 60, 42, "ink", rx=16, opacity=0.85),
            rect(x - 30, -22, 60, 42, "none", rx=16, line=frame, sw=7),
            stroke_path(f"M {x - 16},-10 L {x + 2},-10", "white", 5, opacity=0.6)]


GLASSES = (lambda: frames(round_lens, "ink", "sky"), lambda: frames(star_lens, "yellow", "sky"),
           lambda: frames(heart_lens, "pink", "coral", 0.3), lambda: frames(sun_lens, "coral", "ink"))
GLASSES_BOX = (-104, -50, 104, 50)


# ---------------------------------------------------------------- decorations (centre of the neck)

def bow_tie():
    c = "coral"
    out = [path("M 0,0 L -50,-30 Q -60,0 -50,30 Z", c, dark(c), SW),
           path("M 0,0 L 50,-30 Q 60,0 50,30 Z", c, dark(c), SW)]
    out += [circle(x, y, 5, "white") for x, y in ((-36, -8), (-28, 12), (36, -8), (28, 12), (-44, 4), (44, 4))]
    return out + [circle(0, 0, 14, light(c, 0.2), dark(c), SW)]


def necklace_arc(n, w=84, sag=40):
    return [(-w + 2 * w * i / (n - 1), sag * (1 - ((2 * i / (n - 1)) - 1) ** 2) - 10) for i in range(n)]


def beads():
    colours = ("medicine", "yellow", "coral", "mint", "pink")
    out = [stroke_path("M -84,-10 Q 0,70 84,-10", dark("wood"), 4)]
    for i, (x, y) in enumerate(necklace_arc(9)):
        c = colours[i % len(colours)]
        out.append(circle(x, y, 13, c, dark(c), 4))
        out.append(circle(x - 4, y - 4, 4, "white", opacity=0.7))
    return out


def lei():
    out = []
    for i, (x, y) in enumerate(necklace_arc(7, 86, 44)):
        out.append(place(flower(("pink", "yellow", "white", "coral")[i % 4], 12), x, y))
    return out


def medal():
    return [path("M -40,-20 L -10,46 L 10,46 L 40,-20 L 22,-20 L 0,30 L -22,-20 Z", "medicine", dark("medicine"), 4),
            path("M -22,-20 L 0,30 L 22,-20", "none", "coral", 8),
            circle(0, 60, 26, "yellow", dark("yellow", 0.65), SW), place(ic.star(light("yellow", 0.5), 14, 2), 0, 58)]


DECORATIONS = (bow_tie, beads, lei, medal)
DECORATION_BOX = (-110, -56, 110, 100)


# ---------------------------------------------------------------- dresses (one shape per animal)

PATTERNS = (("mint", "cream", "stripes"), ("pink", "white", "dots"), ("medicine", "yellow", "stars"),
            ("coral", light("pink", 0.4), "hearts"))


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def edge_at(top, bottom, t):
    return [lerp(a, b, t) for a, b in zip(top, bottom)]


def garment(top, bottom, pattern, k=1.0):
    """A dress between a top and a bottom edge (left to right), with its pattern and a scalloped hem."""
    base, accent, motif = PATTERNS[pattern]
    outline = top + list(reversed(bottom))
    out = [poly(outline, dark(base), dark(base), SW * 2 * k + 4), poly(outline, base, base, 4)]
    if motif == "stripes":
        for t0 in (0.18, 0.5, 0.82):
            band = edge_at(top, bottom, t0) + list(reversed(edge_at(top, bottom, min(t0 + 0.14, 1))))
            out.append(poly(band, accent))
    else:
        for j, t in enumerate((0.3, 0.66)):
            row = edge_at(top, bottom, t)
            for i, u in enumerate((0.2, 0.5, 0.8) if j == 0 else (0.12, 0.38, 0.62, 0.88)):
                x = row[0][0] + (row[-1][0] - row[0][0]) * u
                y = row[1][1] + (row[0][1] - row[1][1]) * abs(2 * u - 1)
                if motif == "dots":
                    out.append(circle(x, y, 8 * k, accent))
                elif motif == "stars":
                    out.append(place(ic.star(accent, 12, 0), x, y, k))
                else:
                    out.append(place(ic.heart(accent, 0.34, 0), x, y, k))
    hem = dark(base, 0.85)
    for i in range(len(bottom) - 1):
        a, b = bottom[i], bottom[i + 1]
        for j in range(4):
            x, y = lerp(a, b, (j + 0.5) / 4)
            out.append(circle(x, y, 9 * k, light(base, 0.35), hem, 3))
    out.append(stroke_path("M " + " L ".join(f"{x},{y}" for x, y in top), light(base, 0.45), 6 * k))
    return out


def box_of(points, pad):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


# ---------------------------------------------------------------- shoes (one per foot)

def shoe(style, cx, sole, w):
    h = w * 0.42 if w < 80 else 30
    x0 = cx - w / 2 - 4
    ww = w + 8
    if style == 0:  # sneakers: coral with a white sole and laces
        return [rect(x0, sole - h - 8, ww, h + 8, "coral", rx=h * 0.45, line=dark("coral"), sw=4),
                rect(x0, sole - 10, ww, 12, "white", rx=6, line=dark("coral"), sw=3),
                stroke_path(f"M {cx - w * 0.2},{sole - h + 2} L {cx + w * 0.2},{sole - h + 2}", "white", 4),
                stroke_path(f"M {cx - w * 0.2},{sole - h + 12} L {cx + w * 0.2},{sole - h + 12}", "white", 4)]
    if style == 1:  # rain boots, up the leg
        top = sole - h * 2.2
        return [rect(x0, top, ww, sole - top + 2, "medicine", rx=14, line=dark("medicine"), sw=4),
                rect(x0 - 3, top - 4, ww + 6, 14, light("medicine", 0.35), rx=7, line=dark("medicine"), sw=3),
                rect(cx - w * 0.28, top + 14, 8, (sole - top) * 0.5, "white", rx=4, opacity=0.35)]
    if style == 2:  # party slippers with a star
        return [path(f"M {x0},{sole} Q {x0},{sole - h - 6} {cx},{sole - h - 6} Q {x0 + ww},{sole - h - 6} "
                     f"{x0 + ww},{sole} Z", "yellow", dark("yellow", 0.65), 4),
                place(ic.star("coral", 11, 2), cx, sole - h * 0.5)]
    # striped socks up the leg
    top = sole - h * 2.4
    out = [rect(x0, top, ww, sole - top + 2, "cream", rx=12, line=dark("mint"), sw=4)]
    for i in range(3):
        y = top + 6 + i * (sole - top) / 3.4
        out.append(rect(x0 + 3, y, ww - 6, (sole - top) / 8, "mint"))
    return out + [rect(x0, sole - 14, ww, 16, "coral", rx=8, line=dark("coral"), sw=3)]


def shoes_of(animal, style):
    feet = ANIMALS[animal]["feet"]
    return [part for cx, sole, w in feet for part in shoe(style, cx, sole, w)]


def shoes_box(animal):
    feet = ANIMALS[animal]["feet"]
    tallest = max(w * 0.42 if w < 80 else 30 for _, _, w in feet) * 2.4
    return (min(cx - w / 2 for cx, _, w in feet) - 14, min(s for _, s, _ in feet) - tallest - 14,
            max(cx + w / 2 for cx, _, w in feet) + 14, max(s for _, s, _ in feet) + 8)


def on_head(animal, cap, glasses):
    """A cap and glasses in the frame of the animal's head drawing (as creatures draws it), for pictures
    that show only the head."""
    a = ANIMALS[animal]
    hx, hy, hk = a["head"]

    def local(anchor, drawing):
        x, y, k = anchor[:3]
        return place(drawing, (x - hx) / hk, (y - hy) / hk, k / hk)
    return [local(a["glasses"], GLASSES[glasses]()), local(a["cap"], CAPS[cap]())]


# ---------------------------------------------------------------- the worn sprites and their layout

def fitted(local_box, anchor):
    """The box in the 500 frame of a drawing with local box `local_box`, placed at (x, y, scale[, rot])."""
    x, y, k = anchor[:3]
    pad = 20 if len(anchor) > 3 and anchor[3] else 0
    bx0, by0, bx1, by1 = local_box
    return (x + bx0 * k - pad, y + by0 * k - pad, x + bx1 * k + pad, y + by1 * k + pad)


def worn(animal):
    """{category: [(sprite name, box in the 500 frame, drawing in the 500 frame)] * 4} for one animal."""
    a = ANIMALS[animal]
    out = {}

    def at(drawings, local_box, anchor):
        x, y, k = anchor[:3]
        rot = anchor[3] if len(anchor) > 3 else 0
        return [(fitted(local_box, anchor), [place(d(), x, y, k, rot=rot)]) for d in drawings]

    out["caps"] = at(CAPS, CAP_BOX, a["cap"])
    out["glasses"] = at(GLASSES, GLASSES_BOX, a["glasses"])
    out["decorations"] = at(DECORATIONS, DECORATION_BOX, a["neck"])
    top, bottom = a["dress"]
    out["dresses"] = [(box_of(top + bottom, 24), garment(top, bottom, i)) for i in range(ITEMS)]
    out["shoes"] = [(shoes_box(animal), shoes_of(animal, i)) for i in range(ITEMS)]
    return {cat: [(f"dress/{animal}/{cat}_{i}", box, drawing) for i, (box, drawing) in enumerate(items)]
            for cat, items in out.items()}


def layout(animal):
    """{category: [(sprite path under content/, world offset from the animal's centre)]}: for the scene."""
    return {cat: [(f"sprites/{name}.svg", worn_offset(box)) for name, box, _ in items]
            for cat, items in worn(animal).items()}


def register_worn(name, box, drawing):
    x0, y0, x1, y1 = (round(v) for v in box)
    sprite(name, x1 - x0, y1 - y0)(lambda s: s.add(place(drawing, -x0, -y0)))


for _animal in ANIMALS:
    for _items in worn(_animal).values():
        for _name, _box, _drawing in _items:
            register_worn(_name, _box, _drawing)


# ---------------------------------------------------------------- buttons and icons

def icon(category, i):
    """The item as its button shows it, in a frame centred on (0, 0) about 120 units across."""
    if category == "caps":
        return [place(CAPS[i](), 0, 54, 0.8)]
    if category == "glasses":
        return [place(GLASSES[i](), 0, 0, 0.82)]
    if category == "decorations":
        return [place(DECORATIONS[i](), 0, -18 if i == 3 else 0, 0.72 if i == 3 else 0.86)]
    if category == "dresses":
        return garment([(-30, -44), (0, -36), (30, -44)], [(-56, 44), (0, 52), (56, 44)], i, 0.8)
    return [place(shoe(i, -30, 0, 54) + shoe(i, 30, 0, 54), 0, 36, 1.25)]


for _cat in CATEGORIES:
    for _i in range(ITEMS):
        sprite(f"dress/icon_{_cat}_{_i}", 160, 160)(lambda s, c=_cat, i=_i: s.add(place(icon(c, i), 80, 80)))


def slot(s, colour):
    c = s.w / 2
    s.add(circle(c, c, c - 6, "white", dark(colour), 8), circle(c, c, c - 18, light(colour, 0.75)),
          ellipse(c, c * 0.5, c * 0.5, c * 0.18, "white", opacity=0.6))


CATEGORY_COLOURS = {"caps": "coral", "decorations": "pink", "dresses": "mint", "glasses": "sky", "shoes": "yellow"}

sprite("dress/item_slot", 160, 160)(lambda s: slot(s, "sky"))
for _cat, _colour in CATEGORY_COLOURS.items():
    sprite(f"dress/category_{_cat}", 160, 160)(
        lambda s, c=_cat, col=_colour: (slot(s, col), s.add(place(icon(c, 0), 80, 80, 0.82))))


@sprite("dress/panel", 360, 360)
def item_panel(s):
    s.add(rect(6, 6, 348, 348, light("cream", 0.3), rx=44, line=dark("sand", 0.8), sw=8),
          rect(24, 20, 312, 26, "white", rx=13, opacity=0.5))


@sprite("dress/room", 1800, 1000)
def dress_room(s):
    """A bright dressing room: striped wallpaper, a mirror with bulbs, a clothes rail and a round rug."""
    s.add(rect(0, 0, 1800, 1000, light("pink", 0.75)))
    for x in range(0, 1800, 120):
        s.add(rect(x + 30, 0, 50, 700, light("pink", 0.62)))
    s.add(rect(0, 700, 1800, 300, light("wood", 0.35)), rect(0, 700, 1800, 18, light("wood", 0.55)))
    for y in (780, 870, 960):
        s.add(rect(0, y, 1800, 5, light("wood", 0.2)))
    s.add(ellipse(900, 880, 520, 90, light("mint", 0.35)), ellipse(900, 880, 470, 70, "none", "white", 8,
                                                                   opacity=0.6))
    # mirror with bulbs behind the animal
    s.add(rect(600, 90, 600, 560, light("wood", 0.1), rx=60), rect(630, 120, 540, 500, light("sky", 0.55), rx=44),
          path("M 700,170 L 780,170 L 660,330 L 660,250 Z", "white", opacity=0.45))
    for i in range(7):
        x = 640 + i * 87
        s.add(circle(x, 100, 16, "yellow"), circle(x, 100, 26, "yellow", opacity=0.3))
