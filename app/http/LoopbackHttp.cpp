// The module's side of LoopbackHttp: the server over cpp-httplib.
#include "app/http/LoopbackHttp.h"

#include <httplib.h>

#include <thread>

namespace vet {
namespace {

class HttplibServer final : public LoopbackHttp {
 public:
  explicit HttplibServer(Answer answer) : answer_(std::move(answer)) {
    http_.set_keep_alive_max_count(1);
    port_ = http_.bind_to_any_port("127.0.0.1");
    // Without a port no thread is started, and the entry point reads the failure from port().
    if (port_ <= 0) return;
    http_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Reply reply = answer_(req.path);
      res.status = reply.status;
      if (!reply.body.empty()) res.set_content(reply.body, reply.type.c_str());
    });
    // Started last: the port is already bound and the handler set, so port() is valid once the
    // constructor returns.
    thread_ = std::thread([this] { http_.listen_after_bind(); });
  }
  ~HttplibServer() override {
    http_.stop();
    // The thread uses http_ and answer_, so it must end before they are destroyed. It is not
    // joinable when binding failed.
    if (thread_.joinable()) thread_.join();
  }
  int port() const override { return port_; }

 private:
  Answer answer_;
  httplib::Server http_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace
}  // namespace vet

extern "C" __attribute__((visibility("default"))) vet::LoopbackHttp* vetgameLoopbackHttp(vet::LoopbackHttp::Answer answer) {
  auto server = std::make_unique<vet::HttplibServer>(std::move(answer));
  // Ownership passes to the caller; a server without a port is deleted here.
  return server->port() > 0 ? server.release() : nullptr;
}
