#pragma once
// Turns game events into haptic patterns; nothing else in the game plays one. A light impact is
// skipped within 0.1 s of game time of the last light or heavier pattern; the others always play.
//
// Haptics start switched off: on a fresh install it stores "HapticActive" as off, so that nothing
// vibrates until the player turns it on in the settings; later runs switch the haptics as stored.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/platform/Haptics.h"

#include <optional>
#include <vector>

namespace Brindle::UI {

class HapticsController final : public sc::Behaviour {
 public:
  // Raised by developer tools to hook (true) or unhook (false) every haptic event.
  static inline sc::Event<bool> HapticsEnabledStateChanged;
  static constexpr float _delay = 0.1f;

  void HookHapticEvents();
  void UnHookHapticEvents();
  void HandleHapticsEnabledStateChanged(bool enabled);
  bool hooked() const { return !hooks_.empty(); }

  // For the fish tank's decoration events to call as they come.
  void OnDecorationChanged() { playLight(); }

  static void ResetStaticState();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void applyStoredSwitch();
  void playLight();
  void playHeavy(sc::HapticPattern pattern);

  std::vector<sc::ScopedConnection> hooks_;
  std::optional<double> _lastLightHapticTime;
  std::optional<double> _lastHeavyapticTime;
};

}  // namespace Brindle::UI
