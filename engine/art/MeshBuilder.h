#pragma once
// Puts low-poly, vertex-coloured meshes together from simple parts. Each part is modelled in its
// own space and carried into the mesh by a placement matrix; its colour is one colour or a
// function of the part's own position and normal (for stripes, bellies, gradients).
//
// build() either keeps the smooth normals and blended colours the parts were given, or splits
// every triangle into its own three vertices with the face's normal and one colour: the faceted
// look most of the scenery uses. A faceted face takes the colour of its first corner, which for the
// rings of lathes, lofts, cylinders and spheres is the corner on the earlier ring, so a band of
// colour runs from one ring to the next.

#include "engine/art/Tint.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sc::art {

// A point scaled, then turned (Euler degrees, z then x then y), then moved.
Mat4 place(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

// One ring of a loft: its centre on the x-y plane at distance z along the part, and its half
// width (x) and half height (y).
struct LoftSection {
  float z = 0.0f;
  Vec2 centre{0.0f};
  Vec2 radii{0.0f};
};

class MeshBuilder {
 public:
  std::uint32_t addVertex(const Vec3& position, const Vec3& normal, Color color, Vec2 uv = Vec2(0.0f));
  // Turned, if need be, to face the side its corners' normals point to. Triangles without area
  // are dropped.
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  // Centred on the placement's origin.
  void addBox(Vec3 size, const Tint& tint, const Mat4& at = Mat4(1.0f));
  // Latitude-longitude sphere; radiusAt (when given) bends each direction's radius for lumpy rocks.
  void addSphere(float radius, int around, int rings, const Tint& tint, const Mat4& at = Mat4(1.0f),
                 const std::function<float(const Vec3& direction)>& radiusAt = {});
  // Standing on y = 0 up to y = height, capped at both ends; a zero radius makes a cone.
  void addCylinder(float bottomRadius, float topRadius, float height, int around, const Tint& tint,
                   const Mat4& at = Mat4(1.0f));
  // The profile (radius, height) spun about the y axis, first point to last. A profile that starts
  // or ends away from the axis is left open there.
  void addLathe(const std::vector<Vec2>& profile, int around, const Tint& tint, const Mat4& at = Mat4(1.0f));
  // A ring in the x-z plane: the tube of radius tubeRadius around a circle of radius ringRadius.
  void addTorus(float ringRadius, float tubeRadius, int around, int tubeSegments, const Tint& tint,
                const Mat4& at = Mat4(1.0f));
  // A tube through elliptic sections along +z; sections of zero radius close it to a point, and
  // open ends are capped. With an arc below 360 degrees only that much of each ring is made,
  // centred on -y, open and uncapped (a hull); `inward` turns its faces to the inside.
  void addLoft(const std::vector<LoftSection>& sections, int around, const Tint& tint, const Mat4& at = Mat4(1.0f),
               float arcDegrees = 360.0f, bool inward = false);
  // A square bar of the given thickness from one point to another.
  void addBeam(Vec3 from, Vec3 to, float thickness, const Tint& tint, const Mat4& at = Mat4(1.0f));
  // The outline (a simple polygon on the x-y plane, either winding) pushed out to a slab of the
  // given depth centred on z = 0.
  void addSlab(const std::vector<Vec2>& outline, float depth, const Tint& tint, const Mat4& at = Mat4(1.0f));

  // Everything of another builder, carried by the placement.
  void append(const MeshBuilder& other, const Mat4& at = Mat4(1.0f));

  int vertexCount() const { return static_cast<int>(positions_.size()); }
  // Of everything added so far; empty bounds at the origin when nothing was.
  Bounds bounds() const;
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  bool empty() const { return indices_.empty(); }

  Mesh build(std::string name, Shading shading = Shading::Flat) const;

 private:
  struct Frame {
    Mat4 points;
    glm::mat3 normals;
  };
  static Frame frameOf(const Mat4& at);
  std::uint32_t addPlaced(const Frame& frame, const Vec3& position, const Vec3& normal, const Tint& tint,
                          Vec2 uv = Vec2(0.0f));
  void addCap(const Frame& frame, const std::vector<Vec3>& ring, const Vec3& centre, const Vec3& outward,
              const Tint& tint);

  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<Vec2> uvs_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace sc::art
