#pragma once
// Triangles on the GPU: one interleaved vertex buffer, an index buffer and the vertex array that
// reads them. Every surface program reads the same attributes:
//   location 0 position, 1 normal, 2 colour (RGBA), 3 uv.
// For an instanced draw the instance records can also be streamed per instance: record bytes
// 16k..16k+15 arrive as `vec4 aInstance<k>` at location 4 + k (a last, shorter piece fills fewer
// components). Software GL fetches these far faster than storage-buffer reads in a shader.

#include "engine/gl/GlBuffer.h"
#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sc {

struct GlVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 0.0f, -1.0f};
  Vec4 color{1.0f};
  Vec2 uv{0.0f};
};

class GlMesh {
 public:
  GlMesh();
  GlMesh(GlMesh&& other) noexcept;
  GlMesh& operator=(GlMesh&& other) noexcept;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  // A mesh's vertices with its own attributes, or white / facing -z / (0,0) where it has none.
  // Positions and normals may be given separately (a posed copy of the mesh).
  static constexpr GLuint kFirstInstanceLocation = 4;
  // 12 pieces of 16 bytes: records up to 192 bytes are streamed.
  static constexpr int kMostInstancePieces = 12;

  static std::vector<GlVertex> verticesOf(const Mesh& mesh);
  static void verticesOf(const Mesh& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                         std::vector<GlVertex>& out);

  void upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);
  void upload(const Mesh& mesh);
  // Keeps the triangles; the vertex count must stay what it was.
  void uploadVertices(std::span<const GlVertex> vertices);

  GLsizei indexCount() const { return indexCount_; }
  bool empty() const { return indexCount_ == 0; }
  void bind() const { glBindVertexArray(vertexArray_); }
  // On the bound mesh: streams records of `stride` bytes from `buffer` per instance, when they
  // are whole floats and no longer than kMostInstancePieces pieces. Returns the pieces streamed.
  int attachInstances(GLuint buffer, int stride) const;
  void detachInstances(int pieces) const;
  // Draws indices [first, first + count) of the bound mesh.
  void draw(GLsizei first, GLsizei count) const;
  void draw() const { draw(0, indexCount_); }

 private:
  GLuint vertexArray_ = 0;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLsizei indexCount_ = 0;
};

}  // namespace sc
