#pragma once
// PromoServer: a cross-promotion server of our own on loopback (vetgame --promo-server), so that a person or a
// play script can see icon adverts: it serves a list of three sample adverts at /apps.json, their pictures
// (content/sprites/promo/app_*.svg drawn to PNG) at /icons/NAME.png and takes click reports at /hit/ID.
// It listens on 127.0.0.1 only, at a free port, on a thread of its own, until it is destroyed.
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace vet {

class PromoServer {
 public:
  // Draws the sample pictures from `contentDir` and starts listening; empty url() when it could not.
  explicit PromoServer(const std::string& contentDir);
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  // The address of the list ("http://127.0.0.1:PORT/apps.json").
  const std::string& url() const { return url_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string url_;
};

}  // namespace vet
