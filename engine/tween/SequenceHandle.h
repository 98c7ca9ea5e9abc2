#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that runs as one tween, with its
// own delay, loops (restart or yoyo), callbacks, pause and kill; it has no ease. Build it in
// the frame it was made, before it starts; a tween put into a sequence is run by the sequence
// only (set its own options first).
//
//   auto jump = tweens.sequence(*this);
//   jump.append(tweens.moveTo(t, top, 0.3f)).join(tweens.scaleTo(t, big, 0.3f))
//       .appendInterval(0.1f).append(tweens.moveTo(t, ground, 0.2f)).appendCallback([this] { land(); });

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace sc {

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  using TweenHandle::TweenHandle;

  // After everything so far.
  SequenceHandle& append(const TweenHandle& tween);
  // Together with the last thing added.
  SequenceHandle& join(const TweenHandle& tween);
  // At seconds from the start of the timeline.
  SequenceHandle& insert(float seconds, const TweenHandle& tween);
  SequenceHandle& appendInterval(float seconds);
  SequenceHandle& appendCallback(std::function<void()> callback);
  SequenceHandle& insertCallback(float seconds, std::function<void()> callback);

  // Length of one loop of the timeline.
  float timelineLength() const;

 private:
  SequenceHandle& add(const TweenHandle& tween, TweenStore::Placement placement, float seconds);
};

}  // namespace sc
