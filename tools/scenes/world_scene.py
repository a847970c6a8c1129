#!/usr/bin/env python3
"""Writes the pretend-play house, "WorldHouse", and its two character clips.
Run from anywhere: python3 tools/scenes/world_scene.py

A long room the camera pans across (54 units, three screens; the camera starts in the middle): the bedroom on
the left (a bed and two chairs, places with points where characters sit), the play room in the middle (two
shelves with points, a basket that takes toys anywhere inside it, a table whose desk takes the pen case, a toy
box that hands out the next toy of its pool) and the wardrobe corner on the right (a rail with three hangers
and a chest of drawers where clothes lie folded). The floor is one ground strip the whole length of the room.
The lion, the elephant, the pony and the vet wait in the character bar; the friends button at the bottom opens
it. The home button (top right) and the back key go back to the main menu through the loading screen.

The walls at both ends are left free for the doors to the other rooms (the "Doors" object marks their places).
Names of places and numbers are set once, below.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import dress_art  # noqa: E402
from scenekit import (obj, comp, camera, sprite, box, canvas, button, event_system, sound_service,  # noqa: E402
                      music, settings_popup, write_scene, write_clip, answer, sparkle_burst)

W = "sprites/world/"
ROOMS = "sprites/rooms/"
SFX = "sounds/"
ANIMS = "anims/"

ROOM_HALF_W = 27
FLOOR_Y = -2.2                      # where things fall to: the back of the floor
FLOOR_BOX = ((54, 3.0), (0, -0.7))  # the floor strip: -4.4 .. -1.4
BACK_OF_FLOOR = 0.7                 # a friend's size at the back of the floor strip, of its size at the front
ART_SCALE = 0.45                    # a character's 500-pixel picture drawn 2.25 units high
BAR = "BarHolder/CharacterBar"
FRIENDS_BUTTON_AT = (80, 80)        # the friends button's place in the bottom-left corner, bar open or shut
STANDS = [-5.4 + 2.6 * k for k in range(6)]  # the bar's standing points, clear of the friends button
# The first view shows every toy clear of the corner buttons at every screen shape (at 4:3, where the view is
# 13.3 units wide, each button covers 1.75 units of its corner both ways): so the pen case stands at the back
# of the floor and the blocks in the middle of their shelf.
PEN_CASE_AT = (-5.2, -2.65)
FURNITURE, BASKET_FRONT, FREE = 5, 9, 20  # sorting orders: furniture, the basket's front, free objects from

POP = [SFX + "pop.wav"]
PICK = SFX + "select_click.wav"
KNOCK, BOING, CHIME, PLOP, CLICK = (SFX + n for n in ("hammer.wav", "arrow.wav", "hit.wav", "drop.wav", "clip.wav"))


# ---- clips

CLIPS = [
    {"name": "CharacterIdle", "length": 2.0, "loop": True, "curves": [
        {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0]], [1.0, [0, 0.08]], [2.0, [0, 0]]]},
        {"path": "Body", "property": "localScale", "keys": [[0, [1, 1]], [2.0, [1, 1]]]}]},
    {"name": "CharacterSit", "length": 0.3, "loop": False, "curves": [
        {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0]], [0.3, [0, -0.35]]]},
        {"path": "Body", "property": "localScale", "keys": [[0, [1, 1]], [0.15, [1.06, 0.9]], [0.3, [1.02, 0.94]]]}]},
    # tucked in: lying on its back in the bed
    {"name": "CharacterLie", "length": 0.4, "loop": False, "curves": [
        {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0]], [0.4, [0.2, -0.55]]]},
        {"path": "Body", "property": "rotation", "keys": [[0, 0], [0.4, 78]]},
        {"path": "Body", "property": "localScale", "keys": [[0, [1, 1]], [0.4, [1, 1]]]}]},
    # the guitar in its hands: a sway to the music, and back to standing when the guitar goes
    {"name": "PlayGuitar", "length": 0.8, "loop": True, "curves": [
        {"path": "Body", "property": "rotation", "keys": [[0, 0], [0.2, 6], [0.6, -6], [0.8, 0]]},
        {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0]], [0.4, [0, 0.06]], [0.8, [0, 0]]]}]},
    {"name": "Ideal Position", "length": 0.2, "loop": False, "curves": [
        {"path": "Body", "property": "rotation", "keys": [[0, 0], [0.2, 0]]},
        {"path": "Body", "property": "localPosition", "keys": [[0, [0, 0]], [0.2, [0, 0]]]}]},
]
CLIP_FILES = {"Ideal Position": "IdealPosition"}  # clip names that are no file names
CHARACTER_CLIPS = [ANIMS + CLIP_FILES.get(c["name"], c["name"]) + ".json" for c in CLIPS]
SIT = ANIMS + "CharacterSit.json"
LIE = ANIMS + "CharacterLie.json"

# A hand's own clips move what it holds (its Point): at rest, and up to the mouth for a drink, tipped towards
# it. One "Drink" per side, as each hand reaches in towards the middle.
DRINK_REACH = (0.32, 0.8)  # from the hand to the mouth, for the left hand
DRINK_TILT = 40            # degrees, for the left hand


def drink_clip(side):
    dx, dy = DRINK_REACH
    sign = 1 if side == "Left" else -1
    at, tilt = [round(sign * dx, 3), dy], -sign * DRINK_TILT
    return {"name": "Drink", "length": 1.6, "loop": False, "curves": [
        {"path": "Point", "property": "localPosition", "keys": [[0, [0, 0]], [0.4, at], [1.2, at], [1.6, [0, 0]]]},
        {"path": "Point", "property": "rotation", "keys": [[0, 0], [0.4, tilt * 0.5], [0.8, tilt], [1.2, tilt],
                                                           [1.6, 0]]}]}


HAND_REST = {"name": "HandRest", "length": 0.1, "loop": False, "curves": [
    {"path": "Point", "property": "localPosition", "keys": [[0, [0, 0]], [0.1, [0, 0]]]},
    {"path": "Point", "property": "rotation", "keys": [[0, 0], [0.1, 0]]}]}
HAND_CLIP_FILES = {"Left": "DrinkLeftHand", "Right": "DrinkRightHand"}
DRINK = ANIMS + HAND_CLIP_FILES["Left"] + ".json"  # what a cup asks of the hand it is put in (by the clip's name)


def hand_clips(side):
    return [ANIMS + "HandRest.json", ANIMS + HAND_CLIP_FILES[side] + ".json"]


def write_clips():
    for c in CLIPS:
        write_clip(c, CLIP_FILES.get(c["name"]))
    write_clip(HAND_REST)
    for side, name in HAND_CLIP_FILES.items():
        write_clip(drink_clip(side), name)


def background(picture, parent=""):
    """The room's picture: a tap on a wall or a window that nothing covers answers with sparkles and a chime."""
    return sprite("Room", picture, order=-100, layer="Background", fill=True, children=[sparkle_burst()],
                  extra=[box(ROOM_BOX if picture == W + "room.svg" else ROOMS_BOX, trigger=True),
                         answer(CHIME, burst=parent + "Room/Sparkle", burstAtFinger=True)])


ROOM_BOX = (54, 13)
ROOMS_BOX = (18, 10)


# ---- the places that take things

def area_comp(points=(), reference=None, **fields):
    f = dict(fields)
    if points:
        f["arrayOfPoints"] = list(points)
    if reference:
        f["objectForReference_SP"] = reference
    return comp("PlacingObjectData", **f)


def spots(parent, prefix, positions):
    return ([obj("%s%d" % (prefix, k), pos=list(p)) for k, p in enumerate(positions)],
            ["%s/%s%d" % (parent, prefix, k) for k in range(len(positions))])


def shelf(name, at, holding):
    """A wall shelf with three points; `holding` maps a point index to the object lying on it."""
    kids, paths = spots(name, "Spot", [(-1.6, 0.75), (0, 0.75), (1.6, 0.75)])
    for k, thing in holding.items():
        kids[k]["children"] = [thing]
    return sprite(name, W + "shelf.svg", pos=at, order=FURNITURE, children=kids,
                  extra=[box((5.0, 1.4), (0, 0.6), trigger=True), area_comp(paths, name),
                         answer(KNOCK, wiggleDegrees=2.5)])


def seat(name, path, at, size, box_size, box_offset, positions, tap=None, clip=SIT, sounds=POP, **fields):
    kids, paths = spots(name, "Seat", positions)
    return sprite(name, W + path, pos=at, order=FURNITURE, children=kids,
                  extra=[box(box_size, box_offset, trigger=True),
                         area_comp(paths, name, clipToPlay=clip, arrayOfObjectPlacedSounds=sounds, **fields),
                         tap or answer(KNOCK, wiggleDegrees=4)])


def rail():
    kids, paths = spots("Rail", "Hanger", [(-1.4, 0.55), (0, 0.55), (1.4, 0.55)])
    for hanger in kids:  # what hangs there hangs straight, in the middle of its hanger
        hanger["components"] = [comp("ForSettingClothesInCenter")]
    kids[0]["children"] = [cloth("StarDress", "Dress", 2)]
    kids[2]["children"] = [cloth("MintDress", "Dress", 0)]
    return sprite("Rail", W + "rail.svg", pos=(14.5, 0.6), order=FURNITURE, children=kids,
                  extra=[box((5.2, 2.4), (0, 0.4), trigger=True), area_comp(paths, "Rail"),
                         answer(CHIME, wiggleDegrees=2)])


def drawers():
    return sprite("Drawers", W + "drawers.svg", pos=(20.5, -2.0), order=FURNITURE,
                  extra=[box((3.2, 2.6), trigger=True), area_comp(reference="Drawers"), answer(KNOCK, squash=0.05)],
                  children=[cloth("BlueBoots", "Shoes", 1, at=(-0.6, 0.3), folded=True)])


def basket():
    kids, paths = spots("Basket", "Spot", [(-0.6, 0.4), (0, 0.5), (0.6, 0.4)])
    return sprite("Basket", W + "basket_back.svg", pos=(-2.5, -3.0), order=FURNITURE + 1,
                  extra=[box((2.4, 1.4), (0, -0.1), trigger=True),
                         area_comp(paths, "Basket", arrayOfObjectPlacedSounds=POP), answer(CLICK, wiggleDegrees=5)],
                  children=[sprite("BasketFront", W + "basket_front.svg", order=BASKET_FRONT)] + kids)


def table():
    kids, paths = spots("Table/Desk", "Spot", [(0, 0.3)])
    desk = obj("Desk", pos=[0, 0.9], comps=[box((3.0, 1.2), trigger=True), area_comp(paths, "Table",
                                                                                      arrayOfObjectPlacedSounds=POP)],
               children=kids)
    return sprite("Table", W + "table.svg", pos=(-6.8, -2.3), order=FURNITURE, children=[desk],
                  extra=[box((3.4, 2.0), (0, 0.1), trigger=True), answer(KNOCK, wiggleDegrees=2)])


# ---- the doors to the other rooms

# The way-out sign is 1.56 units across (over 1 cm on a phone). It stands over the door; a door at the end of
# a room that pans (the house) has it low in the open doorway instead, a little towards the room: clear of a
# notch and of the corner buttons, also while the open character bar lowers the view.
SIGN_ABOVE_DOOR, SIGN_SCALE = (0, 2.6), 1.2


def sign_in_doorway(inward):
    """`inward`: +1 when the room lies to the door's right, -1 to its left."""
    return (inward * 0.35, -0.85)


def exit_door(name, at, next_scene, parent="", look="door", sign_at=SIGN_ABOVE_DOOR):
    """A door the child opens with a tap; the arrow sign (at `sign_at` from the door) leads to `next_scene`.
    `parent`: the path of the object it stands under; `look`: "door" or "gate"."""
    me = parent + name
    return obj(name, pos=list(at), children=[
        sprite(name + "Closed", ROOMS + look + "_closed.svg", order=FURNITURE),
        sprite(name + "Open", ROOMS + look + "_open.svg", order=FURNITURE, active=False),
        sprite(name + "Sign", ROOMS + "sign.svg", pos=sign_at, order=FURNITURE + 6, active=False,
               scale=SIGN_SCALE,
               extra=[box((1.3, 1.3)), comp("TapOperation", target=me, component="DoorScripts",
                                             operation="GoToNextScene")])],
        comps=[comp("DoorScripts", openDoor=me + "/" + name + "Open", closeDoor=me + "/" + name + "Closed",
                    nextButton=me + "/" + name + "Sign",
                    nextSceneName=next_scene, openingSound=SFX + "drop.wav", closingSound=SFX + "clip.wav")])


# ---- things to carry

def hand_areas():
    """The friends' hands, as they stand in the bar when a room starts."""
    hands = ["%s/PlacingObjectFor%sHand" % (c[0], side) for c in CHARACTERS for side in ("Left", "Right")]
    return [BAR + "/" + h for h in stand_paths(hands)]


def areas_for_toys():
    return ["Shelf1", "Shelf2", "Basket"] + hand_areas()


def stand_paths(hands):
    """Hand areas live under the characters, which start on the bar's standing points."""
    by_name = {c[0]: k for k, c in enumerate(CHARACTERS)}
    return ["Stand%d/%s" % (by_name[h.split("/")[0]], h) for h in hands]


def toy(name, picture, at=(0, 0), size=(1.3, 1.3), on_floor=True, extra=(), children=(), tap=None, **fields):
    """A toy; `tap`: its answer to a tap (a wiggle by default; the pick-up's click is its sound)."""
    f = dict(arrayOfAreasToCollideWith=areas_for_toys(), tappingSound=PICK, arrayOfObjectPlacedSounds=POP,
             isAlreadyOnGround=on_floor, ChildOfPAO=not on_floor)
    f.update(fields)
    return sprite(name, W + picture, pos=at, order=FREE if on_floor else FURNITURE + 1,
                  objlayer="InteractableObject", children=children,
                  extra=[box(size), comp("Interactable", **f), tap or answer(wiggleDegrees=10)] + list(extra))


def cloth(name, tag, variant, at=(0, 0), folded=False):
    kind = "dresses" if tag == "Dress" else "shoes"
    folded_pics = [W + "folded_%s_%d.svg" % ("dress" if tag == "Dress" else "shoes", k) for k in range(4)]
    unfolded = ["sprites/dress/icon_%s_%d.svg" % (kind, k) for k in range(4)]
    picture = (folded_pics if folded else unfolded)[variant]
    size = (1.5, 0.8) if folded else (1.4, 1.4)
    return obj(name, pos=list(at), tag=tag, layer="InteractableObject", comps=[
        comp("SpriteRenderer", sprite=picture, sortingOrder=FURNITURE + 1), box(size),
        comp("ClothAttacherObjects", currentIndexHolding=variant, arrayOfFoldedTextures=folded_pics,
             arrayofUnFoldedTexture=unfolded, myFoldedArea=["Drawers"], targetObjectTag="Character",
             arrayOfAreasToCollideWith=["Rail", "Drawers"], ChildOfPAO=True, tappingSound=PICK,
             arrayOfObjectPlacedSounds=POP), answer(wiggleDegrees=8)])


def pen_case():
    parts = [
        obj("Pen", pos=[-0.25, 0.12], comps=[comp("SpriteRenderer", sprite=W + "pen.svg", sortingOrder=FREE + 1),
                                             box((1.7, 0.6)), comp("HandlingTwoItems", MySecondBrother="PenCase/PenCap"),
                                             comp("TapOperation", target="House", component="WorldHouseScript",
                                                  operation="PutPenBack")]),
        obj("PenCap", pos=[0.55, 0.12], comps=[comp("SpriteRenderer", sprite=W + "pen_cap.svg", sortingOrder=FREE + 2),
                                               box((0.8, 0.6)), comp("HandlingTwoItems", MySecondBrother="PenCase/Pen")]),
    ]
    return sprite("PenCase", W + "pen_case.svg", pos=PEN_CASE_AT, order=FREE, objlayer="InteractableObject",
                  children=parts,
                  extra=[box((2.4, 1.1)), comp("Interactable", arrayOfAreasToCollideWith=["Table/Desk", "Shelf1",
                                                                                          "Shelf2", "Basket"],
                                               tappingSound=PICK, arrayOfObjectPlacedSounds=POP,
                                               isAlreadyOnGround=True), answer(squash=0.1)])


def wand():
    sparkles = obj("Sparkles", pos=[0, 0.6], comps=[comp(
        "ParticleSystem", sprite="sprites/lion/sparkle.svg", rate=14, duration=1, loop=True, playOnStart=False,
        lifetime=0.8, speed=1.2, gravity=-1, startSize=0.3, sortingLayer="Drag_Layer", sortingOrder=30)])
    return toy("Wand", "wand.svg", (0.9, -2.6), (0.8, 2.0), children=[sparkles], tap=answer(squash=0.08), extra=[comp(
        "InteractableEventHandler", rotationAngle=-25, grainPS="Wand/Sparkles", soundToPlay=SFX + "twinkle.wav")])


CABINET_AT = (10.0, 0.9)


def cabinet():
    """A wall cabinet whose door swings open on its hinge; the guitar waits inside."""
    guitar = toy("Guitar", "guitar.svg", size=(1.1, 2.5), on_floor=False,
                 arrayOfAreasToCollideWith=areas_for_toys() + ["Cabinet/CabinetShelf"])
    shelf_area = obj("CabinetShelf", pos=[0, -0.1], comps=[
        box((2.2, 2.6), trigger=True), area_comp(["Cabinet/CabinetShelf/Spot0"], "Cabinet",
                                                 arrayOfObjectPlacedSounds=POP)],
        children=[obj("Spot0", children=[guitar])])
    door = sprite("CabinetDoor", W + "cabinet_door.svg", pos=(-1.2, 0), order=FURNITURE + 4, extra=[
        box((2.4, 2.8), (1.2, 0)), comp("LockerObject", isAngleBased=True, rotationAngleY=80,
                                        arrayOfAreaUnderConsidration=["Cabinet/CabinetShelf"],
                                        openingSound=PLOP, closingSound=CLICK)])
    return sprite("Cabinet", W + "cabinet.svg", pos=CABINET_AT, order=FURNITURE, children=[shelf_area, door])


def music_box():
    """A music box at the back of the bedroom: pressed and held, its crank turns and it plays the lullaby."""
    return sprite("MusicBox", W + "music_box.svg", pos=(-16.3, -1.5), order=FURNITURE, extra=[
        box((1.6, 1.3), trigger=True), comp("MusicBoxCrank", crank="MusicBox/Crank", star="MusicBox/Star",
                                            tune=SFX + "lullaby.wav")], children=[
        sprite("Star", W + "music_box_star.svg", pos=(0, 0.75), order=FURNITURE + 1),
        sprite("Crank", W + "music_box_crank.svg", pos=(0.72, 0.15), order=FURNITURE + 1)])


def toy_box():
    pool = ["Pool/StarToy", "Pool/Rocket", "Pool/Drum"]
    return sprite("ToyBox", W + "toybox.svg", pos=(6.2, -2.7), order=FURNITURE,
                  extra=[box((2.6, 2.2)), comp("ObjectGenerator", arrayOfObjectsHolding=pool,
                                                instantiationPoint="ToyBoxSpout", isObjectToHideAutoAtStart=True,
                                                tappingSound=SFX + "arrow.wav")])


# ---- characters

# name, picture, dress and shoes worn at the start (-1: none), hand places in the 500-unit sprite frame
CHARACTERS = [
    ("Lion", "sprites/lion/lion_happy.svg", "lion", 3, 0, [(150, 430), (350, 430)]),
    ("Elephant", "sprites/common/elephant_happy.svg", "elephant", 1, 2, [(150, 420), (330, 420)]),
    ("Pony", "sprites/common/pony_happy.svg", "pony", 0, 3, [(200, 420), (380, 420)]),
    ("Vet", W + "vet.svg", None, -1, -1, [(128, 368), (372, 368)]),
]
VOICES = [SFX + "cheer1.wav", SFX + "cheer2.wav", SFX + "cheer3.wav"]


def character(k, name, picture, animal, dress, shoes, hands, seats=()):
    """A character at scale 1 (so what its hands hold keeps its size); its picture and clothes are drawn small
    under Body/Art, and the clips move Body."""
    art_kids = [obj("Front", comps=[comp("SpriteRenderer", sortingOrder=3)])]
    dresses, shoe_list = [], []
    me = "%s/Stand%d/%s" % (BAR, k, name)
    if animal:
        worn = dress_art.layout(animal)
        for cat, order, chosen, out in (("dresses", 2, dress, dresses), ("shoes", 1, shoes, shoe_list)):
            for i, (path, offset) in enumerate(worn[cat]):
                label = "%s%d" % ("Dress" if cat == "dresses" else "Shoes", i)
                art_kids.append(obj(label, pos=list(offset), active=(i == chosen),
                                    comps=[comp("SpriteRenderer", sprite=path, sortingOrder=order)]))
                out.append("%s/Body/Art/%s" % (me, label))
    hand_objs = []
    for side, (hx, hy) in zip(("Left", "Right"), hands):
        hand = "PlacingObjectFor%sHand" % side
        hand_objs.append(obj(hand, pos=[round((hx - 250) / 100 * ART_SCALE, 3), round((250 - hy) / 100 * ART_SCALE, 3)],
                             comps=[box((1.1, 1.1), trigger=True),
                                    area_comp(["%s/%s/Point" % (me, hand)], me + "/Body/Art/Front",
                                              arrayOfObjectPlacedSounds=POP),
                                    comp("PlacingObjectDataEventHandler", character=me),
                                    comp("Animator", clips=hand_clips(side))],
                             children=[obj("Point")]))
    fields = dict(CharacterVoices=VOICES, willChangeDress=bool(animal), arrayOfDress=dresses, arrayOfShoes=shoe_list,
                  arrayOfHands=[me + "/PlacingObjectForLeftHand", me + "/PlacingObjectForRightHand"],
                  arrayOfAreasToCollideWith=list(seats), tappingSound=PICK)
    art = obj("Art", scale=[ART_SCALE, ART_SCALE, 1], comps=[comp("SpriteRenderer", sprite=picture, sortingOrder=0)],
              children=art_kids)
    return obj(name, tag="Character", layer="InteractableObject",
               comps=[box((1.5, 2.0)), comp("Animator", clips=CHARACTER_CLIPS), comp("CharacterManager", **fields),
                      answer(squash=0.06)],
               children=[obj("Body", children=[art])] + hand_objs)


def character_bar(seats=()):
    """The bar with the four friends, who sit on `seats` (the paths of the room's seats and beds)."""
    stands = []
    for k, x in enumerate(STANDS):
        stand = obj("Stand%d" % k, pos=[round(x, 2), -0.1])
        if k < len(CHARACTERS):
            stand["children"] = [character(k, *CHARACTERS[k], seats=seats)]
        stands.append(stand)
    bar = sprite("CharacterBar", W + "bar.svg", order=-2, layer="Character_Layer", children=stands,
                 extra=[comp("CharacterBarController",
                             arrayOfStandingPoints=["%s/Stand%d" % (BAR, k) for k in range(len(STANDS))],
                             CharacterScalingUpFactor=1, CharacterScalingDownFactor=0.1,
                             MakeScalingUpFactor_CharacterScale=True, characterPanelTransform="UI/FriendsButton",
                             isStretchedToScreen=True, ButtonYPositionWithHiddenPanel=FRIENDS_BUTTON_AT[1],
                             ButtonYPositionWithShowingPanel=FRIENDS_BUTTON_AT[1])])
    under = sprite("FloorUnder", W + "floor_under.svg", pos=(0, -8.0), order=-99, layer="Background")
    return obj("BarHolder", children=[under, bar])


# ---- the scene

def world():
    floor_room = obj("FloorRoom", children=[obj("Floor", pos=[0, FLOOR_Y], tag="Ground",
                                                comps=[box(*FLOOR_BOX), comp("FloorDepth", backScale=BACK_OF_FLOOR)])])
    pool = [toy(n, p, (6.2, -2.7), s) for n, p, s in (("StarToy", "star_toy.svg", (1.3, 1.3)),
                                                     ("Rocket", "rocket.svg", (1.1, 1.6)),
                                                     ("Drum", "drum.svg", (1.4, 1.3)))]
    return [
        background(W + "room.svg"),
        floor_room,
        obj("Doors", children=[
            obj("DoorPlaceLeft", pos=[-25.5, -0.4],
                children=[exit_door("KitchenDoor", (0, 0), "Kitchen", "Doors/DoorPlaceLeft/",
                                   sign_at=sign_in_doorway(1))]),
            obj("DoorPlaceRight", pos=[25.5, -0.4],
                children=[exit_door("GardenDoor", (0, 0), "Garden", "Doors/DoorPlaceRight/", "gate",
                                   sign_at=sign_in_doorway(-1))])]),
        obj("LeftStop", pos=[-ROOM_HALF_W + 0.7, 0]), obj("RightStop", pos=[ROOM_HALF_W - 0.7, 0]),
        # bedroom
        seat("Bed", "bed.svg", (-20, -2.2), (4.6, 3.0), (4.2, 1.8), (0, 0), [(-0.9, 0.45), (0.9, 0.45)],
             tap=answer(BOING, squash=0.06), clip=LIE, ResetHandItemsOnPlace=True,
             # a music box plays a lullaby while a friend lies in the bed
             sounds=[SFX + "lullaby.wav"], isLoopType=True, ClipVolume=0.4),
        seat("Chair1", "chair.svg", (-14, -1.9), (1.8, 2.8), (1.6, 1.8), (0, -0.2), [(0, 0.2)],
             ResetHandItemsOnPlace=True),
        seat("Chair2", "chair.svg", (-11.4, -1.9), (1.8, 2.8), (1.6, 1.8), (0, -0.2), [(0, 0.2)]),
        music_box(),
        toy("Teddy", "teddy.svg", (-17, -3.4), (1.5, 1.7), tap=answer(squash=0.14), ObjectToTurnOnTap="Teddy/TeddyHug",
            children=[sprite("TeddyHug", "sprites/lion/sparkle.svg", pos=(0.5, 0.9), order=FREE + 3, active=False)]),
        # play room
        shelf("Shelf1", (-4.5, 1.4), {0: toy("Duck", "duck.svg", size=(1.4, 1.2), on_floor=False)}),
        shelf("Shelf2", (4.0, 2.3), {1: toy("Blocks", "blocks.svg", size=(1.4, 1.3), on_floor=False)}),
        basket(),
        table(),
        pen_case(),
        toy("Ball", "ball.svg", (1.8, -3.4), tap=answer(BOING, squash=0.18)),
        toy("Car", "car.svg", (3.6, -3.9), (1.7, 1.1)),
        wand(),
        toy_box(),
        cabinet(),
        # The toy box hands its toys out on its left, towards the middle of the room, so the toy lands in view
        # on every screen from 4:3 up (at the right it fell half past the edge of the first view).
        obj("ToyBoxSpout", pos=[4.6, -0.6]),
        obj("Pool", children=pool),
        # wardrobe corner
        rail(),
        drawers(),
        floor_cloth("StarSlippers", "Shoes", 2, (17.5, -3.6)),
        character_bar(["Bed", "Chair1", "Chair2"]),
        obj("MainScript", comps=[comp("MainScript", bgTransform="Room", multiTouch=False,
                                      minimumSortingOrderForScene=FREE)]),
        obj("ItemMover", comps=[comp("ItemMover", leftStop="LeftStop", rightStop="RightStop", interactableLayer=2,
                                     isScalingEffectUse=False)]),
        # presses on what the child works by hand without carrying it (the music box)
        obj("TouchController", comps=[comp("TouchController")]),
        obj("House", comps=[comp("WorldHouseScript", barHolder="BarHolder", penDesk="Table/Desk", penCase="PenCase",
                                 penParts=["PenCase/Pen", "PenCase/PenCap"],
                                 penPartsOut=[[-0.75, 0.6, 0], [0.95, 0.6, 0]])]),
    ]


def floor_cloth(name, tag, variant, at):
    c = cloth(name, tag, variant, at=at, folded=True)
    cloth_comp = next(k for k in c["components"] if k["type"] == "ClothAttacherObjects")
    cloth_comp["ChildOfPAO"] = False
    cloth_comp["isAlreadyOnGround"] = True
    c["components"][0]["sortingOrder"] = FREE
    return c


def friends_button():
    return button("FriendsButton", W + "button_friends.svg", FRIENDS_BUTTON_AT, (130, 130), anchor=(0, 0), safe=True)


def scene():
    cam = camera("#E8C9A0")
    cam["components"].append(comp("CameraController"))
    ui = [button("HomeButton", W + "button_home.svg", (-80, -80), (120, 120), "House", "WorldHouseScript", "GoHome",
                 anchor=(1, 1), safe=True),
          friends_button(),
          settings_popup(home=True, back=False)]
    objects = [cam, event_system(), sound_service(), music()] + world() + [canvas("UI", ui)]
    write_scene("WorldHouse", objects)


if __name__ == "__main__":
    write_clips()
    scene()
