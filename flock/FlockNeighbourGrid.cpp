#include "flock/FlockNeighbourGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace FishFlock {

namespace {

// Room for the rounding of the radius test: a fish the test passes is never farther along an
// axis than this share beyond the radius.
constexpr double kReachSlack = 1e-4;
// Cell coordinates are kept where a double still counts in ones; farther cells share the last.
constexpr double kFarthestCell = 4.0e15;
// Fish looked at in order as one block.
constexpr int kBlock = 8;

// Bit k set where fish k of a block passes the radius test: the same test as WithinSquared, term
// for term, four or eight fish side by side where the processor can. A comparison with a number
// that is not one fails, so such a distance passes, as in the test.
struct NarrowBlocks {
  static unsigned passing(const float* xs, const float* ys, const float* zs, sc::Vec3 at, float squaredOutFrom) {
#if defined(__SSE2__)
    const __m128 px = _mm_set1_ps(at.x), py = _mm_set1_ps(at.y), pz = _mm_set1_ps(at.z);
    const __m128 outFrom = _mm_set1_ps(squaredOutFrom);
    unsigned out = 0;
    for (int k = 0; k < kBlock; k += 4) {
      const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(xs + k));
      const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(ys + k));
      const __m128 dz = _mm_sub_ps(pz, _mm_loadu_ps(zs + k));
      const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
      out |= static_cast<unsigned>(_mm_movemask_ps(_mm_cmpge_ps(squared, outFrom))) << k;
    }
    return ~out & ((1u << kBlock) - 1);
#else
    unsigned passed = 0;
    for (int k = 0; k < kBlock; ++k)
      passed |= static_cast<unsigned>(FlockNeighbours::WithinSquared(at, {xs[k], ys[k], zs[k]}, squaredOutFrom)) << k;
    return passed;
#endif
  }
};

#if defined(__x86_64__)
struct WideBlocks {
  __attribute__((target("avx2"))) static unsigned passing(const float* xs, const float* ys, const float* zs, sc::Vec3 at,
                                                          float squaredOutFrom) {
    static_assert(kBlock == 8);
    const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(at.x), _mm256_loadu_ps(xs));
    const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(at.y), _mm256_loadu_ps(ys));
    const __m256 dz = _mm256_sub_ps(_mm256_set1_ps(at.z), _mm256_loadu_ps(zs));
    const __m256 squared = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
    return ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(squared, _mm256_set1_ps(squaredOutFrom), _CMP_GE_OQ))) & 0xffu;
  }
};
#endif

// Offers `found` the fish `from` up to below `upTo` that pass, in order. The arrays run on to a
// whole block past `upTo`.
template <class Blocks>
[[gnu::always_inline]] inline void scanBlocks(const float* xs, const float* ys, const float* zs, sc::Vec3 at,
                                              float squaredOutFrom, int self, std::int32_t from, std::int32_t upTo,
                                              FlockNeighbours& found) {
  for (std::int32_t base = from; base < upTo && !found.full(); base += kBlock) {
    unsigned passed = Blocks::passing(xs + base, ys + base, zs + base, at, squaredOutFrom);
    if (upTo - base < kBlock) passed &= (1u << (upTo - base)) - 1;
    if (self >= base && self < base + kBlock) passed &= ~(1u << (self - base));
    for (; passed != 0 && !found.full(); passed &= passed - 1) found.offer(base + std::countr_zero(passed));
  }
}

void scanNarrow(const float* xs, const float* ys, const float* zs, sc::Vec3 at, float squaredOutFrom, int self,
                std::int32_t from, std::int32_t upTo, FlockNeighbours& found) {
  scanBlocks<NarrowBlocks>(xs, ys, zs, at, squaredOutFrom, self, from, upTo, found);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void scanWide(const float* xs, const float* ys, const float* zs, sc::Vec3 at,
                                              float squaredOutFrom, int self, std::int32_t from, std::int32_t upTo,
                                              FlockNeighbours& found) {
  scanBlocks<WideBlocks>(xs, ys, zs, at, squaredOutFrom, self, from, upTo, found);
}
#endif

// Eight fish a step where the processor has the instructions for it, else four.
using Scan = void (*)(const float*, const float*, const float*, sc::Vec3, float, int, std::int32_t, std::int32_t,
                      FlockNeighbours&);
Scan chosenScan() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return scanWide;
#endif
  return scanNarrow;
}

// Cheaper than floor where the processor has no instruction for it; `at` within kFarthestCell.
std::int64_t roundedDown(double at) {
  const auto whole = static_cast<std::int64_t>(at);
  return whole - static_cast<std::int64_t>(at < static_cast<double>(whole));
}

bool finite(sc::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Buckets: a power of two two to four times the fish, so few cells share one.
std::size_t bucketCount(std::size_t fishes) { return std::bit_ceil(std::max<std::size_t>(64, 2 * fishes)); }

bool listed(const FlockNeighbours& found, int j) {
  for (int k = 0; k < found.count; ++k)
    if (found.index[static_cast<std::size_t>(k)] == j) return true;
  return false;
}

}  // namespace

bool FlockNeighbourGrid::build(PositionSpan fishes, float radius) {
  if (!(radius > 0.0f) || !std::isfinite(radius)) return false;
  squaredOutFrom_ = FlockNeighbours::SquaredOutFrom(radius);
  reach_ = static_cast<double>(radius) * (1.0 + kReachSlack);
  cellWidth_ = 2.0 * reach_ * (1.0 + kReachSlack);
  cellsPerUnit_ = 1.0 / cellWidth_;
  firstScan_ = kFirstScan;

  const std::size_t n = fishes.size();
  // A whole block past the last fish, standing nowhere near anyone.
  const std::size_t padded = n + kBlock;
  xs_.assign(padded, std::numeric_limits<float>::infinity());
  ys_.assign(padded, std::numeric_limits<float>::infinity());
  zs_.assign(padded, std::numeric_limits<float>::infinity());
  fishes_ = n;
  for (std::size_t j = 0; j < n; ++j) {
    const sc::Vec3 position = fishes[j];
    xs_[j] = position.x;
    ys_[j] = position.y;
    zs_[j] = position.z;
  }
  filed_ = !scanningIsCheap();
  if (filed_) fileEveryone();
  return true;
}

bool FlockNeighbourGrid::scanningIsCheap() const {
  // A few fish spread over the school, each scanning until it has its four.
  constexpr std::int32_t kSamples = 8;
  const auto everyone = static_cast<std::int32_t>(fishes_);
  std::int64_t scanned = 0;
  for (std::int32_t sample = 0; sample < kSamples; ++sample) {
    const std::int32_t i = static_cast<std::int32_t>(static_cast<std::int64_t>(sample) * everyone / kSamples);
    const sc::Vec3 at(xs_[static_cast<std::size_t>(i)], ys_[static_cast<std::size_t>(i)], zs_[static_cast<std::size_t>(i)]);
    FlockNeighbours found;
    const std::int32_t upTo = std::min(everyone, kScanningIsCheapUpTo);
    scanInOrder(at, i, 0, upTo, found);
    scanned += found.full() ? found.highest() + 1 : upTo;
  }
  return scanned <= kSamples * kScanningIsCheapUpTo / 2;
}

void FlockNeighbourGrid::fileEveryone() {
  const std::size_t n = fishes_;
  first_.assign(bucketCount(n), kNone);
  bucketMask_ = static_cast<std::uint32_t>(first_.size() - 1);
  nodes_.resize(n);
  bucket_.resize(n);
  loose_.clear();
  // Filed from the last fish back, each at the front of its bucket, so buckets list ascending.
  for (std::size_t j = n; j-- > 0;) {
    const sc::Vec3 position(xs_[j], ys_[j], zs_[j]);
    const auto fish = static_cast<std::int32_t>(j);
    if (!finite(position)) {
      bucket_[j] = kLoose;
      loose_.push_back(fish);
      continue;
    }
    const std::int32_t bucket = bucketOf(position);
    bucket_[j] = bucket;
    nodes_[j] = {position.x, position.y, position.z, first_[static_cast<std::size_t>(bucket)]};
    first_[static_cast<std::size_t>(bucket)] = fish;
  }
  std::reverse(loose_.begin(), loose_.end());
}

std::int64_t FlockNeighbourGrid::cellAlong(double at) const {
  return roundedDown(std::clamp(at * cellsPerUnit_, -kFarthestCell, kFarthestCell));
}

std::uint32_t FlockNeighbourGrid::rowOf(std::int64_t y, std::int64_t z) const {
  std::uint64_t h = static_cast<std::uint64_t>(y) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(z) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  return static_cast<std::uint32_t>(h);
}

std::int32_t FlockNeighbourGrid::bucketOf(std::int64_t x, std::uint32_t row) const {
  return static_cast<std::int32_t>((row + static_cast<std::uint32_t>(x)) & bucketMask_);
}

std::int32_t FlockNeighbourGrid::bucketOf(sc::Vec3 position) const {
  return bucketOf(cellAlong(position.x), rowOf(cellAlong(position.y), cellAlong(position.z)));
}

void FlockNeighbourGrid::file(std::int32_t fish, std::int32_t bucket) {
  bucket_[static_cast<std::size_t>(fish)] = bucket;
  std::int32_t* link = &first_[static_cast<std::size_t>(bucket)];
  while (*link != kNone && *link < fish) link = &nodes_[static_cast<std::size_t>(*link)].next;
  nodes_[static_cast<std::size_t>(fish)].next = *link;
  *link = fish;
}

void FlockNeighbourGrid::unfile(std::int32_t fish) {
  const std::int32_t bucket = bucket_[static_cast<std::size_t>(fish)];
  if (bucket == kLoose) {
    loose_.erase(std::lower_bound(loose_.begin(), loose_.end(), fish));
    return;
  }
  std::int32_t* link = &first_[static_cast<std::size_t>(bucket)];
  while (*link != fish) link = &nodes_[static_cast<std::size_t>(*link)].next;
  *link = nodes_[static_cast<std::size_t>(fish)].next;
}

void FlockNeighbourGrid::moved(int i, sc::Vec3 position) {
  const auto fish = static_cast<std::size_t>(i);
  xs_[fish] = position.x;
  ys_[fish] = position.y;
  zs_[fish] = position.z;
  if (!filed_) return;
  nodes_[fish].x = position.x;
  nodes_[fish].y = position.y;
  nodes_[fish].z = position.z;
  const std::int32_t bucket = finite(position) ? bucketOf(position) : kLoose;
  if (bucket == bucket_[fish]) return;
  unfile(i);
  if (bucket != kLoose) {
    file(i, bucket);
    return;
  }
  bucket_[fish] = kLoose;
  loose_.insert(std::lower_bound(loose_.begin(), loose_.end(), i), i);
}

bool FlockNeighbourGrid::within(sc::Vec3 position, std::int32_t fish) const {
  const auto j = static_cast<std::size_t>(fish);
  return FlockNeighbours::WithinSquared(position, sc::Vec3(xs_[j], ys_[j], zs_[j]), squaredOutFrom_);
}

void FlockNeighbourGrid::scanInOrder(sc::Vec3 position, int self, std::int32_t from, std::int32_t upTo,
                                     FlockNeighbours& found) const {
  static const Scan scan = chosenScan();
  scan(xs_.data(), ys_.data(), zs_.data(), position, squaredOutFrom_, self, from, upTo, found);
}

bool FlockNeighbourGrid::bucketsAround(sc::Vec3 position, std::array<std::int32_t, 8>& runs) const {
  // Reckoned in cells, in doubles, whose rounding grows with the distance from 0; the reach
  // takes that in.
  const double magnitude = std::fabs(position.x) + std::fabs(position.y) + std::fabs(position.z);
  const double reach = (reach_ + 1e-14 * (1.0 + magnitude)) * cellsPerUnit_;
  // Cells are wider than twice the reach, so along each axis everyone within it stands in the
  // point's own cell or the neighbour on the nearer side. A point so far out that the rounding
  // outgrows the cells has none worth telling apart.
  if (!(reach < 0.5)) return false;
  std::array<std::int64_t, 3> low{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double at = std::clamp(static_cast<double>(position[static_cast<int>(axis)]) * cellsPerUnit_, -kFarthestCell, kFarthestCell);
    const std::int64_t cell = roundedDown(at);
    low[axis] = cell - static_cast<std::int64_t>(at - static_cast<double>(cell) < 0.5);
  }
  // The eight heads; an empty bucket's is kNone, where the walk ends at once.
  std::size_t k = 0;
  for (std::int64_t z = 0; z < 2; ++z)
    for (std::int64_t y = 0; y < 2; ++y) {
      const std::uint32_t row = rowOf(low[1] + y, low[2] + z);
      for (std::int64_t x = 0; x < 2; ++x) {
        const auto bucket = static_cast<std::size_t>(bucketOf(low[0] + x, row));
        runs[k++] = first_[bucket];
      }
    }
  return true;
}

void FlockNeighbourGrid::offerAround(sc::Vec3 position, int self, std::int32_t scanned, std::array<std::int32_t, 8>& runs,
                                     std::size_t open, FlockNeighbours& found) const {
  const std::int64_t everyone = static_cast<std::int64_t>(fishes_);
  const float outFrom = squaredOutFrom_;
  std::size_t looseNext = 0;
  for (std::int64_t bound = std::max<std::int64_t>(firstScan_, 2 * static_cast<std::int64_t>(scanned));; bound *= 2) {
    std::size_t stillOpen = 0;
    for (std::size_t r = 0; r < open; ++r) {
      std::int32_t j = runs[r];
      for (; j != kNone && j < bound; j = nodes_[static_cast<std::size_t>(j)].next) {
        if (found.full() && j >= found.highest()) {
          j = kNone;
          break;
        }
        const Node& node = nodes_[static_cast<std::size_t>(j)];
        // Cells that share a bucket list the same fish: each is offered once.
        if (j >= scanned && j != self && FlockNeighbours::WithinSquared(position, {node.x, node.y, node.z}, outFrom) &&
            !listed(found, j))
          found.offer(j);
      }
      if (j != kNone) runs[stillOpen++] = j;
    }
    open = stillOpen;
    for (; looseNext < loose_.size() && loose_[looseNext] < bound; ++looseNext) {
      const std::int32_t j = loose_[looseNext];
      if (found.full() && j >= found.highest()) break;
      if (j >= scanned && j != self && within(position, j)) found.offer(j);
    }
    // Full with every index below the bound seen: nothing left can be lower.
    if (found.full() || bound >= everyone) return;
  }
}

void FlockNeighbourGrid::collect(sc::Vec3 position, int self, FlockNeighbours& found) {
  const auto everyone = static_cast<std::int32_t>(fishes_);
  // Every distance from a point that stands nowhere is not a number or endless: only a scan
  // answers like a scan.
  if (!filed_ || !finite(position)) {
    scanInOrder(position, self, 0, everyone, found);
    return;
  }
  const auto scanned = static_cast<std::int32_t>(firstScan_ <= kScanUpTo ? std::min<std::int64_t>(firstScan_, everyone) : 0);
  scanInOrder(position, self, 0, scanned, found);
  if (!found.full() && scanned < everyone) {
    std::array<std::int32_t, 8> runs;
    if (bucketsAround(position, runs))
      offerAround(position, self, scanned, runs, runs.size(), found);
    else
      scanInOrder(position, self, scanned, everyone, found);
  }
  firstScan_ = found.full() ? std::max<std::int64_t>(kFirstScan, found.highest() + 1) : everyone;
}

}  // namespace FishFlock
