/*
 * Writes an image as a PNG with four bytes per pixel and unpadded rows, returning false for an
 * empty image or failed write.
 */
#include "tools/iconkit/PngFile.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace iconkit {

bool writePng(const std::filesystem::path& file, const sc::art::ArtImage& image) {
  if (image.empty()) return false;
  return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace iconkit
