#pragma once
// One tween, delayed call or sequence as the TweenStore keeps it: plain data, driven by the
// store. Times are in seconds on the tween's own clock, which starts at 0 when the tween is made
// and includes its delay.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace sc {

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

enum class TweenKind : std::uint8_t {
  Wait,  // a delayed call: nothing to animate
  Position,
  LocalPosition,
  Scale,
  Rotation,
  LocalRotation,
  EulerRotation,
  LocalEulerRotation,
  Punch,
  Shake,
  Path,
  Value,
  Sequence,
};

// A child tween or a callback placed on a sequence's timeline.
struct SequenceItem {
  double start = 0.0;
  std::uint32_t child = kNoTween;  // kNoTween for a callback
  std::function<void()> callback;
};

struct TweenRecord {
  // What the frame loop reads for every tween comes first, to keep it on few cache lines.
  Ref<Object> target;
  double elapsed = 0.0;    // own clock of a tween that runs by itself
  double position = -1.0;  // own-clock time last shown; negative until the first
  float duration = 0.0f;   // one loop; for a sequence, the length of its timeline
  float delay = 0.0f;
  int loops = 1;           // negative: endless
  std::uint32_t generation = 1;
  std::uint32_t parent = kNoTween;  // the sequence that runs this tween
  std::uint32_t bornPass = 0;
  TweenKind kind = TweenKind::Wait;
  Ease ease = Ease::OutQuad;
  LoopMode loopMode = LoopMode::Restart;
  TransformPart part = TransformPart::Position;
  bool inUse = false;
  bool started = false;
  bool paused = false;
  bool dead = false;
  bool unscaled = false;
  bool relative = false;
  bool speedBased = false;

  // Start and end values, captured when the tween starts (x, y, z of a position, scale or Euler
  // angles; r, g, b, a of a colour; a punch's base in from and its amount in to).
  Vec4 from{0.0f};
  Vec4 to{0.0f};
  std::shared_ptr<const AnimationCurve> curve;
  std::function<void()> onUpdate;  // here rather than with the other callbacks: read every frame

  Quat fromRotation = identityRotation();
  Quat toRotation = identityRotation();
  int vibrato = 10;
  float shape = 1.0f;  // a punch's elasticity, a shake's randomness in degrees
  std::vector<Vec3> points;  // a path's waypoints as given, or a shake's offsets
  CatmullRomPath path;
  PathOptions pathOptions;
  std::function<Vec4()> read;
  std::function<void(Vec4)> write;
  Handle gameObject;  // the object that holds the target, for killing by object

  std::function<void()> onStart;
  std::function<void()> onComplete;
  // Told once the tween is over: true when it played to its end (routines awaiting it).
  std::vector<std::function<void(bool)>> whenOver;
  bool reachedEnd = false;

  // Sequences only.
  std::vector<SequenceItem> items;  // sorted by start
  double lastStart = 0.0;
  int sequenceLoop = 0;
  double cursor = -1.0;  // timeline position last shown; negative before the start
};

}  // namespace sc
