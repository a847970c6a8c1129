#!/usr/bin/env python3
"""Writes the elephant's activities (infection, ants, treatment, bath): the scene "ElephantWork" and the clips
only its objects play. Run from anywhere: python3 tools/scenes/elephant_scene.py

One scene holds the objects of all four activities; GeneralElephantWork shows those of the running one.
World frame: the camera shows about 18 x 10 units around the origin. The elephant sits in the middle with its
trunk hanging down; the tools rest at the lower right (x around 5), come in from the right and leave to the
right; the tray comes in from the left. The close-ups (trunk, back, ear) are panels over the elephant. The
magnifying glass and its place area are both roots, so their local positions share one frame (the glass's
drag test compares local positions).
"""

import scenekit
from scenekit import (backdrop, next_button, with_hose_trail, ANIMS, DRAG, TOOL_WAIT_X, TOOL_IN, obj, comp, camera, sprite, box, canvas, button,
                      sound_service, music, event_system, settings_popup, write_scene, idle_hint, back_key, clip, curve,
                      player, hand_pointing_at, arrow_pointing_at, win_effects, write_clip)
from lion_scene import DROPPER, TWEEZERS, TWEEZERS_ART_AT, TWEEZERS_ART_SCALE, PICKER_AT, germ_fading

ELE = "sprites/elephant/"
LION = "sprites/lion/"
UI = "sprites/ui/"
SFX = "sounds/"

SCRIPT = "ElephantWorking"  # the object that carries GeneralElephantWork
HUB = "GeneralElephantWork"

# ---- where things are (world units)

ELE_AT, ELE_SCALE = (0.0, 0.8), 1.05
PANEL_AT = (0, 0.6)  # the close-ups: 9 x 6.2 units
OFF_RIGHT = TOOL_WAIT_X
GLASS_START = (OFF_RIGHT, TOOL_IN[1])
# The glass is drawn with its lens at its lower left, its handle down to the bottom edge of the screen where
# it rests; the place area is where the glass stands when its lens is over the middle of the trunk.
GLASS_ART_AT = (0, 0)
GLASS_LENS = (GLASS_ART_AT[0] - 0.22, GLASS_ART_AT[1] - 0.22)
TRUNK_MIDDLE = (-0.1, 0.1)
PLACE_AREA = (TRUNK_MIDDLE[0] - GLASS_LENS[0], TRUNK_MIDDLE[1] - GLASS_LENS[1])
TWEEZERS_START = (16.6, -4.75)
TRAY_START = (-15.0, -3.3)
# Where the tray comes to rest: high enough that the finger holding the tweezers stays out of the bottom 8 %
# of the screen, where a phone's gesture strip is.
TRAY_IN = (-4.83, -3.3)
BOTTLE_SHELF = (20.5, 0.0)  # the bottle enters to local (-14.18, -1.25): world (6.32, -1.25)
BOTTLE_IN = (BOTTLE_SHELF[0] - 14.18, -1.25)
DROPPER_AT = (4.6, -3.0)
SPRAY_START = (25.3, -3.66)
START_BUTTON_AT = (5.8, 1.2)  # the ant picture and the pain-dots button
# Resting places in the tray's well, from the tray's place.
GEMS_POS = [(TRAY_IN[0] + dx, TRAY_IN[1] + dy) for dx, dy in
            [(-0.75, 0.18), (-0.25, 0.18), (0.25, 0.18), (0.75, 0.18), (-0.5, -0.22), (0, -0.22), (0.5, -0.22)]]

# In the trunk close-up (local to the panel): the nostrils, the germs on the trunk.
NOSTRILS = [(-0.8, -1.1), (0.8, -1.1)]
BUBBLES = [(-1.3, -0.75), (1.3, -0.75)]  # blown out of the nostrils
NOSE_GERMS = [(-2.9, 1.6), (2.8, 1.8), (-0.9, 2.1), (1.0, 1.0), (-3.2, -1.3), (3.1, -1.0), (2.7, -2.4)]
ANTS = [((-2.6, 1.3), 20), ((2.2, 1.7), -15), ((-1.2, -1.2), 160), ((2.9, -1.0), 200)]
SORES = [(-2.0, 1.1), (1.2, 1.5), (-1.0, -0.9), (2.1, -0.6)]
RASHES = [(-2.4, 0.2), (0.1, 1.7), (0.0, -1.2), (2.5, 0.6)]

# ---- drawing order

BG, DEF = "Background", "Default"
O_BODY, O_FACE, O_MUD, O_FOAM, O_DROPS = 0, 1, 2, 3, 4
O_PANEL, O_SPOT, O_MEDIC, O_BUBBLE = 10, 12, 13, 15
O_BUTTON, O_BOTTLE, O_TRAY, O_GERM = 16, 19, 21, 22  # germs and ants lie in the tray once dropped
O_HINT = 10  # on the drag layer, over the tools

# ---- clips

CLIPS = [
    # An ant scuttles on the spot until it is picked.
    ("AntWalkAnim", clip("AntWalkAnim", 0.6, [curve("rotation", [[0, -8], [0.3, 8], [0.6, -8]], "Art")], loop=True)),
    # The treatment spots measure the work in their opacity, so their highlight while a tool is held is a
    # wiggle, not a fade.
    ("SpotFadeEffect", clip("FadeEffect", 0.8, [curve("rotation", [[0, 0], [0.2, -7], [0.6, 7], [0.8, 0]])],
                            loop=True)),
    ("SpotFadeIdelAnim", clip("FadeIdelAnim", 0.1, [curve("rotation", [[0, 0], [0.1, 0]])])),
]
SPOT_FADE = [ANIMS + "SpotFadeEffect.json", ANIMS + "SpotFadeIdelAnim.json"]
TOOL_IDLE = [ANIMS + "MagnifierIdleAnim.json"]  # a soft bob of the tool's art, "take me"
POUR = [ANIMS + "MedicinePourAnim.json"]


def write_clips():
    for file_name, c in CLIPS:
        write_clip(c, file_name)
    scenekit.write_cheer("Elephant")


def spot_fading():
    return player(SPOT_FADE, ANIMS + "SpotFadeIdelAnim.json", play_on_start=False)


def tool(name, at, art, art_scale=1.0, collider=((1.6, 1.6), (0, 0)), comps=(), children=(), art_at=(0, 0),
         art_rotation=None, active=True):
    """A tool resting off screen: its art bobs under an animator that the tool's press switches off."""
    size, offset = collider
    a = sprite("Art", art, pos=art_at, order=0, layer=DRAG, scale=art_scale)
    if art_rotation is not None:
        a["rotation"] = art_rotation
    return obj(name, pos=list(at), active=active, comps=[comp("Animator", clips=TOOL_IDLE), box(size, offset)]
               + list(comps), children=[a] + list(children))


# ---- the elephant

def elephant():
    at = ELE_AT
    return [
        sprite("ElephantBody", ELE + "elephant_body.svg", pos=at, order=O_BODY, scale=ELE_SCALE,
               extra=[scenekit.giggle("ElephantBody", "ElephantSad", "HAppyElephant"), scenekit.cheer("Elephant")]),
        sprite("ElephantSad", ELE + "elephant_face_sad.svg", pos=at, order=O_FACE, scale=ELE_SCALE),
        sprite("HAppyElephant", ELE + "elephant_face_happy.svg", pos=at, order=O_FACE, scale=ELE_SCALE,
               active=False),
    ]


# ---- infection: the glass, the trunk close-up, the trimmer

def magnifier():
    return obj("MagnifyingGlassObj", pos=list(GLASS_START), comps=[
        comp("Animator", clips=TOOL_IDLE), box((2.2, 2.2), (0.1, 0.1))], children=[
        # First child: what the glass shows while it looks at the trunk.
        sprite("Zoom", ELE + "zoom_germs.svg", pos=GLASS_LENS, order=2, layer=DRAG, scale=0.9, active=False),
        # The art bobs (its animator moves "Art"); the glass inside it lies with its lens down and left.
        obj("Art", children=[dict(sprite("Glass", LION + "magnifying_glass.svg", pos=GLASS_ART_AT, order=0,
                                         layer=DRAG), rotation=90)]),
    ])


def trunk_popup():
    germs = [sprite("Germ%d" % (i + 1), LION + "germ.svg", pos=p, order=O_GERM, scale=0.8, tag="Germ",
                    extra=[box((0.8, 0.8)), germ_fading()]) for i, p in enumerate(NOSE_GERMS)]
    children = [sprite("TrunkCloseUp", ELE + "trunk_closeup.svg", order=O_PANEL)]
    for i, (x, y) in enumerate(NOSTRILS):
        children.append(sprite("Tuft%d" % (i + 1), ELE + "nose_tuft.svg", pos=(x, y + 0.2), order=O_SPOT,
                               tag="Trim", extra=[box((0.9, 1.0))]))
    for i, at in enumerate(BUBBLES):
        children.append(sprite("NoseBubble%d" % (i + 1), ELE + "nose_bubble.svg", pos=at,
                               order=O_BUBBLE, extra=[box((1.5, 1.5)), comp("NoseDown")]))
    children += [
        obj("NoseParticle", pos=[0, -1.0], comps=[comp(
            "ParticleSystem", startColor="#7BDCB5", loop=True, rate=6, lifetime=0.9, speed=1.2, direction=-90,
            spread=60, gravity=1, startSize=0.18, sortingLayer=DEF, sortingOrder=O_BUBBLE)]),
        hand_pointing_at("Hand1", (BUBBLES[0][0], BUBBLES[0][1] - 0.45)),
        hand_pointing_at("Hand2", (BUBBLES[1][0], BUBBLES[1][1] - 0.45)),
    ] + germs
    return obj("Pop", pos=list(PANEL_AT), scale=0, active=False, children=children)


def trimmer():
    # The cutting head is at (34, 34) px of the 240 px art: (-0.86, 0.86) from its centre.
    return tool("Timmer", (OFF_RIGHT, TOOL_IN[1]), ELE + "trimmer.svg", art_scale=1.1,
                collider=((1.0, 1.0), (-0.9, 0.9)),
                comps=[comp("TrimCollision")])


# ---- germs and ants: the tweezers and the tray

def tweezers():
    return obj("TweeserObj", pos=list(TWEEZERS_START), comps=[
        player(TWEEZERS, ANIMS + "TweeserAnim0.json"),
        box((2, 2), offset=(-1.41, 1.56)),
        comp("EffectOnCue", clip=SFX + "drop.wav")], children=[
        sprite("Art", LION + "tweezers.svg", pos=TWEEZERS_ART_AT, order=0, layer=DRAG, scale=TWEEZERS_ART_SCALE),
        obj("GemPickObj", pos=list(PICKER_AT), comps=[
            comp("NoseGems"), box((1, 1)), comp("Rigidbody", gravityScale=0, freezePosition=True)]),
    ])


def tray():
    return sprite("Tray", LION + "tray.svg", pos=TRAY_START, order=O_TRAY, children=[
        obj("TrayCollision", pos=[0, 0.05], comps=[box((2.8, 1.3)), comp("CollisionForTray")])])


def ant_popup():
    ants = []
    for i, ((x, y), rot) in enumerate(ANTS):
        art = sprite("Art", ELE + "ant.svg", order=O_GERM)
        ants.append(obj("Ant%d" % (i + 1), pos=[x, y], rotation=rot, tag="Germ", comps=[
            comp("Animator", clips=[ANIMS + "AntWalkAnim.json"]), box((1.0, 0.8))], children=[art]))
    return obj("AntPopUp", pos=list(PANEL_AT), active=False,
               children=[sprite("BackCloseUp", ELE + "back_closeup.svg", order=O_PANEL)] + ants)


def start_button(name, art, hand):
    """A round picture that starts its activity when pressed, and the hand that points at it."""
    picture = sprite(name, art, pos=START_BUTTON_AT, order=O_BUTTON, scale=0, extra=[box((2, 2))])
    return picture, hand_pointing_at(hand, (START_BUTTON_AT[0] + 0.3, START_BUTTON_AT[1] - 0.2))


# ---- treatment: the pain dots, the bottle, the dropper and the spray

def treatment_popup():
    sores = [sprite("Sore%d" % (i + 1), ELE + "sore_dot.svg", pos=p, order=O_SPOT, scale=1.1)
             for i, p in enumerate(SORES)]
    dabs = [sprite("Dab%d" % (i + 1), ELE + "medicine_dab.svg", pos=p, order=O_MEDIC, scale=1.15, tag="Hair",
                   color="#FFFFFF00", extra=[box((1.0, 1.0)), comp("SawalloCollision"), spot_fading()])
            for i, p in enumerate(SORES)]
    rashes = [sprite("Rash%d" % (i + 1), ELE + "rash.svg", pos=p, order=O_SPOT, scale=1.2, tag="Hair",
                     color="#FFFFFF00", extra=[box((1.2, 1.0)), comp("SawalloCollision"), spot_fading()])
              for i, p in enumerate(RASHES)]
    return obj("GreenPop", pos=list(PANEL_AT), active=False, children=[
        sprite("EarCloseUp", ELE + "ear_closeup.svg", order=O_PANEL),
        obj("ObjectOFF", children=sores + dabs),
        obj("ObjectOn", active=False, children=rashes),
    ])


def bottle():
    return obj("BottleShelf", pos=list(BOTTLE_SHELF), children=[
        obj("MedicBottle", pos=[0, -1.25], comps=[
            comp("Animator", enabled=False, clips=POUR),
            comp("AniamtionHandler"),
            comp("EffectOnCue", clip=SFX + "pour.wav")], children=[
            # First child: the tap target.
            sprite("MedicineBottle", LION + "medicine_bottle.svg", order=O_BOTTLE,
                   extra=[box((1.6, 2.4)), comp("RainBowDown")]),
            sprite("Pour", LION + "flow.svg", pos=(0.66, 0.1), order=O_BOTTLE + 1, scale=[0.9, 0.6],
                   color="#7FB2FF", active=False),
        ])])


def dropper():
    return obj("MedicToolDrag", pos=list(DROPPER_AT), active=False, comps=[
        player(DROPPER, ANIMS + "KnifeAnim.json"),
        comp("AllToolDrag"),
        box((1.0, 1.7), offset=(0, -0.35))], children=[
        sprite("Art", LION + "dropper.svg", order=0, layer=DRAG)])


def spray():
    # The nozzle is at (20, 52) px of the 200 x 240 art: (-0.8, 0.68) from its centre; the mist reaches a
    # little further.
    return tool("SaprayToolDrag", SPRAY_START, ELE + "spray.svg", collider=((1.1, 1.1), (-1.2, 0.75)))


# ---- bath: mud, foam, drops and the three tools

def bath_body():
    k = ELE_SCALE / 100.0
    muds = []
    spots = [(210, 430), (400, 400), (300, 505), (450, 505), (166, 250), (434, 214)]  # body, legs, ears
    for i, (px, py) in enumerate(spots):
        x, y = ELE_AT[0] + (px - 300) * k, ELE_AT[1] - (py - 300) * k
        muds.append(sprite("Mud%d" % (i + 1), ELE + "mud.svg", pos=(x, y), order=O_MUD, scale=1.0 + 0.1 * (i % 3)))
    return [
        obj("AllMudObj", active=False, children=muds),
        obj("Bubble", active=False, children=[
            sprite("Foam", ELE + "foam.svg", pos=ELE_AT, order=O_FOAM, scale=ELE_SCALE, tag="Bubble",
                   color="#FFFFFF00", extra=[box((4.6, 5.2), (0.1, -0.1))])]),
        obj("Drops", active=False, children=[
            sprite("WaterDrops", ELE + "drops.svg", pos=ELE_AT, order=O_DROPS, scale=ELE_SCALE, tag="Drop",
                   extra=[box((4.6, 5.2), (0.1, -0.1))])]),
    ]


def sponge():
    return tool("Sponge", (OFF_RIGHT, TOOL_IN[1]), ELE + "sponge.svg", collider=((1.9, 1.5), (0, 0)),
                comps=[comp("WashCollision")])


def pipe():
    # The nozzle mouth is at (28, 60) px of the 240 px art: (-0.92, 0.6) from its centre; the water lands a
    # little beyond it, where the shower's collider is.
    shower = obj("Shower", pos=[-1.9, 1.25], comps=[box((1.4, 1.4)), comp("WashCollision")])
    water = obj("WaterParticle", pos=[-0.95, 0.62], comps=[comp(
        "ParticleSystem", sprite=LION + "bubble.svg", startColor="#4FB3E8", loop=True, rate=70, lifetime=0.4,
        speed=4.5, direction=150, spread=18, gravity=3, startSize=0.3, sortingLayer=DRAG, sortingOrder=1)])
    # The hose runs out of the art level at (200..236, 232) px of 240 x 240; the trail starts under it.
    return with_hose_trail(tool("Pipe", (OFF_RIGHT, TOOL_IN[1]), ELE + "hose.svg", collider=((1.8, 1.8), (0, 0)),
                                children=[shower, water]), ELE + "hose_trail.svg", (0.8, -1.12))


def towel():
    return tool("Towel", (OFF_RIGHT, TOOL_IN[1]), ELE + "towel.svg", collider=((2.0, 1.6), (0, 0)),
                comps=[comp("WashCollision")])


def hints():
    return [
        # Over the tray while a germ or an ant is carried.
        arrow_pointing_at("Arrow1", (TRAY_IN[0], TRAY_IN[1] + 0.58)),
        # Over the trunk while the glass is held.
        arrow_pointing_at("Arrow2", (TRUNK_MIDDLE[0], TRUNK_MIDDLE[1] + 0.3)),
        # Points at where the tools wait.
        hand_pointing_at("MOuse", (6.3, -3.3), scale=0.6),
        hand_pointing_at("Hand4", (BOTTLE_IN[0] - 0.3, BOTTLE_IN[1] - 0.3)),
    ]


def script():
    P, A, T = "Pop/", "AntPopUp/", "GreenPop/"
    germs = [P + "Germ%d" % (i + 1) for i in range(len(NOSE_GERMS))]
    dabs = [T + "ObjectOFF/Dab%d" % (i + 1) for i in range(len(SORES))]
    sores = [T + "ObjectOFF/Sore%d" % (i + 1) for i in range(len(SORES))]
    rashes = [T + "ObjectOn/Rash%d" % (i + 1) for i in range(len(RASHES))]
    return obj(SCRIPT, comps=[comp(
        HUB,
        MAgnify="MagnifyingGlassObj", PLaceArea="PLaceArea", Pop="Pop", Hand1=P + "Hand1", Hand2=P + "Hand2",
        Trimmer="Timmer", NoseParticle=P + "NoseParticle",
        TweeserObj="TweeserObj", Tray="Tray", TrayIn=list(TRAY_IN) + [0], GemsPos=[list(p) + [0] for p in GEMS_POS],
        GermObj="TweeserObj/GemPickObj", elephantGerms=germs, AllGerms=germs,
        Arrow1="Arrow1", Arrow2="Arrow2",
        AntObj="AntObj", AntPopUp="AntPopUp", AllAnt=[A + "Ant%d" % (i + 1) for i in range(len(ANTS))],
        Hand5="Hand5",
        GreenRedBtn="GreenRedBtn", Hand3="Hand3", Hand4="Hand4", GreenPop="GreenPop",
        MedicBottle="BottleShelf/MedicBottle", MedicToolDrag="MedicToolDrag", SaprayToolDrag="SaprayToolDrag",
        elephantBlueliquid=dabs, elephantBlueRed=rashes,
        ObjectOn=T + "ObjectOn", ObjectOFF=T + "ObjectOFF", AllObjectON=rashes, AllObjectOFF=sores + dabs,
        Sponge="Sponge", Pipe="Pipe", towel="Towel", AllMuds=["AllMudObj/Mud%d" % (i + 1) for i in range(6)],
        AllMudObj="AllMudObj", bubble="Bubble", Drops="Drops", WaterParticle="Pipe/WaterParticle",
        MOuse="MOuse", ElephantSad="ElephantSad", HAppyElephant="HAppyElephant", NextBtn="UI/NextBtn",
        TaskComplete="TaskComplete", winParticle="WinParticle")])


def scene():
    ui = [next_button(SCRIPT, HUB, "BackToScene"),
          settings_popup()]
    ant_button, hand5 = start_button("AntObj", ELE + "ant_badge.svg", "Hand5")
    pain_button, hand3 = start_button("GreenRedBtn", ELE + "pain_badge.svg", "Hand3")
    ant_button["components"].append(comp("TapOperation", target=SCRIPT, component=HUB, operation="AntCheck"))
    pain_button["components"].append(comp("TapOperation", target=SCRIPT, component=HUB,
                                          operation="PainDotsPopUp"))
    world = (elephant() + bath_body()
             + [obj("PLaceArea", pos=list(PLACE_AREA)), trunk_popup(), ant_popup(), treatment_popup(), tray(),
                bottle(), ant_button, pain_button, hand5, hand3] + hints() + win_effects(LION + "sparkle.svg")
             + [magnifier(), trimmer(), tweezers(), dropper(), spray(), sponge(), pipe(), towel(), script(),
                idle_hint(), back_key()])
    objects = [camera("#F6D7A7"), event_system(), sound_service(), music(),
               backdrop("sprites/common/vet_room.svg")] + world + [canvas("UI", ui)]
    # The elephant's loops: the trimmer hums, the spray hisses, the hose runs.
    sound = objects[2]["components"][0]
    sound.update(Sitar=SFX + "trim.wav", Sapray=SFX + "spray.wav", LetsPlay=SFX + "water.wav")
    write_scene("ElephantWork", objects)


if __name__ == "__main__":
    write_clips()
    scene()
