/*
 * Makes a hidden star label and replays a short flash on it. Add leaves the label inactive; Play
 * wakes it and runs a scale tween beside an alpha tween of the same length, whose completion hides
 * it again.
 */
#include "fishtank/TankSparkle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Kestrel::FishTank {

sc::GameObject& TankSparkle::Add(sc::RectTransform& parent, std::string name) {
  sc::Text& star = Brindle::UI::addLabel(parent, std::move(name), 90, sc::UiAlignment::Center);
  star.setText("\u2726");
  star.setColor(Brindle::UI::Palette::kGold);
  star.setRaycastTarget(false);
  star.gameObject().setActive(false);
  return star.gameObject();
}

void TankSparkle::Play(sc::GameObject& sparkle) {
  sc::Text* star = sparkle.getComponent<sc::Text>();
  if (!star) return;
  sc::TweenSystem& tweens = sparkle.world().system<sc::TweenSystem>();
  // Drops a flash still running; otherwise two sets of tweens would write the same scale and
  // alpha.
  tweens.killAllOf(sparkle);
  sparkle.setActive(true);
  sparkle.transform().setLocalScale(sc::Vec3(0.4f));
  tweens.scaleTo(sparkle.transform(), sc::Vec3(1.6f), kSeconds);
  // The callbacks run later, so they hold a Ref and check it in case the star is gone by then.
  sc::Ref<sc::Text> shown(*star);
  tweens.tweenBetween(*star, 1.0f, 0.0f, kSeconds, [shown](float alpha) {
        if (sc::Text* text = shown.get()) text->setColor(text->color().withAlpha(alpha));
      })
      .onComplete([shown] {
        if (sc::Text* text = shown.get()) text->gameObject().setActive(false);
      });
}

}  // namespace Kestrel::FishTank
