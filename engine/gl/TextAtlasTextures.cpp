/*
 * Mirrors the glyph atlas on the GPU: sync() first makes sure there is a texture for each page,
 * then sends the pixels of the dirty ones. Textures are kept if the atlas shrinks, and serve again
 * when it grows.
 */
#include "engine/gl/TextAtlasTextures.h"

namespace sc {

TextAtlasTextures::~TextAtlasTextures() {
  if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

void TextAtlasTextures::sync(GlyphAtlas& atlas) {
  while (textures_.size() < atlas.pageCount()) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_.push_back(id);
    // A size of 0 matches no real page, so the first upload takes the branch that allocates
    // storage.
    sizes_.push_back(0);
  }
  // Pages have one byte per pixel. Under GL's default alignment of 4, a row 510 wide would be read
  // as 512 bytes and the glyphs would come out slanted.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < atlas.pageCount(); ++i) {
    const AtlasPage& page = atlas.page(i);
    if (!page.dirty) continue;
    glBindTexture(GL_TEXTURE_2D, textures_[i]);
    // Page rows go top to bottom, and so do the glyphs' v coordinates: rows are sent as they are.
    if (sizes_[i] != page.width) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
      sizes_[i] = page.width;
    } else {
      // Same width as before, so the existing storage is overwritten rather than allocated again.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.width, page.height, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
    }
    atlas.markUploaded(i);
    ++uploads_;
  }
}

}  // namespace sc
