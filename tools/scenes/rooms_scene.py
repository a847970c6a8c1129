#!/usr/bin/env python3
"""Writes the rooms next to the pretend-play house: "Kitchen" (reached by the exit door at the house's left
end) and the exit doors of the house itself are placed by world_scene.py with `exit_door` from here.
Run from anywhere: python3 tools/scenes/rooms_scene.py

Each room is one screen (18 x 10 units, the camera does not pan). Every room has an exit door a child can find
(a tap opens it, the round arrow sign over it leads out), a home button and the back key, both back to the
house. Names of places and numbers are set once, below.

The kitchen, left to right: the fridge (fruit on two shelves, the bubble machine on top), the counter (the
juicer with its jug on a stand, two glasses, the hearth, the tap over the sink; under it two cupboards, one
with the cake, one with the lighter and a log), the curtained paint shelf on the wall, the oven with the lamp
over it, and the exit door.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from scenekit import (obj, comp, camera, sprite, box, canvas, button, event_system, sound_service,  # noqa: E402
                      music, settings_popup, write_scene, write_clips)
from world_scene import (area_comp, answer, background, character_bar, exit_door, friends_button,  # noqa: E402
                         hand_areas, KNOCK, CHIME, PLOP, CLICK, DRINK)

R = "sprites/rooms/"
W = "sprites/world/"
SFX = "sounds/"
ANIMS = "anims/"

FURNITURE, INSIDE, FRONT, FREE = 5, 6, 9, 20   # sorting orders: furniture, what it holds, its doors, free objects
FLOOR_Y = -3.9                                 # where things fall to in front of the furniture
DEPTH_BACK = 0.75                              # a friend's size at the back of a floor with depth
FLOOR_BACK = -3.3                              # the furthest back a friend stands: its feet by the counter
COUNTER_Y = -0.35                              # where things stand on the counter
POP = [SFX + "pop.wav"]
PICK = SFX + "select_click.wav"
OPEN, CLOSE = SFX + "drop.wav", SFX + "clip.wav"


# ---- shared pieces

def points_area(name, at, size, points, holding=(), reference=None, offset=(0, 0), guard=None, parent="",
                **fields):
    """A placing area with points; `holding` lists (point index, object); `guard` names the locker whose
    points keep what comes back to them locked while it is closed; `parent`: the path it stands under."""
    kids = [obj("Point%d" % k, pos=list(p)) for k, p in enumerate(points)]
    for k, thing in holding:
        kids[k]["children"] = [thing]
    if guard:
        for k in kids:
            k["components"] = [comp("ForHandlingLockerOnReset", myLocker=guard)]
    return obj(name, pos=list(at), children=kids, comps=[
        box(size, offset, trigger=True),
        area_comp(["%s%s/Point%d" % (parent, name, k) for k in range(len(points))], reference, **fields)])


def item(name, picture, size, at=(0, 0), tag=None, areas=(), on_floor=False, order=None, children=(), extra=(),
         tap=None, **fields):
    """A thing to carry; `tap`: its answer to a tap (a wiggle by default; the pick-up's click is its sound)."""
    f = dict(arrayOfAreasToCollideWith=list(areas), tappingSound=PICK, arrayOfObjectPlacedSounds=POP,
             isAlreadyOnGround=on_floor, ChildOfPAO=not on_floor)
    f.update(fields)
    return sprite(name, R + picture, pos=at, order=order if order is not None else (FREE if on_floor else INSIDE),
                  tag=tag, objlayer="InteractableObject", children=children,
                  extra=[box(size), comp("Interactable", **f), tap or answer(wiggleDegrees=8)] + list(extra))


def picture_locker(name, at, closed_pic, open_pic, open_at, areas, parent=""):
    """A door in picture mode: the closed picture in front of what the areas hold, the open one beside it."""
    me = parent + name
    return obj(name, pos=list(at), children=[
        sprite(name + "Closed", R + closed_pic, order=FRONT),
        sprite(name + "Open", R + open_pic, pos=open_at, order=FRONT, active=False)],
        comps=[comp("LockerObject", isAngleBased=False, CloseStateImage=me + "/" + name + "Closed",
                    OpenStateImage=[me + "/" + name + "Open"], arrayOfAreaUnderConsidration=list(areas),
                    openingSound=OPEN, closingSound=CLOSE)])


def particles(name, picture, at, **fields):
    f = dict(sprite=R + picture, rate=14, duration=1, loop=True, playOnStart=False, lifetime=1.0, speed=1.2,
             startSize=0.3, sortingLayer="Drag_Layer", sortingOrder=30)
    f.update(fields)
    return obj(name, pos=list(at), comps=[comp("ParticleSystem", **f)])


STRIP_BOX = (0.6, -0.25)  # a ground strip's height and offset, from where things fall to on it
STRIP_TOP = STRIP_BOX[0] / 2 + STRIP_BOX[1]


def grounds(strips):
    """Ground strips (name, y, width, x[, back]) under one parent, as the drop resolution expects. A strip
    given `back` has a floor with depth behind it, up to that height: a friend let go there stands where it
    is, drawn smaller the further back (DEPTH_BACK at the back); things still fall to the strip."""
    def strip(n, y, w, x, back=None):
        comps = [box((w, STRIP_BOX[0]), (0, STRIP_BOX[1]))]
        if back is not None:
            comps.append(comp("FloorDepth", backScale=DEPTH_BACK, reachAbove=round(back - (y + STRIP_TOP), 3)))
        return obj(n, pos=[x, y], tag="Ground", comps=comps)
    return obj("FloorRoom", children=[strip(*s) for s in strips])


def services(room_picture):
    """What every room has: the touch source, the drag service, the room script (home and back key)."""
    return [
        background(R + room_picture),
        obj("MainScript", comps=[comp("MainScript", bgTransform="Room", multiTouch=False,
                                      minimumSortingOrderForScene=FREE)]),
        # before every locker: a tap on something lying in an open cupboard takes it and leaves the door be
        obj("ItemMover", comps=[comp("ItemMover", leftStop="LeftStop", rightStop="RightStop", interactableLayer=2,
                                     isScalingEffectUse=False)]),
        obj("LeftStop", pos=[-8.4, 0]), obj("RightStop", pos=[8.4, 0]),
        obj("House", comps=[comp("WorldHouseScript", homeScene="WorldHouse", barHolder="BarHolder")]),
        character_bar(),
    ]


def write_room(name, background, world, templates=None):
    cam = camera(background)
    cam["components"].append(comp("CameraController"))
    ui = [button("HomeButton", W + "button_home.svg", (-80, -80), (120, 120), "House", "WorldHouseScript", "GoHome",
                 anchor=(1, 1), safe=True),
          friends_button(),
          settings_popup(home=True, back=False)]
    write_scene(name, [cam, event_system(), sound_service(), music()] + world + [canvas("UI", ui)], templates)


# ---- the kitchen

FRUITS = [("Apple", "apple.svg", (0.9, 0.9)), ("Banana", "banana.svg", (1.0, 0.9)),
          ("Orange", "orange.svg", (0.9, 0.9)), ("Melon", "melon.svg", (1.1, 0.8))]
JUICES = ["apple", "banana", "orange", "melon"]
JUICE_COLOURS = [[0.55, 0.76, 0.29, 1], [1, 0.84, 0.31, 1], [0.85, 0.51, 0.17, 1], [1, 0.48, 0.42, 1]]
CURTAIN_OPEN_X = 0.25  # the drawn-back curtain's width, of its full width
KITCHEN_CLIPS = [
    {"name": "CurtainClose", "length": 0.4, "loop": False,
     "curves": [{"property": "localScale", "keys": [[0, [CURTAIN_OPEN_X, 1]], [0.4, [1, 1]]]}]},
    {"name": "CurtainOpen", "length": 0.4, "loop": False,
     "curves": [{"property": "localScale", "keys": [[0, [1, 1]], [0.4, [CURTAIN_OPEN_X, 1]]]}]},
]
# The fridge's two doors, each a press to open and a press to close (ClickHandler: the upper door 3 units high,
# the lower 2; open, a door stands edge-on at the hinge and its tap shape shrinks to that strip). Behind each
# door its shelves, one fruit on each, locked while the door is shut.
# (door, its shelves, picture, door's middle and height, the fruit's row, the fruit and where each lies)
FRIDGE_DOORS = [("UpperDoor", "FridgeTop", "fridge_top_door", 1.1, 3, 1.2, [("Apple", -0.55), ("Banana", 0.15)]),
                ("LowerDoor", "FridgeLow", "fridge_low_door", -1.5, 2, -0.95, [("Orange", -0.55), ("Melon", 0.15)])]
FRIDGE_AREAS = ["Fridge/%s/%s%d" % (door[1], door[1], k) for door in FRIDGE_DOORS for k in range(len(door[-1]))]
FRUIT_AREAS = FRIDGE_AREAS + ["Juicer/Bowl"]


def fridge():
    pictures = {n: (p, s) for n, p, s in FRUITS}
    kids = []
    for door, shelves, picture, y, height, row, fruit in FRIDGE_DOORS:
        rows = []
        for k, (name, x) in enumerate(fruit):
            thing = item(name, pictures[name][0], pictures[name][1], tag=name, areas=FRUIT_AREAS, isAllowToDrag=False)
            rows.append(points_area("%s%d" % (shelves, k), (x, 0), (0.8, 1.1), [(0, 0)], [(0, thing)],
                                    reference="Fridge", parent="Fridge/%s/" % shelves))
        kids.append(obj(shelves, pos=[0, row], children=rows))
        me = "Fridge/" + door
        kids.append(sprite(door, R + picture + ".svg", pos=(0, y), order=FRONT, extra=[
            box((2.5, height)),
            comp("ClickHandler", parentObject="Fridge/" + shelves, fridgeCollider=me),
            comp("StateChangerObject", isSpriteBased=True, tappingSound=CLOSE,
                 arrayOfSpritesToChangeWith=[R + picture + "_open.svg", R + picture + ".svg"])]))
    return sprite("Fridge", R + "fridge_body.svg", pos=(-7.5, -1.2), order=FURNITURE, children=kids)


def bubble_machine():
    bubbles = particles("Bubbles", "bubble.svg", (0.4, 0.5), rate=8, speed=0.9, direction=70, spread=40,
                        lifetime=2.4, gravity=-0.2, startSize=0.45)
    return sprite("BubbleMachine", R + "bubble_machine.svg", pos=(-6.95, 2.05), order=FURNITURE, children=[bubbles],
                  extra=[box((1.6, 1.3), trigger=True),
                         comp("SwitcherObject", isParticleSystemBased=True, arrayOfParticleSystems=["BubbleMachine/Bubbles"],
                              tappingSound=SFX + "soap.wav"),
                         comp("ForBublleMachine", myBubbles="BubbleMachine/Bubbles")])


def counter():
    cake = item("Cake", "cake_raw.svg", (1.4, 1.0), areas=["Oven/OvenShelf", "CupboardA"])
    lighter = item("Lighter", "lighter.svg", (1.2, 1.0), tag="Lighter", areas=["CupboardB"])
    log = item("Log", "wood.svg", (1.2, 0.8), areas=["Hearth", "CupboardB"])
    return [
        sprite("Counter", R + "counter.svg", pos=(-0.8, -2.6), order=FURNITURE - 1),
        points_area("CupboardA", (-3.3, -2.9), (2.4, 1.8), [(0.45, 0)], [(0, cake)], reference="Counter",
                    guard="CupboardADoor"),
        points_area("CupboardB", (-0.3, -2.9), (2.4, 1.8), [(0.5, 0.45), (0.5, -0.35)], [(0, lighter), (1, log)],
                    reference="Counter", guard="CupboardBDoor"),
        picture_locker("CupboardADoor", (-3.3, -2.65), "cupboard_door.svg", "cupboard_door_open.svg", (-0.8, 0),
                       ["CupboardA"]),
        picture_locker("CupboardBDoor", (-0.3, -2.65), "cupboard_door.svg", "cupboard_door_open.svg", (-0.8, 0),
                       ["CupboardB"]),
    ]


def juicer():
    jug_kids = [
        sprite("JugJuice", R + "juice_orange.svg", pos=(0, -0.62), order=FREE - 1),
        obj("Spout", pos=[0.75, 0.45], comps=[box((0.9, 0.9), trigger=True),
                                              comp("CollisionForJuiceMachine", JM="Juicer")]),
        particles("Pour", "drop.svg", (0.7, 0.55), rate=24, speed=1.5, direction=-80, spread=10, gravity=4,
                  lifetime=0.6, startSize=0.2),
    ]
    jug_kids[0]["components"][0].update(drawMode="Sliced", size=[0.8, 0], color=[1, 1, 1, 0])
    # the juicer stands the jug up whenever it is not pouring: it answers a tap with a squash, not a wiggle
    jug = item("Jug", "jug.svg", (1.3, 1.6), order=FREE, areas=["JugStand"], children=jug_kids,
               tap=answer(squash=0.1))
    glasses = []
    for k, x in enumerate((-1.4, -0.5)):
        name = "Glass%d" % (k + 1)
        juice = sprite(name + "Juice", R + "juice_orange.svg", pos=(0, -0.5), order=FREE - 1)
        juice["components"][0].update(drawMode="Sliced", size=[0.55, 0])
        glasses.append(item(name, "glass.svg", (0.9, 1.2), at=(x, COUNTER_Y), tag="Glass", on_floor=True,
                            children=[juice], areas=hand_areas(), animationToTrigger=DRINK,
                            extra=[comp("FillingGlass", MyFillingLayer=name + "/" + name + "Juice"), drinkable()]))
    bowl = points_area("Bowl", (0, 0.6), (1.4, 1.0), [(0, 0.2)], reference="Juicer", parent="Juicer/")
    # the clear lid over the bowl: closed, nothing goes in or out; juicing closes it until the juice is ready
    lid = picture_locker("JuicerLid", (-4.0, 1.18), "juicer_lid.svg", "juicer_lid_open.svg", (1.22, 0.18),
                         ["Juicer/Bowl"])
    return [
        sprite("Juicer", R + "juicer.svg", pos=(-4.0, 0.25), order=FURNITURE, children=[
            bowl, sprite("JuicerButton", R + "juicer_button.svg", pos=(0, -0.72), order=FURNITURE + 1)],
            extra=[box((1.3, 1.0), (0, -0.7)), comp(
                "JucierMachine", myChild="JugStand/Point0", JucierChild="Juicer/Bowl/Point0", button="Juicer/JuicerButton",
                juiceLayer="JugStand/Point0/Jug/JugJuice", JUG="JugStand/Point0/Jug",
                JUGCollider="JugStand/Point0/Jug/Spout",
                jucieLayeimages=[R + "juice_%s.svg" % j for j in JUICES],
                jucieGlassLayerimages=[R + "juice_%s.svg" % j for j in JUICES], ParticleColor=JUICE_COLOURS,
                pouring="JugStand/Point0/Jug/Pour", JucierSound=SFX + "trim.wav", Cap="JuicerLid"),
                answer(CLICK, squash=0.12, target="Juicer/JuicerButton")]),
        lid,
        points_area("JugStand", (-2.55, -0.2), (1.4, 1.6), [(0, 0)], [(0, jug)]),
    ] + glasses


def curtain_shelf():
    bottles = [item("BottleBlue", "bottle_blue.svg", (0.8, 1.1), tag="Blue", areas=["PaintShelf"]),
               item("BottleRed", "bottle_red.svg", (0.8, 1.1), tag="Red", areas=["PaintShelf"])]
    return [
        sprite("PaintShelfBoard", W + "shelf.svg", pos=(-1.6, 2.3), order=FURNITURE, scale=[0.6, 1, 1]),
        points_area("PaintShelf", (-1.6, 2.3), (3.0, 1.3), [(-0.7, 0.6), (0.7, 0.6)], [(0, bottles[0]),
                                                                                      (1, bottles[1])],
                    reference="PaintShelfBoard", offset=(0, 0.6)),
        sprite("Curtain", R + "curtain.svg", pos=(-3.15, 2.9), order=FRONT, scale=[CURTAIN_OPEN_X, 1, 1],
               extra=[comp("Animator", clips=[ANIMS + c["name"] + ".json" for c in KITCHEN_CLIPS])]),
        obj("CurtainShelf", comps=[comp("CurtainHandler", CurtainObject="Curtain", OpenClip=ANIMS + "CurtainOpen.json",
                                        CloseClip=ANIMS + "CurtainClose.json",
                                        arrayOfAreaUnderConsidration=["PaintShelf"], openingSound=OPEN,
                                        closingSound=CLOSE)]),
    ]


def drinkable():
    """A friend drinks it up when it is full and put in their hand."""
    return comp("Drinkable", sipSound=SFX + "pour.wav")


SPOUT = (0.43, -0.15)  # the tap's mouth, from the tap's middle
SINK_AT = (2.78, COUNTER_Y)  # the place in the sink straight under the tap


def cup():
    """The child's cup by the sink: under the running tap (held there or standing in the sink) it fills with
    water, and a friend drinks it from their hand."""
    water = sprite("CupWater", R + "cup_water.svg", pos=(-0.06, -0.4), order=FREE - 1)
    water["components"][0].update(drawMode="Sliced", size=[0.45, 0])
    return item("Cup", "cup.svg", (0.9, 0.9), at=(1.95, COUNTER_Y - 0.1), tag="Cup", on_floor=True,
                children=[water], areas=["Sink"] + hand_areas(), animationToTrigger=DRINK,
                extra=[comp("FillingGlass", MyFillingLayer="Cup/CupWater"), drinkable()])


def hearth_and_tap():
    fire = particles("Fire", "flame.svg", (0, 0.35), rate=18, speed=1.0, direction=90, spread=30, lifetime=0.8,
                     gravity=-0.5, startSize=0.5)
    hearth = points_area("Hearth", (0.95, COUNTER_Y), (1.8, 1.3), [(0, 0.05)], reference="HearthStones")
    hearth["components"] += [comp("ForFireArea", checkForChild=["Hearth/Point0"], Fire="Hearth/Fire",
                                  FireSound=SFX + "fire.wav"), answer(KNOCK, squash=0.06, target="HearthStones")]
    hearth["children"].append(fire)
    water = particles("Water", "drop.svg", (0.45, -0.55), rate=20, speed=0.6, direction=-90, spread=8, gravity=5,
                      lifetime=0.5, startSize=0.18)
    # where the water falls: from the tap's mouth down to the bottom of the sink
    stream = obj("TapWater", pos=[SPOUT[0], SPOUT[1] - 0.55], comps=[
        box((0.5, 0.9), trigger=True), comp("TapStream", Tap="Tap", fillSound=SFX + "pour.wav")])
    return [
        sprite("HearthStones", R + "hearth.svg", pos=(0.95, -0.4), order=FURNITURE),
        hearth,
        sprite("Tap", R + "tap.svg", pos=(2.35, 0.3), order=FURNITURE, children=[water, stream],
               extra=[box((1.3, 1.2)), comp("SwitcherObject", isParticleSystemBased=True,
                                             arrayOfParticleSystems=["Tap/Water"], tappingSound=SFX + "water.wav")]),
        points_area("Sink", SINK_AT, (1.3, 1.2), [(0, -0.1)], reference="Counter", arrayOfObjectPlacedSounds=POP),
        cup(),
    ]


def oven_and_lamp():
    return [
        sprite("Oven", R + "oven.svg", pos=(4.6, -2.5), order=FURNITURE, children=[
            points_area("OvenShelf", (0, -0.4), (2.0, 1.6), [(0, 0)], reference="Oven", parent="Oven/")]),
        sprite("OvenGlow", R + "oven_glow.svg", pos=(4.6, -2.85), order=FRONT + 1, color=[1, 1, 1, 0]),
        picture_locker("OvenDoor", (4.6, -2.85), "oven_door.svg", "oven_door_open.svg", (1.8, 0), ["Oven/OvenShelf"]),
        obj("OvenKnobs", pos=[4.6, -1.15], comps=[box((2.4, 1.0)), comp(
            "ForBaking", OvenPlacingArea="Oven/OvenShelf/Point0", BakedChicken=R + "cake_baked.svg", ovenDoor="OvenDoor",
            Chicken="OvenGlow")]),
        sprite("LampGlow", R + "lamp_glow.svg", pos=(4.6, 3.1), order=1, active=False),
        sprite("Lamp", R + "lamp.svg", pos=(4.6, 4.1), order=FURNITURE, extra=[box((1.4, 1.6)), comp(
            "SwitcherObject", arrayOfToTurnOn=["LampGlow"], isParticleLoopBased=False, tappingSound=PICK)]),
    ]


def kitchen():
    world = services("kitchen.svg") + [
        grounds([("Floor", FLOOR_Y, 18, 0, FLOOR_BACK), ("CounterTop", COUNTER_Y, 8, -0.8)]),
        fridge(), bubble_machine()] + counter() + juicer() + curtain_shelf() + hearth_and_tap() + oven_and_lamp() + [
        exit_door("ExitDoor", (8.0, -2.2), "WorldHouse")]
    write_room("Kitchen", "#FFF4E0", world)


# ---- the garden

GARDEN_Y = -3.3   # where things lie on the grass
GARDEN_BACK = -1.3  # the furthest back a friend stands on the grass: its feet by the fence
BEDS = [("Bed1", 0.9), ("Bed2", 4.9)]
FLOWER_START = 0.3
# The tap stands far enough in from the room's left end that the can filling under its spout (the spot 0.7 to
# the tap's right) lies clear of the friends button in the first view on a 4:3 screen.
TAP_AT = (-4.6, -1.2)
TAP_SPOT_X = TAP_AT[0] + 0.7
TAP_CLIPS = [
    {"name": "TapOff", "length": 0.2, "loop": False,
     "curves": [{"property": "rotation", "keys": [[0, 90], [0.2, 0]]}]},
    {"name": "TapOn", "length": 0.2, "loop": False,
     "curves": [{"property": "rotation", "keys": [[0, 0], [0.2, 90]]}]},
]


def bed(name, x):
    me = name
    areas = [points_area(a, (0, 0), (3.0, 1.6), [(0, 0.1)], reference=me + "/" + me + "Soil", parent=me + "/")
             for a in ("DigArea", "SeedArea", "AfterDigArea")]
    areas[1]["components"][0]["isTrigger"] = True
    for a in areas[1:]:
        a["components"][0]["enabled"] = False
    flower = sprite(me + "Flower", R + "blank.svg", pos=(0, 0.1), order=FURNITURE + 3,
                    scale=[FLOWER_START, FLOWER_START, 1])
    return obj(name, pos=[x, -2.6], tag="MudArea", children=[
        flower,
        sprite(me + "Mound", R + "bed_mound.svg", order=FURNITURE, active=False),
        sprite(me + "Soil", R + "bed_soil.svg", order=FURNITURE),
        sprite(me + "Dirt", R + "bed_dug.svg", order=FURNITURE, active=False)] + areas,
        comps=[box((3.0, 1.4)), comp("MudDigging", DigArea=me + "/DigArea", SeedArea=me + "/SeedArea",
                                     AfterDigArea=me + "/AfterDigArea", Flower=me + "/" + me + "Flower",
                                     FlowerImage=[R + "flower_0.svg", R + "flower_1.svg"]),
               answer(PLOP, squash=0.06)])


# The rabbit hutch stands on legs between the beds; its gate slides along the run on its left. A tap on the
# shut gate opens it, a tap on the gate standing in the run shuts it; the red and green lights say which.
HUTCH_AT = (2.9, 0.45)
HUTCH_OPENING = (0, 0.75)       # the middle of the hutch's opening, from the hutch
HUTCH_GATE_ASIDE = -2.92        # where the open gate stands, from the opening (the gate's slide)
HUTCH_TAP = (2.6, 1.5)          # the tap areas on the shut gate and on the gate standing aside
HUTCH_GATE_CLOSED_X = 1.55      # the gate's x on its track when shut (the gate handler's)


def hutch():
    ox, oy = HUTCH_OPENING
    me = "Hutch/"
    floor = ["Hutch/HutchFloor"]
    bunny = me + "HutchFloor/Point0/Bunny"
    # the bunny eats a carrot held to its mouth: the carrot goes, and grows back on its hook
    mouth = points_area("BunnyMouth", (0, 0.1), (1.0, 1.0), [(0, 0)], reference=bunny, parent=bunny + "/",
                        isTouchedObjectReset=True, arrayOfObjectPlacedSounds=[SFX + "cut.wav"])
    animals = [item("Bunny", "bunny.svg", (1.2, 1.3), areas=floor, children=[mouth]),
               item("Chick", "chick.svg", (1.2, 1.2), areas=floor)]
    track = obj("HutchTrack", pos=[ox - HUTCH_GATE_CLOSED_X, oy], children=[
        sprite("HutchGate", R + "hutch_gate.svg", pos=(HUTCH_GATE_CLOSED_X, 0), order=FRONT)])
    taps = [obj("HutchOpenTap", pos=[ox + HUTCH_GATE_ASIDE, oy], active=False, comps=[box(HUTCH_TAP, trigger=True)]),
            obj("HutchCloseTap", pos=[ox, oy], comps=[box(HUTCH_TAP, trigger=True)])]
    lights = [sprite("HutchGreen", R + "lamp_green.svg", pos=(-0.5, 1.85), order=FRONT + 1, active=False),
              sprite("HutchRed", R + "lamp_red.svg", pos=(0.5, 1.85), order=FRONT + 1)]
    return sprite("Hutch", R + "hutch.svg", pos=HUTCH_AT, order=FURNITURE - 1, children=[
        sprite("HutchRun", R + "hutch_run.svg", pos=(ox + HUTCH_GATE_ASIDE - 0.08, -0.35), order=FURNITURE - 1),
        points_area("HutchFloor", HUTCH_OPENING, (2.8, 1.5), [(-0.85, -0.2), (0.15, -0.35), (0.95, -0.25)],
                    [(0, animals[0]), (1, animals[1])], reference="Hutch", parent=me),
        track] + taps + lights,
        extra=[comp("CellDoorHandler", OpenState=me + "HutchOpenTap", CloseState=me + "HutchCloseTap",
                    AreaToEffect=floor, Gate=me + "HutchTrack/HutchGate", GreenLight=me + "HutchGreen",
                    Redight=me + "HutchRed", isOpen=False, OpenSound=OPEN, CloseSound=CLOSE)])


def carrot_hook():
    """A hook on the fence with a carrot for the bunny: a tap on the hook puts the carrot on the finger."""
    carrot = item("Carrot", "carrot.svg", (1.2, 1.4),
                  areas=["CarrotHook", "Hutch/HutchFloor", "Hutch/HutchFloor/Point0/Bunny/BunnyMouth"])
    hook = points_area("CarrotHook", (-3.6, -0.2), (1.4, 2.2), [(0.12, -0.8)], [(0, carrot)],
                       reference="CarrotHook/CarrotHookBoard", offset=(0, -0.3))
    hook["children"].append(sprite("CarrotHookBoard", R + "carrot_hook.svg", order=FURNITURE))
    hook["components"].append(comp("ForHandItemTapped", ObjectToSwitch="CarrotHook/Point0/Carrot"))
    return hook


KITE_AT, KITE_PEG = (6.4, 2.1), (6.2, -3.7)   # the kite in the sky (below the home button), its string's peg
BALLOON_AT, BALLOON_TIE = (-1.5, 1.9), (-1.5, -0.7)  # the balloon and where its string is tied to the fence


def kite():
    """A kite on a string pegged in the grass: it stays where it is let go in the sky, and falls to the grass
    from lower down; the string follows it."""
    kite_toy = item("Kite", "kite.svg", (1.4, 1.8), at=KITE_AT, areas=["Sky"],
                    children=[obj("KiteKnot", pos=[0, -0.9])], tap=answer(CLICK, wiggleDegrees=12))
    return [
        obj("Sky", pos=[0, 2.6], comps=[box((18, 4.6), trigger=True),
                                         area_comp(isManualMode=True, sortingOrderOfPlacingObject=FREE + 4)]),
        kite_toy,
        sprite("KitePeg", R + "peg.svg", pos=KITE_PEG, order=FURNITURE),
        obj("KiteString", comps=[
            comp("LineRenderer", startWidth=0.035, endWidth=0.035, startColor="#3A2E39", endColor="#3A2E39",
                 sortingOrder=FREE - 1),
            comp("LineDraw", StartingPoint="KitePeg", EndingPoint="Kite/KiteKnot")]),
    ]


def balloon():
    """A balloon tied to the fence: carried about on its string, it floats back to its place when let go."""
    return [
        obj("BalloonTie", pos=list(BALLOON_TIE)),
        sprite("Balloon", R + "balloon_yellow.svg", pos=BALLOON_AT, order=FREE, objlayer="InteractableObject",
               children=[obj("BalloonKnot", pos=[0, -0.47])],
               extra=[box((0.8, 1.0)), comp("AttacherObjects", startingStaticPoint="BalloonTie",
                                             endingMovingPoint="Balloon/BalloonKnot", ThreadTemplate="#Thread",
                                             threadColor="#3A2E39", threadWidth=0.035, tappingSound=PICK,
                                             arrayOfObjectPlacedSounds=POP),
                      answer(CLICK, squash=0.1)]),
    ]


THREAD = {"name": "Thread", "active": False, "components": [comp("LineRenderer", sortingOrder=FREE - 1)]}


def garden():
    shovel_areas = ["%s/%s" % (b, a) for b, _ in BEDS for a in ("DigArea", "AfterDigArea")]
    shovel = item("Shovel", "shovel.svg", (0.9, 2.0), at=(7.6, GARDEN_Y), on_floor=True, areas=shovel_areas,
                  children=[sprite("ShovelDirt", R + "shovel_dirt.svg", order=FREE + 1, color=[1, 1, 1, 0])],
                  extra=[comp("ShovalCollision", Shoval="Shovel")])
    bags = [item("SeedBag%d" % k, "seed_bag_%d.svg" % k, (1.0, 1.4), at=(x, GARDEN_Y), on_floor=True,
                 areas=["%s/SeedArea" % b for b, _ in BEDS],
                 children=[particles("Seeds%d" % k, "seed.svg", (0.45, 0.6), rate=16, speed=0.8, direction=-60,
                                     spread=30, gravity=3, lifetime=0.6, startSize=0.15)],
                 extra=[comp("SeedBag", numberOfBag=k)], tap=answer(wiggleDegrees=8))
            for k, x in enumerate((-2.0, -0.9))]
    water = [sprite(n, R + "can_water.svg", pos=(-0.2, -0.55), order=FREE - 1) for n in ("CanLower", "CanUpper")]
    water[1]["position"] = [-0.2, 0.11]
    for w in water:
        w["components"][0].update(drawMode="Sliced", size=[1.1, 0])
    spout = obj("CanSpout", pos=[0.95, 0.4], comps=[box((0.8, 0.8), trigger=True), comp("CollisionForWater",
                                                                                     WC="Can")])
    shower = particles("Shower", "drop.svg", (0.95, 0.6), rate=26, speed=1.2, direction=-60, spread=20, gravity=4,
                       lifetime=0.6, startSize=0.18)
    can = item("Can", "can.svg", (1.8, 1.3), at=(-3.4, GARDEN_Y), on_floor=True, areas=["TapSpot"],
               children=water + [spout, shower],
               extra=[comp("WaterCan", LowerLayer="Can/CanLower", UpperLayer="Can/CanUpper", CanToRotate="Can",
                           waterParticles="Can/Shower", WaterSound=SFX + "water.wav", CFW="Can/CanSpout")])
    handle = sprite("TapHandle", R + "tap_handle.svg", pos=(0, 1.15), order=FURNITURE + 2,
                    children=[sprite("TapStream", R + "stream.svg", pos=(0.65, -0.2), order=FURNITURE + 1)],
                    extra=[box((1.3, 1.2)), comp("Animator", clips=[ANIMS + c["name"] + ".json" for c in TAP_CLIPS])])
    tap = sprite("GardenTap", R + "garden_tap.svg", pos=TAP_AT, order=FURNITURE, children=[handle],
                 extra=[comp("AudioSource", clip=SFX + "water.wav", loop=True, volume=0.5),
                        comp("WaterCanFill", WaterCan="Can", CheckChildOf="TapSpot/Point0",
                             TapToPress="GardenTap/TapHandle", TapOn=ANIMS + "TapOn.json", TapOff=ANIMS + "TapOff.json",
                             GroundSplash="Puddle", TapClick=SFX + "select_click.wav")])
    world = services("garden.svg") + [
        grounds([("Grass", GARDEN_Y, 18, 0, GARDEN_BACK)]),
        sprite("Puddle", R + "puddle.svg", pos=(TAP_SPOT_X, -3.9), order=FURNITURE - 1, scale=[0, 0, 1]),
        tap,
        points_area("TapSpot", (TAP_SPOT_X, -3.0), (1.8, 1.6), [(0, -0.2)]),
    ] + [bed(n, x) for n, x in BEDS] + [hutch(), carrot_hook(), shovel, can] + bags + [
        exit_door("ExitGate", (-8.0, -1.9), "WorldHouse", look="gate"),
        exit_door("PartyDoor", (8.0, -1.6), "PartyRoom")] + kite() + balloon()
    write_room("Garden", "#8ED1FC", world, templates={"Thread": THREAD})


# ---- the party room

PARTY_Y = -3.3
PARTY_BACK = -1.9   # the furthest back a friend stands on the floor: its feet by the wall
LIGHT_COLOURS = [[1, 0.48, 0.42, 1], [1, 0.84, 0.31, 1], [0.48, 0.86, 0.71, 1], [0.56, 0.82, 0.99, 1],
                 [0.96, 0.6, 0.76, 1]]


ARM_AT = (5.1, -2.95)                  # the spotlight arm's base on the floor
ARM_SHOULDER = 0.2                     # its lowest joint, above the base's middle
ARM_LOWER, ARM_UPPER = 2.0, 1.7        # bone lengths, joint to joint
ARM_POSE = (100, -60)                  # the joints' starting rotations (the lower one from the floor)
ARM_LIMITS = [[60, 150], [-130, 130]]  # so the arm stands up, never folds flat and its head stays on screen
ARM_ORDER = 26                         # in front of the free objects, so the head is what a finger meets
SPOT_MOUTH = 0.9                       # from the head's joint to its shade's mouth


def spotlight_arm(focus):
    """A party spotlight on a jointed arm: the child drags its head, the arm reaches after it and the head
    keeps shining on `focus`."""
    lower_r, upper_r = ARM_POSE
    elbow = (ARM_AT[0] + ARM_LOWER * math.cos(math.radians(lower_r)),
             ARM_AT[1] + ARM_SHOULDER + ARM_LOWER * math.sin(math.radians(lower_r)))
    wrist = (elbow[0] + ARM_UPPER * math.cos(math.radians(lower_r + upper_r)),
             elbow[1] + ARM_UPPER * math.sin(math.radians(lower_r + upper_r)))
    aim = math.degrees(math.atan2(focus[1] - wrist[1], focus[0] - wrist[0]))
    head = obj("SpotHead", pos=[ARM_UPPER, 0], rotation=round(aim - lower_r - upper_r, 2), children=[
        sprite("SpotBeam", R + "spot_beam.svg", pos=(SPOT_MOUTH + 2.1, 0), order=FURNITURE + 3),
        sprite("SpotHeadArt", R + "spot_head.svg", pos=(0.38, 0), order=ARM_ORDER + 3)],
        comps=[box((1.3, 1.3), (0.4, 0)), comp("HingeMachinesObjects", IK_CCD="SpotTarget",
                                                focusPoint="MusicSpot/SpotPoint"), answer(CLICK)])
    upper = obj("ArmUpper", pos=[ARM_LOWER, 0], rotation=upper_r, children=[
        sprite("ArmUpperArt", R + "arm_upper.svg", pos=(ARM_UPPER / 2, 0), order=ARM_ORDER + 2), head])
    lower = obj("ArmLower", pos=[0, ARM_SHOULDER], rotation=lower_r, children=[
        sprite("ArmLowerArt", R + "arm_lower.svg", pos=(ARM_LOWER / 2, 0), order=ARM_ORDER + 1), upper])
    base = "SpotArm/"
    return [
        sprite("SpotArm", R + "arm_base.svg", pos=ARM_AT, order=ARM_ORDER, children=[lower], extra=[comp(
            "IkChain", joints=[base + "ArmLower", base + "ArmLower/ArmUpper"], tip=base + "ArmLower/ArmUpper/SpotHead",
            target="SpotTarget", limits=ARM_LIMITS)]),
        obj("SpotTarget", pos=[round(wrist[0], 3), round(wrist[1], 3)]),
    ]


def balloons(on):
    """Balloons tied to the object `on` with strings that follow it: (its children, the strings). The strings
    stand apart from it: once pressed they draw on the drag layer, and an area holding `on` (an area ranks for
    presses by what it holds) would then come above everything."""
    kids, strings = [], []
    for colour, knot, at in (("red", (-0.4, 0.3), (-0.6, 2.1)), ("yellow", (0.45, 0.3), (0.55, 2.4))):
        name = "Balloon" + colour.capitalize()
        kids += [sprite(name, R + "balloon_%s.svg" % colour, pos=at, order=FREE - 2,
                        children=[obj(name + "Knot", pos=[0, -0.47])]),
                 obj(name + "Tie", pos=list(knot)),
                 obj(name + "Bend", pos=[(knot[0] + at[0]) / 2 - 0.15, (knot[1] + at[1]) / 2])]
        strings.append(obj(name + "String", tag="Thread", comps=[
            comp("LineRenderer", startWidth=0.04, endWidth=0.04, startColor="#3A2E39", endColor="#3A2E39",
                 sortingOrder=FREE - 1),
            comp("ThreadRenderer", arrayOfThreadPoints=["%s/%s%s" % (on, name, p) for p in ("Tie", "Bend")] + [
                "%s/%s/%sKnot" % (on, name, name)])]))
    return kids, strings


CRAYON_BOX_AT = (-3.7, -3.6)  # by the pencil, clear of the friends button at 4:3 too


def crayon_box():
    """A box of three crayons: each tap puts the next one in the child's hand; they draw like the pencil, and
    once all three are out the box gives no more."""
    crayons = [item("Crayon%d" % k, "crayon_%d.svg" % k, (0.6, 1.8), at=CRAYON_BOX_AT, tag="Pencile", on_floor=True)
               for k in range(3)]
    return [
        sprite("CrayonBox", R + "crayon_box.svg", pos=CRAYON_BOX_AT, order=FURNITURE + 1, extra=[
            box((2.2, 1.3)), comp("ObjectGenerator", arrayOfObjectsHolding=["Crayons/Crayon%d" % k for k in range(3)],
                                  isGenerateInfinite=False, isObjectToHideAutoAtStart=True,
                                  isObjectPickWhenClick=True, tappingSound=PICK)]),
        obj("Crayons", children=crayons),
    ]


def party_room():
    drum_balloons, drum_strings = balloons("Drum")
    drawings = [R + "drawing_%s.svg" % n for n in ("sun", "house", "heart")]
    sheet = sprite("Sheet", R + "drawing_sun.svg", pos=(-4.5, 1.0), order=FURNITURE + 2, color=[1, 1, 1, 0],
                   extra=[box((2.8, 2.2), trigger=True), comp("ForPaperCollision", myChangingImages=drawings),
                          answer(CLICK, wiggleDegrees=3, target="Easel")])
    spot = obj("MusicSpot", pos=[1.6, -3.0], comps=[box((2.4, 1.6), trigger=True), area_comp(
        ["MusicSpot/SpotPoint"], "MusicSpotRug", arrayOfObjectPlacedSounds=POP)], children=[
        obj("SpotPoint", pos=[0, 0.2], comps=[
            comp("AudioSource", clip=SFX + "sitar.wav", loop=True, playOnStart=False, volume=0),
            comp("HandlingSoundsOfInstruments", myAudio="MusicSpot/SpotPoint", isPlayOnAwake=False)])])
    world = services("party.svg") + [
        grounds([("PartyFloor", PARTY_Y, 18, 0, PARTY_BACK)]),
        sprite("Easel", R + "easel.svg", pos=(-4.5, -0.4), order=FURNITURE),
        sprite("SheetPaper", R + "sheet.svg", pos=(-4.5, 1.0), order=FURNITURE + 1),
        sheet,
        item("Pencil", "pencil.svg", (0.8, 2.0), at=(-2.1, PARTY_Y), tag="Pencile", on_floor=True),
        item("Eraser", "eraser.svg", (1.2, 0.8), at=(-1.0, PARTY_Y), tag="Eraser", on_floor=True),
        sprite("MusicSpotRug", R + "music_spot.svg", pos=(1.6, -3.2), order=FURNITURE),
        spot,
        sprite("Drum", W + "drum.svg", pos=(3.6, PARTY_Y), order=FREE, objlayer="InteractableObject",
               children=drum_balloons,
               extra=[box((1.4, 1.3)), comp("Interactable", arrayOfAreasToCollideWith=["MusicSpot"],
                                             tappingSound=PICK, arrayOfObjectPlacedSounds=POP, isAlreadyOnGround=True),
                      comp("ThreadHandler")]),
    ] + drum_strings + spotlight_arm((1.6, -2.8)) + crayon_box() + [
        sprite("Radio", R + "radio_0.svg", pos=(7.5, -2.6), order=FURNITURE, extra=[
            box((2.2, 1.7)), comp("StateChangerObject", isSpriteBased=True, isLopping=True,
                                  tappingSound=SFX + "music_loop.wav",
                                  arrayOfSpritesToChangeWith=[R + "radio_%d.svg" % k for k in (1, 2, 0)])]),
    ] + [sprite("Light%d" % k, R + "bulb.svg", pos=(-2.0 + 1.6 * k, 3.7), order=FURNITURE,
                extra=[comp("DacingLights", ColorToChange=LIGHT_COLOURS)]) for k in range(5)] + [
        sprite("Star%d" % k, R + "star.svg", pos=p, order=FURNITURE, extra=[comp("BlinkEffect")])
        for k, p in enumerate([(5.6, 2.2), (6.8, 2.9), (7.8, 1.9)])] + [
        sprite("Card%d" % k, R + "card_back.svg", pos=(0.6 + 1.8 * k, 1.0), order=FURNITURE, extra=[
            comp("FlipImage", faceSprite=R + "card_face.svg", backSprite=R + "card_back.svg")]) for k in range(2)] + [
        exit_door("ExitDoor", (-8.0, -1.6), "Garden")]
    write_room("PartyRoom", "#E8D5F0", world)


if __name__ == "__main__":
    write_clips(KITCHEN_CLIPS + TAP_CLIPS)
    kitchen()
    garden()
    party_room()
