#pragma once
// The fonts text is drawn with: a fallback chain loaded once, where each character goes to the
// first face that has it. The standard chain covers every script the game is translated into:
// Latin, Cyrillic, Arabic and Hebrew (DejaVu Sans, Noto Sans, Noto Sans Arabic, Noto Sans Hebrew),
// Thai (Noto Sans Thai), and Chinese, Japanese and Korean (Noto Sans CJK).
// A font that is not at its usual path is looked for by file name under the search roots; a font
// that cannot be found is reported in one log line and skipped.

#include "engine/text/FontFace.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // for collections (.ttc)
};

// One link of the chain: the regular face, and a bold one (empty path: bold text uses the regular).
struct FallbackFont {
  FontFile regular;
  FontFile bold;
};

class FontLibrary {
 public:
  static constexpr const char* kSystemFontRoot = "/usr/share/fonts";

  FontLibrary();
  explicit FontLibrary(std::vector<FallbackFont> chain, std::vector<std::string> searchRoots = {kSystemFontRoot});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static std::vector<FallbackFont> standardChain();

  // The face to draw c with. Marks, joiners and shared characters (spaces, digits, punctuation)
  // stay with the face of the character before them when it has them, so a word is not split
  // between fonts. A character no face has stays with the previous face, or the first one; it is
  // drawn as that face's missing-glyph box.
  // Null only when no font could be loaded at all.
  const FontFace* faceFor(char32_t c, bool bold, const FontFace* previous = nullptr) const;
  const FontFace* primaryFace() const;
  bool empty() const { return faces_.empty(); }

  const std::vector<std::string>& foundFiles() const { return found_; }
  const std::vector<std::string>& missingFiles() const { return missing_; }

 private:
  struct Link {
    const FontFace* regular = nullptr;
    const FontFace* bold = nullptr;
  };

  const FontFace* load(const FontFile& file, bool bold);
  std::string locate(const std::string& path);

  FT_LibraryRec_* freetype_ = nullptr;
  std::vector<std::string> searchRoots_;
  std::vector<std::string> indexedPaths_;
  bool indexed_ = false;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<Link> chain_;
  std::vector<std::string> found_;
  std::vector<std::string> missing_;
};

}  // namespace sc
