#include "engine/input/Input.h"

namespace eng {

Input::Input(const EngineConfig&) {}
Input::~Input() = default;
bool Input::pollEvents() { return true; }
void Input::dispatchPointers() {}

}  // namespace eng
