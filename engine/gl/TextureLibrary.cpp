/*
 * Supplies pictures by name, from those registered with add() or, failing that, from image files
 * under the folder. find() loads a file the first time its name is asked for and keeps it as an
 * entry; a name that leads nowhere goes into missing_. Each stored picture takes a fresh revision
 * number, which lets holders of copies notice a replacement.
 */
#include "engine/gl/TextureLibrary.h"

#include "engine/core/Log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#include <cstring>
#include <system_error>

namespace sc {

namespace {

// Tried in this order, so a .png wins over a .jpg of the same name.
constexpr const char* kExtensions[] = {".png", ".jpg"};

}  // namespace

bool TextureLibrary::add(std::string name, TextureImage image, bool sharp) {
  if (!image.valid()) {
    log::warn("warning: texture '{}' of {}x{} with {} bytes of pixels is refused", name, image.width, image.height,
              image.rgba.size());
    return false;
  }
  // The name may have been looked up in vain before; it is no longer missing.
  missing_.erase(name);
  Entry& entry = entries_[std::move(name)];
  entry.image = std::move(image);
  entry.sharp = sharp;
  entry.revision = nextRevision_++;
  return true;
}

const TextureLibrary::Entry* TextureLibrary::find(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) return &it->second;
  // Names that failed before stop here, which avoids a disk search and a warning on each draw.
  if (name.empty() || missing_.contains(name)) return nullptr;
  std::optional<TextureImage> image;
  if (const auto file = fileFor(name)) image = load(*file);
  if (!image) {
    if (folder_.empty())
      log::warn("warning: no texture '{}' is registered; drawing it white", name);
    else
      log::warn("warning: no texture '{}' is registered or found under {}; drawing it white", name, folder_.string());
    missing_.emplace(name);
    return nullptr;
  }
  Entry& entry = entries_[std::string(name)];
  // Only the image and revision are set, so a picture from a file keeps the default sharpness of
  // an Entry.
  entry.image = std::move(*image);
  entry.revision = nextRevision_++;
  return &entry;
}

std::optional<std::filesystem::path> TextureLibrary::fileFor(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  const std::filesystem::path base = folder_ / std::filesystem::path(name);
  std::error_code ignored;
  // A name with an extension is taken as written and no other is tried. Anything after the last
  // dot counts, so "rock.v2" is looked for under exactly that name.
  if (base.has_extension()) return std::filesystem::is_regular_file(base, ignored) ? std::optional(base) : std::nullopt;
  for (const char* extension : kExtensions) {
    std::filesystem::path candidate = base;
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
  }
  return std::nullopt;
}

std::optional<TextureImage> TextureLibrary::load(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb_image convert to RGBA whatever the file holds, so the buffer is width *
  // height * 4 bytes; channels only receives the file's own count.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    log::warn("warning: cannot read the image {}: {}", file.string(), stbi_failure_reason());
    return std::nullopt;
  }
  TextureImage image;
  image.width = width;
  image.height = height;
  // The cast comes first so that the whole product is computed in size_t, not int.
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace sc
