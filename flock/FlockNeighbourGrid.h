#pragma once
// Finds a fish's neighbours in a large school without looking at every other fish. The fish are
// any run of positions (a school's records, a tank's boids, plain points). At the start of a
// step every fish is filed in a grid of cells twice as wide as the neighbour radius, so the eight
// cells nearest a point hold everyone within the radius of it. Cells are hashed into a table two
// to four times the school's size, so a sparse school's empty space costs nothing. A
// fish that moves into another cell is re-filed there at once; every fish is tested at its live
// position. A fish that stands nowhere (a position that is not a number) is searched wherever
// anyone looks. The answer is the one a scan of every fish in index order gives: the lowest
// indices that pass the same radius test.
//
// In a close school the four neighbours are among the first fish, and scanning those in order
// costs less than visiting cells: such a school is not filed, and its lookups scan, four fish at
// a time. In a filed school, while lookups find their neighbours early, each begins with such a
// scan of the first fish.
//
// Use: build(positions, radius) once per step, then collect() around any point and moved() for
// every fish that moves, in any order. (The grid used to take a drift to widen its cells by;
// fish are re-filed now, so there is none.) Storage is kept between steps, so once warmed up a
// step allocates nothing.

#include "flock/FlockNeighbours.h"
#include "flock/PositionSpan.h"

#include <array>
#include <cstdint>
#include <vector>

namespace FishFlock {

class FlockNeighbourGrid {
 public:
  // Files the fish for neighbours within `radius`. False, with nothing filed, when the radius is
  // not a finite number above 0: search by scanning then.
  bool build(PositionSpan fishes, float radius);
  // Fish i now stands at `position`; every fish that moves must say so.
  void moved(int i, sc::Vec3 position);
  // Offers `found` every fish other than `self` within the radius of `position` as the fishes
  // stand now, lowest indices first, until it is full. (The grid keeps its own copy of where
  // they stand, so the fish are not passed again.)
  void collect(sc::Vec3 position, int self, FlockNeighbours& found);

 private:
  static constexpr std::int32_t kNone = -1;
  // The bucket of a fish filed nowhere.
  static constexpr std::int32_t kLoose = -1;
  // Fish looked at in order before the cells in a school's first lookup.
  static constexpr std::int64_t kFirstScan = 32;
  // The most fish scanned in order before the cells are visited.
  static constexpr std::int64_t kScanUpTo = 512;
  // A school whose fish find their four within half this many on average is not filed at all:
  // every lookup scans.
  static constexpr std::int32_t kScanningIsCheapUpTo = 1024;

  // A filed fish: where it stands now and the next fish of its bucket.
  struct Node {
    float x, y, z;
    std::int32_t next;
  };

  bool scanningIsCheap() const;
  void fileEveryone();
  std::int64_t cellAlong(double at) const;
  // Cells side by side along x share a row and take buckets side by side, so a row of cells is
  // one read.
  std::uint32_t rowOf(std::int64_t y, std::int64_t z) const;
  std::int32_t bucketOf(std::int64_t x, std::uint32_t row) const;
  std::int32_t bucketOf(sc::Vec3 position) const;
  void file(std::int32_t fish, std::int32_t bucket);
  void unfile(std::int32_t fish);
  // Fish `from` up to below `upTo`, as they stand now.
  void scanInOrder(sc::Vec3 position, int self, std::int32_t from, std::int32_t upTo, FlockNeighbours& found) const;
  // The first fish of each of the eight buckets around the point; false for a point too far out
  // for its cells to be told apart.
  bool bucketsAround(sc::Vec3 position, std::array<std::int32_t, 8>& runs) const;
  // The filed and the loose fish from `scanned` on, in rounds over the indices below a doubling
  // bound: the lowest indices are met first, so the lookup stops soon after it has its four
  // however many fish share the cells.
  void offerAround(sc::Vec3 position, int self, std::int32_t scanned, std::array<std::int32_t, 8>& runs,
                   std::size_t open, FlockNeighbours& found) const;
  bool within(sc::Vec3 position, std::int32_t fish) const;

  float squaredOutFrom_ = 0.0f;
  // How far from a point a fish within the radius can stand, rounding included; cells are twice
  // as wide.
  double reach_ = 0.0;
  double cellWidth_ = 1.0;
  double cellsPerUnit_ = 1.0;
  std::uint32_t bucketMask_ = 0;
  // How many fish the next lookup scans in order first: where the last one's neighbours ended,
  // as fish near in the school tend to need about as far.
  std::int64_t firstScan_ = kFirstScan;
  // False while every lookup scans.
  bool filed_ = false;
  std::size_t fishes_ = 0;
  // Where the fish stand now, one array per axis.
  std::vector<float> xs_, ys_, zs_;
  // Each bucket lists its fish ascending: the first, then each one's next.
  std::vector<std::int32_t> first_;
  std::vector<Node> nodes_;
  std::vector<std::int32_t> bucket_;
  // Filed nowhere, ascending.
  std::vector<std::int32_t> loose_;
};

}  // namespace FishFlock
