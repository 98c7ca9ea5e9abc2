#pragma once
// A picture in the game's sticker style: a soft drop shadow and a dark outline round the whole
// silhouette, then the coloured layers on top in the order they were added. Shapes and paints are
// given in a design space that the scale maps onto the picture's pixels, so one drawing serves
// several sizes.

#include "engine/art/ArtImage.h"
#include "engine/art/DistanceField.h"
#include "engine/art/Paint.h"

#include <vector>

namespace iconkit {

// The style's gradients: top to bottom and left to right, between two heights or two places across.
sc::art::Paint vertical(sc::Color top, float topY, sc::Color bottom, float bottomY);
sc::art::Paint horizontal(sc::Color left, float leftX, sc::Color right, float rightX);

class Sticker {
 public:
  Sticker(int width, int height, float scale = 1.0f, float outlineWidth = 5.0f);

  void setShadow(bool shadow) { shadow_ = shadow; }

  // A layer that is part of the silhouette (outlined).
  void add(const sc::art::DistanceField& shape, sc::art::Paint paint);
  // Drawn over what is below without growing the outline: markings, eyes, highlights.
  void detail(const sc::art::DistanceField& shape, sc::art::Paint paint, float feather = 1.0f);

  sc::art::ArtImage paint() const;

 private:
  struct Layer {
    sc::art::DistanceField shape;
    sc::art::Paint paint;
    float feather;
    bool outlined;
  };
  Layer scaledLayer(const sc::art::DistanceField& shape, sc::art::Paint paint, float feather, bool outlined) const;

  int width_;
  int height_;
  float scale_;
  float outlineWidth_;
  bool shadow_ = true;
  std::vector<Layer> layers_;
};

}  // namespace iconkit
