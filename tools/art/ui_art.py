"""Menu and pop-up art: round buttons, switches, panel, loading bar, logos, hint hand and arrow."""
from math import cos, sin, pi

import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, ellipse, light, outlined, path, place, rect, stroke_path

OFF_GREY = "#C3C9D6"


def round_button(s, colour, icon, icon_scale=1.0):
    """A round button: coloured disc with a darker rim and a soft gloss; the icon is drawn in a 200-unit
    frame centred on the disc."""
    size = s.w
    c = size / 2
    sw = size * 0.03
    r = c - sw
    s.add(circle(c, c, r, colour, dark(colour), sw * 1.2),
          circle(c, c + r * 0.08, r * 0.86, dark(colour, 0.9)),
          circle(c, c, r * 0.86, colour),
          ellipse(c, c - r * 0.5, r * 0.55, r * 0.24, "white", opacity=0.3),
          place(icon, c, c, size / 200 * icon_scale))


BUTTONS = {
    # name: (size, colour, icon drawing, icon scale)
    "button_play": (240, "mint", lambda: ic.play_triangle("white", 7, dark("mint", 0.6)), 1.05),
    "button_settings": (160, "sky", lambda: ic.gear("white", 6, "sky", dark("sky", 0.6)), 1.0),
    "button_exit": (160, "coral", lambda: ic.door(6), 0.95),
    "button_back": (160, "sky", lambda: ic.arrow("left", "white", 6, dark("sky", 0.6)), 1.0),
    "button_next": (200, "mint", lambda: ic.arrow("right", "white", 6, dark("mint", 0.6)), 1.0),
    "button_rate": (160, "coral", lambda: ic.star("yellow", 60, 6), 1.0),
    "button_website": (160, "sky", lambda: ic.globe(6), 1.0),
    "button_ok": (160, "water", lambda: ic.tick("white", 6, dark("water", 0.6)), 1.0),
    "button_yes": (160, "mint", lambda: ic.tick("white", 6, dark("mint", 0.6)), 1.0),
    "button_no": (160, "coral", lambda: ic.cross("white", 6, dark("coral", 0.6)), 1.0),
    "button_close": (100, "coral", lambda: ic.cross("white", 7, dark("coral", 0.6), 30, 26), 1.0),
}

for _name, (_size, _colour, _icon, _scale) in BUTTONS.items():
    sprite(f"ui/{_name}", _size, _size)(lambda s, c=_colour, i=_icon, k=_scale: round_button(s, c, i(), k))

TOGGLES = {
    "sound": ("water", lambda on, c: ic.speaker("white", 6, on, dark(c, 0.6))),
    "music": ("coral", lambda on, c: ic.note("white", 6, dark(c, 0.6))),
    "vibration": ("mint", lambda on, c: ic.phone("white", 6, on, dark(c, 0.6))),
}

for _name, (_colour, _icon) in TOGGLES.items():
    sprite(f"ui/toggle_{_name}_on", 140, 140)(lambda s, c=_colour, i=_icon: round_button(s, c, i(True, c), 0.95))
    sprite(f"ui/toggle_{_name}_off", 140, 140)(
        lambda s, i=_icon: round_button(s, OFF_GREY, i(False, OFF_GREY) + ic.off_slash(6), 0.95))


@sprite("ui/toggle_track", 200, 90)
def toggle_track(s):
    # The groove a switch knob slides along; knob centres at x = 45 (off) and x = 155 (on).
    s.add(rect(4, 4, 192, 82, dark("sand"), rx=41), rect(10, 10, 180, 70, light("sand", 0.2), rx=35),
          rect(22, 18, 156, 12, "white", rx=6, opacity=0.4))


@sprite("ui/toggle_knob", 80, 80)
def toggle_knob(s):
    s.add(circle(40, 40, 34, "white", dark("grey", 0.85), 5), ellipse(32, 28, 14, 8, light("sky", 0.6)))


@sprite("ui/panel", 800, 500)
def panel(s):
    # Corners stay inside 80 px and the edges are plain, so the panel can be drawn nine-sliced.
    s.add(rect(0, 0, 800, 500, dark("wood"), rx=72),
          rect(6, 6, 788, 488, "wood", rx=66),
          rect(14, 12, 772, 10, light("wood", 0.3), rx=5, opacity=0.6),
          rect(30, 30, 740, 440, dark("wood", 0.85), rx=46),
          rect(34, 34, 732, 432, "cream", rx=42),
          rect(48, 44, 704, 16, "white", rx=8, opacity=0.5))


@sprite("ui/privacy_shield", 200, 200)
def privacy_shield(s):
    d = "M 100,14 Q 140,34 178,34 Q 182,120 100,188 Q 18,120 22,34 Q 60,34 100,14 Z"
    s.add(path(d, "mint", dark("mint"), 7),
          path("M 100,32 Q 132,48 162,48 Q 162,112 100,168 Z", light("mint", 0.3)),
          path("M 78,92 L 78,78 Q 78,56 100,56 Q 122,56 122,78 L 122,92", "none", dark(ic.SILVER), 22),
          path("M 78,92 L 78,78 Q 78,56 100,56 Q 122,56 122,78 L 122,92", "none", ic.SILVER, 12),
          rect(66, 88, 68, 56, "yellow", rx=12, line=dark("yellow"), sw=6),
          circle(100, 110, 8, "ink"), rect(96, 112, 8, 18, "ink", rx=3))


@sprite("ui/loading_bar_frame", 800, 60)
def loading_bar_frame(s):
    s.add(rect(0, 0, 800, 60, dark("wood"), rx=30), rect(4, 4, 792, 52, "wood", rx=26),
          rect(9, 9, 782, 42, dark("sand", 0.8), rx=21), rect(11, 13, 778, 38, light("sand", 0.3), rx=19))


@sprite("ui/loading_bar_fill", 800, 60)
def loading_bar_fill(s):
    # Drawn over the frame at the same place and scaled along x; sits inside the frame's 9 px rim.
    g = s.linear([(0, light("mint", 0.3)), (100, dark("mint", 0.9))])
    s.add(rect(10, 10, 780, 40, g, rx=20), rect(26, 15, 748, 9, "white", rx=4.5, opacity=0.55))


def logo_ribbon():
    out = [path("M 150,470 L 80,450 L 110,500 L 70,540 L 190,530 Z", dark("mint", 0.85), dark("mint", 0.6), 8),
           path("M 850,470 L 920,450 L 890,500 L 930,540 L 810,530 Z", dark("mint", 0.85), dark("mint", 0.6), 8),
           path("M 150,440 Q 500,500 850,440 L 850,520 Q 500,580 150,520 Z", "mint", dark("mint"), 8)]
    for i, x in enumerate((260, 380, 500, 620, 740)):
        y = 506 - 28 * (1 - ((x - 500) / 350) ** 2)
        out.append(place(paw("white", 0.38), x, y, 1.0))
    return out


def paw(fill, s=1.0, pad=None, sw=0):
    pad = pad or fill
    line = dark(fill) if sw else None
    toes = [(-66, -44, 19, 23), (-24, -78, 19, 25), (24, -78, 19, 25), (66, -44, 19, 23)]
    out = [ellipse(x, y, rx, ry, fill, line, sw) for x, y, rx, ry in toes]
    out += [place(ic.heart(pad, 1.4, sw), 0, 10)] if sw else [place([path(
        "M 0,30 C -40,4 -44,-22 -24,-30 C -12,-34 -4,-28 0,-18 C 4,-28 12,-34 24,-30 C 44,-22 40,4 0,30 Z",
        pad)], 0, 6, 1.6)]
    return [place(out, s=s)]


# The menus' title is three layers, so its animals can move: the cloud with its sparkles (title_logo), the three
# heads, each a picture of its own (TITLE_HEADS), and over them the ribbon with the badge (title_ribbon). Each
# head's picture is its box around the head; the boxes stand where the heads sit on the 1000 x 560 title.
TITLE_W, TITLE_H = 1000, 560
TITLE_HEADS = {  # name: (drawing, scale, head centre on the title, box size, head centre in the box)
    "elephant": (cr.elephant_head, 1.05, (230, 270), (350, 230), (175, 115)),
    "pony": (cr.pony_head, 1.05, (770, 270), (196, 250), (80, 146)),
    "lion": (cr.lion_head, 1.35, (500, 260), (410, 410), (205, 195)),
}


def title_head_box(name):
    """The head's box on the title: (left, top, width, height) in title pixels."""
    _, _, (x, y), (w, h), (hx, hy) = TITLE_HEADS[name]
    return x - hx, y - hy, w, h


@sprite("ui/title_logo", TITLE_W, TITLE_H)
def title_logo(s):
    def cloud(f, l, w):
        # the middle puff stays inside the picture, outline included (a clipped puff reads as cut off)
        return [ellipse(500, 300, 430, 190, f, l, w), circle(260, 210, 140, f, l, w),
                circle(500, 172, 150, f, l, w), circle(740, 210, 140, f, l, w)]
    s.add(outlined(cloud, "cream", 10))
    for x, y, r in ((110, 130, 22), (900, 120, 26), (640, 70, 16), (360, 60, 18)):
        s.add(place(ic.sparkle("yellow", r), x, y))


@sprite("ui/title_ribbon", TITLE_W, TITLE_H)
def title_ribbon(s):
    s.add(logo_ribbon(), place(ic.cross_badge(44, 7), 500, 64, 1.0))


for _name, (_draw, _k, _, (_w, _h), (_hx, _hy)) in TITLE_HEADS.items():
    sprite(f"ui/title_{_name}", _w, _h)(lambda s, d=_draw, k=_k, x=_hx, y=_hy: s.add(place(d("happy"), x, y, k)))


@sprite("ui/splash_logo", 500, 500)
def splash_logo(s):
    s.add(circle(250, 250, 236, "sand", dark("sand"), 12), circle(250, 250, 200, "cream"),
          place(paw("coral", 1.35, "pink", 7), 250, 280))
    for x, y, r in ((110, 120, 20), (395, 100, 26), (410, 390, 16)):
        s.add(place(ic.sparkle("yellow", r), x, y))


@sprite("ui/lock_overlay", 240, 240)
def lock_overlay(s):
    s.add(rect(6, 6, 228, 228, "#5E6475", rx=36, opacity=0.62),
          path("M 84,118 L 84,92 Q 84,58 120,58 Q 156,58 156,92 L 156,118", "none", dark(ic.SILVER, 0.6), 28),
          path("M 84,118 L 84,92 Q 84,58 120,58 Q 156,58 156,92 L 156,118", "none", ic.SILVER, 16),
          rect(66, 110, 108, 84, "yellow", rx=18, line=dark("yellow"), sw=7),
          ellipse(96, 124, 18, 6, "white", opacity=0.5),
          circle(120, 144, 11, "ink"), rect(114, 146, 12, 26, "ink", rx=5))


@sprite("ui/tick", 240, 240)
def tick_badge(s):
    def burst(f, l, w):
        out = [circle(120, 120, 92, f, l, w)]
        for i in range(12):
            a = 2 * pi * i / 12
            out.append(circle(120 + 92 * cos(a), 120 + 92 * sin(a), 22, f, l, w))
        return out
    # A small badge in the card's top-right corner, so the finished activity's picture and its activity
    # badge (bottom right) stay visible.
    badge = [outlined(burst, "yellow", 6), circle(120, 120, 84, light("yellow", 0.45)),
             place(ic.tick("germ", 7, dark("germ", 0.65), 30), 120, 122, 1.15)]
    k = 0.36
    s.add(place(badge, 194 - 120 * k, 46 - 120 * k, k))


@sprite("ui/hint_hand", 200, 220)
def hint_hand(s):
    # Fingertip at (84, 14): put that point on the spot the child should touch.
    outline = dark("grey", 0.8)

    def hand(f, l, w):
        return [rect(64, 10, 40, 120, f, rx=20, line=l, sw=w),
                rect(58, 92, 110, 96, f, rx=34, line=l, sw=w),
                ellipse(58, 140, 24, 34, f, l, w)]
    shadow = [rect(64, 10, 40, 120, "ink", rx=20), rect(58, 92, 110, 96, "ink", rx=34), ellipse(58, 140, 24, 34, "ink")]
    s.add(place(shadow, 14, 14), )
    s.parts[-1] = s.parts[-1].replace("<g ", '<g opacity="0.18" ', 1)
    s.add(hand(outline, outline, 12), hand("white", None, 0))
    for x in (104, 132):
        s.add(stroke_path(f"M {x},100 L {x},122", outline, 5))
    s.add(rect(72, 186, 92, 26, "sky", rx=10, line=dark("sky"), sw=6),
          ellipse(76, 40, 6, 14, light("grey", 0.75)))


@sprite("ui/hint_arrow", 120, 160)
def hint_arrow(s):
    # Points down; the tip is at (60, 152).
    pts = [(60, 150), (110, 92), (80, 92), (80, 12), (40, 12), (40, 92), (10, 92)]
    s.add(ic.rounded_poly(pts, "coral", 5), ic.rounded_poly([(52, 22), (68, 22), (68, 96), (52, 96)],
                                                               light("coral", 0.4), 0, light("coral", 0.4)))
