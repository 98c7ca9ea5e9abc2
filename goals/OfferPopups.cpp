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

#include <string>
#include <string_view>

namespace Brindle::UI {

namespace {

namespace Keys = Kestrel::Distribution::LocKeys;

constexpr Placement kCard{{0.5f, 0.55f}, {0.0f, 0.0f}, {940.0f, 900.0f}};
constexpr Placement kMainButton{{0.5f, 0.285f}, {0.0f, 0.0f}, {760.0f, 170.0f}};
constexpr Placement kMinorButton{{0.5f, 0.095f}, {0.0f, 0.0f}, {560.0f, 120.0f}};
constexpr int kTitleSize = 84;
constexpr int kMainButtonText = 70;
constexpr int kMinorButtonText = 52;

sc::RectTransform& addCardTitle(sc::RectTransform& card, std::string_view key) {
  sc::RectTransform& title = addPlaced(card, "Title", {{0.5f, 0.9f}, {0.0f, 0.0f}, {860.0f, 150.0f}});
  addTranslatedLabel(title, "Text", key, kTitleSize, Palette::kGold);
  return title;
}

sc::RectTransform& addCardIcon(sc::RectTransform& card, std::string_view spriteName) {
  sc::RectTransform& icon = addPlaced(card, "Icon", {{0.5f, 0.7f}, {0.0f, 0.0f}, {150.0f, 150.0f}});
  addKitImage(icon, spriteName).setRaycastTarget(false);
  return icon;
}

// Between the main button and `top`, a fraction of the card's height.
sc::RectTransform& addDescriptionArea(sc::RectTransform& card, float top) {
  sc::RectTransform& area = card.addChild("Description");
  area.setAnchors({0.06f, 0.39f}, {0.94f, top});
  area.setSizeDelta({0.0f, 0.0f});
  return area;
}

// An offer's controller on an always-active holder, and its card on a backdrop that the
// controller shows and hides (hidden from the start).
template <typename Controller>
struct PopupParts {
  Controller& controller;
  sc::GameObject& body;
  sc::RectTransform& card;
};

template <typename Controller>
PopupParts<Controller> addPopup(sc::RectTransform& popups, std::string holderName, std::string bodyName,
                                std::string_view titleKey) {
  sc::RectTransform& holder = addOfferHolder(popups, std::move(holderName));
  Controller& controller = holder.gameObject().addComponent<Controller>();
  sc::RectTransform& body = addOfferBackdrop(holder, std::move(bodyName));
  sc::RectTransform& card = addOfferCard(body, kCard);
  addCardTitle(card, titleKey);
  body.gameObject().setActive(false);
  return {controller, body.gameObject(), card};
}

void buildOutOfEnergyPanel(sc::RectTransform& popups) {
  auto [panel, body, card] =
      addPopup<RV_OutOfEnergyPanelController>(popups, "OutOfEnergyOffer", "OutOfEnergyPanel", Keys::LevelFailed);
  panel.content = body;
  panel.initialPlayerData = Data::InitialPlayerDataScriptableObject::Load(Gameplay::Runtime::assets());
  panel._description = addLabel(addDescriptionArea(card, 0.8f), "Text", 58, sc::UiAlignment::Center);
  panel.requestVideoButton =
      addTranslatedButton(card, "OutOfEnergyVideoButton", "ButtonGreen", kMainButton, Keys::Revive, kMainButtonText);
  panel.tryAgainButton =
      addTranslatedButton(card, "OutOfEnergyTryAgainButton", "ButtonBlue", kMainButton, Keys::TryAgain, kMainButtonText);
  panel.skipRewardButton =
      addTranslatedButton(card, "OutOfEnergySkipButton", "ButtonGrey", kMinorButton, Keys::NoThanks, kMinorButtonText);
}

void buildNetTooSmallOffer(sc::RectTransform& popups) {
  auto [popup, body, card] =
      addPopup<RV_NetTooSmallPopup>(popups, "NetTooSmallOffer", "NetTooSmallOfferPanel", Keys::NetTooSmall);
  popup._content = body;
  addCardIcon(card, "Badge");
  addTranslatedLabel(addDescriptionArea(card, 0.6f), "Text", Keys::BiggerNet, 58);
  popup._requestVideoButton = addTranslatedButton(card, "NetTooSmallVideoButton", "ButtonGreen", kMainButton,
                                                  Keys::WatchVideo, kMainButtonText);
  popup._noThanksButton = addTranslatedButton(card, "NetTooSmallNoThanksButton", "ButtonGrey", kMinorButton,
                                              Keys::NoThanks, kMinorButtonText);
}

void buildPlainNetTooSmallPopup(sc::RectTransform& popups) {
  auto [popup, body, card] =
      addPopup<NetTooSmallPopup>(popups, "NetTooSmallPlainPopup", "NetTooSmallPlainPanel", Keys::NetTooSmall);
  popup._content = body;
  addCardIcon(card, "Badge");
  popup._upgradeButton =
      addTranslatedButton(card, "NetTooSmallUpgradeButton", "ButtonGreen", kMainButton, Keys::Upgrade, kMainButtonText);
  popup._lockedUpgradeButton = addTranslatedButton(card, "NetTooSmallLockedButton", "ButtonGrey", kMainButton,
                                                   Keys::LevelUpToUnlock, kMinorButtonText);
}

}  // namespace

void buildOfferPopups(sc::World& world, sc::RectTransform& popups) {
  // The controllers bind their buttons when created: only once the whole layout stands.
  sc::ConstructionScope scope(world);
  buildPlainNetTooSmallPopup(popups);
  buildNetTooSmallOffer(popups);
  buildOutOfEnergyPanel(popups);
}

}  // namespace Brindle::UI
