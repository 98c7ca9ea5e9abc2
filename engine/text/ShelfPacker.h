#pragma once
// Packs rectangles into a fixed area in shelves: rows of similar height filled left to right.
// Glyphs of one size have similar heights, so shelves waste little and packing is cheap.

#include "engine/math/Types.h"

#include <optional>
#include <vector>

namespace sc {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height);

  // Top-left corner (y grows downward) of a free width x height area; nothing when it is full.
  std::optional<Vec2i> place(int width, int height);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<Vec2i> placeOn(Shelf& shelf, int width);

  int width_;
  int height_;
  int usedHeight_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace sc
