#pragma once
// The system font chain, loaded once for every text test.

#include "engine/text/FontLibrary.h"

#include <filesystem>
#include <string>

namespace sc::testing {

inline const FontLibrary& systemFonts() {
  static const FontLibrary fonts;
  return fonts;
}

inline std::string fileNameOf(const FontFace* face) {
  return face ? std::filesystem::path(face->path()).filename().string() : std::string("(none)");
}

}  // namespace sc::testing
