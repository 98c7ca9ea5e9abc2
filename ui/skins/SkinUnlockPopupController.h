#pragma once
// The popup that offers a skin (its picture and name) the moment its level is reached: get it with a rewarded video
// ("Unlock skin on main scene"), which claims and equips it (OnSkinBought), or pass (OnSkinLost).
// A video that fails also raises OnSkinLost, and the popup stays for another try. Without the shop
// it never opens.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/skins/SkinRules.h"

namespace sc {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sc

namespace Brindle::UI {

class SkinUnlockPopupController : public sc::Behaviour {
 public:
  static inline sc::Event<int> OnSkinBought;  // skin index
  static inline sc::Event<> OnSkinLost;
  static constexpr const char* kPlacement = "Unlock skin on main scene";

  // --- scene layout ---
  sc::Ref<sc::GameObject> popup;  // what shows and hides
  sc::Ref<sc::Image> skinIconImage;
  sc::Ref<sc::Text> skinNameText;
  sc::Ref<sc::Button> getItButton;
  sc::Ref<sc::Button> loseItButton;
  Data::SkinsDataScriptableObject skinsData;

  int lastUnlockedSkinIndex = SkinRules::kNoSkin;

  void OnGetItClick();
  void OnLoseItClick();
  void ListenSkinUnlocked(int skinIndex);
  bool IsShown() const;
  // Its video is playing: the buttons wait for the answer.
  bool IsVideoRequested() const { return videoRequested_; }

  static void ResetStaticState();

 protected:
  void OnCreate() override;

 private:
  void HandleVideoEnded(bool isSuccess);
  void setShown(bool shown);

  bool videoRequested_ = false;
};

}  // namespace Brindle::UI
