#pragma once
// Draws every fish of the tank to the feed point when food is thrown in: the shared swimming
// target moves to the top of the tank (further back in a deeper tank) and each fish pulls
// towards it as hard as it can swim. Ordinary food holds them there 10 seconds, fancy food 20;
// food thrown while they are still eating starts the time again. Sits on the tank root, beside
// the Spawner and the BoidManager.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace Kestrel::FishTank {

class BoidManager;
class Spawner;

class FeedingController : public sc::Behaviour {
 public:
  float m_DefaultFeedDuration = 10.0f;
  float m_FancyFeedDuration = 20.0f;
  sc::Ref<Spawner> m_Spawner;
  sc::Ref<BoidManager> m_BoidManager;

  bool IsFeeding() const { return m_FeedingEnd.running(); }
  // The middle of the tank's top edge, between its front and back by half its depth share.
  sc::Vec3 FeedPoint() const;

 protected:
  void OnCreate() override;

 private:
  void Feed(float duration);
  void EndFeeding();

  sc::RoutineHandle m_FeedingEnd;
};

}  // namespace Kestrel::FishTank
