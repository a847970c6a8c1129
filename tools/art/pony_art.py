"""The pony's care room: the pony in layers, its hair and shoe styles, the hoof close-ups, the coloured dots,
the grooming tools and the bath.

Every layer of the pony (body, head, hair, shoes, mud, foam, drops) is drawn on the same 600 x 600 frame, so a
scene places them all at one point and they line up. The pony stands facing left with its head up on its neck;
the head is drawn facing the child.
"""
from math import cos, sin, pi  # noqa: F401

import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, mix, outlined, path, place, poly, rect, stroke_path, tube

FRAME = 600
PINK = "pink"
SNOUT = mix("pink", "cream", 0.72)
HOOF = "wood"
MANE = cr.PONY_MANE  # the pony's own mane, the same everywhere it shows (menus, world, dress-ups, vet room)
MUD = "#8D6442"
SW = 14  # outline width of the pony's layers

HEAD_AT, HEAD_SCALE = (175, 150), 1.1
LEGS = (222, 292, 388, 458)  # leg centres; the front pair first
LEG_TOP, HOOF_TOP, HOOF_BOTTOM = 360, 500, 545
NECK = "M 182,250 Q 200,190 188,150 L 258,128 Q 292,210 300,300 Z"


# ---------------------------------------------------------------- the pony

def _leg(x, fill):
    return path(f"M {x - 24},{LEG_TOP} L {x - 22},{HOOF_TOP} L {x + 22},{HOOF_TOP} L {x + 24},{LEG_TOP} Z",
                fill, dark(PINK), SW)


def _hoof(x):
    return cr.pony_hoof(x, HOOF_TOP, HOOF_BOTTOM, SW, HOOF)


@sprite("pony/pony_body", FRAME, FRAME)
def pony_body(s):
    back_leg = dark(PINK, 0.92)
    for x in (LEGS[1], LEGS[3]):
        s.add(_leg(x, back_leg), _hoof(x))
    s.add(path(NECK, PINK, dark(PINK), SW),
          ellipse(340, 320, 150, 86, PINK, dark(PINK), SW))
    for x in (LEGS[0], LEGS[2]):
        s.add(_leg(x, PINK), _hoof(x))
    # the neck joins the body without a seam; a light belly and a heart mark on the flank
    s.add(path("M 196,246 Q 214,200 202,158 L 246,144 Q 276,214 286,296 Z", PINK),
          ellipse(330, 296, 92, 40, light(PINK, 0.25)),
          place(ic.heart(light("coral", 0.3), 0.55, 0), 410, 318))


def pony_head(mood, sw=11):
    """The head without its hair, centred on the face (ears, face, snout, eyes, mouth)."""
    p = []
    for sx in (-1, 1):
        p.append(path(f"M {sx * 22},-70 Q {sx * 30},-130 {sx * 58},-106 Q {sx * 66},-84 {sx * 50},-58 Z",
                      PINK, dark(PINK), sw))
        p.append(path(f"M {sx * 32},-76 Q {sx * 38},-112 {sx * 52},-100 Q {sx * 56},-86 {sx * 46},-68 Z",
                      light(PINK, 0.45)))
    p.append(ellipse(0, -8, 64, 80, PINK, dark(PINK), sw))
    p.append(ellipse(0, 52, 54, 38, SNOUT, dark(SNOUT), sw * 0.7))
    for sx in (-1, 1):
        p.append(ellipse(sx * 22, 44, 4.5, 7, dark(PINK, 0.7)))
    p += cr.cheeks(44, 18, 10, "coral", 0.45 if mood == "happy" else 0.25)
    for sx in (-1, 1):
        x = sx * 28
        p += cr.eye(x, -14, 15, look_up=(mood == "sad"))
        for a in (0.55, 0.95):
            p.append(stroke_path(f"M {x + sx * 12 * cos(a)},{-14 - 15 * sin(a)} L {x + sx * 19 * cos(a)},"
                                 f"{-14 - 21 * sin(a)}", cr.INK, sw * 0.4))
    p += cr.brows(28, -44, 22, mood, sw * 0.55)
    if mood == "sad":
        p += cr.frown(0, 74, 12, sw)
        p += cr.sweat_drop(-62, -40, 1.1)
    else:
        p += cr.smile_open(0, 66, 18, sw)
        for x, y, r in ((-86, -70, 12), (84, -92, 9)):
            p.append(place(ic.sparkle("yellow", r), x, y))
    return p


for _mood in ("sad", "happy"):
    sprite(f"pony/pony_head_{_mood}", FRAME, FRAME)(
        lambda s, m=_mood: s.add(place(pony_head(m), *HEAD_AT, HEAD_SCALE)))


# ---------------------------------------------------------------- hair styles (mane, forelock and tail)

def _blobs(points, colour, sw=SW):
    return outlined(lambda f, l, w: [circle(x, y, r, f, l, w) for x, y, r in points], colour, sw)


# Along the back of the neck, from the poll down to the withers, and the tail's root and fall.
MANE_LINE = [(258, 118), (276, 158), (290, 198), (300, 238), (308, 276)]
TAIL_LINE = [(486, 282), (512, 312), (526, 352), (528, 394), (520, 434)]
FORELOCK = (HEAD_AT[0], HEAD_AT[1] - 92)


def hair_messy(s):
    """The pony's own hair before its styling: its blue mane, tangled, with straggling strands."""
    dull = MANE
    s.add(_blobs([(x, y, 24 + (i % 2) * 6) for i, (x, y) in enumerate(MANE_LINE)], dull),
          _blobs([(x + (i % 2) * 8, y, 22) for i, (x, y) in enumerate(TAIL_LINE)], dull),
          _blobs([(FORELOCK[0] - 14, FORELOCK[1] + 6, 18), (FORELOCK[0] + 12, FORELOCK[1], 20)], dull))
    for d in ("M 300,200 L 336,214", "M 312,250 L 342,270", "M 522,420 L 548,452", "M 506,440 L 502,476",
              "M 160,70 L 140,46", "M 196,64 L 214,40"):
        s.add(stroke_path(d, dark(dull), 7))


def hair_curls(s):
    """Round blue curls."""
    c = MANE
    s.add(_blobs([(x, y, 28) for x, y in MANE_LINE], c),
          _blobs([(x, y, 27) for x, y in TAIL_LINE], c),
          _blobs([(FORELOCK[0] - 16, FORELOCK[1] + 8, 20), (FORELOCK[0] + 14, FORELOCK[1], 22),
                  (FORELOCK[0], FORELOCK[1] + 22, 16)], c))
    for x, y in MANE_LINE + TAIL_LINE:
        s.add(stroke_path(f"M {x - 10},{y + 4} Q {x},{y - 12} {x + 10},{y + 4}", light(c, 0.45), 6))


def hair_braids(s):
    """Purple braids tied with coral bows."""
    c = mix("spot", "pink", 0.35)
    s.add(_blobs([(x, y, 22) for x, y in MANE_LINE], c),
          _blobs([(FORELOCK[0] - 10, FORELOCK[1] + 6, 18), (FORELOCK[0] + 12, FORELOCK[1], 18)], c))
    # the tail as a braid of beads that ends in a tassel
    beads = [(x, y + 6, 19) for x, y in TAIL_LINE]
    s.add(_blobs(beads, c), _blobs([(520, 466, 16), (506, 480, 14), (534, 480, 14)], c))
    for x, y, _ in beads:
        s.add(stroke_path(f"M {x - 12},{y - 6} L {x + 12},{y + 6}", light(c, 0.4), 5))
    for x, y in ((MANE_LINE[1][0] + 14, MANE_LINE[1][1]), (MANE_LINE[3][0] + 14, MANE_LINE[3][1]), (520, 448)):
        s.add(place(ic.bow("coral", 5), x, y, 0.42, rot=20))


def hair_rainbow(s):
    """Long flowing rainbow hair."""
    colours = ["coral", "yellow", "mint", "sky", "#B388EB"]
    for i, c in enumerate(colours):
        k = i * 9
        s.add(tube(f"M {232 + k},{102 + k} Q {300 + k},{160} {300 + k * 0.5},{300}", c, 16, 0))
        s.add(tube(f"M {480 + k * 0.4},{282 + k * 0.5} Q {560 - k},{360} {516 - k},{470}", c, 16, 0))
    s.add(path("M 220,96 Q 270,96 312,190 Q 330,250 306,308", "none", dark("#B388EB"), 8),
          path("M 476,276 Q 560,320 546,420 Q 540,460 508,474", "none", dark("#B388EB"), 8))
    for i, c in enumerate(colours[:3]):
        s.add(circle(FORELOCK[0] - 18 + i * 18, FORELOCK[1] + 4 + abs(i - 1) * 4, 16, c, dark(c), 5))


HAIR = {"hair_messy": hair_messy, "hair_curls": hair_curls, "hair_braids": hair_braids,
        "hair_rainbow": hair_rainbow}
for _name, _draw in HAIR.items():
    sprite(f"pony/{_name}", FRAME, FRAME)(_draw)


# ---------------------------------------------------------------- shoe styles (drawn over the four hooves)

def _shoe(x, colour, deco):
    """A horseshoe on the hoof's front, as its button shows it: the U with its nail holes and decoration (the
    old shoes are a plain dull grey)."""
    return [place(horseshoe(colour, deco), x, HOOF_BOTTOM - 26, 0.52)]


SHOES = {
    # name: (colour, decoration in a 100-unit frame)
    "shoes_old": ("#A7A29B", None),
    "shoes_gold": ("yellow", lambda: ic.star("white", 50, 0)),
    "shoes_hearts": ("coral", lambda: ic.heart("white", 1.1, 0)),
    "shoes_mint": ("mint", lambda: [circle(0, 0, 26, "white"), circle(0, 0, 12, "mint")]),
}


def shoes(s, colour, deco):
    for x in LEGS:
        s.add(_shoe(x, colour, deco))


for _name, (_colour, _deco) in SHOES.items():
    sprite(f"pony/{_name}", FRAME, FRAME)(lambda s, c=_colour, d=_deco: shoes(s, c, d))


# ---------------------------------------------------------------- dirt, foam and drops on the pony

MUD_SPOTS = [(330, 300, 1.3), (420, 350, 1.0), (250, 360, 0.9), (272, 236, 0.7), (292, 470, 0.8),
             (450, 460, 0.8)]


@sprite("pony/pony_mud", FRAME, FRAME)
def pony_mud(s):
    for x, y, k in MUD_SPOTS:
        s.add(place(ic.mud(4), x, y, k * 1.3))


@sprite("pony/pony_foam", FRAME, FRAME)
def pony_foam(s):
    g = s.radial([(0, "white"), (80, light("sky", 0.75)), (100, light("sky", 0.4))], 40, 35, 60)
    spots = [(x + dx, y + dy, r) for x, y, k in MUD_SPOTS for dx, dy, r in
             ((-24 * k, 0, 26 * k), (10 * k, -14 * k, 30 * k), (30 * k, 8 * k, 22 * k), (0, 16 * k, 20 * k))]
    edge = dark(light("sky", 0.4), 0.85)
    s.add([circle(x, y, r, edge, edge, 8) for x, y, r in spots], [circle(x, y, r, g) for x, y, r in spots])
    for x, y, r in spots[::3]:
        s.add(ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15, "white"))


@sprite("pony/pony_drops", FRAME, FRAME)
def pony_drops(s):
    for x, y in ((300, 270), (380, 300), (440, 340), (250, 330), (215, 210), (340, 360), (120, 110), (236, 70)):
        s.add(cr.sweat_drop(x, y, 1.4))


# ---------------------------------------------------------------- choice buttons (hair and shoes)

def choice(s, ring, drawing):
    c = s.w / 2
    s.add(circle(c, c, c - 8, "white", dark(ring), 10), circle(c, c, c - 22, light(ring, 0.7)), drawing)


@sprite("pony/choice_hair_curls", 200, 200)
def choice_curls(s):
    choice(s, "water", _blobs([(70, 80, 30), (126, 76, 32), (100, 122, 30), (66, 132, 22), (136, 128, 22)],
                               "water", 8))


@sprite("pony/choice_hair_braids", 200, 200)
def choice_braids(s):
    c = mix("spot", "pink", 0.35)
    choice(s, c, _blobs([(100, 50 + 26 * i, 22) for i in range(5)], c, 8))
    s.add(place(ic.bow("coral", 5), 100, 72, 0.55))


@sprite("pony/choice_hair_rainbow", 200, 200)
def choice_rainbow(s):
    choice(s, "#B388EB", [tube(f"M {60 + i * 18},40 Q {140 + i * 8},100 {70 + i * 16},166", c, 16, 0)
                          for i, c in enumerate(["coral", "yellow", "mint", "sky", "#B388EB"])])


def horseshoe(colour, deco):
    """A horseshoe seen from below, open at the bottom, in a 100-unit frame."""
    out = [path("M -44,40 L -44,-2 A 44,44 0 0 1 44,-2 L 44,40 L 20,40 L 20,-2 A 20,20 0 0 0 -20,-2 "
                "L -20,40 Z", colour, dark(colour), 7)]
    for a in (-150, -110, -70, -30):
        r = 32
        out.append(circle(r * cos(a * pi / 180), -2 + r * sin(a * pi / 180), 3.5, dark(colour, 0.7)))
    if deco:
        out.append(place(deco(), 0, 10, 0.22))
    return out


for _name, (_colour, _deco) in SHOES.items():
    if _deco is None:
        continue
    sprite(f"pony/choice_{_name}", 200, 200)(
        lambda s, c=_colour, d=_deco: choice(s, c, place(horseshoe(c, d), 100, 96, 1.2)))


# ---------------------------------------------------------------- the room

@sprite("pony/background", 1800, 1000)
def pony_room(s):
    import scenery_art as scenery
    scenery.room(s, light("pink", 0.85), light("yellow", 0.7), light("wood", 0.35), dark(light("wood", 0.35), 0.9),
                 "pink")
    s.add(hay_bale(1600, 650))


def hay_bale(cx, cy):
    """A little hay bale by the wall: a soft golden block of straw with tufts poking out of its edges and two
    twine bands round it."""
    hay, twine = mix("yellow", "wood", 0.25), "coral"
    w, h = 250, 130
    x0, y0 = cx - w / 2, cy - h / 2
    out = []
    # loose straws poking out of the top and the sides, under the block
    for i in range(12):
        tx = x0 + 16 + i * (w - 32) / 11
        lean = (i % 3 - 1) * 10
        out.append(tube(f"M {tx},{y0 + 12} Q {tx + lean / 2},{y0 - 4} {tx + lean},{y0 - 14}", hay, 5, 2))
    for k, side in enumerate((x0, x0 + w)):
        d = -1 if k == 0 else 1
        for j in range(4):
            ty = y0 + 22 + j * 28
            out.append(tube(f"M {side - d * 10},{ty} Q {side + d * 6},{ty + 4} {side + d * 16},{ty + (j % 2) * 8}",
                            hay, 5, 2))
    out.append(rect(x0, y0, w, h, hay, rx=30, line=dark(hay), sw=8))
    # straw: short strokes in light and dark, leaning this way and that
    for i in range(26):
        sx = x0 + 22 + (i * 37) % (w - 44)
        sy = y0 + 20 + (i * 23) % (h - 40)
        lean = 10 if i % 2 else -10
        out.append(stroke_path(f"M {sx},{sy} L {sx + lean},{sy + 18}",
                               light(hay, 0.45) if i % 3 else dark(hay, 0.85), 4))
    for bx in (x0 + w * 0.28, x0 + w * 0.72):
        out.append(rect(bx - 9, y0 - 2, 18, h + 4, twine, rx=6, line=dark(twine), sw=4))
    return out


# ---------------------------------------------------------------- openers (round badges over the front hoof)

def badge(s, colour, drawing):
    c = s.w / 2
    s.add(circle(c, c, c - 8, "white", dark(colour), 10), circle(c, c, c - 24, light(colour, 0.6)), drawing)


HOOF_SHAPE = "M -40,-40 Q 0,-48 40,-40 Q 54,8 60,40 Q 64,58 46,58 L -46,58 Q -64,58 -60,40 Q -54,8 -40,-40 Z"


def hoof_front(fill=HOOF, sw=8):
    """The lower leg and hoof seen from the front, about 130 x 210 around (0, 0): the pink leg narrowing to a
    fluffy fetlock, the hoof with a shine and a lighter rim where it meets the ground."""
    fluff = light(PINK, 0.35)
    return [path("M -38,-94 L 38,-94 Q 33,-62 30,-34 L -30,-34 Q -33,-62 -38,-94 Z", PINK, dark(PINK), sw),
            outlined(lambda f, l, w: [circle(x, -38, 15, f, l, w) for x in (-30, -10, 10, 30)], fluff, sw * 0.7),
            path(HOOF_SHAPE, fill, dark(fill), sw),
            path("M -40,-38 Q 0,-28 40,-38", "none", dark(fill, 0.8), 6),
            path("M -52,44 Q 0,52 52,44", "none", light(fill, 0.35), 7),
            path("M -30,-22 Q -40,10 -42,36", "none", light(fill, 0.4), 7)]


@sprite("pony/opener_foot", 200, 200)
def opener_foot(s):
    badge(s, "water", [place(hoof_front(), 92, 110, 0.8), place(ic.magnifier(5), 122, 90, 0.7)])


@sprite("pony/opener_hoof", 200, 200)
def opener_hoof(s):
    badge(s, "coral", [place(hoof_front(), 100, 104, 0.85)] +
          [place(circle(0, 0, 11, c, dark(c), 3), x, y) for (x, y), c in
           zip(((76, 94), (104, 84), (128, 104), (96, 118)), ("coral", "yellow", "mint", "medicine"))])


# ---------------------------------------------------------------- first check: the hoof from below

@sprite("pony/hoof_closeup", 800, 640)
def hoof_closeup(s):
    s.add(rect(8, 8, 784, 624, "cream", rx=60, line=dark("cream", 0.8), sw=10),
          rect(40, 40, 720, 560, light("sky", 0.6), rx=44))
    wall = HOOF
    s.add(path("M 400,70 C 600,70 680,230 660,400 C 648,520 560,580 400,580 C 240,580 152,520 140,400 "
               "C 120,230 200,70 400,70 Z", wall, dark(wall), 14),
          path("M 400,116 C 566,116 622,250 606,396 C 596,492 528,534 400,534 C 272,534 204,492 194,396 "
               "C 178,250 234,116 400,116 Z", light("sand", 0.2), dark("sand", 0.8), 6),
          path("M 400,250 L 470,500 Q 400,470 330,500 Z", light("pink", 0.35), dark("pink", 0.8), 6))
    # a friendly silver shoe all round the wall, from heel to heel, with rounded heels and its nail holes
    s.add(tube("M 214,516 C 150,420 150,170 400,112 C 650,170 650,420 586,516", ic.SILVER, 40, 8),
          stroke_path("M 196,400 C 190,260 250,160 400,132", light(ic.SILVER, 0.5), 6))
    for t in (0.1, 0.26, 0.42, 0.58, 0.74, 0.9):
        a = pi * (1 - t)
        s.add(ellipse(400 + 212 * cos(a), 330 - 196 * sin(a) + (40 if abs(t - 0.5) > 0.3 else 0), 6, 9,
                      dark(ic.SILVER, 0.6)))


@sprite("pony/mud_patch", 320, 240)
def mud_patch(s):
    def blob(f, l, w):
        return [ellipse(160, 130, 130, 80, f, l, w), circle(80, 100, 56, f, l, w), circle(230, 96, 60, f, l, w),
                circle(150, 70, 50, f, l, w), circle(250, 170, 40, f, l, w)]
    s.add(outlined(blob, MUD, 6))
    for x, y, r in ((110, 90, 14), (200, 80, 10), (230, 150, 16), (130, 160, 9)):
        s.add(circle(x, y, r, light(MUD, 0.35)), circle(x - r * 0.3, y - r * 0.3, r * 0.3, "white", opacity=0.6))


@sprite("pony/plastic_patch", 280, 220)
def plastic_patch(s):
    film = light("sky", 0.3)
    s.add(path("M 30,60 L 110,20 L 200,40 L 260,90 L 240,170 L 160,200 L 70,190 L 20,130 Z", film,
               dark("sky", 0.75), 7, opacity=0.92),
          stroke_path("M 60,70 L 120,110 L 90,160", dark("sky", 0.8), 5),
          stroke_path("M 150,50 L 170,120 L 230,140", dark("sky", 0.8), 5),
          path("M 60,58 L 108,34 L 140,44 L 84,76 Z", "white", opacity=0.6))


# ---------------------------------------------------------------- tools

@sprite("pony/brush", 240, 240)
def brush(s):
    # bristles at the lower left, where the brush rubs
    s.add(place([rect(-90, -10, 180, 40, "wood", rx=18, line=dark("wood"), sw=7),
                 rect(-84, 26, 168, 10, dark("wood", 0.85), rx=5)] +
                [rect(-80 + i * 17, 34, 9, 34, "yellow", rx=4, line=dark("yellow"), sw=3) for i in range(10)] +
                [tube("M 0,-10 Q 10,-70 60,-84", "coral", 22, 6)], 120, 120, rot=30))


@sprite("pony/hammer", 240, 240)
def hammer(s):
    # a soft rubber mallet: its head at the lower left
    s.add(place([tube("M 0,0 L 0,-130", "wood", 20, 6),
                 rect(-56, 0, 112, 60, "coral", rx=24, line=dark("coral"), sw=7),
                 rect(-46, 8, 30, 16, "white", rx=8, opacity=0.45)], 130, 150, rot=40))


@sprite("pony/cutter", 240, 240)
def cutter(s):
    # round-nosed nippers: the jaws at the lower left
    metal = ic.SILVER
    s.add(place([tube("M -10,0 Q -30,-60 -26,-120", "mint", 22, 6), tube("M 10,0 Q 30,-60 26,-120", "mint", 22, 6),
                 path("M -34,0 Q -44,40 -8,64 L 0,40 Z", metal, dark(metal, 0.65), 6),
                 path("M 34,0 Q 44,40 8,64 L 0,40 Z", metal, dark(metal, 0.65), 6),
                 circle(0, 6, 12, light(metal, 0.3), dark(metal, 0.65), 5)], 120, 110, rot=200))


@sprite("pony/sponge", 200, 160)
def sponge(s):
    s.add(rect(14, 20, 172, 120, "yellow", rx=36, line=dark("yellow"), sw=7))
    for x, y, r in ((50, 60, 10), (96, 46, 7), (140, 70, 12), (70, 104, 8), (124, 110, 9), (162, 44, 6)):
        s.add(circle(x, y, r, dark("yellow", 0.85)))


@sprite("pony/pipe", 260, 200)
def pipe(s):
    # a green hose coming from the right, its nozzle pointing left at (30, 100)
    s.add(tube("M 250,190 Q 200,100 150,104 L 90,100", "#5DBB63", 30, 7),
          rect(40, 76, 70, 48, "yellow", rx=14, line=dark("yellow"), sw=6),
          rect(20, 86, 30, 28, dark("yellow", 0.9), rx=8, line=dark("yellow"), sw=5))


@sprite("pony/towel", 220, 180)
def towel(s):
    s.add(rect(14, 14, 192, 152, "white", rx=30, line="#C9D3E0", sw=7))
    for i, c in enumerate(("coral", "mint", "coral")):
        s.add(rect(16, 44 + i * 40, 188, 16, c, opacity=0.85))


@sprite("pony/water_drop", 32, 32)
def water_drop(s):
    s.add(circle(16, 18, 11, "water"), ellipse(12, 14, 3, 4, "white"))


# ---------------------------------------------------------------- hoof treatment

@sprite("pony/hooves_panel", 1600, 640)
def hooves_panel(s):
    s.add(rect(8, 8, 1584, 624, "cream", rx=60, line=dark("cream", 0.8), sw=10),
          rect(40, 40, 1520, 560, light("mint", 0.65), rx=44))
    for x in (340, 800, 1260):
        s.add(place(hoof_front(), x, 330, 3.0))


@sprite("pony/hoof_sore", 400, 360)
def hoof_sore(s):
    # laid over a clean hoof of hooves_panel: dull, cracked, with a sore red patch
    dull = mix(HOOF, "#8A8A8A", 0.5)
    s.add(place([path(HOOF_SHAPE, dull, dark(dull), 3)], 200, 180, 3.0),
          stroke_path("M 150,90 L 172,150 L 150,200 L 176,260", dark(dull, 0.6), 9),
          stroke_path("M 260,110 L 240,170 L 262,230", dark(dull, 0.6), 9),
          ellipse(250, 280, 46, 26, "#F2566A", opacity=0.5))


DOT_COLOURS = ["coral", "yellow", "mint", "medicine", "#B388EB", "pink", "water"]
for _i, _c in enumerate(DOT_COLOURS):
    sprite(f"pony/dot_{_i}", 100, 100)(
        lambda s, c=_c: s.add(circle(50, 50, 42, c, dark(c), 7), ellipse(36, 34, 12, 8, "white", opacity=0.6)))


@sprite("pony/dot_mark", 80, 80)
def dot_mark(s):
    s.add(ic.rounded_poly(ic.star_points(40, 42, 34, 16), "yellow", 5, dark("yellow")))


@sprite("pony/hoof_heart", 80, 80)
def hoof_heart(s):
    s.add(place(ic.heart("coral", 1.0, 5), 40, 42))


@sprite("pony/colour_panel", 220, 260)
def colour_panel(s):
    s.add(rect(8, 8, 204, 244, "white", rx=40, line=dark("sky"), sw=9),
          place(ui_hand_small(), 110, 206, 0.5))


def ui_hand_small():
    return [path("M -20,30 L -20,-30 Q -20,-44 -8,-44 Q 4,-44 4,-30 L 4,-6 L 30,0 Q 42,4 40,18 L 34,40 L -20,40 Z",
                 "white", dark("sky"), 7)]


@sprite("pony/shoe_broken", 300, 240)
def shoe_broken(s):
    # the whole tilted shoe, its heels included, inside the picture (drawn 10 px lower than its old 200 px frame)
    metal = mix(ic.SILVER, "wood", 0.35)
    s.add(place([place(horseshoe(metal, None), 150, 110, 2.1, rot=12),
                 stroke_path("M 118,50 L 132,78 L 116,98", dark(metal, 0.55), 8),
                 stroke_path("M 200,120 L 230,100", dark(metal, 0.6), 9)], 0, 10))


@sprite("pony/leg", 400, 360)
def leg(s):
    # laid over the middle hoof of hooves_panel once its shoe is off: the hoof, freshly trimmed
    fresh = "#C99A6E"
    s.add(place([path(HOOF_SHAPE, fresh, dark(fresh), 8), path("M -40,-38 Q 0,-28 40,-38", "none", dark(fresh, 0.8), 6),
                 path("M -30,-22 Q -40,10 -42,36", "none", light(fresh, 0.4), 7)], 200, 180, 3.0))


@sprite("pony/leg_mud", 300, 200)
def leg_mud(s):
    s.add(place(ic.mud(4), 150, 100, 3.4))
