#!/usr/bin/env python3
"""Writes the made-up sixteenth activity's scene, "SixteenthScene", into the content folder VETGAME_CONTENT_OUT
names (make_sixteenth_content.py sets it; never into the game's content/): the lion with a knot in its mane and
a comb to drag onto it, the next button and the back key, over the scene kit of tools/scenes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tools", "scenes"))

from scenekit import (DRAG, obj, comp, sprite, box, camera, event_system, sound_service, music, backdrop, canvas,
                      next_button, settings_popup, back_key, write_scene)

LION = "sprites/lion/"


def scene():
    animal = sprite("Animal", LION + "lion_body.svg", pos=(-0.5, 0.4), order=0, scale=1.4)
    knot = sprite("Knot", LION + "tangled_mane.svg", pos=(-0.5, 0.4), order=3, scale=1.4,
                  extra=[box((3.4, 3.2), (0, 0.62)), comp("SawalloCollision")])
    comb = obj("Comb", pos=[5, -2.7], tag="Comb", comps=[box((1.4, 1.3))],
               children=[sprite("Art", LION + "hair_brush.svg", layer=DRAG)])
    script = obj("Sixteenth", comps=[comp("SixteenthScript", Comb="Comb", Knot="Knot", Animal="Animal", NextBtn="UI/NextBtn")])
    ui = [next_button("Sixteenth", "SixteenthScript", "BackToScene"), settings_popup()]
    write_scene("SixteenthScene", [camera("#F6D7A7"), event_system(), sound_service(), music(),
                                   backdrop(LION + "background.svg"), animal, knot, comb, script, back_key(),
                                   canvas("UI", ui)])


if __name__ == "__main__":
    if not os.environ.get("VETGAME_CONTENT_OUT"):
        sys.exit("sixteenth_scene.py writes only into a test content folder: set VETGAME_CONTENT_OUT")
    scene()
