#pragma once
// Draws the interface over the game's picture. Each frame it takes every live root Canvas in
// rising sort order (find order within one order) and walks its hierarchy in draw order:
// an object before its children, siblings in order, an object's visuals in component order.
//   Image   its sprite (by TextureLibrary name; a missing picture draws white) or, without a
//           sprite, a plain rectangle, or a panel shaped by a UiRoundedPanel beside it; Simple,
//           Sliced or Filled (see UiImageMesh)
//   Text    laid out in its rectangle through a TextBlockCache and drawn from the glyph atlas
// Colours are the visual's colour times its state tint, faded by the canvas groups above.
// A clipping SnappingScrollView clips itself and everything under it to its mask, and nested
// masks intersect. Inactive objects, disabled components and objects being destroyed are
// skipped; so is anything that falls wholly outside its clip.
//
// Interface coordinates are screen pixels (origin bottom-left); the screen is stretched over the
// picture, so a picture with more pixels than the screen (a high-DPI surface) draws sharper.
// Text is rasterised at its size in picture pixels, counting the canvas scale but not the
// scale of the element or its parents, so an element that pulses or pops in does not lay its
// text out every frame.
//
// Needs a current GL context from construction to destruction and in draw().

#include "engine/gl/GlBackend.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/Letterbox.h"
#include "engine/gl/TextAtlasTextures.h"
#include "engine/gl/TextBlockCache.h"
#include "engine/gl/UiDrawList.h"
#include "engine/gl/UiImageMesh.h"
#include "engine/gl/UiPainter.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sc {

class Canvas;
class GameObject;
class Image;
class Text;
class TextureLibrary;
class World;

class UiRenderer {
 public:
  UiRenderer(GlTextureCache& textures, const FontLibrary& fonts);

  // Draws every canvas of the world into `picture`, a rectangle of the bound surface in pixels.
  void draw(World& world, const PixelRect& picture);

  // An overlay pass for the GPU backend that draws the world's interface with this renderer.
  static GlBackend::OverlayPass overlayFor(World& world, std::shared_ptr<UiRenderer> renderer);

  // BCP 47, for the regional forms of Chinese, Japanese and Korean characters.
  void setLanguage(std::string language) { texts_.setLanguage(std::move(language)); }
  TextBlockCache& texts() { return texts_; }
  // What the last draw sent, batch by batch.
  const UiDrawList& lastDrawList() const { return list_; }

 private:
  // What an object inherits from those above it.
  struct Scope {
    const Canvas* canvas = nullptr;
    CanvasGroupEffect groups;
    std::optional<Rect> clip;  // screen pixels
  };
  // How the screen maps onto the picture this frame.
  struct Mapping {
    Vec2 screen{0.0f};
    Vec2 pixelsPerPoint{1.0f};
    PixelRect picture;
  };

  static std::vector<Canvas*> canvasesInDrawOrder(World& world);
  void walk(GameObject& object, Scope scope);
  void drawImage(const Image& image, const Scope& scope);
  void drawText(const Text& text, const Scope& scope);
  // Places points_ on screen and adds them; `centre` is the panel's, for panel shading.
  void addPoints(const UiBrush& brush, UiVertex vertex, Vec2 centre, const Mat4& toScreen, const Scope& scope);
  std::optional<PixelRect> toPicture(const std::optional<Rect>& clip) const;
  bool visibleIn(const std::optional<Rect>& clip, Vec2 low, Vec2 high) const;

  GlTextureCache& textures_;
  TextureLibrary* library_ = nullptr;
  TextBlockCache texts_;
  TextAtlasTextures pages_;
  UiPainter painter_;
  UiDrawList list_;
  Mapping mapping_;
  std::vector<UiMeshPoint> points_;
  std::vector<UiVertex> triangles_;
};

}  // namespace sc
