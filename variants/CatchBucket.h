#pragma once
// What the catch tally of the idle-arcade variant needs of the fisherman's bucket: its room and a
// place to put each tallied fish. The yard's bucket behaviour implements it; the idle-arcade
// tally holds that behaviour.

#include <string>

namespace Brindle::Gameplay {

class CatchBucket {
 public:
  virtual int MaxCapacity() const = 0;
  virtual int GetFishesCount() const = 0;
  // False when the bucket had no place left for the fish.
  virtual bool TryAddFish(const std::string& fishName, int price) = 0;

 protected:
  ~CatchBucket() = default;
};

}  // namespace Brindle::Gameplay
