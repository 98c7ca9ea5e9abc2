#pragma once
// One card of the fisher's progression strip: the level, the icon of what it brings, and how it
// looks reached (un-highlighted), current (highlighted, rays turning) or still locked (a black
// silhouette under a question mark).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/FisherLevelIndicator.h"

namespace Brindle::Gameplay {
class FisherRewardProgressPack;
}

namespace Brindle::UI {

class FisherProgressUnit : public sc::Behaviour {
 public:
  static constexpr float kHighlightedScale = 1.3f;
  static constexpr float kSmallIconScale = 0.9f;
  static constexpr float kLockSeconds = 0.1f;
  static constexpr float kRaySeconds = 6.0f;

  sc::Ref<sc::Image> m_Icon;
  sc::Ref<sc::Text> m_Text;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<sc::Image> m_Highlight;
  sc::Ref<sc::Text> m_QuestionMark;
  sc::Ref<sc::Image> m_Background;
  sc::Color m_ActiveColor{0.98f, 0.68f, 0.25f, 1.0f};
  sc::Color m_UnlockedColor{0.16f, 0.45f, 0.75f, 1.0f};
  sc::Ref<sc::Image> m_Rays;
  sc::Ref<sc::ParticleEffect> m_Confetti;
  sc::Ref<FisherLevelIndicator> LevelIndicator;

  // No pack: the card is hidden.
  void Init(int level, const Gameplay::FisherRewardProgressPack* pack);
  void Lock();
  void Highlight(bool isHighlighted, float animationDuration);
  bool IsHighlighted() const { return highlighted_; }

 protected:
  void OnDestroy() override;

 private:
  sc::TweenHandle m_RayAnim;
  bool highlighted_ = false;
};

}  // namespace Brindle::UI
