#pragma once
// The button that opens the settings. When the first one is created it makes the settings popup
// from its template, hidden, under the given layer. It hides while a level is played, except on
// level 1 (the player may want the sound off before anything else), and shows again when a level
// is restarted or won. The idle-arcade yard has no settings button.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Button;
class CanvasGroup;
class Transform;
}  // namespace sc

namespace Kestrel::Visual::UI {

class PopUpSettings;

class SettingsButton final : public sc::Behaviour {
 public:
  static constexpr const char* kSettingsCanvas = "SettingsCanvas";

  // The template of the settings popup.
  std::string _canvasInstance = kSettingsCanvas;
  sc::Ref<sc::Transform> popupParent;
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;
  sc::Ref<sc::Button> button;
  static inline sc::Ref<PopUpSettings> _popUpSettings;

  void LevelStarted();
  void LevelEnded();
  void OnButtonClicked();

  static void ResetStaticState();

 protected:
  void OnCreate() override;

 private:
  void makePopup();
};

}  // namespace Kestrel::Visual::UI
