#include "goals/OfferPopups.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "goals/NetTooSmallPopup.h"
#include "goals/OfferWidgets.h"
#include "goals/RV_NetTooSmallPopup.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "ui/localization/LocKeys.h"

namespace Brindle::UI {

namespace {

namespace Keys = Kestrel::Distribution::LocKeys;

constexpr Placement kCard{{0.5f, 0.55f}, {0.0f, 0.0f}, {940.0f, 860.0f}};
constexpr Placement kMainButton{{0.5f, 0.3f}, {0.0f, 0.0f}, {760.0f, 180.0f}};
constexpr Placement kMinorButton{{0.5f, 0.1f}, {0.0f, 0.0f}, {560.0f, 120.0f}};
constexpr int kTitleSize = 84;
constexpr int kMainButtonText = 70;
constexpr int kMinorButtonText = 52;

sc::RectTransform& addCardTitle(sc::RectTransform& card, std::string_view key) {
  sc::RectTransform& title = addPlaced(card, "Title", {{0.5f, 0.9f}, {0.0f, 0.0f}, {860.0f, 150.0f}});
  addTranslatedLabel(title, "Text", key, kTitleSize, Palette::kGold);
  return title;
}

sc::RectTransform& addCardIcon(sc::RectTransform& card, std::string_view spriteName) {
  sc::RectTransform& icon = addPlaced(card, "Icon", {{0.5f, 0.7f}, {0.0f, 0.0f}, {170.0f, 170.0f}});
  addKitImage(icon, spriteName).setRaycastTarget(false);
  return icon;
}

sc::Text& addDescription(sc::RectTransform& card) {
  sc::RectTransform& area = addPlaced(card, "Description", {{0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 200.0f}});
  return addLabel(area, "Text", 54, sc::UiAlignment::Center);
}

void buildOutOfEnergyPanel(sc::RectTransform& popups) {
  sc::RectTransform& holder = addOfferHolder(popups, "OutOfEnergyOffer");
  auto& panel = holder.gameObject().addComponent<RV_OutOfEnergyPanelController>();
  panel.initialPlayerData = Data::InitialPlayerDataScriptableObject::Load(Gameplay::Runtime::assets());
  sc::RectTransform& body = addOfferBackdrop(holder, "OutOfEnergyPanel");
  panel.content = body.gameObject();
  sc::RectTransform& card = addOfferCard(body, kCard);
  addCardTitle(card, Keys::OutOfEnergy);
  addCardIcon(card, "Star");
  panel._description = addDescription(card);
  panel.requestVideoButton =
      addTranslatedButton(card, "OutOfEnergyVideoButton", "ButtonGreen", kMainButton, Keys::Revive, kMainButtonText);
  panel.tryAgainButton =
      addTranslatedButton(card, "OutOfEnergyTryAgainButton", "ButtonBlue", kMainButton, Keys::TryAgain, kMainButtonText);
  panel.skipRewardButton =
      addTranslatedButton(card, "OutOfEnergySkipButton", "ButtonGrey", kMinorButton, Keys::NoThanks, kMinorButtonText);
  body.gameObject().setActive(false);
}

void buildNetTooSmallOffer(sc::RectTransform& popups) {
  sc::RectTransform& holder = addOfferHolder(popups, "NetTooSmallOffer");
  auto& popup = holder.gameObject().addComponent<RV_NetTooSmallPopup>();
  sc::RectTransform& body = addOfferBackdrop(holder, "NetTooSmallOfferPanel");
  popup._content = body.gameObject();
  sc::RectTransform& card = addOfferCard(body, kCard);
  addCardTitle(card, Keys::NetTooSmall);
  addCardIcon(card, "Badge");
  sc::RectTransform& advice = addPlaced(card, "Description", {{0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 200.0f}});
  addTranslatedLabel(advice, "Text", Keys::BiggerNet, 54);
  popup._requestVideoButton = addTranslatedButton(card, "NetTooSmallVideoButton", "ButtonGreen", kMainButton,
                                                  Keys::WatchVideo, kMainButtonText);
  popup._noThanksButton = addTranslatedButton(card, "NetTooSmallNoThanksButton", "ButtonGrey", kMinorButton,
                                              Keys::NoThanks, kMinorButtonText);
  body.gameObject().setActive(false);
}

void buildPlainNetTooSmallPopup(sc::RectTransform& popups) {
  sc::RectTransform& holder = addOfferHolder(popups, "NetTooSmallPlainPopup");
  auto& popup = holder.gameObject().addComponent<NetTooSmallPopup>();
  sc::RectTransform& body = addOfferBackdrop(holder, "NetTooSmallPlainPanel");
  popup._content = body.gameObject();
  sc::RectTransform& card = addOfferCard(body, kCard);
  addCardTitle(card, Keys::NetTooSmall);
  addCardIcon(card, "Badge");
  popup._upgradeButton =
      addTranslatedButton(card, "NetTooSmallUpgradeButton", "ButtonGreen", kMainButton, Keys::Upgrade, kMainButtonText);
  popup._lockedUpgradeButton = addTranslatedButton(card, "NetTooSmallLockedButton", "ButtonGrey", kMainButton,
                                                   Keys::LevelUpToUnlock, kMinorButtonText);
  body.gameObject().setActive(false);
}

}  // namespace

void buildOfferPopups(sc::World&, sc::RectTransform& popups) {
  buildPlainNetTooSmallPopup(popups);
  buildNetTooSmallOffer(popups);
  buildOutOfEnergyPanel(popups);
}

}  // namespace Brindle::UI
