// The back key across a scene change: the press that leaves one screen must not also act on the next one.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/shell/MainMenu.h"

namespace {

// A screen whose back key leads to a menu that asks before quitting, as the selection screen and the main
// menu do. A child's back press lasts several frames.
struct Menu {
  const char* json;
  const char* exitPopup;
};

struct BackToMenu {
  Menu menu;
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }()};

  explicit BackToMenu(Menu m) : menu(m) {
    engine.scenes().setSceneList({"Screen", "Menu"});
    engine.scenes().setBuilder([this](const std::string& name) {
      const char* screen = R"({"objects": [{"name": "Back", "components": [
          {"type": "BackButtonScript", "goToSceneName": "Menu"}]}]})";
      return eng::SceneLoader::fromText(engine.assets(), name == "Menu" ? menu.json : screen, name + ".json", name);
    });
    vet::MainMenu::ExitIsOk = true;
    engine.scenes().loadNow("Screen");
    engine.frame();
  }

  void back(bool down) { engine.input().injectKey(eng::Key::Escape, down); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  bool exitShown() { return engine.scenes().find(menu.exitPopup)->activeSelf(); }
};

class BackKey : public ::testing::TestWithParam<Menu> {};

TEST_P(BackKey, TheHoldThatLeftTheLastScreenDoesNotOpenTheExitConfirmation) {
  BackToMenu s(GetParam());
  s.back(true);
  s.frames(6);
  ASSERT_EQ(s.engine.scenes().active()->name(), "Menu");
  EXPECT_FALSE(s.exitShown());
  s.back(false);
  s.frames(2);
  EXPECT_FALSE(s.exitShown());
  s.back(true);  // a new press in the menu asks (the menu that binds its own buttons asks on the release)
  s.frames(2);
  s.back(false);
  s.frames(2);
  EXPECT_TRUE(s.exitShown());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, BackKey,
    ::testing::Values(Menu{R"({"objects": [{"name": "Menu", "components": [
                                {"type": "ExitPopUp", "ExitPopBg": "Menu/ExitPopBg"}],
                                "children": [{"name": "ExitPopBg"}]}]})",
                           "ExitPopBg"},
                      Menu{R"({"objects": [{"name": "Menu", "components": [
                                {"type": "_1MainMenu", "ExitPopup": "Menu/ExitPopup"}],
                                "children": [{"name": "ExitPopup", "active": false}]}]})",
                           "ExitPopup"}));

}  // namespace
