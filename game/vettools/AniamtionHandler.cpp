/*
 * Forwards two animation cues to the row table. Neither passes an object, so the other side of a
 * fitting row must be Match::Any or the cue's name; a tag never fits.
 */
#include "game/vettools/AniamtionHandler.h"

#include "engine/api/Content.h"
#include "game/vettools/ContactRows.h"

namespace vet {

ENG_COMPONENT(AniamtionHandler) {
  t.op("MedticToolWork", &AniamtionHandler::MedticToolWork);
  t.op("MedticToolWork2Teeth", &AniamtionHandler::MedticToolWork2Teeth);
}

void AniamtionHandler::MedticToolWork() {
  ContactRows<AniamtionHandler>::Run(*this, nullptr, ContactPhase::Cue, kMedicCue);
}

void AniamtionHandler::MedticToolWork2Teeth() {
  ContactRows<AniamtionHandler>::Run(*this, nullptr, ContactPhase::Cue, kTeethCue);
}

}  // namespace vet
