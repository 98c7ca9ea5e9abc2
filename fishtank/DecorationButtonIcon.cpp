/*
 * Runs one button that offers a decoration option for a slot and shows it as priced, owned or in
 * use. Init comes first: it stores the option, slot and index, hooks up the clicks and paints the
 * button through UpdateState. Choose and Buy do not change the decoration themselves; they raise
 * OnDecorationDataChanged and leave that to its listeners. A purchase ends in a callback, which
 * copes with the button having gone by then.
 */
#include "fishtank/DecorationButtonIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankDecorationData.h"
#include "fishtank/FishTankPopup.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

namespace Kestrel::FishTank {

namespace {

using Kestrel::Distribution::Localization;
namespace LocKeys = Kestrel::Distribution::LocKeys;

void setColor(sc::Image* image, sc::Color color) {
  if (image) image->setColor(color);
}

void setShown(sc::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// Without a popup the balance counts as 0, so any price above 0 shows as out of reach.
int moneyHeld() {
  const FishTankPopup* popup = FishTankPopup::Instance();
  return popup ? popup->m_Wallet.balance() : 0;
}

}  // namespace

void DecorationButtonIcon::Init(std::shared_ptr<FishTankDecorationData> option, FishTankDecoration& slot, int index) {
  option_ = std::move(option);
  slot_ = slot;
  index_ = index;
  if (sc::Button* icon = m_IconButton.get()) listen(icon->onClick, [this] { Choose(); });
  if (sc::Button* buy = m_BuyButton.get()) listen(buy->onClick, [this] { Buy(); });
  // A painted picture as it was painted; otherwise a swatch of the option's colour with its glyph.
  const std::string picture = option_->IconSprite();
  if (sc::Image* icon = m_Icon.get()) {
    if (!picture.empty()) {
      sc::UiSprite sprite;
      sprite.name = picture;
      sprite.size = {kPictureSize, kPictureSize};
      icon->setSprite(sprite);
      // Drawn no larger than it stays sharp.
      if (auto* area = icon->gameObject().getComponent<sc::RectTransform>())
        area->setSizeDelta(sc::Vec2(kPictureSize * kPictureStretch));
    }
    // White leaves a painted picture's colours unchanged, while the option's colour fills the
    // swatch.
    icon->setColor(picture.empty() ? option_->m_Color : sc::Color::white());
  }
  if (sc::Text* glyph = m_IconGlyph.get()) glyph->setText(picture.empty() ? option_->m_Glyph : std::string());
  UpdateState();
}

void DecorationButtonIcon::OnDestroy() {
  // The callback captures this button, so it must not stay subscribed once the button is
  // destroyed.
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>()) sdk->UnsubscribeOnRewardedVideoLoaded(videoLoaded_);
  dropListeners();
}

void DecorationButtonIcon::ShowVideoPrice() {
  if (sc::Text* text = m_BuyText.get()) text->setText(Localization::GetTranslation(LocKeys::Free));
  setShown(m_VideoIcon.get(), true);
  if (sc::Image* currency = m_CurrencyIcon.get()) currency->gameObject().setActive(false);
  const bool available = Kestrel::Distribution::PylonHandler::IsRewardedAvailable();
  setColor(m_BuyBackground.get(), available ? kVideoColor : kInactiveColor);
  auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>();
  if (available) {
    if (sdk) sdk->UnsubscribeOnRewardedVideoLoaded(videoLoaded_);
  } else if (!subscribed_ && sdk) {
    // When a video has loaded, the callback comes back here to repaint the price.
    videoLoaded_ = sdk->SubscribeOnRewardedVideoLoaded([this](bool) {
      subscribed_ = true;
      ShowVideoPrice();
    });
  }
}

void DecorationButtonIcon::ShowPrice() {
  if (option_->m_IsRV) {
    ShowVideoPrice();
  } else {
    if (sc::Text* text = m_BuyText.get()) text->setText(std::to_string(option_->m_Price));
    setShown(m_VideoIcon.get(), false);
    if (sc::Image* currency = m_CurrencyIcon.get()) currency->gameObject().setActive(true);
    // Holding exactly the price is enough: at a price of 100, 100 shows the money colour and 99
    // the inactive one. Only the colour changes; the button stays active either way.
    setColor(m_BuyBackground.get(), moneyHeld() < option_->m_Price ? kInactiveColor : kMoneyColor);
  }
  if (sc::Button* buy = m_BuyButton.get()) buy->gameObject().setActive(true);
  if (sc::Button* icon = m_IconButton.get()) icon->setInteractable(false);
  if (sc::Text* label = m_Label.get()) label->setText({});
  setColor(m_Outline.get(), kIdleColor);
}

// Paints in layers: first the look of an option for sale, then the changes for an owned one, then
// those for one in use. Each layer overrides the one before, so the order matters. Before Init
// there is no option and nothing is painted.
void DecorationButtonIcon::UpdateState() {
  if (!option_) return;
  ShowPrice();
  const auto& record = option_->SaveInfo;
  if (record.IsUnlocked) {
    if (sc::Button* buy = m_BuyButton.get()) buy->gameObject().setActive(false);
    if (sc::Text* label = m_Label.get()) label->setText(Localization::GetTranslation(LocKeys::Choose));
    if (sc::Button* icon = m_IconButton.get()) icon->setInteractable(true);
  }
  if (!record.IsUsed) return;
  if (sc::Button* buy = m_BuyButton.get()) buy->gameObject().setActive(false);
  if (sc::Button* icon = m_IconButton.get()) icon->setInteractable(false);
  setColor(m_Outline.get(), kActiveColor);
  if (sc::Text* label = m_Label.get()) label->setText(Localization::GetTranslation(LocKeys::Equipped));
  if (sc::Image* icon = m_Icon.get()) {
    sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
    sc::Transform& bump = icon->transform();
    // A repaint may arrive in the middle of a bump. Stopping it and resetting the scale makes each
    // bump start from 1, rise to 1.1 and return within 0.2 seconds.
    tweens.killAllOf(bump);
    bump.setLocalScale(sc::Vec3(1.0f));
    sc::SequenceHandle sequence = tweens.sequence(*this);
    sequence.append(tweens.scaleTo(bump, sc::Vec3(1.1f), 0.1f));
    sequence.append(tweens.scaleTo(bump, sc::Vec3(1.0f), 0.1f));
  }
}

void DecorationButtonIcon::Choose() {
  // A click does nothing once the slot has gone.
  if (FishTankDecoration* slot = slot_.get()) FishTankDecorationData::OnDecorationDataChanged.raise(*option_, *slot, index_);
}

void DecorationButtonIcon::Buy() {
  const FishTankPopup* popup = FishTankPopup::Instance();
  const TankWallet wallet = popup ? popup->m_Wallet : TankWallet{};
  // The answer may come after the button is destroyed, so the callback holds a reference to check
  // and its own share of the option instead of using this.
  const sc::Ref<DecorationButtonIcon> self(*this);
  option_->RequestPurchase(wallet, [self, option = option_](bool bought) {
    if (!bought) return;
    DecorationButtonIcon* button = self.get();
    FishTankDecoration* slot = button ? button->slot_.get() : nullptr;
    // Listeners hear the choice while the option is not yet owned: that is how a purchase is told
    // from a choice.
    if (slot) FishTankDecorationData::OnDecorationDataChanged.raise(*option, *slot, button->index_);
    // The purchase is recorded and saved even if the button or slot has gone. The repaint comes
    // last because it reads the record changed here.
    option->SaveInfo.IsUnlocked = true;
    option->Save();
    if (button) button->UpdateState();
  });
}

}  // namespace Kestrel::FishTank
