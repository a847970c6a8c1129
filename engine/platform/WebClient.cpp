#include "engine/platform/WebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kMaxAddress = 2048;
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
  static const Curl* loaded = []() -> const Curl* {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Curl c;
    bool found = true;
    auto take = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      found = found && function;
    };
    take(c.global_init, "curl_global_init");
    take(c.multi_init, "curl_multi_init");
    take(c.multi_cleanup, "curl_multi_cleanup");
    take(c.multi_wakeup, "curl_multi_wakeup");
    take(c.multi_add_handle, "curl_multi_add_handle");
    take(c.multi_remove_handle, "curl_multi_remove_handle");
    take(c.multi_perform, "curl_multi_perform");
    take(c.multi_info_read, "curl_multi_info_read");
    take(c.multi_poll, "curl_multi_poll");
    take(c.easy_init, "curl_easy_init");
    take(c.easy_cleanup, "curl_easy_cleanup");
    take(c.easy_setopt, "curl_easy_setopt");
    take(c.easy_getinfo, "curl_easy_getinfo");
    take(c.easy_strerror, "curl_easy_strerror");
    if (!found || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &c;
  }();
  return loaded;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

struct WebClient::Job {
  std::shared_ptr<WebRequest> request;
  std::string address;
  WebLimits limits;
  CURL* easy = nullptr;
  std::string body;
  bool tooLong = false;

  static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    std::size_t n = size * count;
    if (job.body.size() + n > job.limits.maxBodyBytes) {
      job.tooLong = true;
      return 0;  // curl ends the transfer with a write error
    }
    job.body.append(data, n);
    return n;
  }
};

void WebRequest::finish(WebReply reply) {
  reply_ = std::move(reply);
  done_.store(true, std::memory_order_release);
}

WebClient::WebClient() = default;

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  if (multi_) curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  for (auto& job : incoming_) job->request->finish({false, 0, "", "the web client stopped"});
  if (multi_) curl()->multi_cleanup(static_cast<CURLM*>(multi_));
}

bool WebClient::isWebAddress(const std::string& address) {
  if (address.size() > kMaxAddress) return false;
  std::size_t rest;
  if (startsWithNoCase(address, "https://")) rest = 8;
  else if (startsWithNoCase(address, "http://")) rest = 7;
  else return false;
  if (address.size() <= rest || address[rest] == '/') return false;
  return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string WebClient::urlEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::shared_ptr<const WebRequest> WebClient::get(const std::string& address, const WebLimits& limits) {
  auto request = std::make_shared<WebRequest>();
  if (!isWebAddress(address)) {
    request->finish({false, 0, "", "not an http or https address"});
    return request;
  }
  {
    std::lock_guard lock(mutex_);
    if (!multi_ && !stop_)
      if (const Curl* c = curl()) multi_ = c->multi_init();
    if (!multi_) {
      request->finish({false, 0, "", "the web library (libcurl) cannot be opened"});
      return request;
    }
    if (stop_ || active_ >= kMaxQueued) {
      request->finish({false, 0, "", "too many web requests at once"});
      return request;
    }
    auto job = std::make_unique<Job>();
    job->request = request;
    job->address = address;
    job->limits = limits;
    incoming_.push_back(std::move(job));
    ++active_;
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  curl()->multi_wakeup(static_cast<CURLM*>(multi_));
  return request;
}

std::size_t WebClient::inFlight() const {
  std::lock_guard lock(mutex_);
  return active_;
}

void WebClient::run() {
  const Curl& api = *curl();
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Job>> running;
  auto finish = [&](Job& job, WebReply reply) {
    api.multi_remove_handle(multi, job.easy);
    api.easy_cleanup(job.easy);
    job.request->finish(std::move(reply));
    std::lock_guard lock(mutex_);
    --active_;
  };
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      while (!incoming_.empty()) {
        running.push_back(std::move(incoming_.front()));
        incoming_.pop_front();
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
      api.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->limits.maxBodyBytes));
      api.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      api.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::write);
      api.easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
      api.easy_setopt(easy, CURLOPT_PRIVATE, job.get());
      api.multi_add_handle(multi, easy);
    }
    int still = 0;
    api.multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* message = api.multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      api.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
      WebReply reply;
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
      finish(*job, std::move(reply));
      std::erase_if(running, [job](const std::unique_ptr<Job>& j) { return j.get() == job; });
    }
    api.multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  for (auto& job : running) finish(*job, {false, 0, "", "the web client stopped"});
}

}  // namespace eng
