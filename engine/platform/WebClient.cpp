#include "engine/platform/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kMaxAddress = 2048;
constexpr int kPollMs = 100;

void initCurlOnce() {
  static const bool ready = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)ready;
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

WebClient::WebClient() {
  initCurlOnce();
  multi_ = curl_multi_init();
}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  for (auto& job : incoming_) job->request->finish({false, 0, "", "the web client stopped"});
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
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
    if (!multi_ || stop_ || active_ >= kMaxQueued) {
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
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return request;
}

std::size_t WebClient::inFlight() const {
  std::lock_guard lock(mutex_);
  return active_;
}

void WebClient::run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Job>> running;
  auto finish = [&](Job& job, WebReply reply) {
    curl_multi_remove_handle(multi, job.easy);
    curl_easy_cleanup(job.easy);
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
      CURL* easy = curl_easy_init();
      job->easy = easy;
      curl_easy_setopt(easy, CURLOPT_URL, job->address.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, job->limits.maxRedirects);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job->limits.connectTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job->limits.totalTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->limits.maxBodyBytes));
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::write);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
      curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
      curl_multi_add_handle(multi, easy);
    }
    int still = 0;
    curl_multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
      WebReply reply;
      CURLcode code = message->data.result;
      if (code == CURLE_OK) {
        reply.transferred = true;
        curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(job->body);
      } else if (job->tooLong || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = "the reply is longer than " + std::to_string(job->limits.maxBodyBytes) + " bytes";
      } else {
        reply.error = curl_easy_strerror(code);
      }
      finish(*job, std::move(reply));
      std::erase_if(running, [job](const std::unique_ptr<Job>& j) { return j.get() == job; });
    }
    curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  for (auto& job : running) finish(*job, {false, 0, "", "the web client stopped"});
}

}  // namespace eng
