"""Small helpers for writing the game's scene files (content/scenes/*.json).

Scenes are data; these helpers only keep the JSON short to write and consistent: every scene gets the same
camera, sound service, music object and settings pop-up. Run make_scenes.py to write the files.
"""
import json
import math
import os

# VETGAME_CONTENT_OUT: another content folder to write into (tools/make_content.py --check uses it)
CONTENT = os.environ.get("VETGAME_CONTENT_OUT") or os.path.join(os.path.dirname(__file__), "..", "..", "content")
SFX = "sounds/"


def obj(name, pos=None, comps=(), children=(), active=True, tag=None, layer=None, scale=None, rotation=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def camera(background="#8ED1FC"):
    return obj("Main Camera", pos=[0, 0, -10], tag="MainCamera",
               comps=[comp("Camera", orthographicSize=5, backgroundColor=background)])


def sprite(name, path, pos=(0, 0), order=0, layer="Default", scale=None, active=True, tag=None, extra=(),
           children=(), color=None, objlayer=None, fill=False):
    """`fill`: a background, continued past its edges by mirrored copies as far as the camera sees, so art
    laid out for 16:9 fills a 20:9 or 21:9 screen without bars."""
    fields = {"sprite": path, "sortingOrder": order, "sortingLayer": layer}
    if fill:
        fields["fillView"] = True
    if color:
        fields["color"] = color
    return obj(name, pos=list(pos), scale=scale, active=active, tag=tag, layer=objlayer,
               comps=[comp("SpriteRenderer", **fields)] + list(extra), children=children)


def backdrop(path):
    """A scene's background picture, under everything and continued past its edges (fill=True)."""
    return sprite("Background", path, order=-100, layer="Background", fill=True)


def giggle(*parts):
    """The animal's answer to a tap (AnimalGiggle), on the object whose sprite is where a tap counts; `parts`
    hop together (none: that object alone)."""
    return comp("AnimalGiggle", parts=list(parts)) if parts else comp("AnimalGiggle")


def box(size, offset=(0, 0), trigger=False):
    return comp("BoxCollider", size=list(size), offset=list(offset), isTrigger=trigger)


# ---- answers to a tap

def answer(*sounds, **motion):
    """What a tapped object does (TapAnswer): motion fields wiggleDegrees, squash, hopHeight, target, burst."""
    return comp("TapAnswer", sounds=list(sounds), **motion)


def sparkle_burst(name="Sparkle"):
    """A few sparkles at once, for a tap on the walls or the window (the answer moves it to the finger)."""
    return obj(name, comps=[comp("ParticleSystem", sprite="sprites/lion/sparkle.svg", rate=0, burst=8, duration=0.2,
                                 loop=False, playOnStart=False, lifetime=0.7, speed=1.6, gravity=-0.5, startSize=0.35,
                                 sortingLayer="Drag_Layer", sortingOrder=30)])


# ---- UI

def rect(size, anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False, safe=False):
    """`safe`: anchored within the screen's safe area (clear of a notch or rounded corners): every control
    pinned to an edge or a corner of the screen is."""
    if stretch:
        r = comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], sizeDelta=[0, 0])
    else:
        r = comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                 sizeDelta=list(size))
    if safe:
        r["safeArea"] = True
    return r


# The UI keeps its share of the screen's height, and so its size in centimetres on a phone of any length;
# only a screen narrower than that leaves 1108.5 units across (a 4:3 tablet, where the UI is what it was when
# it met width and height halfway) shrinks it, so the menus and panels laid out 1280 wide still fit.
CANVAS_MINIMUM_WIDTH = 1108.5


CANVAS_REFERENCE = (1280, 720)  # a canvas is this tall at every screen shape but for the narrow ones (taller)


def canvas(name, children, order=0, active=True):
    return obj(name, active=active, comps=[
        comp("Canvas", referenceResolution=list(CANVAS_REFERENCE), matchWidthOrHeight=1, minimumWidth=CANVAS_MINIMUM_WIDTH,
             sortingOrder=order),
        rect((0, 0), stretch=True)], children=children)


def image(name, path, pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), active=True, children=(), color=None,
          stretch=False, raycast=True, extra=(), **fields):
    f = {"sprite": path, "raycastTarget": raycast}
    if color:
        f["color"] = color
    f.update(fields)
    return obj(name, pos=list(pos), active=active, children=children,
               comps=[rect(size, anchor, stretch=stretch), comp("Image", **f)] + list(extra))


def dim(name="Dim", alpha=0.55, active=True):
    """A full-screen dimming layer that also takes the presses meant for what lies under a pop-up."""
    return image(name, None, stretch=True, color=[0.23, 0.18, 0.22, alpha], active=active)


def binding(target, component, operation, argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def button(name, path, pos, size, target=None, component=None, operation=None, argument=None,
           interactable=True, anchor=(0.5, 0.5), active=True, children=(), extra=(), safe=False):
    clicks = [binding(target, component, operation, argument)] if operation else []
    return obj(name, pos=list(pos), active=active, children=children, comps=[
        rect(size, anchor, safe=safe), comp("Image", sprite=path),
        comp("Button", interactable=interactable, onClick=clicks)] + list(extra))


def next_button(target, component, operation, size=170):
    """An activity's next button, hidden until its happy end: pinned to the bottom-right corner of the safe
    area, where it stood on a 16:9 screen (its centre 120, 110 in from the corner)."""
    return button("NextBtn", "sprites/ui/button_next.svg", (-120, 110), (size, size), target, component, operation,
                  anchor=(1, 0), active=False, safe=True)


def text(name, words, pos=(0, 0), size=(600, 80), font=36, color="#3A2E39", active=True):
    return obj(name, pos=list(pos), active=active,
               comps=[rect(size), comp("Text", text=words, fontSize=font, color=color)])


# ---- mask canvases: a picture rubbed away (or painted in) under a tool or the fingers

def mask_canvas(name, pos, size, picture, follow=None, complete=90, remove=True, brush=45, order=5, fingers=False):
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


# ---- services every scene has

def sound_service():
    def source(name, loop=False):
        return obj(name, comps=[comp("AudioSource", loop=loop)])
    return obj("SoundManager", comps=[comp(
        "SoundManager",
        effectSource="SoundManager/Effect", loopSource="SoundManager/Loop",
        OtherloopSource="SoundManager/OtherLoop", fireOtherloopSource="SoundManager/FireLoop",
        owlOtherloopSource="SoundManager/OwlLoop",
        buttonClick=SFX + "button_click.wav", NormalButtonSound=SFX + "normal_button.wav",
        SelectClick=SFX + "select_click.wav", PlayGamesound=SFX + "play_game.wav", LetsPlay=SFX + "lets_play.wav",
        ArrowSound=SFX + "arrow.wav", winSound=SFX + "win.wav", ClipSound=SFX + "clip.wav",
        FireSound=SFX + "fire.wav", Cutter=SFX + "cutter.wav", Sitar=SFX + "sitar.wav", Sapray=SFX + "spray.wav",
        Soap=SFX + "soap.wav",
        arrayOfCheerUps=[SFX + "cheer1.wav", SFX + "cheer2.wav", SFX + "cheer3.wav"], hitPSEffect=SFX + "hit.wav")],
        children=[source("Effect"), source("Loop", True), source("OtherLoop", True), source("FireLoop", True),
                  source("OwlLoop", True)])


def music():
    return obj("BgSound", comps=[
        comp("AudioSource", clip=SFX + "music_loop.wav", loop=True, playOnStart=True, volume=1),
        comp("BgSoundController")])


def event_system():
    return obj("EventSystem")


def settings_popup(home=True, back=True, corner="left"):
    """The settings pop-up: an open button at the top left (or right), and a panel with three switches."""
    P = "UI/SettingPopup/"
    ui = "sprites/ui/"

    def switch(label, y, key):
        return obj(label + "Row", pos=[0, y], comps=[rect((560, 110))], children=[
            image(label + "Text", ui + "toggle_%s_on.svg" % key, pos=(-170, 0), size=(96, 96)),
            button(label + "Button", ui + "toggle_track.svg", pos=(80, 0), size=(200, 90), children=[
                image(label + "BtnPosition", ui + "toggle_knob.svg", pos=(-55, 0), size=(80, 80), raycast=False)])])

    panel_children = [
        dim(),
        image("Panel", ui + "panel.svg", size=(640, 520), imageType="Sliced"),
        button("CloseButton", ui + "button_close.svg", (280, 220), (100, 100)),
        switch("Volume", 160, "sound"),
        switch("Music", 50, "music"),
        switch("Vibration", -60, "vibration"),
    ]
    # The home and back buttons share the bottom row, or the one there is stands in the middle.
    home_x, back_x = (-90, 90) if home and back else (0, 0)
    if home:
        panel_children.append(button("HomeButton", ui + "button_exit.svg", (home_x, -178), (100, 100)))
    if back:
        panel_children.append(button("BackButton", ui + "button_back.svg", (back_x, -178), (100, 100),
                                     target="UI/SettingPopup", component="SettingPopup", operation="BackBtnPress"))
    fields = dict(
        transformValue=110,
        SettingPanelPopup=P + "SettingPanel",
        SettingOpenButton=P + "OpenButton", SettingCloseButton=P + "SettingPanel/CloseButton",
        VolumeButton=P + "SettingPanel/VolumeRow/VolumeButton", MusicButton=P + "SettingPanel/MusicRow/MusicButton",
        VibrationButton=P + "SettingPanel/VibrationRow/VibrationButton",
        VolumeText=P + "SettingPanel/VolumeRow/VolumeText", MusicText=P + "SettingPanel/MusicRow/MusicText",
        VibrationText=P + "SettingPanel/VibrationRow/VibrationText",
        VolumeOn=ui + "toggle_sound_on.svg", VolumeOff=ui + "toggle_sound_off.svg",
        MusicOn=ui + "toggle_music_on.svg", MusicOff=ui + "toggle_music_off.svg",
        VibrationOn=ui + "toggle_vibration_on.svg", VibrationOff=ui + "toggle_vibration_off.svg",
        VolumeBtnPosition=P + "SettingPanel/VolumeRow/VolumeButton/VolumeBtnPosition",
        MusicBtnPosition=P + "SettingPanel/MusicRow/MusicButton/MusicBtnPosition",
        VibrationBtnPosition=P + "SettingPanel/VibrationRow/VibrationButton/VibrationBtnPosition")
    if home:
        fields["exityes"] = P + "SettingPanel/HomeButton"
    return obj("SettingPopup", comps=[rect((0, 0), stretch=True), comp("SettingPopup", **fields)], children=[
        button("OpenButton", ui + "button_settings.svg", (70 if corner == "left" else -70, -130), (110, 110),
               anchor=(0 if corner == "left" else 1, 1), safe=True),
        obj("SettingPanel", comps=[rect((0, 0), stretch=True)], children=panel_children)])


# ---- animation clips (content/anims/NAME.json) and the players that hold them

ANIMS = "anims/"


def clip(name, length, curves, loop=False, events=()):
    c = {"name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def curve(prop, keys, path=None):
    """Keys are [time, value]; `path` is the animated child, relative to the player's object."""
    c = {"property": prop, "keys": keys}
    if path:
        c["path"] = path
    return c


def event(time, operation):
    """An animation event: calls `operation` of a component on the player's object at `time`."""
    return {"time": time, "operation": operation}


def wiggle(degrees, period):
    """Rotation keys of a sway that says "take me": out one way, back, out the other, back."""
    q = period / 4
    return [[0, 0], [q, -degrees], [2 * q, 0], [3 * q, degrees], [period, 0]]


def write_clip(c, file_name=None, folder=""):
    """Writes clip `c` as content/anims/<folder>/<file_name or the clip's name>.json."""
    os.makedirs(os.path.join(CONTENT, "anims", folder), exist_ok=True)
    with open(os.path.join(CONTENT, "anims", folder, (file_name or c["name"]) + ".json"), "w") as f:
        json.dump(c, f, indent=1)
        f.write("\n")


def write_clips(clips, folder=""):
    for c in clips:
        write_clip(c, folder=folder)


def player(clips, current, play_on_start=True):
    return comp("AnimationPlayer", clips=clips, clip=current, playOnStart=play_on_start)


# ---- the cheer at every happy end: a relative clip per animal (ActivityEnd plays it on each part of the
# animal, so each leaps from where it stands and lands exactly there). Hops: (start, seconds, height, sway),
# world units. Cheers only move: parts that are separate objects (a body and its face) never come apart, and
# a size a pop has not finished with is never kept.

CHEER = "Cheer"  # the clip's name, which ActivityEnd plays
CHEER_HOPS = {
    "Lion": [(0.1, 0.55, 0.75, 0), (0.75, 0.45, 0.45, 0), (1.3, 0.3, 0.2, 0)],  # two leaps and a skip
    "Elephant": [(0.15, 0.7, 0.55, 0), (1.0, 0.25, 0.12, -0.15), (1.3, 0.25, 0.12, 0.15)],  # a heavy leap, stomps
    "Pony": [(0.05, 0.35, 0.4, 0.12), (0.45, 0.35, 0.4, -0.12), (0.85, 0.35, 0.4, 0.12), (1.25, 0.4, 0.5, 0)],
}
CHEER_STEPS = (0, 0.15, 0.3, 0.5, 0.7, 0.85, 1)  # points of each hop's arc


def cheer_clip(animal):
    hops = CHEER_HOPS[animal]
    keys = [[0, [0, 0]]]
    for start, seconds, height, sway in hops:
        keys += [[round(start + seconds * u, 4), [round(sway * math.sin(math.pi * u), 4), round(4 * height * u * (1 - u), 4)]]
                 for u in CHEER_STEPS]
    c = clip(CHEER, round(hops[-1][0] + hops[-1][1] + 0.05, 4), [curve("localPosition", keys)])
    c["relative"] = True
    return c


def cheer(animal):
    """The player on the animal's first part that holds its cheer (placed where ActivityEnd finds it)."""
    return player([ANIMS + animal + "Cheer.json"], ANIMS + animal + "Cheer.json", play_on_start=False)


def write_cheer(animal):
    write_clip(cheer_clip(animal), animal + "Cheer")


# ---- where tools wait, rest and leave (world units)

TOOL_WAIT_X = 15.5     # off the right edge: a tool waits here until its step brings it in
TOOL_IN = (5.2, -3.8)  # the lower right, where a tool usually rests while the child may take it
TOOL_OUT = (20, 5)     # where a finished tool moves out to (local position, 0.5 s, in-bounce)


# ---- hints: pointing hands and arrows over the tools, pulsing while shown

DRAG = "Drag_Layer"
HINT_ORDER = 10
# Fingertip of ui/hint_hand (84, 14) px and tip of ui/hint_arrow (60, 152) px, from the sprite centres.
HAND_TIP = (-0.16, 0.96)
ARROW_TIP = (0.0, -0.72)


def hint(name, path, pos, scale=0.7, active=False, rotation=None, order=HINT_ORDER):
    o = sprite(name, path, pos=pos, order=order, layer=DRAG, scale=scale, active=active,
               extra=[comp("PulseHint")])
    if rotation is not None:
        o["rotation"] = rotation
    return o


def with_hose_trail(tool_obj, path, at):
    """Gives a hose tool the rest of its hose: the trail sprite (tools/art/vet_art.py) as a child of the tool's
    art "Art" (so it bobs with it), under it, from the point `at` where the art's hose ends (the art's local
    units). The trail reaches 24 units to the right, off the screen's edge wherever the child pulls the hose."""
    art = next(c for c in tool_obj["children"] if c["name"] == "Art")
    art.setdefault("children", []).append(sprite("HoseTrail", path, pos=at, order=-1, layer=DRAG))
    return tool_obj


def hand_pointing_at(name, target, scale=0.7, active=False, rotation=0):
    """A hand whose fingertip is on `target`; it points up from below, or turned by `rotation` degrees
    (anticlockwise), e.g. 150 to point down and left at a tool resting near the bottom edge."""
    a = math.radians(rotation)
    tip = (HAND_TIP[0] * math.cos(a) - HAND_TIP[1] * math.sin(a), HAND_TIP[0] * math.sin(a) + HAND_TIP[1] * math.cos(a))
    return hint(name, "sprites/ui/hint_hand.svg", (target[0] - tip[0] * scale, target[1] - tip[1] * scale), scale,
                active, rotation=rotation or None)


def arrow_pointing_at(name, target, scale=0.6, active=False):
    return hint(name, "sprites/ui/hint_arrow.svg", (target[0], target[1] - ARROW_TIP[1] * scale + 0.15), scale,
                active)


def win_effects(sparkle):
    """The two particle effects every activity plays: "WinParticle" (a step done) and "TaskComplete" (the end)."""
    return [
        obj("WinParticle", pos=[0, 1.0], comps=[comp(
            "ParticleSystem", sprite=sparkle, burst=40, rate=0, duration=0.4, lifetime=1.1, speed=4, gravity=-3,
            startSize=0.4, sortingLayer=DRAG, sortingOrder=40)]),
        obj("TaskComplete", pos=[0, 0.5], comps=[comp(
            "ParticleSystem", sprite=sparkle, startColor="#FFE066", burst=90, rate=40, duration=1.5,
            lifetime=1.6, speed=5, gravity=-2.5, startSize=0.5, sortingLayer=DRAG, sortingOrder=41)]),
    ]


def idle_hint(order=60):
    """The scene's IdleHint: the hand that shows the next move when the child has done nothing for a while.
    Put it among the scene's roots; scene scripts tell it what the next move is."""
    return obj("IdleHint", comps=[comp("IdleHint", Hand="IdleHint/IdleHand")], children=[
        sprite("IdleHand", "sprites/ui/hint_hand.svg", order=order, layer=DRAG, scale=0.7, active=False)])


def back_key(to="SelectionScene"):
    """The device's back key: it leaves for the scene `to` (from an activity, the selection screen)."""
    return obj("BackKey", comps=[comp("BackButtonScript", goToSceneName=to)])


def write_scene(name, objects, templates=None):
    doc = {"objects": objects}
    if templates:
        doc["templates"] = templates
    path = os.path.join(CONTENT, "scenes", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    return path
