/*
 * Holds indexed triangles and draws them through one vertex array. The constructor records the
 * attribute layout once against empty buffers; later uploads replace the storage under the same
 * buffer names, so the layout need not be set again. Drawing and instance attachment act on the
 * vertex array that is bound, so bind comes first, and attachInstances is paired with
 * detachInstances.
 */
#include "engine/gl/GlMesh.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace sc {

namespace {

// glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the call, so the vertex
// array and the vertex buffer must both be bound before this runs.
void describeAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMesh::GlMesh() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  vertices_.upload<GlVertex>(GL_ARRAY_BUFFER, {});
  describeAttribute(0, 3, offsetof(GlVertex, position));
  describeAttribute(1, 3, offsetof(GlVertex, normal));
  describeAttribute(2, 4, offsetof(GlVertex, color));
  describeAttribute(3, 2, offsetof(GlVertex, uv));
  // The element binding belongs to the vertex array.
  indices_.upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, {});
  glBindVertexArray(0);
}

GlMesh::GlMesh(GlMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertices_(std::move(other.vertices_)),
      indices_(std::move(other.indices_)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
  if (this != &other) {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    vertexArray_ = std::exchange(other.vertexArray_, 0);
    vertices_ = std::move(other.vertices_);
    indices_ = std::move(other.indices_);
    indexCount_ = std::exchange(other.indexCount_, 0);
  }
  return *this;
}

GlMesh::~GlMesh() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

std::vector<GlVertex> GlMesh::verticesOf(const Mesh& mesh) {
  std::vector<GlVertex> out;
  verticesOf(mesh, mesh.vertices(), mesh.normals(), out);
  return out;
}

// positions sets the vertex count; the other arrays may be shorter, and vertices past their end
// take the defaults. A caller that keeps out between calls reuses its memory.
void GlMesh::verticesOf(const Mesh& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                        std::vector<GlVertex>& out) {
  const std::size_t count = positions.size();
  const auto& colors = mesh.colors();
  const auto& uvs = mesh.uvs();
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    GlVertex& v = out[i];
    v.position = positions[i];
    v.normal = i < normals.size() ? normals[i] : Vec3(0.0f, 0.0f, -1.0f);
    v.color = i < colors.size() ? Vec4(colors[i].r, colors[i].g, colors[i].b, colors[i].a) : Vec4(1.0f);
    v.uv = i < uvs.size() ? uvs[i] : Vec2(0.0f);
  }
}

void GlMesh::upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
  // GL_ELEMENT_ARRAY_BUFFER is vertex array state, so binding this array first keeps the index
  // upload from changing another mesh's.
  glBindVertexArray(vertexArray_);
  vertices_.upload(GL_ARRAY_BUFFER, vertices);
  // Fresh storage under the same name: the vertex array keeps reading from it.
  indices_.upload(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(indices.size());
}

void GlMesh::upload(const Mesh& mesh) {
  const std::vector<GlVertex> vertices = verticesOf(mesh);
  upload(vertices, mesh.indices());
}

void GlMesh::uploadVertices(std::span<const GlVertex> vertices) { vertices_.upload(GL_ARRAY_BUFFER, vertices); }

int GlMesh::attachInstances(GLuint buffer, int stride) const {
  // Zero tells the caller that nothing was attached, and detachInstances(0) then does nothing.
  if (stride <= 0 || stride % 4 != 0 || stride > kMostInstancePieces * 16) return 0;
  // Rounds up to whole pieces: a stride of 40 gives 55 / 16 = 3, with 4, 4 and (40 - 32) / 4 = 2
  // components.
  const int pieces = (stride + 15) / 16;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (int k = 0; k < pieces; ++k) {
    const GLuint location = kFirstInstanceLocation + static_cast<GLuint>(k);
    const int components = std::min(4, (stride - 16 * k) / 4);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(16 * k)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  return pieces;
}

// The enabled flags live in the vertex array, which ordinary draws of the same mesh use too;
// pieces must be what attachInstances returned.
void GlMesh::detachInstances(int pieces) const {
  for (int k = 0; k < pieces; ++k) glDisableVertexAttribArray(kFirstInstanceLocation + static_cast<GLuint>(k));
}

void GlMesh::draw(GLsizei first, GLsizei count) const {
  if (count <= 0) return;
  // The pointer is a byte offset into the bound index buffer: first = 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
}

}  // namespace sc
