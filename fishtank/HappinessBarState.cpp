/*
 * Draws one bonus marker as locked or unlocked. Init takes the state from HappyBonusManager, or
 * locked when there is no manager, and dresses the icon, background and glyph to match. It
 * compares that state with the one kept from the last call, and a difference runs Bump.
 */
#include "fishtank/HappinessBarState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishtank/FishTankBonusConfigData.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/TankSparkle.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Kestrel::FishTank {

namespace {
constexpr sc::Color kLockedGlyph{1.0f, 1.0f, 1.0f, 0.45f};
}  // namespace

void HappinessBarState::Init(std::shared_ptr<FishTankBonusConfigData> bonus) {
  m_Bonus = std::move(bonus);
  if (!m_Bonus) return;
  const HappyBonusManager* manager = HappyBonusManager::Instance();
  const bool unlocked = manager && manager->IsBonusUnlocked(*m_Bonus);
  // m_IsUnlocked starts false, so the first Init of an already unlocked bonus bumps, while a
  // locked one stays still. Falling back to locked bumps too.
  const bool changed = unlocked != m_IsUnlocked;
  m_IsUnlocked = unlocked;

  const std::string& visual = unlocked ? m_Bonus->ActiveVisual : m_Bonus->NotActiveVisual;
  if (sc::Image* icon = m_Icon.get()) {
    icon->gameObject().setActive(!visual.empty());
    if (!visual.empty()) icon->setSprite(Brindle::UI::kitSprite(visual));
  }
  if (sc::Image* background = m_Background.get())
    background->setColor(unlocked ? m_Bonus->ActiveBackgroundColor : m_Bonus->NotActiveBackgroundColor);
  if (sc::Text* glyph = m_Glyph.get()) {
    glyph->setText(m_Bonus->m_Glyph);
    glyph->setColor(unlocked ? sc::Color::white() : kLockedGlyph);
  }
  if (changed) Bump();
}

void HappinessBarState::Bump() {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::Transform& icon = transform();
  // A bump cut off midway would leave the scale somewhere between 1 and 1.2, so the old tweens go
  // and the scale is reset before the new sequence starts.
  tweens.killAllOf(icon);
  icon.setLocalScale(sc::Vec3(1.0f));
  sc::SequenceHandle bump = tweens.sequence(*this);
  bump.append(tweens.scaleTo(icon, sc::Vec3(1.2f), 0.3f));
  bump.append(tweens.scaleTo(icon, sc::Vec3(1.0f), 0.2f));
  // The callback runs half a second later, so it holds a Ref and looks the object up then.
  sc::Ref<sc::GameObject> fx = m_UnlockFx;
  bump.appendCallback([fx] {
    if (sc::GameObject* sparkle = fx.get()) TankSparkle::Play(*sparkle);
  });
}

}  // namespace Kestrel::FishTank
