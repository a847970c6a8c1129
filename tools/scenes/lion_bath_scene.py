#!/usr/bin/env python3
"""Writes the lion bath activity: the scene "LionBathScene" and the idle clip its tools play.
Run from anywhere: python3 tools/scenes/lion_bath_scene.py

The lion sits in a tub in the middle of the screen; the sponge, the hose and the towel come in one after the
other from the right to the lower right (the scene script and the washing contacts give their resting
places) and leave to the right. The foam, the mud and the drops lie over the lion; only the foam and the drops
are touched by the tools (tags "Bubble" and "Drop"). The hose's stream "Shower" is a child of the hose, a
little way out of its nozzle, where the water particles fly.
"""
import scenekit
from scenekit import obj, comp, sprite, box, with_hose_trail
from lion_scene import DRAG, effects, hand_pointing_at
from lion_care import LION, SFX, care_scene, tool

SCRIPT = "LionBath"

LION_AT, LION_SCALE = (-0.6, 1.0), 1.3
TUB_AT, TUB_SCALE = (-0.6, -1.55), 1.2
REST = (5.4, -3.3)      # about where every tool of this scene rests: the hint hand points there
FOAM_AT, WASH_BOX = (-0.6, 0.1), (4.4, 4.6)
MUDS = [(-1.9, 2.6), (0.8, 2.9), (-2.1, 0.0), (0.9, -0.3), (1.75, 0.85)]

WASH = [comp("WashCollision")]


def hose():
    water = obj("WaterParticle", pos=[-0.9, 0.62], comps=[comp(
        "ParticleSystem", sprite=LION + "water_drop.svg", startColor="#FFFFFF", loop=True, duration=1, rate=70,
        lifetime=0.34, speed=7, direction=140, spread=26, gravity=-6, startSize=0.36, sortingLayer=DRAG,
        sortingOrder=5)])
    # The stream's reach: where the water particles land, up and to the left of the nozzle.
    shower = obj("Shower", pos=[-2.4, 1.9], comps=[box((1.3, 1.3)), comp("WashCollision")])
    # The hose runs out of the art at (200, 190) px of 240 x 200; the trail starts a little under it.
    return with_hose_trail(tool("Pipe", "hose.svg", (2.0, 1.6), (0.2, -0.2), children=[water, shower]),
                           "sprites/lion/hose_trail.svg", (0.7, -0.86))


def lion():
    def look(name, face, active):
        return obj(name, active=active, children=[
            sprite(name + "Face", LION + face, pos=LION_AT, order=3, scale=LION_SCALE)])
    muds = [sprite("Mud%d" % (i + 1), LION + "mud.svg", pos=p, order=4, scale=0.9) for i, p in enumerate(MUDS)]
    return [
        sprite("TubBack", LION + "bathtub_back.svg", pos=TUB_AT, order=1, scale=TUB_SCALE),
        sprite("Elephant", LION + "lion_body.svg", pos=LION_AT, order=2, scale=LION_SCALE,
               extra=[scenekit.giggle("Elephant", "SadLook", "HappyLook", "AllMudObj"), scenekit.cheer("Lion")]),
        look("SadLook", "lion_face_sad.svg", True),
        look("HappyLook", "lion_face_happy.svg", False),
        obj("AllMudObj", children=muds),
        sprite("TubFront", LION + "bathtub_front.svg", pos=(TUB_AT[0], TUB_AT[1] - 0.35), order=5, scale=TUB_SCALE),
        # The foam builds up under the sponge from clear to thick, and the water takes it away again.
        obj("bubble", children=[sprite("Foam", LION + "foam.svg", pos=FOAM_AT, order=6, scale=1.15, tag="Bubble",
                                       color="#FFFFFF00", extra=[box(WASH_BOX)])]),
        obj("Drops", active=False, children=[
            sprite("Drop", LION + "water_drops.svg", pos=FOAM_AT, order=7, scale=1.15, tag="Drop",
                   extra=[box(WASH_BOX)])]),
    ]


def script():
    return obj(SCRIPT, comps=[comp(
        "LionBathWork", Sponge="Sponge", Pipe="Pipe", towel="Towel",
        AllMuds=["AllMudObj/Mud%d" % (i + 1) for i in range(len(MUDS))], Drops="Drops", bubble="bubble",
        AllMudObj="AllMudObj", ElephantSad="SadLook", HAppyElephant="HappyLook", Elephant="Elephant",
        NextBtn="UI/NextBtn", MOuse="MOuse", TaskComplete="TaskComplete", winParticle="WinParticle",
        WaterParticle="Pipe/WaterParticle")])


def scene():
    tools = [tool("Sponge", "sponge.svg", (1.8, 1.4), extra=WASH), hose(), tool("Towel", "towel.svg", (2.0, 1.6), extra=WASH)]
    world = lion() + [hand_pointing_at("MOuse", REST, active=True)] + effects() + tools + [script()]
    # The hose's loop is the sound service's LetsPlay clip: here, running water.
    care_scene("LionBathScene", SCRIPT, "LionBathWork", LION + "bath_background.svg", world, "#C9ECFB",
               {"LetsPlay": SFX + "water.wav"})


if __name__ == "__main__":
    scene()
