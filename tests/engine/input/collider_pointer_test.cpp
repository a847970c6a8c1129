// Press, drag and release through the real physics query: colliders under the main camera's world point,
// the topmost by its sprites' sorting order.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Follows the pointer while held, as a dragged tool does, and logs the gesture.
class DragProbe : public eng::Component {
 public:
  explicit DragProbe(std::string* log) : log_(log) {}
  void onPointerDown(const eng::PointerEvent&) override { *log_ += gameObject().name() + ":down "; }
  // Puts the object's centre at the pointer's world point, so the object's final position shows
  // which drag came last.
  void onPointerDrag(const eng::PointerEvent& e) override {
    gameObject().setPosition(eng::Camera::main()->screenToWorld(Vec3(e.position.x, e.position.y, 0)));
    ++drags;
  }
  void onPointerUp(const eng::PointerEvent&) override { *log_ += gameObject().name() + ":up "; }
  int drags = 0;

 private:
  // Borrowed from the fixture. Probes share it, so the order of events across objects can be
  // checked.
  std::string* log_;
};

class ColliderPointer : public testing::Test {
 protected:
  ColliderPointer() : engine(config()) {
    // Supplies an empty scene for whatever name is loaded, so the tests need no scene content.
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("Colliders");
    GameObject* cam = scene().createObject("Main Camera");
    cam->setTag("MainCamera");
    // The full view height is 2 * 5 = 10 units, and 720 / 10 = 72.
    cam->addComponent<eng::Camera>()->orthographicSize = 5;  // 72 pixels a unit at 1280 x 720
    back = make("Back", {0, 0}, 1);
    front = make("Front", {1, 0}, 4);  // overlaps Back between x = 0 and 1
    engine.frame();                      // colliders take their places
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }
  eng::Scene& scene() { return *engine.scenes().active(); }
  GameObject* make(const std::string& name, Vec2 at, int order) {
    GameObject* o = scene().createObject(name);
    o->setPosition({at.x, at.y, 0});
    o->addComponent<eng::SpriteRenderer>()->sortingOrder = order;
    o->addComponent<eng::BoxCollider>()->size = {2, 2};
    o->addComponent<DragProbe>(&log);
    return o;
  }
  // The inverse of the camera's mapping for a camera at the origin: world (0, 0) is the screen
  // centre (640, 360), and y grows upwards in both. World (0.5, 0) gives (676, 360). It must
  // change along with the camera size or the screen size.
  static Vec2 screenOf(Vec2 world) { return {640 + world.x * 72, 360 + world.y * 72}; }
  // One call is one frame. Repeating true while the finger is down is a move, not a new press.
  void pointer(bool down, Vec2 world) {
    engine.input().injectFinger(0, down, screenOf(world));
    engine.frame();
  }

  eng::Engine engine;
  // Both objects belong to the scene, and these are plain pointers into it.
  GameObject* back = nullptr;
  GameObject* front = nullptr;
  std::string log;
};

TEST_F(ColliderPointer, PressInTheOverlapGoesToTheHigherSortingOrder) {
  pointer(true, {0.5f, 0});
  // Already outside both original boxes: the object that took the press keeps the gesture wherever
  // the pointer goes.
  pointer(true, {3, 2});
  pointer(true, {4, 2});
  pointer(false, {6, -3});  // released away from every collider
  EXPECT_EQ(log, "Front:down Front:up ");
  // Only the two held frames count, as neither the press nor the release is a drag.
  EXPECT_EQ(front->getComponent<DragProbe>()->drags, 2);
  EXPECT_NEAR(front->position().x, 4, 1e-4f);  // followed the drag, not the release
  EXPECT_NEAR(back->position().x, 0, 1e-4f);
}

TEST_F(ColliderPointer, OutsideTheOverlapEachObjectTakesItsOwnPress) {
  // Back spans x from -1 to 1 and Front from 0 to 2, so -0.5 lies in Back alone and 1.8 in Front
  // alone. With no held frame between press and release, neither object moves and the boxes stay
  // valid for the next press.
  pointer(true, {-0.5f, 0});
  pointer(false, {-0.5f, 0});
  pointer(true, {1.8f, 0.9f});
  pointer(false, {1.8f, 0.9f});
  pointer(true, {5, 0});  // nothing there
  pointer(false, {5, 0});
  EXPECT_EQ(log, "Back:down Back:up Front:down Front:up ");
}

TEST_F(ColliderPointer, DisabledCollidersAndInactiveObjectsGetNothing) {
  // The point lies in both boxes, so with Front's collider off the press falls through to Back in
  // spite of its lower order. Front's sprite is still enabled, which shows that the collider
  // decides who is a candidate.
  front->getComponent<eng::BoxCollider>()->setEnabled(false);
  engine.frame();
  pointer(true, {0.5f, 0});
  pointer(false, {0.5f, 0});
  EXPECT_EQ(log, "Back:down Back:up ");

  log.clear();
  // Front's collider is still off, so nothing is left under the point.
  back->setActive(false);
  engine.frame();
  pointer(true, {0.5f, 0});
  pointer(false, {0.5f, 0});
  EXPECT_EQ(log, "");
}

}  // namespace
