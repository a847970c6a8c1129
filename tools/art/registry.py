"""The list of sprites: each drawing function registers its file name and pixel size here."""
from svgkit import Svg

SPRITES = {}
SIZES = {}
GEOMETRY = {}


def sprite(name, w, h, geometry=None):
    """Registers a drawing function for content/sprites/<name>.svg, drawn on a w x h pixel canvas.
    `geometry` (a dict such as {"pivot": [0.5, 0]} or {"pixelsPerUnit": 50}) is written beside the picture as
    <name>.svg.json, the sprite's pivot and scale for the game; without it the sprite is centred at 100 px a
    unit."""
    if name in SIZES:
        raise ValueError(f"sprite {name} is drawn twice")
    if geometry:
        GEOMETRY[name] = geometry

    def wrap(fn):
        def build():
            s = Svg(w, h)
            fn(s)
            return s
        SPRITES[name] = build
        SIZES[name] = (w, h)
        return fn
    return wrap
