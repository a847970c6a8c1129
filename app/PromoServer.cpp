#include "app/PromoServer.h"

#include <httplib.h>

#include <map>
#include <thread>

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

struct PromoServer::State {
  httplib::Server http;
  std::map<std::string, std::string> pictures;  // name -> PNG bytes
  std::thread thread;
};

PromoServer::PromoServer(const std::string& contentDir) : state_(std::make_unique<State>()) {
  for (const SampleApp& app : kApps) {
    std::string error;
    auto picture = eng::Texture::fromFile(contentDir + "/sprites/promo/app_" + app.picture + ".svg", error);
    if (picture) state_->pictures[app.picture] = picture->encodePng();
  }
  // One request a connection: the game's idle kept-alive connection would hold stop() at exit for the
  // server's keep-alive timeout (5 s).
  state_->http.set_keep_alive_max_count(1);
  int port = state_->http.bind_to_any_port("127.0.0.1");
  if (port <= 0) return;
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  std::string list = "[";
  for (const SampleApp& app : kApps) {
    if (list.size() > 1) list += ",";
    list += "{\"id\":" + std::to_string(app.id) + ",\"bundle_id\":\"" + app.bundle + "\",\"image_url\":\"\"," +
            "\"active\":true,\"image_link\":\"" + base + "/icons/" + app.picture + ".png\",\"hit_link\":\"" + base +
            "/hit/" + std::to_string(app.id) + "\"}";
  }
  list += "]";
  State* s = state_.get();
  s->http.Get("/apps.json", [list](const httplib::Request&, httplib::Response& res) {
    res.set_content(list, "application/json");
  });
  s->http.Get(R"(/icons/(\w+)\.png)", [s](const httplib::Request& req, httplib::Response& res) {
    auto it = s->pictures.find(req.matches[1]);
    if (it == s->pictures.end()) res.status = 404;
    else res.set_content(it->second, "image/png");
  });
  s->http.Get(R"(/hit/(\d+))", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
  s->thread = std::thread([s] { s->http.listen_after_bind(); });
  url_ = base + "/apps.json";
}

PromoServer::~PromoServer() {
  state_->http.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

}  // namespace vet
