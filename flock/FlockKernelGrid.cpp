#include "flock/FlockKernelGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/geometric.hpp>

namespace FishFlock {

namespace {

// Cells are this much wider than twice the radius, so that rounding on either side never puts a
// fish within the radius outside the eight cells the kernel looks at.
constexpr float kCellSlack = 1.01f;
// Cell coordinates stay where a float and an int agree; cells farther out share the last.
constexpr float kFarthestCell = 1.0e9f;

bool finite(sc::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Fish spread over the school, each scanning in order until it has four within the radius.
constexpr std::size_t kSamples = 8;
constexpr std::size_t kSampleScan = 1024;
// Scans this short on average are what the kernel does instead of visiting cells.
constexpr std::size_t kCheapScan = 384;
constexpr std::int32_t kLeastFirstBound = 64;

}  // namespace

std::int32_t FlockKernelGrid::FirstBound(PositionSpan fishes, float radius) {
  const std::size_t n = fishes.size();
  std::size_t scanned = 0;
  std::size_t filled = 0;
  std::size_t farthest = 0;
  for (std::size_t sample = 0; sample < kSamples && n > 0; ++sample) {
    const std::size_t i = sample * n / kSamples;
    const sc::Vec3 at = fishes[i];
    std::size_t j = 0;
    int found = 0;
    for (; j < std::min(n, kSampleScan) && found < 4; ++j)
      if (j != i && glm::length(at - fishes[j]) < radius) ++found;
    scanned += j;
    if (found == 4) {
      ++filled;
      farthest = std::max(farthest, j);
    }
  }
  if (scanned <= kSamples * kCheapScan) return 0;
  // Where most found their four, the first round looks as far as the farthest of them did.
  if (2 * filled >= kSamples) return std::max<std::int32_t>(kLeastFirstBound, static_cast<std::int32_t>(farthest));
  return std::max<std::int32_t>(kLeastFirstBound, static_cast<std::int32_t>(n));
}

std::int32_t FlockKernelGrid::CellAlong(float at, float cellsPerUnit) {
  return static_cast<std::int32_t>(std::floor(std::clamp(at * cellsPerUnit, -kFarthestCell, kFarthestCell)));
}

std::uint32_t FlockKernelGrid::BucketOf(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t mask) {
  std::uint32_t row = static_cast<std::uint32_t>(y) * 0x9E3779B1u ^ static_cast<std::uint32_t>(z) * 0x85EBCA77u;
  row ^= row >> 15;
  return (row + static_cast<std::uint32_t>(x)) & mask;
}

void FlockKernelGrid::bind(PositionSpan fishes, float radius, sc::ComputeKernel& kernel) {
  const std::size_t n = fishes.size();
  const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(64, 2 * n));
  const auto mask = static_cast<std::uint32_t>(buckets - 1);
  const std::int32_t firstBound = FirstBound(fishes, radius);
  const bool files = radius > 0.0f && std::isfinite(radius) && firstBound > 0;
  const float cellsPerUnit = files ? 1.0f / (2.0f * radius * kCellSlack) : 0.0f;
  kernel.setFloat("cellsPerUnit", cellsPerUnit);
  kernel.setInt("bucketMask", static_cast<int>(mask));
  kernel.setInt("firstBound", firstBound);
  if (firstBound == 0 && startsBuffer_) return;  // a scanning kernel reads no table: the last one stays

  // Counted, then laid out in index order, so each bucket lists its fish ascending. A fish that
  // stands nowhere is filed nowhere: no distance from it passes.
  starts_.assign(buckets + 1, 0);
  bucketOfFish_.resize(n);
  constexpr std::uint32_t kUnfiled = ~0u;
  for (std::size_t j = 0; j < n; ++j) {
    const sc::Vec3 at = fishes[j];
    if (!files || !finite(at)) {
      bucketOfFish_[j] = kUnfiled;
      continue;
    }
    const std::uint32_t bucket = BucketOf(CellAlong(at.x, cellsPerUnit), CellAlong(at.y, cellsPerUnit),
                                          CellAlong(at.z, cellsPerUnit), mask);
    bucketOfFish_[j] = bucket;
    ++starts_[bucket + 1];
  }
  for (std::size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  entries_.resize(std::max<std::size_t>(1, starts_[buckets]));
  // The start of each bucket serves as its fill mark and is moved back afterwards.
  for (std::size_t j = 0; j < n; ++j) {
    if (bucketOfFish_[j] == kUnfiled) continue;
    const sc::Vec3 at = fishes[j];
    entries_[starts_[bucketOfFish_[j]]++] = {{at.x, at.y, at.z}, static_cast<std::int32_t>(j)};
  }
  for (std::size_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;

  upload(kernel);
}

void FlockKernelGrid::upload(sc::ComputeKernel& kernel) {
  if (!startsBuffer_ || startsBuffer_->count() != static_cast<int>(starts_.size()))
    startsBuffer_ = std::make_shared<sc::ComputeBuffer>(static_cast<int>(starts_.size()), 4, "cellStartBuffer");
  if (!entriesBuffer_ || entriesBuffer_->count() != static_cast<int>(entries_.size()))
    entriesBuffer_ = std::make_shared<sc::ComputeBuffer>(static_cast<int>(entries_.size()), 16, "cellFishBuffer");
  startsBuffer_->setData(starts_);
  entriesBuffer_->setData(entries_);
  kernel.setBuffer("cellStartBuffer", startsBuffer_);
  kernel.setBuffer("cellFishBuffer", entriesBuffer_);
}

}  // namespace FishFlock
