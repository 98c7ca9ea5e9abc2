#pragma once
// The positions of a run of records, read where they sit inside each record: a school's fish,
// a tank's boids, plain points. Nothing is copied; reading one costs a multiply by the record's
// size.

#include "engine/math/Types.h"

#include <cstddef>
#include <span>
#include <type_traits>

namespace FishFlock {

class PositionSpan {
 public:
  PositionSpan() = default;
  PositionSpan(std::span<const sc::Vec3> points) : first_(points.data()), stride_(sizeof(sc::Vec3)), size_(points.size()) {}
  // The member `position` of every record: PositionSpan(fishes, &FishData::position).
  template <class Record>
  PositionSpan(std::type_identity_t<std::span<const Record>> records, sc::Vec3 Record::*position)
      : first_(records.empty() ? nullptr : &(records.front().*position)), stride_(sizeof(Record)), size_(records.size()) {}

  std::size_t size() const { return size_; }
  sc::Vec3 operator[](std::size_t i) const {
    return *reinterpret_cast<const sc::Vec3*>(reinterpret_cast<const unsigned char*>(first_) + i * stride_);
  }

 private:
  const sc::Vec3* first_ = nullptr;
  std::size_t stride_ = sizeof(sc::Vec3);
  std::size_t size_ = 0;
};

}  // namespace FishFlock
