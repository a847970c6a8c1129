#pragma once
// CharacterBarController: the strip at the bottom of a world scene that holds the characters not yet in the
// scene, one on each standing point (a point with a child holds a parked character).
//
// Closed, the bar hides below the screen with its characters tiny and not draggable; the toggle button
// slides it up over 0.8 s while the camera moves down by the bar's height, so the scene is not covered, and
// back again. Open, a drag on the bar scrolls it (when it is wider than the screen); a parked character
// dragged along it opens a gap at the nearest standing point; a character dropped on it parks on the nearest
// free point, lets go of what it holds and becomes small. Touch handling is off (`stop`) while closed or moving.
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/foundation/Published.h"
#include "game/foundation/TouchFeed.h"

namespace vet {

class CharacterManager;

class CharacterBarController : public eng::Component, public Published<CharacterBarController> {
 public:
  static constexpr float kDefaultScalingUp = 0.7f;
  static constexpr float kSlideSeconds = 0.8f;
  static constexpr float kShiftSeconds = 0.25f;

  std::vector<eng::Handle<eng::GameObject>> arrayOfStandingPoints;
  bool isAutoGetStandingPoints = false;
  float CharacterScalingUpFactor = kDefaultScalingUp;
  float CharacterScalingDownFactor = 0.1f;
  bool MakeScalingUpFactor_CharacterScale = false;
  eng::Handle<eng::GameObject> characterPanelTransform;  // the toggle button
  float ButtonYPositionWithHiddenPanel = 0, ButtonYPositionWithShowingPanel = 0;
  eng::Handle<eng::SpriteRenderer> myBarRenderer;
  bool isScrollingOff = false;
  // When the scene starts, a bar narrower than the screen is widened to the screen's width (a wider one keeps
  // its width and scrolls), so the bar spans the screen whatever its shape.
  bool isStretchedToScreen = false;
  bool isCharacterPanelOpen = false;
  bool stop = true;

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  void PanelButtonFunction();
  void OpenPanel();
  void ClosePanel();
  void ScaleUpCharacter();
  void ScaleDownCharacter();
  int FindTheNearestChildPoint(const eng::GameObject& object) const;
  int FindTheNearestChild_WithoutParent(const eng::GameObject& object) const;
  void SetPanelRelatedSettings();
  void CalculatePositionsData();
  // On a narrow screen (4:3) the toggle button in the bottom-left corner would lie over the first standing
  // point: a bar wider than the view starts scrolled to the right (within its scroll range) until the first
  // point's slot is clear of the button. Where it is clear already (16:9 and wider), nothing moves.
  void StartClearOfButton();

  void OnTouchBegin(eng::Vec3 position);
  void OnTouchMoved();
  void OnTouchEnded();

  // The characters parked on the standing points, in point order.
  std::vector<CharacterManager*> parked() const;
  bool contains(eng::Vec3 world) const;
  float scrollMinimum() const { return scrollMin_; }
  float scrollMaximum() const { return scrollMax_; }

 private:
  void setButtonClickable(bool on) const;
  void scaleParked(float factor, bool up);
  void makeRoomFor(const eng::GameObject& dragged);
  void park(CharacterManager& character);

  float panelHeight_ = 0, closedY_ = 0, cameraStartY_ = 0;
  float scrollMin_ = 0, scrollMax_ = 0;
  bool scrolling_ = false;
  eng::Vec3 scrollStartPointer_, scrollStartBar_;
  TouchFeed touches_;
};

}  // namespace vet
