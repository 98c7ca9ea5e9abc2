/*
 * Sells the tank's next level, either for money from the popup's wallet or for a watched rewarded
 * video. Init keeps the slot and calls Build, which redraws the page from the stored level. Buy
 * reads the level again, raises it through RaiseLevel and calls Build once more. Both pass the
 * current level to NextIsByVideo, so the button shown and the way of paying follow the same rule.
 */
#include "fishtank/FTPC_Upgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishtank/DecorationButtonIcon.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishTankPopup.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <cmath>

namespace Kestrel::FishTank {

namespace {

using Kestrel::Distribution::Localization;
namespace LocKeys = Kestrel::Distribution::LocKeys;

void setShown(sc::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// Falls back to a default wallet while there is no popup, so callers need no null check. The
// reference points into the popup, so use it at once and don't keep it.
const TankWallet& wallet() {
  static const TankWallet none;
  const FishTankPopup* popup = FishTankPopup::Instance();
  return popup ? popup->m_Wallet : none;
}

}  // namespace

void FTPC_Upgrade::OnCreate() {
  if (sc::Button* buy = m_BuyButton.get()) listen(buy->onClick, [this] { Buy(); });
}

// The video callback captures this page by bare pointer, so the subscription must not outlast it.
void FTPC_Upgrade::OnDestroy() {
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>()) sdk->UnsubscribeOnRewardedVideoLoaded(videoLoaded_);
  dropListeners();
}

void FTPC_Upgrade::Init(FishTankDecoration* slot) {
  slot_ = slot;
  Build();
}

// A slot that is gone or of another type still gives the stored level, so the page can be drawn
// without one.
int FTPC_Upgrade::Level() const {
  if (const auto* cleaner = dynamic_cast<const FTD_WaterCleaner*>(slot_.get())) return cleaner->UpgradeLevel();
  return FTD_WaterCleaner::StoredUpgradeLevel();
}

int FTPC_Upgrade::PriceAfter(int level, const FishTankDecoration* slot) {
  const auto* cleaner = dynamic_cast<const FTD_WaterCleaner*>(slot);
  if (!cleaner || cleaner->m_Decorations.empty()) return kLowestPrice;
  const float top = static_cast<float>(cleaner->m_Decorations.front()->m_Price);
  // The curve is read at the next level's share of 100 and held to 0..1. At level 49 it is read at
  // 0.5; if that gives 0.25 and the top price is 1100, the price is 100 + 0.25 * 1000 = 350.
  // Fractions round up.
  const float along = sc::clamp01(cleaner->m_PriceCurveEvolution.evaluate(static_cast<float>(level + 1) / 100.0f));
  return static_cast<int>(std::ceil(sc::lerp(static_cast<float>(kLowestPrice), top, along)));
}

void FTPC_Upgrade::Build() {
  const int level = Level();
  if (sc::Text* info = m_InfoText.get())
    info->setText(Localization::GetTranslationWith(LocKeys::TankLevel, std::to_string(level)) + "\n" +
                  Localization::GetTranslationWith(LocKeys::TankFishCount, std::to_string(level)));
  if (level >= m_MaxUpgrade) {
    if (sc::Text* description = m_Description.get())
      description->setText(Localization::GetTranslation(LocKeys::TankFullyUpgraded));
    if (sc::Button* buy = m_BuyButton.get()) buy->gameObject().setActive(false);
    setShown(m_Arrow.get(), false);
    return;
  }
  if (sc::Text* description = m_Description.get())
    description->setText(Localization::GetTranslation(LocKeys::TankCapacityHint));
  if (sc::Button* buy = m_BuyButton.get()) buy->gameObject().setActive(true);
  // The test is on the current level: going from 3 to 4 takes a video, while 4 to 5 and 5 to 6
  // cost money.
  if (NextIsByVideo(level)) {
    ShowVideoButton();
    return;
  }
  const int price = PriceAfter(level, slot_.get());
  const bool affordable = wallet().balance() >= price;
  if (sc::Text* text = m_BuyText.get()) text->setText(std::to_string(price));
  setShown(m_VideoIcon.get(), false);
  setShown(m_CurrencyIcon.get(), true);
  if (sc::Image* background = m_BuyBackground.get())
    background->setColor(affordable ? DecorationButtonIcon::kMoneyColor : DecorationButtonIcon::kInactiveColor);
  setShown(m_Arrow.get(), affordable);
}

// Colour and arrow follow whether a video is ready at the moment of the call, so Build has to run
// again for a change to show.
void FTPC_Upgrade::ShowVideoButton() {
  if (sc::Text* text = m_BuyText.get()) text->setText(Localization::GetTranslation(LocKeys::Free));
  setShown(m_VideoIcon.get(), true);
  setShown(m_CurrencyIcon.get(), false);
  auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>();
  if (Kestrel::Distribution::PylonHandler::IsRewardedAvailable()) {
    if (sc::Image* background = m_BuyBackground.get()) background->setColor(DecorationButtonIcon::kVideoColor);
    setShown(m_Arrow.get(), true);
    if (sdk) sdk->UnsubscribeOnRewardedVideoLoaded(videoLoaded_);
    return;
  }
  if (sc::Image* background = m_BuyBackground.get()) background->setColor(DecorationButtonIcon::kInactiveColor);
  setShown(m_Arrow.get(), false);
  if (subscribed_ || !sdk) return;
  subscribed_ = true;
  videoLoaded_ = sdk->SubscribeOnRewardedVideoLoaded([this](bool) { Build(); });
}

void FTPC_Upgrade::Buy() {
  const int level = Level();
  if (level + 1 > m_MaxUpgrade) return;
  if (NextIsByVideo(level)) {
    // A video watched to its end pays even when the page was closed meanwhile.
    const sc::Ref<FTPC_Upgrade> self(*this);
    // Copied out of the member because the callback may run after this page is gone; RaiseLevel is
    // static for the same reason.
    const sc::Ref<FishTankDecoration> slot = slot_;
    Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
        [self, slot](bool watched) {
          if (!watched) return;
          RaiseLevel(slot.get());
          if (FTPC_Upgrade* page = self.get()) page->Build();
        },
        "RV_FT_Upgrade");
    return;
  }
  // Checked before paying, since RaiseLevel does nothing for another kind of slot and the money
  // would already be spent.
  if (!dynamic_cast<FTD_WaterCleaner*>(slot_.get())) return;
  // Uses the same price call as Build, with the level before the raise, so an unchanged level
  // costs what the button says.
  if (!wallet().TryPay(PriceAfter(level, slot_.get()))) return;
  RaiseLevel(slot_.get());
  Build();
}

void FTPC_Upgrade::RaiseLevel(FishTankDecoration* slot) {
  auto* cleaner = dynamic_cast<FTD_WaterCleaner*>(slot);
  if (!cleaner) return;
  // Starts from the level stored now, not the one the page last showed. OnFishTankUpgraded goes
  // out inside this call, so its listeners hear of the raise before those of
  // OnFishTankCapacityUpgrade.
  cleaner->UpgradeLevel(cleaner->UpgradeLevel() + 1);
  OnFishTankCapacityUpgrade.raise();
}

namespace {
[[maybe_unused]] const bool kFTPC_UpgradeStaticsOwned =
    sc::StaticState::registerReset("FTPC_Upgrade", [] { FTPC_Upgrade::OnFishTankCapacityUpgrade.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
