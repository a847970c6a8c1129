#pragma once
// WebClient: plain GET requests over libcurl on a worker thread of its own, so the frame never waits on the
// network. A request hands back a WebRequest at once; the main thread polls done() (a timed sequence waits a
// frame at a time: `while (!r->done()) co_await eng::NextFrame{};`) and reads reply() once it is done.
//
// Every request is bounded (WebLimits): a connect timeout and a total timeout, a largest body (a longer reply,
// or one that declares a longer length, is cut off and fails), http and https only (also for redirects), and a
// few redirects at most. No compressed replies are asked for, so a body cannot grow after it is counted.
// At most kMaxQueued requests wait or run at once; beyond that a request fails at once.
//
// Traps: reply() is written by the worker and may only be read once done() is true. A request that nobody
// reads any more still runs to its end or its timeout (a click report is sent that way).
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

struct WebLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  std::size_t maxBodyBytes = 1 << 20;
  long maxRedirects = 3;
};

struct WebReply {
  bool transferred = false;  // the whole reply arrived (any status)
  long status = 0;           // the HTTP status, when transferred
  std::string body;
  std::string error;         // why the transfer failed, when it did

  bool ok() const { return transferred && status == 200; }
};

class WebRequest {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  const WebReply& reply() const { return reply_; }  // only once done()

 private:
  friend class WebClient;
  void finish(WebReply reply);
  std::atomic<bool> done_{false};
  WebReply reply_;
};

class WebClient {
 public:
  static constexpr std::size_t kMaxQueued = 32;

  WebClient();
  ~WebClient();  // stops the worker; requests still running fail and are dropped
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts a GET of `address`. An address that is not http or https fails at once, without any traffic.
  std::shared_ptr<const WebRequest> get(const std::string& address, const WebLimits& limits = {});

  // Scheme http or https (any case), then "://" and a host, printable ASCII without spaces, at most 2048
  // characters.
  static bool isWebAddress(const std::string& address);
  // Requests queued or running now (a test that simulates time lets wall time pass only while there are some).
  std::size_t inFlight() const;
  // `text` with every byte other than letters, digits and - . _ ~ written as %XX (for a query value).
  static std::string urlEncode(const std::string& text);

 private:
  struct Job;
  void run();

  mutable std::mutex mutex_;
  std::deque<std::unique_ptr<Job>> incoming_;
  std::size_t active_ = 0;  // queued or running (under mutex_)
  bool stop_ = false;
  void* multi_ = nullptr;   // CURLM*, used by the worker (and woken from any thread)
  std::thread worker_;      // started by the first request
};

}  // namespace eng
