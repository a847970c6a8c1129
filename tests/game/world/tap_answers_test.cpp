// Every object of every room and of both main menus answers a tap: on the real scenes, each object the child
// can see and press is tapped on a freshly loaded scene, and within a moment something on the screen must
// change that does not change on its own (a drawn part moves, turns, grows, changes picture or colour, appears,
// or the view moves) and a sound must start. What moves by itself (idle clips, dancing lights, particles) is
// watched first, so it never passes for an answer. The menus' title animals are UI buttons that answer so too.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "../../engine/platform/TempDir.h"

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
  eng::test::TempDir data;
  eng::Engine engine{[this] {
    eng::EngineConfig c;
    c.contentDir = VETGAME_CONTENT_DIR;
    c.dataDir = data.path();
    return c;
  }()};

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }

  void load(const std::string& scene) {
    eng::Random::seed(11);
    engine.settings().set("Privacy", 1);  // the grown-up has agreed: no privacy box over the menu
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
  // Bring it into view where the room pans (the house), as the child would; a screen that does not pan (the
  // menus) is left as it is.
  eng::GameObject& cam = eng::Camera::main()->gameObject();
  if (std::abs(at.x - cam.position().x) > eng::Camera::main()->halfWidth())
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
INSTANTIATE_TEST_SUITE_P(Menus, EveryRoom, ::testing::Values("MainMenu", "FirstMainMenu"));

class EveryMenu : public ::testing::TestWithParam<const char*> {};

// The title's animals are UI: each bounces (hops up and squashes) and giggles, and lands where it was.
TEST_P(EveryMenu, EachTitleAnimalBouncesAndSoundsWhenTapped) {
  eng::Log::setEcho(false);
  Room room;
  room.load(GetParam());
  std::vector<std::string> animals;
  for (eng::Button* b : room.engine.scenes().findComponents<eng::Button>())
    if (b->bindsTo("TapAnswer", "Answer")) animals.push_back(b->gameObject().parent()->name());
  EXPECT_EQ(animals.size(), 3u);
  for (const std::string& name : animals) {
    room.load(GetParam());
    room.frames(60);  // the menu's opening splash, which takes the presses while it shows, is gone
    eng::GameObject* animal = room.engine.scenes().find(name);
    ASSERT_TRUE(animal) << name;
    auto* rect = animal->getComponent<eng::RectTransform>();
    const eng::ScreenRect at = rect->screenRect();
    // The tap lands in the middle of the head's tap area (its button), which need not be the picture's middle.
    const eng::Vec2 tap = animal->getComponentInChildren<eng::Button>()->gameObject().getComponent<eng::RectTransform>()
                              ->screenRect().center();
    std::size_t soundsBefore = room.engine.audio().playLog().size();
    room.engine.input().injectFinger(0, true, tap);
    room.frames(1);
    room.engine.input().injectFinger(0, false, tap);
    float highest = at.y, widest = at.w;
    for (int f = 0; f < 30; ++f) {
      room.frames(1);
      highest = std::max(highest, rect->screenRect().y);
      widest = std::max(widest, rect->screenRect().w);
    }
    EXPECT_GT(highest, at.y + 10) << name << " did not hop";
    EXPECT_GT(widest, at.w * 1.05f) << name << " did not squash";
    EXPECT_NEAR(rect->screenRect().y, at.y, 0.01f) << name << " did not land where it was";
    EXPECT_GT(room.engine.audio().playLog().size(), soundsBefore) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryMenu, ::testing::Values("MainMenu", "FirstMainMenu"));

}  // namespace
