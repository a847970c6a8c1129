#pragma once
// LoopbackHttp: an HTTP server on 127.0.0.1 at a free port, answering every GET with what a function gives
// for its path, on a thread of its own until it is destroyed. It lives in a module of its own
// (libvetgame_http.so, over cpp-httplib and the TLS and compression libraries that come with it), which the
// game opens only when a server is asked for: a launch without one never loads those libraries.
#include <functional>
#include <memory>
#include <string>

namespace vet {

class LoopbackHttp {
 public:
  struct Reply {
    int status = 404;
    std::string body;
    std::string type;  // its content type
  };
  using Answer = std::function<Reply(const std::string& path)>;

  virtual ~LoopbackHttp() = default;
  // The port it listens on.
  virtual int port() const = 0;

  // Opens the module and starts a server; nullptr and `error` when the module cannot be opened or the
  // server cannot listen. Each connection takes one request (an idle kept-alive connection would hold the
  // server's stop at exit for its keep-alive timeout).
  static std::unique_ptr<LoopbackHttp> start(Answer answer, std::string& error);

  // The module's entry point (C linkage, found by name): a listening server, or nullptr.
  static constexpr const char* kEntryPoint = "vetgameLoopbackHttp";
  using Entry = LoopbackHttp* (*)(Answer answer);
};

}  // namespace vet
