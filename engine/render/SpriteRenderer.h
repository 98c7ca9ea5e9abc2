#pragma once
// A flat textured quad at its object's Transform, centred on it: a named sprite tinted by a
// colour. A billboard turns to face the camera that draws it.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <string>

namespace sc {

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // World units before the Transform's scale.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  bool facesCamera() const { return facesCamera_; }
  void setFacesCamera(bool faces) { facesCamera_ = faces; }
  // Within the transparent queue, higher orders draw later (on top).
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 protected:
  void onLiveChanged(bool live) override;

 private:
  std::string sprite_;
  Color color_ = Color::white();
  Vec2 size_{1.0f, 1.0f};
  bool facesCamera_ = false;
  int sortingOrder_ = 0;
};

}  // namespace sc
