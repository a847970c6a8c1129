#pragma once
// ScriptTarget: what a play-script word such as `tag:Germ` or `button:Menu.Play(2)` points at.
//
//   NAME / name:NAME          the first object with that name in the running scenes (active or not)
//   tag:TAG                   the first active object with that tag and an enabled collider
//   path:NAME/CHILD/...       the object reached from the first object named NAME through children of those
//                             names (each the first child of its name): one friend's hand, whichever friend
//                             comes first in the scene, path:Lion/PlacingObjectForLeftHand
//   field:Class.field[i]      the object a reference field of the first live component Class points at
//   button:Class.Op(arg)      the first active UI button whose click is bound to Class.Op (with that argument)
//   world:X,Y / screen:X,Y    a point (world units / screen pixels, bottom-left origin); a screen point's
//                             X may be written right-N and its Y top-N, N pixels in from the right or top
//                             edge, for a corner on any screen shape: screen:right-10,top-10
//   overlay:close             the centre of the close button of what the platform overlay shows (the
//                             grown-up gate, a full-screen advert or the rate dialog), wherever the screen's
//                             shape puts it
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Math.h"

namespace eng {

struct ScriptTarget {
  enum class Kind { Name, Tag, Field, Button, World, Screen, Overlay, Path };

  Kind kind = Kind::Name;
  std::string text;       // the word as written, for messages
  std::string name;       // Name, Tag: the name or tag; Field, Button: the component class; Path: the first name
  std::vector<std::string> children;  // Path: the names below it, outermost first
  std::string member;     // Field: the field; Button: the operation
  int index = -1;         // Field: the element, -1 when none was given
  OpArg argument;         // Button: the bound argument as a number when it reads as one, none when not given
  std::string argumentText;  // Button: the argument as written
  Vec2 point;             // World, Screen
  bool fromRight = false;  // Screen: point.x is measured from the right edge, leftwards
  bool fromTop = false;    // Screen: point.y is measured from the top edge, downwards

  bool isPoint() const { return kind == Kind::World || kind == Kind::Screen || kind == Kind::Overlay; }

  // Parses one word; on bad syntax returns nullopt and says why in `error`.
  static std::optional<ScriptTarget> parse(std::string_view word, std::string& error);
};

}  // namespace eng
