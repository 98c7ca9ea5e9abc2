#include "fishtank/bonuses/SlowMotionBonus.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "fisherman/PlayerController.h"
#include "flock/FishFlockController.h"
#include "fishtank/bonuses/TankBonusRules.h"

#include <algorithm>

namespace Kestrel::FishTank {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;

float SlowMotionBonus::CurrentTimeMultiplier() {
  if (!Brindle::Gameplay::Runtime::isBound()) return 1.0f;
  const SlowMotionBonus* bonus = Instance();
  return bonus ? bonus->TimeMultiplier : 1.0f;
}

bool SlowMotionBonus::CanBeUsed() const { return TankBonusRules::IsUnlocked(m_data.get()); }

bool SlowMotionBonus::IsCohortActive() { return TankBonusRules::IsCohortActive(); }

void SlowMotionBonus::OnEnable() {
  levelConnections_.clear();
  levelConnections_.emplace_back(GameController::OnLevelStarted.subscribe([this] { ListenLevelStarted(); }));
  levelConnections_.emplace_back(GameController::OnLevelComplete.subscribe([this] { ListenLevelEnded(); }));
  levelConnections_.emplace_back(GameController::OnLevelFail.subscribe([this] { ListenLevelEnded(); }));
  levelConnections_.emplace_back(GameController::OnLevelRestarted.subscribe([this] { ListenLevelEnded(); }));
}

// Gone or switched off, it slows no school.
void SlowMotionBonus::OnDisable() {
  levelConnections_.clear();
  netConnections_.clear();
  FishFlock::FishFlockController::TimeMultiplier = 1.0f;
}

void SlowMotionBonus::OnDestroySpecific() { FishFlock::FishFlockController::TimeMultiplier = 1.0f; }

void SlowMotionBonus::OnStart() {
  TimeMultiplier = 1.0f;
  m_targetTimeMultiplier = 1.0f;
  IsActive = false;
}

// The net's events are heard only while a level is played, and only in the cohort.
void SlowMotionBonus::ListenLevelStarted() {
  netConnections_.clear();
  if (!IsCohortActive()) return;
  netConnections_.emplace_back(PlayerController::OnNetThrown.subscribe([this] { Activate(); }));
  netConnections_.emplace_back(PlayerController::OnNetAbortAiming.subscribe([this] { Deactivate(); }));
  netConnections_.emplace_back(GameController::OnNetEnteredWater.subscribe([this] { Deactivate(); }));
}

// A level left while the net flies (restarted, say) does not leave the next one slowed.
void SlowMotionBonus::ListenLevelEnded() {
  netConnections_.clear();
  Deactivate();
}

// A second throw while slowed keeps the ramp where it is.
void SlowMotionBonus::Activate() {
  if (IsActive || !m_data || !CanBeUsed()) return;
  IsActive = true;
  m_targetTimeMultiplier = m_data->TimeMultiplier;
}

void SlowMotionBonus::Deactivate() {
  if (!IsActive) return;
  IsActive = false;
  m_targetTimeMultiplier = 1.0f;
}

// Before the level's schools, which the scene makes after the bonus: they step with this frame's factor.
void SlowMotionBonus::OnUpdate() {
  rampTowardsTarget(world().time().deltaTime);
  FishFlock::FishFlockController::TimeMultiplier = TimeMultiplier;
}

void SlowMotionBonus::rampTowardsTarget(float frameTime) {
  if (!m_data) return;
  if (TimeMultiplier != m_targetTimeMultiplier) {
    const float activationTime = m_data->ActivationTime;
    TimeMultiplier = activationTime <= 0.0f
                         ? m_targetTimeMultiplier
                         : sc::moveTowards(TimeMultiplier, m_targetTimeMultiplier, frameTime / activationTime);
  }
  const float span = 1.0f - m_data->TimeMultiplier;
  TimeMultiplierRatio = span > 0.0f ? std::clamp((TimeMultiplier - m_data->TimeMultiplier) / span, 0.0f, 1.0f) : 1.0f;
}

}  // namespace Kestrel::FishTank
