/*
 * Builds one tank bonus from its JSON asset. Load finds the asset by name, lets the "kind" field
 * choose the class through makeOfKind, fills the common fields, then hands the same reader to the
 * object's ReadKindFields. What goes wrong is appended to the caller's problem list. Only a
 * missing asset or an unknown kind gives null, so a bonus with a badly written colour is still
 * returned.
 */
#include "fishtank/FishTankBonusConfigData.h"

#include "engine/storage/FieldReader.h"
#include "fishtank/AdditionalNetBonusConfigData.h"
#include "fishtank/NotBonusConfigData.h"
#include "fishtank/RecyclerBonusConfigData.h"
#include "fishtank/SlowMotionBonusConfigData.h"

namespace Kestrel::FishTank {

namespace {

std::shared_ptr<FishTankBonusConfigData> makeOfKind(std::string_view kind) {
  if (kind == "SlowMotion") return std::make_shared<SlowMotionBonusConfigData>();
  if (kind == "Recycler") return std::make_shared<RecyclerBonusConfigData>();
  if (kind == "AdditionalNet") return std::make_shared<AdditionalNetBonusConfigData>();
  if (kind == "NotBonus") return std::make_shared<NotBonusConfigData>();
  return nullptr;
}

void readColor(sc::FieldReader& reader, std::string_view field, sc::Color& color,
               std::vector<sc::AssetProblem>& problems) {
  // An absent field keeps the default colour set in the header and adds no problem.
  if (!reader.has(field)) return;
  const std::vector<float> rgba = reader.numbers(field, 0.0f, 1.0f);
  // [0.3, 0.8, 0.4] becomes that colour with alpha 1, while a list of two or five numbers leaves
  // the default in place and adds a problem.
  if (rgba.size() == 3 || rgba.size() == 4)
    color = {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
  else
    problems.push_back({reader.file(), std::string(field), "a colour is [r, g, b] or [r, g, b, a]"});
}

}  // namespace

std::shared_ptr<FishTankBonusConfigData> FishTankBonusConfigData::Load(const sc::AssetDatabase& assets,
                                                                       std::string_view name,
                                                                       std::vector<sc::AssetProblem>& problems) {
  const nlohmann::ordered_json* json = assets.json(name);
  // An asset of this name stored under another kind counts as missing too.
  if (!json || assets.kindOf(name) != kKind) {
    problems.push_back({(assets.root() / kKind / (std::string(name) + ".json")).string(), "",
                        "missing: the tank bonus '" + std::string(name) + "'"});
    return nullptr;
  }
  sc::FieldReader reader(assets.fileOf(name), *json, problems);
  reader.require("kind");
  const std::string kind = reader.text("kind");
  std::shared_ptr<FishTankBonusConfigData> bonus = makeOfKind(kind);
  if (!bonus) {
    problems.push_back({reader.file(), "kind",
                        "'" + kind + "' is not a bonus kind (SlowMotion, Recycler, AdditionalNet, NotBonus)"});
    return nullptr;
  }
  bonus->assetName = std::string(name);
  bonus->ActiveVisual = reader.text("activeVisual");
  bonus->NotActiveVisual = reader.text("notActiveVisual");
  readColor(reader, "activeBackgroundColor", bonus->ActiveBackgroundColor, problems);
  readColor(reader, "notActiveBackgroundColor", bonus->NotActiveBackgroundColor, problems);
  bonus->m_Glyph = reader.text("glyph");
  bonus->ReadKindFields(reader);
  // This has to follow ReadKindFields, or a kind's own fields such as TimeMultiplier would still
  // count as unread.
  reader.reportUnreadFields();
  return bonus;
}

}  // namespace Kestrel::FishTank
