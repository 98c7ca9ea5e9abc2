#pragma once
// The "Fish Care" slot: its level, 1 to 100, is how many fish the tank holds. The level is kept
// under "UpgradeLevelKey"; raising it tells the tank (OnFishTankUpgraded) and shows the new level
// on the slot's model. Its options are looks only: none is ever chosen or saved as shown.

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "fishtank/FishTankDecoration.h"

namespace sc {
class Text;
}

namespace Kestrel::FishTank {

class FTD_WaterCleaner : public FishTankDecoration {
 public:
  static constexpr const char* c_UpgradeLevelKey = "UpgradeLevelKey";
  static constexpr int kMaxUpgrade = 100;
  static inline sc::Event<int> OnFishTankUpgraded;

  // How the price of the next level grows, over the level's share of 100.
  sc::AnimationCurve m_PriceCurveEvolution;
  sc::Ref<sc::Text> m_InGameValue;

  // The stored level, 1 when there is none.
  static int StoredUpgradeLevel();

  std::string DecorationName() const override;
  int CurrentIndex() const override { return UpgradeLevel(); }
  // Clamped to 1..100 and stored.
  void CurrentIndex(int index) override { UpgradeLevel(index); }
  void SetCurrentDecorationAs(int index, bool animated) override;
  void SetPosition() override;

  int UpgradeLevel() const { return StoredUpgradeLevel(); }
  void UpgradeLevel(int level);
  // Writes the level on m_InGameValue: the model's own text, or the tag the scene gave it.
  void ShowLevel();
};

}  // namespace Kestrel::FishTank
