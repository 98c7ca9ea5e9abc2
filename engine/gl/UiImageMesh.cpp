/*
 * Turns an image's rectangle, type and fill settings into triangles in local space with texture
 * coordinates. build() picks the path by type: a single quad, nine slices, a cropped quad for bar
 * fills or a fan for radial ones, and all but the fan end in quad(). panelRect() and splitPanel()
 * serve panels without a sprite, and panelRect() also gives build() its bar fills, so both agree
 * on the covered part. Nothing is kept between calls; results are appended to the caller's vector.
 */
#include "engine/gl/UiImageMesh.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sc {

namespace {

// Written as a negation so that a NaN size counts as empty too.
bool isEmpty(const Rect& r) { return !(r.width > 0.0f && r.height > 0.0f); }

// Edge and border positions along one axis: the borders shrink together when they would overlap.
std::array<float, 4> sliceEdges(float start, float length, float before, float after) {
  before = std::max(before, 0.0f);
  after = std::max(after, 0.0f);
  // Borders of 12 and 8 on a length of 10 shrink by 0.5 to 6 and 4, so the middle slice is empty
  // instead of inside out.
  if (before + after > length) {
    const float shrink = length / (before + after);
    before *= shrink;
    after *= shrink;
  }
  return {start, start + before, start + length - after, start + length};
}

// The point where a ray from the centre of the square -1..1 at this angle (degrees,
// anticlockwise from +x) leaves it.
Vec2 squareEdgeAt(float degrees) {
  const Vec2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // Dividing by the larger component puts that one on the edge: 30 degrees gives (0.87, 0.5),
  // which becomes (1, 0.58).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

UiImageShape UiImageShape::of(const Image& image, Vec2 spriteSize) {
  return {image.drawnRect(),     image.type(),       image.fillMethod(), image.fillOrigin(),
          image.fillClockwise(), image.fillAmount(), spriteSize,         image.sprite().border};
}

Rect UiImageMesh::panelRect(const UiImageShape& shape) {
  Rect r = shape.rect;
  if (shape.type != ImageType::Filled || shape.fillMethod == FillMethod::Radial360) return r;
  const bool fromFarEdge = shape.fillOrigin == 1;
  if (shape.fillMethod == FillMethod::Horizontal) {
    const float width = r.width * shape.fillAmount;
    // Filling from the far edge moves the start as well: a width of 100 filled to 0.25 covers 75
    // to 100.
    if (fromFarEdge) r.x += r.width - width;
    r.width = width;
  } else {
    const float height = r.height * shape.fillAmount;
    if (fromFarEdge) r.y += r.height - height;
    r.height = height;
  }
  return r;
}

std::optional<UiPanelPieces> UiImageMesh::splitPanel(const Rect& panel, float rim) {
  // The inside must keep a positive size: a rim of 10 on a panel 20 wide is refused. The negated
  // test refuses a NaN rim as well.
  if (!(rim >= 0.0f) || 2.0f * rim >= panel.width || 2.0f * rim >= panel.height) return std::nullopt;
  const float innerHeight = panel.height - 2.0f * rim;
  const float top = panel.y + panel.height - rim;
  // Bottom and top strips span the full width and the side strips only the height between them. No
  // two pieces overlap, so a translucent panel is not blended twice at its corners.
  return UiPanelPieces{{Rect{panel.x, panel.y, panel.width, rim}, Rect{panel.x, top, panel.width, rim},
                        Rect{panel.x, panel.y + rim, rim, innerHeight},
                        Rect{panel.x + panel.width - rim, panel.y + rim, rim, innerHeight}},
                       Rect{panel.x + rim, panel.y + rim, panel.width - 2.0f * rim, innerHeight}};
}

void UiImageMesh::build(const UiImageShape& shape, std::vector<UiMeshPoint>& out) {
  const Rect& r = shape.rect;
  if (isEmpty(r)) return;
  switch (shape.type) {
    case ImageType::Simple:
      quad(r, {0.0f, 0.0f}, {1.0f, 1.0f}, out);
      return;
    case ImageType::Sliced:
      sliced(shape, out);
      return;
    case ImageType::Filled:
      if (shape.fillAmount <= 0.0f) return;
      if (shape.fillMethod == FillMethod::Radial360) {
        radial(shape, out);
      } else {
        const Rect part = panelRect(shape);
        // Texture coordinates are the part's share of the whole rectangle, so a bar fill crops the
        // sprite and does not squeeze it. The division is fine because empty rectangles returned
        // above.
        const Vec2 uvMin = (part.min() - r.min()) / Vec2(r.width, r.height);
        const Vec2 uvMax = (part.max() - r.min()) / Vec2(r.width, r.height);
        quad(part, uvMin, uvMax, out);
      }
      return;
  }
}

void UiImageMesh::quad(Rect area, Vec2 uvMin, Vec2 uvMax, std::vector<UiMeshPoint>& out) {
  if (isEmpty(area)) return;
  const UiMeshPoint lowerLeft{area.min(), uvMin};
  const UiMeshPoint upperRight{area.max(), uvMax};
  const UiMeshPoint lowerRight{{area.x + area.width, area.y}, {uvMax.x, uvMin.y}};
  const UiMeshPoint upperLeft{{area.x, area.y + area.height}, {uvMin.x, uvMax.y}};
  out.insert(out.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

void UiImageMesh::sliced(const UiImageShape& shape, std::vector<UiMeshPoint>& out) {
  const Vec2 size = shape.spriteSize;
  // Without a sprite size the borders cannot be turned into texture coordinates, so the whole
  // sprite is stretched.
  if (!(size.x > 0.0f && size.y > 0.0f)) {
    quad(shape.rect, {0.0f, 0.0f}, {1.0f, 1.0f}, out);
    return;
  }
  const Vec4 b = glm::max(shape.border, Vec4(0.0f));
  const Rect& r = shape.rect;
  const std::array<float, 4> xs = sliceEdges(r.x, r.width, b.x, b.z);
  const std::array<float, 4> ys = sliceEdges(r.y, r.height, b.y, b.w);
  // A sprite 64 wide with borders of 16 is cut at 0, 0.25, 0.75 and 1. These cuts ignore any
  // shrinking of the borders on screen.
  const std::array<float, 4> us = {0.0f, std::min(b.x / size.x, 1.0f), std::max(1.0f - b.z / size.x, 0.0f), 1.0f};
  const std::array<float, 4> vs = {0.0f, std::min(b.y / size.y, 1.0f), std::max(1.0f - b.w / size.y, 0.0f), 1.0f};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      quad({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, {us[column], vs[row]},
           {us[column + 1], vs[row + 1]}, out);
}

void UiImageMesh::radial(const UiImageShape& shape, std::vector<UiMeshPoint>& out) {
  static constexpr float kOriginAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
  static constexpr float kCornerAngles[] = {45.0f, 135.0f, 225.0f, 315.0f};
  const float start = kOriginAngles[std::clamp(shape.fillOrigin, 0, 3)];
  const float sweep = 360.0f * std::min(shape.fillAmount, 1.0f);
  const float turn = shape.fillClockwise ? -1.0f : 1.0f;

  // The outline in sweep order, as distances (degrees) along the sweep.
  std::vector<float> along{0.0f};
  for (float corner : kCornerAngles) {
    // Adding 720 keeps the value positive for fmod. Clockwise from the bottom (-90), the corner at
    // 225 gives -315 + 720 = 405, so it lies 45 degrees along the sweep.
    const float distance = std::fmod(turn * (corner - start) + 720.0f, 360.0f);
    if (distance > 0.0f && distance < sweep) along.push_back(distance);
  }
  along.push_back(sweep);
  // The ends 0 and sweep are already in place; only the corners between them need ordering.
  // Without the corner points a triangle would cut straight across the rectangle's corner.
  std::sort(along.begin() + 1, along.end() - 1);

  const Rect& r = shape.rect;
  const auto point = [&](Vec2 square) {
    const Vec2 uv = (square + 1.0f) * 0.5f;
    return UiMeshPoint{r.min() + uv * Vec2(r.width, r.height), uv};
  };
  const UiMeshPoint centre = point({0.0f, 0.0f});
  // Each neighbouring pair makes one triangle with the centre: a quarter turn has the points 0, 45
  // and 90 and gives two. Clockwise fills wind the other way round.
  for (std::size_t i = 0; i + 1 < along.size(); ++i)
    out.insert(out.end(), {centre, point(squareEdgeAt(start + turn * along[i])),
                           point(squareEdgeAt(start + turn * along[i + 1]))});
}

}  // namespace sc
