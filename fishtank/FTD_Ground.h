#pragma once
// The tank's ground piece, in the middle towards the back.

#include "fishtank/FishTankDecoration.h"

namespace Kestrel::FishTank {

class FTD_Ground : public FishTankDecoration {
 public:
  std::string DecorationName() const override;
  int CurrentIndex() const override { return currentIndex_; }
  void CurrentIndex(int index) override { currentIndex_ = index; }
  void SetCurrentDecorationAs(int index, bool animated) override;
  void SetPosition() override;

 private:
  int currentIndex_ = 0;
};

}  // namespace Kestrel::FishTank
