#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace eng {

struct Input::Pending {};

Input::Input(const EngineConfig& config) : headless_(config.headless), pending_(nullptr) {}
Input::~Input() = default;
Input& Input::get() { return Engine::get().input(); }
bool Input::keyDown(Key) const { return escapeDown_; }
void Input::setCursorVisible(bool visible) { cursorVisible_ = visible; }
void Input::injectFinger(int, bool, Vec2) {}
void Input::injectKey(Key, bool) {}
bool Input::pollEvents() { return true; }
void Input::dispatchPointers() {}

}  // namespace eng
