#pragma once
// One upgrade track on the upgrade panel: its level, its price and the button that buys it. The
// button colours itself by what the money held allows: "Normal" (affordable), "Discount" (short of
// money, but a rewarded video would sell it at the discount price) or "Locked". A full track shows
// "max" and cannot be bought.
//
// Prices: the next level's cost times the economy factor; a track laid out with
// decreasePriceIfRVGroup sells its first level at the base cost. The discount price is
// discountIndex times the multiplied price, truncated.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "upgrades/UpgradeScriptableObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace sc {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Brindle::UI {

class FishermanUpgradeAnimation;

class UpgradeButtonController : public sc::Behaviour {
 public:
  static constexpr std::string_view kNormal = "Normal";
  static constexpr std::string_view kDiscount = "Discount";
  static constexpr std::string_view kLocked = "Locked";

  // --- scene layout (every element but button may be absent) ---
  sc::Ref<sc::Image> outlineImage;
  sc::Ref<sc::Button> button;
  sc::Ref<sc::Image> backgroundColor;
  sc::Ref<sc::Image> upgradeImage;
  sc::Ref<sc::Animator> animator;
  sc::Ref<sc::Text> costText;
  sc::Ref<sc::Text> discountText;
  Data::UpgradeScriptableObject upgradeData;
  sc::Ref<FishermanUpgradeAnimation> m_PurchaseAnimation;
  sc::Ref<sc::Text> levelTxt;
  bool decreasePriceIfRVGroup = false;
  sc::Ref<sc::GameObject> priceLabel;
  sc::Ref<sc::GameObject> rvForUpdateLabel;
  sc::Ref<sc::GameObject> rvForDiscountLabel;
  sc::Ref<sc::Button> discountButton;
  // The optional second button that opens the fisher's progression popup, and how it is opened
  // (handed over by the panel's builder; nothing happens without it).
  sc::Ref<sc::Button> buttonPopup;
  std::function<void(int level)> showFisherProgressPopup;
  // The colour states belong to the experienced fisher's panel; the classic one keeps its look.
  bool hasVisualStates = false;

  // --- state ---
  int currentUpgradeLevel = 0;
  bool isDisabled = false;

  sc::Image* UpgradeImage() const { return upgradeImage.get(); }
  sc::Text* CostText() const { return costText.get(); }
  const Data::UpgradeScriptableObject& UpgradeData() const { return upgradeData; }
  sc::GameObject* RVForDiscountLabel() const { return rvForDiscountLabel.get(); }
  bool DecreasePriceIfRVGroup() const { return decreasePriceIfRVGroup; }
  int CurrentUpgradeLevel() const { return currentUpgradeLevel; }
  bool IsDisabled() const { return isDisabled; }
  void IsDisabled(bool disabled) { isDisabled = disabled; }

  // --- the track ---
  // The level bought next, or the last one once the track is full (an empty record for a track
  // without levels).
  Data::UpgradeData GetCurrentLevelUpgradeData() const;
  float GetUpgradeValueSummary() const;
  float GetAllUpgradesValueSummary() const;
  int MaxLevel() const { return static_cast<int>(upgradeData.upgradeDatas.size()); }
  bool IsFull() const { return currentUpgradeLevel >= MaxLevel(); }
  // What the next level costs, the first-level rule included: the price shown and charged.
  int Price() const;
  // The price paid after a rewarded video: discountIndex times the multiplied price.
  int DiscountPrice() const;
  bool IsUpgradeAvailable(int currentMoney) const;
  // Short of money on a track that is not full, a video ready and past the first level number.
  bool IsDiscountOffered(int currentMoney) const;
  bool IsDiscountLabelShown() const;

  // --- the button ---
  void SetUpgradeLevel(int upgradeLevel, int money);
  void ForceUpgradeLevel(int upgradeLevel) { currentUpgradeLevel = upgradeLevel; }
  void CheckIfUpgradeAvailable(int currentMoney);
  void UpdateCostText();
  void SetButtonVisualTo(std::string_view stateName);
  void OnDiscountButtonClick();
  void OpenFishermanPopup();

  // "999", "1k", "2.5k", "12k".
  static std::string FormatPrice(int price);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void showMaxLevel();
  void showAvailable();
  void showUnavailable(int currentMoney);
  void setInteractable(bool interactable);
  void setTrigger(std::string_view trigger);

  sc::Ref<sc::Image> priceLabelImage;
};

}  // namespace Brindle::UI
