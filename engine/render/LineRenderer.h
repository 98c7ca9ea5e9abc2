#pragma once
// A strip of connected segments through a list of points, drawn as a ribbon facing the camera.
// Width and colour run linearly from the first point to the last.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace sc {

class LineRenderer final : public Component {
 public:
  const std::vector<Vec3>& points() const { return points_; }
  void setPoints(std::vector<Vec3> points) { points_ = std::move(points); }
  int pointCount() const { return static_cast<int>(points_.size()); }
  // Out-of-range indices are ignored.
  void setPoint(int index, const Vec3& point);
  // Points in world space, whichever space they are kept in.
  std::vector<Vec3> worldPoints() const;

  // Points are world positions when true, else offsets in the object's own space.
  bool worldSpace() const { return worldSpace_; }
  void setWorldSpace(bool worldSpace) { worldSpace_ = worldSpace; }
  // Joins the last point back to the first.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  void setWidths(float start, float end);
  void setWidth(float width) { setWidths(width, width); }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  // At a fraction 0..1 of the way along (clamped).
  float widthAt(float fraction) const;

  void setColors(Color start, Color end);
  void setColor(Color color) { setColors(color, color); }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  Color colorAt(float fraction) const;

  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

 protected:
  void onLiveChanged(bool live) override;

 private:
  std::vector<Vec3> points_;
  bool worldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  std::shared_ptr<Material> material_;
};

}  // namespace sc
