#!/usr/bin/env python3
"""Rebuilds every generated file of content/ in a fixed order, or checks that content/ is what the generators
make.

    python3 tools/make_content.py            # write content/ anew
    python3 tools/make_content.py --check    # generate into a temporary folder and compare with content/

Everything under content/ is either made by one of the GENERATORS below or listed in HANDWRITTEN with the
reason it is written by hand. --check fails, naming the files, when a generated file differs from what its
generator makes now (a generator changed without a run, or a file edited by hand), when content/ holds a file
that nothing makes and nobody listed, or when a generator fails. Pure Python standard library.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")

# In this order: the scene writers read nothing the others write, but a later writer of a file would win.
GENERATORS = [
    "tools/art/make_sprites.py",
    "tools/sound/make_sounds.py",
    "tools/scenes/make_scenes.py",
    "tools/scenes/lion_care.py",
    "tools/scenes/lion_scene.py",
    "tools/scenes/lion_teeth_scene.py",
    "tools/scenes/lion_bath_scene.py",
    "tools/scenes/lion_hair_scene.py",
    "tools/scenes/elephant_scene.py",
    "tools/scenes/pony_scene.py",
    "tools/scenes/dress_scene.py",
    "tools/scenes/mask_scene.py",
    "tools/scenes/world_scene.py",
    "tools/scenes/rooms_scene.py",
]
# Any other scene writer (a new activity's tools/scenes/<name>_scene.py) runs after these, in name order.
GENERATORS += sorted(f"tools/scenes/{name}" for name in os.listdir(os.path.join(ROOT, "tools", "scenes"))
                     if name.endswith("_scene.py") and f"tools/scenes/{name}" not in GENERATORS)

# Files of content/ that no generator makes, and why.
HANDWRITTEN = {
    "activities.json": "the activity catalogue: every activity's scene, card and progress moment, one row each "
                       "(the selection screen and the scene list are made from it)",
    "layers.json": "the sorting and physics layer names, configuration the scene files refer to",
    "platform.json": "the platform stand-ins' settings (adverts, rate prompt), configuration",
    "sounds/lets_play.wav": "a recording (make_sounds.py --voice records it anew with espeak-ng and sox)",
    "sounds/README.md": "documentation of the sounds",
    "sprites/README.md": "documentation of the sprites",
}


def generate(out):
    """Runs every generator into the content folder `out`; returns the failures' messages."""
    failures = []
    env = dict(os.environ, VETGAME_CONTENT_OUT=out, PYTHONDONTWRITEBYTECODE="1")
    for script in GENERATORS:
        run = subprocess.run([sys.executable, os.path.join(ROOT, script)], env=env, cwd=ROOT,
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{script} failed:\n{run.stdout}{run.stderr}")
    return failures


def files_under(folder):
    found = set()
    for base, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/"))
    return found


def check():
    with tempfile.TemporaryDirectory(prefix="vetgame-content-") as out:
        for rel in HANDWRITTEN:
            os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
            shutil.copyfile(os.path.join(CONTENT, rel), os.path.join(out, rel))
        problems = generate(out)
        made, committed = files_under(out), files_under(CONTENT)
        for rel in sorted(committed - made):
            problems.append(f"content/{rel}: made by no generator and not listed in HANDWRITTEN "
                            f"(tools/make_content.py)")
        for rel in sorted(made - committed):
            problems.append(f"content/{rel}: a generator makes it but it is not committed "
                            f"(run python3 tools/make_content.py)")
        for rel in sorted(made & committed):
            if not filecmp.cmp(os.path.join(out, rel), os.path.join(CONTENT, rel), shallow=False):
                problems.append(f"content/{rel}: differs from what its generator makes now "
                                f"(run python3 tools/make_content.py, and never edit it by hand)")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in content/")
        return 1
    print("content/ is what the generators make")
    return 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        print(__doc__)
        return 2
    failures = generate(CONTENT)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
