/*
 * Fades a badge's two images between their standard and highlight colours. Highlight picks a
 * target for each image and hands both to one helper, which skips an image that is not set.
 */
#include "upgrades/FisherLevelIndicator.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::UI {

namespace {

void tweenColour(sc::TweenSystem& tweens, sc::Image* image, sc::Color to, float duration) {
  if (!image) return;
  // The getter reads the image's present colour, so a change of highlight need not begin from
  // either of the two fixed colours.
  tweens.tweenValue(*image, [image] { return image->color(); }, [image](sc::Color c) { image->setColor(c); }, to, duration)
      .setEase(sc::Ease::OutQuad);
}

}  // namespace

void FisherLevelIndicator::Highlight(bool isHighlighted, float animationDuration) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  tweenColour(tweens, m_LevelIndicator.get(), isHighlighted ? m_HighlightColor : m_StandardColor, animationDuration);
  tweenColour(tweens, m_LevelIndicatorBackground.get(),
              isHighlighted ? m_BackgroundHighlightColor : m_BackgroundStandardColor, animationDuration);
}

}  // namespace Brindle::UI
