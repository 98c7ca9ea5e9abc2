#pragma once
// Geometry rebuilt on the CPU for every camera: quads (sprites, particles) and ribbons (line
// strips) turned towards the eye. Each add returns the range of indices it took, so items can be
// drawn one by one in sorted order from a single upload.

#include "engine/gl/GlMesh.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sc {

// Where the camera is and how it is turned, in world space.
struct ViewPoint {
  Vec3 eye{0.0f};
  Vec3 forward = kForward;
  Vec3 right = kRight;
  Vec3 up = kUp;
  bool orthographic = false;

  // Towards the eye from a point: straight back along the view for an orthographic camera.
  Vec3 towardEye(const Vec3& point) const;
  static ViewPoint fromViewMatrix(const Mat4& view, bool orthographic);
};

struct IndexRange {
  int first = 0;
  int count = 0;
};

struct RibbonStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
};

class FacingGeometry {
 public:
  void clear();

  // Corners centre -/+ halfRight -/+ halfUp, uvs 0..1 from the lower left.
  IndexRange addQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color,
                     const Vec3& normal);
  IndexRange addBillboard(const Vec3& center, Vec2 size, const Color& color, const ViewPoint& view);
  // A strip through the points, as wide as the style says at each point; width and colour run
  // from start to end by the distance along the strip. A loop joins the last point to the first.
  IndexRange addRibbon(std::span<const Vec3> points, bool loop, const RibbonStyle& style, const ViewPoint& view);

  const std::vector<GlVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<GlVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Vec3> path_;
};

}  // namespace sc
