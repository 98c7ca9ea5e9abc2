#pragma once
// Named shader inputs: colours, floats, vectors and texture names. A material holds one set; a
// renderer holds another whose entries override the material's for that one draw. Reading a
// name that was never set gives the fallback.

#include "engine/math/Types.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sc {

class MaterialProperties {
 public:
  template <typename T>
  using Table = std::map<std::string, T, std::less<>>;

  void setColor(std::string_view name, Color value) { set(colors_, name, value); }
  void setFloat(std::string_view name, float value) { set(floats_, name, value); }
  void setVector(std::string_view name, Vec4 value) { set(vectors_, name, value); }
  void setTexture(std::string_view name, std::string texture) { set(textures_, name, std::move(texture)); }

  Color color(std::string_view name, Color fallback = Color::white()) const { return get(colors_, name, fallback); }
  float floatValue(std::string_view name, float fallback = 0.0f) const { return get(floats_, name, fallback); }
  Vec4 vector(std::string_view name, Vec4 fallback = Vec4(0.0f)) const { return get(vectors_, name, fallback); }
  // The texture's name; empty when none is set.
  std::string texture(std::string_view name) const { return get(textures_, name, std::string()); }

  bool hasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  bool hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  bool hasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
  bool hasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

  const Table<Color>& colors() const { return colors_; }
  const Table<float>& floats() const { return floats_; }
  const Table<Vec4>& vectors() const { return vectors_; }
  const Table<std::string>& textures() const { return textures_; }

  bool empty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
  void clear();
  // Entries of `overrides` replace or join these.
  void mergeFrom(const MaterialProperties& overrides);

 private:
  template <typename T>
  static void set(Table<T>& table, std::string_view name, T value) {
    if (auto it = table.find(name); it != table.end())
      it->second = std::move(value);
    else
      table.emplace(std::string(name), std::move(value));
  }
  template <typename T>
  static T get(const Table<T>& table, std::string_view name, T fallback) {
    auto it = table.find(name);
    return it != table.end() ? it->second : fallback;
  }

  Table<Color> colors_;
  Table<float> floats_;
  Table<Vec4> vectors_;
  Table<std::string> textures_;
};

}  // namespace sc
