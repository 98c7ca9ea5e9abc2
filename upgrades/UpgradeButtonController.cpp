/*
 * Keeps an upgrade button in step with the player's money and the level reached on its track. Each
 * money change, and each call to SetUpgradeLevel(), runs CheckIfUpgradeAvailable(), which picks
 * one of three states: buyable, offered at a discount for a video, or locked. That choice sets the
 * interactable flag, the colours and the discount label, while UpdateCostText() writes price and
 * level separately. The purchase itself is not made here; the button's onClick event is where
 * listeners take over.
 */
#include "upgrades/UpgradeButtonController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/StatusMoneyController.h"
#include "services/PylonHandler.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "upgrades/FishermanUpgradeAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brindle::UI {

namespace {

using Kestrel::Distribution::Localization;

constexpr sc::Color kGrey{0.5377358f, 0.5377358f, 0.5377358f, 1.0f};
constexpr sc::Color kGreyFaded{0.5377358f, 0.5377358f, 0.5377358f, 0.5f};
constexpr sc::Color kIconGreen{0.0f, 1.0f, 0.5019608f, 1.0f};

struct VisualState {
  sc::Color icon;
  bool iconShown;
  sc::Color priceLabel;
  sc::Color background;
  sc::Color outline;
  bool purchasable;
};

constexpr VisualState kNormalLook{kIconGreen,
                                  true,
                                  sc::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                  {0.98039216f, 0.6784314f, 0.2509804f, 1.0f},
                                  {0.44313726f, 0.27450982f, 0.019607844f, 1.0f},
                                  true};
// The discount look is bright, but purchasable is false: the main button stays disabled in this
// state, so its purchase animation is set to locked.
constexpr VisualState kDiscountLook{kIconGreen,
                                    true,
                                    kGreyFaded,
                                    {0.41568628f, 0.8901961f, 0.49411765f, 1.0f},
                                    {0.19607843f, 0.60784316f, 0.19607843f, 1.0f},
                                    false};
constexpr VisualState kLockedLook{
    kGrey, false, kGreyFaded, kGrey, {0.2901961f, 0.2901961f, 0.2901961f, 1.0f}, false};

void setActive(sc::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

void setColor(sc::Image* image, sc::Color color) {
  if (image) image->setColor(color);
}

}  // namespace

// ------------------------------------------------------------------ life

void UpgradeButtonController::OnCreate() {
  if (sc::GameObject* label = priceLabel.get()) priceLabelImage = label->getComponent<sc::Image>();
  // Both calls are needed: the first updates the state and colours, the second the price and level
  // texts.
  listen(StatusMoneyController::OnMoneyChanged, [this](int value) {
    CheckIfUpgradeAvailable(value);
    UpdateCostText();
  });
  if (sc::Button* discount = discountButton.get()) listen(discount->onClick, [this] { OnDiscountButtonClick(); });
  if (sc::Button* popup = buttonPopup.get()) listen(popup->onClick, [this] { OpenFishermanPopup(); });
}

void UpgradeButtonController::OpenFishermanPopup() {
  if (showFisherProgressPopup) showFisherProgressPopup(currentUpgradeLevel);
}

void UpgradeButtonController::OnStart() { UpdateCostText(); }

// ------------------------------------------------------------------ the track

Data::UpgradeData UpgradeButtonController::GetCurrentLevelUpgradeData() const {
  const std::vector<Data::UpgradeData>& levels = upgradeData.upgradeDatas;
  // Needed before the clamp, whose upper bound would be -1 on an empty track. On a full track the
  // clamp yields the last entry, so with 10 levels bought out of 10 it reads entry 9.
  if (levels.empty()) return {};
  return levels[static_cast<std::size_t>(std::clamp(currentUpgradeLevel, 0, MaxLevel() - 1))];
}

float UpgradeButtonController::GetUpgradeValueSummary() const {
  const std::vector<Data::UpgradeData>& levels = upgradeData.upgradeDatas;
  // Sums what has been bought so far: at level 3 that is entries 0, 1 and 2. The entry at the
  // current level is the next one for sale and is not counted.
  const int bought = std::clamp(currentUpgradeLevel, 0, MaxLevel());
  float sum = 0.0f;
  for (int i = 0; i < bought; ++i) sum += levels[static_cast<std::size_t>(i)].UpgradeValue();
  return sum;
}

float UpgradeButtonController::GetAllUpgradesValueSummary() const {
  float sum = 0.0f;
  for (const Data::UpgradeData& level : upgradeData.upgradeDatas) sum += level.UpgradeValue();
  return sum;
}

int UpgradeButtonController::Price() const {
  const int price = GetCurrentLevelUpgradeData().UpgradeCost();
  // The reduction applies to the first level only, and the result is returned as a whole number.
  if (decreasePriceIfRVGroup && currentUpgradeLevel == 0) return price / Data::UpgradeData::EconomyFactor();
  return price;
}

int UpgradeButtonController::DiscountPrice() const {
  // Starts from the full upgrade cost, not from Price(), so the first-level reduction plays no
  // part. Fractions are dropped: an index of 0.5 on a cost of 75 gives 37.
  const float discounted = upgradeData.discountIndex * static_cast<float>(GetCurrentLevelUpgradeData().UpgradeCost());
  return static_cast<int>(std::trunc(discounted));
}

bool UpgradeButtonController::IsUpgradeAvailable(int currentMoney) const {
  return currentMoney >= Price() && !IsFull();
}

bool UpgradeButtonController::IsDiscountOffered(int currentMoney) const {
  // A full track has nothing left to sell, whatever the video would cost.
  return !IsUpgradeAvailable(currentMoney) && !IsFull() && Kestrel::Distribution::PylonHandler::IsRewardedAvailable() &&
         Gameplay::GameController::_currentUILevel != 1 && currentMoney >= DiscountPrice();
}

bool UpgradeButtonController::IsDiscountLabelShown() const {
  const sc::GameObject* label = rvForDiscountLabel.get();
  // Asks for the state in the hierarchy, so a label that is active itself but sits under a hidden
  // parent counts as not shown.
  return label && label->activeInHierarchy();
}

// ------------------------------------------------------------------ the button

void UpgradeButtonController::SetUpgradeLevel(int upgradeLevel, int money) {
  // Stored first, because the price, the full check and the texts below are worked out from it.
  currentUpgradeLevel = upgradeLevel;
  // A track can come back below its maximum (a reset, a forced net level): its price shows again.
  setActive(priceLabel.get(), !IsFull());
  // On a full track the check that follows also ends in the locked look, since
  // IsUpgradeAvailable() is false however much money there is.
  if (IsFull()) showMaxLevel();
  CheckIfUpgradeAvailable(money);
  UpdateCostText();
}

void UpgradeButtonController::showMaxLevel() {
  setInteractable(false);
  setTrigger("Disabled");
  isDisabled = true;
}

void UpgradeButtonController::CheckIfUpgradeAvailable(int currentMoney) {
  if (!IsUpgradeAvailable(currentMoney)) {
    showUnavailable(currentMoney);
    return;
  }
  // The animator is told to return to normal only when the button was disabled before. A button
  // that was already enabled needs no work unless it has visual states to repaint.
  if (isDisabled)
    setTrigger("Normal");
  else if (!hasVisualStates)
    return;
  showAvailable();
}

void UpgradeButtonController::showAvailable() {
  SetButtonVisualTo(kNormal);
  isDisabled = false;
  setInteractable(true);
  setActive(rvForDiscountLabel.get(), false);
}

void UpgradeButtonController::showUnavailable(int currentMoney) {
  // Remembered so that the next time the upgrade is affordable, CheckIfUpgradeAvailable() fires
  // the "Normal" trigger.
  isDisabled = true;
  setInteractable(false);
  if (IsDiscountOffered(currentMoney)) {
    SetButtonVisualTo(kDiscount);
    if (sc::Text* discount = discountText.get()) discount->setText(std::to_string(DiscountPrice()));
    setActive(rvForDiscountLabel.get(), true);
    return;
  }
  SetButtonVisualTo(kLocked);
  setActive(rvForDiscountLabel.get(), false);
  // The update label is hidden only on buttons that have a discount label; on others it is left
  // alone.
  if (rvForDiscountLabel) setActive(rvForUpdateLabel.get(), false);
}

void UpgradeButtonController::UpdateCostText() {
  if (sc::Text* cost = costText.get()) cost->setText(FormatPrice(Price()));
  namespace Keys = Kestrel::Distribution::LocKeys;
  // The level shown is one above the stored one, so a track with nothing bought reads as level 1.
  // A full track shows the word for maximum instead.
  if (sc::Text* level = levelTxt.get())
    level->setText(IsFull() ? Localization::GetTranslation(Keys::Max)
                            : Localization::GetTranslationWith(Keys::LevelShort, std::to_string(currentUpgradeLevel + 1)));
}

void UpgradeButtonController::SetButtonVisualTo(std::string_view stateName) {
  // Buttons without visual states keep their scene colours, and their purchase animation is not
  // touched either.
  if (!hasVisualStates) return;
  // A name that is neither kLocked nor kDiscount gets the normal look.
  const VisualState& look = stateName == kLocked ? kLockedLook : stateName == kDiscount ? kDiscountLook : kNormalLook;
  if (sc::Image* icon = upgradeImage.get()) {
    icon->setColor(look.icon);
    icon->setEnabled(look.iconShown);
  }
  setColor(priceLabelImage.get(), look.priceLabel);
  setColor(backgroundColor.get(), look.background);
  setColor(outlineImage.get(), look.outline);
  if (FishermanUpgradeAnimation* animation = m_PurchaseAnimation.get()) {
    if (look.purchasable)
      animation->SetToPurchasable();
    else
      animation->SetToLocked();
  }
}

void UpgradeButtonController::OnDiscountButtonClick() {
  // Raises the main button's event directly, so its listeners run even though showUnavailable()
  // has made that button non-interactable while the discount is offered.
  if (sc::Button* main = button.get()) main->onClick.raise();
}

std::string UpgradeButtonController::FormatPrice(int price) {
  if (price < 1000) return std::to_string(price);
  // From 1000 up, the price is shown in thousands with its decimals kept: 999 stays "999", 1500
  // becomes "1.5k" and 1234 becomes "1.234k".
  return fmt::format("{}k", static_cast<float>(price) / 1000.0f);
}

void UpgradeButtonController::setInteractable(bool interactable) {
  if (sc::Button* main = button.get()) main->setInteractable(interactable);
}

void UpgradeButtonController::setTrigger(std::string_view trigger) {
  if (sc::Animator* buttonAnimator = animator.get()) buttonAnimator->setTrigger(trigger);
}

}  // namespace Brindle::UI
