/*
 * Reads a target's starting state into a tween record and later writes the target's state for a
 * given progress. Capture must come first, because distance and display both work from the start
 * and end values it settles. Each display computes the whole value from those stored ends instead
 * of adding to what the target shows now, so skipped or repeated frames leave no drift. Punches
 * and shakes use the offset functions at the bottom, laid over the captured start.
 */
#include "engine/tween/TweenEffects.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// The cast is unchecked: call it only for kinds whose target is a Transform, and only while that
// target is alive.
Transform& transformOf(TweenRecord& record) { return *static_cast<Transform*>(record.target.get()); }

Vec3 xyz(Vec4 v) { return {v.x, v.y, v.z}; }
Vec4 xyz0(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }

Vec3 readPart(const Transform& t, TransformPart part) {
  switch (part) {
    case TransformPart::Position: return t.localPosition();
    case TransformPart::Scale: return t.localScale();
    case TransformPart::Rotation: return t.localEulerAngles();
  }
  return Vec3(0.0f);
}

// Punches and shakes add their offset to the local value the transform had when they started.
void showWobble(TweenRecord& record, Vec3 offset) {
  Transform& t = transformOf(record);
  // A zero offset puts back the captured value exactly for position and scale. Rotation multiplies
  // on the right of the captured quaternion, so the offset turns about the object's own axes.
  switch (record.part) {
    case TransformPart::Position: t.setLocalPosition(xyz(record.from) + offset); break;
    case TransformPart::Scale: t.setLocalScale(xyz(record.from) + offset); break;
    case TransformPart::Rotation: t.setLocalRotation(record.fromRotation * rotationFromEuler(offset)); break;
  }
}

void captureEuler(TweenRecord& record, Vec3 current) {
  const Vec3 target = xyz(record.to);
  record.from = xyz0(current);
  // A relative turn keeps its full size: 90 degrees by 720 ends at 810 and spins twice. An
  // absolute one from 350 to 10 is stored as 350 to 370, a turn of 20 and not of -340.
  if (record.relative) {
    record.to = xyz0(current + target);
    return;
  }
  // Each angle goes the short way round.
  record.to = xyz0(current + Vec3(deltaAngle(current.x, target.x), deltaAngle(current.y, target.y),
                                  deltaAngle(current.z, target.z)));
}

void captureRotation(TweenRecord& record, Quat current) {
  record.fromRotation = current;
  // Multiplying on the right makes the relative turn act about the object's own axes at the start.
  if (record.relative) record.toRotation = glm::normalize(current * record.toRotation);
}

void capturePath(TweenRecord& record) {
  Transform& t = transformOf(record);
  const Vec3 start = record.pathOptions.local ? t.localPosition() : t.position();
  std::vector<Vec3> points;
  points.reserve(record.points.size() + 1);
  points.push_back(start);
  // Relative points are all measured from the start, not from the point before. Starting at x = 1,
  // offsets 2 and 4 give a curve through 1, 3 and 5.
  for (Vec3 p : record.points) points.push_back(record.relative ? start + p : p);
  record.from = xyz0(start);
  record.path = CatmullRomPath(std::move(points));
}

void showPath(TweenRecord& record, float eased, int loop, bool backwards) {
  Transform& t = transformOf(record);
  const auto& points = record.path.points();
  // Each finished loop moves the curve by the gap between its last and first points, so the next
  // loop begins where the last ended. A path that returns to its start has no gap and repeats in
  // place.
  const Vec3 shift = record.loopMode == LoopMode::Incremental && !points.empty()
                         ? (points.back() - points.front()) * static_cast<float>(loop)
                         : Vec3(0.0f);
  const Vec3 position = record.path.positionAt(eased) + shift;
  const bool local = record.pathOptions.local;
  if (local)
    t.setLocalPosition(position);
  else
    t.setPosition(position);
  if (!record.pathOptions.orientToPath) return;
  // On the return leg the object travels against the curve, so the direction is flipped to keep it
  // facing the way it moves.
  const Vec3 direction = record.path.directionAt(eased) * (backwards ? -1.0f : 1.0f);
  // Without a direction there is nothing to face, so the rotation stays as it was.
  if (glm::dot(direction, direction) == 0.0f) return;
  if (local)
    t.setLocalRotation(lookRotation(direction));
  else
    t.setRotation(lookRotation(direction));
}

// Interpolates without clamping (back and elastic eases overshoot); incremental loops add one
// whole change per finished loop.
Vec4 blend(const TweenRecord& record, float eased, int loop) {
  const Vec4 change = record.to - record.from;
  const float repeats = record.loopMode == LoopMode::Incremental ? static_cast<float>(loop) : 0.0f;
  // From 2 to 5, an eased value of 1.1 gives 5.3. In incremental loop 2 at 0.5 it gives 2 + 3 *
  // 2.5 = 9.5.
  return record.from + change * (eased + repeats);
}

Quat blendRotation(const TweenRecord& record, float eased, int loop) {
  const Quat turn = slerpUnclamped(record.fromRotation, record.toRotation, eased);
  if (record.loopMode != LoopMode::Incremental || loop == 0) return turn;
  // The turn that takes the start to the end when multiplied on the left. Applied once per
  // finished loop, it makes loop 1 begin exactly at the end of loop 0; for a 90 degree step, loop
  // 2 begins 180 degrees on.
  const Quat step = glm::normalize(record.toRotation * glm::inverse(record.fromRotation));
  const float stepDegrees = glm::degrees(glm::angle(step));
  return glm::normalize(rotationAboutAxis(stepDegrees * static_cast<float>(loop), glm::axis(step)) * turn);
}

}  // namespace

// A relative end value is overwritten with an absolute one, so a second capture with the flag
// still set would add the current value again.
void captureTweenStart(TweenRecord& record) {
  auto relativeTo = [&](Vec3 current) {
    record.from = xyz0(current);
    if (record.relative) record.to = xyz0(current + xyz(record.to));
  };
  switch (record.kind) {
    case TweenKind::Position: relativeTo(transformOf(record).position()); break;
    case TweenKind::LocalPosition: relativeTo(transformOf(record).localPosition()); break;
    case TweenKind::Scale: relativeTo(transformOf(record).localScale()); break;
    case TweenKind::Rotation: captureRotation(record, transformOf(record).rotation()); break;
    case TweenKind::LocalRotation: captureRotation(record, transformOf(record).localRotation()); break;
    case TweenKind::EulerRotation: captureEuler(record, transformOf(record).eulerAngles()); break;
    case TweenKind::LocalEulerRotation: captureEuler(record, transformOf(record).localEulerAngles()); break;
    case TweenKind::Punch:
    case TweenKind::Shake:
      record.from = xyz0(readPart(transformOf(record), record.part));
      // Kept beside the Euler angles because a rotation wobble is composed from the quaternion;
      // the punch's amount stays untouched in record.to.
      record.fromRotation = transformOf(record).localRotation();
      break;
    case TweenKind::Path: capturePath(record); break;
    case TweenKind::Value: {
      const Vec4 current = record.read();
      record.from = current;
      if (record.relative) record.to = current + record.to;
      break;
    }
    case TweenKind::Wait:
    case TweenKind::Sequence: break;
  }
}

// Judges by kind alone, so it can be asked before capture, when the distance itself is not yet
// known. Its list of kinds must match the zero cases in tweenDistance.
bool hasTweenDistance(TweenKind kind) {
  switch (kind) {
    case TweenKind::Punch:
    case TweenKind::Shake:
    case TweenKind::Wait:
    case TweenKind::Sequence: return false;
    default: return true;
  }
}

// Call after capture. Euler kinds measure the three angle changes as one vector, so changes of 30,
// 40 and 0 degrees count as 50.
float tweenDistance(const TweenRecord& record) {
  switch (record.kind) {
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: return angleBetween(record.fromRotation, record.toRotation);
    case TweenKind::Path: return record.path.length();
    case TweenKind::Punch:
    case TweenKind::Shake:
    case TweenKind::Wait:
    case TweenKind::Sequence: return 0.0f;
    default: return glm::length(record.to - record.from);
  }
}

void showTweenProgress(TweenRecord& record, float eased, int loop, bool backwards) {
  switch (record.kind) {
    case TweenKind::Position: transformOf(record).setPosition(xyz(blend(record, eased, loop))); break;
    case TweenKind::LocalPosition: transformOf(record).setLocalPosition(xyz(blend(record, eased, loop))); break;
    case TweenKind::Scale: transformOf(record).setLocalScale(xyz(blend(record, eased, loop))); break;
    case TweenKind::Rotation: transformOf(record).setRotation(blendRotation(record, eased, loop)); break;
    case TweenKind::LocalRotation: transformOf(record).setLocalRotation(blendRotation(record, eased, loop)); break;
    // Angles are blended first and made into a rotation afterwards, which lets a change of more
    // than a full turn spin all the way.
    case TweenKind::EulerRotation:
      transformOf(record).setRotation(rotationFromEuler(xyz(blend(record, eased, loop))));
      break;
    case TweenKind::LocalEulerRotation:
      transformOf(record).setLocalRotation(rotationFromEuler(xyz(blend(record, eased, loop))));
      break;
    case TweenKind::Punch:
      showWobble(record, punchOffset(xyz(record.to), eased, record.vibrato, record.shape));
      break;
    // For a shake, record.points holds the jolt offsets; for a path, the same field holds the
    // points to travel through.
    case TweenKind::Shake: showWobble(record, shakeOffsetAt(record.points, eased)); break;
    case TweenKind::Path: showPath(record, eased, loop, backwards); break;
    case TweenKind::Value: record.write(blend(record, eased, loop)); break;
    case TweenKind::Wait:
    case TweenKind::Sequence: break;
  }
}

Vec3 punchOffset(Vec3 amount, float t, int vibrato, float elasticity) {
  // Clamping keeps an overshooting ease from turning the fade factor negative and flipping the
  // swing.
  t = clamp01(t);
  const float swing = std::sin(2.0f * kPi * static_cast<float>(std::max(1, vibrato)) * t);
  // With one swing and elasticity 0.5, t = 0.25 gives 0.75 of the amount, and t = 0.75 gives 0.25
  // * -0.5 = -0.125 of it.
  const float side = swing >= 0.0f ? swing : swing * clamp01(elasticity);
  return amount * (1.0f - t) * side;
}

std::vector<Vec3> shakeOffsets(RandomSource& random, Vec3 strength, int vibrato, float randomness) {
  const int jolts = std::max(1, vibrato);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec3> offsets;
  offsets.reserve(static_cast<std::size_t>(jolts) + 2);
  offsets.push_back(Vec3(0.0f));
  Vec3 direction = random.onUnitSphere();
  for (int i = 0; i < jolts; ++i) {
    if (i > 0) {
      Vec3 axis = glm::cross(direction, random.onUnitSphere());
      // A random vector almost parallel to the direction gives a cross product too short to use as
      // an axis. Up replaces it, or right when the direction is itself nearly vertical.
      if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight);
      // The axis is perpendicular to the direction, so the drawn angle is exactly how far the jolt
      // strays from straight back.
      direction = glm::normalize(rotationAboutAxis(random.range(-spread, spread), axis) * -direction);
    }
    // Four jolts have strengths 1, 0.75, 0.5 and 0.25; the zeros at both ends make six offsets.
    const float strengthLeft = 1.0f - static_cast<float>(i) / static_cast<float>(jolts);
    offsets.push_back(direction * strength * strengthLeft);
  }
  offsets.push_back(Vec3(0.0f));
  return offsets;
}

Vec3 shakeOffsetAt(const std::vector<Vec3>& offsets, float t) {
  // Also keeps the unsigned subtractions below from wrapping on an empty list.
  if (offsets.size() < 2) return Vec3(0.0f);
  const float segments = static_cast<float>(offsets.size() - 1);
  const float x = clamp01(t) * segments;
  // At t = 1, x equals the segment count, so the index is held at the last segment and the
  // fraction becomes 1. With six offsets, t = 0.5 gives x = 2.5, halfway between offsets 2 and 3.
  const auto index = std::min(static_cast<std::size_t>(x), offsets.size() - 2);
  return lerpUnclamped(offsets[index], offsets[index + 1], x - static_cast<float>(index));
}

}  // namespace sc
