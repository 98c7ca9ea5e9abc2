#pragma once
// The colour of a part of a mesh: one colour, or a function of the part's own position and
// normal (for stripes, bellies, bands).

#include "engine/math/Types.h"

#include <functional>
#include <utility>

namespace sc::art {

class Tint {
 public:
  using Function = std::function<Color(const Vec3& position, const Vec3& normal)>;

  Tint(Color color) : color_(color) {}
  Tint(Function function) : function_(std::move(function)) {}

  Color at(const Vec3& position, const Vec3& normal) const { return function_ ? function_(position, normal) : color_; }

 private:
  Color color_ = Color::white();
  Function function_;
};

}  // namespace sc::art
