#pragma once
// HubScript: the base of a scene script that hosts several activities in one scene (the elephant's
// "ElephantWork", the pony's "HorsePonyWorkingScene"). The hub keeps every name, field and operation the
// scene binds to; each activity's stages live in a small class of their own, derived from HubStage, and the
// hub's operations hand over to the stage of the running activity:
//
//   class GeneralElephantWork : public HubScript<GeneralElephantWork> {
//    public:
//     Ref TweeserObj, ...;                                  // the fields the scene binds
//     void onStart() override {
//       openStage({{Activity::ElephantInfection, Stage<ElephantInfection>},
//                  {Activity::ElephantAnts, Stage<ElephantAnts>}});
//     }
//     void TrimmerComes() { to(&ElephantInfection::TrimmerComes); }  // nothing in the other activities
//     void BackToScene() { backToHub(); }
//   };
//
//   class ElephantInfection : public HubStage<GeneralElephantWork> {
//    public:
//     using HubStage::HubStage;
//     void Start() override { ... hub.TweeserObj ... }      // the scene has started with this activity
//     void TrimmerComes();
//   };
//
// A stage lives as long as its hub; its timed sequences run on the hub (startSequence), so they end with
// the scene. A stage tells the idle hint (IdleHint) what the child's next move is at every step.
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/api/Core.h"
#include "game/foundation/Activity.h"
#include "game/foundation/Published.h"
#include "game/shell/ActivityEnd.h"

namespace vet {

template <class Hub>
class HubStage {
 public:
  explicit HubStage(Hub& hub) : hub(hub) {}
  virtual ~HubStage() = default;
  HubStage(const HubStage&) = delete;
  HubStage& operator=(const HubStage&) = delete;

  // The scene has started with this stage's activity.
  virtual void Start() {}

 protected:
  void startSequence(eng::Sequence sequence) { hub.startSequence(std::move(sequence)); }

  Hub& hub;
};

template <class Self>
class HubScript : public eng::Component, public Published<Self> {
 public:
  // The running activity's stage if it is an S, else nullptr.
  template <class S>
  S* stage() const {
    return dynamic_cast<S*>(stage_.get());
  }
  // Whether this hub hosts the running activity.
  bool hosts() const { return stage_ != nullptr; }
  Activity activity() const { return activity_; }

 protected:
  using Maker = std::unique_ptr<HubStage<Self>> (*)(Self&);
  struct StageRow {
    Activity activity;
    Maker make;
  };
  template <class S>
  static std::unique_ptr<HubStage<Self>> Stage(Self& hub) {
    return std::make_unique<S>(hub);
  }

  // From the hub's onStart: publishes the hub, makes the running activity's stage (none when the hub does
  // not host it) and starts it.
  void openStage(std::initializer_list<StageRow> rows) {
    this->publish();
    activity_ = RunningActivity();
    stage_.reset();
    for (const StageRow& r : rows)
      if (r.activity == activity_) stage_ = r.make(static_cast<Self&>(*this));
    if (stage_) stage_->Start();
  }

  // Hands an operation to the running activity's stage when it is an S; does nothing otherwise, so an
  // operation of another activity (a stray event, a button of a hidden panel) changes nothing.
  template <class S, class... Params, class... Args>
  void to(void (S::*operation)(Params...), Args&&... args) {
    if (S* s = stage<S>()) (s->*operation)(std::forward<Args>(args)...);
  }

  // The next button: the progress of the running activity when this hub's scene plays it, then the return to
  // the selection screen (ActivityEnd::Finish).
  void backToHub() { ActivityEnd::Finish(*this); }

 private:
  Activity activity_ = static_cast<Activity>(-1);  // none until openStage
  std::unique_ptr<HubStage<Self>> stage_;
};

}  // namespace vet
