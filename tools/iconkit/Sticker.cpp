/*
 * Collects layers already converted to pixels and draws them in one go when paint is called. The
 * constructor, add and detail apply the scale, so paint works in pixels and scales only the
 * shadow's own offset and blur. Since paint changes no state, it can be called again after more
 * layers are added.
 */
#include "tools/iconkit/Sticker.h"

#include "engine/art/Palette.h"
#include "engine/art/ShapeCanvas.h"

namespace iconkit {

using namespace sc::art;

Paint vertical(sc::Color top, float topY, sc::Color bottom, float bottomY) {
  return Paint::linear(top, {0.0f, topY}, bottom, {0.0f, bottomY});
}

Paint horizontal(sc::Color left, float leftX, sc::Color right, float rightX) {
  return Paint::linear(left, {leftX, 0.0f}, right, {rightX, 0.0f});
}

Sticker::Sticker(int width, int height, float scale, float outlineWidth)
    : width_(width), height_(height), scale_(scale), outlineWidth_(outlineWidth * scale) {}

// The gradient's end points are scaled along with the shape; otherwise the colours would slide off
// the drawing at scales other than 1.
Sticker::Layer Sticker::scaledLayer(const DistanceField& shape, Paint paint, float feather, bool outlined) const {
  paint.start *= scale_;
  paint.end *= scale_;
  return {shape::scaled(shape, {0.0f, 0.0f}, scale_), paint, feather, outlined};
}

// The edge softness stays at 1 pixel at any scale, whereas detail scales its own: 2 at 256 / 96
// becomes about 5.3 pixels.
void Sticker::add(const DistanceField& shape, Paint paint) { layers_.push_back(scaledLayer(shape, paint, 1.0f, true)); }

void Sticker::detail(const DistanceField& shape, Paint paint, float feather) {
  layers_.push_back(scaledLayer(shape, paint, feather * scale_, false));
}

ArtImage Sticker::paint() const {
  ShapeCanvas canvas(width_, height_);
  std::vector<DistanceField> parts;
  for (const Layer& layer : layers_)
    if (layer.outlined) parts.push_back(layer.shape);
  // Details are left out here and are not clipped later, so one that reaches beyond the silhouette
  // shows there without an outline.
  const DistanceField silhouette = shape::grow(shape::unite(std::move(parts)), outlineWidth_);
  if (shadow_) canvas.fill(shape::moved(silhouette, {0.0f, 3.0f * scale_}), sc::Color(0.0f, 0.0f, 0.1f, 0.3f), 5.0f * scale_);
  canvas.fill(silhouette, palette::kOutline);
  for (const Layer& layer : layers_) canvas.fill(layer.shape, layer.paint, layer.feather);
  return canvas.image();
}

}  // namespace iconkit
