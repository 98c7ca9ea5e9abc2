#pragma once
// Short vibration patterns for game events, behind one global switch. A pattern rumbles the
// first connected game controller; without one (and always in headless runs, where SDL is not
// running) it writes the line "Haptic: <pattern>" instead. While switched off nothing happens.
//
// The game-controller part of SDL is only started on the first pattern played while SDL is
// running, and stopped again when this goes away.

#include "engine/core/WorldSystem.h"

#include <string_view>

struct _SDL_GameController;

namespace sc {

class World;

enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

std::string_view hapticPatternName(HapticPattern pattern);

class Haptics final : public WorldSystem {
 public:
  explicit Haptics(World&) {}
  ~Haptics() override;
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void play(HapticPattern pattern);

 private:
  // The open controller, opening the first one found when none is; null without one.
  _SDL_GameController* controller();

  bool enabled_ = true;
  bool startedControllerSupport_ = false;
  bool triedControllerSupport_ = false;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace sc
