#pragma once
// The tank's slow-motion bonus in a fishing level: from the throw until the net touches the water
// (or the aim is given up) the fish swim slower. The schools read TimeMultiplier every step; the
// factor ramps between 1 and the bonus's own factor over its activation time, and the game's
// clock is never slowed. It acts only for the happiness cohort, and only once the tank's
// happiness has unlocked it.

#include "core/SingletonMB.h"
#include "engine/core/Connection.h"
#include "fishtank/SlowMotionBonusConfigData.h"

#include <memory>
#include <vector>

namespace Kestrel::FishTank {

class SlowMotionBonus : public Kestrel::Pattern::SingletonMB<SlowMotionBonus> {
 public:
  // --- scene layout ---
  std::shared_ptr<const SlowMotionBonusConfigData> m_data;

  bool IsActive = false;
  // The fish's speed factor now: 1 at rest.
  float TimeMultiplier = 1.0f;
  // 1 at rest, 0 at full slow motion.
  float TimeMultiplierRatio = 1.0f;

  // The factor of the scene's bonus, or 1 when there is none. The schools get it every frame.
  static float CurrentTimeMultiplier();

  bool CanBeUsed() const;
  static bool IsCohortActive();
  void Activate();
  void Deactivate();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroySpecific() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ListenLevelStarted();
  void ListenLevelEnded();
  void rampTowardsTarget(float frameTime);

  float m_targetTimeMultiplier = 1.0f;
  std::vector<sc::ScopedConnection> levelConnections_;
  std::vector<sc::ScopedConnection> netConnections_;
};

}  // namespace Kestrel::FishTank
