"""The rooms next to the pretend-play house: the kitchen (and, shared by every room, the exit door with its
way-out sign). Each room is one screen, 18 x 10 world units, drawn at 50 pixels a unit (its sidecar says so);
every other sprite is at the usual 100 pixels a unit. Objects the child touches carry an outline.
"""
import math

import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, path, place, rect, stroke_path

ROOM_W, ROOM_H, ROOM_PPU = 18, 10, 50
ROOM_GEOMETRY = {"pixelsPerUnit": ROOM_PPU}
STANDS = {"pivot": [0.5, 0]}  # the pivot at the bottom middle: the sprite stands where it is placed
SW = 6
K = "rooms/"


def rx(x):
    return (x + ROOM_W / 2) * ROOM_PPU


def ry(y):
    return (ROOM_H / 2 - y) * ROOM_PPU


# ---------------------------------------------------------------- shared: the exit door and its sign

@sprite(K + "door_closed", 180, 360)
def door_closed(s):
    w = "wood"
    s.add(rect(6, 6, 168, 348, w, rx=20, line=dark(w), sw=SW),
          rect(28, 30, 124, 130, light(w, 0.25), rx=14), rect(28, 190, 124, 140, light(w, 0.25), rx=14),
          circle(140, 190, 13, "gold", dark("gold"), 4))


@sprite(K + "door_open", 180, 360)
def door_open(s):
    s.add(rect(6, 6, 168, 348, light("sky", 0.35), rx=20, line=dark("wood"), sw=SW),
          rect(6, 250, 168, 104, light("mint", 0.3), rx=6),
          place(ic.star("yellow", 22, 4), 70, 80), place(ic.star("white", 14, 3), 120, 130),
          path("M 6,6 L 46,28 L 46,338 L 6,354 Z", "wood", dark("wood"), SW))


@sprite(K + "sign", 130, 130)
def sign(s):
    s.add(circle(65, 65, 58, "mint", dark("mint"), SW), place(ic.arrow("right", "white", 6), 65, 65, 0.45))


# ---------------------------------------------------------------- the kitchen

@sprite(K + "kitchen", ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU, ROOM_GEOMETRY)
def kitchen(s):
    floor = ry(-3.4)
    s.add(rect(0, 0, ROOM_W * ROOM_PPU, floor, light("yellow", 0.62)))
    for x in range(0, ROOM_W * ROOM_PPU, 40):  # tiles behind the counter
        for y in range(int(ry(0.6)), int(floor), 40):
            s.add(rect(x + 2, y + 2, 36, 36, light("sky", 0.62 if (x + y) % 80 else 0.5), rx=6))
    s.add(rect(0, floor, ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU - floor, light("coral", 0.55)))
    for x in range(0, ROOM_W * ROOM_PPU, 60):
        s.add(rect(x, floor, 30, ROOM_H * ROOM_PPU - floor, light("coral", 0.45)))
    s.add(rect(0, floor - 10, ROOM_W * ROOM_PPU, 12, light("wood", 0.2)))
    # a window over the sink
    s.add(rect(rx(1.2) - 70, ry(3.6), 140, 100, light("wood", 0.4), rx=14),
          rect(rx(1.2) - 60, ry(3.6) + 10, 120, 80, light("sky", 0.25), rx=10),
          circle(rx(1.2) + 30, ry(3.6) + 35, 16, "yellow"))


@sprite(K + "fridge_body", 260, 520)
def fridge_body(s):
    c = "white"
    s.add(rect(6, 6, 248, 508, light("sky", 0.75), rx=26, line=dark("grey"), sw=SW),
          rect(22, 22, 216, 476, light("sky", 0.55), rx=16))
    for y in (190, 390):
        s.add(rect(22, y, 216, 12, c, rx=6, line=dark("grey", 0.9), sw=3))


# The fridge's two doors, the upper 3 units high and the lower 2, each 2.6 wide like the body. Open, a door stands
# edge-on at the hinge: only its strip at the right edge is drawn, in the same frame as the closed door.
def _fridge_door(height, badge):
    def draw(s):
        c = light("grey", 0.8)
        s.add(rect(6, 6, 248, height - 12, c, rx=26, line=dark("grey"), sw=SW),
              rect(200, height / 2 - 50, 22, 100, "grey", rx=10, line=dark("grey"), sw=4), badge)
    return draw


def _fridge_door_open(height):
    def draw(s):
        c = light("grey", 0.8)
        s.add(rect(205, 4, 50, height - 8, c, rx=14, line=dark("grey"), sw=SW),
              rect(218, height / 2 - 30, 24, 60, "grey", rx=8, line=dark("grey"), sw=3))
    return draw


for _door, _height, _badge in (("top", 300, place(ic.heart("coral", 0.5, 0), 90, 120)),
                               ("low", 200, place(ic.star("yellow", 24, 4), 100, 64))):
    sprite(K + "fridge_%s_door" % _door, 260, _height)(_fridge_door(_height, _badge))
    sprite(K + "fridge_%s_door_open" % _door, 260, _height)(_fridge_door_open(_height))


@sprite(K + "counter", 800, 340)
def counter(s):
    w = "wood"
    s.add(rect(0, 30, 800, 306, light(w, 0.35), rx=10, line=dark(w), sw=SW),
          rect(0, 4, 800, 38, light("grey", 0.5), rx=14, line=dark("grey"), sw=SW))
    for x in (20, 320):  # cupboard recesses
        s.add(rect(x, 60, 260, 230, dark(w, 0.8), rx=14))
    s.add(rect(640, 4, 120, 20, dark("grey", 0.9), rx=8),  # the sink
          rect(620, 60, 160, 230, light(w, 0.25), rx=14, line=dark(w), sw=4), circle(700, 175, 10, dark(w)))


@sprite(K + "cupboard_door", 270, 240)
def cupboard_door(s):
    c = "mint"
    s.add(rect(6, 6, 258, 228, c, rx=20, line=dark(c), sw=SW), rect(26, 26, 218, 188, light(c, 0.3), rx=14),
          circle(230, 120, 13, "white", dark(c), 4))


@sprite(K + "cupboard_door_open", 120, 240)
def cupboard_door_open(s):
    c = "mint"
    s.add(path("M 8,6 L 112,30 L 112,210 L 8,234 Z", c, dark(c), SW), circle(40, 120, 10, "white", dark(c), 3))


@sprite(K + "juicer", 160, 220)
def juicer(s):
    c = "coral"
    s.add(rect(20, 150, 120, 64, c, rx=20, line=dark(c), sw=SW),
          path("M 50,150 L 40,60 L 120,60 L 110,150 Z", light(c, 0.3), dark(c), SW),
          ellipse(80, 56, 60, 18, light("sky", 0.5), dark("grey"), SW), rect(130, 96, 26, 16, dark(c), rx=6))


# The juicer's lid: a clear dome over the fruit bowl (the fruit shows through), and the same dome tipped back on
# its hinge at the bowl's right rim when open.
def _lid_dome():
    c = "sky"
    return [path("M 14,92 Q 14,20 80,16 Q 146,20 146,92 Z", light(c, 0.55), dark(c), SW, opacity=0.5),
            path("M 14,92 Q 14,20 80,16 Q 146,20 146,92 Z", "none", dark(c), SW),
            rect(6, 86, 148, 16, c, rx=8, line=dark(c), sw=4),
            circle(80, 14, 11, "coral", dark("coral"), 4),
            stroke_path("M 40,70 Q 40,40 62,32", "white", 7, opacity=0.8)]


@sprite(K + "juicer_lid", 160, 110)
def juicer_lid(s):
    s.add(_lid_dome())


@sprite(K + "juicer_lid_open", 120, 130)
def juicer_lid_open(s):
    # turned up about the hinge at its right rim (bottom left here), a little smaller as it leans back
    s.add(place(place(_lid_dome(), -146, -94), 12, 122, 0.75, rot=100))


@sprite(K + "juicer_button", 80, 80)
def juicer_button(s):
    s.add(circle(40, 40, 32, "yellow", dark("gold"), SW), path("M 30,24 L 56,40 L 30,56 Z", "white"))


@sprite(K + "jug", 130, 160)
def jug(s):
    glass = light("sky", 0.4)
    s.add(path("M 20,20 L 110,20 L 100,150 L 30,150 Z", glass, dark("sky"), SW, opacity=0.55),
          path("M 20,20 L 110,20 L 100,150 L 30,150 Z", "none", dark("sky"), SW),
          path("M 110,22 L 128,10 L 112,40 Z", glass, dark("sky"), 4),
          stroke_path("M 26,46 Q -6,80 30,116", dark("sky"), 10))


@sprite(K + "glass", 90, 120)
def glass(s):
    s.add(path("M 10,10 L 80,10 L 70,112 L 20,112 Z", light("sky", 0.45), dark("sky"), SW, opacity=0.45),
          path("M 10,10 L 80,10 L 70,112 L 20,112 Z", "none", dark("sky"), SW))


# A child's clear beaker with a red handle and rim: the water inside shows through it.
@sprite(K + "cup", 100, 100)
def cup(s):
    body = "M 16,14 L 72,14 L 66,92 L 22,92 Z"
    s.add(stroke_path("M 70,30 Q 96,32 92,52 Q 88,72 66,72", dark("coral"), 16),
          stroke_path("M 70,30 Q 96,32 92,52 Q 88,72 66,72", "coral", 9),
          path(body, light("sky", 0.45), dark("sky"), SW, opacity=0.45), path(body, "none", dark("sky"), SW),
          rect(12, 8, 64, 12, "coral", rx=6, line=dark("coral"), sw=3))


@sprite(K + "cup_water", 100, 100, STANDS)
def cup_water(s):
    s.add(rect(0, 0, 100, 100, "water"), rect(0, 0, 100, 16, light("water", 0.45)))


JUICES = (("apple", "germ"), ("banana", "yellow"), ("orange", "mane"), ("melon", "coral"))


def _juice(colour):
    def draw(s):
        s.add(rect(0, 0, 100, 100, colour), rect(0, 0, 100, 14, light(colour, 0.4)))
    return draw


for _name, _colour in JUICES:
    sprite(K + "juice_" + _name, 100, 100, STANDS)(_juice(_colour))


@sprite(K + "apple", 100, 100)
def apple(s):
    s.add(circle(50, 56, 38, "germ", dark("germ"), SW), path("M 50,20 Q 70,4 78,18 Q 62,26 50,20 Z", "mint"),
          stroke_path("M 50,22 L 48,10", dark("wood"), 6), ellipse(36, 44, 10, 6, "white", opacity=0.45))


@sprite(K + "banana", 110, 100)
def banana(s):
    s.add(path("M 12,30 Q 40,92 100,70 Q 96,60 90,62 Q 44,70 26,24 Z", "yellow", dark("gold"), SW),
          rect(14, 18, 14, 14, dark("wood"), rx=4))


@sprite(K + "orange", 100, 100)
def orange(s):
    s.add(circle(50, 54, 40, "mane", dark("mane"), SW), ellipse(56, 14, 14, 7, "mint"),
          ellipse(36, 40, 10, 6, "white", opacity=0.45))


@sprite(K + "melon", 120, 90)
def melon(s):
    s.add(path("M 8,20 L 112,20 Q 60,120 8,20 Z", "germ", dark("germ"), SW),
          path("M 18,24 L 102,24 Q 60,96 18,24 Z", "coral"))
    for x in (40, 60, 80):
        s.add(ellipse(x, 40, 4, 6, "ink"))


@sprite(K + "cake_raw", 140, 100)
def cake_raw(s):
    s.add(rect(10, 40, 120, 54, "grey", rx=14, line=dark("grey"), sw=SW),
          ellipse(70, 42, 58, 16, light("cream", 0.1), dark("sand"), 4))


@sprite(K + "cake_baked", 140, 100)
def cake_baked(s):
    s.add(rect(10, 40, 120, 54, "grey", rx=14, line=dark("grey"), sw=SW),
          path("M 14,46 Q 70,-8 126,46 Z", "mane", dark("mane"), SW), ellipse(70, 14, 30, 8, "pink"),
          circle(70, 6, 8, "coral"))


@sprite(K + "oven", 260, 340)
def oven(s):
    c = "grey"
    s.add(rect(6, 6, 248, 328, light(c, 0.5), rx=22, line=dark(c), sw=SW),
          rect(20, 18, 220, 56, light(c, 0.2), rx=14))
    for x, col in ((60, "coral"), (130, "yellow"), (200, "mint")):
        s.add(circle(x, 46, 18, col, dark(col), 4))
    s.add(rect(26, 100, 208, 210, dark(c, 0.55), rx=16), rect(36, 220, 188, 8, light(c, 0.3)))


@sprite(K + "oven_door", 240, 240)
def oven_door(s):
    c = "grey"
    s.add(rect(6, 6, 228, 228, light(c, 0.6), rx=18, line=dark(c), sw=SW),
          rect(36, 60, 168, 120, light("sky", 0.3), rx=14, line=dark(c), sw=4),
          rect(50, 18, 140, 18, dark(c, 0.9), rx=9))


@sprite(K + "oven_door_open", 120, 240)
def oven_door_open(s):
    c = "grey"
    s.add(path("M 8,6 L 112,30 L 112,210 L 8,234 Z", light(c, 0.6), dark(c), SW),
          rect(70, 60, 14, 120, dark(c, 0.9), rx=6))


@sprite(K + "oven_glow", 200, 140)
def oven_glow(s):
    s.add(rect(0, 0, 200, 140, "mane", rx=20, opacity=0.75), ellipse(100, 70, 80, 50, "yellow", opacity=0.8))


@sprite(K + "hearth", 180, 130)
def hearth(s):
    s.add(path("M 10,120 L 30,40 L 150,40 L 170,120 Z", "coral", dark("coral"), SW))
    for x in (48, 90, 132):
        s.add(rect(x - 16, 70, 32, 18, dark("coral", 0.85), rx=4))
    s.add(ellipse(90, 42, 64, 12, dark("ink", 1.0)))


@sprite(K + "wood", 120, 50)
def wood(s):
    s.add(rect(6, 8, 108, 34, "wood", rx=16, line=dark("wood"), sw=SW), circle(96, 25, 10, light("wood", 0.4)))


@sprite(K + "lighter", 100, 70)
def lighter(s):
    s.add(rect(10, 24, 70, 40, "medicine", rx=12, line=dark("medicine"), sw=SW),
          rect(70, 14, 26, 18, "grey", rx=6, line=dark("grey"), sw=4))


@sprite(K + "flame", 60, 60)
def flame(s):
    s.add(path("M 30,4 Q 54,34 30,56 Q 6,34 30,4 Z", "mane"), path("M 30,24 Q 42,40 30,52 Q 18,40 30,24 Z", "yellow"))


@sprite(K + "bubble_machine", 160, 130)
def bubble_machine(s):
    c = "pink"
    s.add(rect(10, 50, 140, 74, c, rx=22, line=dark(c), sw=SW), circle(120, 40, 26, light("sky", 0.5), dark("sky"), SW),
          circle(50, 88, 12, "white", dark(c), 4))


@sprite(K + "bubble", 50, 50)
def bubble(s):
    s.add(circle(25, 25, 20, "white", "white", 3, opacity=0.55), ellipse(18, 17, 6, 4, "white"))


def _bottle(colour):
    def draw(s):
        s.add(rect(14, 36, 52, 70, colour, rx=14, line=dark(colour), sw=SW), rect(28, 10, 24, 30, "white", rx=6,
                                                                                   line=dark("grey"), sw=4))
    return draw


for _name, _colour in (("blue", "medicine"), ("red", "coral")):
    sprite(K + "bottle_" + _name, 80, 110)(_bottle(_colour))


@sprite(K + "curtain", 300, 190, {"pivot": [0, 0.5]})  # slides from its left edge
def curtain(s):
    c = "pink"
    s.add(rect(0, 0, 300, 24, dark("wood", 0.9), rx=10))
    for x in range(0, 300, 50):
        s.add(path(f"M {x},20 L {x + 50},20 L {x + 46},186 Q {x + 25},176 {x + 4},186 Z", c, dark(c), 4))


@sprite(K + "lamp", 140, 160)
def lamp(s):
    s.add(stroke_path("M 70,0 L 70,60", dark("grey"), 6), path("M 20,130 L 48,60 L 92,60 L 120,130 Z", "yellow",
                                                                 dark("gold"), SW), circle(70, 136, 14, "white"))


@sprite(K + "lamp_glow", 300, 300)
def lamp_glow(s):
    for r, a in ((140, 0.15), (100, 0.2), (60, 0.3)):
        s.add(circle(150, 150, r, "yellow", opacity=a))


@sprite(K + "tap", 120, 110)
def tap(s):
    s.add(rect(10, 20, 24, 60, "grey", rx=8, line=dark("grey"), sw=4),
          path("M 30,30 L 100,30 Q 112,30 112,44 L 112,70 L 94,70 L 94,48 L 30,48 Z", "grey", dark("grey"), SW),
          rect(50, 4, 40, 16, "coral", rx=8, line=dark("coral"), sw=4))


@sprite(K + "drop", 30, 40)
def drop(s):
    s.add(path("M 15,2 Q 28,24 15,38 Q 2,24 15,2 Z", "water"))


# ---------------------------------------------------------------- the garden

@sprite(K + "garden", ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU, ROOM_GEOMETRY)
def garden(s):
    ground = ry(-2.0)
    s.add(rect(0, 0, ROOM_W * ROOM_PPU, ground, light("sky", 0.35)),
          circle(rx(6.5), ry(3.6), 46, "yellow"),
          ellipse(rx(-3), ry(3.4), 70, 24, "white"), ellipse(rx(2), ry(2.8), 56, 20, "white"))
    for x in range(0, ROOM_W * ROOM_PPU, 34):  # the fence
        s.add(rect(x + 4, ry(0.2), 22, ry(-2.0) - ry(0.2), light("wood", 0.35), rx=8))
    s.add(rect(0, ry(-0.5), ROOM_W * ROOM_PPU, 10, light("wood", 0.2)),
          rect(0, ground, ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU - ground, light("germ", 0.3)))
    for x in range(10, ROOM_W * ROOM_PPU, 70):
        s.add(path(f"M {x},{ground + 40} l 6,-14 l 6,14 Z", dark("germ", 0.9)))


def _soil(fill):
    def draw(s):
        s.add(ellipse(150, 70, 144, 60, fill, dark("wood", 0.8), SW))
    return draw


sprite(K + "bed_soil", 300, 140)(_soil(dark("wood", 0.95)))
sprite(K + "bed_mound", 300, 140)(lambda s: s.add(ellipse(150, 74, 144, 58, dark("wood", 0.95), dark("wood", 0.7), SW),
                                                  ellipse(150, 60, 60, 24, "wood", dark("wood", 0.8), 4)))


@sprite(K + "bed_dug", 300, 140)
def bed_dug(s):
    s.add(ellipse(150, 70, 144, 60, dark("wood", 0.95), dark("wood", 0.7), SW), ellipse(150, 74, 50, 22, "ink"),
          ellipse(240, 50, 46, 26, "wood", dark("wood", 0.8), 4))


def _flower(petal):
    def draw(s):
        s.add(stroke_path("M 60,190 L 60,80", dark("germ"), 10), ellipse(84, 150, 22, 10, "germ"),
              ellipse(36, 130, 22, 10, "germ"))
        for k in range(6):
            a = math.radians(k * 60)
            s.add(circle(60 + 28 * math.cos(a), 60 + 28 * math.sin(a), 20, petal, dark(petal), 4))
        s.add(circle(60, 60, 18, "yellow", dark("gold"), 4))
    return draw


for _k, _petal in enumerate(("pink", "medicine")):
    sprite(K + "flower_%d" % _k, 120, 200, STANDS)(_flower(_petal))
@sprite(K + "shovel", 90, 200)
def shovel(s):
    s.add(rect(38, 6, 14, 120, "wood", rx=6, line=dark("wood"), sw=4), rect(20, 4, 50, 18, "coral", rx=8),
          path("M 14,120 L 76,120 L 70,180 Q 45,200 20,180 Z", "grey", dark("grey"), SW))


@sprite(K + "shovel_dirt", 90, 200)
def shovel_dirt(s):
    s.add(ellipse(45, 150, 26, 16, dark("wood", 0.9)))


def _bag(colour, petal):
    def draw(s):
        s.add(path("M 14,30 L 86,30 L 92,126 L 8,126 Z", colour, dark(colour), SW),
              rect(14, 18, 72, 16, light(colour, 0.4), rx=6))
        s.add(circle(50, 78, 20, petal, dark(petal), 4), circle(50, 78, 8, "yellow"))
    return draw


for _k, (_c, _petal) in enumerate((("sand", "pink"), ("cream", "medicine"))):
    sprite(K + "seed_bag_%d" % _k, 100, 140)(_bag(_c, _petal))


@sprite(K + "seed", 24, 24)
def seed(s):
    s.add(ellipse(12, 12, 7, 10, dark("wood", 0.8)))


@sprite(K + "can", 200, 150)
def can(s):
    c = "mint"
    s.add(stroke_path("M 150,70 L 192,30", dark(c), 16), stroke_path("M 150,70 L 192,30", c, 10),
          rect(30, 40, 120, 104, c, rx=18, line=dark(c), sw=SW, opacity=0.6),
          stroke_path("M 40,44 Q 90,-10 140,44", dark(c), 10), rect(30, 40, 120, 104, "none", rx=18, line=dark(c), sw=SW))


@sprite(K + "can_water", 100, 100, STANDS)
def can_water(s):
    s.add(rect(0, 0, 100, 100, "water"))


@sprite(K + "garden_tap", 140, 300)
def garden_tap(s):
    s.add(rect(50, 40, 40, 256, "wood", rx=10, line=dark("wood"), sw=SW),
          path("M 70,70 L 126,70 Q 136,70 136,84 L 136,110 L 116,110 L 116,92 L 70,92 Z", "grey", dark("grey"), SW))


@sprite(K + "tap_handle", 110, 60)
def tap_handle(s):
    s.add(rect(10, 16, 90, 30, "coral", rx=14, line=dark("coral"), sw=SW), circle(55, 31, 9, "white"))


@sprite(K + "stream", 30, 200, {"pivot": [0.5, 1]})  # hangs from the tap
def stream(s):
    s.add(rect(6, 0, 18, 200, "water", rx=8, opacity=0.8))


@sprite(K + "puddle", 200, 60)
def puddle(s):
    s.add(ellipse(100, 30, 94, 24, light("water", 0.3), "water", 4))


@sprite(K + "gate_closed", 180, 300)
def gate_closed(s):
    w = "wood"
    for x in (14, 58, 102, 146):
        s.add(rect(x, 20, 26, 270, light(w, 0.1), rx=10, line=dark(w), sw=4))
    s.add(rect(6, 70, 168, 24, w, rx=8, line=dark(w), sw=4), rect(6, 210, 168, 24, w, rx=8, line=dark(w), sw=4))


@sprite(K + "gate_open", 180, 300)
def gate_open(s):
    w = "wood"
    s.add(rect(6, 20, 168, 270, light("germ", 0.45), rx=12), path("M 6,20 L 50,40 L 50,280 L 6,290 Z", w, dark(w), 4))


# the rabbit hutch on its legs, the frame its gate slides into, the gate, its two lights, who lives there,
# and the carrot hook on the fence

@sprite(K + "hutch", 340, 470)
def hutch(s):
    w = "wood"
    for x in (22, 288):  # legs
        s.add(rect(x, 240, 30, 226, w, rx=8, line=dark(w), sw=4))
    s.add(rect(12, 78, 316, 180, w, rx=14, line=dark(w), sw=SW),
          rect(30, 92, 280, 150, light("sand", 0.35), rx=8),
          rect(30, 206, 280, 36, light("yellow", 0.35), rx=6),  # straw
          path("M 0,86 L 170,8 L 340,86 Z", "coral", dark("coral"), SW))
    for x in (40, 86, 130, 196, 250, 292):
        s.add(stroke_path(f"M {x},236 l 10,-14", dark("yellow", 0.9), 3))
    for x in (120, 220):  # the lamps, unlit
        s.add(circle(x, 50, 17, light("grey", 0.3), dark("grey"), 4))


@sprite(K + "hutch_run", 300, 410)
def hutch_run(s):
    w = "wood"
    s.add(rect(8, 6, 40, 400, w, rx=10, line=dark(w), sw=4),
          rect(8, 6, 290, 24, w, rx=8, line=dark(w), sw=4), rect(8, 172, 290, 24, w, rx=8, line=dark(w), sw=4))


@sprite(K + "hutch_gate", 290, 160)
def hutch_gate(s):
    w = "wood"
    for x in range(36, 270, 32):
        s.add(rect(x, 10, 8, 140, light("grey", 0.2), rx=4))
    s.add(rect(4, 4, 282, 152, "none", rx=12, line=w, sw=14), rect(4, 4, 282, 152, "none", rx=12, line=dark(w), sw=3),
          circle(258, 80, 10, "gold", dark("gold"), 3))


for _name, _c in (("lamp_red", "coral"), ("lamp_green", "germ")):
    sprite(K + _name, 40, 40)(lambda s, c=_c: s.add(circle(20, 20, 17, c, dark(c), 4), circle(14, 14, 5, light(c, 0.6))))


@sprite(K + "bunny", 120, 132)
def bunny(s):
    b, e = "white", "pink"
    s.add(place([ellipse(36, 30, 11, 28, b, dark("grey"), 4), ellipse(64, 30, 11, 28, b, dark("grey"), 4),
          ellipse(36, 32, 5, 18, light(e, 0.3)), ellipse(64, 32, 5, 18, light(e, 0.3)),
          ellipse(50, 86, 38, 24, b, dark("grey"), 4), circle(50, 64, 26, b, dark("grey"), 4),
          circle(41, 60, 4.5, "ink"), circle(59, 60, 4.5, "ink"), circle(50, 70, 4, e),
          stroke_path("M 45,76 Q 50,80 55,76", "ink", 2.5), circle(80, 92, 9, light("grey", 0.6))], 0, 0, 1.2))


@sprite(K + "chick", 90, 90)
def chick(s):
    y = "yellow"
    s.add(ellipse(46, 58, 34, 28, y, dark(y, 0.65), 4), circle(46, 34, 22, y, dark(y, 0.65), 4),
          path("M 62,34 L 78,38 L 62,44 Z", "coral", dark("coral"), 3), circle(52, 30, 4, "ink"),
          stroke_path("M 36,84 l 0,4 M 56,84 l 0,4", "coral", 4), path("M 20,56 Q 36,48 44,64 Q 30,70 20,56 Z", light(y, 0.3)))


@sprite(K + "carrot", 78, 143)
def carrot(s):
    s.add(place([path("M 30,20 L 22,0 M 30,20 L 38,0 M 30,20 L 30,0", "none", dark("germ"), 6),
          path("M 14,28 Q 30,16 46,28 L 32,106 Q 30,110 28,106 Z", "mane", dark("mane"), 4),
          stroke_path("M 22,52 l 8,2 M 36,72 l -8,2", dark("mane"), 3)], 0, 0, 1.3))


@sprite(K + "carrot_hook", 140, 160)
def carrot_hook(s):
    w = "wood"
    s.add(rect(10, 10, 120, 60, w, rx=12, line=dark(w), sw=4), circle(30, 40, 5, dark(w)), circle(110, 40, 5, dark(w)),
          stroke_path("M 70,60 L 70,84 Q 70,96 82,92", dark("grey"), 8))


@sprite(K + "blank", 20, 20, STANDS)
def blank(s):
    """Nothing to see: a flower before its seeds are sown."""


# ---------------------------------------------------------------- the party room

@sprite(K + "party", ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU, ROOM_GEOMETRY)
def party(s):
    floor = ry(-2.6)
    s.add(rect(0, 0, ROOM_W * ROOM_PPU, floor, light("spot", 0.7)))
    for x in range(0, ROOM_W * ROOM_PPU, 90):
        s.add(path(f"M {x},{ry(4.4)} L {x + 45},{ry(3.7)} L {x + 90},{ry(4.4)}", "none", dark("wood"), 3),
              path(f"M {x + 30},{ry(4.1)} l 15,28 l 15,-28 Z", ("coral", "yellow", "mint", "sky")[(x // 90) % 4]))
    s.add(rect(0, floor, ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU - floor, light("wood", 0.45)))
    for y in range(int(floor) + 30, ROOM_H * ROOM_PPU, 40):
        s.add(rect(0, y, ROOM_W * ROOM_PPU, 3, light("wood", 0.3)))


@sprite(K + "easel", 340, 380)
def easel(s):
    w = "wood"
    s.add(stroke_path("M 60,370 L 150,20", dark(w), 16), stroke_path("M 280,370 L 190,20", dark(w), 16),
          rect(20, 300, 300, 22, w, rx=8, line=dark(w), sw=4))


def _picture(shapes):
    def draw(s):
        s.add(*shapes)
    return draw


PICTURES = {
    "drawing_sun": [circle(130, 100, 50, "yellow", dark("gold"), 8)] + [
        stroke_path(f"M {130 + 70 * math.cos(math.radians(a))},{100 + 70 * math.sin(math.radians(a))} "
                    f"L {130 + 95 * math.cos(math.radians(a))},{100 + 95 * math.sin(math.radians(a))}", "mane", 8)
        for a in range(0, 360, 45)],
    "drawing_house": [rect(70, 90, 120, 90, "coral", line=dark("coral"), sw=8),
                      path("M 55,95 L 130,30 L 205,95 Z", "medicine", dark("medicine"), 8),
                      rect(115, 130, 30, 50, "wood")],
    "drawing_heart": [place(ic.heart("pink", 1.4, 8), 130, 105)],
}
for _name, _shapes in PICTURES.items():
    sprite(K + _name, 260, 200)(_picture(_shapes))


@sprite(K + "sheet", 280, 220)
def sheet(s):
    s.add(rect(4, 4, 272, 212, "white", rx=10, line=dark("grey"), sw=SW))


@sprite(K + "pencil", 60, 200)
def pencil(s):
    s.add(rect(16, 10, 28, 150, "yellow", rx=8, line=dark("gold"), sw=4),
          path("M 16,160 L 44,160 L 30,194 Z", "sand", dark("sand", 0.7), 4), circle(30, 190, 5, "ink"))


@sprite(K + "eraser", 110, 70)
def eraser(s):
    s.add(rect(6, 10, 98, 50, "pink", rx=14, line=dark("pink"), sw=SW), rect(6, 10, 40, 50, "white", rx=14))


@sprite(K + "bulb", 80, 110)
def bulb(s):
    s.add(circle(40, 66, 34, "white", dark("grey", 0.9), 4), rect(26, 6, 28, 26, "grey", rx=6))


@sprite(K + "star", 100, 100)
def star(s):
    s.add(place(ic.star("yellow", 40, 5), 50, 52))


@sprite(K + "card_face", 140, 190)
def card_face(s):
    s.add(rect(6, 6, 128, 178, "white", rx=16, line=dark("coral"), sw=SW), place(ic.heart("coral", 0.8, 5), 70, 95))


@sprite(K + "card_back", 140, 190)
def card_back(s):
    s.add(rect(6, 6, 128, 178, "medicine", rx=16, line=dark("medicine"), sw=SW),
          place(ic.star("white", 30, 4), 70, 95))


@sprite(K + "music_spot", 240, 80)
def music_spot(s):
    s.add(ellipse(120, 40, 114, 32, light("mint", 0.3), dark("mint"), SW), place(ic.note("mint", 4), 120, 40, 0.25))


def _radio(colour):
    def draw(s):
        s.add(rect(10, 40, 200, 120, colour, rx=22, line=dark(colour), sw=SW), circle(60, 100, 34, "white", dark(colour), 4),
              rect(120, 70, 70, 20, "white", rx=8), stroke_path("M 150,40 L 190,4", dark("grey"), 6))
    return draw


for _k, _c in enumerate(("coral", "mint", "sky")):
    sprite(K + "radio_%d" % _k, 220, 170)(_radio(_c))


# ---------------------------------------------------------------- the party room's spotlight on its jointed arm
# Each bone is drawn lying along +x with a bolt at both joints, 25 px in from its ends; the head's shade opens
# to +x from its joint at the left; the beam starts at the shade's mouth.
ARM_BONES = {"arm_lower": 2.0, "arm_upper": 1.7}


def _bone(length):
    def draw(s):
        w = int(length * 100)
        c = "medicine"
        s.add(rect(6, 9, w + 38, 32, light(c, 0.2), rx=16, line=dark(c), sw=SW),
              circle(25, 25, 11, "white", dark(c), 4), circle(25 + w, 25, 11, "white", dark(c), 4))
    return draw


for _name, _length in ARM_BONES.items():
    sprite(K + _name, int(_length * 100) + 50, 50)(_bone(_length))


@sprite(K + "arm_base", 180, 80)
def arm_base(s):
    c = "medicine"
    s.add(path("M 12,74 Q 20,26 90,22 Q 160,26 168,74 Z", c, dark(c), SW), circle(90, 22, 16, "yellow", dark("gold"), 4))


@sprite(K + "spot_head", 120, 110)
def spot_head(s):
    c = "yellow"
    s.add(path("M 14,34 L 62,14 L 112,4 L 112,106 L 62,96 L 14,76 Z", c, dark("gold"), SW),
          ellipse(112, 55, 9, 50, "white", dark("gold"), 4),
          circle(22, 55, 16, "coral", dark("coral"), 4), rect(48, 40, 22, 30, light(c, 0.5), rx=8))


@sprite(K + "spot_beam", 420, 240)
def spot_beam(s):
    g = s.linear([(0, "white", 0.75), (55, light("yellow", 0.4), 0.45), (100, "yellow", 0.0)], 0, 0, 100, 0)
    s.add(path("M 0,72 L 420,0 L 420,240 L 0,168 Z", g))


@sprite(K + "kite", 160, 200)
def kite(s):
    c = "sky"
    s.add(path("M 80,6 L 150,80 L 80,194 L 10,80 Z", c, dark(c), SW), path("M 80,6 L 80,194 M 10,80 L 150,80",
                                                                            "none", dark(c), 4),
          path("M 80,6 L 150,80 L 80,80 Z", light(c, 0.35)), path("M 10,80 L 80,194 L 80,80 Z", light(c, 0.35)),
          place(ic.star("yellow", 16, 3), 80, 80))


@sprite(K + "peg", 40, 70, STANDS)
def peg(s):
    s.add(path("M 8,6 L 32,6 L 26,64 L 20,70 L 14,64 Z", "wood", dark("wood"), 4), rect(4, 4, 32, 10, dark("wood"), rx=4))


@sprite(K + "crayon_box", 220, 130)
def crayon_box(s):
    c = "medicine"
    s.add(rect(14, 6, 24, 60, "coral", rx=8), rect(46, 2, 24, 64, "yellow", rx=8), rect(78, 8, 24, 58, "mint", rx=8),
          rect(6, 40, 208, 84, c, rx=16, line=dark(c), sw=SW), place(ic.star("white", 24, 4), 150, 82))


CRAYONS = ("coral", "yellow", "mint")
for _k, _c in enumerate(CRAYONS):
    def _crayon(s, colour=_c):
        s.add(rect(14, 30, 32, 150, colour, rx=8, line=dark(colour), sw=4), rect(14, 70, 32, 14, "white", opacity=0.6),
              path("M 14,32 L 30,2 L 46,32 Z", colour, dark(colour), 4))
    sprite(K + "crayon_%d" % _k, 60, 190)(_crayon)


def _balloon(colour):
    def draw(s):
        s.add(ellipse(40, 44, 34, 40, colour, dark(colour), SW), path("M 40,82 L 32,96 L 48,96 Z", colour, dark(colour), 4),
              ellipse(28, 30, 8, 13, "white", opacity=0.5))
    return draw


for _name, _colour in (("balloon_red", "coral"), ("balloon_yellow", "yellow")):
    sprite(K + _name, 80, 100)(_balloon(_colour))
