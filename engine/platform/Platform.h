#pragma once
// Platform: device services, the ads SDK and the rate prompt, each behind an interface.
namespace eng {

struct EngineConfig;

class Platform {
 public:
  explicit Platform(const EngineConfig& config);
  ~Platform();
  // Once per frame with real seconds: asynchronous work of the stand-ins completes here.
  void update(float realDelta);
};

}  // namespace eng
