/*
 * Stores an image as one array of bytes, row by row, four per pixel in red, green, blue, alpha
 * order, and converts to and from float colours. Reads outside the image give clear and writes
 * there are dropped, so callers may run over the edges.
 */
#include "engine/art/ArtImage.h"

#include <algorithm>
#include <cmath>

namespace sc::art {

namespace {

std::uint8_t toByte(float channel) {
  // Clamping comes first so that the byte cannot wrap: 1.2 gives 255, and 0.5 rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

ArtImage::ArtImage(int w, int h) : width(std::max(w, 0)), height(std::max(h, 0)) {
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Color ArtImage::pixel(int x, int y) const {
  if (!contains(x, y)) return Color::clear();
  // In an image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

void ArtImage::setPixel(int x, int y, Color color) {
  if (!contains(x, y)) return;
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  rgba[at] = toByte(color.r);
  rgba[at + 1] = toByte(color.g);
  rgba[at + 2] = toByte(color.b);
  rgba[at + 3] = toByte(color.a);
}

std::uint8_t ArtImage::alphaAt(int x, int y) const {
  if (!contains(x, y)) return 0;
  return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3];
}

}  // namespace sc::art
