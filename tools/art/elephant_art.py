"""The elephant's vet room: the elephant (body and the two faces), its close-ups (trunk, back, ear), the nose
bubbles and tufts, ants, sore dots and rash, mud, foam and drops, and the elephant's tools (trimmer, spray,
sponge, hose, towel) and the two buttons that start the ants and the pain dots.

Points the scenes rely on (sprite pixels from the top-left corner):
  elephant_face_*   trunk tip (284, 452) of 600 x 600 (the sad face; the happy trunk curls up)
  trunk_closeup     nostrils at (370, 420) and (530, 420) of 900 x 620
  hose              nozzle mouth at (28, 60) of 240 x 240
  spray             nozzle at (20, 52) of 200 x 240
  trimmer           cutting head at (34, 34) of 240 x 240
"""
from math import cos, sin, pi
import random

import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, mix, outlined, path, place, rect, stroke_path, tube

G = "grey"
INNER_EAR = light("pink", 0.35)
MUD = "#8D6442"
SORE = "#F2566A"
RASH = "#E8536B"
SW = 14


# ---------------------------------------------------------------- the elephant, 600 x 600

HEAD = (300, 230)  # head centre
HEAD_R = 118


def elephant_body(s):
    """Sitting elephant: tail, body, legs, ears and the head without its face."""
    def leg(x, top, bottom, shade):
        fill = dark(G, 0.9) if shade else G
        out = [path(f"M {x - 36},{top} L {x - 36},{bottom - 24} Q {x - 36},{bottom} {x - 12},{bottom} "
                    f"L {x + 12},{bottom} Q {x + 36},{bottom} {x + 36},{bottom - 24} L {x + 36},{top} Z",
                    fill, dark(G), SW)]
        return out + [ellipse(x + t, bottom - 10, 7, 6, "cream") for t in (-15, 0, 15)]

    p = [tube("M 470,420 Q 530,430 536,490", G, 12, SW * 0.6), circle(538, 500, 14, dark(G, 0.8))]
    # The far legs behind the body, the near ones in front of it.
    p += leg(178, 440, 556, True) + leg(462, 440, 556, True)
    p.append(ellipse(320, 440, 190, 130, G, dark(G), SW))
    p.append(ellipse(320, 470, 110, 70, light(G, 0.25)))
    p += leg(250, 470, 574, False) + leg(390, 470, 574, False)
    hx, hy = HEAD
    for sx in (-1, 1):
        p.append(ellipse(hx + sx * 136, hy - 4, 92, 108, G, dark(G), SW))
        p.append(ellipse(hx + sx * 142, hy + 2, 60, 76, INNER_EAR))
    p.append(circle(hx, hy, HEAD_R, G, dark(G), SW))
    for dx in (-14, 0, 14):
        p.append(stroke_path(f"M {hx + dx},{hy - 116} Q {hx + dx + 8},{hy - 140} {hx + dx - 6},{hy - 146}",
                             dark(G), SW * 0.5))
    s.add(p)


def elephant_face(s, mood):
    hx, hy = HEAD
    k = 1.45  # the face features are drawn in the head frame of creatures (radius 80)
    p = cr.cheeks(50, 22, 12, "pink", 0.6 if mood == "happy" else 0.35)
    p += cr.eye(-32, -14, 16, look_up=(mood == "sad")) + cr.eye(32, -14, 16, look_up=(mood == "sad"))
    p += cr.brows(34, -42, 24, mood, SW * 0.45)
    if mood == "sad":
        p += cr.frown(-34, 52, 12, SW * 0.8)
        p.append(tube("M 0,20 C 0,70 -6,100 -11,153", G, 32, SW * 0.75))
        for y in (82, 100, 118):
            p.append(stroke_path(f"M -10,{y} L 10,{y - 2}", dark(G), SW * 0.3))
        p += cr.sweat_drop(74, -48, 1.2)
    else:
        p += cr.smile_open(-36, 44, 16, SW * 0.8)
        p.append(tube("M 0,20 C 6,80 60,96 74,50", G, 32, SW * 0.75))
        for x, y in ((30, 80), (46, 84)):
            p.append(stroke_path(f"M {x},{y} L {x + 6},{y - 14}", dark(G), SW * 0.3))
    s.add(place(p, hx, hy, k))


sprite("elephant/elephant_body", 600, 600)(elephant_body)
sprite("elephant/elephant_face_sad", 600, 600)(lambda s: elephant_face(s, "sad"))
sprite("elephant/elephant_face_happy", 600, 600)(lambda s: elephant_face(s, "happy"))


# ---------------------------------------------------------------- the body's dirt and wash, 600 x 600

MUD_SPOTS = [(210, 430), (400, 400), (300, 500), (440, 500), (236, 210), (372, 262)]


def mud_puddle(s):
    """A brown mud splash with two little bubbles."""
    s.add(ellipse(60, 44, 50, 28, MUD, dark(MUD), 4), circle(30, 34, 18, MUD), circle(88, 32, 20, MUD),
          circle(64, 24, 16, MUD), circle(82, 26, 5, light(MUD, 0.4)), circle(32, 28, 4, light(MUD, 0.4)),
          circle(96, 58, 6, "none", light(MUD, 0.4), 2))


sprite("elephant/mud", 120, 80)(mud_puddle)


def foam(s):
    """Soap foam over the whole elephant: clouds of bubbles, drawn where the body, head and ears are."""
    rng = random.Random(11)
    white = "white"
    spots = [(320, 440, 170, 100), (300, 230, 110, 100), (170, 230, 60, 80), (430, 230, 60, 80),
             (210, 520, 60, 30), (420, 520, 60, 30)]
    out = []
    for cx, cy, rx, ry in spots:
        for _ in range(int(rx * ry / 500)):
            a, r = rng.uniform(0, 2 * pi), rng.random() ** 0.5
            x, y = cx + cos(a) * rx * r, cy + sin(a) * ry * r
            b = rng.uniform(10, 22)
            out += [circle(x, y, b, light("sky", 0.8), light("sky", 0.3), 2.5),
                    ellipse(x - b * 0.35, y - b * 0.35, b * 0.28, b * 0.18, white)]
    s.add(out)


sprite("elephant/foam", 600, 600)(foam)


def drops(s):
    """Water drops left on the elephant after the shower."""
    rng = random.Random(12)
    for _ in range(26):
        x, y = rng.uniform(150, 500), rng.uniform(150, 540)
        k = rng.uniform(0.8, 1.5)
        s.add(cr.sweat_drop(x, y, k))


sprite("elephant/drops", 600, 600)(drops)


# ---------------------------------------------------------------- close-ups, 900 x 620

def panel_frame(s, fill):
    """The close-up's frame: elephant skin in a rounded panel with a darker rim and a few wrinkles."""
    g = s.radial([(0, light(fill, 0.25)), (100, fill)], 50, 40, 70)
    s.add(rect(6, 6, 888, 608, g, rx=44, line=dark(fill), sw=10))
    for x, y, w in ((120, 90, 60), (760, 110, 50), (110, 520, 56), (780, 530, 64), (450, 70, 40)):
        s.add(stroke_path(f"M {x - w / 2},{y} Q {x},{y - 14} {x + w / 2},{y}", dark(fill, 0.85), 6),
              stroke_path(f"M {x - w / 3},{y + 16} Q {x},{y + 4} {x + w / 3},{y + 16}", dark(fill, 0.85), 5))


@sprite("elephant/trunk_closeup", 900, 620)
def trunk_closeup(s):
    panel_frame(s, light(G, 0.35))
    # The trunk comes down from the top and ends in a big round tip with two nostrils.
    s.add(path("M 300,10 L 600,10 Q 610,240 620,330 L 280,330 Q 290,240 300,10 Z", G, dark(G), 10))
    for y in (70, 130, 190, 250):
        s.add(stroke_path(f"M 320,{y} Q 450,{y + 16} 580,{y}", dark(G, 0.85), 7))
    s.add(ellipse(450, 420, 230, 150, G, dark(G), 10), ellipse(450, 400, 200, 110, light(G, 0.15)))
    for x in (370, 530):
        s.add(ellipse(x, 420, 52, 40, dark(G, 0.55)), ellipse(x, 426, 40, 28, "#4B3F4A"))


def nostril_tuft(s):
    """A little tuft of nose hair sticking up out of a nostril."""
    hair = "#6E6277"
    for a in (-44, -22, 0, 22, 44):
        r = a * pi / 180
        x, y = 55 + 42 * sin(r), 92 - 62 * cos(r)
        d = f"M 55,96 Q {55 + 16 * sin(r)},{70} {x},{y}"
        s.add(stroke_path(d, dark(hair, 0.7), 13), stroke_path(d, hair, 7))


sprite("elephant/nose_tuft", 110, 110)(nostril_tuft)


@sprite("elephant/nose_bubble", 160, 160)
def nose_bubble(s):
    g = s.radial([(0, "white", 0.3), (70, light("mint", 0.45), 0.75), (100, "mint", 0.95)], 45, 40, 55)
    s.add(circle(80, 80, 72, g, dark("mint", 0.8), 6), ellipse(54, 50, 18, 12, "white", opacity=0.9),
          circle(106, 110, 8, "white", opacity=0.7))


@sprite("elephant/back_closeup", 900, 620)
def back_closeup(s):
    """The elephant's back seen close from the side, where the ants crawl: sky above the round back, the skin
    with its folds and a few hairs, the edge of the ear at the left and the tail's tuft at the right."""
    sky = light("sky", 0.45)
    s.add(rect(6, 6, 888, 608, sky, rx=44, line=dark(G), sw=10))
    skin = s.radial([(0, light(G, 0.3)), (100, G)], 50, 30, 80)
    back = "M 16,120 Q 450,10 884,120 L 884,570 Q 884,614 840,614 L 60,614 Q 16,614 16,570 Z"
    s.add(path(back, skin, dark(G), 10))
    # the spine's soft ridge and the folds of the skin, in rows down the flank
    s.add(stroke_path("M 60,150 Q 450,60 840,150", light(G, 0.35), 10))
    rnd = random.Random(7)
    for row, y in enumerate((230, 330, 430, 530)):
        for k in range(5):
            x = 110 + k * 170 + (row % 2) * 80 + rnd.uniform(-20, 20)
            w = rnd.uniform(60, 90)
            s.add(stroke_path(f"M {x - w / 2},{y} Q {x},{y - 16} {x + w / 2},{y}", dark(G, 0.85), 6))
    for x, y, r in ((260, 300, 34), (600, 260, 40), (470, 480, 30), (760, 470, 26)):
        s.add(circle(x, y, r, light(G, 0.18)))
    for x, y in ((220, 200), (640, 170), (380, 420), (700, 380), (160, 440), (520, 330)):
        s.add(stroke_path(f"M {x},{y} q 6,-22 -4,-34", dark(G, 0.6), 5))
    # the ear's rim at the left and the tail's tuft at the right edge
    s.add(path("M 16,200 Q 120,240 110,380 Q 100,520 16,560 Z", dark(G, 0.9), dark(G, 0.75), 8),
          path("M 16,250 Q 80,280 74,380 Q 70,480 16,510 Z", INNER_EAR, dark(INNER_EAR, 0.85), 6),
          tube("M 884,260 Q 850,300 842,360", dark(G, 0.9), 16, 5),
          outlined(lambda f, l, w: [circle(836, 372 + k * 14, 16 - k * 3, f, l, w) for k in range(3)],
                   "#6E6277", 5))


@sprite("elephant/ear_closeup", 900, 620)
def ear_closeup(s):
    """The inside of the big ear, where the sore dots are: the grey ear with its wavy rim opened like a fan,
    the pink inside with soft veins, and the side of the head with a happy eye at the left."""
    s.add(rect(6, 6, 888, 608, light("sky", 0.45), rx=44, line=dark(G), sw=10))
    ear = ("M 90,120 Q 250,20 470,40 Q 700,30 830,150 Q 900,320 820,470 Q 700,600 470,590 "
           "Q 250,600 110,520 Q 60,320 90,120 Z")
    s.add(path(ear, G, dark(G), 10))
    inner = ("M 150,150 Q 290,80 470,92 Q 680,86 770,190 Q 820,320 760,430 Q 660,540 470,530 "
             "Q 280,540 170,470 Q 120,320 150,150 Z")
    s.add(path(inner, INNER_EAR, dark(INNER_EAR, 0.85), 8),
          path("M 200,190 Q 320,130 470,140 Q 640,140 710,220", "none", light(INNER_EAR, 0.4), 18))
    for d in ("M 170,330 Q 300,300 380,220", "M 170,330 Q 320,340 420,420", "M 170,330 Q 420,300 600,300",
              "M 600,300 Q 680,250 720,200", "M 600,300 Q 670,360 700,430"):
        s.add(stroke_path(d, dark(INNER_EAR, 0.9), 4, opacity=0.6))
    # the side of the head, with a friendly eye, at the left edge
    s.add(path("M 16,60 Q 120,150 110,320 Q 100,500 16,580 Z", light(G, 0.1), dark(G), 10))
    s.add(cr.eye(58, 300, 26, look_up=False))


sprite("elephant/ant", 100, 80)(lambda s: s.add(place(ic.ant(4), 52, 44, 1.05)))


@sprite("elephant/sore_dot", 100, 100)
def sore_dot(s):
    g = s.radial([(0, light(SORE, 0.45)), (100, SORE)], 45, 40, 55)
    s.add(circle(50, 50, 40, g, dark(SORE), 5), ellipse(38, 36, 10, 6, "white", opacity=0.6))


@sprite("elephant/medicine_dab", 100, 100)
def medicine_dab(s):
    """The blue medicine on a sore dot; it builds up as the dropper dabs it."""
    s.add(circle(50, 50, 44, "medicine", dark("medicine"), 5), circle(36, 36, 10, light("medicine", 0.6)),
          place(ic.sparkle("white", 12), 68, 64))


@sprite("elephant/rash", 120, 100)
def rash(s):
    """A small itchy rash: pink bumps the spray soothes away."""
    for x, y, r in ((40, 44, 20), (74, 36, 17), (66, 70, 19), (30, 74, 13), (92, 64, 12)):
        s.add(circle(x, y, r, RASH, dark(RASH), 4), circle(x - r * 0.3, y - r * 0.3, r * 0.28, "white",
                                                             opacity=0.55))


@sprite("elephant/zoom_germs", 120, 120)
def zoom_germs(s):
    """What the magnifying glass shows on the trunk: skin and three germs."""
    s.add(circle(60, 60, 56, light(G, 0.2)))
    for x, y, k in ((40, 44, 0.42), (80, 56, 0.36), (52, 84, 0.34)):
        s.add(place(ic.germ("sad", 3), x, y, k))


# ---------------------------------------------------------------- the two start buttons, 200 x 200

def badge(s, colour, icon, k=1.0):
    c, r = 100, 92
    s.add(circle(c, c, r, colour, dark(colour), 8), circle(c, c + 7, r * 0.84, dark(colour, 0.9)),
          circle(c, c, r * 0.84, colour), ellipse(c, c - 46, 48, 20, "white", opacity=0.3), place(icon, c, c, k))


sprite("elephant/ant_badge", 200, 200)(lambda s: badge(s, "cream", ic.ant(5), 1.45))


@sprite("elephant/pain_badge", 200, 200)
def pain_badge(s):
    dots = [circle(-30, -18, 24, SORE, dark(SORE), 5), circle(30, -18, 24, "mint", dark("mint"), 5),
            circle(0, 32, 24, SORE, dark(SORE), 5)]
    badge(s, "cream", dots)


# ---------------------------------------------------------------- tools, 240 x 240 unless noted

@sprite("elephant/trimmer", 240, 240)
def trimmer(s):
    """A little electric nose trimmer: mint body, silver head at the top left."""
    s.add(place([rect(-26, -80, 52, 160, "mint", rx=26, line=dark("mint"), sw=8),
                 rect(-10, -30, 20, 30, "white", rx=10, line=dark("mint", 0.8), sw=4),
                 rect(-18, -112, 36, 40, ic.SILVER, rx=10, line=dark(ic.SILVER, 0.65), sw=7)]
                + [stroke_path(f"M {x},-110 L {x},-96", dark(ic.SILVER, 0.6), 4) for x in (-8, 0, 8)],
                140, 140, rot=-45))


@sprite("elephant/spray", 200, 240)
def spray(s):
    bottle = light("sky", 0.35)
    s.add(rect(50, 96, 104, 132, bottle, rx=30, line=dark("sky"), sw=7),
          rect(66, 130, 72, 60, "white", rx=14, opacity=0.85), place(ic.cross_badge(18, 3), 102, 160),
          rect(80, 62, 44, 40, "coral", rx=8, line=dark("coral"), sw=6),
          path("M 84,62 L 24,44 Q 14,42 16,56 L 22,66 L 84,78 Z", "coral", dark("coral"), 6),
          path("M 118,70 Q 150,80 148,116 L 132,112 Q 132,92 116,86 Z", "coral", dark("coral"), 5),
          ellipse(70, 140, 8, 30, "white", opacity=0.45))


@sprite("elephant/sponge", 200, 160)
def sponge(s):
    y = "yellow"
    s.add(rect(12, 24, 176, 118, y, rx=36, line=dark(y), sw=8), rect(20, 28, 160, 26, light(y, 0.4), rx=13))
    for x, yy, r in ((52, 84, 11), (96, 100, 8), (140, 78, 12), (120, 120, 7), (64, 122, 6), (160, 114, 6)):
        s.add(circle(x, yy, r, dark(y, 0.85)))


@sprite("elephant/hose", 240, 240)
def hose(s):
    """A green garden hose coiling off to the bottom right, with a nozzle whose mouth is at the top left."""
    green = "#5CBF6A"
    s.add(tube("M 236,232 Q 150,230 170,170 Q 190,110 120,100 L 86,96", green, 34, 7))
    s.add(place([rect(-62, -22, 80, 44, ic.SILVER, rx=14, line=dark(ic.SILVER, 0.65), sw=7),
                 rect(-76, -16, 20, 32, "yellow", rx=8, line=dark("yellow"), sw=6),
                 stroke_path("M -50,-10 L 6,-10", "white", 5, opacity=0.7)], 100, 70, rot=20))


@sprite("elephant/towel", 220, 180)
def towel(s):
    base = "cream"
    s.add(rect(14, 20, 192, 140, base, rx=30, line=dark("coral", 0.8), sw=8))
    for x in (54, 110, 166):
        s.add(rect(x - 12, 24, 24, 132, "coral", opacity=0.85))
    s.add(rect(14, 20, 192, 140, "none", rx=30, line=dark("coral", 0.8), sw=8),
          rect(24, 140, 172, 10, dark(base, 0.85), rx=5))
