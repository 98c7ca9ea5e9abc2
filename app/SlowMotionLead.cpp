/*
 * Turns a net's flight time into the equivalent seconds of normal swimming by integrating the
 * fish's slowing pace over the flight.
 */
#include "app/SlowMotionLead.h"

#include "fishtank/bonuses/SlowMotionBonus.h"

#include <algorithm>

namespace sc {

float SlowMotionLead::FlightLead(float flightSeconds, float slowFactor, float activationTime) {
  const float flight = std::max(0.0f, flightSeconds);
  if (slowFactor >= 1.0f) return flight;
  // The pace drops at once, which also keeps the division below from meeting zero.
  if (activationTime <= 0.0f) return flight * slowFactor;
  // The pace falls linearly until it reaches the slow factor, then holds.
  const float rampSeconds = (1.0f - slowFactor) * activationTime;
  // With slowFactor 0.5 and activationTime 2 the ramp lasts 1 s; a 3 s flight gives 0.75 + 0.5 * 2
  // = 1.75.
  const float ramping = std::min(flight, rampSeconds);
  const float duringRamp = ramping - ramping * ramping / (2.0f * activationTime);
  return duringRamp + slowFactor * (flight - ramping);
}

float SlowMotionLead::flightLeadNow(float flightSeconds) {
  using Kestrel::FishTank::SlowMotionBonus;
  const SlowMotionBonus* bonus = SlowMotionBonus::Instance();
  if (!bonus || !bonus->m_data || !SlowMotionBonus::IsCohortActive() || !bonus->CanBeUsed()) return flightSeconds;
  return FlightLead(flightSeconds, bonus->m_data->TimeMultiplier, bonus->m_data->ActivationTime);
}

}  // namespace sc
