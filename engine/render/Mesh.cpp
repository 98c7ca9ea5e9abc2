/*
 * Builds box, sphere, grid and cylinder geometry and checks the arrays that callers hand in. Each
 * builder appends vertices with their normals and uvs first, then triangles that refer to them by
 * index, and works out the bounds last. The setters measure attributes and indices against the
 * vertices held at that moment, so setVertices has to come first when the count changes.
 * recalculateNormals reads both vertices and triangles, so it belongs after both are in place.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sc {

namespace {

int atLeast(int value, int minimum, const char* what) {
  if (value >= minimum) return value;
  log::warn("warning: mesh {} {} is below {}; using {}", what, value, minimum, minimum);
  return minimum;
}

// The cross product is twice the triangle's area long and is left unnormalised: recalculateNormals
// relies on that length as its weight, while appendTriangle needs only the direction.
Vec3 faceNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

}  // namespace

void Mesh::append(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  vertices_.push_back(position);
  normals_.push_back(normal);
  uvs_.push_back(uv);
}

// Builders state which way a face looks; the winding follows from that.
void Mesh::appendTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The corners must already be appended, as the sum of their normals says which side is outside.
  // With a = (0,0,0), b = (1,0,0), c = (0,0,1) and normals of +y, the cross product is (0,-1,0)
  // and the dot product -3, so b and c swap.
  const Vec3 outward = normals_[a] + normals_[b] + normals_[c];
  if (glm::dot(faceNormal(vertices_[a], vertices_[b], vertices_[c]), outward) < 0.0f) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

Mesh Mesh::box(const Vec3& size) {
  Mesh mesh("Box");
  const Vec3 half = size * 0.5f;
  const std::array<Vec3, 6> faceNormals{kRight, -kRight, kUp, -kUp, kForward, -kForward};
  for (const Vec3& n : faceNormals) {
    // Two axes spanning the face, so its corners are centre +- u +- v.
    const Vec3 u = std::fabs(n.y) > 0.5f ? kRight : kUp;
    const Vec3 v = glm::cross(n, u);
    const auto first = static_cast<std::uint32_t>(mesh.vertices_.size());
    const std::array<Vec2, 4> corners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (const Vec2& corner : corners)
      mesh.append((n + u * corner.x + v * corner.y) * half, n, corner * 0.5f + 0.5f);
    mesh.appendTriangle(first, first + 1, first + 2);
    mesh.appendTriangle(first, first + 2, first + 3);
  }
  mesh.recalculateBounds();
  return mesh;
}

Mesh Mesh::sphere(float radius, int segmentsAround, int segmentsPoleToPole) {
  Mesh mesh("Sphere");
  const int around = atLeast(segmentsAround, 3, "segments around");
  const int rings = atLeast(segmentsPoleToPole, 2, "segments pole to pole");
  for (int i = 0; i <= rings; ++i) {
    const float polar = kPi * static_cast<float>(i) / static_cast<float>(rings);
    // Exact poles, so every pole vertex sits on the axis.
    const float ringRadius = (i == 0 || i == rings) ? 0.0f : std::sin(polar);
    const float height = i == 0 ? 1.0f : (i == rings ? -1.0f : std::cos(polar));
    // Runs to `around` inclusive: the last column repeats the first one's position with u = 1
    // instead of 0, so the texture does not run backwards across the seam. The defaults of 24 and
    // 16 give 25 * 17 = 425 vertices.
    for (int j = 0; j <= around; ++j) {
      const float azimuth = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(around);
      const Vec3 n(ringRadius * std::sin(azimuth), height, ringRadius * std::cos(azimuth));
      mesh.append(n * radius, n,
                  {static_cast<float>(j) / static_cast<float>(around), 1.0f - static_cast<float>(i) / rings});
    }
  }
  const auto row = static_cast<std::uint32_t>(around + 1);
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < around; ++j) {
      const std::uint32_t top = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      const std::uint32_t bottom = top + row;
      // The quads touching a pole collapse to one triangle.
      if (i != 0) mesh.appendTriangle(top, top + 1, bottom);
      if (i != rings - 1) mesh.appendTriangle(top + 1, bottom + 1, bottom);
    }
  }
  mesh.recalculateBounds();
  return mesh;
}

Mesh Mesh::grid(const Vec2& size, int cellsX, int cellsZ) {
  Mesh mesh("Grid");
  const int columns = atLeast(cellsX, 1, "cells across");
  const int rows = atLeast(cellsZ, 1, "cells deep");
  for (int z = 0; z <= rows; ++z) {
    for (int x = 0; x <= columns; ++x) {
      const Vec2 uv(static_cast<float>(x) / columns, static_cast<float>(z) / rows);
      mesh.append({(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, kUp, uv);
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t corner = static_cast<std::uint32_t>(z) * stride + static_cast<std::uint32_t>(x);
      // For a 1x1 grid the stride is 2 and the cell splits into triangles 0, 2, 1 and 1, 2, 3,
      // which share the diagonal from 1 to 2.
      mesh.appendTriangle(corner, corner + stride, corner + 1);
      mesh.appendTriangle(corner + 1, corner + stride, corner + stride + 1);
    }
  }
  mesh.recalculateBounds();
  return mesh;
}

Mesh Mesh::cylinder(float radius, float height, int segmentsAround) {
  Mesh mesh("Cylinder");
  const int around = atLeast(segmentsAround, 3, "segments around");
  const float halfHeight = height * 0.5f;
  auto direction = [around](int j) {
    const float azimuth = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(around);
    return Vec3(std::sin(azimuth), 0.0f, std::cos(azimuth));
  };

  // Side vertices come in pairs, top at 2j and bottom at 2j + 1, with a repeated pair at the end
  // for the seam; the triangle loop below counts on that order.
  for (int j = 0; j <= around; ++j) {
    const Vec3 n = direction(j);
    const float u = static_cast<float>(j) / around;
    mesh.append(n * radius + Vec3(0, halfHeight, 0), n, {u, 1.0f});
    mesh.append(n * radius - Vec3(0, halfHeight, 0), n, {u, 0.0f});
  }
  for (int j = 0; j < around; ++j) {
    const auto top = static_cast<std::uint32_t>(j * 2);
    mesh.appendTriangle(top, top + 2, top + 1);
    mesh.appendTriangle(top + 1, top + 2, top + 3);
  }

  // The caps need vertices of their own because their normals point along y while the side's point
  // outward. Both caps list the rim in the same order, and appendTriangle swaps the corners of the
  // one that would face inward.
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 n(0.0f, side, 0.0f);
    const auto centre = static_cast<std::uint32_t>(mesh.vertices_.size());
    mesh.append(n * halfHeight, n, {0.5f, 0.5f});
    for (int j = 0; j <= around; ++j) {
      const Vec3 d = direction(j);
      mesh.append(d * radius + n * halfHeight, n, {d.x * 0.5f + 0.5f, d.z * 0.5f + 0.5f});
    }
    for (int j = 0; j < around; ++j) {
      const auto rim = centre + 1 + static_cast<std::uint32_t>(j);
      mesh.appendTriangle(centre, rim, rim + 1);
    }
  }
  mesh.recalculateBounds();
  return mesh;
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
  // With an unchanged count the old indices still point at existing vertices, so triangles and
  // attributes stay; the normals then describe the old shape until they are set or recalculated.
  if (vertices.size() != vertices_.size()) {
    normals_.clear();
    colors_.clear();
    uvs_.clear();
    indices_.clear();
  }
  vertices_ = std::move(vertices);
  recalculateBounds();
}

namespace {

template <typename T>
bool matchesVertexCount(const std::vector<T>& values, std::size_t vertexCount, const std::string& mesh,
                        const char* what) {
  // An empty array passes for any vertex count, which is how a caller removes an attribute.
  if (values.empty() || values.size() == vertexCount) return true;
  log::warn("warning: mesh '{}' ignores {} {} for {} vertices", mesh, values.size(), what, vertexCount);
  return false;
}

}  // namespace

bool Mesh::setNormals(std::vector<Vec3> normals) {
  if (!matchesVertexCount(normals, vertices_.size(), name_, "normals")) return false;
  normals_ = std::move(normals);
  return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
  if (!matchesVertexCount(colors, vertices_.size(), name_, "colours")) return false;
  colors_ = std::move(colors);
  return true;
}

bool Mesh::setUvs(std::vector<Vec2> uvs) {
  if (!matchesVertexCount(uvs, vertices_.size(), name_, "uvs")) return false;
  uvs_ = std::move(uvs);
  return true;
}

bool Mesh::setIndices(std::vector<std::uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    log::warn("warning: mesh '{}' ignores {} indices: not whole triangles", name_, indices.size());
    return false;
  }
  // Checked before anything is stored, so a refusal leaves the old triangles in place. With 4
  // vertices the highest index allowed is 3; recalculateNormals later indexes by these values
  // without checking.
  const auto outside = std::find_if(indices.begin(), indices.end(),
                                    [this](std::uint32_t i) { return i >= vertices_.size(); });
  if (outside != indices.end()) {
    log::warn("warning: mesh '{}' ignores its indices: {} is past its {} vertices", name_, *outside,
              vertices_.size());
    return false;
  }
  indices_ = std::move(indices);
  return true;
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box: x values from 2
  // to 5 give 2 to 5, not 0 to 5.
  Vec3 low = vertices_.front();
  Vec3 high = vertices_.front();
  for (const Vec3& v : vertices_) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  bounds_ = Bounds::fromMinMax(low, high);
}

void Mesh::recalculateNormals() {
  std::vector<Vec3> sums(vertices_.size(), Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    const Vec3 n = faceNormal(vertices_[a], vertices_[b], vertices_[c]);
    sums[a] += n;
    sums[b] += n;
    sums[c] += n;
  }
  // A vertex that no triangle uses, or whose faces cancel out, has a zero sum that cannot be
  // normalised, so it gets kUp.
  for (Vec3& n : sums) n = glm::dot(n, n) > 0.0f ? glm::normalize(n) : kUp;
  normals_ = std::move(sums);
}

}  // namespace sc
