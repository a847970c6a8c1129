/*
 * Turns two parts and plays a tune while a press lasts, driven by three callbacks placed on the
 * object's ActionHandler. onEnable installs them, adding the handler if there is none, and
 * onDisable clears them and ends a turn in progress through release().
 */
#include "game/world/MusicBoxCrank.h"

#include "engine/api/Content.h"
#include "game/foundation/ActionHandler.h"
#include "game/world/CameraController.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(MusicBoxCrank) {
  t.field("crank", &MusicBoxCrank::crank);
  t.field("star", &MusicBoxCrank::star);
  t.field("tune", &MusicBoxCrank::tune);
}

void MusicBoxCrank::onEnable() {
  // Created once and kept, so enabling the object again does not add a second source.
  if (!source_) source_ = world::addLoopSource(gameObject(), kVolume);
  ActionHandler* handler = gameObject().getComponent<ActionHandler>();
  if (!handler) handler = gameObject().addComponent<ActionHandler>();
  handler->isDragable = true;
  // The callbacks are stored in another component, so they hold a handle and test it instead of
  // relying on this object still being there.
  eng::Handle<MusicBoxCrank> self(this);
  handler->PressAction = [self] {
    if (self) self->press();
  };
  handler->DragAction = [self] {
    // Scaled by the frame time: a frame of 0.02 s turns the parts by 6 degrees.
    if (self) self->turn(kDegreesPerSecond * eng::Time::deltaTime());
  };
  handler->ReleaseAction = [self] {
    if (self) self->release();
  };
}

void MusicBoxCrank::onDisable() {
  if (ActionHandler* handler = gameObject().getComponent<ActionHandler>())
    handler->PressAction = handler->DragAction = handler->ReleaseAction = nullptr;
  release();
}

bool MusicBoxCrank::playing() const { return source_ && source_->isPlaying(); }

void MusicBoxCrank::press() {
  held_ = true;
  CameraController::stop = true;
  turn(kFirstTurn);
  if (source_ && tune && !source_->isPlaying()) {
    source_->clip = tune;
    source_->play();
  }
}

void MusicBoxCrank::turn(float degrees) {
  // Clockwise, as a crank is wound.
  for (eng::GameObject* part : {crank.get(), star.get()})
    if (part) part->setLocalRotation(part->localRotation() - degrees);
}

void MusicBoxCrank::release() {
  if (source_) source_->stop();
  // The camera lock is shared with ItemMover. It is freed only if this crank took it and no item
  // is being dragged, which matters because onDisable calls this without a press too.
  if (held_ && !ItemMover::selectedItem) CameraController::stop = false;
  held_ = false;
}

}  // namespace vet
