#pragma once
// AllToolDrag: makes a vet tool something the child picks up and moves with a finger. The tool follows the
// pointer keeping the point where it was grabbed under the finger; press, drag and release also run the
// tool's own reactions (ToolReactionTable, chosen by the tool's object name and the running activity), and the
// release stops the "other" loop sound. Activity scripts add this component when a tool's step begins and
// take it away (with the tool's box collider, see RemoveFrom) when the step ends.
#include "engine/api/Core.h"
#include "engine/api/Tween.h"

namespace vet {

class AllToolDrag : public eng::Component {
 public:
  // Raised at the end of every accepted press, drag step and release.
  eng::Event<> ActionDownEvent;
  eng::Event<> ActionMoveEvent;
  eng::Event<> ActionUpEvent;

  bool dragOff = false;          // scene setting: ignore the pointer completely
  eng::Vec3 startPosition;       // the resting place, captured at start; target of the return glide
  // The lion infection's scene script, looked up by its type name at start; empty in every other scene.
  // Nothing reads it: the reactions reach the scene scripts through their `instance`.
  eng::Handle<eng::Component> generalLionWorkingScript;
  static constexpr const char* kLionScriptType = "GeneralLionWorkingScript";

  static constexpr float kGlideSeconds = 0.5f;

  void onStart() override;
  void onPointerDown(const eng::PointerEvent& event) override;
  void onPointerDrag(const eng::PointerEvent& event) override;
  void onPointerUp(const eng::PointerEvent& event) override;

  // Glides the tool back to startPosition in 0.5 s (world position, the tween library's default ease).
  void ReturnGlide();

  // Ends a tool's step: its drag component and its box collider go. The drag component ignores the pointer
  // from this moment, so a release in the same frame neither glides the tool back nor runs its reactions.
  static void RemoveFrom(eng::GameObject& tool);
  // Begins a tool's step.
  static AllToolDrag* AddTo(eng::GameObject& tool);
  // The tool's step is running: it has a drag component that RemoveFrom has not taken away. A contact that
  // ends a step tests it first, so that a second contact in the same physics step cannot end it again.
  static bool InStep(const eng::GameObject* tool);
  // A finger holds the tool (it is not lying still or gliding back).
  static bool Held(const eng::GameObject* tool);

 private:
  bool accepts() const;
  eng::Vec3 pointerWorld(const eng::PointerEvent& event) const;

  eng::Vec3 screenPoint;  // never assigned: its depth (0) is the depth of every pointer conversion
  eng::Vec3 offset;       // tool position minus pointer position at the press
  eng::TweenRef glide_;
  bool removed_ = false;
  // A press of this component started the gesture: a finger that went down on the tool before the tool's
  // step began (before this component was added) does not drag it.
  bool held_ = false;
};

}  // namespace vet
