"""The lion's vet room: mouth close-ups, teeth, tools, germs, sores, medicine and particles."""
from math import cos, sin, pi

import icons as ic
from registry import sprite
from svgkit import (circle, dark, ellipse, light, mix, outlined, path, place, poly, rect, stroke_path, tube)

CAVITY = "#7A2535"
TONGUE = "#FF8F9A"


def _quad(p0, c, p1, t):
    return tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * d for a, b, d in zip(p0, c, p1))


# The open mouth, 900 x 600, for the sad (sore, red gums) and the happy (healed) look. The fur around the
# mouth is drawn last with a hole, so gums and teeth can be drawn freely inside.
MOUTH = {
    # mood: (cavity outline, upper gum centre line, lower gum centre line, gum colour)
    "sad": ("M 90,150 Q 450,40 810,150 C 820,400 640,520 450,520 C 260,520 80,400 90,150 Z",
            ((80, 176), (450, 100), (820, 176)), ((170, 396), (450, 544), (730, 396)), "#FF8A80"),
    "happy": ("M 60,110 Q 450,60 840,110 C 850,420 660,560 450,560 C 240,560 50,420 60,110 Z",
              ((50, 136), (450, 112), (850, 136)), ((150, 420), (450, 600), (750, 420)), "#FFB3BD"),
}
UPPER_T = (0.1, 0.23, 0.365, 0.5, 0.635, 0.77, 0.9)
LOWER_T = (0.14, 0.32, 0.5, 0.68, 0.86)
GUM_WIDTH = 90


def tooth_slots(mood):
    """Centres of the upper and lower teeth of a mouth: where tooth sprites fit over it."""
    _, up, low, _ = MOUTH[mood]
    upper = [(x, y + GUM_WIDTH / 2 + 24) for x, y in (_quad(*up, t) for t in UPPER_T)]
    lower = [(x, y - GUM_WIDTH / 2 - 22) for x, y in (_quad(*low, t) for t in LOWER_T)]
    return upper, lower


def mouth(s, mood, missing=()):
    """The open mouth; `missing` lists upper teeth left out (empty sockets)."""
    cav, up, low, gum = MOUTH[mood]
    q = lambda c: f"M {c[0][0]},{c[0][1]} Q {c[1][0]},{c[1][1]} {c[2][0]},{c[2][1]}"
    s.add(path(cav, CAVITY),
          ellipse(450, 400 if mood == "sad" else 420, 180, 90, TONGUE, dark(TONGUE), 8),
          stroke_path("M 450,350 L 450,430", dark(TONGUE), 6),
          stroke_path(q(up), gum, GUM_WIDTH), stroke_path(q(low), gum, GUM_WIDTH))
    upper, lower = tooth_slots(mood)
    for i, (x, y) in enumerate(upper):
        if i in missing:
            s.add(ellipse(x, y - 20, 26, 14, dark(gum, 0.8)))
            continue
        s.add(place(mouth_tooth(i in (0, len(upper) - 1)), x, y))
    for x, y in lower:
        s.add(place(mouth_tooth(False), x, y, 0.9, rot=180))
    if mood == "sad":
        for x, y in ((180, 150), (720, 150), (300, 470), (600, 470)):
            s.add(ellipse(x, y, 46, 18, "#F2566A", opacity=0.45))
    fur = s.radial([(0, light("gold", 0.3)), (100, "gold")], 50, 40, 65)
    s.add(path("M 40,0 L 860,0 Q 900,0 900,40 L 900,560 Q 900,600 860,600 L 40,600 Q 0,600 0,560 L 0,40 "
               "Q 0,0 40,0 Z " + cav, fur, fill_rule="evenodd"),
          rect(4, 4, 892, 592, "none", rx=38, line=dark("gold"), sw=8),
          path(cav, "none", dark("gold"), 60), path(cav, "none", "sand", 40))
    for sx in (-1, 1):
        for dx, dy in ((410, 250), (425, 330), (405, 410)):
            s.add(circle(450 + sx * dx, dy, 8, dark("gold", 0.8)))
    s.add(path("M 390,14 Q 450,2 510,14 Q 506,52 450,64 Q 394,52 390,14 Z", "#8A4B2A", "#5E321C", 6),
          ellipse(430, 20, 14, 6, "#B97A55"))
    if mood == "sad":
        for sx in (-1, 1):
            s.add(stroke_path(f"M {450 + sx * 372},{186} Q {450 + sx * 398},{214} {450 + sx * 394},{246}",
                              dark("gold"), 8))
    else:
        for sx in (-1, 1):
            s.add(stroke_path(f"M {450 + sx * 392},{70} Q {450 + sx * 428},{96} {450 + sx * 420},{130}",
                              dark("gold"), 8))
        for x, y, r in ((300, 230, 16), (610, 220, 20), (470, 270, 11)):
            s.add(place(ic.sparkle("white", r), x, y))


def mouth_tooth(canine):
    """A big friendly tooth centred on (0, 0), about 68 x 72; canines are only a little pointed."""
    if canine:
        d = "M -30,-36 L 30,-36 L 28,0 Q 22,30 4,38 Q 0,40 -4,38 Q -22,30 -28,0 Z"
    else:
        d = "M -32,-36 L 32,-36 L 31,16 Q 30,36 12,36 L -12,36 Q -30,36 -31,16 Z"
    return [path(d, "white", "#B8C4D6", 6), ellipse(-14, -8, 6, 14, light("sky", 0.7))]


sprite("lion/mouth_sad", 900, 600)(lambda s: mouth(s, "sad"))
sprite("lion/mouth_happy", 900, 600)(lambda s: mouth(s, "happy"))
sprite("lion/broken_tooth", 80, 100)(lambda s: s.add(place(ic.tooth("broken", 4), 40, 52, 0.92)))
sprite("lion/tooth", 80, 100)(lambda s: s.add(place(ic.tooth("healthy", 4), 38, 56, 0.88)))


@sprite("lion/magnifying_glass", 240, 240)
def magnifying_glass(s):
    # Lens centre at (98, 98), lens radius 54.
    s.add(place(ic.magnifier(6), 110, 110, 1.5))


@sprite("lion/tweezers", 240, 240)
def tweezers(s):
    # Two arms joined at the back (206, 206) and open at the front; the tips sit either side of (30, 30),
    # the picking point.
    silver = ic.SILVER
    arms = ("M 206,206 L 62,36 L 42,24", "M 206,206 L 36,62 L 24,42")
    for d in arms:
        s.add(stroke_path(d, dark(silver, 0.65), 30))
    for d in arms:
        s.add(stroke_path(d, silver, 16))
    s.add(tube("M 150,128 L 186,170", "coral", 14, 4), tube("M 128,150 L 170,186", "coral", 14, 4),
          stroke_path("M 70,48 L 130,118", "white", 4, opacity=0.7), circle(206, 206, 16, silver, dark(silver, 0.65), 7))


@sprite("lion/knife", 240, 240)
def knife(s):
    # A round-ended butter knife; the blade end is at about (50, 50).
    blade = "M 12,-18 L -76,-18 Q -104,-18 -104,2 Q -104,20 -80,20 L 12,20 Z"
    s.add(place([path(blade, ic.SILVER, dark(ic.SILVER, 0.65), 7),
                 stroke_path("M -78,-6 L 0,-6", "white", 5, opacity=0.7),
                 rect(8, -26, 18, 52, dark(ic.SILVER, 0.85), rx=8, line=dark(ic.SILVER, 0.6), sw=6),
                 rect(24, -20, 84, 40, "coral", rx=20, line=dark("coral"), sw=7),
                 circle(90, 0, 6, light("coral", 0.5))], 120, 120, rot=45))


sprite("lion/germ", 80, 80)(lambda s: s.add(place(ic.germ("happy", 3.2), 40, 40, 0.93)))


@sprite("lion/tray", 300, 150)
def tray(s):
    # The drop area is the darker rounded well, centre (150, 80).
    metal = light(ic.SILVER, 0.3)
    s.add(rect(8, 18, 284, 122, metal, rx=48, line=dark(ic.SILVER, 0.65), sw=8),
          rect(34, 38, 232, 84, dark(ic.SILVER, 0.88), rx=34),
          rect(40, 44, 220, 16, "white", rx=8, opacity=0.35),
          rect(30, 24, 240, 8, "white", rx=4, opacity=0.6))


@sprite("lion/swelling", 120, 80)
def swelling(s):
    g = s.radial([(0, light("coral", 0.45)), (70, "#FF6F7D"), (100, "#F2566A")], 42, 38, 60)
    s.add(ellipse(60, 46, 54, 30, g, dark("#F2566A"), 4), ellipse(44, 34, 14, 7, "white", opacity=0.6))


RAINBOW = ["coral", "yellow", "mint", "sky", "#B388EB"]


@sprite("lion/rainbow_scar", 120, 60)
def rainbow_scar(s):
    s.add(path("M 6,56 A 54,52 0 0 1 114,56 Z", dark("coral", 0.75)))
    for i, c in enumerate(RAINBOW):
        r = 50 - i * 9
        s.add(path(f"M {60 - r},56 A {r},{r - 2} 0 0 1 {60 + r},56 Z", c))
    s.add(path("M 32,56 A 28,26 0 0 1 88,56 Z", "#FFC9CF"), stroke_path("M 10,56 L 110,56", dark("coral", 0.75), 5))


def sore(s):
    s.add(ellipse(60, 30, 52, 24, light("coral", 0.35), dark("coral", 0.8), 4),
          ellipse(60, 30, 36, 14, "#FF8A8A"),
          stroke_path("M 36,28 L 84,32", "#E0566A", 4), stroke_path("M 44,20 L 76,40", "#E0566A", 3))


sprite("lion/scar", 120, 60)(sore)

MEDICINE_SHAPES = {
    1: lambda: [circle(60, 30, 26, "medicine")],
    2: lambda: [place(ic.heart("medicine", 0.9, 0), 60, 32)],
    3: lambda: ic.rounded_poly(ic.star_points(60, 32, 28, 13), "medicine", 0, "medicine"),
    4: lambda: [circle(60 + 14 * cos(a * pi / 3), 30 + 14 * sin(a * pi / 3), 11, "medicine") for a in range(6)]
    + [circle(60, 30, 9, light("medicine", 0.4))],
    5: lambda: [path("M 60,4 Q 80,28 78,38 A 18,18 0 1 1 42,38 Q 40,28 60,4 Z", "medicine")],
    6: lambda: [circle(46, 34, 16, "medicine"), circle(62, 24, 18, "medicine"), circle(78, 34, 15, "medicine"),
                rect(40, 32, 44, 18, "medicine", rx=9)],
    7: lambda: [ellipse(60, 30, 40, 20, "medicine")],
}

for _n, _shape in MEDICINE_SHAPES.items():
    def _treated(s, shape=_shape):
        s.add(ellipse(60, 30, 52, 24, light("coral", 0.6)), shape(),
              ellipse(50, 22, 8, 4, "white", opacity=0.6))
    sprite(f"lion/scar_treated_{_n}", 120, 60)(_treated)


@sprite("lion/patch", 140, 70)
def patch(s):
    tan = "#F5C08F"
    s.add(rect(6, 10, 128, 50, tan, rx=25, line=dark(tan), sw=5), rect(48, 16, 44, 38, light(tan, 0.5), rx=8))
    for x in (20, 32, 108, 120):
        for y in (27, 43):
            s.add(circle(x, y, 2.8, dark(tan, 0.85)))


@sprite("lion/bowl", 240, 150)
def bowl(s):
    m = "mint"
    s.add(path("M 12,44 L 228,44 Q 222,138 120,144 Q 18,138 12,44 Z", m, dark(m), 7),
          ellipse(120, 44, 108, 22, dark(m, 0.85), dark(m), 7),
          ellipse(120, 48, 94, 14, dark(m, 0.7)),
          path("M 40,70 Q 48,112 92,124", "none", "white", 8, opacity=0.45))


@sprite("lion/bowl_fill", 200, 40)
def bowl_fill(s):
    # The drained liquid lying in the bowl; fits the bowl's rim at (120, 48) when centred there.
    g = s.linear([(0, "coral"), (25, "yellow"), (50, "mint"), (75, "sky"), (100, "#B388EB")], 0, 0, 100, 0)
    s.add(ellipse(100, 20, 92, 14, g), ellipse(80, 16, 30, 4, "white", opacity=0.5))


@sprite("lion/flow", 60, 200)
def flow(s):
    g = s.linear([(0, "coral"), (25, "yellow"), (50, "mint"), (75, "sky"), (100, "#B388EB")], 0, 0, 100, 0)
    s.add(path("M 18,0 L 42,0 Q 36,60 40,120 Q 44,160 40,176 A 12,12 0 1 1 20,176 Q 16,160 20,120 "
               "Q 24,60 18,0 Z", g),
          stroke_path("M 26,10 Q 24,80 28,150", "white", 4, opacity=0.5))


@sprite("lion/medicine_bottle", 160, 240)
def medicine_bottle(s):
    glass = light("sky", 0.6)
    s.add(rect(54, 20, 52, 40, "coral", rx=12, line=dark("coral"), sw=6),
          rect(62, 54, 36, 26, glass, line="#9FB3CC", sw=6),
          rect(18, 74, 124, 154, glass, rx=34, line="#9FB3CC", sw=7),
          rect(28, 120, 104, 100, "medicine", rx=26),
          rect(36, 130, 20, 60, "white", rx=10, opacity=0.35),
          rect(40, 140, 80, 54, "cream", rx=14, line=dark("cream", 0.75), sw=4),
          place(ic.cross_badge(16, 3), 80, 167),
          ellipse(48, 96, 10, 14, "white", opacity=0.6))


@sprite("lion/dropper", 80, 240)
def dropper(s):
    # Tip at (40, 232).
    s.add(place(ic.dropper(5), 40, 120, 1.8))


@sprite("lion/sparkle", 32, 32)
def sparkle(s):
    g = s.radial([(0, "white"), (55, light("yellow", 0.4)), (100, "yellow")], 50, 50, 50)
    s.add(place(ic.sparkle(g, 15), 16, 16), circle(16, 16, 4, "white"))


@sprite("lion/bubble", 64, 64)
def bubble(s):
    g = s.radial([(0, "white", 0.15), (80, light("sky", 0.5), 0.45), (100, "sky", 0.8)], 50, 50, 50)
    s.add(circle(32, 32, 28, g, dark("sky", 0.85), 3), ellipse(22, 20, 8, 5, "white", opacity=0.9),
          circle(42, 44, 3, "white", opacity=0.7))


@sprite("lion/cut_dots", 140, 40)
def cut_dots(s):
    for i in range(7):
        x = 14 + i * 18.7
        y = 20 + 6 * sin(i * 0.9)
        s.add(circle(x, y, 5, "white", dark("coral", 0.7), 2.5))


@sprite("lion/cut_open", 120, 50)
def cut_open(s):
    s.add(path("M 8,25 Q 60,2 112,25 Q 60,48 8,25 Z", "#FFC9CF", dark("coral", 0.8), 4),
          path("M 22,25 Q 60,14 98,25 Q 60,36 22,25 Z", "#C84A5C"))


# ---------------------------------------------------------------- hoses: the long tail that trails off screen

TRAIL_W, TRAIL_H, TRAIL_START_Y = 2400, 140, 40


def hose_trail(s, colour, width):
    """The rest of a hose, from where its tool's art ends (the left end, the sprite's pivot) lying along the
    floor to the right for 24 units: however far the child pulls the hose, also on a 20:9 screen, it trails off
    the screen's edge."""
    s.add(tube(f"M 4,{TRAIL_START_Y} C 160,{TRAIL_START_Y} 220,110 480,104 S 1100,84 1400,96 S 1700,104 2000,98 "
               f"S 2300,94 2396,96",
               colour, width, width * 0.22))


for _animal, _colour, _width in (("lion", "#4CAF50", 26), ("elephant", "#5CBF6A", 34), ("pony", "#5DBB63", 30)):
    sprite(f"{_animal}/hose_trail", TRAIL_W, TRAIL_H, {"pivot": [0, 1 - TRAIL_START_Y / TRAIL_H]})(
        lambda s, c=_colour, w=_width: hose_trail(s, c, w))
