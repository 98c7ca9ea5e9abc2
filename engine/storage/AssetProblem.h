#pragma once
// One fault found in designer data: the file, the field's path inside it ("" for the whole file,
// "profile.speed", "keys[2]") and what is wrong.

#include <string>

namespace sc {

struct AssetProblem {
  std::string file;
  std::string field;
  std::string message;

  // "file: field: message", or "file: message" for faults of the whole file.
  std::string describe() const { return field.empty() ? file + ": " + message : file + ": " + field + ": " + message; }
  friend bool operator==(const AssetProblem&, const AssetProblem&) = default;
};

}  // namespace sc
