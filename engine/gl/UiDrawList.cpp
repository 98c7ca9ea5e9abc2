/*
 * Gathers a frame's triangles in one shared vertex array, while batches refer to them by runs of
 * first index and count. Each add() measures the screen bounds of its triangles, asks joinable()
 * for an earlier batch or opens a new one, then appends. The areas stored with a batch are what
 * later calls test against, so every group has to record its own.
 */
#include "engine/gl/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sc {

namespace {

// Strict comparisons: x 0 to 10 and x 10 to 20 share only an edge and do not overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect unite(const Rect& a, const Rect& b) {
  const Vec2 low = glm::min(a.min(), b.min());
  const Vec2 high = glm::max(a.max(), b.max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect boundsOf(std::span<const UiVertex> vertices) {
  Vec2 low = vertices.front().position, high = low;
  for (const UiVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The joint bounds are a cheap first test; they can span gaps, so a hit is confirmed against the
// single areas.
bool covers(const UiBatch& batch, const Rect& area) {
  if (!overlap(batch.bounds, area)) return false;
  return std::any_of(batch.areas.begin(), batch.areas.end(), [&](const Rect& a) { return overlap(a, area); });
}

}  // namespace

std::uint32_t UiVertex::pack(const Color& color) {
  // NaN becomes 0 first, because clamp would pass it on to lround; 0.5 gives 128.
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
  };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

std::size_t UiBatch::vertexCount() const {
  return static_cast<std::size_t>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
}

void UiDrawList::clear() {
  vertices_.clear();
  batches_.clear();
}

UiBatch* UiDrawList::joinable(const UiBrush& brush, const std::optional<PixelRect>& clip, const Rect& area) {
  // Back through the batches until one the triangles would have covered: any batch of their kind
  // on the way may take them. The one furthest back leaves the later ones free for later triangles.
  UiBatch* found = nullptr;
  for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
    if (it->brush == brush && it->clip == clip) found = &*it;
    if (covers(*it, area)) break;
  }
  return found;
}

void UiDrawList::add(const UiBrush& brush, const std::optional<PixelRect>& clip, std::span<const UiVertex> triangles) {
  const std::size_t count = triangles.size() - triangles.size() % 3;
  if (count == 0) return;
  triangles = triangles.first(count);
  const Rect area = boundsOf(triangles);

  UiBatch* batch = joinable(brush, clip, area);
  if (!batch) {
    // Bounds start as the new area, since an empty rectangle would pull the origin into the union
    // below.
    batches_.push_back({brush, clip, {}, {}, {}, area});
    batch = &batches_.back();
  }
  const auto first = static_cast<std::int32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
  // A run that ends where the new vertices begin just grows: 6 vertices from 0, then 6 more, stay
  // one run of 12.
  if (!batch->firsts.empty() && batch->firsts.back() + batch->counts.back() == first)
    batch->counts.back() += static_cast<std::int32_t>(count);
  else {
    batch->firsts.push_back(first);
    batch->counts.push_back(static_cast<std::int32_t>(count));
  }
  batch->areas.push_back(area);
  batch->bounds = unite(batch->bounds, area);
}

}  // namespace sc
