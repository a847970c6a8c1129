/*
 * Rebuilds the canvas and graphic lists from the running scenes whenever they are needed, and
 * answers drawing, hit tests and pointer presses from them. submit() walks the lists forwards and
 * hit() walks them backwards, so what is drawn last is pressed first. The two share the scratch
 * vectors, which hold nothing of use once a call has returned. dispatch() and pointerOverUI() read
 * the pointer last given to setPointer(), and dispatch() carries the pressed button and the
 * selection from frame to frame in handles.
 */
#include "engine/ui/UiSystem.h"

#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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

// An inactive object cuts off its whole subtree. A child with its own enabled canvas is skipped
// because canvasesBelow() lists that canvas separately; without the check its graphics would be
// drawn twice. A disabled canvas does not stop the walk, so its graphics count towards the canvas
// above.
void graphicsBelow(const GameObject& o, std::vector<Graphic*>& out) {
  if (!o.activeSelf()) return;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->alive() && g->enabled()) out.push_back(g);
  for (auto& child : o.children())
    if (!startsOwnCanvas(*child)) graphicsBelow(*child, out);
}

void canvasesBelow(const GameObject& o, std::vector<Canvas*>& out) {
  if (!o.activeSelf()) return;
  for (auto& c : o.components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->alive() && canvas->enabled()) out.push_back(canvas);
  for (auto& child : o.children()) canvasesBelow(*child, out);
}

}  // namespace

void UiSystem::collectCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  const SceneManager* scenes = Running<SceneManager>::get();
  if (!scenes) return;
  for (Scene* scene : scenes->running())
    for (auto& root : scene->roots()) canvasesBelow(*root, out);
  // Stable (equal orders keep scene order) and, unlike std::stable_sort, without a buffer: a frame allocates
  // nothing, and there are only ever a few canvases.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
}

void UiSystem::collectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) const {
  out.clear();
  // graphicsBelow() tests only activeSelf from the canvas downwards, so an inactive parent above
  // the canvas has to be caught here.
  if (canvas.gameObject().activeInHierarchy()) graphicsBelow(canvas.gameObject(), out);
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  collectCanvases(out);
  return out;
}

std::vector<Graphic*> UiSystem::graphics(const Canvas& canvas) const {
  std::vector<Graphic*> out;
  collectGraphics(canvas, out);
  return out;
}

// A disabled button is passed over and the search goes on upwards. interactable is not tested: a
// button that refuses presses still owns its graphics, which lets dispatch() raise refused.
Button* UiSystem::buttonOf(const Graphic& graphic) {
  for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
    for (Button* b : o->getComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

std::vector<UiSystem::ReachableButton> UiSystem::reachableButtons() const {
  std::vector<ReachableButton> out;
  std::set<const Button*> seen;
  // canvases() and graphics() return vectors of their own. The scratch vectors would not do, since
  // hit() refills them inside this loop.
  for (Canvas* canvas : canvases())
    for (Graphic* g : graphics(*canvas)) {
      const Button* button = buttonOf(*g);
      // The button is marked as seen before the tests below, so one with several graphics is
      // tested once, whatever the result.
      if (!button || !seen.insert(button).second) continue;
      const auto* rt = button->gameObject().getComponent<RectTransform>();
      if (!rt) continue;
      ScreenRect r = rt->screenRect();
      if (r.w < 1 || r.h < 1) continue;  // scaled away: not shown
      const Graphic* top = hit(r.center());
      if (!top || buttonOf(*top) != button) continue;
      out.push_back({button, r});
    }
  return out;
}

Graphic* UiSystem::hit(Vec2 screen) const {
  collectCanvases(canvasScratch_);
  for (auto c = canvasScratch_.rbegin(); c != canvasScratch_.rend(); ++c) {
    collectGraphics(**c, graphicScratch_);
    for (auto g = graphicScratch_.rbegin(); g != graphicScratch_.rend(); ++g) {
      if (!(*g)->raycastTarget) continue;
      const RectTransform* rt = (*g)->rect();
      if (rt && rt->screenRect().contains(screen)) return *g;
    }
  }
  return nullptr;
}

void UiSystem::setSelected(GameObject* object) { selected_ = object; }

bool UiSystem::pointerOverUI() const { return hit(pointer_.position) != nullptr; }

bool UiSystem::dispatch() {
  const Vec2 at = pointer_.position;
  bool pressOnUi = false;
  if (pointer_.down) {
    Graphic* g = hit(at);
    pressOnUi = g != nullptr;
    Button* button = g ? buttonOf(*g) : nullptr;
    // Pressing the button that is already selected keeps the selection.
    if (!button || selected_.get() != &button->gameObject()) selected_.reset();
    if (Button* old = pressedButton_.get()) old->setPressed(false);
    pressedButton_.reset();
    if (button && button->interactable) {
      pressedButton_ = button;
      button->setPressed(true);
    } else if (button) {
      button->refused.raise();
    }
  }
  // Tested after down, so a press and release that arrive in the same frame still make a click.
  if (pointer_.up) {
    Button* pressed = pressedButton_.get();
    pressedButton_.reset();
    if (pressed) {
      pressed->setPressed(false);
      Graphic* g = hit(at);
      if (g && buttonOf(*g) == pressed && pressed->interactable) {
        // Set before click(), so a selection made during the click is not overwritten.
        selected_ = &pressed->gameObject();
        pressed->click();
      }
    }
  }
  return pressOnUi;
}

void UiSystem::submit(DrawList& out) const {
  collectCanvases(canvasScratch_);
  for (Canvas* c : canvasScratch_) {
    collectGraphics(*c, graphicScratch_);
    for (Graphic* g : graphicScratch_) g->submit(out);
  }
}

}  // namespace eng
