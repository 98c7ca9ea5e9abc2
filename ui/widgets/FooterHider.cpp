/*
 * Moves the footer bar between two heights and remembers which one the player chose. A button
 * press flips the stored choice and then applies it; the start applies it without changing it.
 * SetVisible itself does not save, so calling it directly leaves the stored choice as it is.
 */
#include "ui/widgets/FooterHider.h"

#include "core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/FooterHiderButton.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

bool FooterHider::DefaultOpeningState() {
  return Gameplay::Runtime::store().getInt(kDefaultOpeningStateKey, 1) == 1;
}

void FooterHider::DefaultOpeningState(bool open) {
  Gameplay::Runtime::store().setInt(kDefaultOpeningStateKey, open ? 1 : 0);
}

void FooterHider::OnCreate() {
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { Toggle(); });
}

void FooterHider::OnStart() {
  ArrowUp(false);
  SetVisible(DefaultOpeningState());
}

void FooterHider::ArrowUp(bool up) {
  const FooterHiderButton* hiderButton = m_FooterHiderButton.get();
  sc::Transform* arrow = hiderButton ? hiderButton->m_ArrowTransform.get() : nullptr;
  if (arrow) arrow->setLocalEulerAngles({0.0f, 0.0f, up ? 0.0f : 180.0f});
}

void FooterHider::SetVisible(bool visible) {
  // The arrow points the way the next press will move the bar: up while hidden, down while shown.
  ArrowUp(!visible);
  m_MoveTween.kill(true);
  sc::Transform* bar = m_Transform.get();
  if (!bar) return;
  // The old move ends before the position is read, so two tweens do not pull on the bar at once.
  // Only y changes, to 0 or -250.
  sc::Vec3 target = bar->localPosition();
  target.y = visible ? kShownY : kHiddenY;
  m_MoveTween = world().system<sc::TweenSystem>().moveLocalTo(*bar, target, kMoveSeconds).setEase(sc::Ease::OutQuad);
}

void FooterHider::Toggle() {
  ScreenEvents::OnUIButtonClick.raise();
  DefaultOpeningState(!DefaultOpeningState());
  SetVisible(DefaultOpeningState());
}

}  // namespace Brindle::UI
