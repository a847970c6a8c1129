#!/usr/bin/env python3
"""Makes a content folder with the made-up sixteenth activity, for the tests:

    python3 make_sixteenth_content.py OUT [CARDS]

OUT gets the game's content/ plus what the activity adds: one catalogue row (no named card operation, so its
card binds SelectionScript.Choose(15)), its card's picture and its scene; then the selection screen and the
scene list are made anew from that catalogue by tools/scenes/make_scenes.py, as for any activity. With CARDS
(more than 16), copies of its row named Sixteenth17, Sixteenth18, ... fill the catalogue up to that many
activities, all played in its scene, for the selection screen's layout."""
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))

ROW = {"name": "Sixteenth", "scene": "SixteenthScene", "card": "sixteenth"}
CARD = """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
<rect x="4" y="4" width="232" height="232" rx="40" ry="40" fill="#7A5BA6"/>
<rect x="11" y="11" width="218" height="218" rx="34" ry="34" fill="#E4D8F5"/>
<rect x="50" y="70" width="140" height="34" rx="12" ry="12" fill="#B07BD8"/>
<rect x="58" y="104" width="12" height="70" rx="5" fill="#B07BD8"/>
<rect x="84" y="104" width="12" height="70" rx="5" fill="#B07BD8"/>
<rect x="110" y="104" width="12" height="70" rx="5" fill="#B07BD8"/>
<rect x="136" y="104" width="12" height="70" rx="5" fill="#B07BD8"/>
<rect x="162" y="104" width="12" height="70" rx="5" fill="#B07BD8"/>
</svg>
"""


def main(out, cards=16):
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "content"), out)
    with open(os.path.join(out, "activities.json")) as f:
        catalogue = json.load(f)
    catalogue["activities"].append(ROW)
    while len(catalogue["activities"]) < cards:
        catalogue["activities"].append(dict(ROW, name="Sixteenth%d" % (len(catalogue["activities"]) + 1)))
    with open(os.path.join(out, "activities.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
    with open(os.path.join(out, "sprites", "selection", ROW["card"] + ".svg"), "w") as f:
        f.write(CARD)
    env = dict(os.environ, VETGAME_CONTENT_OUT=out, PYTHONDONTWRITEBYTECODE="1")
    for script in [os.path.join(ROOT, "tools", "scenes", "make_scenes.py"), os.path.join(HERE, "sixteenth_scene.py")]:
        subprocess.run([sys.executable, script], env=env, check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], *[int(n) for n in sys.argv[2:]])
