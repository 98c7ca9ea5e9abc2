#pragma once
// What the game keeps under each key of the save store, as rules a save brought from elsewhere
// (`shoalcast save import`) is checked against before it replaces anything: the key must be one
// the game writes, of the kind it writes, within the bounds play can reach.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Data {

class SaveRules {
 public:
  // "" when value may be stored under key; otherwise what is wrong, e.g. "expected a whole number
  // from 1 to 1000000, found -3".
  static std::string problemWith(std::string_view key, const nlohmann::ordered_json& value);
  // Whether the game writes key: one of fixedKeys(), a bought skin, or an asset's record
  // ("<name>SaveKey", whatever the name).
  static bool isGameKey(std::string_view key);
  // The keys of fixed names, sorted.
  static std::vector<std::string> fixedKeys();
};

}  // namespace Brindle::Data
