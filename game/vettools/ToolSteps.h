#pragma once
// ToolSteps: the building blocks of the tool reactions in ToolReactionTable. Each factory makes one step,
// a callable run with the tool's drag component. Steps that name a member of a scene script reach the script
// through its class-wide `instance`; when the running scene has no such script the step does nothing.
#include <functional>
#include <string>
#include <utility>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

using ToolStep = std::function<void(AllToolDrag&)>;

class ToolSteps {
 public:
  // The tool's own state-machine animator (its idle animation) off and on.
  static ToolStep AnimatorOff() { return [](AllToolDrag& d) { SetAnimator(d, false); }; }
  static ToolStep AnimatorOn() { return [](AllToolDrag& d) { SetAnimator(d, true); }; }
  static ToolStep ReturnGlide() { return [](AllToolDrag& d) { d.ReturnGlide(); }; }

  template <class Script>
  static ToolStep Show(eng::Handle<eng::GameObject> Script::*hint) {
    return [hint](AllToolDrag&) { With<Script>([hint](Script& s) { ObjectSteps::Show(s.*hint); }); };
  }
  template <class Script>
  static ToolStep Hide(eng::Handle<eng::GameObject> Script::*hint) {
    return [hint](AllToolDrag&) { With<Script>([hint](Script& s) { ObjectSteps::Hide(s.*hint); }); };
  }
  // A particle effect of the script plays or stops (the hose's water while it is held).
  template <class Script>
  static ToolStep Play(eng::Handle<eng::ParticleSystem> Script::*effect) {
    return [effect](AllToolDrag&) { With<Script>([effect](Script& s) { ObjectSteps::Play(s.*effect); }); };
  }
  template <class Script>
  static ToolStep Stop(eng::Handle<eng::ParticleSystem> Script::*effect) {
    return [effect](AllToolDrag&) {
      With<Script>([effect](Script& s) {
        if (s.*effect) (s.*effect)->stop();
      });
    };
  }
  // A tool's beam of the script on or off, the beam staying active (the laser's light; ObjectSteps::SetBeamShown).
  template <class Script>
  static ToolStep ShowBeam(eng::Handle<eng::GameObject> Script::*beam, bool shown) {
    return [beam, shown](AllToolDrag&) { With<Script>([&](Script& s) { ObjectSteps::SetBeamShown(s.*beam, shown); }); };
  }
  // Play clip `clip` on one object of the script.
  template <class Script>
  static ToolStep PlayClip(eng::Handle<eng::GameObject> Script::*object, std::string clip) {
    return [object, clip = std::move(clip)](AllToolDrag&) {
      With<Script>([&](Script& s) { ObjectSteps::PlayClip(s.*object, clip); });
    };
  }
  // Highlight a list: play `clip` on every object of it, in list order.
  template <class Script>
  static ToolStep Highlight(ObjectList Script::*list, std::string clip) {
    return [list, clip = std::move(clip)](AllToolDrag&) {
      With<Script>([&](Script& s) { ObjectSteps::PlayClipOnEach(s.*list, clip); });
    };
  }
  // Play `clip` on the first object of a list (skipped when the list is empty).
  template <class Script>
  static ToolStep PlayClipOnFirst(ObjectList Script::*list, std::string clip) {
    return [list, clip = std::move(clip)](AllToolDrag&) {
      With<Script>([&](Script& s) { ObjectSteps::PlayClipOnFirst(s.*list, clip); });
    };
  }
  // Calls `step` of the script once the tool's local position is strictly closer than `distance` to the
  // local position of `target` (each position as stored, relative to its own parent).
  template <class Script>
  static ToolStep WhenNear(eng::Handle<eng::GameObject> Script::*target, float distance, void (Script::*step)()) {
    return [target, distance, step](AllToolDrag& d) {
      With<Script>([&](Script& s) {
        const eng::GameObject* t = (s.*target).get();
        if (t && eng::Vec3::distance(t->localPosition(), d.gameObject().localPosition()) < distance) (s.*step)();
      });
    };
  }
  // A loop of the sound service started with one of its clips, or a loop stopped.
  static ToolStep Sound(void (SoundManager::*start)(const Clip&), Clip SoundManager::*clip) {
    return [start, clip](AllToolDrag&) {
      if (SoundManager* s = SoundManager::instance.get()) (s->*start)(s->*clip);
    };
  }
  static ToolStep Sound(void (SoundManager::*stop)()) {
    return [stop](AllToolDrag&) {
      if (SoundManager* s = SoundManager::instance.get()) (s->*stop)();
    };
  }

 private:
  template <class Script, class F>
  static void With(F&& f) {
    if (Script* s = Script::instance.get()) f(*s);
  }
  static void SetAnimator(AllToolDrag& d, bool on) {
    if (auto* animator = d.gameObject().getComponent<eng::Animator>()) animator->setEnabled(on);
  }
};

}  // namespace vet
