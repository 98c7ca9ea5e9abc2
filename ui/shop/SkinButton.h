#pragma once
// One skin's card in the changing room. Unlocked and claimed, its equip button puts the skin on;
// unlocked but not claimed yet (never skin 0), its get-it button claims it with a rewarded video
// ("Unlock skin<index>") and puts it on. A locked card shows its icon in black and the level it
// opens at. The equipped mark follows ChangingRoomController::OnSkinEquipped.

#include "data/SkinData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Brindle::Shop {

class SkinButton : public sc::Behaviour {
 public:
  static constexpr const char* kPlacement = "Unlock skin";

  // --- scene layout ---
  sc::Ref<sc::Button> _button;  // equip
  sc::Ref<sc::Text> skinNameText;
  sc::Ref<sc::Text> unlockLevelText;
  sc::Ref<sc::Button> _getItButton;
  sc::Ref<sc::GameObject> equippedImage;
  sc::Ref<sc::Image> skinIconImage;
  sc::Ref<sc::Image> skinIconBlockedImage;
  sc::Ref<sc::GameObject> normalState;
  sc::Ref<sc::GameObject> lockedState;

  int skinIndex = -1;

  void Initialize(const Data::SkinData& skinData, int index);
  void OnSkinEquipClick();
  void OnGetItClick();
  void ListenRewardedRequested(bool isSuccess);
  void ListenSkinEquipped(int equippedIndex, bool withFX);

  // What scripts and the built-in player tap on the card of that skin.
  static std::string EquipButtonName(int index);
  static std::string GetItButtonName(int index);

 protected:
  void OnCreate() override;

 private:
  bool videoRequested_ = false;
};

}  // namespace Brindle::Shop
