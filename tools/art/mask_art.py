"""The mask-canvas fixture: a mud patch that the child rubs off the pony, the sponge that rubs it, and the
star that lights up as the mud goes.

The mud patch is the canvas's starting picture: its pixels are the mask, so what lies outside the puddle is
transparent from the start and counts as already clean.
"""
from registry import sprite
from svgkit import circle, dark, ellipse, light, path, rect

MUD = "#8D6442"


@sprite("maskfixture/mud_patch", 300, 200)
def mud_patch(s):
    blobs = [(150, 100, 132, 78), (70, 70, 58, 48), (226, 72, 62, 50), (86, 140, 62, 48), (214, 138, 66, 50)]
    for cx, cy, rx, ry in blobs:
        s.add(ellipse(cx, cy, rx + 5, ry + 5, dark(MUD, 0.8)))
    for cx, cy, rx, ry in blobs:
        s.add(ellipse(cx, cy, rx, ry, MUD))
    # Splashes of lighter mud and a few bubbles, so it reads as a friendly puddle.
    s.add(ellipse(118, 86, 40, 20, light(MUD, 0.18)), ellipse(200, 120, 34, 16, light(MUD, 0.18)))
    for cx, cy, r in ((92, 64, 10), (212, 70, 13), (160, 140, 8), (238, 150, 7), (60, 130, 9)):
        s.add(circle(cx, cy, r, light(MUD, 0.45), dark(MUD, 0.8), 2), circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, "white"))


@sprite("maskfixture/sponge", 150, 110)
def sponge(s):
    s.add(rect(8, 10, 134, 90, "yellow", rx=26, line=dark("yellow"), sw=5))
    s.add(rect(8, 10, 134, 26, light("yellow", 0.35), rx=13))
    for cx, cy, r in ((40, 60, 9), (76, 48, 7), (108, 66, 10), (58, 84, 6), (120, 40, 6), (92, 84, 7)):
        s.add(circle(cx, cy, r, dark("yellow", 0.85)))
    s.add(path("M 30,28 Q 75,18 120,28", "none", "white", 5, opacity=0.7))


@sprite("maskfixture/star", 120, 120)
def star(s):
    from math import cos, sin, pi
    pts = []
    for i in range(10):
        r = 54 if i % 2 == 0 else 24
        a = -pi / 2 + i * pi / 5
        pts.append(f"{60 + r * cos(a):.1f},{62 + r * sin(a):.1f}")
    d = "M " + " L ".join(pts) + " Z"
    s.add(path(d, "yellow", dark("yellow"), 5), circle(46, 48, 7, "white", opacity=0.8))
