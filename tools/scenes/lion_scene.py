#!/usr/bin/env python3
"""Writes the lion infection activity: the scene "LionWorkingScene" and the animation clips its objects play.
Run from anywhere: python3 tools/scenes/lion_scene.py

World frame: the camera shows about 18 x 10 units around the origin. The tools rest at the lower right
(x around 5), come in from the right and leave to the right; the tray comes in from the left. The magnifying
glass and the broken tooth are both roots of the scene, so their local positions share one frame (the
glass's drag test compares local positions). The mouth close-up is a root at the origin, so the positions the
scene script gives the swellings and the bowl (which is a root too) line up with the mouth.
"""
import scenekit
from scenekit import (backdrop, next_button, ANIMS, DRAG, TOOL_WAIT_X, obj, comp, camera, sprite, box, canvas, button, sound_service,
                      music, event_system, settings_popup, idle_hint, back_key, write_scene, clip, curve, event, wiggle,
                      player, hint, hand_pointing_at, arrow_pointing_at, win_effects)

LION = "sprites/lion/"
UI = "sprites/ui/"
SFX = "sounds/"

SCRIPT = "LionWorking"  # the object that carries GeneralLionWorkingScript
POPUP = "AnimalTeathPopUp"

# ---- where things are (world units)

LION_AT, LION_SCALE = (1.86, 0.74), 1.4
BROKEN_TOOTH_AT = (2.0, 0.32)
GLASS_START = (TOOL_WAIT_X, -2.21)
TWEEZERS_START = (16.5, -4.88)
PICKER_AT = (-2.928, 2.68)  # on the tweezers, where the tray re-arms it
# The tweezers lie from their origin (the end of the handles, at the corner of the screen when they rest) up
# to the picking point; the art is scaled and placed so that its tips, (30, 30) px of the 240 px sprite, lie
# just short of the picking point (so that a carried germ shows between them) and its handles end at the
# origin.
TWEEZERS_ART_SCALE = 1.45
TWEEZERS_TIP_GAP = 0.25
TWEEZERS_ART_AT = (PICKER_AT[0] + 0.9 * TWEEZERS_ART_SCALE + TWEEZERS_TIP_GAP,
                   PICKER_AT[1] - 0.9 * TWEEZERS_ART_SCALE - TWEEZERS_TIP_GAP)
TRAY_START = (-15.0, -4.18)
# Where the tray comes to rest: high enough that the finger holding the tweezers (their tip 90 px above it)
# stays out of the bottom 8 % of the screen, where a phone's gesture strip is.
TRAY_IN = (-4.55, -3.3)
# A little smaller than the 0.5 the knife is scaled to when it comes back after the first drain, so that it
# visibly pops up, ready again.
KNIFE_START, KNIFE_SCALE = (TOOL_WAIT_X, -2.358), 0.45
BOWL_START = (-12.72, 0.43)
BOTTLE_SHELF = (19.4, 0.0)  # the bottle enters to local (-13.9, -1.23): world (5.5, -1.23)
DROPPER_AT = (5.6, 0.6)  # above the bottle it comes out of, inside a 4:3 screen too
SWELLING_UP, SWELLING_DOWN = (-3.0, 1.9), (2.89, -1.63)
GERMS = [(-2.35, 0.45), (-1.1, 0.3), (0.15, 0.5), (1.85, 0.35), (2.95, 0.55), (-0.75, -1.3), (0.95, -1.35)]
# Resting places in the tray's well (2.3 x 0.8 around 0.05 below the tray's place), from the tray's place.
GEMS_POS = [(TRAY_IN[0] + dx, TRAY_IN[1] + dy) for dx, dy in
            [(-0.75, 0.18), (-0.25, 0.18), (0.25, 0.18), (0.75, 0.18), (-0.5, -0.22), (0, -0.22), (0.5, -0.22)]]

# ---- drawing order

BG, DEF = "Background", "Default"
O_MOUTH, O_SCAR, O_SWELL, O_CUT, O_RAINBOW, O_PATCH, O_FLOW = 10, 12, 13, 14, 15, 17, 18
O_BOWL, O_BOWL_FILL, O_BOTTLE, O_TRAY, O_GERM = 19, 20, 19, 21, 22


# ---- clips

def cut_strokes(dx, dy):
    return [[0, [0, 0]], [0.15, [-dx, dy]], [0.3, [dx, -dy]], [0.45, [-dx, dy]], [0.6, [0, 0]]]


CLIPS = [
    # Highlights of a tool's targets while it is held, and their idle look.
    clip("FadeEffect", 0.8, [curve("alpha", [[0, 1], [0.4, 0.4], [0.8, 1]])], loop=True),
    clip("FadeIdelAnim", 0.1, [curve("alpha", [[0, 1], [0.1, 1]])]),
    # Knife and dropper: a wiggle that says "take me", still while held, two cuts.
    clip("KnifeAnim", 1.2, [curve("rotation", wiggle(8, 1.2), "Art")], loop=True),
    clip("KnifeIdealAnim", 0.1, [curve("rotation", [[0, 0], [0.1, 0]], "Art")]),
    clip("KnifeCut1Anim", 0.6, [curve("localPosition", cut_strokes(0.35, 0.15), "Art")], events=[event(0.05, "PlayCue")]),
    clip("KnifeCut2Anim", 0.6, [curve("localPosition", cut_strokes(0.35, -0.15), "Art")], events=[event(0.05, "PlayCue")]),
    # Tweezers: idle sway, still while held, a snap when a germ is taken, a shake and a plop when it drops.
    clip("TweeserAnim0", 1.6, [curve("rotation", [[0, 0], [0.8, 5], [1.6, 0]], "Art")], loop=True),
    clip("TweeserIdelAnim", 0.1, [curve("rotation", [[0, 0], [0.1, 0]], "Art")]),
    clip("TweeserPickAnim", 0.3, [curve("rotation", [[0, 0], [0.1, -9], [0.3, 0]], "Art")]),
    clip("TweeserDropAnim", 0.4, [curve("rotation", [[0, 0], [0.1, 9], [0.25, -4], [0.4, 0]], "Art")],
         events=[event(0.0, "PlayCue")]),
    # The magnifying glass bobs while it waits.
    clip("MagnifierIdleAnim", 1.6, [curve("localPosition", [[0, [0, 0]], [0.8, [0, 0.12]], [1.6, [0, 0]]], "Art")],
         loop=True),
    # The medicine bottle tips towards the dropper, pours, and stands up again; the dropper shows at 1.2 s.
    clip("MedicinePourAnim", 2.0, [
        curve("rotation", [[0, 0], [0.4, -38], [1.5, -38], [1.9, 0]], "MedicineBottle"),
        curve("active", [[0, False], [0.45, True], [1.45, False]], "Pour"),
    ], events=[event(0.45, "PlayCue"), event(1.2, "MedticToolWork")]),
]

FADE = [ANIMS + "FadeEffect.json", ANIMS + "FadeIdelAnim.json"]
# The germs' highlight while the tweezers are held is a wiggle: faded, the germs not yet carried would look
# as if they vanished while one is carried.
GERM_CLIPS = [
    ("GermFadeEffect", clip("FadeEffect", 0.8, [curve("rotation", [[0, 0], [0.2, -10], [0.6, 10], [0.8, 0]])],
                            loop=True)),
    ("GermFadeIdelAnim", clip("FadeIdelAnim", 0.1, [curve("rotation", [[0, 0], [0.1, 0]])])),
]
GERM_FADE = [ANIMS + "GermFadeEffect.json", ANIMS + "GermFadeIdelAnim.json"]
KNIFE = [ANIMS + n + ".json" for n in ("KnifeAnim", "KnifeIdealAnim", "KnifeCut1Anim", "KnifeCut2Anim")]
DROPPER = [ANIMS + "KnifeAnim.json", ANIMS + "KnifeIdealAnim.json"]
TWEEZERS = [ANIMS + n + ".json" for n in ("TweeserAnim0", "TweeserIdelAnim", "TweeserPickAnim", "TweeserDropAnim")]


def write_clips(clips=CLIPS):
    scenekit.write_clips(clips)
    for file_name, c in GERM_CLIPS:
        scenekit.write_clip(c, file_name)


def fading():
    """The clip player of every treatment target: idle look, highlighted while its tool is held."""
    return player(FADE, ANIMS + "FadeIdelAnim.json")


def germ_fading():
    """The clip player of a germ: still, and wiggling while the tweezers are held."""
    return player(GERM_FADE, ANIMS + "GermFadeIdelAnim.json")


# ---- the lion and the tools

def lion():
    tooth = sprite("BrokenTeath", LION + "broken_tooth.svg", pos=BROKEN_TOOTH_AT, order=3, scale=0.6)
    return [
        sprite("LionBody", LION + "lion_body.svg", pos=LION_AT, order=0, scale=LION_SCALE,
               extra=[scenekit.giggle("LionBody", "SadLook", "HappyLook"), scenekit.cheer("Lion")]),
        # `broken`: the worried face and the broken tooth; `NormalMouth`: the happy face of the end.
        obj("SadLook", pos=[0, 0], children=[
            sprite("SadFace", LION + "lion_face_sad.svg", pos=LION_AT, order=1, scale=LION_SCALE), tooth]),
        obj("HappyLook", pos=[0, 0], active=False, children=[
            sprite("HappyFace", LION + "lion_face_happy.svg", pos=LION_AT, order=1, scale=LION_SCALE)]),
    ]


def magnifier():
    # The lens centre is (98, 98) px of the 240 px sprite: (-0.22, 0.22) from the glass's centre.
    lens = (-0.22, 0.22)
    return obj("MagnifyingGlassObj", pos=list(GLASS_START), comps=[
        comp("Animator", clips=[ANIMS + "MagnifierIdleAnim.json"]), box((2.2, 2.2))], children=[
        # First child: what the glass shows while it looks at the tooth.
        sprite("Zoom", LION + "broken_tooth.svg", pos=lens, order=2, layer=DRAG, scale=0.75, active=False),
        sprite("Art", LION + "magnifying_glass.svg", order=0, layer=DRAG),
    ])


def tweezers():
    return obj("TweeserObj", pos=list(TWEEZERS_START), comps=[
        player(TWEEZERS, ANIMS + "TweeserAnim0.json"),
        box((2, 2), offset=(-1.36, 1.27)),
        comp("EffectOnCue", clip=SFX + "drop.wav")], children=[
        sprite("Art", LION + "tweezers.svg", pos=TWEEZERS_ART_AT, order=0, layer=DRAG, scale=TWEEZERS_ART_SCALE),
        obj("GemPickObj", pos=list(PICKER_AT), comps=[
            comp("GemsCollision"), box((1, 1)), comp("Rigidbody", gravityScale=0, freezePosition=True)]),
    ])


def tray():
    return sprite("GemsTray", LION + "tray.svg", pos=TRAY_START, order=O_TRAY, children=[
        obj("TrayCollision", pos=[0, 0.05], comps=[box((2.8, 1.3)), comp("CollisionForTray")])])


def knife():
    return obj("Kinfe", tag="Knife", pos=list(KNIFE_START), scale=KNIFE_SCALE, comps=[
        player(KNIFE, ANIMS + "KnifeAnim.json"),
        box((2.6, 2.6), offset=(-0.4, 0.4)),
        comp("EffectOnCue", clip=SFX + "cut.wav")], children=[
        sprite("Art", LION + "knife.svg", order=0, layer=DRAG, scale=2),
        # Points at the knife until the first cut.
        hint("Arrow2", UI + "hint_arrow.svg", (-0.2, 3.0), scale=1.3, active=True),
    ])


def dropper():
    return obj("MedicToolDrag", pos=list(DROPPER_AT), active=False, comps=[
        player(DROPPER, ANIMS + "KnifeAnim.json"),
        comp("AllToolDrag"),
        box((1.0, 1.7), offset=(0, -0.35)),  # the lower part, where the tip is
        comp("SawalloCollision")], children=[
        sprite("Art", LION + "dropper.svg", order=0, layer=DRAG)])


def bottle():
    return obj("BottleShelf", pos=list(BOTTLE_SHELF), children=[
        obj("LiquidBottle", pos=[0, -1.23], comps=[
            comp("Animator", enabled=False, clips=[ANIMS + "MedicinePourAnim.json"]),
            comp("AniamtionHandler"),
            comp("EffectOnCue", clip=SFX + "pour.wav")], children=[
            # First child: the tap target, whose collider the tap switches off.
            sprite("MedicineBottle", LION + "medicine_bottle.svg", order=O_BOTTLE,
                   extra=[box((1.6, 2.4)), comp("RainBowDown")]),
            sprite("Pour", LION + "flow.svg", pos=(0.66, 0.1), order=O_BOTTLE + 1, scale=[0.9, 0.6], color="#7FB2FF",
                   active=False),
        ])])


def bowl():
    return sprite("GreenBowl", LION + "bowl.svg", pos=BOWL_START, order=O_BOWL, children=[
        sprite("RainbowinBowl", LION + "bowl_fill.svg", pos=(0, 0.31), order=O_BOWL_FILL, scale=0)])


# ---- the mouth close-up

def swelling(name, at, dots, cut, scar_tap, collider_on):
    collider = box((1.2, 0.8))
    collider["enabled"] = collider_on
    return sprite(name, LION + "swelling.svg", pos=at, order=O_SWELL, scale=1.3,
                  extra=[collider, comp("SawalloCollision"), fading()], children=[
        sprite(dots, LION + "cut_dots.svg", pos=(0, 0.05), order=O_CUT, active=False),
        sprite(cut, LION + "cut_open.svg", pos=(0, 0.02), order=O_CUT, active=False, children=[
            sprite(scar_tap, LION + "rainbow_scar.svg", pos=(0, 0.12), order=O_RAINBOW, scale=0.85,
                   extra=[box((1.4, 0.9)), comp("RainBowDown")])]),
    ])


def popup():
    up, down = SWELLING_UP, SWELLING_DOWN
    germs = [sprite("Germ%d" % (i + 1), LION + "germ.svg", pos=p, order=O_GERM, scale=0.8, tag="Germ",
                    extra=[germ_fading()]) for i, p in enumerate(GERMS)]
    children = [
        sprite("MouthSad", LION + "mouth_sad.svg", order=O_MOUTH),
        sprite("SoreTooth", LION + "broken_tooth.svg", pos=(1.0, 0.88), order=O_MOUTH + 1, scale=0.8),
        # The scars lie under the swellings and show once the swellings have drained.
        sprite("One", LION + "scar.svg", pos=up, order=O_SCAR, scale=0.9, extra=[fading()]),
        sprite("two", LION + "scar.svg", pos=down, order=O_SCAR, scale=0.9, extra=[fading()]),
        swelling("GumUpperSawallow1", up, "Dots1", "OpenCut1", "RainBowScar1", True),
        swelling("GumUpperSawallow2", down, "Dots2", "OpenCut2", "RainBowScar2", False),
        sprite("Patch1", LION + "patch.svg", pos=up, order=O_PATCH, color="#FFFFFF00"),
        sprite("Patch2", LION + "patch.svg", pos=down, order=O_PATCH, color="#FFFFFF00"),
        # The drains: each swelling's stream falls into the bowl below it.
        sprite("RainbowFall", LION + "flow.svg", pos=(-2.9, 1.12), order=O_FLOW, scale=0),
        sprite("RainbowFall2", LION + "flow.svg", pos=(2.92, -1.9), order=O_FLOW, scale=0),
        hand_pointing_at("Hand1", (up[0] + 0.62, up[1] - 0.08)),
        hand_pointing_at("Hand2", (down[0] + 0.62, down[1] - 0.08)),
        arrow_pointing_at("Arrow3", (down[0], down[1] + 0.35)),
    ] + germs
    return obj(POPUP, pos=[0, 0], active=False, children=children)


def effects():
    return win_effects(LION + "sparkle.svg")


def hints():
    return [
        arrow_pointing_at("Arrow1", (BROKEN_TOOTH_AT[0], BROKEN_TOOTH_AT[1] + 0.35)),
        arrow_pointing_at("Arrow4", (TRAY_IN[0], TRAY_IN[1] + 0.63)),
        # Points at where the tools wait, from the start to the end of the germs.
        hand_pointing_at("Mouse", (5.6, -3.2), active=True),
        hand_pointing_at("Hand3", (4.95, -2.1)),
    ]


def script():
    P = POPUP + "/"
    return obj(SCRIPT, comps=[comp(
        "GeneralLionWorkingScript",
        MagnifyGlass="MagnifyingGlassObj", AnimalTeathPopUp=POPUP, BrokenTeath="SadLook/BrokenTeath",
        Tweeser="TweeserObj", GemsTray="GemsTray", TrayIn=list(TRAY_IN) + [0],
        GemsPos=[list(p) + [0] for p in GEMS_POS],
        GermObj="TweeserObj/GemPickObj", AllGerms=[P + "Germ%d" % (i + 1) for i in range(len(GERMS))],
        Knife="Kinfe",
        Dots1=P + "GumUpperSawallow1/Dots1", Dots2=P + "GumUpperSawallow2/Dots2",
        OpenCut1=P + "GumUpperSawallow1/OpenCut1", OpenCut2=P + "GumUpperSawallow2/OpenCut2",
        GumSawallowUpper=P + "GumUpperSawallow1", GumSawallowLower=P + "GumUpperSawallow2",
        RainbowFall=P + "RainbowFall", RainbowFall2=P + "RainbowFall2", RainbowinBowl="GreenBowl/RainbowinBowl",
        GreenBowl="GreenBowl", Patches=[P + "Patch1", P + "Patch2"],
        AllBlueLiq=[LION + "scar_treated_%d.svg" % k for k in range(1, 8)],
        MedicToolDrag="MedicToolDrag", LiquidBottle="BottleShelf/LiquidBottle",
        NormalMouth="HappyLook", broken="SadLook", NextBtn="UI/NextBtn",
        Arrow1="Arrow1", Arrow2="Kinfe/Arrow2", Arrow3=P + "Arrow3", Arrow4="Arrow4",
        Hand1=P + "Hand1", Hand2=P + "Hand2", Mouse="Mouse", Hand3="Hand3",
        TaskComplete="TaskComplete", winParticle="WinParticle",
        ToolPickerJunks=[P + "Germ%d" % (i + 1) for i in range(len(GERMS))],
        GumSawallow=[P + "GumUpperSawallow1", P + "GumUpperSawallow2"],
        BlueScare=[P + "One", P + "two"], One=P + "One", two=P + "two")])


def scene():
    ui = [next_button(SCRIPT, "GeneralLionWorkingScript", "BackToScene"),
          settings_popup()]
    world = (lion() + [popup(), bowl(), tray(), bottle()] + hints() + effects()
             + [magnifier(), tweezers(), knife(), dropper(), script(), idle_hint(), back_key()])
    objects = [camera("#F6D7A7"), event_system(), sound_service(), music(),
               backdrop(LION + "background.svg")] + world + [canvas("UI", ui)]
    write_scene("LionWorkingScene", objects)


if __name__ == "__main__":
    write_clips()
    scene()
