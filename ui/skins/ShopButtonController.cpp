/*
 * Slides the shop button between its laid-out place and a spot further out, as game events ask.
 * OnCreate hides it at once and subscribes only when the shop is enabled, so otherwise no event
 * brings it in. Each move goes through slideTo, which replaces a slide still under way. shown_
 * holds what was last asked for, while the position tells whether the slide has arrived.
 */
#include "ui/skins/ShopButtonController.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/skins/SkinRules.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/skins/SkinUnlockProgressPanelController.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

using Gameplay::GameController;

void ShopButtonController::OnCreate() {
  // Read before the first HideButton, which works out the hidden spot from this position.
  if (sc::RectTransform* rect = _rectTransform.get()) startAnchoredPosition = rect->anchoredPosition();
  HideButton(0.0f);
  // No door to a changing room the build does not hold.
  if (!FeatureScenes::ShopEnabled(world())) return;
  listen(ScreenEvents::OnHideAquarium, [this] { ListenHideAquarium(); });
  listen(GameController::OnLevelStarted, [this] { HideButton(); });
  listen(SkinUnlockProgressPanelController::OnSkinUnlocked, [this](int) { HideButton(); });
  listen(SkinUnlockPopupController::OnSkinLost, [this] { ShowButton(); });
  listen(SkinUnlockPopupController::OnSkinBought, [this](int) { ShowButton(); });
}

void ShopButtonController::ListenHideAquarium() {
  // Without a second skin the button stays out.
  const Data::SkinData* second = skinsData.At(1);
  if (second && GameController::_currentUILevel >= second->UnlockLevel) ShowButton();
}

bool ShopButtonController::IsShown() const {
  const sc::RectTransform* rect = _rectTransform.get();
  // shown_ turns true as the slide begins, so the position is compared as well: the button does
  // not count as shown while it is still on its way.
  return shown_ && rect && rect->anchoredPosition() == startAnchoredPosition;
}

void ShopButtonController::HideButton(float overrideDuration) {
  shown_ = false;
  const float duration = overrideDuration == kDefaultDuration ? appearAnimationDuration : overrideDuration;
  // From a start x of 380 the hidden x is 950; y stays the same.
  slideTo({2.5f * startAnchoredPosition.x, startAnchoredPosition.y}, duration);
}

void ShopButtonController::ShowButton() {
  shown_ = true;
  slideTo(startAnchoredPosition, appearAnimationDuration);
  if (sc::GameObject* dot = notificationCircle.get())
    dot->setActive(HasSkinsToUnlock());
}

bool ShopButtonController::HasSkinsToUnlock() const {
  return SkinRules::HasSkinsToUnlock(skinsData.SkinDatas(), Gameplay::Runtime::store(), GameController::_currentUILevel);
}

void ShopButtonController::slideTo(sc::Vec2 position, float duration) {
  sc::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // Stops an earlier slide, which would otherwise go on writing the position against this one.
  tweens.killAllOf(*rect);
  if (duration <= 0.0f) {
    rect->setAnchoredPosition(position);
    return;
  }
  // The rect may go away during the tween, so both callbacks look it up through a Ref each time.
  const sc::Ref<sc::RectTransform> moved(rect);
  tweens.tweenValue(
      *rect,
      [moved] {
        const sc::RectTransform* shown = moved.get();
        return shown ? shown->anchoredPosition() : sc::Vec2(0.0f);
      },
      [moved](sc::Vec2 value) {
        if (sc::RectTransform* shown = moved.get()) shown->setAnchoredPosition(value);
      },
      position, duration);
}

}  // namespace Brindle::UI
