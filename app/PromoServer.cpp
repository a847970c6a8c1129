/*
 * Serves sample adverts from memory, and loads the HTTP server that carries them from a shared
 * library. The constructor draws the pictures, starts the server, and only then writes the list,
 * because its links need the port. Requests are answered on the server's thread from the pictures
 * and the list held by the PromoServer, so both must outlive that thread.
 */
#include "app/PromoServer.h"

#include <regex>

#include "app/http/LoopbackHttp.h"
#include "engine/core/SharedLibrary.h"
#include "engine/render/Texture.h"

namespace vet {
namespace {

// id, sample picture, advertised app (ids 1 and 2 are the main menu's places, 3 the exit pop-up's).
struct SampleApp {
  int id;
  const char* picture;
  const char* bundle;
};
constexpr SampleApp kApps[] = {
    {1, "lion_run", "com.kidsvet.lionrun"},
    {2, "elephant_splash", "com.kidsvet.elephantsplash"},
    {3, "pony_garden", "com.kidsvet.ponygarden"},
};

}  // namespace

PromoServer::PromoServer(const std::string& contentDir, std::string& error) {
  for (const SampleApp& app : kApps) {
    std::string why;
    auto picture = eng::Texture::fromFile(contentDir + "/sprites/promo/app_" + app.picture + ".svg", why);
    // A picture that cannot be drawn is left out without stopping the start; its icon path then
    // answers 404.
    if (picture) pictures_[app.picture] = picture->encodePng();
  }
  // The list names the server's own address, known once it listens: it is answered from list_, set below.
  http_ = LoopbackHttp::start(
      [this](const std::string& path) {
        // Starts as a 404 with no body, which stands for every path that no branch below fills in.
        LoopbackHttp::Reply reply;
        std::smatch m;
        if (path == "/apps.json") {
          reply = {200, list_, "application/json"};
        } else if (std::regex_match(path, m, std::regex(R"(/icons/(\w+)\.png)"))) {
          if (auto it = pictures_.find(m[1]); it != pictures_.end()) reply = {200, it->second, "image/png"};
        } else if (std::regex_match(path, std::regex(R"(/hit/(\d+))"))) {
          // The click is acknowledged with no content and not recorded; the number is not compared
          // with the sample ids.
          reply.status = 204;
        }
        return reply;
      },
      error);
  // url_ is still empty here, which is how the caller learns of the failure.
  if (!http_) return;
  const std::string base = "http://127.0.0.1:" + std::to_string(http_->port());
  std::string list = "[";
  for (const SampleApp& app : kApps) {
    // The opening bracket is one character, so a longer text already holds an advert and needs a
    // comma.
    if (list.size() > 1) list += ",";
    list += "{\"id\":" + std::to_string(app.id) + ",\"bundle_id\":\"" + app.bundle + "\",\"image_url\":\"\"," +
            "\"active\":true,\"image_link\":\"" + base + "/icons/" + app.picture + ".png\",\"hit_link\":\"" + base +
            "/hit/" + std::to_string(app.id) + "\"}";
  }
  list_ = list + "]";
  url_ = base + "/apps.json";
}

// Defined here, where LoopbackHttp is a complete type, as unique_ptr needs to delete it. Members
// go in reverse order, so http_ stops its thread before list_ and pictures_ are destroyed.
PromoServer::~PromoServer() = default;

std::unique_ptr<LoopbackHttp> LoopbackHttp::start(Answer answer, std::string& error) {
  // Opened once, never closed: a server's code must stay while any server lives.
  static const eng::SharedLibrary module(VETGAME_HTTP_MODULE);
  if (!module.isOpen()) {
    error = std::string("cannot open ") + VETGAME_HTTP_MODULE + ": " + module.failure();
    return nullptr;
  }
  Entry entry = nullptr;
  if (!module.take(entry, kEntryPoint)) {
    error = std::string(VETGAME_HTTP_MODULE) + " has no " + kEntryPoint;
    return nullptr;
  }
  // The entry point hands over a bare pointer; it is owned from here on, and null means no port
  // could be bound.
  std::unique_ptr<LoopbackHttp> server(entry(std::move(answer)));
  if (!server) error = "cannot listen on loopback";
  return server;
}

}  // namespace vet
