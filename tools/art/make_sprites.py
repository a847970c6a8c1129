#!/usr/bin/env python3
"""Writes every game sprite as an SVG under content/sprites/ (run from the repository root or anywhere).

    python3 tools/art/make_sprites.py              # write all sprites
    python3 tools/art/make_sprites.py lion/        # only the sprites whose path starts with lion/
    python3 tools/art/make_sprites.py --fixtures   # the tests' sprites, under tests/content/sprites/

Sprites are drawn in sprite pixels (100 pixels = 1 world unit). Shared drawings live in creatures.py
(the animals) and svgkit.py (the SVG helpers).
"""
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import place  # noqa: E402
import creatures as cr  # noqa: E402

from registry import SPRITES, GEOMETRY, sprite  # noqa: E402

# Every module named *_art.py in this folder draws sprites: importing it registers them (a new module needs
# no line here). Those in fixtures/ draw the tests' fixtures, which the game never shows: --fixtures writes
# them alone, into the test content folder.
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def art_modules(folder):
    return sorted(f[:-3] for f in os.listdir(folder) if f.endswith("_art.py"))


for _module in art_modules(HERE):
    importlib.import_module(_module)


# ================================================================ animals

for mood in ("sad", "happy"):
    sprite(f"lion/lion_face_{mood}", 500, 500)(
        lambda s, m=mood: s.add(place(cr.lion_face(m), 250, 188, 1.25)))
# the whole happy animals, dressed up in the dress-ups (and a mask-painting fixture)
sprite("lion/lion_happy", 500, 500)(lambda s: s.add(cr.lion_full("happy")))
sprite("common/elephant_happy", 500, 500)(lambda s: s.add(cr.elephant_full("happy")))
sprite("common/pony_happy", 500, 500)(lambda s: s.add(cr.pony_full("happy")))
sprite("lion/lion_body", 500, 500)(lambda s: s.add(cr.lion_body(), place(cr.lion_base(), 250, 188, 1.25)))


def main(argv):
    fixtures = "--fixtures" in argv[1:]
    names = set(SPRITES)
    if fixtures:
        sys.path.insert(0, os.path.join(HERE, "fixtures"))
        for module in art_modules(os.path.join(HERE, "fixtures")):
            importlib.import_module(module)
        names = set(SPRITES) - names
    # VETGAME_CONTENT_OUT: another content folder to write into (tools/make_content.py sets it)
    content = os.environ.get("VETGAME_CONTENT_OUT") or os.path.join(ROOT, "tests" if fixtures else "", "content")
    root = os.path.normpath(os.path.join(content, "sprites"))
    prefixes = [a for a in argv[1:] if a != "--fixtures"] or [""]
    count = 0
    for name, build in sorted(SPRITES.items()):
        if name not in names or not any(name.startswith(p) for p in prefixes):
            continue
        out = os.path.join(root, name + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            f.write(build().text())
        if name in GEOMETRY:
            with open(out + ".json", "w") as f:
                f.write(json.dumps(GEOMETRY[name]) + "\n")
        count += 1
    print(f"wrote {count} sprites under {root}")


if __name__ == "__main__":
    main(sys.argv)
