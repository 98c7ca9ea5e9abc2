#pragma once
// How the built-in player counts on the tank's slow motion: while the net flies the fish swim
// slower, so a throw's lead shrinks to how far they get at the slowed pace. With the bonus not on
// offer (no happiness cohort, or the tank has not unlocked it) the flight counts in full.

namespace sc {

class SlowMotionLead {
 public:
  // Seconds of normal swimming that a flight of flightSeconds is worth when the fish's pace ramps
  // from 1 down to slowFactor at a rate of 1 / activationTime per second, starting at the throw.
  static float FlightLead(float flightSeconds, float slowFactor, float activationTime);

  // The same for the scene's bonus, when it will act on the next throw.
  static float flightLeadNow(float flightSeconds);
};

}  // namespace sc
