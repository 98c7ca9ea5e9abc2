#pragma once
// A plain RGBA picture, 8 bits a channel, rows from the top, alpha not premultiplied. This is what
// the art kit hands to texture uploads and to the PNG writer.

#include "engine/math/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sc::art {

struct ArtImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  ArtImage() = default;
  // Fully transparent; negative sizes count as zero.
  ArtImage(int width, int height);

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Transparent black outside the picture.
  Color pixel(int x, int y) const;
  // Ignored outside the picture; channels are clamped to 0..1.
  void setPixel(int x, int y, Color color);
  std::uint8_t alphaAt(int x, int y) const;
};

// A procedural texture under the name materials refer to it by.
struct ArtTexture {
  std::string name;
  ArtImage image;
};

}  // namespace sc::art
