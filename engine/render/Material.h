#pragma once
// How a surface is drawn: a shader by name, its named properties, and where it falls in the
// draw order. Materials are shared between renderers through shared_ptr; copy one to vary it.

#include "engine/render/MaterialProperties.h"

#include <optional>
#include <string>

namespace sc {

class Material {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string shader = "Standard", std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void setShader(std::string shader) { shader_ = std::move(shader); }

  MaterialProperties& properties() { return properties_; }
  const MaterialProperties& properties() const { return properties_; }
  void setColor(std::string_view name, Color value) { properties_.setColor(name, value); }
  Color color(std::string_view name, Color fallback = Color::white()) const { return properties_.color(name, fallback); }
  void setFloat(std::string_view name, float value) { properties_.setFloat(name, value); }
  float floatValue(std::string_view name, float fallback = 0.0f) const { return properties_.floatValue(name, fallback); }
  void setTexture(std::string_view name, std::string texture) { properties_.setTexture(name, std::move(texture)); }
  std::string texture(std::string_view name) const { return properties_.texture(name); }

  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent) { transparent_ = transparent; }
  // Lower queues draw first. Unless set, opaque materials use 2000 and transparent ones 3000.
  int renderQueue() const;
  void setRenderQueue(int queue) { renderQueue_ = queue; }
  void useDefaultRenderQueue() { renderQueue_.reset(); }

 private:
  std::string shader_;
  std::string name_;
  MaterialProperties properties_;
  bool transparent_ = false;
  std::optional<int> renderQueue_;
};

}  // namespace sc
