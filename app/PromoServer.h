#pragma once
// PromoServer: a cross-promotion server of our own on loopback (vetgame --promo-server), so that a person or a
// play script can see icon adverts: it serves a list of three sample adverts at /apps.json, their pictures
// (content/sprites/promo/app_*.svg drawn to PNG) at /icons/NAME.png and takes click reports at /hit/ID.
// It listens on 127.0.0.1 only, at a free port, on a thread of its own, until it is destroyed (LoopbackHttp).
#include <map>
#include <memory>
#include <string>

namespace vet {

class LoopbackHttp;

class PromoServer {
 public:
  // Draws the sample pictures from `contentDir` and starts listening; empty url() (and `error`) when it
  // could not.
  PromoServer(const std::string& contentDir, std::string& error);
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  // The address of the list ("http://127.0.0.1:PORT/apps.json").
  const std::string& url() const { return url_; }

 private:
  std::map<std::string, std::string> pictures_;  // name -> PNG bytes
  std::string list_;
  std::unique_ptr<LoopbackHttp> http_;
  std::string url_;
};

}  // namespace vet
