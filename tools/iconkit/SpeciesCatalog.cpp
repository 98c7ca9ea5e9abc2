/*
 * Turns a folder of JSON files into the list of fish kinds, or falls back to a fixed list when it
 * finds no such files. Every file yields a kind, even a broken one: a complete look is first
 * derived from a hash of the file's name, then overwritten field by field with what the file
 * validly states. The parsing helpers return an empty optional for unusable values, so a bad field
 * leaves the earlier choice in place. Files are sorted before reading, which keeps the result
 * independent of the order the file system lists them in.
 */
#include "tools/iconkit/SpeciesCatalog.h"

#include "engine/art/Palette.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>

namespace iconkit {

using sc::Color;
using sc::art::FishColors;
using sc::art::FishLook;
using sc::art::FishPattern;
using sc::art::FishShape;
using sc::art::hexColor;

namespace {

// FNV-1a in 32 bits, where the multiplication wraps by design. std::hash may differ between
// standard libraries, which would change the made-up looks from one build to another.
std::uint32_t stableHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  // Reading bytes as unsigned char keeps non-ASCII names from being sign-extended, which would
  // make the hash depend on the platform's char type.
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

SpeciesKind builtInKind(const char* name, FishShape shape, std::uint32_t rgb, FishPattern pattern) {
  return {name, name, {shape, FishColors::fromMain(hexColor(rgb)), pattern}};
}

std::optional<float> channel(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<float>();
}

// Colours come as {"r","g","b","a"} or [r, g, b, a] in 0..1 (or 0..255), or as "#RRGGBB".
std::optional<Color> parseColor(const nlohmann::json& value) {
  // The channels start empty and stay so for a value of an unsupported type or an array of the
  // wrong length; the check for missing channels below then rejects it.
  std::array<std::optional<float>, 4> c{};
  if (value.is_object()) {
    // The contains tests must come first, because operator[] on a const JSON object requires the
    // key to exist. A missing alpha counts as 1, while a missing r, g or b rejects the colour.
    c = {value.contains("r") ? channel(value["r"]) : std::nullopt, value.contains("g") ? channel(value["g"]) : std::nullopt,
         value.contains("b") ? channel(value["b"]) : std::nullopt, value.contains("a") ? channel(value["a"]) : 1.0f};
  } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    for (std::size_t i = 0; i < value.size(); ++i) c[i] = channel(value[i]);
    if (value.size() == 3) c[3] = 1.0f;
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // Checking length and digits beforehand means stoul cannot throw here: "#FF8000" passes
    // "FF8000" on and gives 0xFF8000.
    if (text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
      return hexColor(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
    return std::nullopt;
  }
  // This has to precede the range test below, which dereferences all four channels.
  if (std::any_of(c.begin(), c.end(), [](const std::optional<float>& v) { return !v; })) return std::nullopt;
  // One channel above 1 marks the whole colour as 0..255, so [255, 128, 0] has red 1.0 and green
  // about 0.5.
  const bool bytes = std::any_of(c.begin(), c.end(), [](const std::optional<float>& v) { return *v > 1.0f; });
  const float scale = bytes ? 1.0f / 255.0f : 1.0f;
  return Color(std::clamp(*c[0] * scale, 0.0f, 1.0f), std::clamp(*c[1] * scale, 0.0f, 1.0f),
               std::clamp(*c[2] * scale, 0.0f, 1.0f), std::clamp(*c[3] * scale, 0.0f, 1.0f));
}

// The position in the list is cast straight to the enum, so names must stand in the order of the
// enumerators, counted from 0. Matching is case-sensitive, and a missing, non-string or unknown
// value gives nullopt.
template <typename E, std::size_t N>
std::optional<E> named(const nlohmann::json& data, const char* field, const std::array<const char*, N>& names) {
  if (!data.contains(field) || !data[field].is_string()) return std::nullopt;
  const std::string text = data[field].get<std::string>();
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

SpeciesKind kindFromFile(const std::filesystem::path& file) {
  SpeciesKind kind{file.stem().string(), file.stem().string(), {}};
  const std::uint32_t hash = stableHash(kind.name);
  // Shape and pattern draw on different parts of the hash, so one does not fix the other. For a
  // file a.json the hash is 3826002220, which gives shape 0, pattern 1 and hue 340.
  kind.look.shape = static_cast<FishShape>(hash % 4);
  kind.look.pattern = static_cast<FishPattern>((hash / 4) % 3);
  kind.look.colors = FishColors::fromMain(sc::art::colorFromHsv(static_cast<float>(hash % 360), 0.65f, 0.9f));

  std::ifstream in(file);
  // With exceptions turned off, a syntax error or an unreadable file produces a discarded value,
  // which the next test catches.
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    std::cerr << "iconkit: " << file.string() << " is not a JSON object; " << kind.name << " gets a default look\n";
    return kind;
  }
  // When both fields hold a valid colour the later one, FishMainColor, wins.
  for (const char* field : {"mainColor", "FishMainColor"}) {
    if (!data.contains(field)) continue;
    if (const auto color = parseColor(data[field]))
      kind.look.colors = FishColors::fromMain(color->withAlpha(1.0f));
    else
      std::cerr << "iconkit: " << file.string() << ": " << field << " is not a colour; using a default\n";
  }
  constexpr std::array shapes{"Slim", "Round", "Flat", "Long"};
  if (const auto shape = named<FishShape>(data, "shape", shapes)) kind.look.shape = *shape;
  // Read after the top-level shape, so the nested one takes precedence when both are valid.
  if (data.contains("catchable") && data["catchable"].is_object())
    if (const auto shape = named<FishShape>(data["catchable"], "shape", shapes)) kind.look.shape = *shape;
  if (const auto pattern = named<FishPattern>(data, "pattern", std::array{"Plain", "Stripes", "Spots"}))
    kind.look.pattern = *pattern;
  // Keeping just the last path component means "fish/koi" becomes "koi", so the icon cannot land
  // in another folder.
  if (data.contains("icon") && data["icon"].is_string() && !data["icon"].get<std::string>().empty())
    kind.icon = std::filesystem::path(data["icon"].get<std::string>()).filename().string();
  return kind;
}

}  // namespace

std::vector<SpeciesKind> SpeciesCatalog::load(const std::filesystem::path& speciesFolder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A missing folder or one that cannot be opened leaves the list empty instead of throwing, and
  // so leads to the built-in kinds.
  if (std::filesystem::is_directory(speciesFolder, error))
    for (const auto& entry : std::filesystem::directory_iterator(speciesFolder, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (files.empty()) return builtIn();
  std::sort(files.begin(), files.end());
  std::vector<SpeciesKind> kinds;
  for (const auto& file : files) kinds.push_back(kindFromFile(file));
  return kinds;
}

std::vector<SpeciesKind> SpeciesCatalog::builtIn() {
  using enum FishShape;
  using enum FishPattern;
  return {
      builtInKind("Sardine", Slim, 0x8FB8DE, Plain),       builtInKind("Mackerel", Slim, 0x3E7CB1, Stripes),
      builtInKind("Herring", Slim, 0xA7C4D9, Plain),       builtInKind("Trout", Slim, 0x8BAA5B, Spots),
      builtInKind("Salmon", Slim, 0xF08A6C, Plain),        builtInKind("Tuna", Slim, 0x2F4D7A, Plain),
      builtInKind("Koi", Slim, 0xF25C54, Spots),           builtInKind("Goldfish", Round, 0xF5A623, Plain),
      builtInKind("Pufferfish", Round, 0xE8D36B, Spots),   builtInKind("Grouper", Round, 0x9C6B4E, Spots),
      builtInKind("Carp", Round, 0xC9A44C, Plain),         builtInKind("Boxfish", Round, 0xF2E14C, Spots),
      builtInKind("Clownfish", Round, 0xFF7F11, Stripes),  builtInKind("Piranha", Round, 0x8C9AA8, Plain),
      builtInKind("Angelfish", Flat, 0xF4E285, Stripes),   builtInKind("Butterflyfish", Flat, 0xFFD23F, Stripes),
      builtInKind("Tang", Flat, 0x2E86DE, Plain),          builtInKind("Discus", Flat, 0xE5735A, Stripes),
      builtInKind("Flounder", Flat, 0xB59B7C, Spots),      builtInKind("Eel", Long, 0x5E7D4E, Plain),
      builtInKind("Barracuda", Long, 0x9DB4C0, Stripes),   builtInKind("Needlefish", Long, 0x7FC8A9, Plain),
      builtInKind("Moray", Long, 0xD9B44A, Spots),         builtInKind("Swordfish", Long, 0x3D5A80, Plain),
  };
}

}  // namespace iconkit
