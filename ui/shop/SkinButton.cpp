/*
 * Fills one skin card from the store and the current level, and turns its taps into events.
 * Initialize decides what the card shows at first; after that a claim or an equip event changes
 * it. An equip tap only raises OnSkinEquipped, which each card also listens to, so the mark moves
 * from the old card to the new one without the cards knowing each other. A get-it tap asks for a
 * rewarded video, whose success claims the skin, saves and then equips it.
 */
#include "ui/shop/SkinButton.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PylonHandler.h"
#include "ui/localization/Localization.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/skins/SkinRules.h"
#include "ui/widgets/ScreenEvents.h"

#include <string>

namespace Brindle::Shop {

namespace {

// An unset part is skipped, so a card may do without it.
void setShown(const sc::Ref<sc::GameObject>& part, bool shown) {
  if (sc::GameObject* object = part.get()) object->setActive(shown);
}

void setShown(const sc::Ref<sc::Button>& button, bool shown) {
  if (sc::Button* found = button.get()) found->gameObject().setActive(shown);
}

void showIcon(const sc::Ref<sc::Image>& image, const std::string& sprite, sc::Color tint) {
  sc::Image* icon = image.get();
  if (!icon) return;
  sc::UiSprite picture;
  picture.name = sprite;
  picture.size = {256.0f, 256.0f};
  icon->setSprite(picture);
  icon->setColor(tint);
}

}  // namespace

void SkinButton::OnCreate() {
  listen(ChangingRoomController::OnSkinEquipped, [this](int index, bool withFX) { ListenSkinEquipped(index, withFX); });
  if (sc::Button* equip = _button.get()) listen(equip->onClick, [this] { OnSkinEquipClick(); });
  if (sc::Button* getIt = _getItButton.get()) listen(getIt->onClick, [this] { OnGetItClick(); });
}

std::string SkinButton::EquipButtonName(int index) { return "SkinEquipButton_" + std::to_string(index); }

std::string SkinButton::GetItButtonName(int index) { return "SkinGetItButton_" + std::to_string(index); }

void SkinButton::Initialize(const Data::SkinData& skinData, int index) {
  skinIndex = index;
  const sc::KeyValueStore& store = Gameplay::Runtime::store();
  const int level = Gameplay::GameController::_currentUILevel;
  // Skin 0 is not locked whatever its UnlockLevel. Another skin with UnlockLevel 5 is locked at
  // level 4 and open from 5 on.
  const bool locked = index != 0 && level < skinData.UnlockLevel;
  const bool claimed = UI::SkinRules::IsClaimed(store, index);
  const std::string levelText = "LVL " + std::to_string(skinData.UnlockLevel);
  if (sc::Button* equip = _button.get()) {
    // A claim alone is not enough: a claimed skin whose level is not reached cannot be put on.
    equip->setInteractable(claimed && !locked);
    equip->gameObject().setName(EquipButtonName(index));
  }
  if (sc::Button* getIt = _getItButton.get()) getIt->gameObject().setName(GetItButtonName(index));
  setShown(_getItButton, index != 0 && !locked && !claimed);
  if (sc::Text* name = skinNameText.get())
    name->setText(locked ? levelText : Kestrel::Distribution::Localization::GetTranslation(skinData.Name));
  if (sc::Text* unlock = unlockLevelText.get()) unlock->setText(levelText);
  const sc::Color tint = locked ? sc::Color{0.0f, 0.0f, 0.0f, 1.0f} : sc::Color::white();
  showIcon(skinIconImage, skinData.Icon, tint);
  showIcon(skinIconBlockedImage, skinData.Icon, tint);
  setShown(normalState, !locked);
  setShown(lockedState, locked);
  // The stored index sets the mark at first; later equips move it through ListenSkinEquipped.
  setShown(equippedImage, UI::SkinRules::EquippedIndex(store) == index);
}

void SkinButton::OnSkinEquipClick() {
  UI::ScreenEvents::OnUIButtonClick.raise();
  ChangingRoomController::OnSkinEquipped.raise(skinIndex, true);
}

void SkinButton::OnGetItClick() {
  // One video at a time: a second tap while it plays asks for nothing more.
  if (videoRequested_) return;
  videoRequested_ = true;
  UI::ScreenEvents::OnUIButtonClick.raise();
  // The result may arrive after this card is gone, so the callback holds a Ref and looks the card
  // up again instead of capturing a bare pointer.
  const sc::Ref<SkinButton> self(this);
  Kestrel::Distribution::PylonHandler::OnRewardedRequested.raise(
      [self](bool isSuccess) {
        if (SkinButton* button = self.get()) button->ListenRewardedRequested(isSuccess);
      },
      kPlacement + std::to_string(skinIndex));
}

void SkinButton::ListenRewardedRequested(bool isSuccess) {
  // Cleared on failure too, so that the player can ask for the video again.
  videoRequested_ = false;
  if (!isSuccess) return;
  // The claim is stored before the events go out, so a listener that reads the store already finds
  // the skin claimed.
  UI::SkinRules::Claim(Gameplay::Runtime::store(), skinIndex);
  Gameplay::Runtime::flushStore();  // a video watched is a claim kept
  if (sc::Button* equip = _button.get()) equip->setInteractable(true);
  setShown(_getItButton, false);
  ChangingRoomController::OnSkinBought.raise(skinIndex);
  // This card hears the event as well, which is how its own equipped mark comes on.
  ChangingRoomController::OnSkinEquipped.raise(skinIndex, true);
}

void SkinButton::ListenSkinEquipped(int equippedIndex, bool) { setShown(equippedImage, equippedIndex == skinIndex); }

}  // namespace Brindle::Shop
