#!/usr/bin/env python3
"""Writes the shell scenes of the game: main menus, loading screens and the selection screen.
Run from anywhere: python3 tools/scenes/make_scenes.py"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import scenery_art  # noqa: E402
import ui_art  # noqa: E402
from scenekit import (CONTENT, CANVAS_REFERENCE, backdrop, obj, comp, camera, sprite, canvas, image, button, text, dim,  # noqa: E402
                      sound_service, music, event_system, settings_popup, write_scene, rect, back_key, clip, curve,
                      write_clips, answer, binding, box, sparkle_burst, SFX)

UI = "sprites/ui/"
SEL = "sprites/selection/"


def common(background, ui_children, world=(), settings=True, home=True, back=True, bg_color="#8ED1FC",
           settings_at="left"):
    ui = list(ui_children)
    if settings:
        ui.append(settings_popup(home=home, back=back, corner=settings_at))
    return [camera(bg_color), event_system(), sound_service(), music(),
            backdrop(background)] + list(world) + [canvas("UI", ui)]


def ad_service():
    return obj("AdsManager", comps=[comp("MobAdsNetwork", PackageName="com.kidsvet.animalcare",
                                           InterstitialIds=["test/interstitial-1", "test/interstitial-2"])])


# The splash overlay: its cover and logo fade out as a scene starts (SplashOpen), and fade back in before a
# door leads out of the scene (SplashClose).
SPLASH_CLIPS = [
    clip("SplashOpen", 1.6, [
        curve("alpha", [[0, 1], [0.9, 1], [1.5, 0]]),
        curve("alpha", [[0, 1], [0.9, 1], [1.4, 0]], "Logo"),
        curve("localScale", [[0, [0.8, 0.8, 1]], [0.5, [1.05, 1.05, 1]], [0.9, [1, 1, 1]]], "Logo"),
        curve("active", [[0, True], [1.6, False]])]),
    clip("SplashClose", 0.6, [
        curve("active", [[0, True]]),
        curve("alpha", [[0, 0], [0.5, 1]]),
        curve("alpha", [[0, 0], [0.5, 1]], "Logo")]),
]


def splash():
    """The opening overlay: the studio mark on cream, fading away when the scene starts."""
    return canvas("Splash", [
        obj("Overlay", comps=[rect((0, 0), stretch=True), comp("Image", sprite=None, color="#FFF4E0"),
                              comp("Animator", clips=["anims/SplashOpen.json", "anims/SplashClose.json"]),
                              comp("SplashController", openingAnimation="anims/SplashOpen.json",
                                   closingAnimation="anims/SplashClose.json")],
            children=[image("Logo", UI + "splash_logo.svg", size=(360, 360), raycast=False)])], order=100)


def privacy_box(ok_target, ok_component, ok_operation):
    return obj("PrivacyBox", comps=[rect((0, 0), stretch=True)], children=[
        dim(),
        image("Panel", UI + "panel.svg", size=(760, 500), imageType="Sliced"),
        image("Shield", UI + "privacy_shield.svg", pos=(0, 120), size=(150, 150), raycast=False),
        text("Message", "We keep your child's data private.", pos=(0, 0), size=(680, 60), font=30),
        text("Message2", "Tap the tick to agree and play.", pos=(0, -50), size=(680, 60), font=26),
        button("OkButton", UI + "button_ok.svg", (0, -160), (130, 130), ok_target, ok_component, ok_operation)])


def exit_panel(name, yes, no, active=True, with_dim=False, extra=()):
    """The exit confirmation: a door, a green yes and a coral no. `yes` and `no` are (name, binding) pairs."""
    children = [dim()] if with_dim else []
    children += [
        image("Panel", UI + "panel.svg", size=(640, 420), imageType="Sliced"),
        image("ExitIcon", UI + "button_exit.svg", pos=(0, 90), size=(150, 150), raycast=False),
        button(yes[0], UI + "button_yes.svg", (-130, -100), (140, 140), *yes[1]),
        button(no[0], UI + "button_no.svg", (130, -100), (140, 140), *no[1])] + list(extra)
    return obj(name, active=active, comps=[rect((0, 0), stretch=True)], children=children)


def icon_slot(name, ad_id, pos, size=110):
    """A place for the icon advert `ad_id`: hidden until its picture is in, then a button with a frame."""
    frame = image(name + "Frame", UI + "icon_frame.svg", size=(size * 1.3, size * 1.3), active=False, raycast=False)
    return button(name, None, pos, (size, size), children=[frame], extra=[comp("TSIconAds", indexOfAd=ad_id)])


# The icon places of the main menu (ServerIconAD.iconsPlacements 0 and 1) and of its exit pop-up (2).
ICON_PLACES = ["UI/MenuIconLeft", "UI/MenuIconRight", "UI/ExitPopBg/PopupIcon"]


def loading_ui(bar_name):
    """The picture and the bar that both loading screens show."""
    return [
        image("LoadingPicture", "sprites/ui/loading_picture.svg", pos=(0, 60), size=(520, 390), raycast=False),
        image("BarFrame", UI + "loading_bar_frame.svg", pos=(0, -230), size=(820, 80), raycast=False),
        image(bar_name, UI + "loading_bar_fill.svg", pos=(0, -230), size=(800, 60), raycast=False,
              imageType="Filled", fillMethod="Horizontal", fillAmount=0),
    ]


TITLE_SIZE = (580, 290)  # canvas units; the title picture is stretched to it
HEAD_ANSWER = dict(squash=0.12, hopHeight=26)  # canvas units up: the heads are UI
# Where a tap counts for each head, across the title (pixels of the 1000-pixel title): the lion's mane lies over
# the others' ears, so the spans meet where the mane's edge does and no two overlap.
HEAD_TAP_SPANS = {"elephant": (55, 312), "lion": (314, 686), "pony": (688, 886)}
FLOWERS_AT = [(-4.3, -3.65), (-2.7, -3.85), (2.2, -3.85)]  # world units: clear of the buttons at every shape
SUN_AT = (6.6, 3.1)  # world units: where the background's sun was (1560, 190 of 1800 x 1000 pixels); on a
#                      screen narrower than 16:9 the sun moves in just far enough to be seen whole (KeepInView)


def title():
    """The menus' title: the cloud, the three heads that bounce and giggle when tapped, the ribbon over them.
    Each head is a picture with a button over the part of it where a tap counts; the button answers with the
    head's TapAnswer, so a tap on a head never reaches the world under it. Its top (260 units above the
    middle) stays clear of the banner advert on every phone shape: a 20:9 screen 1080 pixels high shows 322
    units above the middle, and its 90-pixel banner takes 54 of them."""
    kx, ky = TITLE_SIZE[0] / ui_art.TITLE_W, TITLE_SIZE[1] / ui_art.TITLE_H

    def on_title(left, top, w, h):
        return ((left + w / 2 - ui_art.TITLE_W / 2) * kx, (ui_art.TITLE_H / 2 - top - h / 2) * ky), (w * kx, h * ky)

    def head(name):
        left, top, w, h = ui_art.title_head_box(name)
        at, size = on_title(left, top, w, h)
        x0, x1 = HEAD_TAP_SPANS[name]
        tap_at, tap_size = on_title(x0, top, x1 - x0, h)
        path = "UI/Title/%sHead" % name.capitalize()
        tap = obj("Tap", pos=(tap_at[0] - at[0], 0), comps=[
            rect(tap_size), comp("Image", sprite=None, color=[1, 1, 1, 0]),
            comp("Button", onClick=[binding(path, "TapAnswer", "Answer")])])
        return image(name.capitalize() + "Head", UI + "title_%s.svg" % name, at, size, raycast=False,
                     children=[tap], extra=[answer(SFX + "giggle.wav", **HEAD_ANSWER)])

    return image("Title", UI + "title_logo.svg", pos=(0, 115), size=TITLE_SIZE, raycast=False, children=[
        head("elephant"), head("pony"), head("lion"),
        image("Ribbon", UI + "title_ribbon.svg", size=TITLE_SIZE, raycast=False)])


def menu_scenery():
    """The sun and the big flowers in front of the menu's background: each wiggles with a sound when tapped."""
    sun_box = 2 * scenery_art.MENU_SUN_R * 1.3 / 100
    sun = sprite("Sun", UI + "menu_sun.svg", pos=SUN_AT, order=-90, layer="Background", children=[sparkle_burst()],
                 extra=[box((sun_box, sun_box)),
                        answer(SFX + "hit.wav", wiggleDegrees=14, squash=0.08, burst="Sun/Sparkle"),
                        comp("KeepInView")])
    flowers = [sprite("Flower%d" % i, UI + "menu_flower_%d.svg" % (i % len(scenery_art.MENU_FLOWERS)), pos=at,
                      order=-80, layer="Background",
                      extra=[box((1.5, 2.2)), answer(SFX + "pop.wav", wiggleDegrees=12, squash=0.06)])
               for i, at in enumerate(FLOWERS_AT)]
    return [sun] + flowers


def main_menu():
    ui = [
        title(),
        button("PlayButton", UI + "button_play.svg", (0, -150), (220, 220), "UI", "MainMenu", "PlayFunction"),
        button("HouseButton", "sprites/world/button_house.svg", (270, -150), (200, 200), "UI", "HouseDoor", "GoIn"),
        button("RateButton", UI + "button_rate.svg", (-460, -240), (130, 130), "UI", "MainMenu", "RateUsButton"),
        button("PrivacyButton", UI + "privacy_shield.svg", (460, -240), (130, 130), "UI", "PrivacyPolicy",
               "ShowPrivacy"),
        icon_slot("MenuIconLeft", 1, (-470, -60)),
        icon_slot("MenuIconRight", 2, (470, -60)),
        privacy_box("UI", "PrivacyPolicy", "PrivacyOkay"),
        dim("BlackTexture", active=True),
        exit_panel("ExitPopBg", ("YesButton", ("UI", "ExitPopUp", "YesButton")),
                   ("NoButton", ("UI", "ExitPopUp", "NoButton")), extra=[icon_slot("PopupIcon", 3, (-222, 110), 100)]),
    ]
    objects = common("sprites/ui/menu_background.svg", ui, world=menu_scenery(), home=False, back=False)
    objects.insert(2, ad_service())
    objects.insert(3, obj("IconAds", comps=[comp("ServerIconAD", iconsPlacements=ICON_PLACES)]))
    ui_root = objects[-1]
    ui_root["components"] += [
        comp("MainMenu", PrivacyBox="UI/PrivacyBox", SettingButton="UI/SettingPopup/OpenButton",
             PrivacyPolicy="UI/PrivacyButton", RateUs="UI/RateButton"),
        comp("PrivacyPolicy", privacyPanel="UI/PrivacyBox"),
        comp("HouseDoor", houseButton="UI/HouseButton"),
        comp("ExitPopUp", ExitPopBg="UI/ExitPopBg", blackTexture="UI/BlackTexture",
             playOfMainPage="UI/PlayButton", rateOfMainPage="UI/RateButton",
             SettingPannal="UI/SettingPopup/SettingPanel", buttonAudio="SoundManager/Effect",
             buttonClickSound="sounds/button_click.wav")]
    objects.append(splash())
    write_scene("MainMenu", objects)


def first_main_menu():
    """The menu that binds its own buttons and plays through the loading screen by number."""
    ui = [
        title(),
        button("PlayBtn", UI + "button_play.svg", (0, -100), (220, 220)),
        button("RateNow", UI + "button_rate.svg", (-460, -240), (130, 130)),
        button("PolicyBtn", UI + "privacy_shield.svg", (460, -240), (130, 130)),
        button("WebsiteBtn", UI + "button_website.svg", (460, -80), (110, 110), "UI", "_1MainMenu", "VisitWebsite"),
        obj("PrivacyPopup", active=False, comps=[rect((0, 0), stretch=True)], children=[
            dim(), image("Panel", UI + "panel.svg", size=(760, 500), imageType="Sliced"),
            image("Shield", UI + "privacy_shield.svg", pos=(0, 120), size=(150, 150), raycast=False),
            text("Message", "We keep your child's data private.", pos=(0, 0), size=(680, 60), font=30),
            button("PolicyPage", UI + "button_website.svg", (-120, -160), (110, 110), "UI", "_1MainMenu",
                   "VisitWebsitePolicy"),
            button("PolicyOkBtn", UI + "button_ok.svg", (120, -160), (130, 130))]),
        exit_panel("ExitPopup", ("YesBtn", ()), ("NoBtn", ()), active=False, with_dim=True),
    ]
    objects = common("sprites/ui/menu_background.svg", ui, world=menu_scenery(), home=False, back=False)
    objects.insert(2, ad_service())
    objects[-1]["components"].append(comp(
        "_1MainMenu", PlayBtn="UI/PlayBtn", PolicyBtn="UI/PolicyBtn", PolicyOkBtn="UI/PrivacyPopup/PolicyOkBtn",
        RateNow="UI/RateNow", YesBtn="UI/ExitPopup/YesBtn", NoBtn="UI/ExitPopup/NoBtn",
        PrivacyPopup="UI/PrivacyPopup", ExitPopup="UI/ExitPopup", GooglePackage="com.kidsvet.animalcare"))
    write_scene("FirstMainMenu", objects)


def loading_menu():
    objects = common("sprites/ui/loading_background.svg", loading_ui("FillBar"), settings=False)
    objects[-1]["components"].append(comp(
        "LoadingMenuScene", fillBar="UI/FillBar", Loading="UI/LoadingPicture",
        LoadingAdd="sprites/ui/loading_advert.svg", LoadingNext="sprites/ui/loading_offline.svg"))
    write_scene("LoadingMenu", objects)


def loading():
    ui = loading_ui("Bar") + [
        text("LoadingText", "Loading...", pos=(0, -300), active=False),
        text("LoadingAdText", "A short advert comes next...", pos=(0, -300), active=False),
    ]
    objects = common("sprites/ui/loading_background.svg", ui, settings=False)
    objects[-1]["components"].append(comp("Loading", LoadingText="UI/LoadingText",
                                          LoadingAdText="UI/LoadingAdText", Bar="UI/Bar"))
    write_scene("Loading", objects)


def read_catalogue():
    """The activity catalogue, content/activities.json: one row per activity, in selection-screen order."""
    with open(os.path.join(CONTENT, "activities.json")) as f:
        return json.load(f)["activities"]


ACTIVITIES = read_catalogue()

CARDS_A_ROW = 5  # one animal's activities a row
CARD_ROWS = 3  # the rows the screen holds at full size, centred on GRID_MIDDLE_Y
CARD_STEP = (200, 175)  # canvas pixels from one card's centre to the next, across and down, at full size
CARD_SIZE = 160
GRID_MIDDLE_Y = -45  # the middle of the full-size card band
# More rows shrink every card alike to fit from the top of the full-size band down to FENCE_CLEARANCE above the
# selection background's fence. The background fills the view's height and the canvas is at least
# CANVAS_REFERENCE's height tall, so the fence begins at least this far below the canvas's middle.
FENCE_TOP_Y = -(scenery_art.SELECTION_FENCE_TOP / scenery_art.H - 0.5) * CANVAS_REFERENCE[1]
FENCE_CLEARANCE = 12


def whole(x):
    """A canvas measure, written as a whole number when it is one."""
    return int(x) if float(x).is_integer() else round(x, 3)


def card_grid(rows):
    """The scale of every card and the middle of the band for `rows` rows of cards."""
    if rows <= CARD_ROWS:
        return 1, GRID_MIDDLE_Y
    top = GRID_MIDDLE_Y + ((CARD_ROWS - 1) * CARD_STEP[1] + CARD_SIZE) / 2
    bottom = FENCE_TOP_Y + FENCE_CLEARANCE
    return (top - bottom) / ((rows - 1) * CARD_STEP[1] + CARD_SIZE), (top + bottom) / 2


def card_position(k, rows, shrink, middle_y):
    row, col = divmod(k, CARDS_A_ROW)
    return (whole((col - (CARDS_A_ROW - 1) // 2) * CARD_STEP[0] * shrink),
            whole(middle_y + ((rows - 1) / 2 - row) * CARD_STEP[1] * shrink))


def card_named(name):
    """The selection-screen card of the activity called `name` in the catalogue."""
    return "UI/Cards/Activity%d" % [a["name"] for a in ACTIVITIES].index(name)


# The scene list, content/scenes.json: the menus and loading screens, every catalogue scene (once, in catalogue
# order), the rest of the game; position 1 is the selection screen (the main menu loads it by number). The
# tests' fixture scenes are no part of the game: they live in tests/content/ (tools/scenes/fixtures/).
SHELL_SCENES = ["MainMenu", "SelectionScene", "LoadingMenu", "Loading"]
OTHER_SCENES = ["FirstMainMenu", "WorldHouse", "Kitchen", "Garden", "PartyRoom"]


def scene_list():
    scenes = list(SHELL_SCENES)
    for a in ACTIVITIES:
        if a["scene"] not in scenes:
            scenes.append(a["scene"])
    with open(os.path.join(CONTENT, "scenes.json"), "w") as f:
        json.dump({"scenes": scenes + OTHER_SCENES}, f, indent=2)
        f.write("\n")


def selection():
    cards = []
    rows = -(-len(ACTIVITIES) // CARDS_A_ROW)
    shrink, middle_y = card_grid(rows)
    size = (whole(CARD_SIZE * shrink), whole(CARD_SIZE * shrink))
    for k, a in enumerate(ACTIVITIES):
        # A card without a named operation of its own passes its number to SelectionScript.Choose.
        operation, argument = (a["button"], None) if "button" in a else ("Choose", k)
        cards.append(button("Activity%d" % k, SEL + a["card"] + ".svg", card_position(k, rows, shrink, middle_y), size, "UI",
                            "SelectionScript", operation, argument, interactable=False, children=[
                                image("Overlay", UI + "lock_overlay.svg", size=size, raycast=False)]))
    ui = [obj("Cards", comps=[rect((0, 0), stretch=True)], children=cards)]
    objects = common("sprites/ui/selection_background.svg", ui, home=True, back=False)
    objects.append(back_key("MainMenu"))
    objects[-2]["components"].append(comp(
        "SelectionScript",
        AllBlacks=["UI/Cards/Activity%d/Overlay" % k for k in range(len(ACTIVITIES))],
        AllBtn=["UI/Cards/Activity%d" % k for k in range(len(ACTIVITIES))],
        Tick=UI + "tick.svg", LionClean=SEL + "lion_dress_clean.svg",
        ElephantClean=SEL + "elephant_dress_clean.svg", PonyClean=SEL + "pony_dress_clean.svg",
        LionDressBtn=card_named("LionDress"), ElephantDressBtn=card_named("ElephantDress"),
        PonyDressBtn=card_named("PonyDress")))
    write_scene("SelectionScene", objects)


if __name__ == "__main__":
    write_clips(SPLASH_CLIPS)
    main_menu()
    first_main_menu()
    loading_menu()
    loading()
    selection()
    scene_list()
