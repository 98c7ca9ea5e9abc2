#pragma once
// Writes pictures as PNG files. The encoder is deterministic: the same picture gives the same bytes.

#include "engine/art/ArtImage.h"

#include <filesystem>

namespace iconkit {

bool writePng(const std::filesystem::path& file, const sc::art::ArtImage& image);

}  // namespace iconkit
