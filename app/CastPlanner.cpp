/*
 * Works out where a throw can come down and which landing pays best, from the CastReach it holds.
 * An aim is a horizontal vector whose length is the launch speed; landingOf turns it into a point
 * on the water through rangeOf, and aimFor goes the other way. bestLanding tries points around the
 * worthwhile candidates, drops what reachable refuses and ranks the rest by worth per energy,
 * while emptiestLanding scans a grid of aims for the clearest water.
 */
#include "app/CastPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sc {

namespace {

// Judged by eye: a little inside the catch sphere and the rope's reach, so a fish at the edge or a
// circle that settles a hair off still counts.
constexpr float kCatchMargin = 0.85f;
constexpr float kReachMargin = 0.97f;
constexpr float kHideZoneMargin = 0.3f;
constexpr float kShoreMargin = 0.5f;
constexpr int kBisectionSteps = 40;
constexpr float kEmptySearchStep = 0.5f;

Vec2 horizontal(Vec3 v) { return {v.x, v.z}; }

}  // namespace

// The net starts equally fast forward and upward, so its range is that speed times the flight
// time. With speed 4, gravity 10 and a drop of 1 the root is 6 and the range 4 * (4 + 6) / 10 = 4.
// The two max calls prevent a division by zero and the root of a negative number.
float CastPlanner::rangeOf(float launchSpeed) const {
  const float g = std::max(reach_.gravity, 1e-3f);
  const float drop = reach_.netStart.y - reach_.waterHeight;
  const float root = std::sqrt(std::max(launchSpeed * launchSpeed + 2.0f * g * drop, 0.0f));
  return launchSpeed * (launchSpeed + root) / g;
}

// Range grows with speed, so halving the span from 0 to the rope length closes in on the speed
// needed. A point too far away gives the full rope length, not an error.
Vec2 CastPlanner::aimFor(Vec3 landing) const {
  const Vec2 offset = horizontal(landing) - horizontal(reach_.netStart);
  const float distance = glm::length(offset);
  if (distance < 1e-4f) return Vec2(0.0f);
  float low = 0.0f;
  float high = reach_.ropeLength;
  for (int i = 0; i < kBisectionSteps; ++i) {
    const float middle = 0.5f * (low + high);
    (rangeOf(middle) < distance ? low : high) = middle;
  }
  return offset / distance * (0.5f * (low + high));
}

Vec3 CastPlanner::landingOf(Vec2 aim) const {
  const float speed = glm::length(aim);
  const Vec2 start = horizontal(reach_.netStart);
  const Vec2 point = speed < 1e-6f ? start : start + aim / speed * rangeOf(speed);
  return {point.x, reach_.waterHeight, point.y};
}

bool CastPlanner::inHideZone(Vec2 aim) const {
  return reach_.hideSideways.x - kHideZoneMargin < aim.x && aim.x < reach_.hideSideways.y + kHideZoneMargin &&
         reach_.hideForward.x - kHideZoneMargin < aim.y && aim.y < reach_.hideForward.y + kHideZoneMargin;
}

bool CastPlanner::inView(Vec3 landing) const { return !reach_.inView || reach_.inView(landing); }

bool CastPlanner::reachable(Vec3 landing) const {
  if (landing.z < reach_.shoreLine + kShoreMargin || !inView(landing)) return false;
  const float distance = glm::length(horizontal(landing) - horizontal(reach_.netStart));
  if (distance > rangeOf(reach_.ropeLength) * kReachMargin) return false;
  const Vec2 aim = aimFor(landing);
  return aim.y >= 0.0f && !inHideZone(aim);
}

// Negative worths count here, so a fish to be avoided lowers the value of a landing although it
// never seeds one.
float CastPlanner::worthAt(Vec3 landing, const std::vector<CastCandidate>& candidates) const {
  const Vec3 centre{landing.x + reach_.catchOffset.x, reach_.waterHeight + reach_.catchOffset.y,
                    landing.z + reach_.catchOffset.z};
  const float radius = reach_.catchRadius * kCatchMargin;
  float worth = 0.0f;
  for (const CastCandidate& candidate : candidates)
    if (glm::distance(candidate.position, centre) <= radius) worth += candidate.worth;
  return worth;
}

// The average is weighted by worth: a target of 3 at x = 0 and a fish of 0.3 at x = 1.1 give x =
// 0.1. The catch offset is then taken off to get the net's own landing point.
Vec3 CastPlanner::clusterLanding(const CastCandidate& seed, const std::vector<CastCandidate>& candidates) const {
  const Vec3 seedLanding{seed.position.x - reach_.catchOffset.x, reach_.waterHeight,
                         seed.position.z - reach_.catchOffset.z};
  const Vec3 centre{seed.position.x, reach_.waterHeight + reach_.catchOffset.y, seed.position.z};
  const float radius = reach_.catchRadius * kCatchMargin;
  Vec2 sum(0.0f);
  float weight = 0.0f;
  for (const CastCandidate& candidate : candidates) {
    if (candidate.worth <= 0.0f || glm::distance(candidate.position, centre) > radius) continue;
    sum += horizontal(candidate.position) * candidate.worth;
    weight += candidate.worth;
  }
  if (weight <= 0.0f) return seedLanding;
  const Vec2 middle = sum / weight;
  return {middle.x - reach_.catchOffset.x, reach_.waterHeight, middle.y - reach_.catchOffset.z};
}

// The floor keeps the result positive, since bestLanding divides by it.
float CastPlanner::energyFor(Vec3 landing) const {
  const float distance = glm::length(horizontal(landing) - horizontal(reach_.netStart));
  return std::max(reach_.throwEnergy + reach_.pullEnergyPerUnit * distance, 1e-3f);
}

std::optional<Vec3> CastPlanner::bestLanding(const std::vector<CastCandidate>& candidates) const {
  std::optional<Vec3> best;
  float bestValue = 0.0f;
  float bestDistance = std::numeric_limits<float>::max();
  for (const CastCandidate& seed : candidates) {
    if (seed.worth <= 0.0f) continue;
    // The centre of the fish around this one, or failing that the fish itself.
    for (const Vec3 landing : {clusterLanding(seed, candidates),
                               Vec3{seed.position.x - reach_.catchOffset.x, reach_.waterHeight,
                                    seed.position.z - reach_.catchOffset.z}}) {
      if (!reachable(landing)) continue;
      const float value = worthAt(landing, candidates) / energyFor(landing);
      const float distance = glm::length(horizontal(landing) - horizontal(reach_.netStart));
      // Only a value above zero can win, so the result stays empty when nothing pays; equal values
      // go to the nearer landing.
      if (value > bestValue || (value == bestValue && value > 0.0f && distance < bestDistance)) {
        best = landing;
        bestValue = value;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// Measures each allowed aim by its distance to the nearest candidate and keeps the largest. If the
// scan allows none, the full-length throw straight ahead is returned.
Vec3 CastPlanner::emptiestLanding(const std::vector<CastCandidate>& candidates) const {
  Vec3 best = landingOf({0.0f, reach_.ropeLength});
  float bestClearance = -1.0f;
  const float rope = reach_.ropeLength;
  for (float x = -rope; x <= rope; x += kEmptySearchStep) {
    for (float forward = 0.0f; forward <= rope; forward += kEmptySearchStep) {
      const Vec2 aim{x, forward};
      if (glm::length(aim) > rope * kReachMargin || inHideZone(aim)) continue;
      const Vec3 landing = landingOf(aim);
      if (landing.z < reach_.shoreLine + kShoreMargin || !inView(landing)) continue;
      const Vec3 centre = landing + reach_.catchOffset;
      // Without candidates this huge value stays, and the first allowed aim wins.
      float clearance = std::numeric_limits<float>::max();
      for (const CastCandidate& candidate : candidates)
        clearance = std::min(clearance, glm::distance(candidate.position, centre));
      if (clearance > bestClearance) {
        bestClearance = clearance;
        best = landing;
      }
    }
  }
  return best;
}

}  // namespace sc
