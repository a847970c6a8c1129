#pragma once
// WebClient: plain GET requests that the frame never waits on: over libcurl on a worker thread of its own on
// the desktop (WebClientCurl.cpp; libcurl is opened at the first request, so a launch that fetches nothing never
// loads it, and where it cannot be opened every request fails at once), over the browser's fetch in the web page
// (web/WebClientFetch.cpp). A request hands back a WebRequest at once; the main thread polls done() (a timed sequence waits a
// frame at a time: `while (!r->done()) co_await eng::NextFrame{};`) and reads reply() once it is done.
//
// Every request is bounded (WebLimits): a connect timeout and a total timeout, a largest body (a longer reply,
// or one that declares a longer length, is cut off and fails), http and https only (also for redirects), and a
// few redirects at most. No compressed replies are asked for, so a body cannot grow after it is counted. (The
// browser counts its redirects itself and has no connect timeout: there the total timeout bounds both.)
// At most kMaxQueued requests wait or run at once; beyond that a request fails at once.
//
// Traps: reply() is written by the worker (or the browser's callback) and may only be read once done() is true.
// A request that nobody reads any more still runs to its end or its timeout (a click report is sent that way).
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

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
  ~WebClient();  // stops the transport; requests still running fail and are dropped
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

  // The system's transport, defined with the constructor, the destructor and send() in its own source.
  struct Backend;

 private:
  // Starts a checked address; finishes `request` at once when kMaxQueued requests are waiting or running.
  void send(std::shared_ptr<WebRequest> request, const std::string& address, const WebLimits& limits);
  std::unique_ptr<Backend> backend_;
};

}  // namespace eng
