"""The three patients, drawn in a local frame centred on the face (face radius about 80 units).

Each head is a base (fur, ears, mane, muzzle) plus a face layer (eyes, brows, mouth, cheeks) for one mood,
"sad" (a little worried, before care) or "happy" (after care), so scenes can switch faces.
"""
from math import cos, sin, pi

from svgkit import (circle, dark, ellipse, light, mix, outlined, path, place, stroke_path, tube)

INK = "ink"
MOUTH_RED = "#A3384A"
TONGUE = "#FF8F8F"


def eye(x, y, size, look_up=False):
    dy = -size * 0.15 if look_up else 0
    return [
        ellipse(x, y, size * 0.8, size, INK),
        circle(x - size * 0.28, y - size * 0.38 + dy, size * 0.36, "white"),
        circle(x + size * 0.3, y + size * 0.34 + dy, size * 0.14, "white"),
    ]


def brows(x, y, w, mood, sw):
    """Worried brows lift at the inner end; happy ones are soft raised arcs."""
    out = []
    for s in (-1, 1):
        if mood == "sad":
            d = f"M {x * s + s * w * 0.5},{y + 4} L {x * s - s * w * 0.5},{y - 8}"
        else:
            d = f"M {x * s - w * 0.5},{y} Q {x * s},{y - 12} {x * s + w * 0.5},{y}"
        out.append(stroke_path(d, INK, sw))
    return out


def cheeks(x, y, r, colour="coral", opacity=0.45):
    return [ellipse(-x, y, r * 1.2, r * 0.8, colour, opacity=opacity),
            ellipse(x, y, r * 1.2, r * 0.8, colour, opacity=opacity)]


def sweat_drop(x, y, s=1.0):
    d = (f"M {x},{y - 14 * s} Q {x + 10 * s},{y + 1 * s} {x + 8 * s},{y + 6 * s} "
         f"A {9 * s},{9 * s} 0 1 1 {x - 8 * s},{y + 6 * s} Q {x - 10 * s},{y + 1 * s} {x},{y - 14 * s} Z")
    return [path(d, "water", dark("water"), 2.5 * s), ellipse(x - 3 * s, y + 3 * s, 2.5 * s, 4 * s, "white")]


def smile_open(cx, cy, w, sw):
    """An open happy mouth with a tongue."""
    d = f"M {cx - w},{cy} Q {cx},{cy + w * 1.25} {cx + w},{cy} Q {cx},{cy + w * 0.3} {cx - w},{cy} Z"
    return [path(d, MOUTH_RED, dark(MOUTH_RED), sw * 0.55),
            ellipse(cx, cy + w * 0.62, w * 0.45, w * 0.22, TONGUE)]


def frown(cx, cy, w, sw):
    return [stroke_path(f"M {cx - w},{cy + 5} Q {cx},{cy - 7} {cx + w},{cy + 5}", INK, sw * 0.6)]


# ---------------------------------------------------------------- lion

def lion_base(sw=11):
    def mane(fill, line, w):
        out = [circle(0, 5, 108, fill, line, w)]
        for i in range(14):
            a = 2 * pi * i / 14
            out.append(circle(100 * cos(a), 100 * sin(a) + 8, 38, fill, line, w))
        return out

    def muzzle(fill, line, w):
        return [ellipse(-22, 44, 30, 24, fill, line, w), ellipse(22, 44, 30, 24, fill, line, w),
                ellipse(0, 62, 20, 14, fill, line, w)]

    parts = [outlined(mane, "mane", sw)]
    # inner ring of lighter tufts gives the mane some depth without more outlines
    for i in range(14):
        a = 2 * pi * (i + 0.5) / 14
        parts.append(circle(84 * cos(a), 84 * sin(a) + 8, 22, light("mane", 0.25)))
    for s in (-1, 1):
        parts += [circle(s * 60, -58, 24, "gold", dark("gold"), sw), circle(s * 60, -58, 12, "sand")]
    parts.append(circle(0, 8, 80, "gold", dark("gold"), sw))
    parts.append(outlined(muzzle, "cream", sw * 0.5))
    parts.append(path("M -15,24 Q 0,18 15,24 Q 13,37 0,41 Q -13,37 -15,24 Z", "#8A4B2A", "#5E321C", sw * 0.4))
    parts.append(ellipse(-5, 26, 5, 3, "#B97A55"))
    for s in (-1, 1):
        for dx, dy in ((26, 42), (36, 50), (24, 54)):
            parts.append(circle(s * dx, dy, 2.6, dark("sand", 0.75)))
    return parts


def lion_face(mood, sw=11):
    parts = []
    parts += eye(-32, -8, 19, look_up=(mood == "sad"))
    parts += eye(32, -8, 19, look_up=(mood == "sad"))
    parts += brows(34, -40, 26, mood, sw * 0.6)
    if mood == "sad":
        parts += frown(0, 70, 13, sw)
        parts += sweat_drop(70, -26, 1.2)
        parts += cheeks(52, 24, 12, opacity=0.25)
    else:
        parts += smile_open(0, 56, 27, sw)
        parts += cheeks(54, 24, 14)
    return parts


def lion_head(mood, sw=11):
    return lion_base(sw) + lion_face(mood, sw)


def lion_body(sw=14):
    """Sitting lion without its head, in the 500 x 500 sprite frame."""
    p = [tube("M 330,430 Q 440,450 440,350", "gold", 22, sw),
         outlined(lambda f, l, w: [circle(440, 340, 24, f, l, w), circle(452, 322, 18, f, l, w),
                                   circle(430, 322, 18, f, l, w)], "mane", sw)]
    p.append(ellipse(250, 385, 128, 92, "gold", dark("gold"), sw))
    p.append(ellipse(250, 400, 72, 60, "sand"))
    for x in (150, 350):
        p.append(ellipse(x, 440, 58, 40, "gold", dark("gold"), sw))
    for x in (212, 288):
        p.append(path(f"M {x - 24},360 L {x - 24},455 Q {x - 24},478 {x},478 Q {x + 24},478 {x + 24},455 "
                      f"L {x + 24},360 Z", "gold", dark("gold"), sw))
        p.append(ellipse(x, 468, 26, 13, light("gold", 0.35)))
        for t in (-9, 9):
            p.append(stroke_path(f"M {x + t},460 L {x + t},474", dark("gold"), sw * 0.45))
    return p


def lion_full(mood):
    return lion_body() + [place(lion_head(mood), 250, 188, 1.25)]


# ---------------------------------------------------------------- elephant

def elephant_head(mood, sw=11):
    g = "grey"
    p = []
    for s in (-1, 1):
        p.append(ellipse(s * 92, -2, 62, 74, g, dark(g), sw))
        p.append(ellipse(s * 96, 2, 40, 52, light("pink", 0.35)))
    p.append(circle(0, 0, 80, g, dark(g), sw))
    for dx in (-10, 0, 10):
        p.append(stroke_path(f"M {dx},-78 Q {dx + 6},-96 {dx - 4},-100", dark(g), sw * 0.5))
    p += cheeks(50, 22, 12, "pink", 0.6 if mood == "happy" else 0.35)
    p += eye(-32, -14, 16, look_up=(mood == "sad"))
    p += eye(32, -14, 16, look_up=(mood == "sad"))
    p += brows(34, -42, 24, mood, sw * 0.6)
    if mood == "sad":
        p += frown(-34, 52, 12, sw)
        p.append(tube("M 0,22 C 0,70 -4,100 14,122", g, 30, sw))
        p.append(stroke_path("M 2,104 L 20,102", dark(g), sw * 0.4))
        p += sweat_drop(74, -48, 1.2)
    else:
        p += smile_open(-36, 44, 16, sw)
        p.append(tube("M 0,22 C 6,78 56,92 70,48", g, 30, sw))
        p.append(stroke_path("M 40,82 L 48,66", dark(g), sw * 0.4))
    return p


def elephant_full(mood, sw=14):
    g = "grey"
    p = [tube("M 390,380 Q 440,400 446,440", g, 10, sw * 0.6), circle(448, 448, 12, dark(g, 0.8))]
    p.append(ellipse(270, 375, 145, 105, g, dark(g), sw))
    for x in (170, 230, 310, 370):
        p.append(path(f"M {x - 28},380 L {x - 28},462 Q {x - 28},480 {x - 10},480 L {x + 10},480 "
                      f"Q {x + 28},480 {x + 28},462 L {x + 28},380 Z", g, dark(g), sw))
        for t in (-12, 0, 12):
            p.append(ellipse(x + t, 472, 6, 5, "cream"))
    p.append(place(elephant_head(mood), 230, 190, 1.3))
    return p


# ---------------------------------------------------------------- pony

PONY_MANE = "water"


def pony_head(mood, sw=11):
    pk = "pink"
    snout = mix("pink", "cream", 0.72)

    def forelock(fill, line, w):
        return [circle(-12, -82, 16, fill, line, w), circle(10, -88, 17, fill, line, w),
                circle(-1, -72, 13, fill, line, w)]

    p = []
    for s in (-1, 1):
        p.append(path(f"M {s * 22},-70 Q {s * 30},-130 {s * 58},-106 Q {s * 66},-84 {s * 50},-58 Z",
                      pk, dark(pk), sw))
        p.append(path(f"M {s * 32},-76 Q {s * 38},-112 {s * 52},-100 Q {s * 56},-86 {s * 46},-68 Z",
                      light(pk, 0.45)))
    p.append(outlined(lambda f, l, w: [circle(58, -40, 26, f, l, w), circle(68, 0, 26, f, l, w),
                                        circle(62, 40, 24, f, l, w)], PONY_MANE, sw))
    p.append(ellipse(0, -8, 64, 80, pk, dark(pk), sw))
    p.append(ellipse(0, 52, 54, 38, snout, dark(snout), sw * 0.7))
    for s in (-1, 1):
        p.append(ellipse(s * 22, 44, 4.5, 7, dark(pk, 0.7)))
    p.append(outlined(forelock, PONY_MANE, sw))
    p.append(circle(7, -92, 6, light(PONY_MANE, 0.4)))
    p += cheeks(44, 18, 10, "coral", 0.45 if mood == "happy" else 0.25)
    for s in (-1, 1):
        x = s * 28
        p += eye(x, -14, 15, look_up=(mood == "sad"))
        for a in (0.55, 0.95):
            p.append(stroke_path(f"M {x + s * 12 * cos(a)},{-14 - 15 * sin(a)} L {x + s * 19 * cos(a)},"
                                 f"{-14 - 21 * sin(a)}", INK, sw * 0.4))
    p += brows(28, -44, 22, mood, sw * 0.55)
    if mood == "sad":
        p += frown(0, 74, 12, sw)
        p += sweat_drop(-62, -40, 1.1)
    else:
        p += smile_open(0, 66, 18, sw)
    return p


# Where the pony's head sits in its 500-unit frame; the dress-ups fit caps and glasses to it.
PONY_HEAD = (150, 142, 1.05)


def pony_neck(sw=14):
    """The neck in the 500-unit frame, from behind the cheek down to the chest, and the mane running down
    it (drawn after the body, so the mane lies over the withers)."""
    pk = "pink"
    return [path("M 156,196 C 170,250 184,300 196,342 L 300,300 C 270,252 238,200 206,130 Z", pk, dark(pk), sw),
            outlined(lambda f, l, w: [circle(214, 140, 20, f, l, w), circle(232, 180, 21, f, l, w),
                                      circle(250, 220, 21, f, l, w), circle(270, 258, 20, f, l, w),
                                      circle(292, 290, 17, f, l, w)], PONY_MANE, sw)]


def pony_bust(mood, sw=11):
    """The head on a short neck, in the head's own frame (as pony_head), for pictures that show no body."""
    pk = "pink"
    neck = path("M -6,40 C 2,80 8,110 12,136 Q 58,150 102,128 C 90,90 76,40 56,-40 Z", pk, dark(pk), sw)
    mane = outlined(lambda f, l, w: [circle(62, -6, 18, f, l, w), circle(76, 34, 19, f, l, w),
                                     circle(88, 74, 18, f, l, w), circle(98, 110, 16, f, l, w)], PONY_MANE, sw)
    return [neck, mane] + pony_head(mood, sw)


def pony_hoof(x, top, bottom, sw=14, fill="wood", half=25):
    """A rounded hoof under a leg at x, from `top` to `bottom` and `half` wide each side at its top: wider at the
    ground, a shine on its front and a fluffy pink fetlock over it. The pony's hooves look like this in every
    picture of it."""
    fluff = light("pink", 0.35)
    h, k = bottom - top, half / 25
    w = half + 6 * k  # at the ground
    return [path(f"M {x - half},{top - 2} L {x + half},{top - 2} Q {x + w},{bottom - h * 0.3} {x + w},{bottom - 6} "
                 f"Q {x + w},{bottom} {x + w - 7},{bottom} L {x - w + 7},{bottom} Q {x - w},{bottom} {x - w},{bottom - 6} "
                 f"Q {x - w},{bottom - h * 0.3} {x - half},{top - 2} Z", fill, dark(fill), sw * 0.8),
            stroke_path(f"M {x - 14 * k},{top + h * 0.18} Q {x - 20 * k},{top + h * 0.5} {x - 20 * k},"
                        f"{bottom - h * 0.27}", light(fill, 0.4), 6 * k),
            outlined(lambda f, l, w: [circle(x + dx * k, top - 4, 11 * k, f, l, w) for dx in (-18, 0, 18)], fluff,
                     sw * 0.5)]


def pony_full(mood, sw=14):
    """A standing pony facing left: its head held up on a curved neck with the mane running down it."""
    pk = "pink"
    hx, hy, hk = PONY_HEAD
    p = [outlined(lambda f, l, w: [circle(436, 306, 28, f, l, w), circle(458, 344, 26, f, l, w),
                                   circle(448, 386, 24, f, l, w), circle(424, 414, 18, f, l, w)], PONY_MANE, sw)]
    for x in (345, 395):
        p.append(path(f"M {x - 22},350 L {x - 22},448 L {x + 22},448 L {x + 22},350 Z", dark(pk, 0.92),
                      dark(pk), sw))
        p += pony_hoof(x, 446, 480, sw, half=21)
    p += pony_neck(sw)[:1]
    p.append(ellipse(318, 330, 130, 74, pk, dark(pk), sw))
    p += pony_neck(sw)[1:]
    for x in (215, 275):
        p.append(path(f"M {x - 22},350 L {x - 22},448 L {x + 22},448 L {x + 22},350 Z", pk, dark(pk), sw))
        p += pony_hoof(x, 446, 480, sw, half=21)
    p.append(ellipse(320, 306, 84, 36, light(pk, 0.25)))
    p.append(place(pony_head(mood), hx, hy, hk))
    return p
