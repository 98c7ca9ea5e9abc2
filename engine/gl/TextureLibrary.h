#pragma once
// The pictures materials and sprites name: registered in memory (the art kit's procedural
// textures) or read once from image files under the asset folder. It holds pixels only, so it is
// filled the same way with or without a GPU; the GPU backend uploads what it draws.
//
// A name is looked up as registered first, then as a file: `<folder>/<name>` when the name has
// an extension, else `<folder>/<name>.png` and then `.jpg`. A name that is neither is reported
// once and draws plain white.

#include "engine/core/WorldSystem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

// 8-bit RGBA, rows from the top, alpha not premultiplied.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool valid() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
  }
};

class TextureLibrary final : public WorldSystem {
 public:
  struct Entry {
    TextureImage image;
    // Changes whenever the picture under this name is replaced.
    std::uint64_t revision = 0;
    // Nearest-neighbour sampling, for pixel art and masks.
    bool sharp = false;
  };

  explicit TextureLibrary(World&) {}

  const std::filesystem::path& folder() const { return folder_; }
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // Registers or replaces a picture. Refused (false, a log line) when the pixels do not match the size.
  bool add(std::string name, TextureImage image, bool sharp = false);
  bool contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // The picture of that name, read from the folder on first use; null when there is none.
  const Entry* find(std::string_view name);

  // An image file as RGBA; nothing (and a log line) when it cannot be read.
  static std::optional<TextureImage> load(const std::filesystem::path& file);

 private:
  std::optional<std::filesystem::path> fileFor(std::string_view name) const;

  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> missing_;
  std::uint64_t nextRevision_ = 1;
};

}  // namespace sc
