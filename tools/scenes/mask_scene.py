#!/usr/bin/env python3
"""Writes "MaskFixture": a mask canvas over a picture, the example of how a scene sets a canvas up, and
"MaskFingers": the same mud painted by every finger on the screen at once.
Run from anywhere: python3 tools/scenes/mask_scene.py

The happy pony stands in the vet room with a mud patch over its body. The mud is a mask canvas: a quad
(MeshRenderer, its picture in "texture") with a MeshCollider, LumaroMasking and its companion terynaam (without
a listener the canvas never completes). The yellow sponge is a dragged tool (AllToolDrag with a box collider);
the canvas follows it (isFollowObject, objectToFollow), so the mud goes where the sponge is while the finger is
held. The star above lights up with the share of mud gone (MaskCoverageMeter).

In "MaskFingers" no tool is held: the canvas reads every finger (enableTouch), so two fingers rub two places
in the same frames; the star shows the share gone as in "MaskFixture". The main menu turns multi-touch off for
the whole game, so this scene's MainScript turns it back on.

canvas() is the piece other scene writers copy: it takes the place, the size in world units, the picture and
the followed tool.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenekit import back_key, box, camera, comp, obj, sprite, write_scene  # noqa: E402

FIX = "sprites/maskfixture/"


def canvas(name, pos, size, picture, follow=None, complete=90, remove=True, brush=45, order=5, fingers=False):
    """A mask canvas: `size` world units showing `picture` (its pixels are the canvas pixels, so a 300 x 200
    picture on a 3 x 2 quad gives 100 canvas pixels a unit; `brush` is the radius in canvas pixels).
    Remove mode finishes at `complete` (percentage units: 90 means about 95 % of the pixels transparent)."""
    fields = dict(IsRemove=remove, Complete=complete, brushSize=brush, connectBrushStokes=True)
    if follow:
        fields.update(isFollowObject=True, objectToFollow=follow)
    if fingers:
        fields.update(enableTouch=True)
    return obj(name, pos=list(pos), comps=[
        comp("MeshRenderer", size=list(size), texture=picture, sortingOrder=order),
        comp("MeshCollider"),
        comp("LumaroMasking", **fields),
        comp("terynaam")])


def pony_in_mud(mud):
    return [
        camera(),
        obj("EventSystem"),
        sprite("Room", "sprites/common/vet_room.svg", (0, 0), order=-10),
        sprite("Pony", "sprites/common/pony_happy.svg", (0, -0.6), order=0),
        mud,
        sprite("CoverageStar", FIX + "star.svg", (2.6, 3.3), order=2, color=[1, 1, 1, 0],
               extra=[comp("MaskCoverageMeter", canvas="Mud")]),
        back_key("MainMenu"),  # every scene has a way out
    ]


def main():
    sponge = sprite("Sponge", FIX + "sponge.svg", (-5.5, -2.5), order=10, scale=[1.3, 1.3, 1],
                    extra=[box((1.5, 1.1)), comp("AllToolDrag")])
    mud = canvas("Mud", (0.2, -1.4), (3, 2), FIX + "mud_patch.svg", follow="Sponge")
    print("wrote", write_scene("MaskFixture", pony_in_mud(mud) + [sponge]))
    fingers = canvas("Mud", (0.2, -1.4), (3, 2), FIX + "mud_patch.svg", fingers=True)
    multi_touch = obj("MainScript", comps=[comp("MainScript", bgTransform="Room", multiTouch=True)])
    print("wrote", write_scene("MaskFingers", pony_in_mud(fingers) + [multi_touch]))


if __name__ == "__main__":
    main()
