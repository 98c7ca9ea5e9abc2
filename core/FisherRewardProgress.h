#pragma once
// Something a fisher level hands out: a new place, a new species or more energy. Each shows an
// icon and a line on its progression card, and gives itself when the level is reached.

#include <string>
#include <string_view>

namespace Brindle::Gameplay {

class FisherRewardProgress {
 public:
  virtual ~FisherRewardProgress() = default;

  virtual const std::string& Icon() const = 0;
  virtual void Icon(std::string icon) = 0;
  virtual void GiveReward() = 0;
  // The card's line, in English: the key of its translation.
  virtual std::string_view Name() const = 0;
};

}  // namespace Brindle::Gameplay
