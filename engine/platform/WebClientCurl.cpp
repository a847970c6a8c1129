// WebClient's transport on the desktop: libcurl's multi interface on a worker thread of its own.
#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/SharedLibrary.h"
#include "engine/platform/WebClient.h"

namespace eng {
namespace {

// The longest one wait in the worker's loop lasts; a wakeup or network activity ends it sooner.
constexpr int kPollMs = 100;

// libcurl, opened at the first request instead of being mapped with the program: a launch that fetches
// nothing (no promotion address, no network) never pays for it and for the libraries it brings along (TLS,
// compression, name lookup: a quarter of what the loader mapped before main()).
struct Curl {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_wakeup) multi_wakeup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
};

// The library's functions, or null when it cannot be opened (every request then fails at once).
const Curl* curl() {
  // Initialised once, even when several threads arrive together. A null result is kept too, so a
  // failed opening is not tried again in this run.
  static const Curl* loaded = []() -> const Curl* {
    const SharedLibrary library("libcurl.so.4");
    if (!library.isOpen()) return nullptr;
    static Curl c;
    const bool found = library.take(c.global_init, "curl_global_init") &&
                       library.take(c.multi_init, "curl_multi_init") &&
                       library.take(c.multi_cleanup, "curl_multi_cleanup") &&
                       library.take(c.multi_wakeup, "curl_multi_wakeup") &&
                       library.take(c.multi_add_handle, "curl_multi_add_handle") &&
                       library.take(c.multi_remove_handle, "curl_multi_remove_handle") &&
                       library.take(c.multi_perform, "curl_multi_perform") &&
                       library.take(c.multi_info_read, "curl_multi_info_read") &&
                       library.take(c.multi_poll, "curl_multi_poll") &&
                       library.take(c.easy_init, "curl_easy_init") &&
                       library.take(c.easy_cleanup, "curl_easy_cleanup") &&
                       library.take(c.easy_setopt, "curl_easy_setopt") &&
                       library.take(c.easy_getinfo, "curl_easy_getinfo") &&
                       library.take(c.easy_strerror, "curl_easy_strerror");
    // The global initialisation must succeed before any other libcurl call, so it belongs to
    // loading.
    if (!found || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &c;
  }();
  return loaded;
}

// One request on its way through the worker. It lives behind a unique_ptr because libcurl holds
// its plain address (write data and private pointer), which must stay the same while the job moves
// between containers.
struct Job {
  std::shared_ptr<WebRequest> request;
  std::string address;
  WebLimits limits;
  // Null until the worker has set the transfer up; this is how the loop tells new jobs from
  // started ones.
  CURL* easy = nullptr;
  std::string body;
  bool tooLong = false;

  // libcurl's write callback, run on the worker inside multi_perform; it may be called many times
  // for one body.
  static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    std::size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit: with a limit of 1000 and 900
    // bytes held, a piece of 100 is kept and one of 101 ends the transfer.
    if (job.body.size() + n > job.limits.maxBodyBytes) {
      job.tooLong = true;
      return 0;  // curl ends the transfer with a write error
    }
    job.body.append(data, n);
    return n;
  }
};

}  // namespace

// State shared by the calling threads and the worker. The mutex guards the queue, the count and
// the stop flag; jobs taken off the queue belong to the worker alone.
struct WebClient::Backend {
  void run();
  // WebRequest befriends WebClient only; this nested struct shares that access and passes it on to
  // the code here.
  static void finish(WebRequest& request, WebReply reply) { request.finish(std::move(reply)); }

  mutable std::mutex mutex;
  std::deque<std::unique_ptr<Job>> incoming;
  std::size_t active = 0;  // queued or running (under mutex)
  bool stop = false;
  CURLM* multi = nullptr;  // used by the worker (and woken from any thread)
  std::thread worker;      // started by the first request
};

WebClient::WebClient() : backend_(std::make_unique<Backend>()) {}

// The order matters: set the flag, wake the worker, join it, and only then touch the queue and
// free the multi handle, which the worker uses until it ends.
WebClient::~WebClient() {
  Backend& b = *backend_;
  {
    std::lock_guard lock(b.mutex);
    b.stop = true;
  }
  if (b.multi) curl()->multi_wakeup(b.multi);
  if (b.worker.joinable()) b.worker.join();
  // Jobs the worker never took over; it finishes those it had started itself, so no request is
  // left waiting for done().
  for (auto& job : b.incoming) b.finish(*job->request, {false, 0, "", "the web client stopped"});
  if (b.multi) curl()->multi_cleanup(b.multi);
}

void WebClient::send(std::shared_ptr<WebRequest> request, const std::string& address, const WebLimits& limits) {
  Backend& b = *backend_;
  {
    std::lock_guard lock(b.mutex);
    // The multi handle is made on the first request and then kept. If that fails it stays null,
    // and the request is finished with an error below.
    if (!b.multi && !b.stop)
      if (const Curl* c = curl()) b.multi = c->multi_init();
    if (!b.multi) {
      b.finish(*request, {false, 0, "", "the web library (libcurl) cannot be opened"});
      return;
    }
    // With 32 requests active, the next one is refused here, before it is counted.
    if (b.stop || b.active >= kMaxQueued) {
      b.finish(*request, {false, 0, "", "too many web requests at once"});
      return;
    }
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->address = address;
    job->limits = limits;
    b.incoming.push_back(std::move(job));
    ++b.active;
    // Started under the lock, so two first requests cannot both start a thread. The worker's first
    // step takes the same lock and so waits until the job is queued.
    if (!b.worker.joinable()) b.worker = std::thread([&b] { b.run(); });
  }
  // Cuts short a wait in multi_poll, so that the new job starts without waiting out the poll time.
  curl()->multi_wakeup(b.multi);
}

std::size_t WebClient::inFlight() const {
  std::lock_guard lock(backend_->mutex);
  return backend_->active;
}

// The worker's loop: take over queued jobs, set up the new ones, let libcurl move data, finish
// what ended, then wait. curl() cannot be null here, since the thread starts only once a multi
// handle exists.
void WebClient::Backend::run() {
  const Curl& api = *curl();
  std::vector<std::unique_ptr<Job>> running;
  // Ends one job. The easy handle must leave the multi handle before it is freed, and the reply is
  // published before the count drops, so a request no longer counted in inFlight() is already
  // done.
  auto done = [&](Job& job, WebReply reply) {
    api.multi_remove_handle(multi, job.easy);
    api.easy_cleanup(job.easy);
    finish(*job.request, std::move(reply));
    std::lock_guard lock(mutex);
    --active;
  };
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      while (!incoming.empty()) {
        running.push_back(std::move(incoming.front()));
        incoming.pop_front();
      }
    }
    for (auto& job : running) {
      if (job->easy) continue;
      CURL* easy = api.easy_init();
      job->easy = easy;
      api.easy_setopt(easy, CURLOPT_URL, job->address.c_str());
      api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      api.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      api.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      api.easy_setopt(easy, CURLOPT_MAXREDIRS, job->limits.maxRedirects);
      api.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job->limits.connectTimeoutMs);
      api.easy_setopt(easy, CURLOPT_TIMEOUT_MS, job->limits.totalTimeoutMs);
      // Refuses a reply whose declared length is too large; Job::write catches one that declares
      // none.
      api.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->limits.maxBodyBytes));
      // Keeps libcurl from using signals for its timeouts, which is needed in a program with
      // several threads.
      api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      api.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::write);
      api.easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
      api.easy_setopt(easy, CURLOPT_PRIVATE, job.get());
      api.multi_add_handle(multi, easy);
    }
    int still = 0;
    api.multi_perform(multi, &still);
    int left = 0;
    // One multi_perform may end several transfers, so the messages are read until none is left.
    while (CURLMsg* message = api.multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      api.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
      WebReply reply;
      // Copied out now, because the message is no longer valid once done() removes the handle.
      CURLcode code = message->data.result;
      if (code == CURLE_OK) {
        reply.transferred = true;
        api.easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(job->body);
      } else if (job->tooLong || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = "the reply is longer than " + std::to_string(job->limits.maxBodyBytes) + " bytes";
      } else {
        reply.error = api.easy_strerror(code);
      }
      done(*job, std::move(reply));
      // Frees the job, so this comes after the last use of it; the lambda compares only the
      // pointer's value.
      std::erase_if(running, [job](const std::unique_ptr<Job>& j) { return j.get() == job; });
    }
    api.multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  // Reached after stop: transfers still under way are ended and their requests finished as failed,
  // which also empties the multi handle before the destructor frees it.
  for (auto& job : running) done(*job, {false, 0, "", "the web client stopped"});
}

}  // namespace eng
