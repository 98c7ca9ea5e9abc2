#pragma once
// The neighbour table the "CSMain" kernel reads, built on the processor before each dispatch so
// the GPU looks at the fish of eight cells around each fish instead of every fish. Fish are
// filed by where they stand when the step begins in cells a little over twice the neighbour
// radius wide, hashed into a power-of-two table of buckets ("cellStartBuffer": where each
// bucket's fish begin and end) over the fish sorted by bucket and, within one, by index
// ("cellFishBuffer": position and index). Uniforms "cellsPerUnit" and "bucketMask" go with it.
// The kernel picks its four lowest-indexed neighbours within the radius by these positions.
// Where the fish are so close that scanning them in order finds four soonest, nothing is filed
// and the uniform "firstBound" is 0, which has the kernel scan; else it is the index below which
// the kernel's first round over the cells looks.
//
// The bucket of a cell is worked out here and in the kernel alike (bucketOf below and the
// kernel's own); both must change together.

#include "engine/render/ComputeBuffer.h"
#include "engine/render/ComputeKernel.h"
#include "flock/PositionSpan.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace FishFlock {

class FlockKernelGrid {
 public:
  // What the kernel reads of a filed fish: 16 bytes.
  struct Entry {
    float position[3];
    std::int32_t index;
  };
  static_assert(sizeof(Entry) == 16);

  // Files the fish and binds the table to `kernel`. A radius that is not a finite number above
  // 0 files no one: no fish has neighbours then, as none passes the radius test.
  void bind(PositionSpan fishes, float radius, sc::ComputeKernel& kernel);

  // 0 where scanning in order is cheap, else the first round's bound.
  static std::int32_t FirstBound(PositionSpan fishes, float radius);
  // The cell along one axis of a point at `at`, with `cellsPerUnit` as the kernel has it.
  static std::int32_t CellAlong(float at, float cellsPerUnit);
  static std::uint32_t BucketOf(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t mask);

 private:
  void upload(sc::ComputeKernel& kernel);

  std::vector<std::uint32_t> starts_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> bucketOfFish_;
  std::shared_ptr<sc::ComputeBuffer> startsBuffer_;
  std::shared_ptr<sc::ComputeBuffer> entriesBuffer_;
};

}  // namespace FishFlock
