/*
 * Draws the interface of a world: it walks the object tree under each root canvas and turns images
 * and texts into triangles in a draw list, which the painter then draws in one go. Group effects
 * and clip rectangles travel down the tree in a Scope, while the draw list, the mapping and the
 * scratch vectors are members reused from call to call. Three spaces meet here: local units,
 * screen points and picture pixels. Vertices and clips stay in screen points until toPicture() and
 * the painter convert them. The walk's order is the drawing order.
 */
#include "engine/gl/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sc {

namespace {

// Colour times the visual's state tint, with the group's alpha on top. Panel borders go through
// here as well, so they fade and tint together with their fill.
Color tinted(const Color& c, const UiVisual& visual, const CanvasGroupEffect& groups) {
  const Color t = visual.stateTint();
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * groups.alpha};
}

Color shownColor(const UiVisual& visual, const CanvasGroupEffect& groups) {
  return tinted(visual.color(), visual, groups);
}

// The upper corner is kept from falling below the lower one, so rectangles that miss each other
// give a size of zero and not a negative one.
Rect intersection(const std::optional<Rect>& outer, const Rect& inner) {
  if (!outer) return inner;
  const Vec2 low = glm::max(outer->min(), inner.min());
  const Vec2 high = glm::max(glm::min(outer->max(), inner.max()), low);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 onScreen(const Mat4& toScreen, Vec2 local) { return Vec2(toScreen * Vec4(local, 0.0f, 1.0f)); }

// A component that is disabled or on an inactive object counts as absent.
template <typename T>
const T* liveComponent(const GameObject& object) {
  const T* found = object.getComponent<T>();
  return found && found->isActiveAndEnabled() ? found : nullptr;
}

}  // namespace

UiRenderer::UiRenderer(GlTextureCache& textures, const FontLibrary& fonts) : textures_(textures), texts_(fonts) {}

GlBackend::OverlayPass UiRenderer::overlayFor(World& world, std::shared_ptr<UiRenderer> renderer) {
  // The pass shares ownership of the renderer but holds the world by reference, so the world has
  // to outlive it.
  return [&world, renderer = std::move(renderer)](const FrameDescription&, const PixelRect& picture) {
    renderer->draw(world, picture);
  };
}

std::vector<Canvas*> UiRenderer::canvasesInDrawOrder(World& world) {
  std::vector<Canvas*> roots;
  // Canvases nested under another are left out here: the walk from their root reaches them, and
  // they would otherwise be drawn twice.
  for (Canvas* canvas : world.findObjectsOfType<Canvas>())
    if (canvas->isActiveAndEnabled() && canvas->rectTransform().rootCanvas() == canvas) roots.push_back(canvas);
  // Stable, so canvases with the same sort order keep the order in which they were found.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return roots;
}

void UiRenderer::draw(World& world, const PixelRect& picture) {
  // Cleared before the early return, so a frame without a picture leaves no triangles of the last
  // one.
  list_.clear();
  const Vec2 screen = world.input().screenSize();
  if (picture.empty() || !(screen.x > 0.0f && screen.y > 0.0f)) return;
  // Picture pixels per screen point: a screen of 1280 by 720 on a picture of 1920 by 1080 gives
  // 1.5 on both axes.
  mapping_ = {screen, Vec2(static_cast<float>(picture.width), static_cast<float>(picture.height)) / screen, picture};
  library_ = world.findSystem<TextureLibrary>();
  texts_.beginFrame();
  for (Canvas* canvas : canvasesInDrawOrder(world)) walk(canvas->gameObject(), Scope{canvas, {}, std::nullopt});
  // Comes after the walk, which requests every text block of the frame, and before painting, which
  // needs the pages as textures.
  pages_.sync(texts_.atlas());
  painter_.paint(list_, picture, screen, textures_.white(), pages_.pages());
}

// The scope is passed by value: what this object adds to it reaches its own visuals and its
// children, but not its siblings.
void UiRenderer::walk(GameObject& object, Scope scope) {
  if (!object.activeSelf() || object.isDestroyPending()) return;
  const auto& components = object.components();
  // Groups and clips are gathered in a pass of their own, so they apply to the object's visuals
  // wherever they stand in the component list.
  for (const auto& component : components) {
    if (!component->isActiveAndEnabled() || component->isDestroyPending()) continue;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      scope.groups = group->appliedTo(scope.groups);
    } else if (const auto* view = dynamic_cast<const SnappingScrollView*>(component.get());
               view && view->clipsContent()) {
      scope.clip = intersection(scope.clip, view->maskRect());
      // Clips only get smaller further down, so an empty one hides the whole subtree and the walk
      // can stop here.
      if (!(scope.clip->width > 0.0f && scope.clip->height > 0.0f)) return;
    }
  }
  for (const auto& component : components) {
    if (!component->isActiveAndEnabled() || component->isDestroyPending()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()))
      drawImage(*image, scope);
    else if (const auto* text = dynamic_cast<const Text*>(component.get()))
      drawText(*text, scope);
  }
  // Children come after the object's own visuals and so cover them; later siblings cover earlier
  // ones.
  for (Transform* child : object.transform().children()) walk(child->gameObject(), scope);
}

void UiRenderer::drawImage(const Image& image, const Scope& scope) {
  const RectTransform* rect = image.rectTransform();
  const Color color = shownColor(image, scope.groups);
  if (!rect || color.a <= 0.0f) return;
  rect->syncWithParent();

  const UiSprite& sprite = image.sprite();
  UiBrush brush;
  Vec2 spriteSize = sprite.size;
  if (!sprite.empty()) {
    brush.fill = UiFill::Sprite;
    const GlTexture& texture = textures_.get(sprite.name);
    brush.texture = texture.id();
    const TextureLibrary::Entry* picture = library_ ? library_->find(sprite.name) : nullptr;
    brush.sharp = picture && picture->sharp;
    // A size given by the sprite wins; otherwise the texture's pixel size is used, which slicing
    // needs to place its cuts.
    if (!(spriteSize.x > 0.0f && spriteSize.y > 0.0f))
      spriteSize = {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  }
  const UiImageShape shape = UiImageShape::of(image, spriteSize);
  points_.clear();
  UiImageMesh::build(shape, points_);
  if (points_.empty()) return;

  UiVertex vertex;
  vertex.color = UiVertex::pack(color);
  const Mat4 toScreen = image.transform().localToWorld();
  // Rounded panels apply only to images without a sprite; with one, the component is ignored.
  const UiRoundedPanel* look = sprite.empty() ? liveComponent<UiRoundedPanel>(image.gameObject()) : nullptr;
  if (!look) {
    // The centre does not matter here, since only the panel program reads the local position.
    addPoints(brush, vertex, {0.0f, 0.0f}, toScreen, scope);
    return;
  }

  brush.fill = UiFill::Panel;
  // The shading is measured on the covered part, so a half-filled bar has rounded corners at its
  // own end and not at the end of the full bar.
  const Rect panel = UiImageMesh::panelRect(shape);
  vertex.halfSize = Vec2(panel.width, panel.height) * 0.5f;
  vertex.shape = {look->cornerRadius(), look->borderWidth(), look->softness()};
  vertex.borderColor = UiVertex::pack(tinted(look->borderColor(), image, scope.groups));
  // Only the rim of a rectangular panel needs its shading; the rest is plain and much cheaper to
  // fill. The rim takes in the corners, the border and the smoothed edge with a pixel to spare.
  const bool rectangular = !(shape.type == ImageType::Filled && shape.fillMethod == FillMethod::Radial360);
  const float pixelsPerUnit = scope.canvas->scaleFactor() * mapping_.pixelsPerPoint.y;
  // In local units: radius 8, border 2 and softness 1 at 2 pixels per unit give 8 + 1 + 1 = 10.
  const float rim = std::max(look->cornerRadius(), look->borderWidth()) + look->softness() + 2.0f / pixelsPerUnit;
  const std::optional<UiPanelPieces> pieces = rectangular ? UiImageMesh::splitPanel(panel, rim) : std::nullopt;
  // A panel too small for its rim is drawn whole; points_ still holds the triangles from build().
  if (!pieces) {
    addPoints(brush, vertex, panel.center(), toScreen, scope);
    return;
  }
  for (const Rect& strip : pieces->rim) {
    points_.clear();
    UiImageMesh::quad(strip, {0.0f, 0.0f}, {0.0f, 0.0f}, points_);
    addPoints(brush, vertex, panel.center(), toScreen, scope);
  }
  points_.clear();
  UiImageMesh::quad(pieces->inside, {0.0f, 0.0f}, {0.0f, 0.0f}, points_);
  // The inside lies beyond the reach of border and edge smoothing, so the plain vertex colour
  // matches what the panel program would give.
  addPoints({UiFill::Flat}, vertex, panel.center(), toScreen, scope);
}

// The vertex comes by value as a template: colours and panel shape are the same for all points,
// and only position, uv and local change.
void UiRenderer::addPoints(const UiBrush& brush, UiVertex vertex, Vec2 centre, const Mat4& toScreen,
                           const Scope& scope) {
  triangles_.clear();
  // With no points the box stays inside out, and visibleIn() rejects it.
  Vec2 low{INFINITY}, high{-INFINITY};
  for (const UiMeshPoint& point : points_) {
    vertex.position = onScreen(toScreen, point.position);
    vertex.uv = point.uv;
    vertex.local = point.position - centre;
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
    triangles_.push_back(vertex);
  }
  // Triangles are culled only as a whole group; the scissor rectangle cuts off what sticks out.
  if (visibleIn(scope.clip, low, high)) list_.add(brush, toPicture(scope.clip), triangles_);
}

void UiRenderer::drawText(const Text& text, const Scope& scope) {
  const RectTransform* rect = text.rectTransform();
  const Color color = shownColor(text, scope.groups);
  if (!rect || color.a <= 0.0f || text.text().empty()) return;
  rect->syncWithParent();

  const Rect box = rect->rect();
  // A canvas scale of 2 and 1.5 pixels per point give 3, so a box 100 units wide is laid out 300
  // pixels wide. Quads come back in those pixels and place() divides by the same factor.
  const float pixelsPerUnit = scope.canvas->scaleFactor() * mapping_.pixelsPerPoint.y;
  const TextBlock& block = texts_.blockFor(text, Vec2(box.width, box.height) * pixelsPerUnit, pixelsPerUnit);
  if (block.quads.empty()) return;

  const Mat4 toScreen = text.transform().localToWorld();
  // The block is laid out on whole pixels; putting its corner on a whole picture pixel keeps
  // glyphs unblurred.
  const Vec2 corner = onScreen(toScreen, box.min()) * mapping_.pixelsPerPoint;
  // The shift is turned back into screen points: a corner at pixel 10.3 moves by -0.3, which is
  // -0.2 points at 1.5 pixels per point.
  const Vec2 snap = (glm::round(corner) - corner) / mapping_.pixelsPerPoint;
  const auto place = [&](Vec2 laidOut) { return onScreen(toScreen, box.min() + laidOut / pixelsPerUnit) + snap; };

  const Rect& bounds = block.bounds;
  // All four corners are placed because the matrix may rotate the block, and two opposite ones
  // would then not span it.
  const std::array<Vec2, 4> extent = {place(bounds.min()), place(bounds.max()),
                                      place({bounds.x, bounds.y + bounds.height}),
                                      place({bounds.x + bounds.width, bounds.y})};
  Vec2 low = extent[0], high = extent[0];
  for (const Vec2& p : extent) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // Glyphs may reach a little past the line box; the margin keeps them from being culled early.
  const Vec2 margin = Vec2(block.fontSize / pixelsPerUnit);
  if (!visibleIn(scope.clip, low - margin, high + margin)) return;

  // One group of triangles per run of glyphs on one atlas page.
  const std::optional<PixelRect> clip = toPicture(scope.clip);
  triangles_.clear();
  // No quad has this page, so the first one starts a run; the add() it triggers has no triangles
  // and is dropped.
  int page = -1;
  UiVertex vertex;
  for (const TextQuad& quad : block.quads) {
    if (static_cast<int>(quad.page) != page) {
      list_.add({UiFill::Glyph, 0, false, page}, clip, triangles_);
      triangles_.clear();
      page = static_cast<int>(quad.page);
    }
    vertex.color = UiVertex::pack(TextBlockCache::glyphColor(quad.color, color));
    const Rect& s = quad.screen;
    const Vec2 tl = quad.uvTopLeft, br = quad.uvBottomRight;
    const auto at = [&](Vec2 laidOut, Vec2 uv) {
      vertex.position = place(laidOut);
      vertex.uv = uv;
      return vertex;
    };
    // Quads are upright with y going up, while the texture coordinates are named from the top, so
    // the lower corners take v from uvBottomRight.
    const UiVertex lowerLeft = at(s.min(), {tl.x, br.y});
    const UiVertex lowerRight = at({s.x + s.width, s.y}, br);
    const UiVertex upperRight = at(s.max(), {br.x, tl.y});
    const UiVertex upperLeft = at({s.x, s.y + s.height}, tl);
    triangles_.insert(triangles_.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
  }
  // The loop adds a run only when the page changes, so the last one is added here.
  list_.add({UiFill::Glyph, 0, false, page}, clip, triangles_);
}

// Works in screen points against the clip, or the whole screen without one. A box that only
// touches the edge is not visible.
bool UiRenderer::visibleIn(const std::optional<Rect>& clip, Vec2 low, Vec2 high) const {
  const Rect area = clip.value_or(Rect{0.0f, 0.0f, mapping_.screen.x, mapping_.screen.y});
  return high.x > area.x && low.x < area.x + area.width && high.y > area.y && low.y < area.y + area.height;
}

std::optional<PixelRect> UiRenderer::toPicture(const std::optional<Rect>& clip) const {
  if (!clip) return std::nullopt;
  const PixelRect& p = mapping_.picture;
  // Edges are rounded, not sizes, so clips that meet in points also meet in pixels: at scale 1.5
  // and origin 0, 3 to 5 becomes 5 to 8, and 5 to 7 becomes 8 to 11. Clamping keeps each edge
  // inside the picture, so a clip beyond it ends with a size of zero.
  const auto edge = [](float value, float scale, int origin, int extent) {
    return std::clamp(origin + static_cast<int>(std::lround(value * scale)), origin, origin + extent);
  };
  const int left = edge(clip->x, mapping_.pixelsPerPoint.x, p.x, p.width);
  const int right = edge(clip->x + clip->width, mapping_.pixelsPerPoint.x, p.x, p.width);
  const int bottom = edge(clip->y, mapping_.pixelsPerPoint.y, p.y, p.height);
  const int top = edge(clip->y + clip->height, mapping_.pixelsPerPoint.y, p.y, p.height);
  return PixelRect{left, bottom, right - left, top - bottom};
}

}  // namespace sc
