"""Cross-promotion art: the frame shown round an icon advert, and the sample app icons that the loopback
promotion server (vetgame --promo-server) hands out, one per animal, drawn on a rounded tile."""
import creatures as cr
import icons as ic
from registry import sprite
from svgkit import circle, dark, light, place, rect

SAMPLE_APPS = {
    # name: (tile colour, head drawing, head scale, badge icon)
    "lion_run": ("gold", lambda: cr.lion_head("happy"), 0.82, lambda: ic.star("yellow", 60, 6)),
    "elephant_splash": ("water", lambda: cr.elephant_head("happy"), 0.72, lambda: ic.star("yellow", 60, 6)),
    "pony_garden": ("mint", lambda: cr.pony_head("happy"), 0.95, lambda: ic.star("yellow", 60, 6)),
}

for _name, (_colour, _head, _scale, _badge) in SAMPLE_APPS.items():
    def _draw(s, c=_colour, head=_head, k=_scale, badge=_badge):
        s.add(rect(4, 4, 248, 248, dark(c), rx=56), rect(12, 12, 232, 232, light(c, 0.55), rx=50),
              rect(30, 22, 196, 22, "white", rx=11, opacity=0.35),
              place(head(), 124, 136, k),
              circle(206, 206, 34, "white", dark(c, 0.7), 5), place(badge(), 206, 206, 0.35))
    sprite(f"promo/app_{_name}", 256, 256)(_draw)


@sprite("ui/icon_frame", 160, 160)
def icon_frame(s):
    # A white rim round the icon (the middle stays clear) with a yellow spark at its top-right corner.
    s.add(rect(6, 6, 148, 148, "none", rx=34, line=dark("sky", 0.7), sw=10),
          rect(12, 12, 136, 136, "none", rx=30, line="white", sw=6),
          place(ic.star("yellow", 60, 6), 138, 22, 0.3))
