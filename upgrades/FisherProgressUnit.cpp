/*
 * Switches one progression card between its looks: hidden, locked, reached and current. Init()
 * comes first and sets the icon and level number, or hides the card when there is no reward to
 * show. Lock() and Highlight() then change only colours, scale, the question mark and the rays, so
 * they can be called again as the level moves on. Most changes run as tweens, while highlighted_
 * flips at once and tells which look the card is heading for.
 */
#include "upgrades/FisherProgressUnit.h"

#include "core/UsefulExtensions.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/EnergyReward.h"
#include "fishtank/FishData.h"
#include "goals/CatchIconSprite.h"
#include "upgrades/FisherRewardProgressPack.h"

#include <string>

namespace Brindle::UI {

namespace {

constexpr sc::Color kGrey{0.5377358f, 0.5377358f, 0.5377358f, 1.0f};
constexpr sc::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

void tint(sc::TweenSystem& tweens, sc::Image* image, sc::Color to, float duration) {
  if (!image) return;
  tweens.tweenValue(*image, [image] { return image->color(); }, [image](sc::Color c) { image->setColor(c); }, to, duration)
      .setEase(sc::Ease::OutQuad);
}

// Changes the alpha alone, where tint() moves the whole colour. A null image is skipped in both.
void fade(sc::TweenSystem& tweens, sc::Image* image, float alpha, float duration) {
  if (!image) return;
  tweens.fadeTo(*image, [image] { return image->color(); }, [image](sc::Color c) { image->setColor(c); }, alpha, duration)
      .setEase(sc::Ease::OutQuad);
}

}  // namespace

void FisherProgressUnit::Init(int level, const Gameplay::FisherRewardProgressPack* pack) {
  // A null pack and an empty one are treated alike: the card is hidden and its icon and text are
  // left as they were.
  const Gameplay::FisherRewardProgress* first = pack ? pack->First() : nullptr;
  if (!first) {
    Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), false);
    return;
  }
  // The reward's type decides the size: fish and energy icons are drawn at 0.9, others keep their
  // scale.
  const bool smallIcon = dynamic_cast<const Kestrel::FishTank::FishData*>(first) ||
                         dynamic_cast<const Gameplay::EnergyReward*>(first);
  if (sc::Image* icon = m_Icon.get()) {
    if (smallIcon) icon->transform().setLocalScale(sc::Vec3(kSmallIconScale));
    icon->setSprite(CatchIconSprite(first->Icon()));
  }
  Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), true);
  // Levels count from 0 in code and from 1 on screen, so level 4 reads "5".
  if (sc::Text* text = m_Text.get()) text->setText(std::to_string(level + 1));
}

void FisherProgressUnit::Lock() {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  highlighted_ = false;
  transform().setLocalScale(sc::Vec3(1.0f));
  fade(tweens, m_Highlight.get(), 0.0f, kLockSeconds);
  if (FisherLevelIndicator* indicator = LevelIndicator.get()) indicator->Highlight(false, kLockSeconds);
  // Black with full alpha turns the icon into a silhouette; Highlight() tints it back to white,
  // which shows the sprite's own colours.
  tint(tweens, m_Icon.get(), {0.0f, 0.0f, 0.0f, 1.0f}, kLockSeconds);
  if (sc::Text* mark = m_QuestionMark.get()) mark->setText("?");
  if (sc::Image* rays = m_Rays.get()) rays->setColor(kClear);
  if (sc::Image* background = m_Background.get()) background->setColor(kGrey);
}

void FisherProgressUnit::Highlight(bool isHighlighted, float animationDuration) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  highlighted_ = isHighlighted;
  if (sc::Text* mark = m_QuestionMark.get()) mark->setText("");
  tint(tweens, m_Icon.get(), sc::Color::white(), animationDuration);
  FisherLevelIndicator* indicator = LevelIndicator.get();
  // This is the look of a level already reached: normal size, blue face, no glow and no rays.
  if (!isHighlighted) {
    tweens.scaleTo(transform(), sc::Vec3(1.0f), animationDuration).setEase(sc::Ease::OutQuad);
    fade(tweens, m_Highlight.get(), 0.0f, animationDuration);
    if (indicator) indicator->Highlight(false, animationDuration);
    if (sc::Image* rays = m_Rays.get()) rays->setColor(kClear);
    if (sc::Image* background = m_Background.get()) background->setColor(m_UnlockedColor);
    m_RayAnim.kill();
    return;
  }
  tweens.scaleTo(transform(), sc::Vec3(kHighlightedScale), animationDuration).setEase(sc::Ease::OutQuad);
  fade(tweens, m_Highlight.get(), 1.0f, animationDuration);
  if (indicator) indicator->Highlight(true, animationDuration);
  if (sc::Image* rays = m_Rays.get()) {
    rays->setColor(sc::Color::white());
    // Ends the previous rotation first, so highlighting a card twice does not leave two endless
    // tweens turning the same rays.
    m_RayAnim.kill();
    m_RayAnim = tweens.rotateLocalToEuler(rays->transform(), {0.0f, 0.0f, 360.0f}, kRaySeconds);
    // One turn takes 6 seconds, or 60 degrees a second. Relative, incremental loops go on from
    // where the last one ended, and linear easing avoids a slowdown at each join.
    m_RayAnim.setRelative().setEase(sc::Ease::Linear).setLoops(-1, sc::LoopMode::Incremental);
  }
  tint(tweens, m_Background.get(), m_ActiveColor, animationDuration);
}

// The rotation loops forever and would not end by itself, so it is stopped along with the card.
void FisherProgressUnit::OnDestroy() { m_RayAnim.kill(); }

}  // namespace Brindle::UI
