/*
 * Turns the batches of a draw list into GL draw calls. The constructor builds one program per fill
 * and records the vertex layout in one vertex array; paint() uploads the whole list once, then
 * sets the scissor, binds the brush and draws, batch by batch. Batches have to be drawn in list
 * order, as there is no depth test and later ones blend over earlier ones. The attribute locations
 * in the shader text, the constructor's calls and the UiVertex fields have to change together.
 */
#include "engine/gl/UiPainter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace sc {

namespace {

// Positions run from 0 to screenSize and are mapped to -1..1, so the viewport alone decides where
// the picture lands. Border colour, half size and shape are flat because they are the same at
// every vertex of a panel.
constexpr const char* kVertexSource = R"(#version 430 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec2 local;
layout(location = 5) in vec2 halfSize;
layout(location = 6) in vec3 shape;

uniform vec2 screenSize;

out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vBorderColor;
flat out vec2 vHalfSize;
flat out vec3 vShape;

void main() {
  vUv = uv;
  vColor = color;
  vLocal = local;
  vBorderColor = borderColor;
  vHalfSize = halfSize;
  vShape = shape;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One source for every fill, built once per fill with FILL set to its number. Panels: the signed
// distance to the rounded rectangle (negative inside), smoothed over one picture pixel plus the
// softness.
constexpr const char* kFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vBorderColor;
flat in vec2 vHalfSize;
flat in vec3 vShape;

uniform sampler2D picture;

out vec4 fragColor;

void main() {
#if FILL == 0
  fragColor = vColor;
#elif FILL == 1
  fragColor = texture(picture, vUv) * vColor;
#elif FILL == 2
  fragColor = vec4(vColor.rgb, vColor.a * textureLod(picture, vUv, 0.0).r);
#else
  float radius = min(vShape.x, min(vHalfSize.x, vHalfSize.y));
  vec2 q = abs(vLocal) - vHalfSize + radius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float edge = max(length(vec2(dFdx(d), dFdy(d))) + vShape.z, 1e-5);
  vec4 fill = vColor;
  if (vShape.y > 0.0) fill = mix(fill, vBorderColor, clamp(0.5 + (d + vShape.y) / edge, 0.0, 1.0));
  fragColor = vec4(fill.rgb, fill.a * clamp(0.5 - d / edge, 0.0, 1.0));
#endif
}
)";

// Indexed by the number of the fill, so the order has to follow UiFill.
constexpr const char* kFillNames[kUiFillCount] = {"interface flat", "interface sprite", "interface glyph",
                                                  "interface panel"};

// A bound sampler object overrides the texture's own filter and wrap settings. The smooth one
// filters linearly within the nearest mipmap level.
GLuint makeSampler(bool sharp) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sharp ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, sharp ? GL_NEAREST : GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void floatAttribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

// Normalised, so the bytes 0..255 arrive in the shader as 0.0..1.0.
void colorAttribute(GLuint location, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

UiPainter::UiPainter() {
  for (int fill = 0; fill < kUiFillCount; ++fill) {
    // GLSL wants the version line before anything else, so it goes in front together with FILL;
    // the fragment source itself has none.
    const std::string header = "#version 430 core\n#define FILL " + std::to_string(fill) + "\n";
    const std::array<GlShaderStage, 2> stages = {GlShaderStage{GL_VERTEX_SHADER, kVertexSource},
                                                 GlShaderStage{GL_FRAGMENT_SHADER, header + kFragmentSource}};
    programs_[fill] = GlShaderProgram::build(kFillNames[fill], stages);
    // Texture unit 0, the one paint() makes active and bindBrush() binds to.
    if (programs_[fill]) programs_[fill]->setInt("picture", 0);
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  // An attribute pointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
  // the vertex buffer has to be set up before the attributes, even with no data yet.
  vertices_.upload(GL_ARRAY_BUFFER, std::span<const std::byte>());
  floatAttribute(0, 2, offsetof(UiVertex, position));
  floatAttribute(1, 2, offsetof(UiVertex, uv));
  colorAttribute(2, offsetof(UiVertex, color));
  colorAttribute(3, offsetof(UiVertex, borderColor));
  floatAttribute(4, 2, offsetof(UiVertex, local));
  floatAttribute(5, 2, offsetof(UiVertex, halfSize));
  floatAttribute(6, 3, offsetof(UiVertex, shape));
  glBindVertexArray(0);
  smoothSampler_ = makeSampler(false);
  sharpSampler_ = makeSampler(true);
}

UiPainter::~UiPainter() {
  glDeleteSamplers(1, &smoothSampler_);
  glDeleteSamplers(1, &sharpSampler_);
  glDeleteVertexArrays(1, &vertexArray_);
}

bool UiPainter::ready() const {
  return std::all_of(programs_.begin(), programs_.end(), [](const auto& program) { return program.has_value(); });
}

void UiPainter::bindBrush(const UiBrush& brush, GLuint white, std::span<const GLuint> glyphPages) const {
  // Reads the program without a check; paint() has made sure through ready() that each one exists.
  programs_[static_cast<std::size_t>(brush.fill)]->use();
  // Flat and panel fills sample no texture, so they leave the bindings as they are.
  if (brush.fill == UiFill::Sprite) {
    // White times the vertex colour leaves the plain colour.
    glBindTexture(GL_TEXTURE_2D, brush.texture ? brush.texture : white);
    glBindSampler(0, brush.sharp ? sharpSampler_ : smoothSampler_);
  } else if (brush.fill == UiFill::Glyph) {
    const bool hasPage = brush.glyphPage >= 0 && static_cast<std::size_t>(brush.glyphPage) < glyphPages.size();
    glBindTexture(GL_TEXTURE_2D, hasPage ? glyphPages[static_cast<std::size_t>(brush.glyphPage)] : white);
    // Takes off the sampler an earlier sprite batch may have left, so that the glyph page's own
    // settings apply.
    glBindSampler(0, 0);
  }
}

void UiPainter::paint(const UiDrawList& list, const PixelRect& picture, Vec2 screenSize, const GlTexture& white,
                      std::span<const GLuint> glyphPages) {
  // The vertex shader divides by the screen size, so zero, negative or NaN sizes stop here.
  if (!ready() || list.batches().empty() || picture.empty() || !(screenSize.x > 0.0f && screenSize.y > 0.0f)) return;
  glViewport(picture.x, picture.y, picture.width, picture.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has a source factor of one so that coverage builds up: 0.5 over 0.5 gives 0.75, where
  // the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  for (const auto& program : programs_) program->setVector("screenSize", Vec4(screenSize, 0.0f, 0.0f));
  glBindVertexArray(vertexArray_);
  // One upload serves all batches; their firsts are indices into this buffer.
  vertices_.upload(GL_ARRAY_BUFFER, std::span<const UiVertex>(list.vertices()), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const UiBatch& batch : list.batches()) {
    // The scissor test stays on for the whole list, so a batch without a clip gets the picture as
    // its rectangle and not the previous batch's clip.
    const PixelRect clip = batch.clip.value_or(picture);
    glScissor(clip.x, clip.y, clip.width, clip.height);
    bindBrush(batch.brush, white.id(), glyphPages);
    // Draws the batch's separate runs in one call: firsts {0, 12} with counts {6, 6} skip the
    // vertices 6 to 11 of another batch.
    glMultiDrawArrays(GL_TRIANGLES, batch.firsts.data(), batch.counts.data(),
                      static_cast<GLsizei>(batch.firsts.size()));
  }
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

}  // namespace sc
