/*
 * Flips a layer's layout when language and handedness together call for it, and remembers the
 * state so that other elements can match it. Apply and both change events end in followLanguage,
 * while the static helpers look up the nearest layout among an element's parents.
 */
#include "ui/widgets/RightToLeftLayout.h"

#include "core/AssistOptions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/Localization.h"

namespace Brindle::UI {

using Kestrel::Distribution::Localization;

RightToLeftLayout& RightToLeftLayout::Apply(sc::RectTransform& layer) {
  RightToLeftLayout& layout = layer.gameObject().addComponent<RightToLeftLayout>();
  layout.followLanguage();
  return layout;
}

// The element must already sit under its layer, or no layout is found and it stays unmirrored.
void RightToLeftLayout::MatchLayer(sc::RectTransform& built) {
  if (IsMirroredAt(built.gameObject())) sc::mirrorHorizontally(built);
}

bool RightToLeftLayout::IsMirroredAt(const sc::GameObject& element) {
  const RightToLeftLayout* layer = element.getComponentInParent<RightToLeftLayout>();
  return layer && layer->IsMirrored();
}

void RightToLeftLayout::OnCreate() {
  listen(Localization::languageChanged, [this] { followLanguage(); });
  listen(Gameplay::AssistOptions::Changed, [this] { followLanguage(); });
}

// A left-handed player has the layout the other way round from the language's.
void RightToLeftLayout::followLanguage() {
  // Right-to-left with a right-handed player gives true, and so does left-to-right with a
  // left-handed one; when both or neither hold, the result is false.
  const bool wanted = Localization::ReadsRightToLeft() != Gameplay::AssistOptions::LeftHanded();
  // Mirroring is a flip, so repeating it for an unchanged direction would undo it.
  if (wanted == mirrored_) return;
  if (sc::RectTransform* layer = gameObject().getComponent<sc::RectTransform>()) sc::mirrorHorizontally(*layer);
  mirrored_ = wanted;
}

}  // namespace Brindle::UI
