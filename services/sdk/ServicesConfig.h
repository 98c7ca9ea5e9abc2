#pragma once
// The simulated services' behaviour, from the --services file:
//   {"initDelay": 0.3,
//    "remoteConfig": {"HappinessConfig": {"IsEnabled": true, "StartAtLevel": 3}},
//    "ads": {"interstitial": "shown", "rewarded": "success", "duration": 2.0}}
// Anything left out keeps its default. Faults (unknown names, wrong types, values out of range)
// are reported one by one and the faulty value is ignored; a file that is not JSON is reported
// once and the defaults are used.

#include "engine/storage/AssetProblem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Distribution {

enum class InterstitialMode { Shown, None };
enum class RewardedMode { Success, Fail, Unavailable, Ask };

struct ServicesConfig {
  static constexpr float kDefaultInitDelay = 0.3f;
  static constexpr float kDefaultAdDuration = 2.0f;

  float initDelay = kDefaultInitDelay;
  // Per record name, every field of the record as it was checked: wrong fields already replaced by
  // their defaults. Only records of known kinds are kept.
  std::map<std::string, nlohmann::ordered_json, std::less<>> remoteConfig;
  InterstitialMode interstitial = InterstitialMode::Shown;
  RewardedMode rewarded = RewardedMode::Success;
  // Seconds of real time an advertisement stays on screen.
  float adDuration = kDefaultAdDuration;

  // The built-in behaviour: windowed runs ask the player about rewarded videos.
  static ServicesConfig defaults(bool headless);
  // Reads the file (empty path: defaults) and logs every problem found.
  static ServicesConfig load(const std::filesystem::path& file, bool headless);
  // The same for the file's text; file names the source in messages.
  static ServicesConfig fromText(std::string_view text, const std::string& file, bool headless);
  // The checks alone, for a document already parsed; file names the source in problems.
  static ServicesConfig fromJson(const nlohmann::ordered_json& document, const std::string& file, bool headless,
                                 std::vector<sc::AssetProblem>& problems);
};

}  // namespace Kestrel::Distribution
