/*
 * Hands out the GPU texture for a picture name, uploading only when the library's revision number
 * differs from the one kept with the texture. White and the dot are made in the constructor, so a
 * GL context must be current by then.
 */
#include "engine/gl/GlTextureCache.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

constexpr int kDotSize = 32;

TextureImage whitePixel() { return {1, 1, {255, 255, 255, 255}}; }

// White, fading to clear towards the rim.
TextureImage softDot() {
  TextureImage image{kDotSize, kDotSize, std::vector<std::uint8_t>(kDotSize * kDotSize * 4, 255)};
  const float half = 0.5f * kDotSize;
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      // Measured from the pixel's centre, as a fraction of the radius.
      const float distance = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      const float falloff = std::clamp(1.0f - distance, 0.0f, 1.0f);
      // Squaring softens the rim and the factor 1.5 keeps a solid core: halfway out, falloff 0.5
      // gives 1.5 * 0.25 = 0.375, stored as 96.
      const float alpha = std::min(1.0f, 1.5f * falloff * falloff);
      image.rgba[(y * kDotSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(255.0f * alpha));
    }
  return image;
}

}  // namespace

GlTextureCache::GlTextureCache(TextureLibrary& library)
    : library_(library), white_(GlTexture::fromImage(whitePixel())), dot_(GlTexture::fromImage(softDot())) {}

const GlTexture& GlTextureCache::get(std::string_view name) {
  if (name.empty()) return white_;
  const TextureLibrary::Entry* picture = library_.find(name);
  if (!picture) return white_;
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(name), Entry{picture->revision, GlTexture::fromImage(picture->image, picture->sharp)}).first;
  } else if (it->second.revision != picture->revision) {
    // Replaced in place, so references handed out earlier now show the new picture.
    it->second = Entry{picture->revision, GlTexture::fromImage(picture->image, picture->sharp)};
  }
  return it->second.texture;
}

}  // namespace sc
