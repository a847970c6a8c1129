#!/usr/bin/env python3
"""Rewrites game code to reach the engine through its public API (engine/api/) only.

    tools/use_engine_api.py [--check] [FOLDER...]     (default: game/)

- Every `#include "engine/<module>/<Header>.h"` becomes the API header of that module (engine/api/Core.h for
  core, ... engine/api/Systems.h for runtime/Engine.h); the includes of a block are then sorted and each kept
  once.
- Every `eng::Engine::get().<system>()` (and `eng::Input::get()`) becomes `eng::system<eng::<System>>()`
  (engine/api/Systems.h), the one way game code reaches a system.

It changes nothing that is already written so, so it can run again after a merge (to settle include conflicts
or to bring a branch's new code over). It stops with a list of what it cannot rewrite by itself: an engine
header the API does not offer (add it to its API header if game code should have it), or a use of the engine
object that is not a system (`Engine::exists()`, `Engine& e = Engine::get()`: write it with Running<T>::get()
or eng::system<T>()). With --check it rewrites nothing and fails when anything would change.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
API = ROOT / "engine" / "api"

# The API header of each engine module.
MODULE_HEADER = {
    "core": "Core.h", "content": "Content.h", "tween": "Tween.h", "physics": "Physics.h", "render": "Render.h",
    "audio": "Audio.h", "anim": "Anim.h", "ui": "Ui.h", "input": "Input.h", "platform": "Platform.h",
    "runtime": "Systems.h",
}
# The engine object's accessors and the system each one gives.
SYSTEMS = {
    "scenes": "SceneManager", "assets": "Assets", "settings": "Settings", "platform": "Platform", "input": "Input",
    "physics": "PhysicsWorld", "tweens": "TweenManager", "animation": "AnimationSystem", "audio": "AudioSystem",
    "renderer": "Renderer", "ui": "UiSystem", "sequences": "SequenceScheduler", "lifecycle": "Lifecycle",
}
INCLUDE = re.compile(r'^#include "([^"]+)"\s*$')
ENGINE_INCLUDE = re.compile(r'^engine/([^/]+)/(.+)$')
SYSTEM_CALL = re.compile(r'\b(?:eng::)?Engine::get\(\)\.(' + "|".join(SYSTEMS) + r')\(\)')
INPUT_CALL = re.compile(r'\b(?:eng::)?Input::get\(\)')  # the input's own shorthand for the same
LEFT_OVER = re.compile(r'\bEngine::|\bEngine&|\bInput::get\(')


def offered():
    """The engine headers each API header includes: what game code may have of the engine."""
    out = set()
    for header in API.glob("*.h"):
        for line in header.read_text().splitlines():
            m = INCLUDE.match(line)
            if m and not m.group(1).startswith("engine/api/"):
                out.add(m.group(1))
    return out


def api_header(path, allowed, problems, where):
    m = ENGINE_INCLUDE.match(path)
    if not m or m.group(1) == "api":
        return path
    module = m.group(1)
    if module not in MODULE_HEADER:
        problems.append(f"{where}: includes {path}, of a module the API does not offer")
        return path
    if path != "engine/runtime/Engine.h" and path not in allowed:
        problems.append(f"{where}: includes {path}, which engine/api/{MODULE_HEADER[module]} does not offer")
        return path
    return "engine/api/" + MODULE_HEADER[module]


def rewrite(text, allowed, problems, where):
    text = SYSTEM_CALL.sub(lambda m: f"eng::system<eng::{SYSTEMS[m.group(1)]}>()", text)
    text = INPUT_CALL.sub("eng::system<eng::Input>()", text)
    lines = text.split("\n")
    out = []
    i = 0
    needs_systems = any(use in text for use in ("eng::system<", "eng::Running<", "eng::destroy("))
    blocks = []  # (start, end) in `out` of each block of includes
    while i < len(lines):
        if not INCLUDE.match(lines[i]):
            out.append(lines[i])
            i += 1
            continue
        block = []
        while i < len(lines) and INCLUDE.match(lines[i]):
            block.append(INCLUDE.match(lines[i]).group(1))
            i += 1
        paths = [api_header(p, allowed, problems, where) for p in block]
        if any(p != q for p, q in zip(paths, block)) or len(set(paths)) != len(paths):
            paths = sorted(set(paths))
        blocks.append((len(out), len(out) + len(paths)))
        out.extend(f'#include "{p}"' for p in paths)
    included = {INCLUDE.match(l).group(1) for l in out if INCLUDE.match(l)}
    if needs_systems and "engine/api/Systems.h" not in included and not where.endswith("engine/api/Systems.h"):
        # Into the block of engine includes, else the last block of project includes, in order.
        def project(b, prefix):
            return any(INCLUDE.match(l).group(1).startswith(prefix) for l in out[b[0]:b[1]])
        target = next((b for b in blocks if project(b, "engine/")), None)
        target = target or next((b for b in reversed(blocks) if project(b, ("engine/", "game/"))), None)
        if target is None:
            problems.append(f"{where}: reaches a system but has no project includes to add engine/api/Systems.h to")
        else:
            paths = sorted({INCLUDE.match(l).group(1) for l in out[target[0]:target[1]]} | {"engine/api/Systems.h"})
            out[target[0]:target[1]] = [f'#include "{p}"' for p in paths]
    result = "\n".join(out)
    for n, line in enumerate(result.split("\n"), 1):
        if LEFT_OVER.search(line.split("//")[0]):
            problems.append(f"{where}:{n}: uses the engine object: {line.strip()}")
    return result


def main(argv):
    check = "--check" in argv
    folders = [pathlib.Path(a) for a in argv if a != "--check"] or [ROOT / "game"]
    allowed = offered()
    problems, changed = [], []
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text()
            new = rewrite(text, allowed, problems, str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path))
            if new != text:
                changed.append(path)
                if not check:
                    path.write_text(new)
    for p in problems:
        print(p, file=sys.stderr)
    verb = "would change" if check else "changed"
    print(f"use_engine_api: {verb} {len(changed)} file(s); {len(problems)} left to do by hand")
    return 1 if problems or (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
