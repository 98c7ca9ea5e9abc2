#pragma once
// Alpha and touch behaviour for a whole subtree of the interface. The effect on an element is
// the product of the alphas, and the AND of interactable and blocksRaycasts, of every enabled group
// on it and above it, up to and including the first group that ignores its parents' groups.
//   interactable     buttons, sliders and pointer handlers below respond to touches
//   blocksRaycasts   elements below catch touches (false lets touches through to what lies behind)

#include "engine/core/Component.h"

namespace sc {

class GameObject;

struct CanvasGroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to 0..1; NaN counts as 0.
  void setAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // Shown: alpha 1, interactable, catching touches. Hidden: alpha 0, not interactable, letting
  // touches through.
  void setShown(bool shown);

  static CanvasGroupEffect effectAt(const GameObject& element);
  // Folds this group into the effect of the groups above it.
  CanvasGroupEffect appliedTo(CanvasGroupEffect above) const;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace sc
