#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

#include <cmath>
#include <vector>

namespace sc {

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : clamp01(alpha); }

void CanvasGroup::setShown(bool shown) {
  alpha_ = shown ? 1.0f : 0.0f;
  interactable_ = shown;
  blocksRaycasts_ = shown;
}

CanvasGroupEffect CanvasGroup::appliedTo(CanvasGroupEffect above) const {
  // The default effect is neutral (alpha 1, both flags true), so whatever was folded above is
  // dropped.
  if (ignoreParentGroups_) above = {};
  return {above.alpha * alpha_, above.interactable && interactable_, above.blocksRaycasts && blocksRaycasts_};
}

CanvasGroupEffect CanvasGroup::effectAt(const GameObject& element) {
  // Collected bottom-up, folded top-down so that a group ignoring its parents cuts the chain.
  std::vector<const CanvasGroup*> chain;
  for (const Transform* t = &element.transform(); t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    // Asked by every button every frame: most of the chain has no group, which the object
    // remembers.
    if (!object.getComponent<CanvasGroup>()) continue;
    bool cut = false;
    for (const auto& component : object.components()) {
      const CanvasGroup* group = componentCast<const CanvasGroup>(component.get());
      if (!group || component->isDestroyPending() || !group->isActiveAndEnabled()) continue;
      chain.push_back(group);
      cut = cut || group->ignoreParentGroups();
    }
    if (cut) break;
  }
  CanvasGroupEffect effect;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = (*it)->appliedTo(effect);
  return effect;
}

}  // namespace sc
