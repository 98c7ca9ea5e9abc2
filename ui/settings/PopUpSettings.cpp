/*
 * Shows and hides the popup through its canvas group, with shown_ kept alongside so that the back
 * button acts only while it is open. Controls and rows are gathered once, in OnCreate.
 */
#include "ui/settings/PopUpSettings.h"

#include "core/UsefulExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "fisherman/InputController.h"
#include "ui/settings/ListElement.h"
#include "ui/settings/SettingsControl.h"

namespace Kestrel::Visual::UI {

void PopUpSettings::OnCreate() {
  // The back button closes it as the cross does.
  listen(Brindle::Gameplay::InputController::BackButtonPressed, [this] {
    if (shown_) Hide();
  });
  for (SettingsControl* control : gameObject().getComponentsInChildren<SettingsControl>(true))
    controls_.emplace_back(*control);
  for (ListElement* row : gameObject().getComponentsInChildren<ListElement>(true)) rows_.emplace_back(*row);
}

// The order matters: controls refresh first, then each row asks its controls whether they are
// active, and only then is the result displayed.
void PopUpSettings::Show() {
  for (const sc::Ref<SettingsControl>& control : controls_)
    if (SettingsControl* live = control.get()) live->Refresh();
  for (const sc::Ref<ListElement>& row : rows_)
    if (ListElement* live = row.get()) live->UpdateShown();
  Brindle::Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), true);
  shown_ = true;
}

// SettingsButton also calls this on a new popup, where shown_ is already false and the canvas
// group is what needs setting.
void PopUpSettings::Hide() {
  Brindle::Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), false);
  shown_ = false;
}

}  // namespace Kestrel::Visual::UI
