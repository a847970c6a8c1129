#!/usr/bin/env python3
"""Rebuilds every generated file of content/ (the game's) and tests/content/ (the tests' fixtures) in a fixed
order, or checks that both are what the generators make.

    python3 tools/make_content.py            # write content/ and tests/content/ anew
    python3 tools/make_content.py --check    # generate into a temporary folder and compare with both

Everything under content/ is either made by one of the GENERATORS below or listed in HANDWRITTEN with the
reason it is written by hand; everything under tests/content/ is made by one of the TEST_GENERATORS. --check
fails, naming the files, when a generated file differs from what its generator makes now (a generator changed
without a run, or a file edited by hand), when a folder holds a file that nothing makes and nobody listed, or
when a generator fails. Pure Python standard library.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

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
    "tools/scenes/world_scene.py",
    "tools/scenes/rooms_scene.py",
]
# Any other scene writer (a new activity's tools/scenes/<name>_scene.py) runs after these, in name order.
GENERATORS += sorted(f"tools/scenes/{name}" for name in os.listdir(os.path.join(ROOT, "tools", "scenes"))
                     if name.endswith("_scene.py") and f"tools/scenes/{name}" not in GENERATORS)

# The tests' fixtures, which the game never opens (vetgame --test-content tests/content): the sprites that
# tools/art/fixtures/ draws, then every scene writer of tools/scenes/fixtures/, in name order.
TEST_GENERATORS = ["tools/art/make_sprites.py --fixtures"]
TEST_GENERATORS += sorted(f"tools/scenes/fixtures/{name}"
                          for name in os.listdir(os.path.join(ROOT, "tools", "scenes", "fixtures"))
                          if name.endswith("_scene.py"))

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

# Each generated folder: its generators and its hand-written files.
FOLDERS = {
    "content": (GENERATORS, HANDWRITTEN),
    "tests/content": (TEST_GENERATORS, {}),
}


def generate(out, generators):
    """Runs `generators` (each a script and its arguments) into the content folder `out`; returns the failures'
    messages."""
    failures = []
    env = dict(os.environ, VETGAME_CONTENT_OUT=out, PYTHONDONTWRITEBYTECODE="1")
    for command in generators:
        script, *args = command.split()
        run = subprocess.run([sys.executable, os.path.join(ROOT, script), *args], env=env, cwd=ROOT,
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{command} failed:\n{run.stdout}{run.stderr}")
    return failures


def files_under(folder):
    found = set()
    for base, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/"))
    return found


def check_folder(folder, generators, handwritten, scratch):
    """Generates `folder` into `scratch` and compares; returns the problems."""
    committed_dir = os.path.join(ROOT, folder)
    for rel in handwritten:
        os.makedirs(os.path.dirname(os.path.join(scratch, rel)), exist_ok=True)
        shutil.copyfile(os.path.join(committed_dir, rel), os.path.join(scratch, rel))
    problems = generate(scratch, generators)
    made, committed = files_under(scratch), files_under(committed_dir)
    for rel in sorted(committed - made):
        problems.append(f"{folder}/{rel}: made by no generator and not listed in HANDWRITTEN "
                        f"(tools/make_content.py)")
    for rel in sorted(made - committed):
        problems.append(f"{folder}/{rel}: a generator makes it but it is not committed "
                        f"(run python3 tools/make_content.py)")
    for rel in sorted(made & committed):
        if not filecmp.cmp(os.path.join(scratch, rel), os.path.join(committed_dir, rel), shallow=False):
            problems.append(f"{folder}/{rel}: differs from what its generator makes now "
                            f"(run python3 tools/make_content.py, and never edit it by hand)")
    return problems


def check():
    problems = []
    with tempfile.TemporaryDirectory(prefix="vetgame-content-") as out:
        for folder, (generators, handwritten) in FOLDERS.items():
            problems += check_folder(folder, generators, handwritten, os.path.join(out, folder))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in {' and '.join(f + '/' for f in FOLDERS)}")
        return 1
    print(" and ".join(f + "/" for f in FOLDERS) + " are what the generators make")
    return 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        print(__doc__)
        return 2
    failures = []
    for folder, (generators, _) in FOLDERS.items():
        failures += generate(os.path.join(ROOT, folder), generators)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
