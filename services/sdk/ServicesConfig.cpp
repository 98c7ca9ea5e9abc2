/*
 * Turns the text of a services file into a ServicesConfig, falling back on the built-in defaults
 * where the input gives nothing usable. load reads the file and hands its text to fromText, which
 * parses it and passes the document to fromJson; that one starts from the defaults and overwrites
 * them field by field. Problems gather in one vector passed down by reference, and fromText logs
 * them once the config is complete.
 */
#include "services/sdk/ServicesConfig.h"

#include "data/RemoteConfigRecords.h"
#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/JsonRecord.h"

#include <array>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

namespace Kestrel::Distribution {

namespace {

constexpr std::array<std::pair<std::string_view, InterstitialMode>, 2> kInterstitialModes{{
    {"shown", InterstitialMode::Shown},
    {"none", InterstitialMode::None},
}};
constexpr std::array<std::pair<std::string_view, RewardedMode>, 4> kRewardedModes{{
    {"success", RewardedMode::Success},
    {"fail", RewardedMode::Fail},
    {"unavailable", RewardedMode::Unavailable},
    {"ask", RewardedMode::Ask},
}};

template <class Mode, std::size_t N>
std::string namesOf(const std::array<std::pair<std::string_view, Mode>, N>& modes) {
  std::string names;
  for (const auto& [name, mode] : modes) names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  return names;
}

// A mode given by name; an unknown name is reported and leaves mode as it was.
template <class Mode, std::size_t N>
void readMode(sc::FieldReader& reader, std::string_view field, const std::array<std::pair<std::string_view, Mode>, N>& modes,
              Mode& mode, std::vector<sc::AssetProblem>& problems) {
  // The current mode's name is the fallback for a field left out: it matches in the loop below and
  // leaves mode unchanged. Each mode therefore needs a row in its table.
  std::string_view current;
  for (const auto& [known, value] : modes)
    if (value == mode) current = known;
  // A value of the wrong type is reported by the reader and reads as the current mode.
  const std::string name = reader.text(field, current);
  for (const auto& [known, value] : modes) {
    if (name == known) {
      mode = value;
      return;
    }
  }
  problems.push_back({reader.file(), reader.path() + "." + std::string(field),
                      "\"" + name + "\" is none of " + namesOf(modes) + "; ignored"});
}

void readRemoteConfig(sc::FieldReader& top, ServicesConfig& config) {
  sc::FieldReader delivered = top.object("remoteConfig");
  RemoteConfig::visitRecordKinds([&](auto record) {
    const std::string_view name = decltype(record)::kRecordName;
    // A kind that was not delivered gets no entry, so PylonSdk::GetItemOrDefault hands out a new
    // record for it.
    if (!delivered.has(name)) return;
    sc::FieldReader fields = delivered.object(name);
    RemoteConfig::readChecked(fields, record);
    // Stores the checked record written back to JSON, not the delivered text, so later readers
    // need not repeat the checks.
    config.remoteConfig.emplace(std::string(name), sc::json_record::toJson(record));
  });
  // Has to follow the visit: a name still unread by then belongs to no known kind.
  delivered.reportUnreadFields();
}

void readAds(sc::FieldReader& top, ServicesConfig& config, std::vector<sc::AssetProblem>& problems) {
  sc::FieldReader ads = top.object("ads");
  readMode(ads, "interstitial", kInterstitialModes, config.interstitial, problems);
  readMode(ads, "rewarded", kRewardedModes, config.rewarded, problems);
  config.adDuration = ads.number("duration", config.adDuration, 0.0f, std::numeric_limits<float>::max());
  ads.reportUnreadFields();
}

}  // namespace

ServicesConfig ServicesConfig::defaults(bool headless) {
  ServicesConfig config;
  // A headless run has no player to answer Ask.
  config.rewarded = headless ? RewardedMode::Success : RewardedMode::Ask;
  return config;
}

ServicesConfig ServicesConfig::load(const std::filesystem::path& file, bool headless) {
  if (file.empty()) return defaults(headless);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    sc::log::error("error: cannot read the services file {}; using the built-in services", file.string());
    return defaults(headless);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return fromText(text.str(), file.string(), headless);
}

ServicesConfig ServicesConfig::fromText(std::string_view text, const std::string& file, bool headless) {
  nlohmann::ordered_json document;
  std::string error;
  // A number beyond a double fails here as well: a file holding 1e400 is reported as not JSON, and
  // the run goes on with the defaults.
  if (!sc::json_record::parse(text, document, &error)) {
    sc::log::error("error: the services file {} is not JSON ({}); using the built-in services", file, error);
    return defaults(headless);
  }
  std::vector<sc::AssetProblem> problems;
  ServicesConfig config = fromJson(document, file, headless, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return config;
}

ServicesConfig ServicesConfig::fromJson(const nlohmann::ordered_json& document, const std::string& file, bool headless,
                                        std::vector<sc::AssetProblem>& problems) {
  ServicesConfig config = defaults(headless);
  sc::FieldReader top(file, document, problems);
  config.initDelay = top.number("initDelay", config.initDelay, 0.0f, std::numeric_limits<float>::max());
  readRemoteConfig(top, config);
  readAds(top, config, problems);
  // Comes last, because fields that the calls above have not read yet would be reported as
  // unknown.
  top.reportUnreadFields();
  return config;
}

}  // namespace Kestrel::Distribution
