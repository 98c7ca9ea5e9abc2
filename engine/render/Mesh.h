#pragma once
// Triangle geometry as plain arrays. Per-vertex arrays (normals, colours, uvs) are either empty
// or as long as the vertex array. Triangles list three indices each and face the side from
// which their corners run clockwise, so a face's outward normal is cross(b - a, c - a).
// Builders make unit-sized shapes centred on the origin unless told otherwise.

#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sc {

enum class Shading { Smooth, Flat };

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  // Box of the given size, four vertices per face so each face keeps its own normal.
  static Mesh box(const Vec3& size = Vec3(1.0f));
  // Latitude-longitude sphere; at least 3 segments round and 2 from pole to pole.
  static Mesh sphere(float radius = 0.5f, int segmentsAround = 24, int segmentsPoleToPole = 16);
  // Flat grid in the xz plane facing +y, cellsX by cellsZ cells; a plane is a 1x1 grid.
  static Mesh grid(const Vec2& size = Vec2(10.0f), int cellsX = 10, int cellsZ = 10);
  // Upright cylinder along y with capped ends; at least 3 segments round.
  static Mesh cylinder(float radius = 0.5f, float height = 2.0f, int segmentsAround = 24);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

  // Setting vertices recalculates the bounds. A new vertex count drops the triangles and the
  // per-vertex arrays, which no longer fit. Attribute arrays of another length are refused with
  // a log line.
  void setVertices(std::vector<Vec3> vertices);
  bool setNormals(std::vector<Vec3> normals);
  bool setColors(std::vector<Color> colors);
  bool setUvs(std::vector<Vec2> uvs);
  // Refused (with a log line) when the count is not a multiple of three or an index is out of range.
  bool setIndices(std::vector<std::uint32_t> indices);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  const Bounds& bounds() const { return bounds_; }
  void recalculateBounds();
  // Smooth normals: each vertex gets the area-weighted mean of the faces that use it.
  void recalculateNormals();

  Shading shading() const { return shading_; }
  void setShading(Shading shading) { shading_ = shading; }

 private:
  void append(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void appendTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  std::string name_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<Vec2> uvs_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  Shading shading_ = Shading::Smooth;
};

}  // namespace sc
