/*
 * Turns a pattern into two motor strengths and a duration and sends them to an SDL game
 * controller, falling back to a log line when there is no controller or the rumble is refused.
 * play() calls controller() every time, and that call starts controller support if needed, drops
 * an unplugged pad and looks for another. The destructor undoes only what this object opened or
 * started.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdint>

namespace sc {

namespace {

// Fields follow the argument order of SDL_GameControllerRumble, where strengths run from 0 to
// 0xFFFF. RigidImpact, for instance, is about 19% low and full high for 25 ms.
struct Rumble {
  std::uint16_t lowFrequency;
  std::uint16_t highFrequency;
  std::uint32_t milliseconds;
};

// Heavier patterns lean on the low-frequency motor, crisp ones on the high-frequency one.
Rumble rumbleFor(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return {0x0000, 0x3000, 20};
    case HapticPattern::Success: return {0x4000, 0x8000, 120};
    case HapticPattern::Warning: return {0x8000, 0x6000, 150};
    case HapticPattern::Failure: return {0xC000, 0x8000, 220};
    case HapticPattern::LightImpact: return {0x2000, 0x4000, 30};
    case HapticPattern::MediumImpact: return {0x5000, 0x7000, 45};
    case HapticPattern::HeavyImpact: return {0xA000, 0xC000, 60};
    case HapticPattern::RigidImpact: return {0x3000, 0xFFFF, 25};
    case HapticPattern::SoftImpact: return {0x6000, 0x1000, 60};
  }
  // Reached only by a value outside the enum; it gives no vibration.
  return {0, 0, 0};
}

}  // namespace

std::string_view hapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "Selection";
    case HapticPattern::Success: return "Success";
    case HapticPattern::Warning: return "Warning";
    case HapticPattern::Failure: return "Failure";
    case HapticPattern::LightImpact: return "LightImpact";
    case HapticPattern::MediumImpact: return "MediumImpact";
    case HapticPattern::HeavyImpact: return "HeavyImpact";
    case HapticPattern::RigidImpact: return "RigidImpact";
    case HapticPattern::SoftImpact: return "SoftImpact";
  }
  return "Unknown";
}

Haptics::~Haptics() {
  // If SDL was already shut down, the controller handle must not be passed to it. Otherwise the
  // pad is closed before its subsystem stops.
  const bool controllerSupportUp = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
  if (controller_ && controllerSupportUp) SDL_GameControllerClose(controller_);
  if (startedControllerSupport_ && controllerSupportUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Haptics::play(HapticPattern pattern) {
  if (!enabled_) return;
  if (SDL_GameController* pad = controller()) {
    const Rumble r = rumbleFor(pattern);
    // SDL returns 0 on success; a pad without rumble falls through to the log.
    if (SDL_GameControllerRumble(pad, r.lowFrequency, r.highFrequency, r.milliseconds) == 0) return;
  }
  log::info("Haptic: {}", hapticPatternName(pattern));
}

SDL_GameController* Haptics::controller() {
  // No SDL at all means a headless run: nothing to rumble.
  if (SDL_WasInit(0) == 0) return nullptr;
  // The start is attempted once, so a failure is not retried or logged on each pattern.
  if (!triedControllerSupport_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    triedControllerSupport_ = true;
    startedControllerSupport_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!startedControllerSupport_) log::warn("warning: no game controller support: {}", SDL_GetError());
  }
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;

  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  // The scan stops at the first pad that opens; a failed open leaves null and the next index is
  // tried.
  for (int i = 0; !controller_ && i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  return controller_;
}

}  // namespace sc
