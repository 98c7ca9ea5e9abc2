/*
 * Loads an ordered chain of fonts at construction and afterwards picks a face for each character.
 * The constructor passes each file to load, which resolves the path with locate, opens the face
 * and records the file as found or missing. faces_ owns the faces; the links in chain_ and the
 * pointers handed to callers only borrow them, so they are valid as long as the library lives. If
 * FreeType does not start, the chain stays empty and lookups return null.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace sc {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/";

// Shared characters: the neighbouring text decides which face draws them.
bool followsPreviousFace(char32_t c) {
  // Marks can have a script of their own, as Thai vowel signs do, so the script test below would
  // not catch them all.
  if (unicode::isMark(c) || unicode::isDefaultIgnorable(c)) return true;
  const hb_script_t script = unicode::script(c);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

bool isFile(const std::string& path) {
  // The overload with an error code makes an unreadable path count as "not a file" instead of
  // throwing.
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

std::vector<FallbackFont> FontLibrary::standardChain() {
  const std::string dejavu = kDejaVu, noto = kNoto, cjk = kNotoCjk;
  // Face 0 of the CJK collection is the Japanese cut; the shaping language selects the Chinese and
  // Korean forms from the same face.
  return {
      {{dejavu + "DejaVuSans.ttf"}, {dejavu + "DejaVuSans-Bold.ttf"}},
      {{noto + "NotoSans-Regular.ttf"}, {noto + "NotoSans-Bold.ttf"}},
      {{noto + "NotoSansArabic-Regular.ttf"}, {noto + "NotoSansArabic-Bold.ttf"}},
      {{noto + "NotoSansHebrew-Regular.ttf"}, {noto + "NotoSansHebrew-Bold.ttf"}},
      {{noto + "NotoSansThai-Regular.ttf"}, {noto + "NotoSansThai-Bold.ttf"}},
      {{cjk + "NotoSansCJK-Regular.ttc", 0}, {cjk + "NotoSansCJK-Bold.ttc", 0}},
  };
}

FontLibrary::FontLibrary() : FontLibrary(standardChain()) {}

FontLibrary::FontLibrary(std::vector<FallbackFont> chain, std::vector<std::string> searchRoots)
    : searchRoots_(std::move(searchRoots)) {
  if (FT_Init_FreeType(&freetype_) != 0) {
    log::error("text: FreeType did not start; no text will be drawn");
    freetype_ = nullptr;
    return;
  }
  for (const FallbackFont& font : chain) {
    Link link;
    link.regular = load(font.regular, false);
    if (!font.bold.path.empty()) link.bold = load(font.bold, true);
    // A link with only a bold face uses it as the regular one. This keeps regular non-null in
    // every stored link, and faceFor dereferences it without a check.
    if (!link.regular && link.bold) std::swap(link.regular, link.bold);
    if (link.regular) chain_.push_back(link);
  }
  if (chain_.empty()) log::error("text: no font could be loaded; no text will be drawn");
}

FontLibrary::~FontLibrary() {
  // The faces must go first: FT_Done_FreeType also frees any face still open, and the FontFace
  // destructors would then release them a second time.
  faces_.clear();
  if (freetype_) FT_Done_FreeType(freetype_);
}

const FontFace* FontLibrary::load(const FontFile& file, bool bold) {
  const std::string path = locate(file.path);
  if (path.empty()) {
    log::warn("text: font {} not found; using the other fonts", file.path);
    missing_.push_back(file.path);
    return nullptr;
  }
  // The id is the index the face is about to get in faces_. Failed fonts add nothing there, so ids
  // have no gaps and are unique within this library.
  auto face = FontFace::open(freetype_, path, file.faceIndex, static_cast<int>(faces_.size()), bold);
  if (!face) {
    missing_.push_back(file.path);
    return nullptr;
  }
  found_.push_back(path);
  faces_.push_back(std::move(face));
  // Growing faces_ moves the owning pointers but not the faces, so addresses returned earlier stay
  // valid.
  return faces_.back().get();
}

std::string FontLibrary::locate(const std::string& path) {
  if (isFile(path)) return path;
  const std::string name = fs::path(path).filename().string();
  if (name.empty()) return {};
  if (!indexed_) {
    // Walked once, and only when some font is not where it usually is.
    indexed_ = true;
    // Each root has its own error code, so a root that cannot be opened or walked ends only its
    // own search and the next one still runs.
    for (const std::string& root : searchRoots_) {
      std::error_code error;
      for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
           !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) indexedPaths_.push_back(it->path().string());
      }
    }
    // Directory order is unspecified. Sorting makes the choice repeatable when several directories
    // hold the same file name: the path that sorts first wins.
    std::sort(indexedPaths_.begin(), indexedPaths_.end());
  }
  const auto match = std::find_if(indexedPaths_.begin(), indexedPaths_.end(),
                                  [&](const std::string& candidate) { return fs::path(candidate).filename() == name; });
  return match == indexedPaths_.end() ? std::string{} : *match;
}

const FontFace* FontLibrary::faceFor(char32_t c, bool bold, const FontFace* previous) const {
  if (chain_.empty()) return nullptr;
  // The weight must match too, or a space at the start of bold text would keep the regular face.
  // Default-ignorable characters stay even without a glyph, so a joiner does not split a run.
  if (previous && followsPreviousFace(c) && previous->bold() == bold &&
      (unicode::isDefaultIgnorable(c) || previous->hasGlyph(c)))
    return previous;
  for (const Link& link : chain_) {
    // Chain order outranks weight: if the first link has the character only in its regular face,
    // that face is used even when a later link has it in bold.
    if (bold && link.bold && link.bold->hasGlyph(c)) return link.bold;
    if (link.regular->hasGlyph(c)) return link.regular;
  }
  return previous ? previous : chain_.front().regular;
}

const FontFace* FontLibrary::primaryFace() const { return chain_.empty() ? nullptr : chain_.front().regular; }

}  // namespace sc
