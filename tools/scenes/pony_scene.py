#!/usr/bin/env python3
"""Writes the pony's care scene "HorsePonyWorkingScene" and the animation clips its objects play.
Run from anywhere: python3 tools/scenes/pony_scene.py

One scene hosts four activities (first check 10, hoof treatment 11, hair and shoes 12, bath 13); the hub
HorseWorkingScript shows the objects of the running activity, so everything an activity does not use starts
hidden, scaled to 0 or off screen. World frame: the camera shows about 18 x 10 units around the origin; the
pony stands left of the middle; tools rest off the right edge, come in to the lower right and leave to the
right. Tools and the pony's parts are roots or children of roots at the origin, so the hub's local
positions are world positions.
"""
import scenekit
from scenekit import (backdrop, mask_canvas, next_button, with_hose_trail, obj, comp, camera, sprite, box, canvas, image, button, sound_service, music, event_system,
                      settings_popup, write_scene, rect, clip, curve, wiggle, write_clips, hand_pointing_at,
                      win_effects, idle_hint, back_key, TOOL_IN, TOOL_WAIT_X, DRAG)

PONY = "sprites/pony/"
LION = "sprites/lion/"
UI = "sprites/ui/"
SFX = "sounds/"
ANIMS = "anims/"

SCRIPT = "PonyWorking"  # the object that carries HorseWorkingScript
HUB = "HorseWorkingScript"

# ---- where things are (world units)

PONY_AT, PONY_SCALE = (-2.3, -0.1), 1.3
FRAME_PX = 600  # every layer of the pony is drawn on this frame (tools/art/pony_art.py)


def on_pony(px, py):
    """A point of the pony's 600 px frame in world units."""
    return (PONY_AT[0] + (px - FRAME_PX / 2) / 100 * PONY_SCALE, PONY_AT[1] - (py - FRAME_PX / 2) / 100 * PONY_SCALE)


FRONT_HOOF = on_pony(222, 522)
OPENER_AT = (FRONT_HOOF[0] - 1.5, FRONT_HOOF[1] + 0.3)
CUTTER_IN = (5.35, -4.03)
PIPE_IN = (5.3, -3.8)
TOOL_HINT_AT = (5.0, -3.95)
CLOSEUP_AT = (0.4, 0.3)
HOOVES_AT, HOOVES_SCALE = (-0.6, 0.3), 0.8
HOOF_X = [-4.6, 0.0, 4.6]  # hoof centres on the hooves panel, panel units
HINT_PANEL_AT = (7.35, 0.9)
PATCH_BRUSH = 60  # canvas pixels: a dab about the size of the brush's bristles

# ---- drawing order

BG = "Background"
O_BODY, O_SHOES, O_HEAD, O_HAIR, O_MUD, O_FOAM, O_DROPS = 1, 2, 3, 4, 5, 6, 7
O_OPENER, O_PANEL, O_PATCH, O_SORE, O_DOT, O_MARK, O_SHOE = 10, 20, 21, 22, 23, 24, 25

# ---- the hoof dots: (operation, group, dot child, child it enables, colour it asks for next, mark it shows).
# Mirrors game/vetscenes/pony/HoofDotTable.cpp; the scene needs it to bind each dot and to colour it.
DOTS = [
    ("FirstClick", 0, 0, 1, 1, None), ("SecondClick", 0, 1, 2, 5, 4), ("ThiredClick", 0, 2, None, None, 5),
    ("NewSecondOne", 1, 0, 4, 6, None), ("NewSecondSec", 1, 4, 1, 1, 9), ("NewSecondthi", 1, 1, 5, 2, 8),
    ("NewSecondForth", 1, 5, 2, 3, 7), ("NewSecondFifth", 1, 2, None, None, 6),
    ("NewThirdOne", 2, 0, 3, 5, None), ("NewThirdSec", 2, 3, 2, 3, 6), ("NewThirdthi", 2, 2, 4, 6, 8),
    ("NewThirdForth", 2, 4, 1, 1, 9), ("NewThirdFifth", 2, 1, None, None, 7),
]
FIRST_COLOUR = [0, 5, 0]  # the hint each hoof opens with: the scene's start, then Make and Make1
# Per group: child count, the one child that is a picture (a heart), the places of the dots (hoof units,
# by child number) and of the marks. Each dot's tap box is at least 1 cm on a 6.5-inch phone (DOT_BOX), so the
# dots of a hoof lie in rows about two dots apart, reaching past the hoof onto the panel.
GROUPS = [
    {"children": 6, "heart": 3,
     "dots": {0: (-1.15, 1.0), 1: (1.15, 1.0), 2: (0.0, -1.1)},
     "marks": {4: (-1.55, -1.9), 5: (1.55, -1.9)}, "heart_at": (0, 2.3)},
    {"children": 10, "heart": 3,
     # the last dot keeps to the left of the broken shoe, which lies over the bottom middle and takes taps
     "dots": {0: (-1.15, 1.95), 4: (1.15, 1.95), 1: (-1.35, 0.0), 5: (1.35, 0.0), 2: (-1.8, -1.95)},
     "marks": {6: (0, 0.05), 7: (-2.1, -0.95), 8: (1.85, -2.0), 9: (0, 2.0)}, "heart_at": (0, 1.0)},
    {"children": 10, "heart": 5,
     "dots": {0: (0.0, 1.95), 3: (-1.4, 0.0), 2: (1.4, 0.0), 4: (-1.0, -1.95), 1: (1.0, -1.95)},
     "marks": {6: (0, 0.0), 7: (-2.0, -1.0), 8: (2.0, -1.0), 9: (0, 1.0)}, "heart_at": (0, -1.3)},
]
DOT_SCALE = 1.5  # of the 100-pixel dot picture: 79 screen pixels across at 720 lines
DOT_BOX = 1.25   # the dot's tap box in its own units: 1.5 world units with the panel's scale, 108 pixels at 720


def dot_colours():
    """The colour of every dot, by (group, child): the colour the hint asks for when its turn comes."""
    colours = {}
    first_dot = {g: next(d[2] for d in DOTS if d[1] == g) for g in range(3)}
    for g in range(3):
        colours[(g, first_dot[g])] = FIRST_COLOUR[g]
    for _, g, _, enables, colour, _ in DOTS:
        if enables is not None:
            colours[(g, enables)] = colour
    return colours


# ---- clips

S = PONY_SCALE
CLIPS = [
    # The pony breathes while it waits and hops for joy at the end.
    clip("PonyIdleAnim", 2.4, [curve("localScale", [[0, [S, S]], [1.2, [S * 1.01, S * 1.025]], [2.4, [S, S]]])],
         loop=True),
    clip("PonyHappyAnim", 0.8, [curve("localPosition", [[0, list(PONY_AT)], [0.3, [PONY_AT[0], PONY_AT[1] + 0.45]],
                                                        [0.6, list(PONY_AT)], [0.8, list(PONY_AT)]]),
                                curve("localScale", [[0, [S, S]], [0.6, [S, S]], [0.7, [S * 1.05, S * 0.95]],
                                                     [0.8, [S, S]]])], loop=True),
    # The tools sway a little while they wait to be taken, and hold still while held.
    clip("PonyToolIdleAnim", 1.6, [curve("rotation", wiggle(6, 1.6), "Art")], loop=True),
]
TOOL_IDLE = [ANIMS + "PonyToolIdleAnim.json"]


# ---- the pony

def pony():
    def layer(name, art, order, active=True, **kw):
        return sprite(name, PONY + art + ".svg", order=order, active=active, **kw)

    hair = ["hair_messy", "hair_curls", "hair_braids", "hair_rainbow"]
    shoes = ["shoes_old", "shoes_gold", "shoes_hearts", "shoes_mint"]
    return obj("HOrse", pos=PONY_AT, scale=PONY_SCALE, comps=[
        comp("Animator", clips=[ANIMS + "PonyIdleAnim.json", ANIMS + "PonyHappyAnim.json"]),
        # after the animator, so the cheer wins over its clip while it plays
        scenekit.cheer("Pony")], children=[
        layer("Body", "pony_body", O_BODY, extra=[scenekit.giggle("HOrse")]),
        obj("Shoes", children=[layer("Shoes%d" % i, s, O_SHOES, active=(i == 0)) for i, s in enumerate(shoes)]),
        layer("HorseSad", "pony_head_sad", O_HEAD),
        layer("HAppyHorse", "pony_head_happy", O_HEAD, active=False),
        obj("Hair", children=[layer("Hair%d" % i, h, O_HAIR, active=(i == 0)) for i, h in enumerate(hair)]),
        layer("HorseMud", "pony_mud", O_MUD),
        # The bath: the foam the sponge works up (invisible until then) and the drops the towel dries.
        layer("Foam", "pony_foam", O_FOAM, tag="Bubble", color="#FFFFFF00", extra=[box((3.0, 2.2), (0.3, -0.2))]),
        layer("Drops", "pony_drops", O_DROPS, tag="Drop", active=False, extra=[box((3.0, 2.4), (-0.2, 0.2))]),
    ])


def opener(name, art, scale, active):
    return sprite(name, PONY + art + ".svg", pos=OPENER_AT, order=O_OPENER, scale=scale, active=active,
                  extra=[box((2.0, 2.0)), comp("TapOperation", target=SCRIPT, component=HUB,
                                                operation="PopUpMethod" if name == "HorseFootPopup"
                                                else "SecondPopUpMethod")])


def tool(name, art, at, collider, children=(), scale=0.8, art_at=(0, 0), contact=None):
    comps = [comp("Animator", clips=TOOL_IDLE), collider] + ([comp(contact)] if contact else [])
    return obj(name, pos=at, comps=comps, children=[
        sprite("Art", PONY + art + ".svg", pos=art_at, order=0, layer=DRAG, scale=scale)] + list(children))


# ---- first check: the hoof from below with its mud and plastic

def patch(name, tag, pos, size, art, tool_name, collider):
    """A patch the tool rubs away: a mask canvas that follows the tool (the picture's pixels are the canvas's,
    100 a unit) and wears down while the tool touches it."""
    c = mask_canvas(name, pos, size, PONY + art + ".svg", follow=tool_name, brush=PATCH_BRUSH, order=O_PATCH)
    c["tag"] = tag
    c["components"] += [collider, comp("MudRemoveCollision")]
    return c


def first_check():
    return [
        opener("HorseFootPopup", "opener_foot", 0.8, False),
        obj("PopUp", pos=CLOSEUP_AT, scale=0, children=[
            sprite("HoofCloseUp", PONY + "hoof_closeup.svg", order=O_PANEL),
            patch("MudPatch", "Mud", (-1.0, 0.9), (3.2, 2.4), "mud_patch", "Brush", box((2.6, 1.8))),
            patch("PlasticPatch", "Plastic", (1.1, -1.0), (2.8, 2.2), "plastic_patch", "Hammer",
                  box((2.2, 1.7)) | {"enabled": False}),
        ]),
        # The bristles and the mallet's head, at the lower left of each tool, do the work.
        tool("Brush", "brush", (TOOL_WAIT_X, TOOL_IN[1]), box((2.0, 1.6), (-0.2, -0.1))),
        tool("Hammer", "hammer", (TOOL_WAIT_X, TOOL_IN[1]), box((1.6, 1.6), (-0.3, -0.3))),
    ]


# ---- hoof treatment: three sore hooves and their dots, the cutter and the towel

def dot_group(g):
    group = GROUPS[g]
    colours = dot_colours()
    ops = {(d[1], d[2]): d[0] for d in DOTS}
    first = next(d[2] for d in DOTS if d[1] == g)
    children = []
    for k in range(group["children"]):
        if k in group["dots"]:
            collider = box((DOT_BOX, DOT_BOX))
            collider["enabled"] = (k == first)
            children.append(sprite("Hoof%dDot%d" % (g + 1, k), PONY + "dot_%d.svg" % colours[(g, k)], pos=group["dots"][k],
                                   order=O_DOT, scale=DOT_SCALE, extra=[collider, comp(
                                       "TapOperation", target=SCRIPT, component=HUB, operation=ops[(g, k)])]))
        elif k in group["marks"]:
            children.append(sprite("Hoof%dMark%d" % (g + 1, k), PONY + "dot_mark.svg", pos=group["marks"][k], order=O_MARK,
                                   scale=0.8, active=False))
        else:
            children.append(sprite("Hoof%dHeart" % (g + 1), PONY + "hoof_heart.svg", pos=group["heart_at"], order=O_MARK, scale=0.7))
    return obj("Hoove%dDots" % (g + 1), pos=(HOOF_X[g], -0.1), scale=0, children=children)


def hoof_treatment():
    hooves = [sprite("Hoove%d" % (g + 1), PONY + "hoof_sore.svg", pos=(HOOF_X[g], -0.1), order=O_SORE)
              for g in range(3)]
    middle = (HOOF_X[1] + 0.3, -1.95)  # the broken shoe, whole inside the panel
    return [
        # Hidden until the hoof treatment brings it in: at scale 0 its box would still take the first check's
        # taps on the foot opener, which stands in the same place.
        opener("HooveObj", "opener_hoof", 0, False),
        obj("POPHoove", pos=HOOVES_AT, scale=HOOVES_SCALE, active=False, children=[
            sprite("HoovesPanel", PONY + "hooves_panel.svg", order=O_PANEL)] + hooves +
            [dot_group(g) for g in range(3)] + [
            sprite("BrokenShoe", PONY + "shoe_broken.svg", pos=middle, order=O_SHOE, tag="Repair", scale=0.8,
                   extra=[box((2.8, 2.0)), comp("MudRemoveCollision")]),
            sprite("Leg", PONY + "leg.svg", pos=(HOOF_X[1], -0.1), order=O_SHOE, active=False, children=[
                sprite("LegMud", PONY + "leg_mud.svg", pos=(0, -0.6), order=O_SHOE + 1, tag="Mud",
                       extra=[box((2.4, 1.6))])]),
        ]),
        obj("DotPOp", pos=HINT_PANEL_AT, scale=0, children=[
            sprite("Panel", PONY + "colour_panel.svg", order=O_PANEL + 10, layer=DRAG),
            sprite("NextColour", PONY + "dot_0.svg", pos=(0, 0.2), order=O_PANEL + 11, layer=DRAG, scale=1.2)]),
        # The cutter stands on its handles; its round jaws, at the top, do the work.
        tool("Cutter", "cutter", (TOOL_WAIT_X, CUTTER_IN[1]), box((1.5, 1.5), (-0.2, 1.0)), art_at=(0, 0.7)),
    ]


# ---- bath: sponge, hose and towel

def bath():
    return [
        tool("Sponge", "sponge", (TOOL_WAIT_X, TOOL_IN[1]), box((1.6, 1.3)), contact="WashCollision"),
        # The hose runs out of the art at (250, 190) px of 260 x 200; the trail starts a little under it.
        with_hose_trail(tool("Pipe", "pipe", (TOOL_WAIT_X, PIPE_IN[1]), box((2.0, 1.6), (0.2, 0)), children=[
            # The water, just past the nozzle: what the stream touches.
            obj("Shower", pos=(-1.6, 0.1), comps=[box((1.2, 1.2)), comp("WashCollision")]),
            obj("WaterParticle", pos=(-0.9, 0.0), comps=[comp(
                "ParticleSystem", sprite=PONY + "water_drop.svg", rate=40, duration=1.0, loop=True, lifetime=0.6,
                speed=6, direction=190, spread=20, gravity=6, startSize=0.3, sortingLayer=DRAG,
                sortingOrder=5)])]), PONY + "hose_trail.svg", (1.1, -0.86)),
        tool("Towel", "towel", (TOOL_WAIT_X, CUTTER_IN[1]), box((1.8, 1.5)), contact="WashCollision"),
    ]


def effects():
    finish = win_effects(LION + "sparkle.svg")
    finish[1]["position"] = [PONY_AT[0], 0.5]  # the finish sparkles round the pony
    return finish


def hints():
    return [
        hand_pointing_at("Hand1", (OPENER_AT[0] + 0.35, OPENER_AT[1] - 0.3)),
        # Points down from above at the tools where they wait (the brush's bristles, the mallet's head, the
        # sponge, the cutter's handles, the hose's nozzle), so the whole hand stays on the screen.
        hand_pointing_at("MOuse", TOOL_HINT_AT, rotation=150),
    ]


# ---- the hair and shoe choices (UI)

PANEL_X, PANEL_Y = 470, 70
CHOICE_Y = (215, 60, -95)
TICK_Y = -262  # under the panel (its lower edge at -180) with a gap


def choice_popup(name, arts, operation, tick_name, tick_operation):
    buttons = [button("%sChoice%d" % (name, i + 1), PONY + art + ".svg", (0, y - 60), (150, 150), SCRIPT, HUB,
                      operation, argument=i + 1) for i, (art, y) in enumerate(zip(arts, CHOICE_Y))]
    popup = obj(name, pos=(PANEL_X, PANEL_Y), active=False, comps=[rect((220, 500))], children=[
        image("Panel", UI + "panel.svg", size=(220, 500), imageType="Sliced")] + buttons)
    tick = button(tick_name, UI + "button_ok.svg", (PANEL_X, TICK_Y), (130, 130), SCRIPT, HUB, tick_operation,
                  active=False)
    return [popup, tick]


def script():
    P, H = "POPHoove/", "HOrse/"
    return obj(SCRIPT, comps=[comp(
        HUB,
        HorseFootPopup="HorseFootPopup", PopUp="PopUp", Brush="Brush", HAmmer="Hammer",
        FirstMask="PopUp/MudPatch", SecondMask="PopUp/PlasticPatch",
        HooveObj="HooveObj", POPHoove="POPHoove", DotPOp="DotPOp",
        AllColorDots=[PONY + "dot_%d.svg" % i for i in range(7)],
        Hoove1=P + "Hoove1", Hoove2=P + "Hoove2", Hoove3=P + "Hoove3",
        Hoove1Dots=P + "Hoove1Dots", Hoove2Dots=P + "Hoove2Dots", Hoove3Dots=P + "Hoove3Dots",
        Cutter="Cutter", Leg=P + "Leg", AllHorseShoe=[P + "BrokenShoe"],
        HairsPopUp="UI/HairsPopUp", HorseHair=[H + "Hair/Hair%d" % i for i in range(4)],
        ShoesPopUp="UI/ShoesPopUp", HorseShoes=[H + "Shoes/Shoes%d" % i for i in range(4)],
        ShoesCheckBtn="UI/ShoesCheckBtn", DoneBtn="UI/DoneBtn",
        HorseMud=H + "HorseMud", Sponge="Sponge", Pipe="Pipe", towel="Towel", Drops=H + "Drops", AllMuds=[],
        bubble=H + "Foam", AllMudObj=H + "HorseMud", WaterParticle="Pipe/WaterParticle",
        HorseSad=H + "HorseSad", HAppyHorse=H + "HAppyHorse", HOrse="HOrse",
        Hand1="Hand1", MOuse="MOuse", NextBtn="UI/NextBtn",
        TaskComplete="TaskComplete", winParticle="WinParticle")])


def pony_sounds():
    """The sound service with the pony's own loops: the scrubbing loop (Soap) is the brush's and the sponge's
    brushing, the FireSound loop the hammer's knocks, the Cutter loop the hoof cutter's nips and the hose's
    LetsPlay loop its running water."""
    service = sound_service()
    fields = service["components"][0]
    fields.update(Soap=SFX + "brushing.wav", FireSound=SFX + "hammer.wav", Cutter=SFX + "hoof_cut.wav",
                  LetsPlay=SFX + "water.wav")
    return service


def scene():
    ui = (choice_popup("HairsPopUp", ["choice_hair_curls", "choice_hair_braids", "choice_hair_rainbow"],
                       "HairHorseMehtod", "ShoesCheckBtn", "ShoeCheck")
          + choice_popup("ShoesPopUp", ["choice_shoes_gold", "choice_shoes_hearts", "choice_shoes_mint"],
                         "ShoeHorseMehtod", "DoneBtn", "DoneCheckMethod")
          + [next_button(SCRIPT, HUB, "BackToScene1"),
             settings_popup()])
    world = [pony()] + first_check() + hoof_treatment() + bath() + hints() + effects() + [idle_hint(), script(), back_key()]
    objects = [camera("#FBE3EE"), event_system(), pony_sounds(), music(),
               backdrop(PONY + "background.svg")] + world + [canvas("UI", ui)]
    write_scene("HorsePonyWorkingScene", objects)


if __name__ == "__main__":
    write_clips(CLIPS)
    scenekit.write_cheer("Pony")
    scene()
