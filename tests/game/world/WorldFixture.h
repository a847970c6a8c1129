#pragma once
// A world scene in small: the vet fixture's engine, camera and finger, the project's layers, a background
// sprite of 30 x 12 units under a MainScript, and makers for items, areas with points and ground strips.
// The class-wide drag state is cleared for every test.
#include <initializer_list>
#include <vector>

#include "../vettools/VetWorld.h"
#include "engine/core/Layers.h"
#include "engine/render/Texture.h"
#include "game/foundation/MainScript.h"
#include "game/world/CameraController.h"
#include "game/world/FriendsRegister.h"
#include "game/world/Interactable.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace worldtest {

using eng::GameObject;
using eng::Vec3;

class WorldTest : public vettest::VetWorld {
 protected:
  explicit WorldTest(eng::Vec2 screen = {1280, 720}) : VetWorld("Vet", screen) {
    eng::Layers::setPhysicsLayers({"Default", "InteractableObject", "UI"});
    eng::Layers::setSortingLayers({"Background", "Default", "Character_Layer", "Drag_Layer", "UI", "Overlay"});
    vet::FriendsRegister::Clear();
    vet::ItemMover::selectedItem.reset();
    vet::ItemMover::stop = false;
    vet::CameraController::stop = false;
    GameObject* bg = make("Background");
    bg->addComponent<eng::SpriteRenderer>()->sprite = sprite({30, 12});
    GameObject* main = make("MainScript");
    main->setActive(false);
    mainScript = main->addComponent<vet::MainScript>();
    mainScript->bgTransform = bg;
    mainScript->minimumSortingOrderForScene = 10;
    main->setActive(true);
  }

  // A plain sprite `size` world units large, pivot in the middle.
  static std::shared_ptr<eng::Sprite> sprite(eng::Vec2 size) {
    return eng::Sprite::fromTexture(eng::Texture::create(static_cast<int>(size.x * 10), static_cast<int>(size.y * 10)),
                                    {}, {0.5f, 0.5f}, 10);
  }

  // An object of type T (an Interactable) with a box collider and one sprite per sorting order, the first on
  // the object itself and the others on children.
  template <class T = vet::Interactable>
  T* item(const std::string& name, Vec3 at, std::initializer_list<int> orders = {0}, eng::Vec2 size = {1, 1}) {
    GameObject* o = make(name, at);
    bool first = true;
    int k = 0;
    for (int order : orders) {
      GameObject* holder = first ? o : make(name + "Part" + std::to_string(k++), {}, o);
      auto* r = holder->addComponent<eng::SpriteRenderer>();
      r->sprite = sprite(size);
      r->sortingOrder = order;
      first = false;
    }
    o->addComponent<eng::BoxCollider>()->size = size;
    return o->addComponent<T>();
  }

  // A placing area with a trigger box and points at these offsets (none: the area takes objects anywhere).
  vet::PlacingObjectData* area(const std::string& name, Vec3 at, eng::Vec2 size, std::vector<Vec3> points = {}) {
    GameObject* o = make(name, at);
    o->addComponent<eng::BoxCollider>()->size = size;
    auto* a = o->addComponent<vet::PlacingObjectData>();
    for (std::size_t i = 0; i < points.size(); ++i)
      a->arrayOfPoints.emplace_back(make(name + "Point" + std::to_string(i), points[i], o));
    return a;
  }

  GameObject* ground(const std::string& name, Vec3 at, eng::Vec2 size) {
    GameObject* floor = make(name + "Room");
    GameObject* o = make(name, at, floor);
    o->setTag("Ground");
    o->addComponent<eng::BoxCollider>()->size = size;
    return o;
  }

  static void accepts(vet::Interactable& i, std::initializer_list<vet::PlacingObjectData*> areas) {
    for (auto* a : areas) i.arrayOfAreasToCollideWith.emplace_back(a->gameObject().getComponent<eng::Collider>());
  }

  static std::pair<int, int> orders(const vet::Interactable& i) {
    return {i.GetLowesetSortingOrder(), i.GetHighestSortingOrder()};
  }

  vet::MainScript* mainScript = nullptr;
};

}  // namespace worldtest
