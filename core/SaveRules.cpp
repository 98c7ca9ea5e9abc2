/*
 * Checks a key and its JSON value against the forms the game stores. A key is first matched to a
 * Rule by ruleOf, from the fixed table or from two naming patterns, and the rule's Kind then
 * selects the check in problemWith. The checks change nothing and report through text, where an
 * empty string means the value is acceptable. A new fixed key needs a row in kRules, or it is
 * refused as unknown.
 */
#include "core/SaveRules.h"

#include "core/DateTimeText.h"
#include "core/GameController.h"
#include "core/LevelCompletionData.h"
#include "core/PersistentFishData.h"
#include "core/PrefsKeys.h"
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace Brindle::Data {

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// How a value is checked, not how it is typed in JSON: every kind but Number and Flag expects a
// string.
enum class Kind { Number, Flag, TargetsMet, CompletionRecord, SpeciesRecord, DateText, LanguageCode };

// The key is a view: table rows point at constants, but a rule made for a skin or an asset record
// points into the caller's key and must not outlive it. Only Kind::Number reads the two bounds; a
// Flag is always held to 0 and 1.
struct Rule {
  std::string_view key;
  Kind kind;
  int lowest = 0;
  int highest = kMost;
};

// Rows without bounds accept 0 up to the largest int. Both level numbers start at 1 and stop at
// the controller's highest level.
constexpr std::array kRules{
    Rule{PrefsKeys::LevelUiNo, Kind::Number, 1, Gameplay::GameController::kHighestLevel},
    Rule{PrefsKeys::LastPlayedLevel, Kind::Number, 1, Gameplay::GameController::kHighestLevel},
    Rule{PrefsKeys::ColorIndex, Kind::Number},
    Rule{PrefsKeys::MissionIndex, Kind::Number},
    Rule{PrefsKeys::CollectedRubbish, Kind::Number},
    Rule{PrefsKeys::MoneyAmount, Kind::Number},
    Rule{PrefsKeys::BestCollectAmount, Kind::Number},
    Rule{PrefsKeys::NetUpgrade, Kind::Number},
    Rule{PrefsKeys::RopeUpgrade, Kind::Number},
    Rule{PrefsKeys::SpeedUpgrade, Kind::Number},
    Rule{PrefsKeys::EnergyUpgrade, Kind::Number},
    Rule{PrefsKeys::FisherUpgrade, Kind::Number},
    Rule{PrefsKeys::SkinIndex, Kind::Number},
    Rule{PrefsKeys::HappinessLevel, Kind::Number},
    Rule{PrefsKeys::NbPetAction, Kind::Number},
    Rule{PrefsKeys::UpgradeLevel, Kind::Number},
    Rule{PrefsKeys::NbPlacesVisited, Kind::Number},
    Rule{PrefsKeys::SagaMapWasIntroduced, Kind::Flag},
    Rule{PrefsKeys::DefaultOpeningState, Kind::Flag},
    Rule{PrefsKeys::DefaultInTankState, Kind::Flag},
    Rule{PrefsKeys::EnteredFishTank, Kind::Flag},
    Rule{PrefsKeys::FirstTimeRubbishPanel, Kind::Flag},
    Rule{PrefsKeys::IsWobbling, Kind::Flag},
    Rule{PrefsKeys::SoundActive, Kind::Flag},
    Rule{PrefsKeys::HapticActive, Kind::Flag},
    Rule{PrefsKeys::QualityActive, Kind::Flag},
    Rule{PrefsKeys::Language, Kind::LanguageCode},
    Rule{PrefsKeys::Fullscreen, Kind::Flag},
    Rule{PrefsKeys::HoldFreePulling, Kind::Flag},
    Rule{PrefsKeys::LeftHanded, Kind::Flag},
    Rule{PrefsKeys::ReducedMotion, Kind::Flag},
    Rule{PrefsKeys::LevelFishUnlockedStatus, Kind::TargetsMet},
    Rule{PrefsKeys::CurrentStageCompletionData, Kind::CompletionRecord},
    Rule{PrefsKeys::NextFeedTime, Kind::DateText},
};

// Empty text fails, so the bare skin prefix is no key. The unsigned char parameter matters, as
// isdigit is undefined for negative char values.
bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Letters with at most one dash between them, as the translation table's columns are named.
bool isLanguageCode(const nlohmann::ordered_json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  const std::size_t dash = text.find('-');
  const auto letters = [](std::string_view part) {
    return !part.empty() && part.size() <= 3 &&
           std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c); });
  };
  if (dash == std::string::npos) return letters(text);
  // "ZH-TW" splits into "ZH" and "TW", each one to three letters. A second dash would fall into
  // the second part and fail as a non-letter.
  return letters(std::string_view(text).substr(0, dash)) && letters(std::string_view(text).substr(dash + 1));
}

// The rule of a key, or nullopt for a key the game never writes.
std::optional<Rule> ruleOf(std::string_view key) {
  // Fixed names come first, so a table row wins over the patterns below.
  for (const Rule& rule : kRules)
    if (rule.key == key) return rule;
  const std::string_view skinPrefix = PrefsKeys::BoughtSkinPrefix;
  if (key.starts_with(skinPrefix) && allDigits(key.substr(skinPrefix.size()))) return Rule{key, Kind::Flag};
  const std::string_view recordSuffix = PrefsKeys::AssetSaveKeySuffix;
  // The strict size comparison asks for at least one character of asset name, so "SaveKey" alone
  // is refused.
  if (key.size() > recordSuffix.size() && key.ends_with(recordSuffix)) return Rule{key, Kind::SpeciesRecord};
  return std::nullopt;
}

std::string numberProblem(const nlohmann::ordered_json& value, int lowest, int highest) {
  const std::string expected = "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
  // Fractions, booleans and numbers written as text stop here; even 3.0 is refused, since JSON
  // holds it as a floating-point value.
  if (!value.is_number_integer()) return expected + ", found " + sc::json_record::dump(value);
  // Numbers from 0 up come as unsigned, which a signed read could wrap.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                                               : true;
  // The fits test must come first, so that the signed reads happen only when they are exact.
  // Signed values skip it, because the bounds settle them: -3 against 1 to 100 fails the lower
  // one.
  const bool inRange = fits && value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
  return inRange ? std::string() : expected + ", found " + sc::json_record::dump(value);
}

// Records are stored as JSON text inside a string, so the value is parsed a second time. The
// record read is thrown away; only whether the read succeeds counts.
template <class Record>
std::string recordProblem(const nlohmann::ordered_json& value, std::string_view what) {
  if (!value.is_string()) return "expected " + std::string(what) + " as text";
  Record record;
  std::string error;
  if (!sc::json_record::read(value.get<std::string>(), record, &error)) return "not " + std::string(what) + ": " + error;
  return {};
}

}  // namespace

// Uses the same look-up as problemWith, so the two cannot disagree about which keys are known.
bool SaveRules::isGameKey(std::string_view key) { return ruleOf(key).has_value(); }

std::vector<std::string> SaveRules::fixedKeys() {
  std::vector<std::string> keys;
  for (const Rule& rule : kRules) keys.emplace_back(rule.key);
  // Table order follows no alphabet, so the promised order is made here.
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::string SaveRules::problemWith(std::string_view key, const nlohmann::ordered_json& value) {
  const std::optional<Rule> rule = ruleOf(key);
  if (!rule) return "not a key the game stores";
  switch (rule->kind) {
    case Kind::Number:
      return numberProblem(value, rule->lowest, rule->highest);
    case Kind::Flag:
      return numberProblem(value, 0, 1);
    case Kind::TargetsMet: {
      // The string test guards get_ref, which throws on another type. An empty text passes, as
      // all_of holds for an empty range.
      const bool digits = value.is_string() && std::all_of(value.get_ref<const std::string&>().begin(),
                                                           value.get_ref<const std::string&>().end(),
                                                           [](char c) { return c == '0' || c == '1'; });
      return digits ? std::string() : "expected a text of 0s and 1s";
    }
    case Kind::CompletionRecord:
      return recordProblem<StageCompletionData>(value, "a completion record");
    case Kind::SpeciesRecord:
      return recordProblem<Kestrel::FishTank::PersistentFishData>(value, "a saved record");
    case Kind::DateText:
      // The date parser itself decides, so a text is accepted exactly when DateTimeText can read
      // it.
      if (value.is_string() && DateTimeText::Parse(value.get<std::string>())) return {};
      return "expected a date like \"12/23/2026 10:00:00\"";
    case Kind::LanguageCode:
      return isLanguageCode(value) ? std::string() : "expected a language code like \"JA\" or \"ZH-TW\"";
  }
  return {};
}

}  // namespace Brindle::Data
