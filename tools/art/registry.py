"""The list of sprites: each drawing function registers its file name and pixel size here."""
from svgkit import Svg

SPRITES = {}
SIZES = {}


def sprite(name, w, h):
    """Registers a drawing function for content/sprites/<name>.svg, drawn on a w x h pixel canvas."""
    def wrap(fn):
        def build():
            s = Svg(w, h)
            fn(s)
            return s
        SPRITES[name] = build
        SIZES[name] = (w, h)
        return fn
    return wrap
