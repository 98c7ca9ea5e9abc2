/*
 * Rasterises text quads into a byte image by nearest-texel sampling. For each pixel of a quad,
 * draw finds the matching atlas texel and passes its value as coverage to blend, which composites
 * the quad's colour over what is there. Callers count y upward while the bytes run from the top
 * row down, so pixel and blend both flip y when they index.
 */
#include "engine/text/TextImage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace sc {

namespace {

// Clamped before the conversion, since a float outside the byte's range would not convert
// meaningfully; 0.5 becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float toUnit(uint8_t v) { return static_cast<float>(v) / 255.0f; }

}  // namespace

// Negative sizes become 0. The buffer is sized from the clamped members, which works because rgba_
// is declared after them.
TextImage::TextImage(int width, int height, Color background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), rgba_(static_cast<size_t>(width_) * height_ * 4) {
  for (size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = toByte(background.r);
    rgba_[i + 1] = toByte(background.g);
    rgba_[i + 2] = toByte(background.b);
    rgba_[i + 3] = toByte(background.a);
  }
}

Color TextImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // In an image 10 high, y = 0 is stored row 9.
  const size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  return {toUnit(rgba_[at]), toUnit(rgba_[at + 1]), toUnit(rgba_[at + 2]), toUnit(rgba_[at + 3])};
}

// Does no bounds check: x and y must lie inside the image, which draw ensures before calling.
void TextImage::blend(int x, int y, const Color& color, float coverage) {
  const float alpha = color.a * coverage;
  // Also keeps outAlpha above zero for the division in mix.
  if (alpha <= 0.0f) return;
  const size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
  // Source-over for straight alpha. Red at 0.5 over opaque blue gives half of each at alpha 1;
  // over a clear pixel, below is 0 and the red keeps its full value at alpha 0.5.
  const float below = toUnit(rgba_[at + 3]) * (1.0f - alpha);
  const float outAlpha = alpha + below;
  const auto mix = [&](uint8_t dst, float src) { return (src * alpha + toUnit(dst) * below) / outAlpha; };
  rgba_[at] = toByte(mix(rgba_[at], color.r));
  rgba_[at + 1] = toByte(mix(rgba_[at + 1], color.g));
  rgba_[at + 2] = toByte(mix(rgba_[at + 2], color.b));
  rgba_[at + 3] = toByte(outAlpha);
}

void TextImage::draw(const TextBlock& block, const GlyphAtlas& atlas) {
  for (const TextQuad& quad : block.quads) {
    if (quad.page >= atlas.pageCount()) continue;
    const AtlasPage& page = atlas.page(quad.page);
    const int x0 = static_cast<int>(std::floor(quad.screen.x));
    const int y0 = static_cast<int>(std::floor(quad.screen.y));
    const int w = static_cast<int>(std::lround(quad.screen.width));
    const int h = static_cast<int>(std::lround(quad.screen.height));
    if (w <= 0 || h <= 0) continue;
    for (int row = 0; row < h; ++row) {
      // Row 0 is the glyph's top row, hence the highest y.
      const int y = y0 + h - 1 - row;
      if (y < 0 || y >= height_) continue;
      // The half samples at the pixel's centre, so at one texel per pixel the result falls
      // mid-texel and float error cannot tip it into a neighbour.
      const float v = quad.uvTopLeft.y + (quad.uvBottomRight.y - quad.uvTopLeft.y) * (static_cast<float>(row) + 0.5f) / h;
      const int texelY = std::clamp(static_cast<int>(v * static_cast<float>(page.height)), 0, page.height - 1);
      for (int column = 0; column < w; ++column) {
        const int x = x0 + column;
        if (x < 0 || x >= width_) continue;
        const float u =
            quad.uvTopLeft.x + (quad.uvBottomRight.x - quad.uvTopLeft.x) * (static_cast<float>(column) + 0.5f) / w;
        const int texelX = std::clamp(static_cast<int>(u * static_cast<float>(page.width)), 0, page.width - 1);
        blend(x, y, quad.color, toUnit(page.pixels[static_cast<size_t>(texelY) * page.width + texelX]));
      }
    }
  }
}

bool TextImage::writePng(const std::string& path) const {
  // An image without pixels counts as a failure and never reaches the PNG writer.
  if (width_ == 0 || height_ == 0 ||
      stbi_write_png(path.c_str(), width_, height_, 4, rgba_.data(), width_ * 4) == 0) {
    log::error("text: cannot write image {}", path);
    return false;
  }
  return true;
}

}  // namespace sc
