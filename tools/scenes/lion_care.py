"""What the lion's teeth, bath and hair scenes share: their tools (an idle wiggle, a box to take them by,
waiting off the right edge until their step), the clips those tools play and the scene frame around them."""

from scenekit import write_cheer, backdrop, next_button, obj, comp, camera, sprite, box, canvas, button, sound_service, music, event_system, \
    settings_popup, idle_hint, back_key, write_scene, write_clips
from lion_scene import ANIMS, DRAG, UI, clip, curve, wiggle

LION = "sprites/lion/"
SFX = "sounds/"
OFF_SCREEN_X = 15.8  # where the tools wait before their steps

TOOL_IDLE = clip("ToolIdleAnim", 1.6, [curve("rotation", wiggle(6, 1.6), "Art")], loop=True)


# The clips the lion's care rooms share; tools/make_content.py writes them once (python3 lion_care.py).
SHARED_CLIPS = [TOOL_IDLE]


def tool(name, art, box_size, box_offset=(0, 0), at_y=-3.8, children=(), extra=(), scale=1.0, rotation=None):
    """A vet tool waiting off screen: its art is the child "Art", which its idle clip wiggles."""
    art_obj = sprite("Art", LION + art, order=0, layer=DRAG, scale=scale)
    if rotation is not None:
        art_obj["rotation"] = rotation
    return obj(name, pos=[OFF_SCREEN_X, at_y], comps=[
        comp("Animator", clips=[ANIMS + TOOL_IDLE["name"] + ".json"]), box(box_size, box_offset)] + list(extra),
        children=[art_obj] + list(children))


def care_scene(name, script, script_type, background, world, camera_colour, sounds=None):
    """The scene: camera, services, background, the world objects and the next button bound to the script."""
    sound = sound_service()
    sound["components"][0].update(sounds or {})
    ui = [next_button(script, script_type, "BackToScene"),
          settings_popup()]
    objects = [camera(camera_colour), event_system(), sound, music(),
               backdrop(background)] + list(world) + [
        idle_hint(), back_key(), canvas("UI", ui)]
    write_scene(name, objects)


if __name__ == "__main__":
    write_clips(SHARED_CLIPS)
    write_cheer("Lion")
