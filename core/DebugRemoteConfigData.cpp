/*
 * Fills the set of feature records from one asset by letting visit hand each record and its name
 * to a reader. Every record starts with its defaults. The logging load and the validator both use
 * the load that takes a problem list.
 */
#include "core/DebugRemoteConfigData.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

namespace Brindle::Data {

namespace {

struct RecordRead {
  // Held by reference, so the functor must not outlive the reader it was built on.
  sc::FieldReader& asset;
  template <class Record>
  void operator()(const char* name, Record& record) {
    sc::FieldReader fields = asset.object(name);
    RemoteConfig::readChecked(fields, record);
  }
};

}  // namespace

std::optional<DebugRemoteConfigData> DebugRemoteConfigData::Load(const sc::AssetDatabase& assets,
                                                                 std::vector<sc::AssetProblem>& problems,
                                                                 std::string_view assetName) {
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) return std::nullopt;
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  DebugRemoteConfigData data;
  RecordRead read{asset};
  data.visit(read);
  // Must follow visit: before it, no record has been asked for and each would look unread.
  asset.reportUnreadFields();
  return data;
}

std::optional<DebugRemoteConfigData> DebugRemoteConfigData::Load(const sc::AssetDatabase& assets,
                                                                 std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  std::optional<DebugRemoteConfigData> data = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateDebugRemoteConfigData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  // Load adds no problem for an absent asset, it only returns nullopt, so the absence is reported
  // here; faults inside an existing asset are already in the list.
  if (!DebugRemoteConfigData::Load(assets, problems))
    problems.push_back({(assets.root() / "config" / (std::string(DebugRemoteConfigData::kAssetName) + ".json")).string(),
                        "", "missing: the feature records of development builds"});
}

}  // namespace Brindle::Data
