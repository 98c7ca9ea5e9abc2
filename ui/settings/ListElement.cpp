/*
 * Ties a row's visibility to the controls beneath it, which are gathered once at creation and
 * asked again at each update.
 */
#include "ui/settings/ListElement.h"

#include "core/UsefulExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/settings/SettingsControl.h"

#include <algorithm>

namespace Kestrel::Visual::UI {

void ListElement::OnCreate() {
  for (SettingsControl* control : gameObject().getComponentsInChildren<SettingsControl>(true))
    handlers_.emplace_back(*control);
}

bool ListElement::IsAnyHandlersActive() const {
  // A control that no longer exists counts as inactive, and a row without controls gives false and
  // so hides.
  return std::any_of(handlers_.begin(), handlers_.end(), [](const sc::Ref<SettingsControl>& control) {
    const SettingsControl* live = control.get();
    return live && live->IsActive();
  });
}

void ListElement::UpdateShown() { Brindle::Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), IsAnyHandlersActive()); }

}  // namespace Kestrel::Visual::UI
