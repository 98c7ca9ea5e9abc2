#pragma once
// Draws a UiDrawList: each batch is one (multi-)draw call with the program of its fill, its sprite
// texture or glyph page, and its clip as the scissor rectangle. Vertices are in screen pixels
// and the screen is stretched over the picture (the letterboxed part of the surface), which is
// where drawing lands. Sprites are sampled clamped to their edges so that slices and fills do not
// bleed in from the opposite side.
//
// Leaves blending on, depth testing and face culling off and the scissor test on; binds no
// sampler objects afterwards. Needs a current GL context from construction to destruction.

#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlShaderProgram.h"
#include "engine/gl/GlTexture.h"
#include "engine/gl/Letterbox.h"
#include "engine/gl/UiDrawList.h"

#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <span>

namespace sc {

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // False when a program did not build (logged); nothing is drawn then.
  bool ready() const;

  // `white` stands in for missing sprite textures and glyph pages.
  void paint(const UiDrawList& list, const PixelRect& picture, Vec2 screenSize, const GlTexture& white,
             std::span<const GLuint> glyphPages);

 private:
  void bindBrush(const UiBrush& brush, GLuint white, std::span<const GLuint> glyphPages) const;

  std::array<std::optional<GlShaderProgram>, kUiFillCount> programs_;
  GLuint vertexArray_ = 0;
  GlBuffer vertices_;
  GLuint smoothSampler_ = 0;
  GLuint sharpSampler_ = 0;
};

}  // namespace sc
