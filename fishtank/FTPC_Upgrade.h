#pragma once
// The capacity page: the tank's level and how many fish it holds, and the next level's price
// (every third level by video instead). At level 100 it says the tank is fully upgraded and
// offers nothing more.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fishtank/FishTankPopupContent.h"

namespace sc {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Kestrel::FishTank {

class FTD_WaterCleaner;

class FTPC_Upgrade : public FishTankPopupContent {
 public:
  static constexpr int m_MaxUpgrade = 100;
  static constexpr int kLowestPrice = 100;
  static inline sc::Event<> OnFishTankCapacityUpgrade;

  sc::Ref<sc::Text> m_InfoText;
  sc::Ref<sc::Text> m_Description;
  sc::Ref<sc::Button> m_BuyButton;
  sc::Ref<sc::Image> m_BuyBackground;
  sc::Ref<sc::Text> m_BuyText;
  sc::Ref<sc::GameObject> m_Arrow;
  sc::Ref<sc::GameObject> m_VideoIcon;
  sc::Ref<sc::GameObject> m_CurrencyIcon;

  void Init(FishTankDecoration* slot) override;
  // The money price of the level after `level`: 100 up to the slot's top price along its curve.
  static int PriceAfter(int level, const FishTankDecoration* slot);
  static bool NextIsByVideo(int level) { return level % 3 == 0; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Build();
  void ShowVideoButton();
  void Buy();
  static void RaiseLevel(FishTankDecoration* slot);
  int Level() const;

  sc::Ref<FishTankDecoration> slot_;
  sc::Connection videoLoaded_;
  bool subscribed_ = false;
};

}  // namespace Kestrel::FishTank
