"""Backgrounds, 1800 x 1000 (18 x 10 world units). Backgrounds carry no outlines."""
from math import cos, sin, pi
import random

import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, mix, path, place, rect, stroke_path

W, H = 1800, 1000


def sky(s, top="sky", bottom=None):
    g = s.linear([(0, top), (100, bottom or light(top, 0.65))])
    s.add(rect(0, 0, W, H, g))


def cloud(x, y, k=1.0, opacity=0.95):
    return place([ellipse(0, 20, 110, 44, "white"), circle(-50, 4, 46, "white"), circle(10, -14, 60, "white"),
                  circle(66, 6, 42, "white")], x, y, k).replace("<g ", f'<g opacity="{opacity}" ', 1)


def sun(x, y, r=100):
    out = []
    for i in range(12):
        a = 2 * pi * i / 12
        out.append(place([ellipse(0, 0, r * 0.22, r * 0.5, light("yellow", 0.3))],
                         x + cos(a) * r * 1.45, y + sin(a) * r * 1.45, rot=i * 30 + 90))
    out += [circle(x, y, r * 1.15, light("yellow", 0.55)), circle(x, y, r, "yellow"),
            circle(x - r * 0.3, y - r * 0.3, r * 0.3, "white", opacity=0.35)]
    return out


def hill(y_left, y_peak, y_right, colour, x_peak=900):
    return path(f"M 0,{y_left} Q {x_peak},{2 * y_peak - (y_left + y_right) / 2} {W},{y_right} L {W},{H} L 0,{H} Z",
                colour)


def flowers(rng, n, y0, y1, colours=("coral", "pink", "yellow", "white")):
    out = []
    for _ in range(n):
        x, y = rng.uniform(40, W - 40), rng.uniform(y0, y1)
        c = rng.choice(colours)
        r = rng.uniform(7, 12)
        out += [circle(x + r * cos(a * pi / 2.5), y + r * sin(a * pi / 2.5), r * 0.7, c) for a in range(5)]
        out.append(circle(x, y, r * 0.55, "yellow" if c != "yellow" else "coral"))
    return out


def tree(x, y, k=1.0, leaf="mint"):
    return place([rect(-18, -20, 36, 140, "wood", rx=12),
                  circle(0, -90, 80, dark(leaf, 0.85)), circle(-60, -50, 60, dark(leaf, 0.85)),
                  circle(60, -50, 60, dark(leaf, 0.85)), circle(-20, -110, 56, leaf), circle(30, -80, 50, leaf),
                  circle(-40, -60, 40, leaf), circle(-30, -130, 22, light(leaf, 0.4))], x, y, k)


@sprite("ui/menu_background", W, H)
def menu_background(s):
    # the sun and the big flowers are pictures of their own (menu_sun, menu_flower_*): they answer a tap
    rng = random.Random(7)
    sky(s)
    s.add(cloud(300, 170, 1.1), cloud(820, 110, 0.8), cloud(1200, 260, 0.9, 0.8),
          hill(700, 560, 640, light("mint", 0.45), 500), hill(760, 640, 700, light("mint", 0.2), 1300),
          tree(170, 700, 1.1), tree(1640, 720, 0.95, light("mint", 0.1)),
          hill(850, 760, 820, "mint", 800), flowers(rng, 40, 820, 990))


MENU_SUN_R = 100


@sprite("ui/menu_sun", 400, 400)
def menu_sun(s):
    s.add(sun(200, 200, MENU_SUN_R))


MENU_FLOWERS = ("coral", "pink", "yellow")


def tall_flower(colour):
    """A flower on its stem with two leaves, in a 140 x 220 frame, the stem's foot at the bottom middle."""
    heart = "coral" if colour == "yellow" else "yellow"
    out = [stroke_path("M 70,216 Q 62,160 70,96", dark("mint", 0.8), 12),
           path("M 68,176 Q 30,150 18,164 Q 34,192 68,184 Z", dark("mint", 0.9), dark("mint", 0.7), 4),
           path("M 70,150 Q 110,122 124,136 Q 108,164 70,158 Z", "mint", dark("mint", 0.7), 4)]
    out += [circle(70 + 30 * cos(a * 2 * pi / 5 - pi / 2), 66 + 30 * sin(a * 2 * pi / 5 - pi / 2), 24, colour,
                   dark(colour), 5) for a in range(5)]
    out += [circle(70, 66, 19, heart, dark(heart), 5), circle(63, 58, 6, "white", opacity=0.6)]
    return out


for _i, _c in enumerate(MENU_FLOWERS):
    sprite(f"ui/menu_flower_{_i}", 140, 220)(lambda s, c=_c: s.add(tall_flower(c)))


SELECTION_FENCE_TOP = 780  # where the selection background's fence posts begin, down its height H


@sprite("ui/selection_background", W, H)
def selection_background(s):
    rng = random.Random(11)
    sky(s, light("sky", 0.2), light("cream", 0.2))
    s.add(cloud(250, 300, 0.8, 0.8), cloud(1550, 330, 0.9, 0.8), cloud(900, 250, 0.6, 0.6))
    # bunting under the advert banner
    flags = []
    for i in range(19):
        x = i * 100
        y = 150 + 30 * sin(pi * x / W)
        c = ("coral", "yellow", "mint", "sky", "pink")[i % 5]
        flags.append(path(f"M {x + 10},{y} L {x + 90},{y + 4} L {x + 52},{y + 70} Z", c))
    s.add(stroke_path(f"M 0,148 Q 900,208 1800,148", dark("wood", 0.9), 5), flags,
          hill(860, 800, 860, light("mint", 0.3)), hill(920, 880, 900, "mint"))
    for x in range(20, W, 120):
        s.add(rect(x, SELECTION_FENCE_TOP, 34, 130, light("wood", 0.25), rx=12))
    s.add(rect(0, 810, W, 22, light("wood", 0.25), rx=11), rect(0, 860, W, 22, light("wood", 0.25), rx=11),
          flowers(rng, 34, 920, 990))


@sprite("ui/loading_background", W, H)
def loading_background(s):
    rng = random.Random(3)
    g = s.radial([(0, light("sky", 0.5)), (100, "water")], 50, 50, 75)
    s.add(rect(0, 0, W, H, g))
    for _ in range(26):
        x, y = rng.uniform(60, W - 60), rng.uniform(60, H - 60)
        k = rng.uniform(0.35, 0.7)
        rot = rng.uniform(-30, 30)
        toes = [ellipse(dx, dy, 19, 24, "white") for dx, dy in ((-66, -44), (-24, -78), (24, -78), (66, -44))]
        s.add(place(toes + ic.heart("white", 1.4, 0), x, y, k, rot=rot).replace("<g ", '<g opacity="0.16" ', 1))
    for _ in range(30):
        s.add(place(ic.sparkle("white", rng.uniform(6, 14)), rng.uniform(0, W), rng.uniform(0, H)))


def room(s, wall, stripe, floor, floor_line, sign_colour, vet_sign=(900, 210, 70)):
    s.add(rect(0, 0, W, H, wall))
    for x in range(0, W, 120):
        s.add(rect(x + 20, 0, 40, 700, stripe))
    s.add(rect(0, 560, W, 140, light(floor, 0.35)), rect(0, 560, W, 16, light(floor, 0.55)),
          rect(0, 700, W, 300, floor))
    for y in (770, 860, 950):
        s.add(rect(0, y, W, 5, floor_line))
    # window with sky
    s.add(rect(150, 120, 420, 340, light("wood", 0.35), rx=30), rect(180, 150, 360, 280, "sky", rx=16),
          place([ellipse(0, 20, 90, 34, "white"), circle(-36, 6, 36, "white"), circle(20, -6, 46, "white")],
                330, 260, 0.8), circle(480, 210, 36, "yellow"),
          rect(354, 150, 12, 280, light("wood", 0.35)), rect(180, 284, 360, 12, light("wood", 0.35)))
    # the vet sign (x, y, radius) and a shelf of bottles
    x, y, r = vet_sign
    s.add(place(ic.cross_badge(r, 0), x, y).replace('stroke-width="0"', ""),
          rect(1280, 330, 420, 26, light("wood", 0.2), rx=10))
    for i, (c, h) in enumerate((("medicine", 110), ("mint", 80), ("coral", 96), ("yellow", 70), ("sky", 100))):
        x = 1310 + i * 78
        s.add(rect(x, 330 - h, 54, h, light(c, 0.35), rx=14), rect(x + 14, 320 - h, 26, 20, light(c, 0.1), rx=6),
              rect(x + 10, 330 - h * 0.6, 34, h * 0.6 - 10, c, rx=10, opacity=0.8))
    s.add(ellipse(900, 900, 560, 80, light(sign_colour, 0.5), opacity=0.6))


# Where the lion and the elephant sit, the middle of the wall is behind them: their sign hangs above the bottles.
SIGN_ABOVE_SHELF = (1490, 110, 60)


@sprite("lion/background", W, H)
def lion_room(s):
    room(s, "cream", light("sand", 0.45), light("wood", 0.2), dark(light("wood", 0.2), 0.9), "coral",
         SIGN_ABOVE_SHELF)


@sprite("common/vet_room", W, H)
def vet_room(s):
    room(s, light("sky", 0.75), light("mint", 0.7), light("sand", 0.1), dark("sand", 0.9), "mint", SIGN_ABOVE_SHELF)
