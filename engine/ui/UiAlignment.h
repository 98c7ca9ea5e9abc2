#pragma once
// Where content sits inside a rectangle: text inside its box, children inside a layout group.

#include "engine/math/Types.h"

namespace sc {

enum class UiAlignment {
  TopLeft, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};

// The alignment as fractions of the free space: x from the left edge (0 left, 1 right) and y from
// the top edge (0 top, 1 bottom), the way layouts measure from the top-left corner.
inline Vec2 alignmentFromTopLeft(UiAlignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace sc
