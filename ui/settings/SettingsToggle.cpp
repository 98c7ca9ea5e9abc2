/*
 * Keeps a stored boolean, the drawn switch and the derived class's effect in step. Refresh reads
 * the value and a press writes it, and both end in show() and then Apply().
 */
#include "ui/settings/SettingsToggle.h"

#include "core/PlayerPrefsUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenEvents.h"

namespace Kestrel::Visual::UI {

void SettingsToggle::OnCreate() {
  if (sc::Button* pressed = button.get()) listen(pressed->onClick, [this] { OnButtonClicked(!isSelected_); });
  // The base class calls the virtual Refresh from here, so key and defaultValue must be set by
  // now.
  SettingsControl::OnCreate();
}

void SettingsToggle::Refresh() {
  SettingsControl::Refresh();
  isSelected_ = PlayerPrefsUtils::GetBool(key, defaultValue);
  show();
  Apply(isSelected_);
}

void SettingsToggle::OnButtonClicked(bool isSelected) {
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  PlayerPrefsUtils::SetBool(key, isSelected);
  isSelected_ = isSelected;
  show();
  Apply(isSelected);
}

// The knob sits at the end the reading runs to when on: the right, or the left in a mirrored
// layout.
void SettingsToggle::show() {
  if (sc::Image* image = track.get()) image->setColor(isSelected_ ? kOnColor : kOffColor);
  sc::RectTransform* handle = knob.get();
  if (!handle) return;
  // Inequality acts as exclusive or: on and unmirrored gives right, on and mirrored gives left,
  // off and mirrored gives right.
  const bool right = isSelected_ != Brindle::UI::RightToLeftLayout::IsMirroredAt(handle->gameObject());
  const float x = right ? 1.0f : 0.0f;
  // A 70-wide knob has its centre 35 + 6 = 41 in from the end.
  const float inset = handle->size().x * 0.5f + 6.0f;
  handle->setAnchors({x, 0.5f}, {x, 0.5f});
  handle->setPivot({0.5f, 0.5f});
  handle->setAnchoredPosition({right ? -inset : inset, 0.0f});
}

}  // namespace Kestrel::Visual::UI
