#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace lifecycletest {

std::vector<std::string> gLog;

// Writes "label:hook" for every lifecycle hook.
class LifecycleRecorder : public eng::Component {
 public:
  std::string label;
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) { gLog.push_back(label + ":" + hook); }
};

ENG_COMPONENT(LifecycleRecorder) { t.field("label", &LifecycleRecorder::label); }

using Log = std::vector<std::string>;

LifecycleRecorder* add(eng::GameObject& o, const std::string& label) {
  // The label is set after addComponent's own create and enable hooks, so those log under the old one.
  auto* r = new LifecycleRecorder;
  r->label = label;
  o.attach(std::unique_ptr<eng::Component>(r));
  return r;
}

class LifecycleTest : public enginetest::EngineFixture {
 protected:
  LifecycleTest() { gLog.clear(); }
  ~LifecycleTest() override { gLog.clear(); }

  // Everything logged since the last call.
  Log take() { return std::exchange(gLog, {}); }


  const char* kScene = R"({ "objects": [
    { "name": "A", "components": [ { "type": "LifecycleRecorder", "label": "a1" },
                                   { "type": "LifecycleRecorder", "label": "a2" } ],
      "children": [ { "name": "B", "components": [ { "type": "LifecycleRecorder", "label": "b" } ] } ] },
    { "name": "Off", "active": false, "components": [ { "type": "LifecycleRecorder", "label": "off" } ] },
    { "name": "C", "components": [ { "type": "LifecycleRecorder", "label": "c", "enabled": false } ] }
  ] })";
};

TEST_F(LifecycleTest, SceneLoadRunsHooksInTheDocumentedOrder) {
  eng::Scene& scene = loadScene(kScene);
  // Depth-first in file order; a disabled component is created but not enabled; an inactive object waits.
  EXPECT_EQ(take(), (Log{"a1:create", "a1:enable", "a2:create", "a2:enable", "b:create", "b:enable", "c:create"}));
  frames(1);
  EXPECT_EQ(take(), (Log{"a1:start", "a2:start", "b:start", "a1:update", "a2:update", "b:update"}));
  frames(1);
  EXPECT_EQ(take(), (Log{"a1:update", "a2:update", "b:update"}));

  // Switched on later: created and enabled at once, started before the next frame's updates.
  scene.find("Off")->setActive(true);
  scene.find("C")->getComponent<LifecycleRecorder>()->setEnabled(true);
  EXPECT_EQ(take(), (Log{"off:create", "off:enable", "c:enable"}));
  frames(1);
  EXPECT_EQ(take(), (Log{"off:start", "c:start", "a1:update", "a2:update", "b:update", "off:update", "c:update"}));

  // Switched off: the whole subtree is disabled, and enabled again without a second create or start.
  eng::GameObject* a = scene.find("A");
  a->setActive(false);
  EXPECT_EQ(take(), (Log{"a1:disable", "a2:disable", "b:disable"}));
  frames(1);
  EXPECT_EQ(take(), (Log{"off:update", "c:update"}));
  a->setActive(true);
  EXPECT_EQ(take(), (Log{"a1:enable", "a2:enable", "b:enable"}));

  // Unloading tears everything down in the reverse of the creation order, each disabled before destroyed.
  engine_.scenes().loadNow("Other");
  EXPECT_EQ(take(), (Log{"c:disable", "c:destroy", "off:disable", "off:destroy", "b:disable", "b:destroy",
                         "a2:disable", "a2:destroy", "a1:disable", "a1:destroy"}));
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTime) {
  eng::GameObject& o = object("O");
  struct AddsDuringUpdate : eng::Component {
    bool done = false;
    void onUpdate() override {
      if (done) return;
      done = true;
      add(gameObject(), "late");
    }
  };
  o.addComponent<AddsDuringUpdate>();
  frames(1);
  EXPECT_EQ(take(), (Log{"late:create", "late:enable"}));
  frames(1);
  EXPECT_EQ(take(), (Log{"late:start", "late:update"}));

  // On an inactive object nothing runs until the object is switched on.
  eng::GameObject& off = object("Off");
  off.setActive(false);
  add(off, "waiting");
  frames(2);
  EXPECT_EQ(take(), (Log{"late:update", "late:update"}));
  off.setActive(true);
  EXPECT_EQ(take(), (Log{"waiting:create", "waiting:enable"}));

  // Moved under an inactive parent: disabled; back under an active one: enabled.
  eng::GameObject& hidden = object("Hidden");
  hidden.setActive(false);
  off.setParent(&hidden);
  EXPECT_EQ(take(), (Log{"waiting:disable"}));
  off.setParent(nullptr);
  EXPECT_EQ(take(), (Log{"waiting:enable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
  eng::GameObject& o = object("O");
  o.setTag("Thing");
  eng::GameObject* child = engine_.scenes().active()->createObject("Child", &o);
  auto* r = add(o, "o");
  add(*child, "child");
  frames(1);
  take();
  eng::Handle<eng::GameObject> objectHandle(&o), childHandle(child);
  eng::Handle<LifecycleRecorder> component(r);

  eng::destroy(&o);
  EXPECT_TRUE(objectHandle) << "still there until the frame ends";
  EXPECT_TRUE(o.destroyPending());
  EXPECT_TRUE(child->destroyPending());
  EXPECT_EQ(engine_.scenes().findWithTag("Thing"), nullptr) << "searches skip what is going";
  EXPECT_TRUE(take().empty());
  frames(1);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(component);
  EXPECT_EQ(take(), (Log{"child:disable", "child:destroy", "o:disable", "o:destroy"})) << "no update once destroyed";

  // A single component, deferred, and an object at once.
  eng::GameObject& keep = object("Keep");
  auto* gone = add(keep, "gone");
  eng::Handle<LifecycleRecorder> goneHandle(gone);
  eng::destroy(gone);
  frames(1);
  EXPECT_FALSE(goneHandle);
  EXPECT_EQ(keep.getComponent<LifecycleRecorder>(), nullptr);
  EXPECT_EQ(take(), (Log{"gone:create", "gone:enable", "gone:disable", "gone:destroy"}));

  eng::Handle<eng::GameObject> keepHandle(&keep);
  eng::Engine::destroyImmediate(&keep);
  EXPECT_FALSE(keepHandle);
  EXPECT_EQ(engine_.scenes().active()->find("Keep"), nullptr);
}

// Hooks that run during destruction may add objects and components; the teardown must not trip over them.
TEST_F(LifecycleTest, TeardownHooksMayAddObjectsAndComponents) {
  struct Spawner : eng::Component {
    void onDisable() override { add(gameObject(), "added"); }  // onto the object that is going
    void onDestroy() override { add(*gameObject().scene()->createObject("Leftover"), "leftover"); }
  };
  object("A").addComponent<Spawner>();
  eng::GameObject& b = object("B");
  b.addComponent<Spawner>();
  frames(1);
  eng::destroy(&b);
  frames(1);
  EXPECT_EQ(take(), (Log{"leftover:create", "leftover:enable"})) << "nothing starts on the dying object";

  engine_.scenes().loadNow("Other");
  EXPECT_EQ(take(), (Log{"leftover:disable", "leftover:destroy"})) << "what unload hooks make gets no hooks";
  EXPECT_TRUE(engine_.scenes().active()->roots().empty());
}

}  // namespace lifecycletest
