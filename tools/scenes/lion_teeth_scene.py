#!/usr/bin/env python3
"""Writes the lion teeth activity: the scene "LionTeathTreatmentScene" and the clips its objects play.
Run from anywhere: python3 tools/scenes/lion_teeth_scene.py

The lion sits in the middle with its mouth shut; the tap on the mouth opens the close-up of the teeth, a root
at the origin whose mouth picture lies over the lion. The tools and the panel of teeth come in from the right
to the right edge of the close-up and leave to the right; the bottle stands in a shelf frame off the right
edge (its positions are in that frame, as in the lion infection). Every spot the tools work on lies over one
tooth of the mouth picture: the decayed teeth, the two empty sockets with the new teeth's medicine and white
coats on top, and the brushing foam on all twelve teeth.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import scenekit  # noqa: E402
from scenekit import obj, comp, sprite, box  # noqa: E402
from lion_scene import ANIMS, DRAG, arrow_pointing_at, clip, curve, effects, event, hand_pointing_at, player  # noqa: E402
from scenekit import write_clips  # noqa: E402
from lion_care import LION, SFX, OFF_SCREEN_X, care_scene, tool  # noqa: E402
from vet_art import tooth_slots  # noqa: E402

SCRIPT = "LionTeeth"
POPUP = "TeethPOpUp"
LION_AT, LION_SCALE = (0, 0.5), 1.4
MOUTH_PX = (900, 600)


def world(px):
    return ((px[0] - MOUTH_PX[0] / 2) / 100, (MOUTH_PX[1] / 2 - px[1]) / 100)


UPPER, LOWER = ([world(p) for p in row] for row in tooth_slots("sad"))
SOCKETS = {"Plastic": UPPER[2], "PlastiK": UPPER[3]}  # the mouth picture leaves these two teeth out
DECAYED = [UPPER[5], LOWER[1], LOWER[3]]
FINAL_TOOTH = (-1.41, -0.98)  # where the script puts the final mouth picture, in its holder's frame
BOTTLE_SHELF = (19.4, 0.0)    # the bottle enters to local (-13.78, -1.99): world (5.62, -1.99)
DROPPER_AT = (5.6, 0.6)  # above the bottle it comes out of, inside a 4:3 screen too

# Teeth clips: the highlight pulses the tooth's glow ring, never the tooth's own opacity (its progress).
TEETH = ANIMS + "teeth/"
GLOW_CLIPS = [
    clip("FadeEffect", 0.8, [curve("alpha", [[0, 0], [0.4, 0.9], [0.8, 0]], "Glow")], loop=True),
    clip("FadeIdelAnim", 0.1, [curve("alpha", [[0, 0], [0.1, 0]], "Glow")]),
]
POUR = clip("TeethLiquidAnim", 2.0, [
    curve("rotation", [[0, 0], [0.4, 38], [1.5, 38], [1.9, 0]], "MedicineBottle"),
    curve("active", [[0, False], [0.45, True], [1.45, False]], "Pour"),
], events=[event(0.45, "PlayCue"), event(1.2, "MedticToolWork2Teeth")])


def glowing():
    return player([TEETH + "FadeEffect.json", TEETH + "FadeIdelAnim.json"], TEETH + "FadeIdelAnim.json")


def spot(name, art, at, order, tag, contact, alpha=0.0, lower=False, active=True, body=False, glow=True):
    """One tooth's spot: its own opacity is the progress; a glow ring child shows while its tool is held."""
    extra = [box((0.7, 0.8)), comp(contact)]
    if glow:
        extra.append(glowing())
    if body:
        extra.append(comp("Rigidbody", gravityScale=0, freezePosition=True))
    alpha_hex = "%02X" % round(alpha * 255)
    o = sprite(name, LION + art, pos=at, order=order, tag=tag, active=active, color="#FFFFFF" + alpha_hex,
               scale=0.9 if lower else 1.0, extra=extra,
               children=[sprite("Glow", LION + "tooth_glow.svg", order=order + 10, color="#FFFFFF00")] if glow else [])
    return o


def popup():
    decay = [spot("Decay%d" % (i + 1), "decay.svg", p, 12, "Repair", "SawalloCollision", alpha=1)
             for i, p in enumerate(DECAYED)]
    sockets = [spot("Socket" + tag, "tooth_new.svg", p, 12, tag, "SawalloCollision", body=True, glow=False)
               for tag, p in SOCKETS.items()]
    outlines = [sprite(name, LION + art, pos=p, order=11, active=False)
                for name, art, p in (("Tooth1", "socket_pink.svg", SOCKETS["Plastic"]),
                                     ("Tooth2", "socket_mint.svg", SOCKETS["PlastiK"]))]
    new_teeth = list(SOCKETS.values())
    blue = [spot("BlueTooth%d" % (i + 1), "tooth_blue.svg", p, 13, "BlueTooth", "BlueToothCollision", active=False)
            for i, p in enumerate(new_teeth)]
    white = [spot("WhiteTooth%d" % (i + 1), "tooth_white.svg", p, 14, "WhiteTooth", "BlueToothCollision",
                  active=False) for i, p in enumerate(new_teeth)]
    foam = [spot("Foam%d" % (i + 1), "paste_foam.svg", p, 16, "BaloonTeeth", "BlueToothCollision", active=False,
                 glow=False, lower=i >= len(UPPER)) for i, p in enumerate(UPPER + LOWER)]
    holder = obj("MouthHolder", pos=[-FINAL_TOOTH[0], -FINAL_TOOTH[1]], children=[
        sprite("ActualTooth1", LION + "teeth_mouth.svg", pos=FINAL_TOOTH, order=10)])
    midpoint = ((SOCKETS["Plastic"][0] + SOCKETS["PlastiK"][0]) / 2, SOCKETS["Plastic"][1] + 0.38)
    return obj(POPUP, pos=[0, 0], active=False, children=[
        holder,
        sprite("ActualTooth2", None, order=30),
        obj("AllToth", children=decay + outlines + sockets + blue + white),
        obj("Foam", children=foam),
        arrow_pointing_at("Arrow1", midpoint),
    ])


def lion():
    def look(name, face, active):
        return obj(name, active=active, children=[sprite(name + "Face", LION + face, pos=LION_AT, order=1,
                                                         scale=LION_SCALE)])
    mouth_at = (LION_AT[0], LION_AT[1] - 0.1)  # the muzzle, where the closed mouth's box lies
    return [
        sprite("LionBody", LION + "lion_body.svg", pos=LION_AT, order=0, scale=LION_SCALE,
               extra=[scenekit.giggle("LionBody", "SadMouth", "HappyMouth", "TeethBtn"), scenekit.cheer("Lion")]),
        look("SadMouth", "lion_face_sad.svg", True),
        look("HappyMouth", "lion_face_happy.svg", False),
        # Drawn in the face's frame; its box (in that frame) covers the muzzle.
        sprite("TeethBtn", LION + "closed_mouth.svg", pos=LION_AT, order=2, scale=LION_SCALE,
               extra=[box((1.5, 1.0), (0, -0.07)),
                      comp("TapOperation", target=SCRIPT, component="LionTeathTreatment",
                           operation="TeethPopsMethod")]),
        hand_pointing_at("Hand1", (mouth_at[0] + 0.5, mouth_at[1] - 0.3)),
    ]


def panel():
    def spare(name, colour, at):
        t = tool(name, "tooth_spare_%s.svg" % colour, (1.2, 1.2))
        t["position"] = list(at)
        return t
    return sprite("PlasticPanelCome", LION + "tooth_panel.svg", pos=(OFF_SCREEN_X + 1, -0.41), order=0, layer=DRAG,
                  children=[spare("Tooth1Drag", "pink", (-0.7, 0.8)), spare("Tooth3", "yellow", (0.7, 0.8)),
                            spare("Tooth4", "sky", (-0.7, -0.8)), spare("Tooth2Drag", "mint", (0.7, -0.8))])


def bottle():
    return obj("BottleShelf", pos=list(BOTTLE_SHELF), children=[
        obj("LiquidBottle", pos=[6, -1.99], comps=[
            comp("Animator", enabled=False, clips=[ANIMS + "TeethLiquidAnim.json"]),
            comp("AniamtionHandler"),
            comp("EffectOnCue", clip=SFX + "pour.wav")], children=[
            # First child: the tap target, whose collider the tap switches off.
            sprite("MedicineBottle", LION + "medicine_bottle.svg", order=19,
                   extra=[box((1.6, 2.4)), comp("RainBowDown")]),
            sprite("Pour", LION + "flow.svg", pos=(-0.66, 0.1), order=20, scale=[0.9, 0.6], color="#7FB2FF",
                   active=False),
        ])])


def tools():
    beam = sprite("LAser", LION + "laser_beam.svg", pos=(-2.56, 0), order=1, layer=DRAG)
    beam["components"][0]["enabled"] = False
    # The laser's second box reaches along the beam's visible light (all but its faded far end); it is on
    # only while the beam shows, so the teeth whiten where the child sees the light.
    beam_reach = box((2.5, 0.9), (-2.3, 0))
    beam_reach["enabled"] = False
    dropper = obj("MedicToolDrag", pos=list(DROPPER_AT), active=False, comps=[
        player([ANIMS + "KnifeAnim.json", ANIMS + "KnifeIdealAnim.json"], ANIMS + "KnifeAnim.json"),
        comp("AllToolDrag"), box((1.0, 1.7), offset=(0, -0.35))], children=[
        sprite("Art", LION + "dropper.svg", order=0, layer=DRAG)])
    return [
        tool("DecayTool", "decay_tool.svg", (1.4, 1.4), (-0.35, 0.35)),
        dropper,
        tool("LaserMachineDrag", "laser.svg", (2.4, 1.3), (-0.9, 0), at_y=-1.99, children=[beam],
             extra=[beam_reach]),
        tool("ToothBrushDrag", "toothbrush.svg", (1.8, 1.2), (-0.6, 0.1), at_y=-1.99),
    ]


def script():
    P = POPUP + "/"
    T = P + "AllToth/"
    return obj(SCRIPT, comps=[comp(
        "LionTeathTreatment",
        TeethBtn="TeethBtn", TeethPOpUp=POPUP, DecayTool="DecayTool", PlasticPanelCome="PlasticPanelCome",
        AllPlasticOBj=["PlasticPanelCome/" + n for n in ("Tooth1Drag", "Tooth2Drag", "Tooth3", "Tooth4")],
        Tooth1=T + "Tooth1", Tooth2=T + "Tooth2", LiquidBottle="BottleShelf/LiquidBottle",
        TeethToolDrag="MedicToolDrag", BlueTooth1=T + "BlueTooth1", BlueTooth2=T + "BlueTooth2",
        WhiteTeethToolDrag="LaserMachineDrag", WhiteTooth1=T + "WhiteTooth1", WhiteTooth2=T + "WhiteTooth2",
        TeethBrushToolDrag="ToothBrushDrag",
        Baloon=[P + "Foam/Foam%d" % (i + 1) for i in range(len(UPPER) + len(LOWER))],
        Teeth1=LION + "mouth_happy.svg", Teeth2=LION + "teeth_shine.svg",
        HappyMouth="HappyMouth", SadMouth="SadMouth",
        ActualTooth1=P + "MouthHolder/ActualTooth1", ActualTooth2=P + "ActualTooth2", AllToth=P + "AllToth",
        NextBtn="UI/NextBtn", Arrow1=P + "Arrow1", Hand1="Hand1", Hand2="Hand2", Mouse="Mouse",
        TaskComplete="TaskComplete", winParticle="WinParticle",
        CavityTooth=[T + "Decay%d" % (i + 1) for i in range(len(DECAYED))],
        BlueTooth=[T + "BlueTooth1", T + "BlueTooth2"], WhiteTooth=[T + "WhiteTooth1", T + "WhiteTooth2"],
        LAser="LaserMachineDrag/LAser")])


def scene():
    objects = (lion() + [popup(), panel(), bottle(), hand_pointing_at("Hand2", (5.62, -2.9)),
                                           hand_pointing_at("Mouse", (4.42, -2.3))] + effects()
               + tools() + [script()])
    # The laser hums on the sound service's LetsPlay loop; the brush swishes on its FireSound loop.
    care_scene("LionTeathTreatmentScene", SCRIPT, "LionTeathTreatment", LION + "background.svg", objects, "#F6D7A7",
               {"LetsPlay": SFX + "laser.wav", "FireSound": SFX + "brushing.wav"})


if __name__ == "__main__":
    write_clips(GLOW_CLIPS, "teeth")
    write_clips([POUR])
    scene()
