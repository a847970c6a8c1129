// Click bindings from scene files and from code: what a click calls, how play scripts find a button by what
// it calls, and the content errors of bad bindings.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

// Writes each call with its argument into one string, so a single comparison checks which
// operations ran, in what order and with what values.
class ClickProbe : public eng::Component {
 public:
  std::string calls;
  void Ping() { calls += "Ping;"; }
  void Level(int n) { calls += "Level" + std::to_string(n) + ";"; }
  // Scaled by ten to keep one decimal in a whole number: 1.0 is recorded as Volume10.
  void Volume(float v) { calls += "Volume" + std::to_string(static_cast<int>(v * 10)) + ";"; }
  void Named(const std::string& s) { calls += "Named" + s + ";"; }
};

}  // namespace

// The strings given here are the names that scene files and addClick use for the operations, and
// the parameter type of each method decides which argument a binding must bring.
ENG_COMPONENT(ClickProbe) {
  t.op("Ping", &ClickProbe::Ping);
  t.op("Level", &ClickProbe::Level);
  t.op("Volume", &ClickProbe::Volume);
  t.op("Named", &ClickProbe::Named);
}

namespace {

// Splices a JSON value in as the button's onClick. It is not checked here, so a test can pass a
// broken binding and see what the loader says.
std::string sceneWithBindings(const std::string& bindings) {
  return R"({"objects": [
    {"name": "Logic", "components": [{"type": "ClickProbe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "position": [0, 0], "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "Image", "color": "#FF8800"},
        {"type": "Button", "onClick": )" + bindings + R"(}]}]}]})";
}

class ButtonBindings : public testing::Test {
 protected:
  // config is static because it is called while the engine member is still being constructed.
  ButtonBindings() : engine(config()) {}
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }
  // Builds the scene without installing it, so a content error comes straight back to the caller.
  std::unique_ptr<eng::Scene> parse(const std::string& bindings) {
    return eng::SceneLoader::fromText(engine.assets(), sceneWithBindings(bindings), "bindings.json", "Bindings");
  }
  void load(const std::string& bindings) {
    // Captures the text by value, as the builder stays in the scene manager after this function
    // has returned.
    engine.scenes().setBuilder([this, bindings](const std::string&) { return parse(bindings); });
    engine.scenes().loadNow("Bindings");
    engine.frame();
  }
  // Looks the object up anew on each call and takes the first ClickProbe on it, which matters once
  // a test adds a second one.
  ClickProbe& probe() { return *engine.scenes().find("Logic")->getComponent<ClickProbe>(); }
  eng::Button& button() { return *engine.scenes().find("Play")->getComponent<eng::Button>(); }
  // Aims at the centre of the rectangle on screen and gives the finger a frame down and a frame
  // up, which together make a click.
  void tapButton() {
    eng::Vec2 at = button().gameObject().getComponent<eng::RectTransform>()->screenRect().center();
    engine.input().injectFinger(0, true, at);
    engine.frame();
    engine.input().injectFinger(0, false, at);
    engine.frame();
  }

  eng::Engine engine;
};

TEST_F(ButtonBindings, SceneBindingsRunInOrderWithTheirArguments) {
  // The volume argument is written as a whole number although the operation takes a float, so the
  // loader has to convert it.
  load(R"([{"target": "Logic", "component": "ClickProbe", "operation": "Ping"},
           {"target": "Logic", "component": "ClickProbe", "operation": "Level", "argument": 2},
           {"target": "Logic", "component": "ClickProbe", "operation": "Volume", "argument": 1},
           {"target": "Logic", "component": "ClickProbe", "operation": "Named", "argument": "Lion"}])");
  tapButton();
  EXPECT_EQ(probe().calls, "Ping;Level2;Volume10;NamedLion;");
  EXPECT_EQ(button().onClick[0].target.get(), engine.scenes().find("Logic"));
}

TEST_F(ButtonBindings, BindsToMatchesOperationAndArgument) {
  load(R"([{"target": "Logic", "component": "ClickProbe", "operation": "Level", "argument": 2}])");
  // Without an argument the question is only about the operation, whatever value is bound. With
  // one the value must match too, and 2 and 2.0f count as the same.
  EXPECT_TRUE(button().bindsTo("ClickProbe", "Level"));
  EXPECT_TRUE(button().bindsTo("ClickProbe", "Level", 2));
  EXPECT_TRUE(button().bindsTo("ClickProbe", "Level", 2.0f));
  EXPECT_FALSE(button().bindsTo("ClickProbe", "Level", 3));
  EXPECT_FALSE(button().bindsTo("ClickProbe", "Ping"));
}

TEST_F(ButtonBindings, CodeBindingsCallThatComponentAndAreFindable) {
  load("[]");
  eng::GameObject* other = engine.scenes().find("Logic");
  auto* second = other->addComponent<ClickProbe>();
  // Binds this very component. A lookup by type name would find the first ClickProbe on the object
  // instead, so the first one's empty record shows the difference.
  button().addClick(*second, "Level", 7);
  EXPECT_TRUE(button().bindsTo("ClickProbe", "Level", 7));
  tapButton();
  EXPECT_EQ(second->calls, "Level7;");
  EXPECT_EQ(probe().calls, "");  // the first ClickProbe on the object is not the bound one

  // The destruction is carried out during the following frame, which leaves the button holding a
  // binding to a component that no longer exists.
  eng::Engine::destroy(second);
  engine.frame();
  // Empties the log so that the message found below must come from this tap.
  eng::Log::clear();
  tapButton();  // the bound component is gone: logged, nothing else called
  EXPECT_EQ(probe().calls, "");
  EXPECT_TRUE(eng::Log::contains("is gone"));
}

TEST_F(ButtonBindings, BadBindingsAreContentErrorsNamingThePlace) {
  struct Case {
    const char* bindings;
    const char* message;
  };
  // Each row has a single binding with one mistake. The argument 2.5 is not whole, and 5000000000
  // is whole but beyond the 2147483647 that a 32-bit int can hold, so both get the same message.
  const Case cases[] = {
      {R"([{"target": "Nobody", "component": "ClickProbe", "operation": "Ping"}])",
       "dangling reference: no object \"Nobody\""},
      {R"([{"target": "Canvas", "component": "ClickProbe", "operation": "Ping"}])",
       "object \"Canvas\" has no component ClickProbe"},
      {R"([{"target": "Logic", "component": "NoSuchType", "operation": "Ping"}])",
       "unknown component type \"NoSuchType\""},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Pong"}])",
       "ClickProbe has no operation \"Pong\""},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Level", "argument": 2.5}])",
       "ClickProbe.Level takes a whole number argument"},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Level", "argument": 5000000000}])",
       "ClickProbe.Level takes a whole number argument"},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Ping", "argument": 1}])",
       "ClickProbe.Ping takes no argument"},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Named"}])",
       "ClickProbe.Named takes a string argument"},
      {R"([{"target": "Logic", "component": "ClickProbe"}])", "a click binding needs \"operation\""},
      {R"([{"target": "Logic", "component": "ClickProbe", "operation": "Ping", "when": 1}])",
       "unknown key \"when\""},
      {R"(["Logic"])", "expected a click binding"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bindings);
    try {
      parse(c.bindings);
      // Reached only when parse did not throw; without it a binding accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
      // The place is named by file, object path, component and field. The index is 0 in every case
      // because the faulty binding is the only one in its list.
      EXPECT_NE(what.find("bindings.json: object \"Canvas/Play\": component Button: field \"onClick[0]\""),
                std::string::npos)
          << what;
    }
  }
}

}  // namespace
