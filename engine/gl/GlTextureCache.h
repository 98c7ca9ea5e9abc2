#pragma once
// GPU copies of the TextureLibrary's pictures, uploaded when first drawn and again whenever the
// picture under a name is replaced. Also the backend's own pictures: plain white (what an
// untextured surface samples) and the soft round dot of plain particles.

#include "engine/gl/GlTexture.h"
#include "engine/gl/TextureLibrary.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sc {

class GlTextureCache {
 public:
  explicit GlTextureCache(TextureLibrary& library);

  // Plain white when the name is empty or names no picture.
  const GlTexture& get(std::string_view name);
  const GlTexture& white() const { return white_; }
  const GlTexture& particleDot() const { return dot_; }

 private:
  struct Entry {
    std::uint64_t revision;
    GlTexture texture;
  };

  TextureLibrary& library_;
  GlTexture white_;
  GlTexture dot_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace sc
