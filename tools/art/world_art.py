"""The pretend-play house: its long room, the furniture that takes things, the toys, the folded clothes, the vet
who visits with the animals, the character bar and the buttons that lead in and out.

The room is 54 x 13 world units (three screens wide), drawn at 50 pixels a unit (its sidecar says so); every
other sprite is at the usual 100 pixels a unit. World y = 0 is the middle of the screen; the floor line is at
y = -1.2 (FLOOR_Y). Objects the child touches carry an outline, the room does not.
"""
import icons as ic
from dress_art import PATTERNS, garment, shoe
from registry import sprite
from svgkit import circle, dark, ellipse, light, path, place, rect, stroke_path, tube
from ui_art import round_button

ROOM_W, ROOM_H, ROOM_PPU = 54, 13, 50
FLOOR_Y = -1.2
SW = 6


def rx(x):
    """Room pixels of a world x (the room's centre is x = 0)."""
    return (x + ROOM_W / 2) * ROOM_PPU


def ry(y):
    return (ROOM_H / 2 - y) * ROOM_PPU


# ---------------------------------------------------------------- the room

ZONES = (  # (left x, right x, wall colour, stripe colour): bedroom, play room, wardrobe corner
    (-27, -9, light("sky", 0.55), light("sky", 0.42)),
    (-9, 9, light("mint", 0.6), light("mint", 0.48)),
    (9, 27, light("pink", 0.72), light("pink", 0.6)),
)


def window(x, y, w, h):
    return [rect(rx(x) - w / 2 - 10, ry(y) - h / 2 - 10, w + 20, h + 20, light("wood", 0.45), rx=18),
            rect(rx(x) - w / 2, ry(y) - h / 2, w, h, light("sky", 0.2), rx=12),
            place([ellipse(0, 0, 40, 16, "white"), circle(-18, -8, 18, "white"), circle(12, -12, 22, "white")],
                  rx(x) - w * 0.15, ry(y) - h * 0.15),
            rect(rx(x) - 4, ry(y) - h / 2, 8, h, light("wood", 0.45)),
            rect(rx(x) - w / 2, ry(y) - 4, w, 8, light("wood", 0.45))]


def frame_picture(x, y, colour):
    return [rect(rx(x) - 40, ry(y) - 32, 80, 64, light("wood", 0.3), rx=8),
            rect(rx(x) - 30, ry(y) - 22, 60, 44, light(colour, 0.4), rx=4),
            place(ic.heart(colour, 0.7, 0), rx(x), ry(y))]


@sprite("world/room", ROOM_W * ROOM_PPU, ROOM_H * ROOM_PPU, {"pixelsPerUnit": ROOM_PPU})
def room(s):
    floor = ry(FLOOR_Y)
    for x0, x1, wall, stripe in ZONES:
        s.add(rect(rx(x0), 0, rx(x1) - rx(x0), floor, wall))
        for x in range(int(rx(x0)) + 20, int(rx(x1)), 60):
            s.add(rect(x, 0, 22, floor, stripe))
    # picture rail and the skirting board along the whole room
    s.add(rect(0, ry(4.2), rx(27), 8, light("wood", 0.55)), rect(0, floor - 22, rx(27), 22, light("wood", 0.25)))
    s.add(window(-20, 2.4, 170, 140), window(0, 3.3, 150, 110), window(20.5, 2.6, 120, 150))
    s.add(frame_picture(-14, 2.2, "coral"), frame_picture(7.4, 3.0, "medicine"), frame_picture(-5.6, 3.4, "gold"))
    # the floor: boards, and a round rug in each part of the room
    s.add(rect(0, floor, rx(27), ROOM_H * ROOM_PPU - floor, light("wood", 0.4)))
    for k in range(1, 7):
        y = floor + k * 40
        s.add(rect(0, y, rx(27), 3, light("wood", 0.28)))
    for x, colour in ((-19, "sky"), (0, "yellow"), (18, "pink")):
        s.add(ellipse(rx(x), ry(-3.4), 230, 48, light(colour, 0.35)),
              ellipse(rx(x), ry(-3.4), 200, 36, "none", "white", 5, opacity=0.55))
    # the walls between the parts: a soft pillar, where doors to other rooms can stand later
    for x in (-9, 9):
        s.add(rect(rx(x) - 14, 0, 28, floor, light("wood", 0.5), opacity=0.6))


@sprite("world/floor_under", 1800, 300)
def floor_under(s):
    """Below the room's floor, seen while the character bar is open."""
    s.add(rect(0, 0, 1800, 300, light("wood", 0.3)))
    for y in (40, 120, 200, 280):
        s.add(rect(0, y, 1800, 3, light("wood", 0.2)))


# ---------------------------------------------------------------- furniture

@sprite("world/bed", 460, 300)
def bed(s):
    w = "wood"
    s.add(rect(14, 40, 70, 250, w, rx=24, line=dark(w), sw=SW),             # head board
          rect(376, 110, 60, 180, w, rx=22, line=dark(w), sw=SW),           # foot board
          rect(40, 150, 380, 110, light("cream", 0.2), rx=30, line=dark("sand"), sw=SW),
          rect(150, 130, 270, 120, "sky", rx=30, line=dark("sky"), sw=SW),  # blanket
          ellipse(130, 145, 62, 34, "white", dark("sky", 0.8), SW),         # pillow
          rect(40, 250, 380, 26, dark(w, 0.9), rx=10))
    for x in (200, 260, 320, 380):
        s.add(circle(x, 180, 10, light("sky", 0.5)))


@sprite("world/chair", 180, 280)
def chair(s):
    c = "coral"
    s.add(rect(24, 10, 132, 140, c, rx=40, line=dark(c), sw=SW),
          rect(44, 30, 92, 96, light(c, 0.35), rx=30),
          rect(14, 140, 152, 44, c, rx=20, line=dark(c), sw=SW),
          rect(30, 180, 22, 92, dark(c, 0.9), rx=10), rect(128, 180, 22, 92, dark(c, 0.9), rx=10))


@sprite("world/shelf", 520, 70)
def shelf(s):
    s.add(rect(6, 6, 508, 34, "wood", rx=12, line=dark("wood"), sw=SW),
          path("M 60,40 L 60,64 L 100,40 Z", dark("wood", 0.9)), path("M 460,40 L 460,64 L 420,40 Z", dark("wood", 0.9)))


@sprite("world/basket_back", 280, 200)
def basket_back(s):
    s.add(ellipse(140, 70, 126, 40, dark("wood", 0.75)), stroke_path("M 40,80 Q 140,-40 240,80", dark("wood"), 14),
          stroke_path("M 40,80 Q 140,-40 240,80", "wood", 8))


@sprite("world/basket_front", 280, 200)
def basket_front(s):
    body = "M 14,70 L 266,70 L 236,190 Q 140,204 44,190 Z"
    s.add(path(body, "sand", dark("wood"), SW))
    for y in (100, 130, 160):
        s.add(stroke_path(f"M {20 + (y - 70) * 0.25},{y} L {260 - (y - 70) * 0.25},{y}", dark("sand", 0.8), 5))
    s.add(rect(8, 58, 264, 26, "wood", rx=13, line=dark("wood"), sw=SW))


@sprite("world/table", 360, 220)
def table(s):
    w = "wood"
    s.add(rect(10, 20, 340, 44, w, rx=18, line=dark(w), sw=SW), rect(22, 24, 316, 14, light(w, 0.3), rx=7),
          rect(44, 62, 28, 150, dark(w, 0.9), rx=12), rect(288, 62, 28, 150, dark(w, 0.9), rx=12))


@sprite("world/toybox", 280, 240)
def toybox(s):
    c = "medicine"
    s.add(rect(10, 60, 260, 170, c, rx=26, line=dark(c), sw=SW), rect(4, 40, 272, 44, light(c, 0.3), rx=20,
                                                                       line=dark(c), sw=SW),
          place(ic.star("yellow", 46, 6), 140, 150), circle(60, 200, 12, "white", opacity=0.4),
          place([circle(0, 0, 22, "coral", dark("coral"), 5), circle(-8, -8, 7, "white", opacity=0.5)], 70, 30),
          place(ic.star("mint", 24, 5), 200, 26))


@sprite("world/cabinet", 260, 300)
def cabinet(s):
    """The wall cabinet's inside and frame; its door swings open on the left."""
    w = "wood"
    s.add(rect(6, 6, 248, 288, w, rx=18, line=dark(w), sw=SW), rect(24, 24, 212, 252, dark(w, 0.75), rx=10),
          rect(24, 250, 212, 14, light(w, 0.2), rx=6))


HINGED = {"pivot": [0, 0.5]}  # the pivot on the left edge: the door turns about its hinge


@sprite("world/cabinet_door", 240, 280, HINGED)
def cabinet_door(s):
    c = "mint"
    s.add(rect(4, 4, 232, 272, c, rx=16, line=dark(c), sw=SW), rect(28, 28, 184, 224, light(c, 0.3), rx=12),
          circle(196, 140, 12, "gold", dark("gold"), 4), place(ic.star("white", 28, 4), 110, 140))


@sprite("world/music_box", 160, 130)
def music_box(s):
    """The bedroom's music box: a wooden box with a heart, a star on top that spins while it plays."""
    w = "pink"
    s.add(rect(8, 40, 144, 84, w, rx=16, line=dark(w), sw=SW), rect(4, 28, 152, 22, light(w, 0.3), rx=10,
          line=dark(w), sw=4), place(ic.heart("coral", 0.45, 0), 80, 86))


@sprite("world/music_box_star", 70, 70)
def music_box_star(s):
    s.add(place(ic.star("yellow", 30, 5), 35, 35))


@sprite("world/music_box_crank", 70, 30, {"pivot": [0.1, 0.5]})  # turns about its axle, at the left end
def music_box_crank(s):
    s.add(stroke_path("M 8,15 L 52,15", dark("grey"), 10), circle(8, 15, 7, "grey", dark("grey"), 3),
          circle(56, 15, 11, "gold", dark("gold"), 4))


@sprite("world/guitar", 120, 260)
def guitar(s):
    w = "coral"
    s.add(rect(50, 6, 20, 130, "wood", rx=6, line=dark("wood"), sw=4), rect(40, 2, 40, 26, dark("wood"), rx=8),
          ellipse(60, 150, 40, 34, w, dark(w), SW), ellipse(60, 208, 52, 46, w, dark(w), SW),
          circle(60, 176, 16, dark(w, 0.6)), rect(40, 224, 40, 10, dark("wood"), rx=4),
          stroke_path("M 55,20 L 55,228 M 65,20 L 65,228", "white", 2))


@sprite("world/rail", 560, 460)
def rail(s):
    w = "wood"
    s.add(rect(30, 30, 24, 420, w, rx=10, line=dark(w), sw=SW), rect(506, 30, 24, 420, w, rx=10, line=dark(w), sw=SW),
          rect(10, 430, 100, 24, dark(w, 0.9), rx=10), rect(450, 430, 100, 24, dark(w, 0.9), rx=10),
          rect(20, 30, 520, 20, "grey", rx=10, line=dark("grey"), sw=4))
    for x in (140, 280, 420):  # hangers, where the clothes hang
        s.add(stroke_path(f"M {x},40 Q {x + 18},60 {x},80", dark("grey"), 6),
              stroke_path(f"M {x - 60},118 L {x},80 L {x + 60},118 Z", dark("wood"), 8),
              stroke_path(f"M {x - 60},118 L {x},80 L {x + 60},118 Z", light("wood", 0.2), 4))


@sprite("world/drawers", 340, 280)
def drawers(s):
    c = "mint"
    s.add(rect(10, 10, 320, 250, c, rx=28, line=dark(c), sw=SW))
    for y in (40, 140):
        s.add(rect(30, y, 280, 84, light(c, 0.35), rx=18, line=dark(c), sw=4),
              ellipse(170, y + 42, 26, 11, "white", dark(c), 4))
    s.add(rect(30, 254, 36, 22, dark(c, 0.8), rx=8), rect(274, 254, 36, 22, dark(c, 0.8), rx=8))


# ---------------------------------------------------------------- the pen and its cap (a two-item holder)

@sprite("world/pen_case", 240, 110)
def pen_case(s):
    c = "yellow"
    s.add(rect(8, 30, 224, 72, c, rx=30, line=dark(c, 0.65), sw=SW), rect(28, 44, 184, 18, light(c, 0.5), rx=9))


@sprite("world/pen", 170, 44)
def pen(s):
    s.add(rect(30, 8, 132, 28, "coral", rx=12, line=dark("coral"), sw=5),
          path("M 34,8 L 6,22 L 34,36 Z", "sand", dark("sand", 0.7), 4), circle(10, 22, 5, "ink"))


@sprite("world/pen_cap", 80, 50)
def pen_cap(s):
    s.add(rect(6, 8, 66, 34, dark("coral", 0.85), rx=14, line=dark("coral", 0.6), sw=5),
          rect(20, 2, 40, 10, "ink", rx=5))


# ---------------------------------------------------------------- toys

def _gloss(x, y, r):
    return ellipse(x, y, r, r * 0.45, "white", opacity=0.35)


@sprite("world/ball", 140, 140)
def ball(s):
    s.add(circle(70, 70, 62, "coral", dark("coral"), SW),
          path("M 12,70 Q 70,40 128,70 Q 70,100 12,70 Z", "yellow"), circle(70, 70, 62, "none", dark("coral"), SW),
          _gloss(48, 40, 18))


@sprite("world/teddy", 160, 180)
def teddy(s):
    b = "mane"
    s.add(circle(38, 36, 24, b, dark(b), SW), circle(122, 36, 24, b, dark(b), SW),
          ellipse(80, 130, 58, 46, b, dark(b), SW), circle(80, 70, 48, b, dark(b), SW),
          ellipse(80, 88, 22, 16, light(b, 0.5)), circle(80, 82, 7, "ink"),
          circle(62, 62, 7, "ink"), circle(98, 62, 7, "ink"), circle(64, 60, 2.5, "white"), circle(100, 60, 2.5, "white"),
          stroke_path("M 72,96 Q 80,102 88,96", "ink", 4), ellipse(80, 136, 28, 22, light(b, 0.4)))


@sprite("world/blocks", 150, 140)
def blocks(s):
    for x, y, c, letter in ((10, 66, "medicine", "dot"), (80, 66, "mint", "star"), (44, 6, "gold", "heart")):
        s.add(rect(x, y, 62, 62, c, rx=10, line=dark(c), sw=SW))
        mid = (x + 31, y + 31)
        if letter == "dot":
            s.add(circle(*mid, 12, "white"))
        elif letter == "star":
            s.add(place(ic.star("white", 16, 0), *mid))
        else:
            s.add(place(ic.heart("white", 0.5, 0), *mid))


@sprite("world/duck", 150, 130)
def duck(s):
    y = "yellow"
    s.add(ellipse(80, 86, 62, 38, y, dark(y, 0.65), SW), circle(52, 44, 32, y, dark(y, 0.65), SW),
          path("M 20,44 L 0,52 L 20,58 Z", "coral", dark("coral"), 4), circle(46, 38, 6, "ink"),
          circle(48, 36, 2, "white"), path("M 90,80 Q 120,64 134,90 Q 110,104 90,80 Z", light(y, 0.3)))


@sprite("world/car", 180, 120)
def car(s):
    c = "water"
    s.add(path("M 14,80 L 14,54 Q 20,40 44,38 L 60,12 L 124,12 L 146,40 Q 170,44 170,62 L 170,80 Z", c, dark(c), SW),
          rect(68, 20, 24, 22, light("sky", 0.5), rx=5), rect(98, 20, 24, 22, light("sky", 0.5), rx=5),
          circle(50, 88, 20, "ink"), circle(50, 88, 8, "grey"), circle(136, 88, 20, "ink"), circle(136, 88, 8, "grey"),
          circle(162, 56, 6, "yellow"))


@sprite("world/drum", 150, 140)
def drum(s):
    c = "coral"
    s.add(rect(16, 40, 118, 80, c, rx=14, line=dark(c), sw=SW), ellipse(75, 40, 60, 18, "cream", dark(c), SW))
    for x in (30, 60, 90, 120):
        s.add(stroke_path(f"M {x},{52} L {x + 10},{112}", "white", 5))
    s.add(stroke_path("M 40,20 L 70,34", dark("wood"), 8), stroke_path("M 112,14 L 86,32", dark("wood"), 8))


@sprite("world/star_toy", 140, 140)
def star_toy(s):
    s.add(place(ic.star("yellow", 62, SW), 70, 74), circle(58, 70, 6, "ink"), circle(82, 70, 6, "ink"),
          stroke_path("M 60,88 Q 70,96 80,88", "ink", 4))


@sprite("world/rocket", 110, 170)
def rocket(s):
    s.add(path("M 55,8 Q 96,50 90,120 L 20,120 Q 14,50 55,8 Z", "white", dark("grey"), SW),
          circle(55, 66, 16, "sky", dark("sky"), 5),
          path("M 20,96 L 4,150 L 30,124 Z", "coral", dark("coral"), 5), path("M 90,96 L 106,150 L 80,124 Z", "coral",
                                                                              dark("coral"), 5),
          path("M 38,120 L 55,160 L 72,120 Z", "yellow", dark("yellow", 0.65), 4))


@sprite("world/wand", 80, 200)
def wand(s):
    s.add(rect(34, 60, 14, 134, "pink", rx=7, line=dark("pink"), sw=4), place(ic.star("yellow", 36, 5), 41, 40))


# ---------------------------------------------------------------- clothes lying about (folded)

for _i in range(len(PATTERNS)):
    sprite(f"world/folded_dress_{_i}", 160, 90)(lambda s, i=_i: s.add(
        place(garment([(-56, -26), (0, -22), (56, -26)], [(-62, 22), (0, 26), (62, 22)], i, 0.7), 80, 44)))
    sprite(f"world/folded_shoes_{_i}", 160, 110)(lambda s, i=_i: s.add(
        place(shoe(i, -32, 0, 52) + shoe(i, 32, 0, 52), 80, 100)))


# ---------------------------------------------------------------- the vet who visits

@sprite("world/vet", 500, 500)
def vet(s):
    skin, hair, coat = "#F3C9A5", "#7A4A2E", "white"
    s.add(rect(190, 400, 44, 86, "medicine", rx=18, line=dark("medicine"), sw=10),    # legs
          rect(266, 400, 44, 86, "medicine", rx=18, line=dark("medicine"), sw=10),
          ellipse(208, 484, 36, 14, "ink"), ellipse(292, 484, 36, 14, "ink"),
          path("M 160,230 Q 250,200 340,230 L 362,420 Q 250,440 138,420 Z", coat, dark("grey"), 10),  # coat
          stroke_path("M 250,226 L 250,424", dark("grey", 0.9), 5),
          place(ic.cross_badge(24, 4), 300, 290),
          tube("M 168,250 Q 120,310 128,360", coat, 34, 8), tube("M 332,250 Q 380,310 372,360", coat, 34, 8),
          circle(128, 368, 22, skin, dark(skin, 0.75), 8), circle(372, 368, 22, skin, dark(skin, 0.75), 8),
          stroke_path("M 214,232 Q 214,300 250,312 Q 286,300 286,232", "ink", 6),            # stethoscope
          circle(250, 318, 11, "grey", dark("grey"), 4),
          circle(250, 140, 84, skin, dark(skin, 0.75), 10),                                  # head
          path("M 166,136 Q 170,52 250,50 Q 334,52 336,136 Q 300,96 250,104 Q 200,96 166,136 Z", hair, dark(hair), 8),
          circle(220, 146, 12, "ink"), circle(280, 146, 12, "ink"), circle(224, 142, 4, "white"), circle(284, 142, 4, "white"),
          ellipse(196, 176, 16, 9, "coral", opacity=0.4), ellipse(304, 176, 16, 9, "coral", opacity=0.4),
          path("M 226,184 Q 250,208 274,184 Z", "#B0413E", dark("#B0413E"), 4))


# ---------------------------------------------------------------- the character bar and the buttons

@sprite("world/bar", 1800, 260)
def bar(s):
    c = light("wood", 0.15)
    s.add(rect(6, 6, 1788, 250, c, rx=60, line=dark("wood"), sw=10), rect(40, 24, 1720, 30, "white", rx=15, opacity=0.25))
    for k in range(6):
        s.add(ellipse(250 + k * 260, 214, 96, 20, dark(c, 0.9)))


def house_icon(roof="coral", wall="cream"):
    return [path("M -66,-4 L 0,-64 L 66,-4 Z", roof, dark(roof), 6),
            rect(-48, -10, 96, 70, wall, rx=8, line=dark(wall, 0.6), sw=6),
            rect(-16, 18, 32, 42, "wood", rx=6, line=dark("wood"), sw=5),
            rect(18, 4, 20, 20, light("sky", 0.3), rx=4, line=dark("sky"), sw=4)]


def friends_icon():
    out = []
    for x, colour in ((-34, "gold"), (34, "grey")):
        out += [circle(x, 0, 30, colour, dark(colour), 6), circle(x - 10, -6, 5, "ink"), circle(x + 10, -6, 5, "ink"),
                stroke_path(f"M {x - 10},10 Q {x},18 {x + 10},10", "ink", 4)]
    return out + [path("M -18,38 L 0,58 L 18,38 Z", "white")]


sprite("world/button_house", 240, 240)(lambda s: round_button(s, "gold", house_icon(), 1.0))
sprite("world/button_home", 160, 160)(lambda s: round_button(s, "sky", house_icon("coral", "white"), 0.95))
sprite("world/button_friends", 160, 160)(lambda s: round_button(s, "mint", friends_icon(), 0.95))
