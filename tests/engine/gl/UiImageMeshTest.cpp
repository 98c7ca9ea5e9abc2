/*
 * Builds triangle lists from image shapes and panel rectangles and checks them as plain geometry,
 * without drawing anything. The small helpers turn a shape into triangles, sum their area and ask
 * whether a point is covered; the tests combine these, since a matching area alone would not show
 * where the triangles lie. Positions have y pointing up, so the first vertical border is the
 * bottom one.
 */
#include "engine/gl/UiImageMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace sc::testing {
namespace {

// Spans x 10 to 210 and y 20 to 120. With an offset corner and unequal sides, a dropped origin or
// swapped axes gives wrong numbers.
constexpr Rect kRect{10, 20, 200, 100};

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Half the absolute cross product per triangle, so winding does not matter. Overlapping triangles
// are counted twice, which lets an area check expose overlap as well as gaps.
float areaOf(const std::vector<UiMeshPoint>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    area += std::abs(cross(triangles[i + 1].position - triangles[i].position,
                           triangles[i + 2].position - triangles[i].position)) *
            0.5f;
  return area;
}

bool covers(const std::vector<UiMeshPoint>& triangles, Vec2 p) {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    // The point is inside when it lies on the same side of all three edges, whichever way the
    // triangle winds. Zero is accepted by both tests, so points on an edge count as covered.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// A point given as a fraction of kRect.
Vec2 at(float u, float v) { return kRect.min() + Vec2(u * kRect.width, v * kRect.height); }

std::vector<UiMeshPoint> built(const UiImageShape& shape) {
  std::vector<UiMeshPoint> out;
  UiImageMesh::build(shape, out);
  return out;
}

UiImageShape radial(int origin, bool clockwise, float amount) {
  UiImageShape shape;
  shape.rect = kRect;
  shape.type = ImageType::Filled;
  shape.fillMethod = FillMethod::Radial360;
  shape.fillOrigin = origin;
  shape.fillClockwise = clockwise;
  shape.fillAmount = amount;
  return shape;
}

TEST(UiImageMesh, RadialFillsSweepFromTheirOriginInTheirDirection) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
  };
  // Origins 0, 1, 2 and 3 are the bottom, right, top and left edge. Clockwise from the bottom
  // leads to the left, so a quarter fills the lower-left quadrant; an eighth clockwise from the
  // right ends in the lower-right corner.
  const Case cases[] = {
      {0, true, 0.25f, {at(0.25f, 0.25f), at(0.05f, 0.45f)}, {at(0.75f, 0.25f), at(0.25f, 0.75f)}},
      {0, false, 0.25f, {at(0.75f, 0.25f)}, {at(0.25f, 0.25f), at(0.75f, 0.75f)}},
      {2, true, 0.5f, {at(0.75f, 0.5f), at(0.9f, 0.9f), at(0.9f, 0.1f)}, {at(0.25f, 0.5f)}},
      {1, true, 0.125f, {at(0.95f, 0.4f), at(0.99f, 0.02f)}, {at(0.95f, 0.6f), at(0.6f, 0.1f)}},
      {3, false, 0.75f, {at(0.1f, 0.1f), at(0.9f, 0.1f), at(0.9f, 0.9f)}, {at(0.1f, 0.9f)}},
  };
  for (const Case& c : cases) {
    const auto triangles = built(radial(c.origin, c.clockwise, c.amount));
    for (Vec2 p : c.inside)
      EXPECT_TRUE(covers(triangles, p)) << c.origin << " " << c.clockwise << " " << p.x << "," << p.y;
    for (Vec2 p : c.outside)
      EXPECT_FALSE(covers(triangles, p)) << c.origin << " " << c.clockwise << " " << p.x << "," << p.y;
  }
}

TEST(UiImageMesh, RadialFillCoversItsShareAndMapsTheSpriteOntoTheRectangle) {
  const float whole = kRect.width * kRect.height;
  // These amounts are multiples of an eighth, where the sweep ends at the middle of a side or in a
  // corner. There the share of the turn equals the share of the area: 0.125 gives a triangle of
  // 100 by 50 halved, 2500 of 20000.
  for (float amount : {0.125f, 0.375f, 0.5f, 0.875f, 1.0f}) {
    const auto triangles = built(radial(0, true, amount));
    EXPECT_NEAR(areaOf(triangles), amount * whole, whole * 1e-4f) << amount;
    for (const UiMeshPoint& p : triangles) {
      // Texture coordinates follow the position in the whole rectangle, so a partial fill reveals
      // the sprite instead of squeezing it into the filled part.
      EXPECT_NEAR(p.position.x, kRect.x + p.uv.x * kRect.width, 1e-3f);
      EXPECT_NEAR(p.position.y, kRect.y + p.uv.y * kRect.height, 1e-3f);
    }
  }
  EXPECT_TRUE(built(radial(0, true, 0.0f)).empty());
}

TEST(UiImageMesh, SlicesKeepTheBorderAndShrinkItWhenTheRectangleIsSmall) {
  UiImageShape shape;
  shape.rect = {0, 0, 100, 50};
  shape.type = ImageType::Sliced;
  shape.spriteSize = {10, 20};
  shape.border = {2, 3, 4, 5};  // left, bottom, right, top
  auto triangles = built(shape);
  // Three columns by three rows, each cell two triangles of three points.
  ASSERT_EQ(triangles.size(), 9u * 6u);
  std::set<float> xs, ys, us, vs;
  for (const UiMeshPoint& p : triangles) {
    xs.insert(p.position.x);
    ys.insert(p.position.y);
    us.insert(p.uv.x);
    vs.insert(p.uv.y);
  }
  // Sets of floats compare exactly, so a vertex even slightly off the shared grid lines would add
  // an element. The inner lines are 2 and 100 - 4 = 96 across, 3 and 50 - 5 = 45 up.
  EXPECT_EQ(xs, (std::set<float>{0, 2, 96, 100}));
  EXPECT_EQ(ys, (std::set<float>{0, 3, 45, 50}));
  // Borders divided by the sprite size, not the rectangle: 2 / 10 and (10 - 4) / 10 across, then 3
  // / 20 and (20 - 5) / 20 up.
  EXPECT_EQ(us, (std::set<float>{0, 0.2f, 0.6f, 1}));
  EXPECT_EQ(vs, (std::set<float>{0, 0.15f, 0.75f, 1}));
  EXPECT_FLOAT_EQ(areaOf(triangles), 100 * 50);

  // Borders of 6 + 6 in a rectangle 4 wide meet in the middle: the empty centre column goes, and
  // without top and bottom borders only the middle row is left.
  shape.rect = {0, 0, 4, 50};
  // Both side borders shrink by 4 / 12, from 6 to 2, so the two inner edges fall on x = 2.
  shape.border = {6, 0, 6, 0};
  triangles = built(shape);
  EXPECT_EQ(triangles.size(), 2u * 6u);
  EXPECT_FLOAT_EQ(areaOf(triangles), 4 * 50);
  for (const UiMeshPoint& p : triangles) EXPECT_TRUE(p.position.x == 0 || p.position.x == 2 || p.position.x == 4);
}

TEST(UiImageMesh, BarFillsShowTheirPartOfTheSprite) {
  UiImageShape shape;
  shape.rect = kRect;
  shape.type = ImageType::Filled;
  shape.fillMethod = FillMethod::Horizontal;
  // Origin 1 fills from the right: a quarter of 200 is 50, leaving x 160 to 210 and texture
  // coordinates 0.75 to 1.
  shape.fillOrigin = 1;
  shape.fillAmount = 0.25f;
  auto triangles = built(shape);
  ASSERT_EQ(triangles.size(), 6u);
  for (const UiMeshPoint& p : triangles) {
    EXPECT_TRUE(p.position.x == 160 || p.position.x == 210) << p.position.x;
    EXPECT_FLOAT_EQ(p.uv.x, (p.position.x - kRect.x) / kRect.width);
  }
  EXPECT_EQ(UiImageMesh::panelRect(shape), (Rect{160, 20, 50, 100}));

  shape.fillMethod = FillMethod::Vertical;
  // For a vertical fill, origin 0 starts at the bottom, so half the height keeps y = 20 and
  // becomes 50 tall.
  shape.fillOrigin = 0;
  shape.fillAmount = 0.5f;
  EXPECT_EQ(UiImageMesh::panelRect(shape), (Rect{10, 20, 200, 50}));
  EXPECT_FLOAT_EQ(areaOf(built(shape)), 200 * 50);

  // A rectangle without width gives no triangles at all, even though the fill amount is still a
  // half.
  shape.rect = {0, 0, 0, 10};
  EXPECT_TRUE(built(shape).empty());
}

TEST(UiImageMesh, PanelsSplitIntoARimAndAnInsideThatTileThem) {
  const Rect panel{10, 20, 200, 100};
  const std::optional<UiPanelPieces> pieces = UiImageMesh::splitPanel(panel, 30);
  ASSERT_TRUE(pieces);
  // The rim takes 30 from each side: 200 - 60 = 140 wide and 100 - 60 = 40 high.
  EXPECT_EQ(pieces->inside, (Rect{40, 50, 140, 40}));
  std::vector<UiMeshPoint> all;
  // Each call to quad appends to the same list, so the area below is the sum of the rim and the
  // inside.
  for (const Rect& strip : pieces->rim) UiImageMesh::quad(strip, {}, {}, all);
  UiImageMesh::quad(pieces->inside, {}, {}, all);
  EXPECT_FLOAT_EQ(areaOf(all), 200 * 100);
  // Points one unit in from two corners and the four sides. Together with the exact total area
  // they catch a strip that is missing or laid over another.
  for (Vec2 p : {Vec2(11, 21), Vec2(209, 119), Vec2(100, 21), Vec2(100, 119), Vec2(11, 70), Vec2(209, 70)})
    EXPECT_TRUE(covers(all, p)) << p.x << "," << p.y;

  EXPECT_FALSE(UiImageMesh::splitPanel(panel, 50));  // the rim would fill the panel's height
}

}  // namespace
}  // namespace sc::testing
