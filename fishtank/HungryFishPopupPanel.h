#pragma once
// The food choice inside the tank popup: ordinary food for money, fancy food for a rewarded
// video. Either meal starts the feeding time again ("NEXT_FEED_TIME"), closes the popup and is
// thrown in (OnDefaultFoodThrow / OnFancyFoodThrow: the fish come to eat and happiness rises).
// Food can be given whether or not the fish are hungry yet. The panel pays through the tank
// popup's wallet, which the scene binds to the money counter.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fishtank/FeedingDataScriptableObject.h"
#include "fishtank/TankWallet.h"

namespace sc {
class Button;
class RectTransform;
class Text;
}  // namespace sc

namespace Brindle::UI {

class HungryFishPopupPanel : public sc::Behaviour {
 public:
  static constexpr const char* kFancyFoodPlacement = "Fancy food";
  static inline sc::Event<> OnDefaultFoodThrow;
  static inline sc::Event<> OnFancyFoodThrow;

  Kestrel::FishTank::TankWallet _statusMoneyController;
  FeedingDataScriptableObject feedingData;
  sc::Ref<sc::Button> defaultFeedButton;
  sc::Ref<sc::Text> defaultFeedPriceText;
  sc::Ref<sc::Button> fancyFeedButton;
  sc::Ref<sc::RectTransform> content;
  sc::Ref<sc::Text> nextFeedTime;

  void OnDefaultFeedClick();
  void OnFancyFeedClick();
  void ClosePanel();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowNextFeedTime();
};

}  // namespace Brindle::UI
