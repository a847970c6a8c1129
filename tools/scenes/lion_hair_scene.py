#!/usr/bin/env python3
"""Writes the lion hair activity: the scene "LionHairClean".
Run from anywhere: python3 tools/scenes/lion_hair_scene.py

The lion sits in the middle with a tangled mane: the tangles are one sprite over the neat mane of the lion's
body, and their opacity is the progress of the brushing. The brush comes in from the right to the lower
right; its brushing effect (falling curls) is its child, at the bristles, so it shows where the brush works.
"""
import scenekit
from scenekit import obj, comp, sprite, box
from lion_scene import DRAG, effects, hand_pointing_at
from lion_care import LION, SFX, care_scene, tool

SCRIPT = "LionHair"
LION_AT, LION_SCALE = (-0.5, 0.4), 1.4
HEAD_AT = (LION_AT[0], LION_AT[1] + 0.87)  # the head's centre: (250, 188) of the 500 px lion sprite
BRISTLES = (-0.4, 0.2)                     # of the brush, from its centre


def lion():
    def look(name, face, active, extra=()):
        return obj(name, active=active, children=[
            sprite(name + "Face", LION + face, pos=LION_AT, order=2, scale=LION_SCALE)] + list(extra))
    bow = sprite("Bow", LION + "bow.svg", pos=(HEAD_AT[0] + 1.3, HEAD_AT[1] + 1.7), order=4)
    return [
        sprite("LionBody", LION + "lion_body.svg", pos=LION_AT, order=0, scale=LION_SCALE,
               extra=[scenekit.giggle("LionBody", "NormalLion", "HappyLion", "TangledHair"), scenekit.cheer("Lion")]),
        look("NormalLion", "lion_face_sad.svg", True),
        look("HappyLion", "lion_face_happy.svg", False, [bow]),
        sprite("TangledHair", LION + "tangled_mane.svg", pos=LION_AT, order=3, scale=LION_SCALE,
               extra=[box((3.4, 3.2), (0, 0.62)), comp("HairCollision")]),
    ]


def brush():
    curls = obj("HairParticle", pos=list(BRISTLES), comps=[comp(
        "ParticleSystem", sprite=LION + "hair_curl.svg", loop=True, duration=1, rate=16, burst=0, lifetime=0.9,
        speed=1.6, direction=270, spread=140, gravity=4, startSize=0.35, sortingLayer=DRAG, sortingOrder=5)])
    return tool("HairBrush", "hair_brush.svg", (1.4, 1.3), BRISTLES, at_y=-2.74, children=[curls])


def script():
    return obj(SCRIPT, comps=[comp(
        "LionBrushScene", Brush="HairBrush", NextBtn="UI/NextBtn", HappyLion="HappyLion", NormalLion="NormalLion",
        Mouse="Mouse", TaskComplete="TaskComplete", winParticle="WinParticle", HairParticle="HairBrush/HairParticle")])


def scene():
    world = lion() + [hand_pointing_at("Mouse", (4.55, -3.0), active=True)] + effects() + [brush(), script()]
    # The brush swishes on the sound service's FireSound loop.
    care_scene("LionHairClean", SCRIPT, "LionBrushScene", LION + "background.svg", world, "#F6D7A7",
               {"FireSound": SFX + "brushing.wav"})


if __name__ == "__main__":
    scene()
