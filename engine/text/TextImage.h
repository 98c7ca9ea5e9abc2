#pragma once
// Draws laid-out text into an RGBA image on the CPU, the way a renderer would draw the quads, and
// writes it as PNG. For tests and for pictures of how translations look.

#include "engine/math/Types.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sc {

class TextImage {
 public:
  TextImage(int width, int height, Color background = Color::clear());

  // Blends each quad's colour over the image with the glyph's coverage as alpha.
  void draw(const TextBlock& block, const GlyphAtlas& atlas);

  int width() const { return width_; }
  int height() const { return height_; }
  // Screen coordinates: origin bottom-left. Outside the image: clear.
  Color pixel(int x, int y) const;
  // Straight-alpha RGBA, rows top to bottom.
  const std::vector<uint8_t>& rgba() const { return rgba_; }
  // False, with a log line, when the file cannot be written.
  bool writePng(const std::string& path) const;

 private:
  void blend(int x, int y, const Color& color, float coverage);

  int width_;
  int height_;
  std::vector<uint8_t> rgba_;
};

}  // namespace sc
