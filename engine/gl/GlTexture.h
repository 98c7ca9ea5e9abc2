#pragma once
// A 2D texture that owns its GL name. Pictures arrive with their top row first and are stored so
// that v = 1 is the top of the picture, as mesh uvs expect.

#include "engine/gl/TextureLibrary.h"

#include <epoxy/gl.h>

namespace sc {

class GlTexture {
 public:
  // Repeating and mipmapped; sharp pictures sample the nearest texel.
  static GlTexture fromImage(const TextureImage& image, bool sharp = false);
  // A square depth map that compares depths when sampled (a sampler2DShadow); outside it
  // everything counts as lit.
  static GlTexture depthMap(int size);

  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void bind(int unit) const;

 private:
  GlTexture(GLuint id, int width, int height) : id_(id), width_(width), height_(height) {}

  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace sc
