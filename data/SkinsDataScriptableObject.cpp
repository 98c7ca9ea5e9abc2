/*
 * Reads the skins asset into an ordered list and checks it for validation. For each entry the Load
 * that takes problems reads the plain fields and hands an optional Look to readLook, which
 * resolves names and colours and keeps the default look wherever a value is absent or faulty. The
 * other Load wraps this one and logs its problems. validateSkins loads the list again and adds the
 * rules that span several skins or need the picture files.
 */
#include "data/SkinsDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace Brindle::Data {

namespace {

// At the root the path is empty and the field stands alone; otherwise path "a" and field "hat"
// give "a.hat".
std::string fieldOf(const sc::FieldReader& reader, std::string_view field) {
  return reader.path().empty() ? std::string(field) : reader.path() + "." + std::string(field);
}

// "#RRGGBB"; anything else is nullopt.
std::optional<sc::Color> hexColor(std::string_view text) {
  // The length is tested first because the parser below would also accept fewer digits, as in
  // "#FFF".
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  // from_chars stops without an error at the first character that is not a hex digit, so "#12G456"
  // would parse as 0x12. Comparing end with the end of the text rejects it.
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "#EE6B29" gives the bytes 238, 107 and 41, which become about 0.933, 0.420 and 0.161.
  return sc::Color{static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                   static_cast<float>(value & 0xFF) / 255.0f};
}

// color arrives holding the default and is changed only by a well-formed value; an absent field is
// no fault.
void readColor(sc::FieldReader& look, std::string_view field, sc::Color& color, std::vector<sc::AssetProblem>& problems) {
  if (!look.has(field)) return;
  const std::string text = look.text(field);
  if (const std::optional<sc::Color> parsed = hexColor(text))
    color = *parsed;
  else
    problems.push_back({look.file(), fieldOf(look, field), "\"" + text + "\" is not a colour written #RRGGBB"});
}

sc::art::FishermanLook readLook(sc::FieldReader& look, std::vector<sc::AssetProblem>& problems) {
  sc::art::FishermanLook result;
  if (look.has("hat")) {
    const std::string name = look.text("hat");
    if (const auto style = sc::art::hatStyleNamed(name))
      result.hatStyle = *style;
    else
      problems.push_back({look.file(), fieldOf(look, "hat"), "no hat is called \"" + name + "\""});
  }
  if (look.has("outfit")) {
    const std::string name = look.text("outfit");
    if (const auto outfit = sc::art::outfitNamed(name))
      result.outfit = *outfit;
    else
      problems.push_back({look.file(), fieldOf(look, "outfit"), "no outfit is called \"" + name + "\""});
  }
  readColor(look, "skin", result.skin, problems);
  readColor(look, "shirt", result.shirt, problems);
  readColor(look, "trousers", result.trousers, problems);
  readColor(look, "boots", result.boots, problems);
  // "hat" already names the style above, so the hat's colour is read from "hatColor".
  readColor(look, "hatColor", result.hat, problems);
  readColor(look, "accent", result.accent, problems);
  look.reportUnreadFields();
  return result;
}

}  // namespace

const SkinData* SkinsDataScriptableObject::At(int index) const {
  // Compared as signed numbers, so -1 is caught before the cast below would turn it into a huge
  // position.
  if (index < 0 || index >= static_cast<int>(_skinDatas.size())) return nullptr;
  return &_skinDatas[static_cast<std::size_t>(index)];
}

SkinsDataScriptableObject SkinsDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                          std::vector<sc::AssetProblem>& problems,
                                                          std::string_view assetName) {
  SkinsDataScriptableObject data;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the fisherman's skins"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("skinDatas");
  for (sc::FieldReader& entry : asset.objects("skinDatas")) {
    // IconFull and Look are not required: the first falls back to Icon, the second to the default
    // look.
    for (const char* field : {"Name", "UnlockLevel", "Icon", "Visual"}) entry.require(field);
    SkinData skin;
    skin.Name = entry.text("Name");
    skin.UnlockLevel = entry.integer("UnlockLevel", 1, 1);
    skin.Icon = entry.text("Icon");
    // Icon must be read before this line, since it is the fallback.
    skin.IconFull = entry.text("IconFull", skin.Icon);
    skin.Visual = entry.text("Visual");
    if (entry.has("Look")) {
      sc::FieldReader look = entry.object("Look");
      skin.Look = readLook(look, problems);
    }
    entry.reportUnreadFields();
    data._skinDatas.push_back(std::move(skin));
  }
  asset.reportUnreadFields();
  return data;
}

SkinsDataScriptableObject SkinsDataScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  SkinsDataScriptableObject data = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateSkins(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const SkinsDataScriptableObject data = SkinsDataScriptableObject::Load(assets, problems);
  // Load has already reported an absent asset; going on would also report too few skins.
  if (!assets.has(SkinsDataScriptableObject::kAssetName)) return;
  const std::string file = assets.fileOf(SkinsDataScriptableObject::kAssetName);
  const std::vector<SkinData>& skins = data.SkinDatas();
  if (skins.size() < 2) problems.push_back({file, "skinDatas", "the shop needs at least two skins"});
  std::set<std::string> visuals;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const std::string at = "skinDatas[" + std::to_string(i) + "]";
    const SkinData& skin = skins[i];
    // Only a drop is a fault: levels 1, 5, 5 pass, while 1, 5, 3 report the third skin and quote
    // 5. The test on i keeps the first skin from looking above itself.
    if (i >= 1 && skin.UnlockLevel < skins[i - 1].UnlockLevel)
      problems.push_back({file, at + ".UnlockLevel",
                          "comes before the level of the skin above it (" + std::to_string(skins[i - 1].UnlockLevel) + ")"});
    // insert gives false in second when the name is already in the set, so the later skin is
    // reported and not the first to use the name.
    if (!visuals.insert(skin.Visual).second)
      problems.push_back({file, at + ".Visual", "\"" + skin.Visual + "\" already dresses another skin"});
    // When IconFull was left out it equals Icon, so one missing picture is reported under both
    // fields.
    for (const auto& [field, sprite] : {std::pair<const char*, const std::string&>{"Icon", skin.Icon}, {"IconFull", skin.IconFull}}) {
      std::error_code error;
      // With an error_code the check returns false instead of throwing, so a path that cannot be
      // examined also counts as a missing picture.
      if (!std::filesystem::is_regular_file(assets.root() / (sprite + ".png"), error))
        problems.push_back({file, at + "." + field, "no picture " + sprite + ".png under the assets"});
    }
  }
}

}  // namespace Brindle::Data
