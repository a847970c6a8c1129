// Read-only probes for the browser tests, which give the game real touches and need to know where to touch
// and what followed: window.vetgame.where(target) is the page point (CSS pixels) of a play-script target, or
// null when it has none (missing or inactive, as for a gesture); window.vetgame.check(condition) is null when a
// play-script condition holds, else what the game found instead. Both ask eng::ScriptQuery; neither touches
// the game's input or state.
//
// The game's screen is the canvas's own pixels (device pixels) with y from the bottom, so a page point is the
// canvas's corner plus (x, height - y), scaled by the canvas's shown size (CSS pixels) over the screen's.
#include <emscripten.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptQuery.h"

namespace {

std::string gReply;  // the last answer, read by the page before the next question

}  // namespace

// "x y width height": the target's screen point and the screen's size; "" when it has no point.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pageWhere(const char* target) {
  gReply.clear();
  if (!eng::Engine::exists()) return gReply.c_str();
  if (auto p = eng::ScriptQuery(eng::Engine::get()).where(target))
    gReply = std::to_string(p->x) + " " + std::to_string(p->y) + " " + std::to_string(eng::Camera::screenWidth()) +
             " " + std::to_string(eng::Camera::screenHeight());
  return gReply.c_str();
}

// "" when the condition holds, else the reason.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pageCheck(const char* condition) {
  gReply = eng::Engine::exists() ? eng::ScriptQuery(eng::Engine::get()).failure(condition).value_or("")
                                 : "the game is not running";
  return gReply.c_str();
}

EM_JS(void, installPageProbes, (), {
  const ask = (name, text) => {
    const size = lengthBytesUTF8(text) + 1;
    const word = _malloc(size);
    stringToUTF8(text, word, size);
    const reply = UTF8ToString(Module["_" + name](word));
    _free(word);
    return reply;
  };
  const page = (window.vetgame = window.vetgame || {});
  page.where = (target) => {
    const reply = ask("pageWhere", String(target));
    if (!reply) return null;
    const [x, y, width, height] = reply.split(" ").map(Number);
    const r = Module.canvas.getBoundingClientRect();
    return {x : r.left + (x * r.width) / width, y : r.top + ((height - y) * r.height) / height};
  };
  page.check = (condition) => {
    const reply = ask("pageCheck", String(condition));
    return reply === "" ? null : reply;
  };
});

namespace {

[[maybe_unused]] const bool gInstalled = (installPageProbes(), true);

}  // namespace
