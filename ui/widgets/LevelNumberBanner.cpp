/*
 * Pops the level number in and switches it on or off. Showing and popping are separate calls:
 * SetShown(true) only activates the object.
 */
#include "ui/widgets/LevelNumberBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::UI {

namespace {

constexpr float kPoppedFromScale = 0.4f;

}  // namespace

void LevelNumberBanner::SetTrigger(std::string_view trigger) {
  if (trigger != kShowTrigger) {
    sc::log::warn("level banner has no trigger \"{}\"", trigger);
    return;
  }
  // The old pop is killed first so that it cannot overwrite the new start at 0.4; OutBack then
  // overshoots 1 before settling.
  pop_.kill();
  transform().setLocalScale(sc::Vec3(kPoppedFromScale));
  pop_ = world().system<sc::TweenSystem>().scaleTo(transform(), sc::Vec3(1.0f), popSeconds).setEase(sc::Ease::OutBack);
}

void LevelNumberBanner::SetShown(bool shown) {
  if (!shown) pop_.kill(true);
  gameObject().setActive(shown);
}

}  // namespace Brindle::UI
