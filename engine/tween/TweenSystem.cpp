/*
 * Turns each request into a fresh record in the TweenStore and returns a handle to it. The methods
 * choose a kind, call create and then fill in the fields that kind needs; start values are left
 * for the store to capture once the delay is over. Once a frame afterRoutines hands the store both
 * the scaled and the unscaled delta, and the store picks one per tween. Killing passes straight
 * through.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenEffects.h"

#include <cmath>

namespace sc {

namespace {

// NaN fails the comparison, so it ends up as 0 like negative and infinite values; the tween is
// still made.
float usableSeconds(float seconds, const char* what) {
  if (seconds >= 0.0f && std::isfinite(seconds)) return seconds;
  log::warn("Tweens: {} of {} seconds is not usable; using 0", what, seconds);
  return 0.0f;
}

Vec4 xyz0(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }

// A component's tween is filed under its game object, so killing by the object finds it too. Other
// owners stand for themselves.
Handle gameObjectOf(const Object& owner) {
  if (const auto* component = dynamic_cast<const Component*>(&owner)) return component->gameObject().handle();
  return owner.handle();
}

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world), store_(std::make_shared<TweenStore>()) {}

void TweenSystem::afterRoutines(World& world) {
  store_->advance(world.time().deltaTime, world.time().unscaledDeltaTime);
}

TweenHandle TweenSystem::transformTween(TweenKind kind, Transform& target, Vec4 to, float duration) {
  const TweenStore::Id id =
      store_->create(kind, target, target.gameObject().handle(), usableSeconds(duration, "duration"));
  // find cannot return null here: the slot was just taken and nothing has run since that could
  // release it.
  store_->find(id)->to = to;
  return handleTo(id);
}

TweenHandle TweenSystem::rotationTween(TweenKind kind, Transform& target, Quat to, float duration) {
  const TweenStore::Id id =
      store_->create(kind, target, target.gameObject().handle(), usableSeconds(duration, "duration"));
  store_->find(id)->toRotation = glm::normalize(to);
  return handleTo(id);
}

TweenHandle TweenSystem::moveTo(Transform& target, Vec3 position, float duration) {
  return transformTween(TweenKind::Position, target, xyz0(position), duration);
}

TweenHandle TweenSystem::moveLocalTo(Transform& target, Vec3 localPosition, float duration) {
  return transformTween(TweenKind::LocalPosition, target, xyz0(localPosition), duration);
}

TweenHandle TweenSystem::scaleTo(Transform& target, Vec3 localScale, float duration) {
  return transformTween(TweenKind::Scale, target, xyz0(localScale), duration);
}

TweenHandle TweenSystem::rotateTo(Transform& target, Quat rotation, float duration) {
  return rotationTween(TweenKind::Rotation, target, rotation, duration);
}

TweenHandle TweenSystem::rotateLocalTo(Transform& target, Quat localRotation, float duration) {
  return rotationTween(TweenKind::LocalRotation, target, localRotation, duration);
}

// The angles travel as plain numbers, not as a quaternion, because a quaternion cannot tell a 360
// degree turn from no turn at all.
TweenHandle TweenSystem::rotateToEuler(Transform& target, Vec3 degrees, float duration) {
  return transformTween(TweenKind::EulerRotation, target, xyz0(degrees), duration);
}

TweenHandle TweenSystem::rotateLocalToEuler(Transform& target, Vec3 localDegrees, float duration) {
  return transformTween(TweenKind::LocalEulerRotation, target, xyz0(localDegrees), duration);
}

TweenHandle TweenSystem::punch(Transform& target, TransformPart part, Vec3 amount, float duration, int vibrato,
                               float elasticity) {
  TweenHandle handle = transformTween(TweenKind::Punch, target, xyz0(amount), duration);
  TweenRecord& record = *store_->find(handle.id());
  record.part = part;
  record.vibrato = std::max(1, vibrato);
  record.shape = clamp01(elasticity);
  return handle;
}

TweenHandle TweenSystem::shake(Transform& target, TransformPart part, Vec3 strength, float duration, int vibrato,
                               float randomness) {
  TweenHandle handle = transformTween(TweenKind::Shake, target, xyz0(strength), duration);
  TweenRecord& record = *store_->find(handle.id());
  record.part = part;
  record.vibrato = std::max(1, vibrato);
  // The offsets are drawn when the shake is made, not when it starts, so the order of these calls
  // decides which random numbers each shake gets. The raised vibrato is passed, so 0 counts as 1.
  record.points = shakeOffsets(world_.random(), strength, record.vibrato, randomness);
  return handle;
}

TweenHandle TweenSystem::followPath(Transform& target, std::vector<Vec3> points, float duration,
                                    PathOptions options) {
  // Only a warning: the tween is still made, runs for its duration and calls its callbacks, so
  // code waiting for its end goes on.
  if (points.empty()) log::warn("Tweens: a path without points keeps its object where it is");
  TweenHandle handle = transformTween(TweenKind::Path, target, Vec4(0.0f), duration);
  TweenRecord& record = *store_->find(handle.id());
  record.points = std::move(points);
  record.pathOptions = options;
  return handle;
}

TweenHandle TweenSystem::valueTween(Object& owner, float duration, Vec4 to, std::function<Vec4()> read,
                                    std::function<void(Vec4)> write) {
  const TweenStore::Id id =
      store_->create(TweenKind::Value, owner, gameObjectOf(owner), usableSeconds(duration, "duration"));
  TweenRecord& record = *store_->find(id);
  record.to = to;
  record.read = std::move(read);
  record.write = std::move(write);
  return handleTo(id);
}

// Each write reads the colour again and replaces its alpha alone. If other code turns it from red
// to blue during the fade, it stays blue; a colour captured once would undo that change.
TweenHandle TweenSystem::fadeTo(Object& owner, std::function<Color()> getColor, std::function<void(Color)> setColor,
                                float alpha, float duration) {
  return tweenValue<float>(
      owner, [getColor] { return getColor().a; },
      [getColor, setColor](float a) { setColor(getColor().withAlpha(a)); }, alpha, duration);
}

// The wait is the record's duration and the callback its onComplete, so a kill with complete calls
// it early and a plain kill drops it. With 0 seconds it runs in the next advance, not inside this
// call.
TweenHandle TweenSystem::delayedCall(Object& owner, float seconds, std::function<void()> callback, bool unscaled) {
  const TweenStore::Id id =
      store_->create(TweenKind::Wait, owner, gameObjectOf(owner), usableSeconds(seconds, "delayed call"));
  TweenRecord& record = *store_->find(id);
  record.onComplete = std::move(callback);
  record.unscaled = unscaled;
  return handleTo(id);
}

// Starts with duration 0 and grows as items are added. Building has to happen before the next
// advance, which would finish an empty sequence and closes a filled one to additions.
SequenceHandle TweenSystem::sequence(Object& owner) {
  return SequenceHandle(store_, store_->create(TweenKind::Sequence, owner, gameObjectOf(owner), 0.0f));
}

int TweenSystem::killAllOf(const Object& target, bool complete) { return store_->killAllOf(target, complete); }

void TweenSystem::killAll(bool complete) { store_->killAll(complete); }

}  // namespace sc
