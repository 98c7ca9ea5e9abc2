#include "flock/FlockNeighbourGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FishFlock {

namespace {

// Room for the rounding of the radius test and of the drift check: a fish the test passes is
// never farther along an axis than this share beyond radius plus drift.
constexpr double kReachSlack = 1e-4;

bool finite(sc::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Cells to file into at most: about two per fish, so a sparse school does not spend its step
// walking empty cells.
std::size_t cellBudget(std::size_t fishes) { return std::max<std::size_t>(64, 2 * fishes); }

}  // namespace

bool FlockNeighbourGrid::build(PositionSpan fishes, float radius, float drift) {
  if (!(radius > 0.0f) || !std::isfinite(radius) || !(drift >= 0.0f) || !std::isfinite(drift)) return false;
  radius_ = radius;
  squaredOutFrom_ = FlockNeighbours::SquaredOutFrom(radius);
  drift_ = drift;
  reach_ = (static_cast<double>(radius) + static_cast<double>(drift)) * (1.0 + kReachSlack);
  // A drift of `drift` along each axis is at most sqrt(3) times that in a straight line.
  straightReach_ = (static_cast<double>(radius) + std::sqrt(3.0) * static_cast<double>(drift)) * (1.0 + kReachSlack);
  firstBound_ = kFirstBound;

  const std::size_t n = fishes.size();
  filedAt_.resize(n);
  slotOf_.resize(n);
  loose_.clear();
  loose_.reserve(n);
  std::array<double, 3> low{}, high{};
  low.fill(std::numeric_limits<double>::max());
  high.fill(std::numeric_limits<double>::lowest());
  for (std::size_t j = 0; j < n; ++j) {
    const sc::Vec3 position = fishes[j];
    filedAt_[j] = position;
    slotOf_[j] = 0;
    if (!finite(position)) {
      slotOf_[j] = kLoose;
      loose_.push_back(static_cast<std::int32_t>(j));
      continue;
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], static_cast<double>(position[static_cast<int>(axis)]));
      high[axis] = std::max(high[axis], static_cast<double>(position[static_cast<int>(axis)]));
    }
  }
  if (loose_.size() == n) low = high = {0.0, 0.0, 0.0};
  origin_ = low;
  // Cell edges are reckoned from the origin in doubles; their rounding grows with the distance.
  const double farthest = std::max({std::fabs(low[0]), std::fabs(low[1]), std::fabs(low[2]), std::fabs(high[0]),
                                    std::fabs(high[1]), std::fabs(high[2])});
  straightReach_ += 1e-9 * (1.0 + 2.0 * farthest);

  // Cells never narrower than the reach; wider when the school is spread too thin for the budget.
  cellSize_ = reach_;
  const double budget = static_cast<double>(cellBudget(n));
  for (;;) {
    double cells = 1.0;
    for (std::size_t axis = 0; axis < 3; ++axis) cells *= std::floor((high[axis] - low[axis]) / cellSize_) + 1.0;
    if (cells <= budget) break;
    cellSize_ *= 2.0;
  }
  for (std::size_t axis = 0; axis < 3; ++axis)
    dims_[axis] = static_cast<int>(std::floor((high[axis] - low[axis]) / cellSize_)) + 1;
  fileByCell();
  return true;
}

std::array<int, 3> FlockNeighbourGrid::cellOf(sc::Vec3 position) const {
  std::array<int, 3> cell{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double at = std::floor((static_cast<double>(position[static_cast<int>(axis)]) - origin_[axis]) / cellSize_);
    cell[axis] = static_cast<int>(std::clamp(at, 0.0, static_cast<double>(dims_[axis] - 1)));
  }
  return cell;
}

void FlockNeighbourGrid::fileByCell() {
  const std::size_t cells = static_cast<std::size_t>(dims_[0]) * static_cast<std::size_t>(dims_[1]) *
                            static_cast<std::size_t>(dims_[2]);
  cellStart_.assign(cells + 1, 0);
  // slotOf_ holds each filed fish's cell until the entries are laid out.
  for (std::size_t j = 0; j < filedAt_.size(); ++j) {
    if (slotOf_[j] == kLoose) continue;
    const std::array<int, 3> cell = cellOf(filedAt_[j]);
    slotOf_[j] = (cell[2] * dims_[1] + cell[1]) * dims_[0] + cell[0];
    ++cellStart_[static_cast<std::size_t>(slotOf_[j]) + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(filedAt_.size() - loose_.size());
  // Filled in index order, so each cell lists its fish ascending. The start of cell c serves as
  // its fill mark and is moved back afterwards.
  for (std::size_t j = 0; j < filedAt_.size(); ++j) {
    if (slotOf_[j] == kLoose) continue;
    const std::int32_t slot = cellStart_[static_cast<std::size_t>(slotOf_[j])]++;
    entries_[static_cast<std::size_t>(slot)] = {static_cast<std::int32_t>(j), filedAt_[j]};
    slotOf_[j] = slot;
  }
  for (std::size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
}

void FlockNeighbourGrid::moved(int i, sc::Vec3 position) {
  const std::size_t fish = static_cast<std::size_t>(i);
  const std::int32_t slot = slotOf_[fish];
  if (slot == kLoose) return;
  Entry& entry = entries_[static_cast<std::size_t>(slot)];
  const sc::Vec3 from = filedAt_[fish];
  if (std::fabs(position.x - from.x) <= drift_ && std::fabs(position.y - from.y) <= drift_ &&
      std::fabs(position.z - from.z) <= drift_) {
    entry.position = position;
    return;
  }
  entry.position = sc::Vec3(std::numeric_limits<float>::infinity());
  slotOf_[fish] = kLoose;
  loose_.insert(std::lower_bound(loose_.begin(), loose_.end(), i), i);
}

std::size_t FlockNeighbourGrid::runsAround(sc::Vec3 position, std::array<Run, 27>& runs) const {
  // At most three cells along an axis: cells are at least the reach wide. Of those, a cell
  // whose nearest point is beyond the reach in a straight line holds no one within it.
  std::array<int, 3> low{}, high{};
  std::array<std::array<double, 3>, 3> squaredGap{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double at = static_cast<double>(position[static_cast<int>(axis)]) - origin_[axis];
    const double last = static_cast<double>(dims_[axis] - 1);
    low[axis] = static_cast<int>(std::clamp(std::floor((at - reach_) / cellSize_), 0.0, last));
    high[axis] = static_cast<int>(std::clamp(std::floor((at + reach_) / cellSize_), 0.0, last));
    for (int cell = low[axis]; cell <= high[axis]; ++cell) {
      const double gap = std::max({0.0, static_cast<double>(cell) * cellSize_ - at, at - static_cast<double>(cell + 1) * cellSize_});
      squaredGap[axis][static_cast<std::size_t>(cell - low[axis])] = gap * gap;
    }
  }
  const double squaredReach = straightReach_ * straightReach_;
  std::size_t count = 0;
  for (int z = low[2]; z <= high[2]; ++z)
    for (int y = low[1]; y <= high[1]; ++y) {
      const double gapYz = squaredGap[2][static_cast<std::size_t>(z - low[2])] + squaredGap[1][static_cast<std::size_t>(y - low[1])];
      for (int x = low[0]; x <= high[0]; ++x) {
        if (gapYz + squaredGap[0][static_cast<std::size_t>(x - low[0])] > squaredReach) continue;
        const std::size_t cell = static_cast<std::size_t>((z * dims_[1] + y) * dims_[0] + x);
        const Entry* begin = entries_.data() + cellStart_[cell];
        const Entry* end = entries_.data() + cellStart_[cell + 1];
        if (begin != end) runs[count++] = {begin, end};
      }
    }
  return count;
}

void FlockNeighbourGrid::offerLoose(PositionSpan fishes, sc::Vec3 position, int self, std::int32_t scanned,
                                    std::int64_t bound, std::size_t& next, FlockNeighbours& found) const {
  for (; next < loose_.size() && loose_[next] < bound; ++next) {
    const std::int32_t j = loose_[next];
    if (found.full() && j >= found.highest()) return;
    if (j >= scanned && j != self && FlockNeighbours::Within(position, fishes[static_cast<std::size_t>(j)], radius_))
      found.offer(j);
  }
}

void FlockNeighbourGrid::collect(PositionSpan fishes, sc::Vec3 position, int self,
                                 FlockNeighbours& found) {
  if (!finite(position)) {
    // Every distance from here is not a number or endless: only a scan answers like a scan.
    for (int j = 0; j < static_cast<int>(fishes.size()) && !found.full(); ++j)
      if (j != self && FlockNeighbours::Within(position, fishes[static_cast<std::size_t>(j)], radius_)) found.offer(j);
    return;
  }
  const std::int64_t everyone = static_cast<std::int64_t>(fishes.size());
  // In a close school the four are among the first fish: while the last lookup found them
  // early, scan those in order first, which costs less than walking the cells.
  const std::int32_t scanned =
      static_cast<std::int32_t>(firstBound_ <= kScanUpTo ? std::min(firstBound_, everyone) : 0);
  for (std::int32_t j = 0; j < scanned && !found.full(); ++j)
    if (j != self && FlockNeighbours::WithinSquared(position, fishes[static_cast<std::size_t>(j)], squaredOutFrom_))
      found.offer(j);
  if (found.full()) {
    firstBound_ = std::max<std::int64_t>(kFirstBound, found.highest() + 1);
    return;
  }

  std::array<Run, 27> runs;
  std::size_t open = runsAround(position, runs);
  // Rounds over the indices below a doubling bound: the lowest indices are met first, so the
  // lookup stops soon after it has four however many fish share the cells. The loose fish,
  // filed nowhere, are looked at below the same bound.
  std::size_t looseNext = 0;
  for (std::int64_t bound = std::max<std::int64_t>(firstBound_, 2 * scanned);; bound *= 2) {
    std::size_t stillOpen = 0;
    for (std::size_t r = 0; r < open; ++r) {
      Run run = runs[r];
      // The run's passing fish are noted without branching on the test, which goes either way
      // too often to guess; its first four are all it can give.
      std::array<std::int32_t, FlockNeighbours::kCapacity> passed;
      int passing = 0;
      const std::int32_t beyond = found.full() ? found.highest() : std::numeric_limits<std::int32_t>::max();
      for (; run.next != run.end && run.next->index < bound && passing < FlockNeighbours::kCapacity; ++run.next) {
        const std::int32_t j = run.next->index;
        if (j >= beyond) break;
        passed[static_cast<std::size_t>(passing)] = j;
        passing += static_cast<int>(j >= scanned) & static_cast<int>(j != self) &
                   static_cast<int>(FlockNeighbours::WithinSquared(position, run.next->position, squaredOutFrom_));
      }
      for (int k = 0; k < passing; ++k) found.offer(passed[static_cast<std::size_t>(k)]);
      if (run.next != run.end) runs[stillOpen++] = run;
    }
    open = stillOpen;
    offerLoose(fishes, position, self, scanned, bound, looseNext, found);
    // Full with every index below the bound seen: nothing left can be lower.
    if (found.full() || bound >= everyone) {
      firstBound_ = found.full() ? std::max<std::int64_t>(kFirstBound, found.highest() + 1) : everyone;
      return;
    }
  }
}

}  // namespace FishFlock
