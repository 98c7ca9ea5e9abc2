/*
 * Collects simple solids into shared vertex arrays and turns them into a Mesh. A shape works out
 * points and normals in its own space; addPlaced colours them there and moves them into place,
 * addVertex stores them, and addQuad or addTriangle joins them by index. Normals are what decide
 * which way a triangle faces, so the shapes need correct normals but not a particular corner
 * order. Each shape remembers the vertex count at its start and offsets its indices by it, which
 * lets many shapes share one builder. build copies the arrays out, either as they are or split
 * into flat faces.
 */
#include "engine/art/MeshBuilder.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/math/Trs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sc::art {

namespace {

int atLeast(int value, int minimum) { return std::max(value, minimum); }

// The fallback covers vectors too short to give a direction, where dividing would yield infinities
// or NaN.
Vec3 unitOr(const Vec3& v, const Vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-8f ? v / length : fallback;
}

// Sine and cosine of the j-th of `around` steps round a full turn.
Vec2 around(int j, int count) {
  // Step 0 gives (0, 1). Callers use the sine for x and the cosine for z, so rings start at +z and
  // turn towards +x.
  const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(count);
  return {std::sin(angle), std::cos(angle)};
}

// Shoelace sum with j one point behind i, starting from the last. It is positive for a
// counter-clockwise outline: the unit square from (0, 0) by way of (1, 0) gives 1.
float signedArea(const std::vector<Vec2>& polygon) {
  float area = 0.0f;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return area * 0.5f;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
  const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  // A point on an edge has a zero among the three and counts as inside, so a corner that touches
  // an ear blocks it.
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// Ear clipping of a simple polygon given counter-clockwise; indices into the polygon.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& polygon) {
  // Cuts one corner at a time until three are left, giving n - 2 triangles for n points. A fish's
  // four-point tail loses one ear and the remaining three points form the second triangle.
  std::vector<int> remaining(polygon.size());
  for (std::size_t i = 0; i < polygon.size(); ++i) remaining[i] = static_cast<int>(i);
  std::vector<std::array<int, 3>> triangles;
  while (remaining.size() > 3) {
    bool clipped = false;
    const std::size_t n = remaining.size();
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
      const Vec2 a = polygon[static_cast<std::size_t>(ia)], b = polygon[static_cast<std::size_t>(ib)],
                 c = polygon[static_cast<std::size_t>(ic)];
      // The cross product is positive for a convex corner; straight corners are skipped along with
      // reflex ones, since they would give a triangle without area.
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0.0f) continue;  // reflex corner
      bool blocked = false;
      for (int other : remaining)
        if (other != ia && other != ib && other != ic && insideTriangle(polygon[static_cast<std::size_t>(other)], a, b, c))
          blocked = true;
      if (blocked) continue;
      triangles.push_back({ia, ib, ic});
      // The erase makes n and the loop's indices stale; clipped ends the scan, and the outer loop
      // starts a new one.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // Only a self-crossing outline gets here; a fan keeps something on screen.
    if (!clipped) break;
  }
  // Normally adds the last triangle, from the three corners left over.
  for (std::size_t i = 1; i + 1 < remaining.size(); ++i) triangles.push_back({remaining[0], remaining[i], remaining[i + 1]});
  return triangles;
}

}  // namespace

Mat4 place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  return composeTrs(position, rotationFromEuler(eulerDegrees), scale);
}

// The inverse transpose keeps normals at right angles to the surface under uneven scaling, such as
// the flattened ears. It needs an invertible matrix, so no axis may be scaled to zero.
MeshBuilder::Frame MeshBuilder::frameOf(const Mat4& at) {
  return {at, glm::transpose(glm::inverse(glm::mat3(at)))};
}

// Normalizes here, so callers may pass normals of any length. The four arrays grow together, and
// the returned index is valid in each of them.
std::uint32_t MeshBuilder::addVertex(const Vec3& position, const Vec3& normal, Color color, Vec2 uv) {
  positions_.push_back(position);
  normals_.push_back(unitOr(normal, kUp));
  colors_.push_back(color);
  uvs_.push_back(uv);
  return static_cast<std::uint32_t>(positions_.size() - 1);
}

std::uint32_t MeshBuilder::addPlaced(const Frame& frame, const Vec3& position, const Vec3& normal, const Tint& tint,
                                     Vec2 uv) {
  // The tint below gets the position and normal from before placement, so colour rules are written
  // in the shape's own coordinates and do not shift when a part is moved or turned.
  const Vec3 placed = Vec3(frame.points * Vec4(position, 1.0f));
  return addVertex(placed, frame.normals * normal, tint.at(position, normal), uv);
}

// The indices must refer to vertices already added, since positions and normals are read here.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
  // Drops triangles without real area, such as half of a quad whose two corners meet at a sphere's
  // pole. The limit applies to the squared cross product, so it means an area of about 5e-8.
  if (glm::dot(face, face) < 1e-14f) return;
  const Vec3 outward = normals_[a] + normals_[b] + normals_[c];
  // Turns the triangle to agree with its corners' normals. This is also what makes mirrored
  // placements and inward lofts come out the right way.
  if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

// The corners must go round the edge in order, in either direction; the quad is split along a to
// c.
void MeshBuilder::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void MeshBuilder::addBox(Vec3 size, const Tint& tint, const Mat4& at) {
  const Frame frame = frameOf(at);
  const Vec3 half = size * 0.5f;
  for (const Vec3& n : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // u must not be parallel to n or the cross product would vanish, so the top and bottom use
    // kRight.
    const Vec3 u = std::fabs(n.y) > 0.5f ? kRight : kUp;
    const Vec3 v = glm::cross(n, u);
    std::array<std::uint32_t, 4> corner{};
    // Faces do not share corners: 24 vertices in total, so each face keeps its own normal and the
    // edges stay sharp.
    const std::array<Vec2, 4> signs{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (int k = 0; k < 4; ++k)
      corner[static_cast<std::size_t>(k)] =
          addPlaced(frame, (n + u * signs[static_cast<std::size_t>(k)].x + v * signs[static_cast<std::size_t>(k)].y) * half,
                    n, tint, signs[static_cast<std::size_t>(k)] * 0.5f + 0.5f);
    addQuad(corner[0], corner[1], corner[2], corner[3]);
  }
}

void MeshBuilder::addSphere(float radius, int aroundCount, int rings, const Tint& tint, const Mat4& at,
                            const std::function<float(const Vec3&)>& radiusAt) {
  const Frame frame = frameOf(at);
  const int segments = atLeast(aroundCount, 3);
  // Two bands are the least that leave a ring between the poles.
  const int bands = atLeast(rings, 2);
  const auto first = static_cast<std::uint32_t>(positions_.size());
  for (int i = 0; i <= bands; ++i) {
    const float polar = kPi * static_cast<float>(i) / static_cast<float>(bands);
    // The poles are set exactly, because the sine of a rounded pi is not quite zero and the pole's
    // vertices would not coincide.
    const float ringRadius = (i == 0 || i == bands) ? 0.0f : std::sin(polar);
    const float height = i == 0 ? 1.0f : (i == bands ? -1.0f : std::cos(polar));
    for (int j = 0; j <= segments; ++j) {
      // The seam column repeats the first so that the uvs wrap; lumps must agree there too.
      const Vec2 turn = around(j % segments, segments);
      const Vec3 direction(ringRadius * turn.x, height, ringRadius * turn.y);
      // radiusAt gets the unit direction and scales the radius. The normal stays the plain
      // sphere's, so lumps change the outline more than the smooth shading.
      const float r = radiusAt ? radius * radiusAt(direction) : radius;
      addPlaced(frame, direction * r, direction, tint,
                {static_cast<float>(j) / static_cast<float>(segments), 1.0f - static_cast<float>(i) / static_cast<float>(bands)});
    }
  }
  // A row has one vertex more than there are segments, for the seam. With 6 segments a row is 7
  // long, so ring 1, column 2 is first + 9.
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int i = 0; i < bands; ++i)
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t top = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      addQuad(top, top + 1, top + row + 1, top + row);
    }
}

// Adds its own vertices with one normal instead of reusing the wall's, so the rim stays a hard
// edge. ring must not repeat its first point, as the modulo closes it, and centre must see the
// whole rim.
void MeshBuilder::addCap(const Frame& frame, const std::vector<Vec3>& ring, const Vec3& centre, const Vec3& outward,
                         const Tint& tint) {
  const std::uint32_t hub = addPlaced(frame, centre, outward, tint, {0.5f, 0.5f});
  std::vector<std::uint32_t> rim;
  for (const Vec3& p : ring) rim.push_back(addPlaced(frame, p, outward, tint));
  for (std::size_t j = 0; j < rim.size(); ++j) addTriangle(hub, rim[j], rim[(j + 1) % rim.size()]);
}

// The base lies at y = 0 and the top at height, which is why limbs have to be lowered by their
// length.
void MeshBuilder::addCylinder(float bottomRadius, float topRadius, float height, int aroundCount, const Tint& tint,
                              const Mat4& at) {
  const Frame frame = frameOf(at);
  const int segments = atLeast(aroundCount, 3);
  const auto first = static_cast<std::uint32_t>(positions_.size());
  std::vector<Vec3> bottomRing, topRing;
  for (int j = 0; j <= segments; ++j) {
    const Vec2 turn = around(j % segments, segments);
    const Vec3 d(turn.x, 0.0f, turn.y);
    // Leans the normal by the slope of the wall: level for equal radii, upwards when the top is
    // narrower, downwards when it is wider.
    const Vec3 n = d * height + kUp * (bottomRadius - topRadius);
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    addPlaced(frame, d * bottomRadius, n, tint, {u, 0.0f});
    addPlaced(frame, d * topRadius + kUp * height, n, tint, {u, 1.0f});
    // The caps' rings leave out the seam's repeated column.
    if (j < segments) {
      bottomRing.push_back(d * bottomRadius);
      topRing.push_back(d * topRadius + kUp * height);
    }
  }
  for (int j = 0; j < segments; ++j) {
    // Vertices were added in pairs, bottom then top, so column j starts at first + 2j and the next
    // column is two further on.
    const std::uint32_t b = first + static_cast<std::uint32_t>(j) * 2;
    addQuad(b, b + 2, b + 3, b + 1);
  }
  // A radius of zero makes a cone's tip, which has nothing to close.
  if (bottomRadius > 0.0f) addCap(frame, bottomRing, Vec3(0.0f), -kUp, tint);
  if (topRadius > 0.0f) addCap(frame, topRing, kUp * height, kUp, tint);
}

// Turns a profile of (radius, height) points about the y axis. It adds no caps, so a closed solid
// needs a profile that starts and ends at radius 0.
void MeshBuilder::addLathe(const std::vector<Vec2>& profile, int aroundCount, const Tint& tint, const Mat4& at) {
  if (profile.size() < 2) {
    log::warn("warning: art lathe needs at least two profile points, got {}", profile.size());
    return;
  }
  const Frame frame = frameOf(at);
  const int segments = atLeast(aroundCount, 3);
  const auto first = static_cast<std::uint32_t>(positions_.size());
  const std::size_t last = profile.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // The outside lies to the right of the direction of travel along the profile.
    const Vec2 tangent = profile[std::min(i + 1, last)] - profile[i > 0 ? i - 1 : 0];
    // Travelling straight up, (0, 1), gives (1, 0), away from the axis. A profile listed the other
    // way round would face inwards.
    const Vec2 side(tangent.y, -tangent.x);
    for (int j = 0; j <= segments; ++j) {
      const Vec2 turn = around(j % segments, segments);
      const Vec3 d(turn.x, 0.0f, turn.y);
      addPlaced(frame, d * profile[i].x + kUp * profile[i].y, d * side.x + kUp * side.y, tint,
                {static_cast<float>(j) / static_cast<float>(segments), static_cast<float>(i) / static_cast<float>(last)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t i = 0; i < last; ++i)
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      addQuad(a, a + 1, a + row + 1, a + row);
    }
}

void MeshBuilder::addTorus(float ringRadius, float tubeRadius, int aroundCount, int tubeSegments, const Tint& tint,
                           const Mat4& at) {
  const Frame frame = frameOf(at);
  const int segments = atLeast(aroundCount, 3);
  const int tube = atLeast(tubeSegments, 3);
  const auto first = static_cast<std::uint32_t>(positions_.size());
  for (int i = 0; i <= segments; ++i) {
    const Vec2 turn = around(i % segments, segments);
    const Vec3 d(turn.x, 0.0f, turn.y);
    for (int j = 0; j <= tube; ++j) {
      const Vec2 t = around(j % tube, tube);
      // The tube's step 0 points straight away from the ring's centre, and a quarter turn later n
      // points up.
      const Vec3 n = d * t.y + kUp * t.x;
      addPlaced(frame, d * ringRadius + n * tubeRadius, n, tint,
                {static_cast<float>(i) / static_cast<float>(segments), static_cast<float>(j) / static_cast<float>(tube)});
    }
  }
  // The inner loop runs round the tube, so a row here is one tube section and not a turn of the
  // ring.
  const auto row = static_cast<std::uint32_t>(tube + 1);
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < tube; ++j) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      addQuad(a, a + 1, a + row + 1, a + row);
    }
}

// Joins elliptical sections along z into a skin. List them with rising z: the first end is taken
// to face -z and the last +z. inward turns the normals, and with them the triangles, to the
// inside.
void MeshBuilder::addLoft(const std::vector<LoftSection>& sections, int aroundCount, const Tint& tint, const Mat4& at,
                          float arcDegrees, bool inward) {
  if (sections.size() < 2) {
    log::warn("warning: art loft needs at least two sections, got {}", sections.size());
    return;
  }
  const Frame frame = frameOf(at);
  const int segments = atLeast(aroundCount, 3);
  const bool closedRing = arcDegrees >= 360.0f;
  const float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * kDegToRad;
  // An open arc is centred on 270 degrees, the -y side: an arc of 180 runs from 180 to 360 and
  // makes a trough open at the top.
  const float firstAngle = closedRing ? 0.0f : 1.5f * kPi - arc * 0.5f;
  const std::size_t last = sections.size() - 1;
  // j may run one step past either end, as the normals below ask for; on a full ring the cosine
  // and sine wrap it round.
  const auto pointOn = [&](std::size_t i, int j) {
    const float angle = firstAngle + arc * static_cast<float>(j) / static_cast<float>(segments);
    const LoftSection& s = sections[i];
    return Vec3(s.centre.x + s.radii.x * std::cos(angle), s.centre.y + s.radii.y * std::sin(angle), s.z);
  };
  const float facing = inward ? -1.0f : 1.0f;
  const auto first = static_cast<std::uint32_t>(positions_.size());
  for (std::size_t i = 0; i <= last; ++i) {
    // A section without width has no direction round its ring to build a normal from, so it uses
    // the axis.
    const bool point = sections[i].radii.x <= 0.0f || sections[i].radii.y <= 0.0f;
    const Vec3 axis = (i == 0 ? -kForward : kForward) * facing;
    for (int j = 0; j <= segments; ++j) {
      const Vec3 p = pointOn(i, j);
      Vec3 normal = axis;
      if (!point) {
        const Vec3 alongRing = pointOn(i, j + 1) - pointOn(i, j - 1);
        // Taking the neighbouring sections into account tilts the normal where the body swells or
        // narrows.
        const Vec3 alongBody = pointOn(std::min(i + 1, last), j) - pointOn(i > 0 ? i - 1 : 0, j);
        normal = unitOr(glm::cross(alongRing, alongBody), axis);
        const Vec3 fromCentre(p.x - sections[i].centre.x, p.y - sections[i].centre.y, 0.0f);
        // The cross product's sign depends on the order of its arguments, so it is checked against
        // the direction from the section's centre.
        if (glm::dot(normal, fromCentre) * facing < 0.0f) normal = -normal;
      }
      addPlaced(frame, p, normal, tint,
                {static_cast<float>(j) / static_cast<float>(segments), static_cast<float>(i) / static_cast<float>(last)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t i = 0; i < last; ++i)
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      addQuad(a, a + 1, a + row + 1, a + row);
    }
  // An open arc is left without ends, since its section is not a closed ring.
  if (!closedRing) return;
  for (const std::size_t end : {std::size_t{0}, last}) {
    const LoftSection& s = sections[end];
    // A pointed end, like the fish's nose, is already shut.
    if (s.radii.x <= 0.0f || s.radii.y <= 0.0f) continue;
    std::vector<Vec3> ring;
    for (int j = 0; j < segments; ++j) ring.push_back(pointOn(end, j));
    addCap(frame, ring, Vec3(s.centre, s.z), (end == 0 ? -kForward : kForward) * facing, tint);
  }
}

void MeshBuilder::addBeam(Vec3 from, Vec3 to, float thickness, const Tint& tint, const Mat4& at) {
  const Vec3 span = to - from;
  const float length = glm::length(span);
  // Coinciding ends give no direction to turn the box to, so nothing is added.
  if (length <= 0.0f) return;
  // The box is built along z and turned onto the span. Within about 8 degrees of vertical, kUp
  // would be nearly parallel to the span, so kForward serves as the up direction there.
  addBox({thickness, thickness, length}, tint,
         at * composeTrs((from + to) * 0.5f, lookRotation(span, std::fabs(span.y) > 0.99f * length ? kForward : kUp), Vec3(1.0f)));
}

// The outline lies in the xy plane and the depth is split evenly either side of z = 0. It may be
// concave and given in either direction, but should not cross itself.
void MeshBuilder::addSlab(const std::vector<Vec2>& outline, float depth, const Tint& tint, const Mat4& at) {
  if (outline.size() < 3) {
    log::warn("warning: art slab needs at least three outline points, got {}", outline.size());
    return;
  }
  std::vector<Vec2> polygon = outline;
  // Both triangulate and the side walls' normals rely on a counter-clockwise outline.
  if (signedArea(polygon) < 0.0f) std::reverse(polygon.begin(), polygon.end());
  const Frame frame = frameOf(at);
  const float half = depth * 0.5f;
  const auto triangles = triangulate(polygon);
  // Both faces use the same triangles; addTriangle turns them round for the back, whose normals
  // point to -z.
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 n = kForward * side;
    const auto first = static_cast<std::uint32_t>(positions_.size());
    for (const Vec2& p : polygon) addPlaced(frame, Vec3(p, half * side), n, tint, p);
    for (const auto& t : triangles)
      addTriangle(first + static_cast<std::uint32_t>(t[0]), first + static_cast<std::uint32_t>(t[1]),
                  first + static_cast<std::uint32_t>(t[2]));
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Counter-clockwise outline: the outside is to the right of each edge.
    const Vec3 n(b.y - a.y, a.x - b.x, 0.0f);
    // The order in which these four calls run is unspecified in C++, so vertex numbers may differ
    // between compilers; each index still reaches its own corner.
    addQuad(addPlaced(frame, Vec3(a, half), n, tint), addPlaced(frame, Vec3(b, half), n, tint),
            addPlaced(frame, Vec3(b, -half), n, tint), addPlaced(frame, Vec3(a, -half), n, tint));
  }
}

// Copies the other builder's vertices with the colours they already have, so tints are not asked
// again. other must be a different builder, because the loop reads its size while this one grows.
void MeshBuilder::append(const MeshBuilder& other, const Mat4& at) {
  const Frame frame = frameOf(at);
  const auto offset = static_cast<std::uint32_t>(positions_.size());
  for (std::size_t i = 0; i < other.positions_.size(); ++i)
    addVertex(Vec3(frame.points * Vec4(other.positions_[i], 1.0f)), frame.normals * other.normals_[i], other.colors_[i],
              other.uvs_[i]);
  // Re-added through addTriangle so that a mirroring placement still faces outwards.
  for (std::size_t t = 0; t + 2 < other.indices_.size(); t += 3)
    addTriangle(offset + other.indices_[t], offset + other.indices_[t + 1], offset + other.indices_[t + 2]);
}

Bounds MeshBuilder::bounds() const {
  // Without vertices there is no first point to start from, so the result is a default Bounds.
  if (positions_.empty()) return {};
  Vec3 low = positions_.front(), high = positions_.front();
  for (const Vec3& p : positions_) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Bounds::fromMinMax(low, high);
}

// Leaves the builder as it was, so it can be added to or built again, for instance with other
// shading.
Mesh MeshBuilder::build(std::string name, Shading shading) const {
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  if (shading == Shading::Smooth) {
    // Smooth shading keeps shared vertices, so light blends across the faces that share them and
    // breaks where shapes added separate ones.
    positions = positions_;
    normals = normals_;
    colors = colors_;
    uvs = uvs_;
    indices = indices_;
  } else {
    // Flat shading gives each triangle three vertices of its own: 5 triangles become 15 vertices,
    // all three with the face's normal.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
      const std::array<std::uint32_t, 3> corner{indices_[t], indices_[t + 1], indices_[t + 2]};
      const Vec3 face = unitOr(glm::cross(positions_[corner[1]] - positions_[corner[0]],
                                          positions_[corner[2]] - positions_[corner[0]]),
                               kUp);
      for (const std::uint32_t c : corner) {
        // Taken before the push below, so the size is the new vertex's index.
        indices.push_back(static_cast<std::uint32_t>(positions.size()));
        positions.push_back(positions_[c]);
        normals.push_back(face);
        // All three corners take the first corner's colour, so a triangle has one even colour and
        // a tint's borders follow the triangle edges.
        colors.push_back(colors_[corner[0]]);
        uvs.push_back(uvs_[c]);
      }
    }
  }
  Mesh mesh(std::move(name));
  mesh.setVertices(std::move(positions));
  mesh.setNormals(std::move(normals));
  mesh.setColors(std::move(colors));
  mesh.setUvs(std::move(uvs));
  mesh.setIndices(std::move(indices));
  mesh.setShading(shading);
  return mesh;
}

}  // namespace sc::art
