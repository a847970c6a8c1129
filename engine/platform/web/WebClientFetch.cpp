// WebClient's transport in the browser: its fetch, answered on the main thread between frames. The body is read
// as it arrives and the request aborted once it passes the limit; a timer aborts it at the total timeout.
#include <emscripten.h>

#include <map>
#include <vector>

#include "engine/platform/WebClient.h"

namespace eng {

struct WebClient::Backend {
  static void finish(WebRequest& request, WebReply reply) { request.finish(std::move(reply)); }
  std::map<int, std::shared_ptr<WebRequest>> running;  // by the number the page knows it by
};

namespace {

int gNextRequest = 1;
std::map<int, WebClient::Backend*> gOwners;  // the backend of each request still running

EM_JS(void, browserFetch, (int id, const char* address, int timeoutMs, double maxBytes), {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeoutMs);
  let answered = false;
  const answer = (transferred, status, bytes, error) => {
    if (answered) return;
    answered = true;
    clearTimeout(timer);
    const text = new TextEncoder().encode(error);
    const body = _malloc(bytes.length + text.length + 1);
    HEAPU8.set(bytes, body);
    HEAPU8.set(text, body + bytes.length);
    _webClientAnswer(id, transferred, status, body, bytes.length, text.length);
    _free(body);
  };
  const none = new Uint8Array(0);
  const tooLong = "the reply is longer than " + maxBytes + " bytes";
  fetch(UTF8ToString(address), {signal: abort.signal, credentials: "omit", cache: "no-store"})
    .then(async (response) => {
      if (Number(response.headers.get("Content-Length") || 0) > maxBytes) {
        abort.abort();
        return answer(0, 0, none, tooLong);
      }
      const parts = [];
      let total = 0;
      if (response.body) {
        const reader = response.body.getReader();
        for (;;) {
          const {done, value} = await reader.read();
          if (done) break;
          total += value.length;
          if (total > maxBytes) {
            abort.abort();
            return answer(0, 0, none, tooLong);
          }
          parts.push(value);
        }
      }
      const all = new Uint8Array(total);
      let at = 0;
      for (const part of parts) {
        all.set(part, at);
        at += part.length;
      }
      answer(1, response.status, all, "");
    })
    .catch((error) => answer(0, 0, none, abort.signal.aborted ? "timed out" : String((error && error.message) || error)));
});

}  // namespace

// The page's answer to request `id`: the body's bytes, then the error's, in one block the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE void webClientAnswer(int id, int transferred, int status, const char* data, int bodyLength,
                                                     int errorLength) {
  auto owner = gOwners.find(id);
  if (owner == gOwners.end()) return;  // its client went
  auto& running = owner->second->running;
  std::shared_ptr<WebRequest> request = std::move(running[id]);
  running.erase(id);
  gOwners.erase(owner);
  WebReply reply;
  reply.transferred = transferred != 0;
  reply.status = status;
  reply.body.assign(data, static_cast<std::size_t>(bodyLength));
  reply.error.assign(data + bodyLength, static_cast<std::size_t>(errorLength));
  WebClient::Backend::finish(*request, std::move(reply));
}

WebClient::WebClient() : backend_(std::make_unique<Backend>()) {}

WebClient::~WebClient() {
  for (auto& [id, request] : backend_->running) {
    gOwners.erase(id);
    request->finish({false, 0, "", "the web client stopped"});
  }
}

std::size_t WebClient::inFlight() const { return backend_->running.size(); }

void WebClient::send(std::shared_ptr<WebRequest> request, const std::string& address, const WebLimits& limits) {
  if (backend_->running.size() >= kMaxQueued) {
    request->finish({false, 0, "", "too many web requests at once"});
    return;
  }
  const int id = gNextRequest++;
  backend_->running[id] = std::move(request);
  gOwners[id] = backend_.get();
  browserFetch(id, address.c_str(), static_cast<int>(limits.totalTimeoutMs), static_cast<double>(limits.maxBodyBytes));
}

}  // namespace eng
