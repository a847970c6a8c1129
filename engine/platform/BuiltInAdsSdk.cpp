/*
 * Simulates the ads SDK inside the process: loads, shows and events are tasks on a clock that
 * update() moves forward. A loadAd() or show() changes the advert's state at once and queues the
 * outcome; a later update() runs it and raises the event. The SDK owns the shared Core and adverts
 * hold only weak references to it, so calls on an advert that outlives the SDK do nothing. Core in
 * turn refers weakly to adverts, leaving their lifetime to the caller. One full-screen advert at a
 * time holds the `showing` slot, which also governs the pause and the frequency cap.
 */
#include "engine/platform/BuiltInAdsSdk.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

constexpr const char* kOfflineMessage = "No network connection";
constexpr const char* kNotReadyMessage = "The ad is not ready to be shown";
constexpr const char* kBusyMessage = "Another full-screen ad is showing";
constexpr const char* kCappedMessage = "Frequency cap: a full-screen ad was shown a short while ago";

// Index into the three-element arrays of Core: Banner 0, Interstitial 1, Rewarded 2. A further
// format needs larger arrays.
std::size_t slot(AdFormat format) { return static_cast<std::size_t>(format); }

// A full-screen advert that the player can close; the SDK keeps the one that is up.
class Closable {
 public:
  virtual ~Closable() = default;
  virtual void closeByPlayer() = 0;
  virtual AdFormat format() const = 0;
};

}  // namespace

struct BuiltInAdsSdk::Core {
  struct Task {
    double due;
    // Breaks ties between tasks due at the same moment, so they run in the order they were posted.
    std::uint64_t order;
    std::function<void()> run;
  };

  std::function<bool()> network;
  double clock = 0;
  std::uint64_t nextOrder = 0;
  std::vector<Task> tasks;

  float initDelay = 0.1f;
  std::string initError;
  bool initialized = false;
  int initializeCalls = 0;
  std::array<float, 3> loadDelay{0.5f, 0.5f, 0.5f};
  // Outcomes per format; an empty string means success.
  std::array<std::string, 3> loadError;
  std::array<std::string, 3> showError;
  bool rewardOnClose = true;
  AdReward reward{"reward", 1};
  std::vector<LoadRecord> loads;

  float fullScreenCap = 0;                // seconds between full-screen adverts (0: no cap)
  // The start value lies so far in the past that the first advert is not held back by a cap.
  double lastFullScreenEnd = -1e18;      // when the last one closed, on `clock`
  bool pause = false;
  bool paused = false;
  // Meaningful only while `paused` is set.
  float savedTimeScale = 1;
  std::weak_ptr<Closable> showing;
  std::vector<std::weak_ptr<BannerView>> banners;

  bool online() const { return !network || network(); }

  // Nothing runs from here, even with no delay: the task waits for advance(), which keeps events
  // out of the caller's own call. Negative delays count as 0.
  void after(float seconds, std::function<void()> run) {
    tasks.push_back({clock + std::max(0.0f, seconds), nextOrder++, std::move(run)});
  }

  // Runs the tasks that are due; tasks they post wait for the next update, so nothing can loop within one.
  void advance(float realDelta) {
    clock += realDelta;
    // Due tasks are moved out before any runs, because a running task may post another and so
    // reallocate `tasks` under the iterator.
    std::vector<Task> due;
    for (auto it = tasks.begin(); it != tasks.end();) {
      // For example, fifty frames of 0.01f add up to about 0.49999999, yet a task due at 0.5 still
      // runs on the fiftieth.
      if (it->due <= clock + 1e-6) {  // frame deltas are floats: allow for their rounding
        due.push_back(std::move(*it));
        it = tasks.erase(it);
      } else {
        ++it;
      }
    }
    // A long frame can cover several due times: after one of 1 second, a task due at 0.1 still
    // runs before one due at 0.5.
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Task& t : due) t.run();
  }

  void beginFullScreen(const std::shared_ptr<Closable>& advert) {
    showing = advert;
    // When already paused, the current time scale is 0; saving it again would lose the speed to
    // return to.
    if (!pause || paused) return;
    paused = true;
    savedTimeScale = Time::timeScale();
    Time::setTimeScale(0);
  }

  // Counts real seconds from the last close, not from the last show. With a cap of 30 and a close
  // at 100, shows are refused until the clock reaches 130.
  bool capped() const { return clock - lastFullScreenEnd < fullScreenCap; }

  void endFullScreen() {
    // Also called when nothing is up, as by the SDK's destructor; the cap then must not start
    // anew.
    if (!showing.expired()) lastFullScreenEnd = clock;
    showing.reset();
    if (!paused) return;
    paused = false;
    Time::setTimeScale(savedTimeScale);
  }

  // Completes a load after the format's delay with the set outcome; `isCurrent` drops a superseded load.
  template <class Advert>
  void completeLoad(const std::shared_ptr<Advert>& advert, AdFormat format) {
    // A pending load does not keep alive an advert that its owner has dropped.
    std::weak_ptr<Advert> weak = advert;
    // Each loadAd() raises the advert's generation. If a second load starts before the first
    // completes, the first task holds 1, finds 2 and returns, so only the newer load reports.
    const std::uint64_t generation = advert->generation;
    after(loadDelay[slot(format)], [this, weak, generation, format] {
      auto a = weak.lock();
      if (!a || a->destroyed || a->generation != generation) return;
      // Network and outcome are read on completion, so a change made while the load is pending
      // still counts.
      std::string error = online() ? loadError[slot(format)] : kOfflineMessage;
      if (error.empty()) {
        // Set before the event, so that a handler of `loaded` can call show() straight away.
        a->loadedFlag = true;
        a->loaded.raise();
      } else {
        a->failedToLoad.raise(error);
      }
    });
  }

  // Raises an event of `advert` later, unless it has been destroyed by then.
  template <class Advert, class Raise>
  void post(const std::shared_ptr<Advert>& advert, Raise raise) {
    std::weak_ptr<Advert> weak = advert;
    after(0, [weak, raise] {
      if (auto a = weak.lock(); a && !a->destroyed) raise(*a);
    });
  }
};

namespace {

using Core = BuiltInAdsSdk::Core;

class BuiltInBanner final : public BannerView, public std::enable_shared_from_this<BuiltInBanner> {
 public:
  BuiltInBanner(std::weak_ptr<Core> core, std::string unit, BannerSize size, BannerPosition position)
      : core_(std::move(core)), unit_(std::move(unit)), size_(size), position_(position) {}

  const std::string& adUnitId() const override { return unit_; }
  BannerSize size() const override { return size_; }
  BannerPosition position() const override { return position_; }

  void loadAd(const AdRequest& request) override {
    auto core = core_.lock();
    if (!core || destroyed) return;
    core->loads.push_back({AdFormat::Banner, unit_, request});
    // A reload takes a visible banner off the screen until the new load succeeds.
    loadedFlag = false;
    ++generation;
    core->completeLoad(shared_from_this(), AdFormat::Banner);
  }
  // Only flips a flag. A banner starts unhidden, so it appears as soon as it has loaded, without
  // show(); one hidden before that stays hidden.
  void show() override { hidden_ = false; }
  void hide() override { hidden_ = true; }
  void destroy() override {
    destroyed = true;
    loadedFlag = false;
    loaded.clear();
    failedToLoad.clear();
    opening.clear();
    closed.clear();
  }
  bool isLoaded() const override { return loadedFlag && !destroyed && !core_.expired(); }
  bool isVisible() const override { return isLoaded() && !hidden_; }

  void tap() {
    auto core = core_.lock();
    if (!core || !isVisible()) return;
    // Both events are due at the same moment and arrive in one update, `opening` first. If its
    // handler destroys the banner, `closed` is dropped.
    core->post(shared_from_this(), [](BuiltInBanner& b) { b.opening.raise(); });
    core->post(shared_from_this(), [](BuiltInBanner& b) { b.closed.raise(); });
  }

  bool destroyed = false;
  bool loadedFlag = false;
  std::uint64_t generation = 0;

 private:
  std::weak_ptr<Core> core_;
  std::string unit_;
  BannerSize size_;
  BannerPosition position_;
  bool hidden_ = false;
};

template <class Base>
class BuiltInFullScreen final : public Base,
                                public Closable,
                                public std::enable_shared_from_this<BuiltInFullScreen<Base>> {
 public:
  BuiltInFullScreen(std::weak_ptr<Core> core, std::string unit, AdFormat format)
      : core_(std::move(core)), unit_(std::move(unit)), format_(format) {}

  const std::string& adUnitId() const override { return unit_; }
  AdFormat format() const override { return format_; }

  void loadAd(const AdRequest& request) override {
    auto core = core_.lock();
    if (!core || destroyed) return;
    core->loads.push_back({format_, unit_, request});
    loadedFlag = false;
    ++generation;
    core->completeLoad(self(), format_);
  }

  void show() override {
    auto core = core_.lock();
    if (!core || destroyed || showing_) return;
    // The first reason that applies wins. A refusal leaves loadedFlag alone, so the same advert
    // can be tried again later without a new load.
    std::string refusal = !loadedFlag            ? kNotReadyMessage
                          : !core->showing.expired() ? kBusyMessage
                          : core->capped()           ? kCappedMessage
                                                     : core->showError[slot(format_)];
    if (!refusal.empty()) {
      if (refusal == kCappedMessage) Log::info("ads: full-screen advert held back by the frequency cap");
      core->post(self(), [refusal](BuiltInFullScreen& a) { a.failedToShow.raise(refusal); });
      return;
    }
    loadedFlag = false;  // an advert is shown once
    showing_ = true;
    core->beginFullScreen(self());
    core->post(self(), [](BuiltInFullScreen& a) { a.opening.raise(); });
  }

  void closeByPlayer() override {
    auto core = core_.lock();
    if (!core || !showing_) return;
    showing_ = false;
    // Frees the slot and restores the game speed before the handlers of the events below run.
    core->endFullScreen();
    // Chosen at compile time, since the reward event is used only for the RewardedAd base. It is
    // posted before `closed`, so the reward arrives first, and is copied now, so a later
    // setReward() does not alter it.
    if constexpr (std::is_same_v<Base, RewardedAd>) {
      if (core->rewardOnClose) {
        AdReward reward = core->reward;
        core->post(self(), [reward](BuiltInFullScreen& a) { a.earnedReward.raise(reward); });
      }
    }
    core->post(self(), [](BuiltInFullScreen& a) { a.closed.raise(); });
  }

  void destroy() override {
    // Destroying an advert that is up ends the pause and starts the cap as a close does, but
    // raises neither `closed` nor a reward.
    if (auto core = core_.lock(); core && showing_) core->endFullScreen();
    showing_ = false;
    destroyed = true;
    loadedFlag = false;
    this->loaded.clear();
    this->failedToLoad.clear();
    this->opening.clear();
    this->failedToShow.clear();
    this->closed.clear();
    if constexpr (std::is_same_v<Base, RewardedAd>) this->earnedReward.clear();
  }

  bool isLoaded() const override { return loadedFlag && !destroyed && !core_.expired(); }
  bool isShowing() const override { return showing_; }

  bool destroyed = false;
  bool loadedFlag = false;
  std::uint64_t generation = 0;

 private:
  std::shared_ptr<BuiltInFullScreen> self() { return this->shared_from_this(); }

  std::weak_ptr<Core> core_;
  std::string unit_;
  AdFormat format_;
  bool showing_ = false;
};

using BuiltInInterstitial = BuiltInFullScreen<InterstitialAd>;
using BuiltInRewarded = BuiltInFullScreen<RewardedAd>;

}  // namespace

BuiltInAdsSdk::BuiltInAdsSdk(std::function<bool()> networkReachable) : core_(std::make_shared<Core>()) {
  core_->network = std::move(networkReachable);
}

// Gives the game its speed back if the SDK goes while an advert has it paused.
BuiltInAdsSdk::~BuiltInAdsSdk() { core_->endFullScreen(); }

void BuiltInAdsSdk::initialize(InitCallback onComplete) {
  ++core_->initializeCalls;
  // A raw pointer is enough, as the task is stored in Core itself; a shared one would form a cycle
  // and keep Core alive while the task waits.
  Core* core = core_.get();
  core_->after(core_->initialized ? 0 : core_->initDelay, [core, onComplete = std::move(onComplete)] {
    if (core->initError.empty()) core->initialized = true;
    if (onComplete) onComplete(core->initError);
  });
}

bool BuiltInAdsSdk::isInitialized() const { return core_->initialized; }
// Read when an advert opens. Switching it off while one is up does not resume the game before that
// advert closes.
void BuiltInAdsSdk::setPauseWhileFullScreen(bool pause) { core_->pause = pause; }

std::shared_ptr<BannerView> BuiltInAdsSdk::createBanner(const std::string& adUnitId, BannerSize size,
                                                        BannerPosition position) {
  auto banner = std::make_shared<BuiltInBanner>(core_, adUnitId, size, position);
  // Dropped banners are swept out here, so the list does not grow with each replacement.
  std::erase_if(core_->banners, [](auto& b) { return b.expired(); });
  core_->banners.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> BuiltInAdsSdk::createInterstitial(const std::string& adUnitId) {
  return std::make_shared<BuiltInInterstitial>(core_, adUnitId, AdFormat::Interstitial);
}

std::shared_ptr<RewardedAd> BuiltInAdsSdk::createRewarded(const std::string& adUnitId) {
  return std::make_shared<BuiltInRewarded>(core_, adUnitId, AdFormat::Rewarded);
}

void BuiltInAdsSdk::update(float realDelta) { core_->advance(realDelta); }

bool BuiltInAdsSdk::isBannerVisible() const {
  return std::any_of(core_->banners.begin(), core_->banners.end(), [](auto& weak) {
    auto b = weak.lock();
    return b && b->isVisible();
  });
}

// The first visible banner in creation order decides. Top is also the answer when none is visible,
// so isBannerVisible() has to be asked first.
BannerPosition BuiltInAdsSdk::bannerPosition() const {
  for (auto& weak : core_->banners)
    if (auto b = weak.lock(); b && b->isVisible()) return b->position();
  return BannerPosition::Top;
}

bool BuiltInAdsSdk::isInterstitialShowing() const {
  auto s = core_->showing.lock();
  return s && s->format() == AdFormat::Interstitial;
}

bool BuiltInAdsSdk::isRewardedShowing() const {
  auto s = core_->showing.lock();
  return s && s->format() == AdFormat::Rewarded;
}

void BuiltInAdsSdk::closeInterstitial() {
  if (isInterstitialShowing()) core_->showing.lock()->closeByPlayer();
}

void BuiltInAdsSdk::closeRewarded() {
  if (isRewardedShowing()) core_->showing.lock()->closeByPlayer();
}

void BuiltInAdsSdk::setInitDelay(float seconds) { core_->initDelay = seconds; }
void BuiltInAdsSdk::setFullScreenCap(float seconds) { core_->fullScreenCap = std::max(0.0f, seconds); }
void BuiltInAdsSdk::setInitOutcome(std::string error) { core_->initError = std::move(error); }
void BuiltInAdsSdk::setLoadDelay(AdFormat format, float seconds) { core_->loadDelay[slot(format)] = seconds; }
void BuiltInAdsSdk::setLoadOutcome(AdFormat format, std::string error) {
  core_->loadError[slot(format)] = std::move(error);
}
void BuiltInAdsSdk::setShowOutcome(AdFormat format, std::string error) {
  core_->showError[slot(format)] = std::move(error);
}
void BuiltInAdsSdk::setRewardOnClose(bool earned) { core_->rewardOnClose = earned; }
void BuiltInAdsSdk::setReward(AdReward reward) { core_->reward = std::move(reward); }

void BuiltInAdsSdk::tapBanner() {
  for (auto& weak : core_->banners)
    if (auto b = std::static_pointer_cast<BuiltInBanner>(weak.lock()); b && b->isVisible()) {
      b->tap();
      return;
    }
}

bool BuiltInAdsSdk::pauseWhileFullScreen() const { return core_->pause; }
const std::vector<BuiltInAdsSdk::LoadRecord>& BuiltInAdsSdk::loads() const { return core_->loads; }
int BuiltInAdsSdk::initializeCalls() const { return core_->initializeCalls; }

}  // namespace eng
