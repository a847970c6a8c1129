#!/usr/bin/env python3
"""Writes the three dress-up scenes: "LionDressScene", "ElePhantDressScene" and "PonyDressingScene".
Run from anywhere: python3 tools/scenes/dress_scene.py

Each scene: the happy animal in the middle of a dressing room, wearing nothing yet; its worn items are its
hidden children, placed by the art (tools/art/dress_art.py) in the animal's sprite frame. On the left a column
of five category buttons (caps, decorations, dresses, glasses, shoes); on the right one panel of four item
buttons per category, one panel open at a time; the next button at the lower right appears after the fifth
category press. The settings button sits at the top right, out of the column's way.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import dress_art  # noqa: E402
from make_scenes import common  # noqa: E402
import scenekit  # noqa: E402
from scenekit import next_button, obj, comp, button, image, sprite, write_scene, back_key  # noqa: E402

DRESS = "sprites/dress/"
UI = "sprites/ui/"
SCRIPT = "DressUp"  # the object carrying ElephantDessingScript

# name, animal, sprite, the return operation of its next button
SCENES = [
    ("LionDressScene", "lion", "sprites/lion/lion_happy.svg", "BackToScene"),
    ("ElePhantDressScene", "elephant", "sprites/common/elephant_happy.svg", "BackToScene1"),
    ("PonyDressingScene", "pony", "sprites/common/pony_happy.svg", "BackToScene2"),
]

ANIMAL_AT, ANIMAL_SCALE = (-1.2, -0.55), 1.3
# Worn items draw over the animal in this order (a cap over the glasses' arms, shoes over a dress's hem).
ORDER = {"dresses": 2, "decorations": 3, "shoes": 4, "glasses": 5, "caps": 6}
ITEM_OPS = {"caps": "AllCapsTypeBtnClick", "decorations": "AllDecorationTypeBtnClick",
            "dresses": "AllDressesTypeBtnClick", "glasses": "AllGlassesTypeBtnClick",
            "shoes": "AllShoesTypeBtnClick"}
WORN_FIELD = {"caps": "AllCaps", "decorations": "AllDecoration", "dresses": "AllDresses",
              "glasses": "AllGlasses", "shoes": "AllShoes"}
WORN_NAME = {"caps": "Cap", "decorations": "Decoration", "dresses": "Dress", "glasses": "Glasses",
             "shoes": "Shoes"}

# Canvas layout (1280 x 720 reference pixels). The category buttons rest at x = 44 inside their column and the
# open one stands out to x = 61 (ElephantDessingScript moves them).
BUTTON_REST_X = 44
CATEGORY_SIZE, CATEGORY_STEP = 112, 124
# The item panel stays left of the settings button's column and between it and the next button even on a 20:9
# phone (644 reference pixels high), and right of the animal on a 4:3 tablet.
ITEM_SIZE, ITEM_STEP = 120, 132
PANEL_AT, PANEL_SIZE = (-270, 0), 284


def animal(kind, picture):
    children = []
    for cat in dress_art.CATEGORIES:
        for i, (path, offset) in enumerate(dress_art.layout(kind)[cat]):
            children.append(sprite(f"{WORN_NAME[cat]}{i}", path, pos=offset, order=ORDER[cat], active=False))
    return sprite("Animal", picture, pos=ANIMAL_AT, order=1, scale=[ANIMAL_SCALE, ANIMAL_SCALE, 1],
                  extra=[scenekit.giggle(), scenekit.cheer(kind.capitalize())], children=children)


def effects():
    sparkle = "sprites/lion/sparkle.svg"
    return [
        obj("WinParticle", pos=[ANIMAL_AT[0], 0.6], comps=[comp(
            "ParticleSystem", sprite=sparkle, burst=30, rate=0, duration=0.4, lifetime=0.9, speed=4, gravity=-3,
            startSize=0.35, sortingLayer="Default", sortingOrder=20)]),
        obj("TaskComplete", pos=[ANIMAL_AT[0], 1.5], comps=[comp(
            "ParticleSystem", sprite=sparkle, startColor="#FFE066", burst=90, rate=40, duration=1.5,
            lifetime=1.6, speed=5, gravity=-2.5, startSize=0.5, sortingLayer="Default", sortingOrder=21)]),
    ]


def category_column():
    buttons = []
    for k, cat in enumerate(dress_art.CATEGORIES):
        y = (2 - k) * CATEGORY_STEP
        b = button(f"Category{k}", DRESS + f"category_{cat}.svg", (BUTTON_REST_X, y), (CATEGORY_SIZE, CATEGORY_SIZE),
                   SCRIPT, "ElephantDessingScript", "AllTypeBtnClick", argument=k, anchor=(0, 0.5))
        b["components"][0]["pivot"] = [0, 0.5]
        buttons.append(b)
    # The buttons are the column's only children, in category order: the script finds a pressed button's
    # category by its place among them.
    return obj("Categories", pos=[0, -10], comps=[comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                                      pivot=[0, 0.5], sizeDelta=[200, 5 * CATEGORY_STEP],
                                                      safeArea=True)],
               children=buttons)


def item_panel(k, cat):
    half = ITEM_STEP / 2
    items = []
    for i in range(dress_art.ITEMS):
        x, y = (-half if i % 2 == 0 else half), (half if i < 2 else -half)
        items.append(button(f"{WORN_NAME[cat]}Button{i}", DRESS + "item_slot.svg", (x, y), (ITEM_SIZE, ITEM_SIZE),
                            SCRIPT, "ElephantDessingScript", ITEM_OPS[cat], argument=i, children=[
                                image("Icon", DRESS + f"icon_{cat}_{i}.svg", size=(ITEM_SIZE - 20, ITEM_SIZE - 20),
                                      raycast=False)]))
    return image(f"Panel{k}", DRESS + "panel.svg", pos=PANEL_AT, size=(PANEL_SIZE, PANEL_SIZE), anchor=(1, 0.5),
                 active=False, children=items)


def dress_scene(name, kind, picture, back_operation):
    world = [animal(kind, picture)] + effects() + [
        obj(SCRIPT, comps=[comp(
            "ElephantDessingScript",
            AllObjectTypes=[f"UI/Panel{k}" for k in range(5)],
            AllDecorationBtn=[f"UI/Categories/Category{k}" for k in range(5)],
            nextBtn="UI/NextBtn", TaskComplete="TaskComplete", winParticle="WinParticle", Hint="UI/Hint",
            **{WORN_FIELD[cat]: [f"Animal/{WORN_NAME[cat]}{i}" for i in range(dress_art.ITEMS)]
               for cat in dress_art.CATEGORIES})]), back_key()]
    ui = [category_column()] + [item_panel(k, cat) for k, cat in enumerate(dress_art.CATEGORIES)] + [
        next_button(SCRIPT, "ElephantDessingScript", back_operation, size=160),
        # the fingertip of the hand touches the first category button's lower right rim
        image("Hint", UI + "hint_hand.svg", pos=(157, 157), size=(90, 99), anchor=(0, 0.5), raycast=False,
              extra=[comp("PulseHint")]),
    ]
    write_scene(name, common(DRESS + "room.svg", ui, world=world, settings_at="right"))


if __name__ == "__main__":
    for args in SCENES:
        dress_scene(*args)
