#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

bool startsOwnCanvas(const GameObject& o) {
  const Canvas* c = o.getComponent<Canvas>();
  return c && c->enabled();
}

void collectGraphics(const GameObject& o, std::vector<Graphic*>& out) {
  if (!o.activeSelf()) return;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->alive() && g->enabled()) out.push_back(g);
  for (auto& child : o.children())
    if (!startsOwnCanvas(*child)) collectGraphics(*child, out);
}

}  // namespace

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out = Engine::get().scenes().findComponents<Canvas>();
  std::erase_if(out, [](const Canvas* c) { return !c->isActiveAndEnabled(); });
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> UiSystem::graphics(const Canvas& canvas) const {
  std::vector<Graphic*> out;
  if (canvas.gameObject().activeInHierarchy()) collectGraphics(canvas.gameObject(), out);
  return out;
}

Button* UiSystem::buttonOf(const Graphic& graphic) {
  for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
    for (Button* b : o->getComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

Graphic* UiSystem::hit(Vec2 screen) const {
  std::vector<Canvas*> all = canvases();
  for (auto c = all.rbegin(); c != all.rend(); ++c) {
    std::vector<Graphic*> gs = graphics(**c);
    for (auto g = gs.rbegin(); g != gs.rend(); ++g) {
      if (!(*g)->raycastTarget) continue;
      const RectTransform* rt = (*g)->rect();
      if (rt && rt->screenRect().contains(screen)) return *g;
    }
  }
  return nullptr;
}

bool UiSystem::pointerOverUI() const { return hit(Engine::get().input().primaryPosition()) != nullptr; }

bool UiSystem::dispatch() {
  const Input& input = Engine::get().input();
  const Vec2 at = input.primaryPosition();
  bool pressOnUi = false;
  if (input.primaryDown()) {
    Graphic* g = hit(at);
    pressOnUi = g != nullptr;
    Button* button = g ? buttonOf(*g) : nullptr;
    if (!button || selected_.get() != &button->gameObject()) selected_.reset();
    if (Button* old = pressedButton_.get()) old->setPressed(false);
    pressedButton_.reset();
    if (button && button->interactable) {
      pressedButton_ = button;
      button->setPressed(true);
    }
  }
  if (input.primaryUp()) {
    Button* pressed = pressedButton_.get();
    pressedButton_.reset();
    if (pressed) {
      pressed->setPressed(false);
      Graphic* g = hit(at);
      if (g && buttonOf(*g) == pressed && pressed->interactable) {
        selected_ = &pressed->gameObject();
        pressed->click();
      }
    }
  }
  return pressOnUi;
}

void UiSystem::submit(DrawList& out) const {
  for (Canvas* c : canvases())
    for (Graphic* g : graphics(*c)) g->submit(out);
}

}  // namespace eng
