"""The web page's own pictures: the home-screen icon (the smiling lion with the vet mark on the sky-blue
ground) and the picture that asks for the phone to be turned on its side (no words: the children cannot read
yet). Writes web/icon.svg and web/turn_phone.svg; with --png SVG_PREVIEW also web/icon-192.png and
web/icon-512.png, rasterised by the game's own rasteriser (tools/art/svg_preview.cpp, built as its header says).

    python3 tools/art/web_art.py [--png /tmp/svg_preview]
"""
import os
import subprocess
import sys
import tempfile

import creatures as cr
import icons as ic
from svgkit import Svg, circle, dark, path, place, rect, stroke_path

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))


def icon(size):
    """Drawn on a 512 grid and scaled to `size`: a rounded square, safe for the round masks of home screens."""
    s = Svg(size, size)
    k = size / 512
    sky = s.radial([(0, "#C6E8FE"), (100, "#4FB3E8")], r=75)
    s.add(place([rect(0, 0, 512, 512, sky, rx=112),
                 circle(256, 300, 190, "white", opacity=0.22),
                 place(cr.lion_head("happy"), 256, 268, 1.05),
                 place(ic.cross_badge(r=52, sw=7), 392, 392)], s=k))
    return s


def turn_phone():
    """A phone standing upright, a curved arrow, and the same phone lying on its side with a smiling lion."""
    s = Svg(600, 320)
    upright = place(ic.phone("white", sw=6, buzz=False), 100, 190, 1.8)
    lying = place([place(ic.phone("white", sw=6, buzz=False), rot=90),
                   place(cr.lion_face("happy"), 0, 2, 0.2)], 450, 200, 2.3)
    arc = "M 170,90 Q 290,10 390,90"
    arrow = [stroke_path(arc, dark("coral"), 34), stroke_path(arc, "coral", 22),
             path("M 372,58 L 420,108 L 352,120 Z", "coral", dark("coral"), 6)]
    s.add(upright, *arrow, lying)
    return s


def write(name, svg):
    with open(os.path.join(ROOT, name), "w") as f:
        f.write(svg.text())


def main(argv):
    write("icon.svg", icon(512))
    write("turn_phone.svg", turn_phone())
    if len(argv) == 3 and argv[1] == "--png":
        with tempfile.TemporaryDirectory() as tmp:
            for size in (192, 512):
                svg = os.path.join(tmp, f"icon-{size}.svg")
                with open(svg, "w") as f:
                    f.write(icon(size).text())
                subprocess.run([argv[2], svg, os.path.join(ROOT, f"icon-{size}.png")], check=True)
    elif len(argv) != 1:
        sys.exit(__doc__)
    print(f"wrote the page's pictures under {ROOT}")


if __name__ == "__main__":
    main(sys.argv)
