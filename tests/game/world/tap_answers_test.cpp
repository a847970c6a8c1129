// Every object of every room answers a tap: on the real scenes, each object the child can see and press is
// tapped on a freshly loaded room, and within a moment something on the screen must change that does not
// change on its own (a drawn part moves, turns, grows, changes picture or colour, appears, or the view moves)
// and a sound must start. What moves by itself (idle clips, dancing lights, particles) is watched first, so it
// never passes for an answer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

using Look = std::array<float, 12>;  // bounds, turn, picture, colour, shown, emitting

Look lookOf(const eng::Renderable& r) {
  eng::Bounds b = r.bounds();
  Look l{b.center.x, b.center.y, b.extents.x, b.extents.y, r.gameObject().rotation(), 0, 1, 1, 1, 1,
         r.isActiveAndEnabled() ? 1.f : 0.f, 0};
  if (auto* s = dynamic_cast<const eng::SpriteRenderer*>(&r)) {
    l[5] = static_cast<float>(reinterpret_cast<std::uintptr_t>(s->sprite.get()) % 1000003);
    l[6] = s->color.r, l[7] = s->color.g, l[8] = s->color.b, l[9] = s->color.a;
  }
  if (auto* p = dynamic_cast<const eng::ParticleSystem*>(&r)) l[11] = static_cast<float>(p->particleCount());
  return l;
}

struct Room {
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }()};

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }

  void load(const std::string& scene) {
    eng::Random::seed(11);
    engine.scenes().loadNow(scene);
    frames(60);  // the bar's closing and every start-up move are over
  }

  // "Parent/Child" names of the objects that can be pressed: an enabled collider on an active object that
  // draws something (itself or its children), ground strips aside.
  std::vector<std::string> pressables() {
    std::vector<std::string> out;
    for (eng::Collider* c : engine.scenes().findComponents<eng::Collider>()) {
      eng::GameObject& o = c->gameObject();
      if (!c->enabled() || o.compareTag("Ground") || o.getComponentsInChildren<eng::Renderable>().empty()) continue;
      out.push_back(path(o));
    }
    return out;
  }

  static std::string path(const eng::GameObject& o) {
    return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name();
  }

  eng::GameObject* find(const std::string& wanted) {
    for (eng::Collider* c : engine.scenes().findComponents<eng::Collider>())
      if (path(c->gameObject()) == wanted) return &c->gameObject();
    return nullptr;
  }

  std::map<const eng::Renderable*, Look> looks() {
    std::map<const eng::Renderable*, Look> out;
    for (eng::Renderable* r : engine.scenes().findComponents<eng::Renderable>(true)) out[r] = lookOf(*r);
    return out;
  }

  eng::Vec3 cameraAt() { return eng::Camera::main()->gameObject().position(); }

  bool inView(const Look& l) {
    eng::Camera* camera = eng::Camera::main();
    eng::Vec3 c = camera->gameObject().position();
    return l[10] > 0 && std::abs(l[0] - c.x) < l[2] + camera->halfWidth() &&
           std::abs(l[1] - c.y) < l[3] + camera->orthographicSize;
  }
};

// Taps the object at `name` of a freshly loaded `scene`; empty when it answered, else what was missing.
std::string tapAndWatch(Room& room, const std::string& scene, const std::string& name) {
  room.load(scene);
  eng::GameObject* object = room.find(name);
  if (!object) return "gone after a reload";
  eng::Vec2 at = object->getComponent<eng::Collider>()->bounds().center;
  // Bring it into view where the room pans (the house), as the child would.
  eng::GameObject& cam = eng::Camera::main()->gameObject();
  cam.setPosition({at.x, cam.position().y, cam.position().z});
  room.frames(2);
  // What changes on its own, watched for as long as an answer lasts, twice over.
  std::set<std::pair<const eng::Renderable*, int>> restless;
  std::map<const eng::Renderable*, Look> before = room.looks();
  for (int f = 0; f < 60; ++f) {
    room.frames(1);
    for (auto& [r, l] : room.looks())
      if (auto it = before.find(r); it != before.end())
        for (int k = 0; k < 12; ++k)
          if (std::abs(it->second[static_cast<std::size_t>(k)] - l[static_cast<std::size_t>(k)]) > 1e-4f)
            restless.insert({r, k});
  }
  before = room.looks();
  eng::Vec3 camBefore = room.cameraAt();
  std::string sceneBefore = room.engine.scenes().active()->name();
  std::size_t soundsBefore = room.engine.audio().playLog().size();
  eng::Vec3 s = eng::Camera::main()->worldToScreen({at.x, at.y, 0});
  room.engine.input().injectFinger(0, true, {s.x, s.y});
  room.frames(1);
  room.engine.input().injectFinger(0, false, {s.x, s.y});
  bool moved = false;
  for (int f = 0; f < 24 && !moved; ++f) {
    room.frames(1);
    if (room.engine.scenes().active()->name() != sceneBefore || (room.cameraAt() - camBefore).length() > 1e-3f) {
      moved = true;
      break;
    }
    for (auto& [r, l] : room.looks()) {
      auto it = before.find(r);
      if (it == before.end()) {
        moved |= room.inView(l);
        continue;
      }
      for (int k = 0; k < 12 && !moved; ++k)
        if (!restless.count({r, k}) && std::abs(it->second[static_cast<std::size_t>(k)] - l[static_cast<std::size_t>(k)]) > 1e-4f)
          moved = room.inView(l) || room.inView(it->second);
    }
  }
  room.frames(6);
  bool sounded = room.engine.audio().playLog().size() > soundsBefore;
  if (moved && sounded) return "";
  return std::string(moved ? "" : "nothing moved on screen") + (moved || sounded ? "" : " and ") +
         (sounded ? "" : "no sound started");
}

class EveryRoom : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryRoom, EveryObjectTheChildCanPressAnswersWithMovementAndSound) {
  eng::Log::setEcho(false);
  Room room;
  room.load(GetParam());
  std::vector<std::string> names = room.pressables();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string missing = tapAndWatch(room, GetParam(), name);
    EXPECT_EQ(missing, "") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, ::testing::Values("WorldHouse", "Kitchen", "Garden", "PartyRoom"));

}  // namespace
