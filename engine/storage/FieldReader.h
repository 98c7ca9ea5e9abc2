#pragma once
// Typed, checked reads of one asset's fields for the loaders of designer data. Every fault is
// recorded as a problem naming the file and the field's path ("profile.speed", "keys[2]"), and
// the read still yields a usable value:
//   - a missing field gives the fallback, silently; call require() for fields that must be there;
//   - a value of the wrong type gives the fallback;
//   - a value out of range gives the nearest bound.
//
//   sc::FieldReader reader(database.fileOf(name), *database.json(name), problems);
//   reader.require("price");
//   int price = reader.integer("price", 0, 0, 1000000);
//   sc::FieldReader profile = reader.object("profile");
//
// A reader refers to the JSON it reads; keep that JSON alive while the reader is used.

#include "engine/math/AnimationCurve.h"
#include "engine/storage/AssetProblem.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class FieldReader {
 public:
  // A value that is not an object is reported and read as an empty object.
  FieldReader(std::string file, const nlohmann::ordered_json& object, std::vector<AssetProblem>& problems);

  const std::string& file() const { return file_; }
  // This reader's own path from the top of the file; "" at the top.
  const std::string& path() const { return path_; }

  bool has(std::string_view field) const;
  // Reports the field when it is absent; returns whether it is present.
  bool require(std::string_view field);

  // Whole numbers; 3.0 is accepted as 3, 2.5 is the wrong type.
  int integer(std::string_view field, int fallback, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max());
  float number(std::string_view field, float fallback, float min = std::numeric_limits<float>::lowest(),
               float max = std::numeric_limits<float>::max());
  bool boolean(std::string_view field, bool fallback);
  std::string text(std::string_view field, std::string_view fallback = {});

  // A nested object; when absent or not an object, a reader over an empty object.
  FieldReader object(std::string_view field);
  // The raw array; an empty one when absent or not an array.
  const nlohmann::ordered_json& array(std::string_view field);
  // Arrays of one element type. Elements of the wrong type are reported and left out; numbers out
  // of range are clamped.
  std::vector<FieldReader> objects(std::string_view field);
  std::vector<int> integers(std::string_view field, int min = std::numeric_limits<int>::min(),
                            int max = std::numeric_limits<int>::max());
  std::vector<float> numbers(std::string_view field, float min = std::numeric_limits<float>::lowest(),
                             float max = std::numeric_limits<float>::max());
  std::vector<std::string> texts(std::string_view field);

  // A curve written as [{"t": time, "v": value, "in": slope, "out": slope}, ...]; "in" and "out"
  // default to 0 and may be "Infinity" or "-Infinity" for steps. Any fault gives the fallback.
  AnimationCurve curve(std::string_view field, const AnimationCurve& fallback);

  // Reports every field of this object that no read has asked for, which catches misspelt names.
  void reportUnreadFields();

 private:
  FieldReader(std::string file, std::string path, const nlohmann::ordered_json& object,
              std::vector<AssetProblem>& problems);

  const nlohmann::ordered_json* find(std::string_view field);
  std::string pathOf(std::string_view field) const;
  void report(const std::string& fieldPath, std::string message);
  bool readInteger(const nlohmann::ordered_json& value, const std::string& fieldPath, int min, int max, int& out);
  bool readNumber(const nlohmann::ordered_json& value, const std::string& fieldPath, float min, float max,
                  float& out);
  bool readKeyNumber(const nlohmann::ordered_json& key, const std::string& keyPath, const char* name, float& out);
  bool readTangent(const nlohmann::ordered_json& key, const std::string& keyPath, const char* name, float& out);

  std::string file_;
  std::string path_;
  const nlohmann::ordered_json* object_;
  std::vector<AssetProblem>* problems_;
  std::set<std::string, std::less<>> readFields_;
};

}  // namespace sc
