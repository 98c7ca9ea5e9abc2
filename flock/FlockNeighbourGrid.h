#pragma once
// Finds a fish's neighbours in a large school without looking at every other fish. The fish are
// any run of positions (a school's records, a tank's boids, plain points). At the start of a
// step every fish is filed in a uniform grid by where it stands; cells are at least as wide as
// the neighbour radius plus the farthest a fish may drift along an axis during the step, so a
// fish that has already moved is still found around its old cell, and every candidate is tested
// at its live position. A fish that drifts farther than promised (or stands nowhere, with a
// position that is not a number) is searched wherever anyone looks. The answer is the one a scan
// of every fish in index order gives: the lowest indices that pass the same radius test.
//
// Storage is kept between steps, so once warmed up a step allocates nothing.

#include "flock/FlockNeighbours.h"
#include "flock/PositionSpan.h"

#include <array>
#include <cstdint>
#include <vector>

namespace FishFlock {

class FlockNeighbourGrid {
 public:
  // Files the fish for neighbours within `radius`, each fish to drift at most `drift` along any
  // axis before it is looked up. False, with nothing filed, when either is not a finite number
  // or the radius is not above 0: search by scanning then.
  bool build(PositionSpan fishes, float radius, float drift);
  // Fish i now stands at `position`; every fish that moves must say so.
  void moved(int i, sc::Vec3 position);
  // Offers `found` every fish other than `self` within the radius of `position` as the fishes
  // stand now, lowest indices first, until it is full.
  void collect(PositionSpan fishes, sc::Vec3 position, int self, FlockNeighbours& found);

 private:
  static constexpr std::int32_t kLoose = -1;
  // Indices looked at in the first round of a school's first lookup.
  static constexpr std::int64_t kFirstBound = 32;
  // The most fish scanned in order before the cells are walked.
  static constexpr std::int64_t kScanUpTo = 128;

  // A filed fish as it stands now; one gone loose stands nowhere (endlessly far) here.
  struct Entry {
    std::int32_t index;
    sc::Vec3 position;
  };
  // Filed fish of one cell still to look at, ascending.
  struct Run {
    const Entry* next;
    const Entry* end;
  };

  std::array<int, 3> cellOf(sc::Vec3 position) const;
  void fileByCell();
  std::size_t runsAround(sc::Vec3 position, std::array<Run, 27>& runs) const;
  // The loose fish from `next` on, from index `scanned` up to below `bound`; `next` is left
  // where the look stopped.
  void offerLoose(PositionSpan fishes, sc::Vec3 position, int self, std::int32_t scanned,
                  std::int64_t bound, std::size_t& next, FlockNeighbours& found) const;

  float radius_ = 0.0f;
  float squaredOutFrom_ = 0.0f;
  float drift_ = 0.0f;
  // How far from a point a fish within the radius can have been filed: along an axis, and in a
  // straight line.
  double reach_ = 0.0;
  double straightReach_ = 0.0;
  double cellSize_ = 1.0;
  std::array<double, 3> origin_{};
  std::array<int, 3> dims_{1, 1, 1};
  // The first bound of the next lookup: where the last one's neighbours ended, as fish near in
  // the school tend to need about as far.
  std::int64_t firstBound_ = kFirstBound;
  // Per fish: where it was filed and its slot among the entries (kLoose once searched everywhere).
  std::vector<sc::Vec3> filedAt_;
  std::vector<std::int32_t> slotOf_;
  // Fish by cell, ascending within a cell; cellStart_[c] is where cell c begins.
  std::vector<std::int32_t> cellStart_;
  std::vector<Entry> entries_;
  // Searched everywhere, ascending.
  std::vector<std::int32_t> loose_;
};

}  // namespace FishFlock
