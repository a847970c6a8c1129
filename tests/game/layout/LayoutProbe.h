#pragma once
// LayoutProbe: looks at what the running scene puts where a child touches it, as often as asked, and collects
// every layout fault with its scene, object and screen shape:
//   - every button (a UI button a press can reach, a world object that answers a tap) and every tool's resting
//     place (AllToolDrag::startPosition) lies fully on the screen and outside the safe-area insets;
//   - no two buttons overlap;
//   - no button lies under the banner while it shows;
//   - nothing a child must reach (a button, a tool's resting place, the target a waiting step hints at) has its
//     centre in the bottom 8 % of the screen, where a phone's gesture strip is;
//   - no character standing in the open character bar lies under a button (it could not be taken out);
//   - no toy (an object the item mover can pick up, or a box that hands one out) lies under a button where
//     the scene starts it, nor where it settled in one of the scene's fixed places (the can under the tap),
//     in the scene's first view (a press there would be the button's);
//   - under a camera that does not pan, what answers a tap (TapAnswer: the menu's sun and flowers) has its tap
//     area wholly on the screen;
//   - a toy that moved on its own (thrown, fallen, sent back: not held by the pointer) comes to rest wholly on
//     the screen or wholly off it (taken away), never cut by the screen's edge.
// Only what has come to rest is judged: a button or tool whose centre moved since the last look is on its way
// somewhere (an entry glide), and one that still grows or shrinks about its centre (a pop-up scaling in) is
// judged once its smallest size has held for two looks, at that size (so a button that pulses for ever is
// judged at its resting size). In a room the camera pans,
// so a world button may lie beyond the screen's left or right edge; it must still not be cut by the top or
// the bottom.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace layouttest {

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, bottom-left origin
  bool overlaps(const Rect& o, float slack) const {
    return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
  }
  bool inside(const Rect& o, float slack) const {
    return x0 >= o.x0 - slack && x1 <= o.x1 + slack && y0 >= o.y0 - slack && y1 <= o.y1 + slack;
  }
  eng::Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

class LayoutProbe {
 public:
  LayoutProbe(eng::Engine& engine, std::string shape) : engine_(engine), shape_(std::move(shape)) {}

  // One look at the running scene.
  void look();
  // Each fault once, as "scene S, object O, shape W x H: what" (what is wrong, without numbers), with where
  // it was when first seen.
  const std::map<std::string, std::string>& faults() const { return faults_; }
  // Scenes looked at (so a test can say which it never reached).
  const std::set<std::string>& scenes() const { return scenes_; }

 private:
  struct Item {
    std::string path;
    Rect rect;
    enum class Kind { UiButton, WorldButton, Tool } kind;
    bool pans = false;  // a world object under a camera that pans
  };
  void collect(std::vector<Item>& items) const;
  // The item as it rests, or false while it is still on its way.
  bool resting(Item& item);
  void fault(const std::string& scene, const Item& item, const std::string& what, const std::string& where);
  void lookAtTheHintedTarget(const std::string& scene, float bottomLine);
  void lookAtLooseToys(const std::string& scene);
  // A fault for each UI button among `items` that covers the item (a press there would be the button's).
  void faultUnderAButton(const std::string& scene, const Item& item, const std::vector<Item>& items);
  void lookAtTheOpenBar(const std::string& scene, const std::vector<Item>& items);
  void lookAtToysWhereTheyStart(const std::string& scene, const std::vector<Item>& items);
  void lookAtSceneryThatAnswers(const std::string& scene);

  eng::Engine& engine_;
  std::string shape_;
  struct Track {
    eng::Vec2 centre;
    Rect smallest;
    int looksHeld = 0;  // looks since the centre and the smallest size last changed
  };
  std::map<std::string, Track> tracks_;
  struct Toy {
    eng::Vec2 at;
    bool loose = false;  // moved while nobody held it, and not judged since
    int looksStill = 0;
  };
  std::map<std::string, Toy> toys_;
  // The scene's first view: the camera it was seen through first and where that camera stood, and where each
  // toy lay when first seen in it (by object: a toy put into a place changes its path, not its start).
  eng::Handle<eng::GameObject> firstView_;
  eng::Vec2 firstViewAt_;
  std::map<const eng::GameObject*, eng::Vec2> toyStarts_;
  eng::Vec2 camera_;
  std::map<std::string, std::string> faults_;
  std::set<std::string> scenes_;
};

}  // namespace layouttest
