#pragma once
// LoopbackServer: a real HTTP server on 127.0.0.1 at a free port, run on threads of its own for one test.
//
//   test::LoopbackServer server;
//   server.http().Get("/list", [](const httplib::Request&, httplib::Response& res) { res.set_content("[]", "application/json"); });
//   server.start();
//   client.get(server.url("/list"));
//
// Handlers run on the server's threads: share state with the test through atomics. stop() (also the
// destructor) ends stalled handlers by raising `stopping`, which a stalling handler must poll.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  // Threads enough that stalled handlers never keep a test's other requests waiting in the server's queue.
  static constexpr std::size_t kThreads = 48;

  LoopbackServer() {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request a connection: a client's idle kept-alive connection would hold stop() for the server's
    // keep-alive timeout (5 s).
    server_.set_keep_alive_max_count(1);
  }
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& http() { return server_; }

  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void stop() {
    stopping = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Sleeps in small steps until `seconds` pass or the server stops (for handlers that stall).
  void stall(double seconds) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  std::atomic<bool> stopping{false};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace test
