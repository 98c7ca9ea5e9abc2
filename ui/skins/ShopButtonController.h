#pragma once
// The game scene's door to the changing room. It slides in from the side as the level aquarium
// closes once the second skin's level is reached, and back out while a level is played and while
// the unlock popup offers a skin; a dot on it says some skin can be claimed now. Without the shop
// (or its scene in the build) it stays out of sight.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {
class GameObject;
class RectTransform;
}  // namespace sc

namespace Brindle::UI {

class ShopButtonController : public sc::Behaviour {
 public:
  // The slide lasts appearAnimationDuration unless HideButton is given a duration of its own.
  static constexpr float kDefaultDuration = -1.0f;

  // --- scene layout ---
  float appearAnimationDuration = 0.35f;
  Data::SkinsDataScriptableObject skinsData;
  sc::Ref<sc::GameObject> notificationCircle;
  sc::Ref<sc::RectTransform> _rectTransform;

  sc::Vec2 startAnchoredPosition{0.0f};

  void ShowButton();
  void HideButton(float overrideDuration = kDefaultDuration);
  bool HasSkinsToUnlock() const;
  // Slid in and standing in its place.
  bool IsShown() const;

 protected:
  void OnCreate() override;

 private:
  void ListenHideAquarium();
  void slideTo(sc::Vec2 position, float duration);

  bool shown_ = false;
};

}  // namespace Brindle::UI
