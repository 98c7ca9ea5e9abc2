#pragma once
// What fills a shape: one colour, or a gradient along a line or out from a centre.

#include "engine/math/Types.h"

namespace sc::art {

struct Paint {
  enum class Kind { Solid, Linear, Radial };

  Kind kind = Kind::Solid;
  Color from = Color::white();
  Color to = Color::white();
  // Linear: the colour runs from `from` at start to `to` at end. Radial: start is the centre and
  // end.x the radius.
  Vec2 start{0.0f};
  Vec2 end{0.0f};

  static Paint solid(Color color);
  static Paint linear(Color from, Vec2 start, Color to, Vec2 end);
  static Paint radial(Color inner, Vec2 centre, Color outer, float radius);

  Color at(Vec2 point) const;
};

}  // namespace sc::art
