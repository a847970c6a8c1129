// The UI module draws through UiSystem::submit, which lands from the UI branch. Until it does, this weak
// do-nothing definition lets the render tests link; the real definition replaces it when both are built.
#include "engine/core/GameObject.h"  // UiSystem.h needs it
#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"

namespace eng {
__attribute__((weak)) void UiSystem::submit(DrawList&) const {}
}  // namespace eng
