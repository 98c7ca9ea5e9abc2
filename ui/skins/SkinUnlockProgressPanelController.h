#pragma once
// The game scene's bar towards the next skin: when a level loads it takes as its target the first
// skin whose level lies above the displayed level, and fills from the previous skin's level to the
// target's. As the level aquarium closes (from level 3 on) it shows and moves the bar; a full bar
// unlocks the skin (OnSkinUnlocked), then the next skin becomes the target, or the panel hides when
// there is none. Hidden while a level is played and while the saga map shows (back when it closes),
// and always without the shop.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/skins/SkinRules.h"

namespace sc {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace sc

namespace Brindle::UI {

class SkinUnlockProgressPanelController : public sc::Behaviour {
 public:
  static inline sc::Event<int> OnSkinUnlocked;  // skin index
  static constexpr float kFillSeconds = 1.0f;
  static constexpr int kFirstLevelShown = 3;

  // --- scene layout ---
  sc::Ref<sc::GameObject> panel;  // what shows and hides
  sc::Ref<sc::Image> skinIconImage;
  sc::Ref<sc::Slider> fillSlider;  // 0..1
  sc::Ref<sc::Text> progressText;
  Data::SkinsDataScriptableObject skinsData;

  int currentSkinData = SkinRules::kNoSkin;  // the target skin's index

  void SetProgress(float percentage, bool withAnimation, int skinIndex);
  bool IsShown() const;

  static void ResetStaticState();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ListenLevelLoaded();
  void ListenHideAquarium();
  void showTarget(int skinIndex);
  void showValue(float value);
  void setShown(bool shown);
  void moveToNextSkin(int unlocked);

  sc::TweenHandle fill_;
};

}  // namespace Brindle::UI
