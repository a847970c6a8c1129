#pragma once
// ClothAttacherObjects: a dress (tag "Dress") or a pair of shoes (tag "Shoes") lying in the world. Held, it
// shows unfolded. Dropped on a character that accepts clothes and is not parked, the character puts it on and
// the item becomes, folded, what the character wore before, and falls to the floor. Dropped into one of
// myFoldedArea it lies folded; elsewhere it lands as any Interactable does (area, point, ground, or back).
#include <memory>
#include <string>
#include <vector>

#include "engine/api/Render.h"
#include "game/world/Interactable.h"

namespace vet {

class ClothAttacherObjects : public Interactable {
 public:
  static constexpr float kProbeWidthShare = 0.25f;  // probe radius: this share of the sprite's width
  static constexpr float kReturnSeconds = 1.f;

  int currentIndexHolding = 0;
  std::vector<std::shared_ptr<eng::Sprite>> arrayOfFoldedTextures;
  std::vector<std::shared_ptr<eng::Sprite>> arrayofUnFoldedTexture;
  std::vector<eng::Handle<eng::Collider>> myFoldedArea;
  std::string targetObjectTag = "Character";
  eng::Handle<eng::SpriteRenderer> mySpriteRenderer;

  void onStart() override;
  void onDestroy() override;
  void InteractedWith() override;
  void DetectNearestGround(bool onGround) override;
  void GoToGround();

  // The held look: the unfolded sprite of the variant, with a collider that fits it.
  void ShowUnfolded();
  void Refold();

 private:
  void show(const std::vector<std::shared_ptr<eng::Sprite>>& looks);
  void foldCheck(const eng::Collider& area);
  void hideFirstChild();
  bool putOn(eng::Collider& collider);
  void pointPlacement(PlacingObjectData& area, eng::GameObject& point);
};

}  // namespace vet
