/*
 * The three size setters share one check, so a stored size is never negative or NaN.
 */
#include "engine/gl/UiRoundedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sc {

float UiRoundedPanel::checked(float value, const char* what) const {
  // NaN fails this comparison as well, so it reaches the warning; positive infinity passes.
  if (value >= 0.0f) return value;
  log::warn("warning: panel \"{}\" {} {} is not a size; using 0", gameObject().name(), what, value);
  return 0.0f;
}

void UiRoundedPanel::setCornerRadius(float radius) { cornerRadius_ = checked(radius, "corner radius"); }
void UiRoundedPanel::setBorderWidth(float width) { borderWidth_ = checked(width, "border width"); }
void UiRoundedPanel::setSoftness(float softness) { softness_ = checked(softness, "softness"); }

}  // namespace sc
