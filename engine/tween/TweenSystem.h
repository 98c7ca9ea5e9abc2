#pragma once
// The world's tweens: values that change smoothly over time, delayed calls and sequences. Get
// it with world.system<TweenSystem>(); it advances every tween once a frame, after the routines
// and before OnLateUpdate.
//
// Every tween belongs to a target (the transform it moves, or the owner given for value tweens,
// delayed calls and sequences) and dies with it, silently; it keeps running while its object is
// inactive. Transform tweens read their start values when their delay is over, not when they are
// made.

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Types.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenStore.h"

#include <functional>
#include <memory>
#include <vector>

namespace sc {

class Transform;
class World;

namespace detail {
// How each kind of value a tween can drive is carried through the store.
template <typename T>
struct TweenValue;
template <>
struct TweenValue<float> {
  static Vec4 pack(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
  static float unpack(Vec4 v) { return v.x; }
};
template <>
struct TweenValue<int> {
  static Vec4 pack(int v) { return {static_cast<float>(v), 0.0f, 0.0f, 0.0f}; }
  static int unpack(Vec4 v) { return roundToInt(v.x); }
};
template <>
struct TweenValue<Vec2> {
  static Vec4 pack(Vec2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
  static Vec2 unpack(Vec4 v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<Vec3> {
  static Vec4 pack(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
  static Vec3 unpack(Vec4 v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<Color> {
  static Vec4 pack(Color c) { return {c.r, c.g, c.b, c.a}; }
  static Color unpack(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
};
}  // namespace detail

// float, int (rounded to nearest, halves to even), Vec2, Vec3 and Color.
template <typename T>
concept Tweenable = requires(T v, Vec4 packed) {
  { detail::TweenValue<T>::pack(v) } -> std::same_as<Vec4>;
  { detail::TweenValue<T>::unpack(packed) } -> std::same_as<T>;
};

class TweenSystem final : public WorldSystem {
 public:
  explicit TweenSystem(World& world);

  // --- transforms ---
  TweenHandle moveTo(Transform& target, Vec3 position, float duration);
  TweenHandle moveLocalTo(Transform& target, Vec3 localPosition, float duration);
  TweenHandle scaleTo(Transform& target, Vec3 localScale, float duration);
  // Along the shortest arc; relative turns by `rotation` in the object's own frame.
  TweenHandle rotateTo(Transform& target, Quat rotation, float duration);
  TweenHandle rotateLocalTo(Transform& target, Quat localRotation, float duration);
  // Angle by angle, each the short way round; relative spins by exactly the angles given
  // (a relative (0, 360, 0) is one full turn).
  TweenHandle rotateToEuler(Transform& target, Vec3 degrees, float duration);
  TweenHandle rotateLocalToEuler(Transform& target, Vec3 localDegrees, float duration);

  // A blow that springs back: the local position, scale or rotation (amount in Euler degrees)
  // swings `vibrato` times (at least 1) and settles where it started. Elasticity (0..1) is how
  // far each swing goes back past the start.
  TweenHandle punch(Transform& target, TransformPart part, Vec3 amount, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
  // Jolts of the local position, scale or rotation up to `strength` on each axis, dying away to
  // where it started. The directions come from the world's random source, so seeded runs repeat.
  TweenHandle shake(Transform& target, TransformPart part, Vec3 strength, float duration, int vibrato = 10,
                    float randomness = 90.0f);
  // A smooth curve from where the object is through `points`, at an even speed.
  TweenHandle followPath(Transform& target, std::vector<Vec3> points, float duration, PathOptions options = {});

  // --- values on any owner ---
  // From getter() at the start to `to`, written through setter every frame (colours, fades,
  // fills, anything). getter returns T; setter takes T.
  template <Tweenable T, typename Getter, typename Setter>
  TweenHandle tweenValue(Object& owner, Getter getter, Setter setter, T to, float duration) {
    return valueTween(
        owner, duration, detail::TweenValue<T>::pack(to),
        [get = std::move(getter)]() -> Vec4 { return detail::TweenValue<T>::pack(get()); },
        [set = std::move(setter)](Vec4 v) { set(detail::TweenValue<T>::unpack(v)); });
  }
  // From `from` to `to`, handing every value to onValue.
  template <Tweenable T, typename Callback>
  TweenHandle tweenBetween(Object& owner, T from, T to, float duration, Callback onValue) {
    return valueTween(
        owner, duration, detail::TweenValue<T>::pack(to),
        [from]() -> Vec4 { return detail::TweenValue<T>::pack(from); },
        [call = std::move(onValue)](Vec4 v) { call(detail::TweenValue<T>::unpack(v)); });
  }
  // Changes only the alpha of a colour, keeping whatever red, green and blue it has meanwhile.
  TweenHandle fadeTo(Object& owner, std::function<Color()> getColor, std::function<void(Color)> setColor,
                     float alpha, float duration);

  // --- time ---
  TweenHandle delayedCall(Object& owner, float seconds, std::function<void()> callback, bool unscaled = false);
  // A delay with nothing to call, for a routine to await (setUnscaledTime for real time).
  TweenHandle delay(Object& owner, float seconds) { return delayedCall(owner, seconds, {}); }
  SequenceHandle sequence(Object& owner);

  // --- control ---
  // Every tween, delayed call and sequence of target: made on it, on one of its components (for
  // an object) or owned by it. Returns how many were killed; a killed sequence takes its
  // children along without counting them.
  int killAllOf(const Object& target, bool complete = false);
  void killAll(bool complete = false);
  // Tweens, delayed calls and sequences running by themselves (sequence children not counted).
  std::size_t activeCount() const { return store_->activeCount(); }

  void afterRoutines(World& world) override;

 private:
  TweenHandle transformTween(TweenKind kind, Transform& target, Vec4 to, float duration);
  TweenHandle rotationTween(TweenKind kind, Transform& target, Quat to, float duration);
  TweenHandle valueTween(Object& owner, float duration, Vec4 to, std::function<Vec4()> read,
                         std::function<void(Vec4)> write);
  TweenHandle handleTo(TweenStore::Id id) const { return TweenHandle(store_, id); }

  World& world_;
  std::shared_ptr<TweenStore> store_;
};

}  // namespace sc
