"""Pictures for the loading screens, 520 x 390: the animals on their way to the vet, the break before a short
show, and the sleepy cloud when there is no network. They lie on the blue loading background, so each picture
brings its own soft ground or backdrop. Nothing here uses words: the children cannot read yet."""
from math import cos, sin, pi

import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, outlined, path, place, rect, stroke_path, tube

W, H = 520, 390
SW = 5  # outline width of the bodies drawn here, in sprite pixels


# ---------------------------------------------------------------- shared bits

def meadow(s, y=300, colour="mint"):
    """A rounded grassy island the animals stand on, lighter at the top."""
    g = s.linear([(0, light(colour, 0.25)), (100, dark(colour, 0.92))])
    return [ellipse(W / 2, y + 58, 262, 70, dark(colour, 0.85)),
            ellipse(W / 2, y + 50, 258, 64, g),
            ellipse(W / 2 - 60, y + 16, 150, 14, "white", opacity=0.25)]


def tiny_flowers(spots):
    out = []
    for x, y, c in spots:
        out += [circle(x + 6 * cos(a * 2 * pi / 5), y + 6 * sin(a * 2 * pi / 5), 4.5, c) for a in range(5)]
        out.append(circle(x, y, 3.5, "yellow" if c != "yellow" else "coral"))
    return out


def sparkles(spots, fill="yellow"):
    return [place(ic.sparkle(fill, r), x, y) for x, y, r in spots]


def dust(x, y, k=1.0):
    """A little puff of dust kicked up behind a running foot."""
    return [place([circle(0, 0, 12, "white", opacity=0.7), circle(-14, 4, 9, "white", opacity=0.6),
                   circle(-26, 8, 6, "white", opacity=0.5)], x, y, k)]


def speed_lines(x, y, n=3, length=40):
    return [stroke_path(f"M {x - i * 6},{y + i * 16} L {x - i * 6 - length + i * 8},{y + i * 16}", "white", 5,
                        opacity=0.75) for i in range(n)]


def leg(d, fill, width, foot=None, foot_at=None, foot_r=None):
    """A sausage leg along path d, with an optional rounded foot (paw or hoof) at foot_at."""
    out = [tube(d, fill, width, SW)]
    if foot and foot_at:
        fx, fy = foot_at
        r = foot_r or width * 0.62
        out.append(ellipse(fx, fy, r * 1.15, r * 0.85, foot, dark(foot), SW))
    return out


# ---------------------------------------------------------------- running animals (facing right)

def lion_runner():
    g = "gold"
    far = dark(g, 0.9)
    p = [tube("M -46,-6 Q -70,-4 -80,-30", g, 12, SW),
         outlined(lambda f, l, w: [circle(-82, -38, 13, f, l, w), circle(-92, -30, 10, f, l, w),
                                   circle(-76, -48, 10, f, l, w)], "mane", SW)]
    p += leg("M 28,10 Q 48,30 70,22", far, 20, far, (74, 20))
    p += leg("M -30,12 Q -52,28 -74,22", far, 20, far, (-78, 20))
    p += [ellipse(0, 0, 54, 36, g, dark(g), SW), ellipse(2, 16, 34, 14, "sand")]
    p += leg("M 30,16 Q 48,42 74,44", g, 22, light(g, 0.35), (78, 44))
    p += leg("M -28,18 Q -40,44 -64,52", g, 22, light(g, 0.35), (-68, 52))
    p.append(place(cr.lion_head("happy"), 52, -44, 0.5))
    return p


def elephant_runner():
    g = "grey"
    far = dark(g, 0.9)
    p = [tube("M -58,-8 Q -80,-2 -86,18", g, 7, SW * 0.8), circle(-87, 22, 7, dark(g, 0.8))]
    p += leg("M 32,20 Q 52,40 70,38", far, 30)
    p += leg("M -36,22 Q -54,40 -74,36", far, 30)
    p += [ellipse(0, 0, 64, 48, g, dark(g), SW), ellipse(4, 22, 40, 16, light(g, 0.3))]
    p += leg("M 34,24 Q 52,52 76,58", g, 32)
    p += leg("M -32,26 Q -44,54 -68,62", g, 32)
    for fx, fy in ((80, 58), (-72, 64)):
        p += [ellipse(fx - 4, fy + 4, 5, 4, "cream"), ellipse(fx + 6, fy - 2, 5, 4, "cream")]
    p.append(place(cr.elephant_head("happy"), 56, -44, 0.55))
    return p


def pony_runner():
    pk = "pink"
    far = dark(pk, 0.9)
    mane = cr.PONY_MANE
    p = [outlined(lambda f, l, w: [circle(-56, -14, 16, f, l, w), circle(-78, -20, 15, f, l, w),
                                   circle(-98, -12, 13, f, l, w), circle(-112, 2, 10, f, l, w)], mane, SW)]
    p += leg("M 26,12 Q 52,30 76,16", far, 16, "wood", (80, 14), 10)
    p += leg("M -32,12 Q -62,24 -86,14", far, 16, "wood", (-90, 12), 10)
    # the neck reaches up and forward, so the head is held high in front of the body
    p.append(path("M 12,-18 C 26,-44 40,-68 58,-92 L 94,-76 C 76,-52 66,-30 56,-4 Z", pk, dark(pk), SW))
    p += [ellipse(0, 0, 56, 32, pk, dark(pk), SW), ellipse(0, 12, 36, 12, light(pk, 0.3))]
    p += leg("M 30,16 Q 56,42 84,34", pk, 18, "wood", (88, 34), 11)
    p += leg("M -30,16 Q -50,44 -78,50", pk, 18, "wood", (-82, 50), 11)
    p.append(outlined(lambda f, l, w: [circle(54, -82, 11, f, l, w), circle(40, -62, 11, f, l, w),
                                       circle(27, -42, 10, f, l, w), circle(15, -23, 9, f, l, w)], mane, SW))
    p.append(place(cr.pony_head("happy"), 88, -106, 0.5))
    return p


def vet_heart(k=1.0):
    """A big coral heart carrying the white vet cross: where the animals are going."""
    heart = [place(ic.heart("coral", 1.0, 3), s=1.0)]
    return [place(heart + [ellipse(-20, -14, 9, 6, "white", opacity=0.5),
                           rect(-5, -20, 10, 34, "white", rx=3), rect(-17, -8, 34, 10, "white", rx=3)], s=k)]


# ---------------------------------------------------------------- the pictures

def draw_loading_picture(s):
    glow = s.radial([(0, light("yellow", 0.6)), (60, "yellow", 0.45), (100, "yellow", 0)])
    s.add(circle(428, 140, 100, glow))
    for i in range(12):
        a = 2 * pi * i / 12
        s.add(stroke_path(f"M {428 + 80 * cos(a)},{140 + 80 * sin(a)} L {428 + 98 * cos(a)},{140 + 98 * sin(a)}",
                          "yellow", 9, opacity=0.9))
    s.add(meadow(s, 262),
          tiny_flowers(((40, 330, "coral"), (130, 362, "white"), (250, 366, "yellow"), (372, 360, "pink"),
                        (470, 336, "white"), (420, 300, "coral"), (484, 290, "yellow"))),
          place(vet_heart(), 428, 140, 2.0))
    # three runners in a row, a little apart, each on its own patch of the meadow
    s.add(dust(22, 300, 0.6), place(elephant_runner(), 76, 262, 0.62), speed_lines(14, 210, 3, 18))
    s.add(dust(180, 318, 0.6), place(pony_runner(), 244, 286, 0.62))
    s.add(dust(346, 336, 0.6), place(lion_runner(), 402, 304, 0.64))
    s.add(sparkles(((340, 44, 14), (506, 60, 11), (500, 232, 14), (300, 176, 9), (210, 70, 10), (90, 110, 12))),
          place(ic.heart("pink", 0.35, 3), 280, 120), place(ic.heart("pink", 0.28, 3), 322, 82))


# ---------------------------------------------------------------- sitting animals that wave

SITTERS = {
    # animal: (whole animal, fur colour, shoulder and raised paw in the animal's 500-unit frame)
    "lion": (cr.lion_full, "gold", (150, 330), (56, 180)),
    "elephant": (cr.elephant_full, "grey", (360, 330), (446, 196)),
    "pony": (cr.pony_full, "pink", (200, 330), (46, 230)),
}


def waving(animal, k):
    """A happy sitting animal with one paw raised in a wave; drawn in its 500 x 500 frame at scale k."""
    full, colour, (sx, sy), (px, py) = SITTERS[animal]
    sw = 14
    paw_colour = "wood" if animal == "pony" else light(colour, 0.3)
    side = -1 if px < sx else 1
    # two little arcs over the paw: the wave
    arcs = [stroke_path(f"M {px - 36 - i * 16},{py - 44 - i * 22} Q {px},{py - 78 - i * 30} "
                        f"{px + 36 + i * 16},{py - 44 - i * 22}", "white", 12, opacity=0.9) for i in range(2)]
    arm = [tube(f"M {sx},{sy} Q {(sx + px) / 2 + side * 10},{sy - 30} {px},{py}", colour, 44, sw),
           ellipse(px, py, 34, 30, paw_colour, dark(paw_colour), sw)]
    return place(full("happy") + arm + arcs, s=k)


def tv(s):
    """A friendly television on little legs, with stage curtains and a smiling star on its screen."""
    body = "coral"
    screen = s.linear([(0, light("sky", 0.5)), (100, "sky")])
    out = [stroke_path("M 240,64 L 196,14", dark("wood"), 8), stroke_path("M 280,64 L 330,18", dark("wood"), 8),
           circle(196, 14, 11, "yellow", dark("yellow"), 4), circle(330, 18, 11, "mint", dark("mint"), 4),
           rect(168, 216, 22, 30, "wood", rx=8, line=dark("wood"), sw=SW),
           rect(330, 216, 22, 30, "wood", rx=8, line=dark("wood"), sw=SW),
           rect(120, 56, 280, 176, body, rx=40, line=dark(body), sw=SW + 1),
           rect(132, 66, 256, 16, "white", rx=8, opacity=0.3),
           rect(140, 80, 200, 136, screen, rx=24, line=dark(body, 0.8), sw=SW),
           path("M 150,86 Q 196,84 200,90 Q 186,130 152,150 Z", "pink", dark("pink"), 3),
           path("M 330,86 Q 284,84 280,90 Q 294,130 328,150 Z", "pink", dark("pink"), 3),
           path("M 148,84 L 332,84 Q 330,100 318,100 Q 306,94 294,100 Q 282,94 270,100 Q 258,94 246,100 "
                "Q 234,94 222,100 Q 210,94 198,100 Q 186,94 174,100 Q 162,94 150,100 Q 146,94 148,84 Z",
                "coral", dark("coral"), 3)]
    star = ic.star("yellow", 44, 4) + cr.eye(-12, 0, 6) + cr.eye(12, 0, 6) + [
        stroke_path("M -9,14 Q 0,22 9,14", "ink", 3.5),
        ellipse(-22, 12, 6, 4, "coral", opacity=0.5), ellipse(22, 12, 6, 4, "coral", opacity=0.5)]
    out.append(place(star, 240, 152, 1.0))
    out += sparkles(((176, 190, 9), (306, 122, 8), (310, 196, 7)), "white")
    for y, c in ((110, "yellow"), (150, "mint")):
        out += [circle(370, y, 12, c, dark(c), 4), stroke_path(f"M 370,{y - 6} L 370,{y}", dark(c), 4)]
    out += [circle(362, 190, 3, dark(body)), circle(372, 190, 3, dark(body)), circle(382, 190, 3, dark(body)),
            circle(362, 202, 3, dark(body)), circle(372, 202, 3, dark(body)), circle(382, 202, 3, dark(body))]
    return out


def popcorn():
    """A striped popcorn box heaped with fluffy corn; local frame, bottom centre at (0, 0)."""
    def corn(f, l, w):
        return [circle(x, y, r, f, l, w) for x, y, r in
                ((-26, -74, 13), (-8, -80, 14), (12, -78, 13), (28, -72, 12), (-16, -90, 12), (6, -94, 13),
                 (22, -88, 10))]
    out = [outlined(corn, "cream", 3)]
    out += [circle(-10, -86, 4, light("yellow", 0.3)), circle(16, -82, 4, light("yellow", 0.3))]
    out.append(path("M -36,-70 L 36,-70 L 28,0 L -28,0 Z", "white", dark("coral"), SW))
    for x0, x1 in ((-24, -20), (-4, -3), (16, 14)):
        out.append(path(f"M {x0 - 6},-68 L {x0 + 6},-68 L {x1 + 5},-2 L {x1 - 5},-2 Z", "coral"))
    out.append(path("M -36,-70 L 36,-70 L 28,0 L -28,0 Z", "none", dark("coral"), SW))
    out += [circle(0, -34, 14, "yellow", dark("yellow"), 3), place(ic.sparkle("white", 9), 0, -34)]
    return out


def draw_loading_advert(s):
    rug = s.radial([(0, light("sand", 0.4)), (100, "sand")])
    s.add(ellipse(W / 2, 352, 250, 40, rug), ellipse(W / 2, 352, 218, 28, "none", light("coral", 0.3), 6,
                                                      opacity=0.6))
    s.add(tv(s))
    s.add(place(waving("lion", 0.3), 2, 236), place(waving("elephant", 0.3), 364, 236),
          place(waving("pony", 0.28), 206, 252))
    s.add(place(popcorn(), 136, 378, 0.8))
    s.add(sparkles(((60, 60, 12), (470, 70, 14), (110, 170, 8), (420, 180, 9))))


def cloud_shape(f, l, w):
    return [ellipse(0, 20, 120, 52, f, l, w), circle(-60, 0, 52, f, l, w), circle(8, -24, 68, f, l, w),
            circle(74, 4, 48, f, l, w)]


def sleepy_cloud():
    """A soft cloud having a nap: closed eyes, a small smile, rosy cheeks and a night cap."""
    c = light("sky", 0.8)
    out = [outlined(cloud_shape, c, SW)]
    out += [ellipse(-20, -30, 44, 16, "white", opacity=0.6)]
    for x in (-30, 30):
        out.append(stroke_path(f"M {x - 14},4 Q {x},16 {x + 14},4", "ink", 5))
    out += [stroke_path("M -10,30 Q 0,38 10,30", "ink", 4),
            ellipse(-56, 26, 14, 8, "pink", opacity=0.7), ellipse(56, 26, 14, 8, "pink", opacity=0.7)]
    cap = "medicine"
    out += [path("M -50,-66 C -44,-146 62,-152 114,-100 C 92,-106 78,-94 66,-66 Z", cap, dark(cap), SW),
            path("M -6,-126 C 30,-132 64,-124 92,-104", "none", light(cap, 0.35), 6, opacity=0.6),
            circle(14, -112, 4.5, "yellow"), circle(52, -112, 4, "yellow"), circle(-20, -96, 3.5, "yellow"),
            stroke_path("M -52,-62 A 72,72 0 0 1 68,-62", dark("sky", 0.7), 22),
            stroke_path("M -52,-62 A 72,72 0 0 1 68,-62", "white", 12),
            circle(116, -98, 14, "white", dark("sky", 0.7), SW)]
    return out


def sleep_z(x, y, k):
    """One drawn 'z' of a snooze, as a thick rounded zig-zag."""
    a = 10 * k
    d = f"M {x - a},{y - a} L {x + a},{y - a} L {x - a},{y + a} L {x + a},{y + a}"
    return [stroke_path(d, dark("medicine", 0.8), 7 * k + 6), stroke_path(d, "white", 7 * k)]


def no_wifi():
    """The wireless sign, quiet and grey, crossed by a soft coral line."""
    grey = "#A3ACBF"
    out = [circle(0, 0, 50, "white", dark("grey"), SW)]
    for r in (16, 28, 40):
        out.append(stroke_path(f"M {-r * 0.8},{18 - r * 0.6} Q 0,{18 - r * 1.35} {r * 0.8},{18 - r * 0.6}",
                               grey, 7))
    out.append(circle(0, 22, 6, grey))
    d = "M -30,-30 L 30,30"
    out += [stroke_path(d, dark("coral"), 16), stroke_path(d, "coral", 9)]
    return out


def plug():
    """A little white plug pointing right, prongs at the right; the cable joins at (0, 0)."""
    return [rect(0, -16, 30, 32, "white", rx=8, line=dark("grey"), sw=SW),
            rect(30, -11, 14, 6, ic.SILVER, rx=2, line=dark(ic.SILVER), sw=2),
            rect(30, 5, 14, 6, ic.SILVER, rx=2, line=dark(ic.SILVER), sw=2)]


def socket_post():
    """A wooden post in the grass with a wall socket on it; the socket centre is at (0, 0)."""
    return [rect(-12, 0, 24, 96, "wood", rx=8, line=dark("wood"), sw=SW),
            rect(-26, -26, 52, 52, "white", rx=14, line=dark("grey"), sw=SW),
            circle(0, 0, 16, light("grey", 0.7)), rect(-8, -6, 5, 12, "ink", rx=2), rect(3, -6, 5, 12, "ink", rx=2)]


def cable(d):
    return [stroke_path(d, dark("grey", 0.8), 12), stroke_path(d, "grey", 7)]


def draw_loading_offline(s):
    s.add(meadow(s, 286),
          tiny_flowers(((52, 344, "coral"), (440, 370, "white"), (300, 374, "yellow"), (160, 376, "pink"))))
    s.add(place(no_wifi(), 66, 74, 0.9))
    s.add(place(socket_post(), 482, 226, 0.8), ellipse(482, 304, 22, 6, dark("mint", 0.85), opacity=0.6))
    s.add(cable("M 318,170 C 360,200 356,246 410,244"), place(plug(), 408, 244, 0.8))
    s.add(place(sleepy_cloud(), 226, 142, 0.9))
    s.add(sleep_z(374, 74, 0.7), sleep_z(408, 46, 0.9), sleep_z(446, 20, 0.6))
    s.add(place(cr.elephant_full("happy"), -6, 246, 0.27), place(cr.lion_full("happy"), 146, 240, 0.28),
          place(cr.pony_full("happy"), 300, 242, 0.28))


sprite("ui/loading_picture", W, H)(draw_loading_picture)
sprite("ui/loading_advert", W, H)(draw_loading_advert)
sprite("ui/loading_offline", W, H)(draw_loading_offline)
