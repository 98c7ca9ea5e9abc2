#include "engine/text/ShelfPacker.h"

#include <algorithm>

namespace sc {

namespace {

// Shelf heights come in steps, so glyphs a few pixels apart in height share a shelf.
constexpr int kShelfStep = 8;

int shelfHeightFor(int height) { return (height + kShelfStep - 1) / kShelfStep * kShelfStep; }

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

std::optional<Vec2i> ShelfPacker::placeOn(Shelf& shelf, int width) {
  const Vec2i at{shelf.used, shelf.y};
  shelf.used += width;
  return at;
}

std::optional<Vec2i> ShelfPacker::place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  const int wanted = shelfHeightFor(height);
  for (Shelf& shelf : shelves_) {
    if (shelf.height == wanted && shelf.used + width <= width_) return placeOn(shelf, width);
  }
  const int newHeight = std::min(wanted, height_);
  if (usedHeight_ + newHeight <= height_) {
    shelves_.push_back({usedHeight_, newHeight, 0});
    usedHeight_ += newHeight;
    return placeOn(shelves_.back(), width);
  }
  // The page is nearly full: any shelf tall enough will do.
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.used + width <= width_) return placeOn(shelf, width);
  }
  return std::nullopt;
}

}  // namespace sc
