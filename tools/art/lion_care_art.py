"""The lion's other care rooms: the bath (tub, mud, foam, drops, sponge, hose, towel), the teeth close-up
(decay, sockets, replacement teeth, medicine, laser, brushing foam, tools) and the hair (tangles, brush)."""
import random
from math import cos, sin

import icons as ic
import vet_art as va
from registry import sprite
from scenery_art import H, W
from svgkit import circle, dark, ellipse, light, mix, outlined, path, place, rect, stroke_path, tube

MUD = "#8D6442"
TILE = light("mint", 0.55)
HOSE = "#4CAF50"


# ================================================================ the bath

@sprite("lion/bath_background", W, H)
def bath_background(s):
    # Tiled wall, a round mirror, a towel rail and a soft mat on the floor.
    s.add(rect(0, 0, W, H, light("sky", 0.7)))
    for y in range(0, 640, 80):
        for x in range((y // 80) % 2 * 40 - 40, W, 80):
            s.add(rect(x + 4, y + 4, 72, 72, TILE, rx=14, opacity=0.8))
    s.add(rect(0, 640, W, 20, light("wood", 0.55)), rect(0, 660, W, 340, light("wood", 0.25)))
    for y in (740, 830, 920):
        s.add(rect(0, y, W, 5, dark(light("wood", 0.25), 0.9)))
    s.add(circle(300, 250, 130, light("wood", 0.35)), circle(300, 250, 110, light("sky", 0.4)),
          ellipse(260, 200, 40, 22, "white", opacity=0.6),
          rect(1300, 200, 360, 16, light("wood", 0.2), rx=8),
          rect(1350, 216, 120, 190, light("coral", 0.35), rx=20), rect(1350, 330, 120, 20, "white", opacity=0.7),
          rect(1490, 216, 120, 150, light("water", 0.45), rx=20), rect(1490, 300, 120, 20, "white", opacity=0.7),
          ellipse(900, 930, 560, 60, light("pink", 0.55), opacity=0.7))
    for x, y, r in ((620, 120, 26), (700, 70, 16), (1160, 110, 22), (1230, 180, 14), (1100, 60, 12)):
        s.add(circle(x, y, r, "white", opacity=0.5), ellipse(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, "white"))


TUB = "white"
TUB_LINE = "#9FB3CC"


@sprite("lion/bathtub_back", 760, 300)
def bathtub_back(s):
    # The inside of the tub, behind the lion; the water line is at y 90.
    s.add(ellipse(380, 100, 360, 70, light("sky", 0.3), TUB_LINE, 10),
          ellipse(380, 108, 330, 52, light("water", 0.35)))


@sprite("lion/bathtub_front", 760, 300)
def bathtub_front(s):
    # The front of the tub, over the lion's legs: rim at y 100, feet at the bottom.
    s.add(path("M 20,100 Q 380,170 740,100 L 720,230 Q 700,270 650,270 L 110,270 Q 60,270 40,230 Z",
               TUB, TUB_LINE, 10),
          path("M 60,130 Q 380,190 700,130", "none", light("sky", 0.5), 10, opacity=0.8),
          ellipse(140, 280, 34, 18, "gold", dark("gold"), 7), ellipse(620, 280, 34, 18, "gold", dark("gold"), 7))
    for x, y, r in ((120, 96, 34), (190, 80, 26), (560, 84, 30), (640, 96, 24), (380, 110, 22)):
        s.add(circle(x, y, r, "white", TUB_LINE, 5), ellipse(x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.2,
                                                              light("sky", 0.6)))


@sprite("lion/mud", 140, 90)
def mud(s):
    s.add(place(ic.mud(), 70, 52, 1.9))


@sprite("lion/foam", 420, 360)
def foam(s):
    # A cloud of soap bubbles over the lion's body and mane.
    rng = random.Random(7)
    spots = [(rng.uniform(50, 370), rng.uniform(50, 310), rng.uniform(18, 42)) for _ in range(26)]

    def cloud(f, l, w):
        return [circle(x, y, r, f, l, w) for x, y, r in spots]
    s.add(outlined(cloud, "white", 3))
    for x, y, r in spots[::2]:
        s.add(circle(x, y, r * 0.55, light("sky", 0.75), opacity=0.7),
              ellipse(x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.18, "white"))


def drop(x, y, k=1.0, fill="water"):
    d = (f"M {x},{y - 22 * k} Q {x + 15 * k},{y} {x + 13 * k},{y + 8 * k} A {14 * k},{14 * k} 0 1 1 "
         f"{x - 13 * k},{y + 8 * k} Q {x - 15 * k},{y} {x},{y - 22 * k} Z")
    return [path(d, fill, dark(fill), 3 * k), ellipse(x - 5 * k, y + 4 * k, 3.5 * k, 6 * k, "white")]


@sprite("lion/water_drops", 420, 360)
def water_drops(s):
    rng = random.Random(11)
    for _ in range(22):
        s.add(drop(rng.uniform(40, 380), rng.uniform(40, 320), rng.uniform(0.8, 1.5)))


@sprite("lion/water_drop", 40, 48)
def water_drop(s):
    s.add(drop(20, 26, 0.95))


@sprite("lion/sponge", 180, 140)
def sponge(s):
    y = "yellow"
    s.add(rect(10, 14, 160, 112, y, rx=34, line=dark(y), sw=7),
          rect(10, 14, 160, 34, light(y, 0.3), rx=17))
    for x, yy, r in ((50, 78, 10), (92, 96, 8), (126, 70, 12), (70, 108, 6), (140, 104, 7), (100, 60, 6)):
        s.add(circle(x, yy, r, dark(y, 0.85)))
    s.add(place(ic.bubbles(3), 150, 22, 0.45))


@sprite("lion/hose", 240, 200)
def hose(s):
    # A green garden hose coiled at the lower right; the nozzle points up and to the left, its mouth at (34, 40).
    s.add(tube("M 200,190 Q 240,120 170,110 Q 110,104 92,84", HOSE, 26, 6),
          ellipse(196, 170, 40, 22, HOSE, dark(HOSE), 6),
          place([rect(-58, -20, 80, 40, "coral", rx=14, line=dark("coral"), sw=6),
                 rect(-74, -14, 22, 28, ic.SILVER, rx=6, line=dark(ic.SILVER, 0.65), sw=5),
                 rect(-30, -28, 14, 56, "yellow", rx=6, line=dark("yellow"), sw=5)], 96, 84, rot=40))


@sprite("lion/towel", 200, 160)
def towel(s):
    c = "coral"
    s.add(rect(10, 16, 180, 128, "cream", rx=30, line=dark(c, 0.8), sw=7))
    for x in (40, 90, 140):
        s.add(rect(x, 20, 20, 120, light(c, 0.25)))
    s.add(rect(10, 16, 180, 128, "none", rx=30, line=dark(c, 0.8), sw=7),
          path("M 20,40 Q 100,58 180,40", "none", "white", 6, opacity=0.6))


# ================================================================ the hair

@sprite("lion/tangled_mane", 500, 500)
def tangled_mane(s):
    # Messy, knotted tufts over the mane of lion_body (the head sits at (250, 188), scale 1.25): they cover the
    # neat mane underneath and fade away as the lion is brushed. A leaf and a twig are caught in them.
    rng = random.Random(5)
    tufts = []
    for i in range(18):
        a = (i + rng.uniform(-0.2, 0.2)) / 18 * 6.283
        r = rng.uniform(96, 118)
        tufts.append((250 + 1.25 * r * cos(a), 198 + 1.25 * r * sin(a), rng.uniform(34, 46)))
    shade = mix("mane", "wood", 0.3)

    def blobs(f, l, w):
        return [circle(x, y, r, f, l, w) for x, y, r in tufts]
    s.add(outlined(blobs, shade, 5))
    for x, y, r in tufts:
        for k in range(2):
            dx, dy = rng.uniform(-0.4, 0.4) * r, rng.uniform(-0.4, 0.4) * r
            s.add(stroke_path(f"M {x + dx - r * 0.5},{y + dy} Q {x + dx},{y + dy - r * 0.8} {x + dx + r * 0.45},"
                              f"{y + dy - r * 0.1} Q {x + dx + r * 0.1},{y + dy + r * 0.55} {x + dx - r * 0.15},"
                              f"{y + dy + r * 0.15}", dark("mane", 0.62), 5))
    s.add(place([path("M 0,-16 Q 18,-10 16,8 Q 0,4 0,-16 Z", "#7FA34A", dark("#7FA34A"), 3),
                 stroke_path("M 0,-16 L 12,4", dark("#7FA34A"), 2)], 120, 130, 1.4, rot=-30),
          place([stroke_path("M -24,0 L 24,0 M 6,0 L 16,-10", "wood", 6)], 380, 290, 1.2, rot=25))


@sprite("lion/bow", 160, 110)
def bow(s):
    s.add(place(ic.bow("pink", 6), 80, 55, 1.3))


@sprite("lion/hair_brush", 220, 220)
def hair_brush(s):
    # A round pink brush with a wooden handle; the bristles face down-left, their centre at (70, 80).
    s.add(tube("M 120,130 L 200,200", "wood", 30, 6),
          ellipse(80, 80, 74, 58, "pink", dark("pink"), 7),
          ellipse(80, 80, 56, 40, light("pink", 0.5)))
    for x, y in ((52, 64), (80, 60), (108, 66), (60, 88), (90, 90), (116, 92), (74, 112), (102, 112)):
        s.add(circle(x, y, 6, "white", dark("pink", 0.8), 3))


@sprite("lion/hair_curl", 40, 40)
def hair_curl(s):
    s.add(stroke_path("M 8,26 Q 12,6 26,10 Q 36,16 26,26 Q 18,30 18,20", dark("mane", 0.9), 6))


# ================================================================ the teeth

SOCKETS = (2, 3)   # upper teeth missing until the replacements are fitted


@sprite("lion/teeth_mouth", 900, 600)
def teeth_mouth(s):
    va.mouth(s, "sad", missing=SOCKETS)


@sprite("lion/closed_mouth", 500, 500)
def closed_mouth(s):
    # Drawn in the lion face's frame (head at (250, 188), scale 1.25), over its muzzle: the lips pressed shut
    # and a swollen, sore cheek. The tap that opens the mouth.
    def muzzle(fill, line, w):
        return [ellipse(-22, 46, 31, 25, fill, line, w), ellipse(24, 46, 33, 27, fill, line, w),
                ellipse(0, 64, 21, 15, fill, line, w)]
    face = [outlined(muzzle, "cream", 5.5),
            ellipse(36, 44, 16, 11, "#FF9AA2", opacity=0.75),
            path("M -15,24 Q 0,18 15,24 Q 13,37 0,41 Q -13,37 -15,24 Z", "#8A4B2A", "#5E321C", 4.4),
            ellipse(-5, 26, 5, 3, "#B97A55"),
            stroke_path("M -22,64 Q -12,58 -2,64 Q 8,70 20,62", "ink", 5),
            stroke_path("M 58,30 l 9,-6", "coral", 4), stroke_path("M 62,44 l 11,-2", "coral", 4),
            stroke_path("M 58,57 l 9,5", "coral", 4)]
    s.add(place(face, 250, 188, 1.25))


def tooth_shape(fill, line, sw=6):
    return path("M -32,-36 L 32,-36 L 31,16 Q 30,36 12,36 L -12,36 Q -30,36 -31,16 Z", fill, line, sw)


@sprite("lion/decay", 80, 80)
def decay(s):
    # Brown decay over a tooth: a stain and two little holes.
    c = "#9C6B3E"
    s.add(ellipse(40, 42, 26, 22, mix(c, "yellow", 0.35), opacity=0.9), ellipse(32, 36, 9, 8, c, dark(c), 3),
          ellipse(50, 50, 7, 6, c, dark(c), 3), circle(46, 30, 4, dark(c, 0.9)))


@sprite("lion/tooth_glow", 100, 100)
def tooth_glow(s):
    s.add(circle(50, 50, 44, "none", "yellow", 8), circle(50, 50, 36, "yellow", opacity=0.25))


@sprite("lion/tooth_new", 80, 80)
def tooth_new(s):
    s.add(place([tooth_shape("white", "#B8C4D6"), ellipse(-14, -8, 6, 14, light("sky", 0.7))], 40, 40))


REPLACEMENT = {"pink": "pink", "mint": "mint", "yellow": "yellow", "sky": "sky"}


def band_tooth(colour, k=1.0):
    return place([tooth_shape("white", "#B8C4D6"), rect(-31, -36, 62, 18, colour, rx=6, line=dark(colour), sw=4),
                  ellipse(-14, 4, 6, 12, light("sky", 0.7))], s=k)


for _c in REPLACEMENT:
    sprite(f"lion/tooth_spare_{_c}", 100, 100)(lambda s, c=_c: s.add(place(band_tooth(c, 1.2), 50, 50)))


def socket_outline(s, colour):
    s.add(place([path("M -32,-36 L 32,-36 L 31,16 Q 30,36 12,36 L -12,36 Q -30,36 -31,16 Z", "none", colour, 7,
                      stroke_dasharray="12 8"),
                 rect(-31, -36, 62, 18, colour, rx=6, opacity=0.6)], 40, 40))


sprite("lion/socket_pink", 80, 80)(lambda s: socket_outline(s, "pink"))
sprite("lion/socket_mint", 80, 80)(lambda s: socket_outline(s, "mint"))


@sprite("lion/tooth_panel", 300, 360)
def tooth_panel(s):
    # Four wells for the spare teeth, 140 px apart: (80, 100), (220, 100), (80, 260), (220, 260).
    s.add(rect(10, 10, 280, 340, light("wood", 0.4), rx=40, line=dark("wood"), sw=8),
          rect(30, 30, 240, 300, light("wood", 0.65), rx=28))
    for x, y in ((80, 100), (220, 100), (80, 260), (220, 260)):
        s.add(circle(x, y, 58, dark(light("wood", 0.65), 0.9)))


@sprite("lion/tooth_blue", 80, 80)
def tooth_blue(s):
    # Medicine gel over a tooth.
    s.add(place([tooth_shape(light("medicine", 0.35), dark("medicine"), 5),
                 ellipse(-12, -10, 7, 14, "white", opacity=0.7), circle(14, 14, 5, "white", opacity=0.6)], 40, 40))


@sprite("lion/tooth_white", 80, 80)
def tooth_white(s):
    s.add(place([tooth_shape("white", "#C8D4E6"), ellipse(-14, -8, 6, 14, light("sky", 0.7)),
                 place(ic.sparkle("yellow", 14), 20, -22)], 40, 40))


@sprite("lion/paste_foam", 90, 80)
def paste_foam(s):
    # Tooth-paste foam on one tooth.
    for x, y, r, c in ((30, 44, 20, "white"), (54, 38, 18, light("mint", 0.6)), (44, 58, 16, "white"),
                       (62, 58, 12, light("pink", 0.6))):
        s.add(circle(x, y, r, c, dark("sky", 0.85), 3), ellipse(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, "white"))


@sprite("lion/teeth_shine", 900, 600)
def teeth_shine(s):
    for x, y, r in ((200, 200, 30), (700, 190, 34), (450, 150, 22), (320, 470, 26), (600, 480, 22)):
        s.add(place(ic.sparkle("yellow", r), x, y))


@sprite("lion/decay_tool", 220, 220)
def decay_tool(s):
    # A dentist's polisher: coral handle, a round mint polishing head at (50, 50).
    s.add(tube("M 200,200 L 80,80", "coral", 34, 6), tube("M 96,96 L 66,66", ic.SILVER, 16, 5),
          circle(50, 50, 34, "mint", dark("mint"), 7), circle(50, 50, 18, light("mint", 0.5)),
          stroke_path("M 150,150 L 180,180", light("coral", 0.5), 8))


@sprite("lion/laser", 260, 160)
def laser(s):
    # A friendly laser pen: sky-blue body, the light comes out of its tip at (24, 80).
    s.add(rect(60, 44, 180, 72, "sky", rx=36, line=dark("sky"), sw=7),
          path("M 64,56 L 24,70 L 24,90 L 64,104 Z", ic.SILVER, dark(ic.SILVER, 0.65), 6),
          circle(150, 80, 18, "yellow", dark("yellow"), 5), rect(190, 60, 30, 40, light("sky", 0.5), rx=10))


@sprite("lion/laser_beam", 300, 120)
def laser_beam(s):
    # The beam, from its right end (the laser's tip) widening to the left.
    g = s.linear([(0, "yellow", 0.0), (60, light("yellow", 0.3), 0.6), (100, "white", 0.9)], 0, 0, 100, 0)
    s.add(path("M 300,50 L 0,0 L 0,120 L 300,70 Z", g), ellipse(292, 60, 10, 10, "white"))


@sprite("lion/toothbrush", 280, 120)
def toothbrush(s):
    # The bristles are at the left, centre (60, 50); mint handle to the right.
    s.add(rect(100, 44, 170, 32, "mint", rx=16, line=dark("mint"), sw=6),
          rect(20, 50, 100, 34, "mint", rx=12, line=dark("mint"), sw=6))
    for x in range(30, 112, 14):
        s.add(rect(x, 18, 10, 36, "white", rx=4, line="#B8C4D6", sw=3))
    s.add(path("M 26,22 Q 50,0 70,18 Q 92,2 112,20 L 112,30 L 26,30 Z", light("coral", 0.45), dark("coral", 0.8), 4))
