#pragma once
// A picture painted from distance fields, back to front. Each pixel samples the field at its
// centre and covers the shape by how far inside it is, so outlines come out anti-aliased; a wider
// feather softens an edge into a shadow or glow. Coordinates are pixels, x right, y down, (0, 0)
// at the top-left corner of the picture.

#include "engine/art/ArtImage.h"
#include "engine/art/DistanceField.h"
#include "engine/art/Paint.h"

#include <vector>

namespace sc::art {

class ShapeCanvas {
 public:
  // Transparent to begin with; negative sizes count as zero.
  ShapeCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Lays paint over the shape. feather is the width in pixels of the soft edge (at least 1).
  void fill(const DistanceField& shape, const Paint& paint, float feather = 1.0f);
  void fill(const DistanceField& shape, Color color, float feather = 1.0f) { fill(shape, Paint::solid(color), feather); }

  ArtImage image() const;

 private:
  int width_;
  int height_;
  // Premultiplied, so layering is a plain "over".
  std::vector<Vec4> pixels_;
};

}  // namespace sc::art
