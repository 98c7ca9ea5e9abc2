#pragma once
// The triangles an Image covers, in its local space, with the sprite's texture coordinates
// (0,0 bottom-left of the picture, 1,1 top-right):
//   Simple    one quad over the rectangle
//   Sliced    nine quads: the corners keep the sprite's border size (one sprite pixel per local
//             unit) and the edges and centre stretch; borders wider than the rectangle shrink
//             in proportion so they meet
//   Filled    the part a bar fill covers, or a radial sweep: a fan from the centre that covers
//             fillAmount of the turn, measured in the rectangle's own proportions (a quarter is
//             always one quadrant), from the origin edge (0 bottom, 1 right, 2 top, 3 left)

#include "engine/math/Types.h"
#include "engine/ui/Image.h"

#include <array>
#include <optional>
#include <vector>

namespace sc {

struct UiImageShape {
  Rect rect;  // where the sprite is drawn (Image::drawnRect)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  Vec2 spriteSize{0.0f};  // pixels; slicing needs it
  Vec4 border{0.0f};      // left, bottom, right, top in sprite pixels

  static UiImageShape of(const Image& image, Vec2 spriteSize);
};

// A panel cut into its rim (bottom, top, left and right strips) and what lies inside: only the
// rim needs rounded-rectangle shading, the inside is one plain colour.
struct UiPanelPieces {
  std::array<Rect, 4> rim;
  Rect inside;
};

struct UiMeshPoint {
  Vec2 position{0.0f};
  Vec2 uv{0.0f};
};

class UiImageMesh {
 public:
  // Appends whole triangles to `out`; nothing for an empty rectangle or an empty fill.
  static void build(const UiImageShape& shape, std::vector<UiMeshPoint>& out);
  // The rectangle a sprite-less panel is shaped to: the part a bar fill covers, else the whole.
  static Rect panelRect(const UiImageShape& shape);
  // The panel with a rim `rim` wide; nothing when the rim would fill it.
  static std::optional<UiPanelPieces> splitPanel(const Rect& panel, float rim);
  // Two triangles over `area` (none when it is empty).
  static void quad(Rect area, Vec2 uvMin, Vec2 uvMax, std::vector<UiMeshPoint>& out);

 private:
  static void sliced(const UiImageShape& shape, std::vector<UiMeshPoint>& out);
  static void radial(const UiImageShape& shape, std::vector<UiMeshPoint>& out);
};

}  // namespace sc
