#pragma once
// GPU copies of the glyph atlas pages: one single-channel texture per page, sent again whenever
// the page has new glyphs. Needs a current GL context from construction to destruction.

#include "engine/text/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <span>
#include <vector>

namespace sc {

class TextAtlasTextures {
 public:
  TextAtlasTextures() = default;
  ~TextAtlasTextures();
  TextAtlasTextures(const TextAtlasTextures&) = delete;
  TextAtlasTextures& operator=(const TextAtlasTextures&) = delete;

  // Uploads the dirty pages (making textures for new ones) and marks them uploaded.
  void sync(GlyphAtlas& atlas);
  // One texture per page, by page index.
  std::span<const GLuint> pages() const { return textures_; }
  std::size_t uploads() const { return uploads_; }

 private:
  std::vector<GLuint> textures_;
  std::vector<int> sizes_;
  std::size_t uploads_ = 0;
};

}  // namespace sc
