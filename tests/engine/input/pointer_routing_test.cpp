// Press, drag and release routed to the topmost object under the primary pointer. The candidates come from a
// stand-in query here (the physics query is covered with real colliders in collider_pointer_test.cpp).
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderable.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// Draws nothing and has empty bounds. It exists to carry the sorting layer and order by which
// candidates are ranked.
class FlatSprite : public eng::Renderable {
 public:
  eng::Bounds bounds() const override { return {}; }
  void submit(eng::DrawList&, const eng::Camera&) override {}
};

// Writes "<name>:down", "<name>:drag" and "<name>:up" into a shared log.
class PointerProbe : public eng::Component {
 public:
  explicit PointerProbe(std::string* log) : log_(log) {}
  void onPointerDown(const eng::PointerEvent&) override { *log_ += gameObject().name() + ":down "; }
  void onPointerDrag(const eng::PointerEvent&) override { *log_ += gameObject().name() + ":drag "; }
  void onPointerUp(const eng::PointerEvent&) override { *log_ += gameObject().name() + ":up "; }

 private:
  // Shared by all probes of a test. Two probes on one object write identical entries, so a
  // repeated entry means that both heard the event.
  std::string* log_;
};

class PointerRouting : public testing::Test {
 public:
  PointerRouting() : engine(config()) {
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("Routing");
    // Sorting layers are static state, listed from bottom to top. The destructor puts the single
    // default layer back for later tests.
    eng::Layers::setSortingLayers({"Default", "Top"});
    // Everything made here overlaps at every point.
    engine.input().setPointerQuery([this](Vec2) {
      std::vector<GameObject*> out;
      for (auto& h : underPointer)
        if (h) out.push_back(h.get());
      return out;
    });
  }
  ~PointerRouting() override { eng::Layers::setSortingLayers({"Default"}); }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }
  // Creation order matters, since it sets the scene order that breaks ties between equal ranks.
  GameObject* make(const std::string& name, int order, const std::string& layer = "Default") {
    GameObject* o = engine.scenes().active()->createObject(name);
    auto* sprite = o->addComponent<FlatSprite>();
    sprite->sortingOrder = order;
    sprite->sortingLayerName = layer;
    o->addComponent<PointerProbe>(&log);
    underPointer.emplace_back(o);
    return o;
  }
  // The position is fixed, so repeated calls with true hold the finger still. Drags are reported
  // for those frames too.
  void frame(bool down) {
    engine.input().injectFinger(0, down, {100, 100});
    engine.frame();
  }

  eng::Engine engine;
  std::vector<eng::Handle<GameObject>> underPointer;
  std::string log;
};

TEST_F(PointerRouting, HighestSortingOrderTakesPressDragAndRelease) {
  make("Front", 5);
  make("Back", 2);  // later in the scene, but drawn below
  frame(true);
  frame(true);
  frame(true);
  // The press is remembered as an object, which is why the release at a distant point below still
  // reaches it.
  EXPECT_EQ(engine.input().pressedObject(), engine.scenes().find("Front"));
  engine.input().injectFinger(0, false, {900, 600});  // released far away: still its release
  engine.frame();
  // One more idle frame shows that the release is reported once and that nothing stays pressed.
  engine.frame();
  EXPECT_EQ(log, "Front:down Front:drag Front:drag Front:up ");
  EXPECT_EQ(engine.input().pressedObject(), nullptr);
}

TEST_F(PointerRouting, TopmostRule) {
  // Each case builds its candidates from scratch and names the one that must take both press and
  // release.
  struct Case {
    const char* name;
    std::function<void(PointerRouting&)> build;
    const char* winner;
  };
  const Case cases[] = {
      {"sorting layer before order", [](PointerRouting& t) { t.make("A", 50); t.make("B", 0, "Top"); }, "B"},
      {"equal rank: later in scene order", [](PointerRouting& t) { t.make("A", 3); t.make("B", 3); }, "B"},
      {"equal rank, child after parent",
       [](PointerRouting& t) {
         GameObject* parent = t.make("A", 3);
         GameObject* child = t.make("B", 3);
         // B moves under A and so comes after it in scene order, which wins the tie at 3. C has
         // the lower order 1, so being made last does not help it.
         child->setParent(parent);
         t.make("C", 1);
       },
       "B"},
      {"an object without renderers ranks lowest",
       [](PointerRouting& t) {
         // Even an order of -100 beats an object that has no renderer to rank by.
         t.make("A", -100);
         GameObject* bare = t.make("B", 0);
         // Removed immediately, so the sprite is already gone when the press is ranked.
         eng::Engine::destroyImmediate(bare->getComponent<FlatSprite>());
       },
       "A"},
      {"a disabled renderer does not count",
       [](PointerRouting& t) {
         t.make("A", 1);
         // If the disabled sprite counted, B would win with 9 against 1.
         t.make("B", 9)->getComponent<FlatSprite>()->setEnabled(false);
       },
       "A"},
      {"renderers of children stand in for an object with none",
       [](PointerRouting& t) {
         t.make("A", 4);
         GameObject* b = t.make("B", 0);
         eng::Engine::destroyImmediate(b->getComponent<FlatSprite>());
         // Made directly and not through make, so Art is no candidate and has no probe. Its order
         // 6 only lifts B above A's 4.
         GameObject* art = t.engine.scenes().active()->createObject("Art", b);
         art->addComponent<FlatSprite>()->sortingOrder = 6;
       },
       "B"},
      {"inactive objects are no candidates", [](PointerRouting& t) { t.make("A", 1); t.make("B", 9)->setActive(false); },
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading again drops the previous case's objects, and clearing the list keeps them from being
    // offered as candidates.
    engine.scenes().loadNow("Routing");
    underPointer.clear();
    c.build(*this);
    log.clear();
    frame(true);
    // The release also ends the gesture, so the next case starts with no finger down.
    frame(false);
    EXPECT_EQ(log, std::string(c.winner) + ":down " + c.winner + ":up ");
  }
}

TEST_F(PointerRouting, OnlyEnabledLiveComponentsHearTheGesture) {
  GameObject* tool = make("Tool", 1);
  auto* quiet = tool->addComponent<PointerProbe>(&log);
  // With two probes on the object, a single "Tool:down" proves that the disabled one was skipped.
  quiet->setEnabled(false);
  frame(true);
  EXPECT_EQ(log, "Tool:down ");

  // Destroyed mid-drag: the release that has not arrived is lost.
  log.clear();
  // Listeners are judged at each event: this probe missed the press but hears the drags once
  // enabled.
  quiet->setEnabled(true);
  frame(true);
  EXPECT_EQ(log, "Tool:drag Tool:drag ");
  log.clear();
  eng::Engine::destroy(tool->getComponent<PointerProbe>());
  eng::Engine::destroy(quiet);
  // No input is injected, so the finger stays down. The drags of this frame are cleared from the
  // log below, leaving the release as the only thing tested.
  engine.frame();  // destruction at the end of this frame (its drags are still heard)
  log.clear();
  frame(false);
  EXPECT_EQ(log, "");
}

TEST_F(PointerRouting, ObjectDestroyedWhileHeldGetsNothingMore) {
  GameObject* tool = make("Tool", 1);
  frame(true);
  // Unlike the test above, the object itself goes, so the input must also forget what was pressed.
  eng::Engine::destroy(tool);
  engine.frame();
  log.clear();
  frame(false);
  EXPECT_EQ(log, "");
  EXPECT_EQ(engine.input().pressedObject(), nullptr);
}

TEST_F(PointerRouting, APressOnNothingRoutesNothing) {
  // No object was made, so the query returns an empty list, and holding or releasing must not pick
  // a target later.
  frame(true);
  frame(true);
  frame(false);
  EXPECT_EQ(log, "");
}

}  // namespace
