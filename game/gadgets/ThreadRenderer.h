#pragma once
// ThreadRenderer: a thread drawn through its points (arrayOfThreadPoints, in order), following them every
// frame. Its object is tagged "Thread" so that ThreadHandler can bring it to the front.
#include <vector>

#include "engine/api/Core.h"

namespace vet {

class ThreadRenderer : public eng::Component {
 public:
  std::vector<eng::Handle<eng::GameObject>> arrayOfThreadPoints;

  void onStart() override;
  void onUpdate() override;

 private:
  int length = 0;
};

}  // namespace vet
