#pragma once
// The tweens of one world and their timing: slots with generation checks (so handles stay safe
// after a tween is gone), the per-frame advance, seeking a tween to a time on its own clock,
// sequences and killing.
//
// Rules the game can rely on:
//   - A tween starts (captures its start values, calls onStart) the first frame its delay is
//     over; the time past the delay in that frame already counts.
//   - A tween made inside a tween callback first advances in the next frame.
//   - A tween whose target is destroyed (or about to be, at the end of the frame) stops at once
//     and never calls any of its callbacks again.
//   - Killed and finished tweens are released at the end of the advance, never during a callback,
//     so a record stays in place while any of its callbacks runs.
//   - Whoever asked to hear when a tween is over (whenOver) hears it after that release, at the
//     end of the advance in which the tween ended (or, for a tween killed between advances, of the
//     next one).

#include "engine/tween/TweenRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sc {

class TweenStore {
 public:
  struct Id {
    std::uint32_t index = kNoTween;
    std::uint32_t generation = 0;
  };
  enum class Placement { Append, Join, Insert };

  // A fresh record of that kind on target; the caller fills in the rest before the next advance.
  Id create(TweenKind kind, Object& target, Handle gameObject, float duration);
  // The live record for id, or null once it was released.
  TweenRecord* find(Id id);
  const TweenRecord* find(Id id) const;

  void advance(float scaledDelta, float unscaledDelta);

  void kill(Id id, bool complete);
  // Calls `over` once the tween is over, with whether it played to its end; false when there is
  // no such tween any more.
  bool whenOver(Id id, std::function<void(bool)> over);
  // Tweens made on target, on a component of it, or owned by it; children of a sequence that
  // goes on count too. A killed sequence takes its children along uncounted.
  int killAllOf(const Object& target, bool complete);
  void killAll(bool complete);

  // Sequence building; false (and a log line) when the sequence or the child cannot take it.
  bool addChild(Id sequence, Id child, Placement placement, double at);
  bool addCallback(Id sequence, Placement placement, double at, std::function<void()> callback);
  bool addInterval(Id sequence, double seconds);

  // Tweens and sequences running by themselves (not counting sequence children).
  std::size_t activeCount() const;
  // Own-clock seconds from the start to the end of every loop; infinite when endless.
  static double playLength(const TweenRecord& record);

 private:
  static constexpr std::uint32_t kChunkSize = 256;
  using Chunk = std::array<TweenRecord, kChunkSize>;

  TweenRecord& at(std::uint32_t index) { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
  const TweenRecord& at(std::uint32_t index) const { return (*chunks_[index / kChunkSize])[index % kChunkSize]; }
  std::uint32_t allocate();

  // Shows tween `index` at own-clock `time`, starting it if due and calling its callbacks
  // (none when silent). False once the tween has stopped.
  bool seek(std::uint32_t index, double time, bool silent);
  void showAt(TweenRecord& record, double play);
  bool playSequence(std::uint32_t index, double play, bool silent);
  bool moveTimeline(std::uint32_t index, double from, double to, bool silent);
  bool fire(std::uint32_t index, std::function<void()>& callback);
  bool stillRunning(std::uint32_t index);
  void begin(TweenRecord& record);
  void complete(std::uint32_t index);
  void markDead(std::uint32_t index);
  void release(std::uint32_t index);
  bool validSequenceForBuilding(const TweenRecord* sequence) const;
  static bool matches(const TweenRecord& record, Handle target);

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> toRelease_;
  std::vector<std::pair<std::function<void(bool)>, bool>> overToTell_;
  void tellOver(TweenRecord& record, bool reachedEnd);
  void tellEveryoneOver();
  std::uint32_t pass_ = 0;
};

}  // namespace sc
