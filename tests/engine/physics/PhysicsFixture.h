#pragma once
// A headless engine with one empty live scene, and helpers to build boxes and read contact reports.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace eng

namespace physics_test {

// Writes one line per contact hook: "CB B" = collision begin with object B; T = trigger; B/S/E = phase.
class ContactLog : public eng::Component {
 public:
  std::vector<std::string> lines;
  float lastDelta = -1;  // Time::deltaTime() inside the last report
  void onCollisionBegin(const eng::Contact& c) override { add("CB", c); }
  void onCollisionStay(const eng::Contact& c) override { add("CS", c); }
  void onCollisionEnd(const eng::Contact& c) override { add("CE", c); }
  void onTriggerBegin(const eng::Contact& c) override { add("TB", c); }
  void onTriggerStay(const eng::Contact& c) override { add("TS", c); }
  void onTriggerEnd(const eng::Contact& c) override { add("TE", c); }
  // The log with runs of the same line folded: "CS B x3".
  std::string folded() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size();) {
      std::size_t j = i;
      while (j < lines.size() && lines[j] == lines[i]) ++j;
      if (!out.empty()) out += ", ";
      out += lines[i];
      if (j - i > 1) out += " x" + std::to_string(j - i);
      i = j;
    }
    return out;
  }
  void clear() { lines.clear(); }

 private:
  void add(const char* what, const eng::Contact& c) {
    EXPECT_EQ(&c.collider->gameObject(), &gameObject()) << "Contact.collider must be the receiver's own";
    lines.push_back(std::string(what) + " " + c.otherObject().name());
    lastDelta = eng::Time::deltaTime();
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }

  PhysicsTest() : engine(config()) {
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("Physics");
  }

  eng::Scene& scene() { return *engine.scenes().active(); }
  eng::PhysicsWorld& physics() { return engine.physics(); }

  // An object at `pos` with a box collider of `size` and a contact log.
  eng::GameObject* box(const std::string& name, eng::Vec2 pos, eng::Vec2 size = {1, 1}, bool trigger = false,
                       eng::GameObject* parent = nullptr) {
    eng::GameObject* o = scene().createObject(name, parent);
    o->setPosition(pos);
    auto* c = o->addComponent<eng::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    o->addComponent<ContactLog>();
    return o;
  }
  static ContactLog& log(eng::GameObject* o) { return *o->getComponent<ContactLog>(); }
  static eng::BoxCollider& collider(eng::GameObject* o) { return *o->getComponent<eng::BoxCollider>(); }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) physics().step(0.02f);
  }

  eng::Engine engine;
};

}  // namespace physics_test
