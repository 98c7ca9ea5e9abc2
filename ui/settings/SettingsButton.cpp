/*
 * Makes the settings popup when none is held yet, opens it on a click, and shows or hides the
 * button as levels start and end. The popup reference is static, so all settings buttons share one
 * popup and a later button reuses it.
 */
#include "ui/settings/SettingsButton.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/UsefulExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/settings/PopUpSettings.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenEvents.h"

namespace Kestrel::Visual::UI {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::UsefulExtensions;

void SettingsButton::OnCreate() {
  if (!_popUpSettings) makePopup();
  UsefulExtensions::Display(m_CanvasGroup.get(), true);
  listen(GameController::OnLevelStarted, [this] { LevelStarted(); });
  listen(GameController::OnLevelRestarted, [this] { LevelEnded(); });
  listen(GameController::OnLevelComplete, [this] { LevelEnded(); });
  if (sc::Button* pressed = button.get()) listen(pressed->onClick, [this] { OnButtonClicked(); });
  // Scale is used here because LevelStarted and LevelEnded keep setting the canvas group: a button
  // hidden through the group would come back at the next restart or win.
  if (Brindle::Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled) transform().setLocalScale(sc::Vec3(0.0f));
}

void SettingsButton::makePopup() {
  sc::GameObject* canvas = world().instantiate(_canvasInstance, popupParent.get());
  PopUpSettings* popup = canvas ? canvas->getComponent<PopUpSettings>() : nullptr;
  // A template that cannot be instantiated and one without the popup component end alike: the
  // reference stays empty, and clicks do nothing.
  if (!popup) {
    sc::log::error("the settings template \"{}\" gives no settings popup", _canvasInstance);
    return;
  }
  // Under the other popups: an advertisement or the replay mask covers it.
  canvas->transform().setAsFirstSibling();
  if (auto* rect = canvas->getComponent<sc::RectTransform>()) Brindle::UI::RightToLeftLayout::MatchLayer(*rect);
  _popUpSettings = *popup;
  popup->Hide();
}

void SettingsButton::LevelStarted() {
  // Level 1 passes true and level 2 false; LevelEnded shows the button again in either case.
  UsefulExtensions::Display(m_CanvasGroup.get(), GameController::_currentUILevel == 1);
}

void SettingsButton::LevelEnded() { UsefulExtensions::Display(m_CanvasGroup.get(), true); }

void SettingsButton::OnButtonClicked() {
  PopUpSettings* popup = _popUpSettings.get();
  // Without a popup the click is not announced either.
  if (!popup) return;
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  popup->Show();
}

void SettingsButton::ResetStaticState() { _popUpSettings = nullptr; }

// Back as a new process finds it (sc::StaticState).
namespace {
// Nothing reads this variable: it exists so that its initialiser registers the reset during static
// initialisation. The reset empties the shared reference, so the next button created makes a new
// popup.
[[maybe_unused]] const bool kSettingsButtonStaticsOwned =
    sc::StaticState::registerReset("SettingsButton", &SettingsButton::ResetStaticState);
}  // namespace

}  // namespace Kestrel::Visual::UI
