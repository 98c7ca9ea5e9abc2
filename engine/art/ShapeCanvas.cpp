/*
 * Rasterises distance fields into a premultiplied float buffer and turns that into straight colour
 * on request. Each fill blends over what earlier fills left, so the order of calls is the order of
 * layers.
 */
#include "engine/art/ShapeCanvas.h"

#include <algorithm>

namespace sc::art {

// The buffer is sized from the clamped members, so width_ and height_ must stay declared before
// pixels_.
ShapeCanvas::ShapeCanvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Vec4(0.0f)) {}

void ShapeCanvas::fill(const DistanceField& shape, const Paint& paint, float feather) {
  const float edge = std::max(feather, 1.0f);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The soft band straddles the outline: with an edge of 4, a distance of -2 gives full
      // coverage, 0 gives half and 2 gives none.
      const float coverage = std::clamp(0.5f - shape(centre) / edge, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color c = paint.at(centre);
      const float alpha = std::clamp(c.a, 0.0f, 1.0f) * coverage;
      Vec4& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      dst = Vec4(c.r * alpha, c.g * alpha, c.b * alpha, alpha) + dst * (1.0f - alpha);
    }
  }
}

ArtImage ShapeCanvas::image() const {
  ArtImage out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec4& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      // Fully transparent pixels stay black so that the bytes do not carry stray colour.
      if (p.w <= 0.0f) continue;
      // Undoes the premultiplication; the check above keeps the divisor from being zero.
      out.setPixel(x, y, {p.x / p.w, p.y / p.w, p.z / p.w, p.w});
    }
  }
  return out;
}

}  // namespace sc::art
