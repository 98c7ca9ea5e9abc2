/*
 * Keeps tween records in reusable slots and plays them. Once a frame, advance adds time to the
 * clock of each unpaused tween that runs by itself and passes it to seek, which starts the tween
 * after its delay, shows its values and calls its callbacks. For a sequence, seek goes through
 * playSequence and moveTimeline, which seek the children in turn. Callbacks may kill or make
 * tweens, so fire checks afterwards that its tween still runs, and ending a tween only marks it
 * dead. Slots are freed, and waiting routines told, after the walk in advance.
 */
#include "engine/tween/TweenStore.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sc {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// This and kPastEnd are cursor positions just off the timeline, so that a callback placed exactly
// at 0 or at the end still counts as crossed.
constexpr double kBeforeStart = -1.0;
constexpr double kPastEnd(double length) { return length + 1.0; }

bool targetAlive(const TweenRecord& record) {
  const Object* target = record.target.get();
  return target && !target->isDestroyPending();
}

struct LoopPlace {
  int loop = 0;
  float t = 1.0f;  // progress within the loop, before yoyo mirroring
  bool backwards = false;
};

// The last loop owns its end point: with 3 loops of 2 s, play 6 gives 3 cycles, which is capped to
// loop 2 at t = 1 instead of loop 3 at t = 0. A tween without duration sits at the end of loop 0.
LoopPlace locate(const TweenRecord& record, double play) {
  if (record.duration <= 0.0f) return {};
  const double cycles = play / record.duration;
  double loop = std::floor(cycles);
  if (record.loops >= 0) loop = std::min(loop, static_cast<double>(record.loops - 1));
  loop = std::clamp(loop, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
  LoopPlace place;
  place.loop = static_cast<int>(loop);
  place.t = std::clamp(static_cast<float>(cycles - loop), 0.0f, 1.0f);
  place.backwards = record.loopMode == LoopMode::Yoyo && place.loop % 2 == 1;
  return place;
}

// A designer curve eases over the time its keys span.
float easeOf(const TweenRecord& record, float t) {
  if (!record.curve) return easedProgress(record.ease, t);
  // Keys from 0.5 to 2.5 s read the curve at 1.5 s when t is 0.5. There is at least one key, as
  // setEase refuses an empty curve.
  const auto& keys = record.curve->keys();
  const float first = keys.front().time;
  const float last = keys.back().time;
  return record.curve->evaluate(first + t * (last - first));
}

}  // namespace

// Leaves out the delay. The duration is tested first, so an endless tween without duration has
// length 0 and ends instead of running forever.
double TweenStore::playLength(const TweenRecord& record) {
  if (record.duration <= 0.0f) return 0.0;
  if (record.loops < 0) return kForever;
  return static_cast<double>(record.duration) * record.loops;
}

// ---------------------------------------------------------------- slots

std::uint32_t TweenStore::allocate() {
  if (!freeSlots_.empty()) {
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return index;
  }
  // Adding a chunk leaves the existing ones where they are, so a record reference held across a
  // callback that makes tweens stays valid.
  if (slotCount_ % kChunkSize == 0) chunks_.push_back(std::make_unique<Chunk>());
  return slotCount_++;
}

TweenStore::Id TweenStore::create(TweenKind kind, Object& target, Handle gameObject, float duration) {
  const std::uint32_t index = allocate();
  TweenRecord& record = at(index);
  record.inUse = true;
  record.kind = kind;
  record.target = Ref<Object>(target);
  record.gameObject = gameObject;
  record.duration = duration;
  record.bornPass = pass_;
  return {index, record.generation};
}

TweenRecord* TweenStore::find(Id id) {
  if (id.index >= slotCount_) return nullptr;
  TweenRecord& record = at(id.index);
  return record.inUse && record.generation == id.generation ? &record : nullptr;
}

const TweenRecord* TweenStore::find(Id id) const { return const_cast<TweenStore*>(this)->find(id); }

// Only queues the calls; advance makes them after its walk, so no routine resumes in the middle of
// it. Clearing the list keeps release from telling the same waiters twice.
void TweenStore::tellOver(TweenRecord& record, bool reachedEnd) {
  for (auto& over : record.whenOver) overToTell_.emplace_back(std::move(over), reachedEnd);
  record.whenOver.clear();
}

void TweenStore::tellEveryoneOver() {
  // Told in order; what they do may end more tweens, told in this same loop.
  for (std::size_t i = 0; i < overToTell_.size(); ++i) {
    // Moved out first, because the call may end a tween, which appends to this vector and can
    // relocate its elements.
    auto [over, reachedEnd] = std::move(overToTell_[i]);
    over(reachedEnd);
  }
  overToTell_.clear();
}

bool TweenStore::whenOver(Id id, std::function<void(bool)> over) {
  TweenRecord* record = find(id);
  if (!record || record->dead) return false;
  record->whenOver.push_back(std::move(over));
  return true;
}

void TweenStore::markDead(std::uint32_t index) {
  TweenRecord& record = at(index);
  if (record.dead) return;
  record.dead = true;
  tellOver(record, record.reachedEnd);
  // Children go with their sequence.
  if (record.parent == kNoTween) toRelease_.push_back(index);
}

void TweenStore::release(std::uint32_t index) {
  TweenRecord& record = at(index);
  // This reaches those waiting for a child that was never marked dead itself; they hear true only
  // if the child had reached its own end.
  tellOver(record, record.reachedEnd);
  for (const SequenceItem& item : record.items)
    if (item.child != kNoTween) release(item.child);
  const std::uint32_t next = record.generation + 1 == 0 ? 1 : record.generation + 1;
  record = TweenRecord{};
  record.generation = next;
  freeSlots_.push_back(index);
}

std::size_t TweenStore::activeCount() const {
  std::size_t count = 0;
  for (std::uint32_t i = 0; i < slotCount_; ++i) {
    const TweenRecord& record = at(i);
    if (record.inUse && !record.dead && record.parent == kNoTween) ++count;
  }
  return count;
}

// ---------------------------------------------------------------- the frame

void TweenStore::advance(float scaledDelta, float unscaledDelta) {
  ++pass_;
  // Slots added by callbacks lie beyond count, and reused ones carry this pass in bornPass, so
  // tweens made during the walk wait for the next frame.
  const std::uint32_t count = slotCount_;
  for (std::uint32_t i = 0; i < count; ++i) {
    TweenRecord& record = at(i);
    if (!record.inUse || record.dead || record.parent != kNoTween || record.bornPass == pass_) continue;
    if (record.paused) {
      // A paused tween is not sought, and seek is where a lost target would be noticed, so the
      // check is made here.
      if (!targetAlive(record)) markDead(i);
      continue;
    }
    record.elapsed += record.unscaled ? unscaledDelta : scaledDelta;
    if (seek(i, record.elapsed, false) && record.position >= record.delay + playLength(record)) markDead(i);
  }
  for (std::uint32_t index : toRelease_) release(index);
  toRelease_.clear();
  tellEveryoneOver();
}

bool TweenStore::stillRunning(std::uint32_t index) {
  TweenRecord& record = at(index);
  if (record.dead) return false;
  if (!targetAlive(record)) {
    markDead(index);
    return false;
  }
  return true;
}

bool TweenStore::fire(std::uint32_t index, std::function<void()>& callback) {
  callback();
  return stillRunning(index);
}

void TweenStore::begin(TweenRecord& record) {
  captureTweenStart(record);
  if (!record.speedBased) return;
  const float speed = record.duration;
  // The speed gives way to seconds once the start values are known: 10 units at 5 per second last
  // 2 s.
  record.duration = speed > 0.0f ? tweenDistance(record) / speed : 0.0f;
}

// Brings one tween to a time on its own clock, forwards or backwards. False means the tween is
// dead and the caller must stop working on it. With silent the values are still shown but no
// callbacks run, as when a looping sequence rewinds.
bool TweenStore::seek(std::uint32_t index, double time, bool silent) {
  if (!stillRunning(index)) return false;
  TweenRecord& record = at(index);
  if (!record.started) {
    if (time < record.delay) {
      record.position = std::max(0.0, time);
      return true;
    }
    record.started = true;
    begin(record);
    if (!silent && record.onStart && !fire(index, record.onStart)) return false;
  }
  // Worked out only now, since begin may have replaced the duration.
  const double end = record.delay + playLength(record);
  time = std::clamp(time, 0.0, end);
  if (time == record.position) return true;
  record.position = time;
  const double play = std::max(0.0, time - record.delay);
  if (record.kind == TweenKind::Sequence) {
    if (!playSequence(index, play, silent)) return false;
  } else {
    showAt(record, play);
  }
  if (!silent && record.onUpdate && !fire(index, record.onUpdate)) return false;
  // Set before onComplete, so that a kill from inside that callback still tells waiters the tween
  // played to its end.
  if (time >= end) record.reachedEnd = true;
  // Reached once per arrival: a tween sitting at its end is never shown again.
  if (!silent && time >= end && record.onComplete && !fire(index, record.onComplete)) return false;
  return true;
}

void TweenStore::showAt(TweenRecord& record, double play) {
  const LoopPlace place = locate(record, play);
  // Mirroring comes before easing, so the way back retraces the way out: with 2 s yoyo loops, play
  // 2.5 is loop 1 at 0.25, shown as 0.75.
  const float t = place.backwards ? 1.0f - place.t : place.t;
  showTweenProgress(record, easeOf(record, t), place.loop, place.backwards);
}

// ---------------------------------------------------------------- sequences

// Walks the timeline loop by loop, so callbacks and children see every loop they pass. A
// restarting loop rewinds the timeline silently; a yoyo simply turns round.
bool TweenStore::playSequence(std::uint32_t index, double play, bool silent) {
  TweenRecord& sequence = at(index);
  const double length = sequence.duration;
  int targetLoop = 0;
  double targetCursor = 0.0;
  if (length > 0.0) {
    const LoopPlace place = locate(sequence, play);
    const double local = std::clamp(play - place.loop * length, 0.0, length);
    targetLoop = place.loop;
    targetCursor = place.backwards ? length - local : local;
  }
  const bool yoyo = sequence.loopMode == LoopMode::Yoyo;
  const auto loopStart = [&](int loop) { return yoyo && loop % 2 == 1 ? length : 0.0; };
  const auto loopEnd = [&](int loop) { return yoyo && loop % 2 == 1 ? 0.0 : length; };

  while (sequence.sequenceLoop < targetLoop) {
    if (!moveTimeline(index, sequence.cursor, loopEnd(sequence.sequenceLoop), silent)) return false;
    ++sequence.sequenceLoop;
    if (!yoyo && !moveTimeline(index, length, 0.0, true)) return false;
  }
  while (sequence.sequenceLoop > targetLoop) {
    if (!moveTimeline(index, sequence.cursor, loopStart(sequence.sequenceLoop), silent)) return false;
    --sequence.sequenceLoop;
    if (!yoyo && !moveTimeline(index, 0.0, length, true)) return false;
  }
  return moveTimeline(index, sequence.cursor, targetCursor, silent);
}

// Moves a sequence's timeline from one position to another: children are shown at their own
// times (in timeline order going forward, reverse order going back, so the right one wins when
// they share a property) and callbacks passed on the way are called.
bool TweenStore::moveTimeline(std::uint32_t index, double from, double to, bool silent) {
  TweenRecord& sequence = at(index);
  sequence.cursor = to;
  const bool forward = to > from;
  const std::size_t count = from == to ? 0 : sequence.items.size();
  for (std::size_t step = 0; step < count; ++step) {
    SequenceItem& item = sequence.items[forward ? step : count - 1 - step];
    if (item.child == kNoTween) {
      // A move leaves out the point it starts from and includes the one it ends on. A callback at
      // 1.0 is called by the move from 0.9 to 1.0 and not again by 1.0 to 1.1, and one at a yoyo's
      // turning point is called once per turn.
      const bool crossed = forward ? from < item.start && item.start <= to : to <= item.start && item.start < from;
      if (crossed && !silent && item.callback && !fire(index, item.callback)) return false;
      continue;
    }
    const TweenRecord& child = at(item.child);
    const double local = to - item.start;
    // A child not yet reached is left alone, so its start values are captured when the timeline
    // gets to it. One already reached is sought to 0 when the timeline goes back past its start.
    if (child.dead || (local < 0.0 && child.position < 0.0)) continue;
    seek(item.child, std::max(0.0, local), silent);
    if (!stillRunning(index)) return false;
  }
  // A silent move is the jump of a restarting loop back to the start (or, played backwards, to
  // the end): the callbacks on that edge are due again on the next pass.
  if (silent && to <= 0.0) sequence.cursor = kBeforeStart;
  // Without the duration test, a timeline of length 0 would overwrite the before-start cursor set
  // just above.
  if (silent && to >= sequence.duration && sequence.duration > 0.0f) sequence.cursor = kPastEnd(sequence.duration);
  return true;
}

bool TweenStore::validSequenceForBuilding(const TweenRecord* sequence) const {
  if (!sequence || sequence->dead) {
    log::warn("Tweens: cannot add to a sequence that was killed or has finished");
    return false;
  }
  // Refusing here also keeps items unchanged while moveTimeline holds references into it across
  // callbacks.
  if (sequence->position >= 0.0) {
    log::warn("Tweens: cannot add to a sequence once it has started");
    return false;
  }
  if (sequence->parent != kNoTween) {
    log::warn("Tweens: cannot add to a sequence that is already inside another sequence");
    return false;
  }
  return true;
}

namespace {
void insertByStart(TweenRecord& sequence, SequenceItem item) {
  // upper_bound keeps equal starts in the order they were added, so going forward the later
  // addition is shown last and wins.
  const auto place = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                                      [](double start, const SequenceItem& other) { return start < other.start; });
  sequence.items.insert(place, std::move(item));
}

double startFor(const TweenRecord& sequence, TweenStore::Placement placement, double at) {
  switch (placement) {
    case TweenStore::Placement::Append: return sequence.duration;
    case TweenStore::Placement::Join: return sequence.lastStart;
    case TweenStore::Placement::Insert: return std::isfinite(at) ? std::max(0.0, at) : 0.0;
  }
  return sequence.duration;
}
}  // namespace

bool TweenStore::addChild(Id sequenceId, Id childId, Placement placement, double at) {
  TweenRecord* sequence = find(sequenceId);
  if (!validSequenceForBuilding(sequence)) return false;
  TweenRecord* child = find(childId);
  if (!child || child->dead || childId.index == sequenceId.index) {
    log::warn("Tweens: cannot add a killed or finished tween to a sequence");
    return false;
  }
  if (child->parent != kNoTween || child->position >= 0.0) {
    log::warn("Tweens: a tween can go into one sequence only, and only before it starts");
    return false;
  }
  if (child->loops < 0) {
    log::warn("Tweens: an endless tween inside a sequence plays its loop once");
    child->loops = 1;
  }
  // A speed becomes seconds only when the tween starts, too late for the timeline length worked
  // out below.
  if (child->speedBased) {
    log::warn("Tweens: speed-based timing does not apply inside a sequence; the speed is used as the duration");
    child->speedBased = false;
  }
  const double start = startFor(*sequence, placement, at);
  child->parent = sequenceId.index;
  insertByStart(*sequence, {start, childId.index, {}});
  sequence->lastStart = start;
  // A child placed at 1.0 with a delay of 0.1 and two loops of 0.5 ends at 2.1. One that ends
  // before the timeline does leaves the length as it is.
  const double end = start + child->delay + playLength(*child);
  sequence->duration = static_cast<float>(std::max<double>(sequence->duration, end));
  return true;
}

bool TweenStore::addCallback(Id sequenceId, Placement placement, double at, std::function<void()> callback) {
  TweenRecord* sequence = find(sequenceId);
  if (!validSequenceForBuilding(sequence)) return false;
  const double start = startFor(*sequence, placement, at);
  insertByStart(*sequence, {start, kNoTween, std::move(callback)});
  sequence->lastStart = start;
  sequence->duration = static_cast<float>(std::max<double>(sequence->duration, start));
  return true;
}

bool TweenStore::addInterval(Id sequenceId, double seconds) {
  TweenRecord* sequence = find(sequenceId);
  if (!validSequenceForBuilding(sequence)) return false;
  if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
    log::warn("Tweens: interval of {} seconds is not usable; none added", seconds);
    return false;
  }
  // A later join starts where the interval begins and an append where it ends: 0.5 s added to a
  // length of 1.0 puts them at 1.0 and 1.5.
  sequence->lastStart = sequence->duration;
  sequence->duration = static_cast<float>(sequence->duration + seconds);
  return true;
}

// ---------------------------------------------------------------- killing

void TweenStore::complete(std::uint32_t index) {
  TweenRecord& record = at(index);
  if (record.loops >= 0) {
    // seek clamps this to the end and calls what is still due on the way: onStart if the delay was
    // running, then onUpdate and onComplete.
    seek(index, kForever, false);
    return;
  }
  // Endless: finish the loop under way.
  if (!record.started && !seek(index, record.delay, false)) return;
  // Tested after the start, which may have turned a speed into a duration.
  if (record.duration <= 0.0f) {
    seek(index, kForever, false);
    return;
  }
  const double loopsDone = std::floor(std::max(0.0, record.position - record.delay) / record.duration);
  const double endOfLoop = record.delay + (loopsDone + 1.0) * record.duration;
  if (!seek(index, endOfLoop, false)) return;
  // An endless tween has no end that seek could reach, so the flag and onComplete are handled
  // here.
  record.reachedEnd = true;
  if (record.onComplete) fire(index, record.onComplete);
}

void TweenStore::kill(Id id, bool complete) {
  TweenRecord* record = find(id);
  if (!record || record->dead) return;
  if (record->parent != kNoTween) {
    log::warn("Tweens: a tween inside a sequence is run by the sequence; kill the sequence instead");
    return;
  }
  if (complete) this->complete(id.index);
  markDead(id.index);
}

bool TweenStore::matches(const TweenRecord& record, Handle target) {
  return record.inUse && !record.dead && (record.target.handle() == target || record.gameObject == target);
}

int TweenStore::killAllOf(const Object& target, bool complete) {
  const Handle handle = target.handle();
  int killed = 0;
  const std::uint32_t count = slotCount_;
  // Tweens running by themselves first: completing a sequence runs its children to their end.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at(i).parent != kNoTween || !matches(at(i), handle)) continue;
    if (complete) this->complete(i);
    markDead(i);
    ++killed;
  }
  // Then children of sequences that go on without them.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at(i).parent == kNoTween || !matches(at(i), handle)) continue;
    bool sequenceAlive = true;
    // Children of a dead sequence are left to release, which frees them along with it. Sequences
    // nest, so a dead one further up counts too.
    for (std::uint32_t p = at(i).parent; p != kNoTween; p = at(p).parent) sequenceAlive &= !at(p).dead;
    if (!sequenceAlive) continue;
    // addChild lets no endless tween in, so this time has a finite end to be clamped to.
    if (complete) seek(i, kForever, false);
    markDead(i);
    ++killed;
  }
  return killed;
}

void TweenStore::killAll(bool complete) {
  const std::uint32_t count = slotCount_;
  for (std::uint32_t i = 0; i < count; ++i) {
    const TweenRecord& record = at(i);
    // Children need no mark of their own, as release reaches them through their sequence.
    if (!record.inUse || record.dead || record.parent != kNoTween) continue;
    if (complete) this->complete(i);
    markDead(i);
  }
}

}  // namespace sc
