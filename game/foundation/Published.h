#pragma once
// Published: the class-wide `instance` of a scene script or service. A class derives from Published<Itself>
// and calls publish() when it should become the one that tools, contacts and buttons reach (usually in its
// onStart). The instance is a weak handle, so a new scene never sees the last scene's dead object.
//
//   class LionBathWork : public eng::Component, public Published<LionBathWork> {
//     void onStart() override { publish(); ... }
//   };
//   if (LionBathWork* bath = LionBathWork::instance.get()) ...
#include "engine/api/Core.h"

namespace vet {

template <class T>
class Published {
 public:
  static inline eng::Handle<T> instance;

 protected:
  void publish() { instance = static_cast<T*>(this); }
};

}  // namespace vet
