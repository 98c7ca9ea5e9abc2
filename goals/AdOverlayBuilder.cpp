#include "goals/AdOverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/AdOverlay.h"
#include "goals/OfferWidgets.h"
#include "ui/localization/LocKeys.h"

namespace Brindle::UI {

namespace {

namespace Keys = Kestrel::Distribution::LocKeys;

// The card reads from the top: what it is, the stand-in picture (a play sign for a video), that
// no real advertisement plays, the seconds left, and the two answers.
constexpr Placement kCard{{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1000.0f}};
constexpr Placement kTitle{{0.5f, 1.0f}, {0.0f, -40.0f}, {820.0f, 130.0f}};
constexpr Placement kPicture{{0.5f, 1.0f}, {0.0f, -190.0f}, {260.0f, 200.0f}};
constexpr Placement kNote{{0.5f, 1.0f}, {0.0f, -420.0f}, {800.0f, 150.0f}};
constexpr Placement kCountdown{{0.5f, 1.0f}, {0.0f, -585.0f}, {800.0f, 90.0f}};
constexpr Placement kFinish{{0.5f, 0.0f}, {0.0f, 185.0f}, {700.0f, 150.0f}};
constexpr Placement kClose{{0.5f, 0.0f}, {0.0f, 40.0f}, {520.0f, 115.0f}};
constexpr sc::Color kScreen{0.10f, 0.12f, 0.16f, 1.0f};
constexpr sc::Color kPlay{1.0f, 1.0f, 1.0f, 0.9f};

// Returns the play sign's object, not the whole picture: hiding the mark for an interstitial
// leaves the dark panel behind it in place.
sc::GameObject& addPicture(sc::RectTransform& card) {
  sc::RectTransform& picture = addPlaced(card, "Picture", kPicture);
  addRoundedPanel(picture, kScreen, 24.0f, 4.0f).setRaycastTarget(false);
  sc::RectTransform& play = addStretched(picture, "Play");
  sc::Text& sign = addLabel(play, "Sign", 110, sc::UiAlignment::Center);
  sign.setText("\u25B6");
  sign.setColor(kPlay);
  return play.gameObject();
}

}  // namespace

void buildAdOverlay(sc::World& world, sc::RectTransform& layer) {
  // Holds back the new component's creation step until the scope ends, so that the references
  // below are filled in first.
  sc::ConstructionScope scope(world);
  sc::RectTransform& holder = addOfferHolder(layer, "AdOverlay");
  AdOverlay& overlay = holder.gameObject().addComponent<AdOverlay>();
  sc::RectTransform& screen = addOfferBackdrop(holder, "AdScreen");
  // The component sits on the holder, outside this content, so hiding the content does not switch
  // off the component that has to show it again.
  overlay.content = screen.gameObject();
  sc::RectTransform& card = addOfferCard(screen, kCard);
  fitOnOneLine(addTranslatedLabel(addPlaced(card, "Title", kTitle), "Text", Keys::AdTitle, 84, Palette::kGold));
  overlay.videoMark = addPicture(card);
  sc::Text& note = addTranslatedLabel(addPlaced(card, "Note", kNote), "Text", Keys::AdStandIn, 48);
  note.setBestFit(true, 28);
  overlay.countdown = addLabel(addPlaced(card, "Countdown", kCountdown), "Text", 56, sc::UiAlignment::Center);
  sc::Button& finish = addTranslatedButton(card, "AdFinishButton", "ButtonGreen", kFinish, Keys::AdFinish, 64);
  addVideoMark(finish);
  overlay.finishButton = finish;
  overlay.closeButton = addTranslatedButton(card, "AdCloseButton", "ButtonGrey", kClose, Keys::Close, 50);
}

}  // namespace Brindle::UI
