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

// The card reads from the top: title, the offer's picture on a plate, what the offer gives, the
// video button and the way out. The pieces hang from the card's top or stand on its bottom; the
// description fills the band between the picture and the main button.
constexpr Placement kCard{{0.5f, 0.525f}, {0.0f, 0.0f}, {940.0f, 960.0f}};
constexpr Placement kTitle{{0.5f, 1.0f}, {0.0f, -25.0f}, {840.0f, 140.0f}};
constexpr Placement kPicture{{0.5f, 1.0f}, {0.0f, -180.0f}, {180.0f, 180.0f}};
constexpr Placement kMainButton{{0.5f, 0.0f}, {0.0f, 205.0f}, {760.0f, 170.0f}};
constexpr Placement kMinorButton{{0.5f, 0.0f}, {0.0f, 35.0f}, {560.0f, 120.0f}};
constexpr float kDescriptionBottom = 400.0f / 960.0f;
constexpr float kDescriptionTop = 585.0f / 960.0f;
constexpr int kTitleSize = 84;
constexpr int kDescriptionSize = 58;
constexpr int kMainButtonText = 70;
constexpr int kMinorButtonText = 52;
// The plate has the colours of the upgrade cards, whose icons the offers show.
constexpr sc::Color kPlate{0.13f, 0.42f, 0.72f, 1.0f};
constexpr float kPlateCorner = 44.0f;
constexpr float kPlateBorder = 5.0f;
constexpr float kPictureMargin = 22.0f;
constexpr float kMarkSize = 68.0f;
constexpr sc::Color kMarkColor{0.30f, 0.78f, 0.36f, 1.0f};
constexpr std::string_view kBiggerMark = "\u25B2";
constexpr std::string_view kRefillMark = "+";

constexpr std::string_view kNetPicture = "icons/items/UpgradeNet";
constexpr std::string_view kEnergyPicture = "icons/items/UpgradeEnergy";

// Long translations shrink rather than run off the card.
sc::Text& fitInside(sc::Text& label, int smallest) {
  label.setBestFit(true, smallest);
  return label;
}

sc::RectTransform& addCardTitle(sc::RectTransform& card, std::string_view key) {
  sc::RectTransform& title = addPlaced(card, "Title", kTitle);
  fitInside(addTranslatedLabel(title, "Text", key, kTitleSize, Palette::kGold), kTitleSize / 2);
  return title;
}

// An upgrade's icon on a plate, with a green mark on its corner saying what the video does to it.
sc::RectTransform& addCardPicture(sc::RectTransform& card, std::string_view sprite, std::string_view mark) {
  sc::RectTransform& plate = addPlaced(card, "Icon", kPicture);
  addRoundedPanel(plate, kPlate, kPlateCorner, kPlateBorder).setRaycastTarget(false);
  sc::RectTransform& icon = addStretched(plate, "Picture", kPictureMargin);
  sc::Image& image = icon.gameObject().addComponent<sc::Image>();
  image.setSprite({std::string(sprite), {128.0f, 128.0f}, sc::Vec4(0.0f)});
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  sc::RectTransform& badge = addPlaced(plate, "Mark", {{1.0f, 1.0f}, {kMarkSize * 0.35f, kMarkSize * 0.35f}, sc::Vec2(kMarkSize)});
  addRoundedPanel(badge, kMarkColor, kMarkSize * 0.5f, kPlateBorder).setRaycastTarget(false);
  addLabel(badge, "Text", 44, sc::UiAlignment::Center).setText(std::string(mark));
  return plate;
}

// Between the picture and the main button.
sc::RectTransform& addDescriptionArea(sc::RectTransform& card) {
  sc::RectTransform& area = card.addChild("Description");
  area.setAnchors({0.06f, kDescriptionBottom}, {0.94f, kDescriptionTop});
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

RV_OutOfEnergyPanelController& buildOutOfEnergyPanel(sc::RectTransform& popups) {
  auto [panel, body, card] =
      addPopup<RV_OutOfEnergyPanelController>(popups, "OutOfEnergyOffer", "OutOfEnergyPanel", Keys::OutOfEnergy);
  panel.content = body;
  panel.initialPlayerData = Data::InitialPlayerDataScriptableObject::Load(Gameplay::Runtime::assets());
  addCardPicture(card, kEnergyPicture, kRefillMark);
  panel._description = fitInside(addLabel(addDescriptionArea(card), "Text", kDescriptionSize, sc::UiAlignment::Center),
                                 kDescriptionSize / 2);
  panel.requestVideoButton =
      addTranslatedButton(card, "OutOfEnergyVideoButton", "ButtonGreen", kMainButton, Keys::Revive, kMainButtonText);
  addVideoMark(*panel.requestVideoButton.get());
  // Out of energy once more: the advice to upgrade, and the way to the upgrades first.
  panel.upgradeButton =
      addTranslatedButton(card, "OutOfEnergyUpgradeButton", "ButtonGreen", kMainButton, Keys::Upgrade, kMainButtonText);
  panel.tryAgainButton =
      addTranslatedButton(card, "OutOfEnergyTryAgainButton", "ButtonBlue", kMinorButton, Keys::TryAgain, kMinorButtonText);
  panel.skipRewardButton =
      addTranslatedButton(card, "OutOfEnergySkipButton", "ButtonGrey", kMinorButton, Keys::NoThanks, kMinorButtonText);
  return panel;
}

RV_NetTooSmallPopup& buildNetTooSmallOffer(sc::RectTransform& popups) {
  auto [popup, body, card] =
      addPopup<RV_NetTooSmallPopup>(popups, "NetTooSmallOffer", "NetTooSmallOfferPanel", Keys::NetTooSmall);
  popup._content = body;
  addCardPicture(card, kNetPicture, kBiggerMark);
  fitInside(addTranslatedLabel(addDescriptionArea(card), "Text", Keys::BiggerNet, kDescriptionSize), kDescriptionSize / 2);
  popup._requestVideoButton = addTranslatedButton(card, "NetTooSmallVideoButton", "ButtonGreen", kMainButton,
                                                  Keys::WatchVideo, kMainButtonText);
  addVideoMark(*popup._requestVideoButton.get());
  popup._noThanksButton = addTranslatedButton(card, "NetTooSmallNoThanksButton", "ButtonGrey", kMinorButton,
                                              Keys::NoThanks, kMinorButtonText);
  return popup;
}

NetTooSmallPopup& buildPlainNetTooSmallPopup(sc::RectTransform& popups) {
  auto [popup, body, card] =
      addPopup<NetTooSmallPopup>(popups, "NetTooSmallPlainPopup", "NetTooSmallPlainPanel", Keys::NetTooSmall);
  popup._content = body;
  addCardPicture(card, kNetPicture, kBiggerMark);
  popup._upgradeButton =
      addTranslatedButton(card, "NetTooSmallUpgradeButton", "ButtonGreen", kMainButton, Keys::Upgrade, kMainButtonText);
  popup._lockedUpgradeButton = addTranslatedButton(card, "NetTooSmallLockedButton", "ButtonGrey", kMainButton,
                                                   Keys::LevelUpToUnlock, kMinorButtonText);
  return popup;
}

}  // namespace

OfferPopupParts buildOfferPopups(sc::World& world, sc::RectTransform& popups) {
  // The controllers bind their buttons when created: only once the whole layout stands.
  sc::ConstructionScope scope(world);
  OfferPopupParts parts;
  parts.netTooSmall = buildPlainNetTooSmallPopup(popups);
  parts.netTooSmallOffer = buildNetTooSmallOffer(popups);
  parts.outOfEnergy = buildOutOfEnergyPanel(popups);
  return parts;
}

}  // namespace Brindle::UI
