#include "ui/settings/AssistToggle.h"

#include "core/AssistOptions.h"

namespace Kestrel::Visual::UI {

// Only a change is announced: opening the popup re-applies every setting as it stands.
void AssistToggle::Apply(bool isActive) {
  const bool changed = applied_.has_value() && *applied_ != isActive;
  applied_ = isActive;
  if (changed) Brindle::Gameplay::AssistOptions::Changed.raise();
}

}  // namespace Kestrel::Visual::UI
