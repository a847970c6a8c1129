#pragma once
// PonyBath: the pony's bath (activity 13). The sponge comes in and waits for the child; the foam, the water
// and the towel then run in the bath contacts (WashCollision), which hand the tools on and end the bath.
namespace vet {

class HorseWorkingScript;

class PonyBath {
 public:
  explicit PonyBath(HorseWorkingScript& hub) : hub_(hub) {}

  void Start();

 private:
  HorseWorkingScript& hub_;
};

}  // namespace vet
