#pragma once
// What each kind of tween does to its target: capturing the start values when it starts, and
// showing a given eased progress. The store decides when; these decide what.

#include "engine/math/RandomSource.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenRecord.h"

#include <vector>

namespace sc {

// Reads the target's current values into the record (and applies "relative"). The target must
// be alive.
void captureTweenStart(TweenRecord& record);

// How far the tween goes, in its own units, for speed-based timing; 0 for kinds without a
// distance (punch, shake, waits, sequences).
float tweenDistance(const TweenRecord& record);
bool hasTweenDistance(TweenKind kind);

// Shows progress `eased` (0 start, 1 end; may overshoot) of loop number `loop`. `backwards` is
// true on the return leg of a yoyo.
void showTweenProgress(TweenRecord& record, float eased, int loop, bool backwards);

// The offset of a punch at progress t: swings `vibrato` times, dying away to nothing at t = 1.
// Elasticity 0 swings only towards the amount, 1 just as far the other way.
Vec3 punchOffset(Vec3 amount, float t, int vibrato, float elasticity);

// The corner points of a shake: starts and ends at zero with `vibrato` jolts between, each
// weaker than the one before; randomness (0..180 degrees) is how far a jolt's direction may
// stray from straight back.
std::vector<Vec3> shakeOffsets(RandomSource& random, Vec3 strength, int vibrato, float randomness);
Vec3 shakeOffsetAt(const std::vector<Vec3>& offsets, float t);

}  // namespace sc
