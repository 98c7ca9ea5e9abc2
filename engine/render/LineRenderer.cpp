/*
 * Stores a line's points, widths and colours, and works out world positions and blended values
 * when asked. Nothing derived is kept, so moving the object needs no update here.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace sc {

void LineRenderer::setPoint(int index, const Vec3& point) {
  if (index < 0 || index >= pointCount()) return;
  points_[static_cast<std::size_t>(index)] = point;
}

std::vector<Vec3> LineRenderer::worldPoints() const {
  // World-space points are returned as they are, ignoring the object's transform.
  if (worldSpace_) return points_;
  std::vector<Vec3> world;
  world.reserve(points_.size());
  const Mat4 toWorld = transform().localToWorld();
  // The w of 1 makes the matrix's translation apply, as these are positions and not directions.
  for (const Vec3& p : points_) world.emplace_back(toWorld * Vec4(p, 1.0f));
  return world;
}

void LineRenderer::setWidths(float start, float end) {
  startWidth_ = std::max(0.0f, start);
  endWidth_ = std::max(0.0f, end);
}

float LineRenderer::widthAt(float fraction) const { return lerp(startWidth_, endWidth_, fraction); }

void LineRenderer::setColors(Color start, Color end) {
  startColor_ = start;
  endColor_ = end;
}

Color LineRenderer::colorAt(float fraction) const { return lerp(startColor_, endColor_, fraction); }

void LineRenderer::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc
