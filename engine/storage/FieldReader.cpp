/*
 * Turns JSON fields into checked C++ values, recording faults in a problem list that the caller
 * owns. The typed reads look a field up through find, which also notes its name as read, then
 * check type and range and either convert the value or keep the fallback. Nested readers share the
 * problem list but keep their own path and their own set of read names. Reporting unread fields
 * therefore belongs after the other reads, and has to be done on every nested reader separately.
 * The problem list must outlive the readers.
 */
#include "engine/storage/FieldReader.h"

#include "engine/storage/JsonRecord.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <cstdint>

namespace sc {

namespace {

// Static because readers keep a pointer to it and array reads return references; a temporary would
// leave them dangling.
const nlohmann::ordered_json& emptyObject() {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  return empty;
}

const nlohmann::ordered_json& emptyArray() {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
  return empty;
}

// Numbers are shown by value, since the type name alone would not explain the refusal: "expected
// an integer, found 2.5". Other values show their type, as in "found string".
std::string wrongType(std::string_view expected, const nlohmann::ordered_json& found) {
  return fmt::format("expected {}, found {}", expected, found.is_number() ? found.dump() : found.type_name());
}

// The whole number a JSON value holds, saturated to 64 bits; false when it holds none.
bool wholeNumber(const nlohmann::ordered_json& value, std::int64_t& out) {
  constexpr auto highest = std::numeric_limits<std::int64_t>::max();
  constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
  // Tested first because is_number_integer is also true for unsigned values, and reading a huge
  // one as signed would wrap to a negative number.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    out = number > static_cast<std::uint64_t>(highest) ? highest : static_cast<std::int64_t>(number);
    return true;
  }
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    return true;
  }
  if (!value.is_number_float()) return false;
  double number = value.get<double>();
  // 3.0 equals its truncation and passes; 2.5 truncates to 2 and is refused.
  if (std::trunc(number) != number) return false;
  // 2^63 is the first double above the 64-bit range, and casting it would be undefined. -2^63 is
  // exactly the lowest value, so the lower test can be strict.
  if (number >= 0x1p63) {
    out = highest;
  } else if (number < -0x1p63) {
    out = lowest;
  } else {
    out = static_cast<std::int64_t>(number);
  }
  return true;
}

}  // namespace

FieldReader::FieldReader(std::string file, const nlohmann::ordered_json& object, std::vector<AssetProblem>& problems)
    : FieldReader(std::move(file), std::string(), object, problems) {}

FieldReader::FieldReader(std::string file, std::string path, const nlohmann::ordered_json& object,
                         std::vector<AssetProblem>& problems)
    : file_(std::move(file)), path_(std::move(path)), object_(&object), problems_(&problems) {
  // After the report the reader points at the shared empty object, so later reads find nothing and
  // give their fallbacks without a null check.
  if (!object.is_object()) {
    report(path_, wrongType("an object", object));
    object_ = &emptyObject();
  }
}

// Does not mark the field as read, so a field that is only checked with has or require still
// counts as unread. A field set to null is present.
bool FieldReader::has(std::string_view field) const { return object_->find(field) != object_->end(); }

bool FieldReader::require(std::string_view field) {
  if (has(field)) return true;
  report(pathOf(field), "required field is missing");
  return false;
}

// The fallback is returned as given, without being held to min and max. readInteger leaves the
// result untouched on a wrong type, which is how the fallback survives.
int FieldReader::integer(std::string_view field, int fallback, int min, int max) {
  const auto* value = find(field);
  int result = fallback;
  if (value != nullptr) readInteger(*value, pathOf(field), min, max, result);
  return result;
}

float FieldReader::number(std::string_view field, float fallback, float min, float max) {
  const auto* value = find(field);
  float result = fallback;
  if (value != nullptr) readNumber(*value, pathOf(field), min, max, result);
  return result;
}

// Nothing is converted: 1 or "true" is reported and gives the fallback.
bool FieldReader::boolean(std::string_view field, bool fallback) {
  const auto* value = find(field);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) {
    report(pathOf(field), wrongType("true or false", *value));
    return fallback;
  }
  return value->get<bool>();
}

std::string FieldReader::text(std::string_view field, std::string_view fallback) {
  const auto* value = find(field);
  if (value == nullptr) return std::string(fallback);
  if (!value->is_string()) {
    report(pathOf(field), wrongType("a string", *value));
    return std::string(fallback);
  }
  return value->get<std::string>();
}

// An absent field yields a silent empty reader that still carries its path, so a require on it can
// report "profile.speed". A value of another type is reported by the constructor.
FieldReader FieldReader::object(std::string_view field) {
  const auto* value = find(field);
  return FieldReader(file_, pathOf(field), value ? *value : emptyObject(), *problems_);
}

// The reference points into the JSON being read or at the shared empty array, so it is valid as
// long as that JSON is unchanged.
const nlohmann::ordered_json& FieldReader::array(std::string_view field) {
  const auto* value = find(field);
  if (value == nullptr) return emptyArray();
  if (!value->is_array()) {
    report(pathOf(field), wrongType("an array", *value));
    return emptyArray();
  }
  return *value;
}

std::vector<FieldReader> FieldReader::objects(std::string_view field) {
  const auto& elements = array(field);
  std::vector<FieldReader> readers;
  for (size_t index = 0; index < elements.size(); ++index) {
    // The index is the position in the file, not in the result. If element 1 is left out, the next
    // reader is still "keys[2]" although it is second in the list.
    std::string elementPath = fmt::format("{}[{}]", pathOf(field), index);
    if (!elements[index].is_object()) {
      report(elementPath, wrongType("an object", elements[index]) + "; left out");
      continue;
    }
    readers.push_back(FieldReader(file_, std::move(elementPath), elements[index], *problems_));
  }
  return readers;
}

std::vector<int> FieldReader::integers(std::string_view field, int min, int max) {
  const auto& elements = array(field);
  std::vector<int> result;
  for (size_t index = 0; index < elements.size(); ++index) {
    int element = 0;
    // False means a wrong type and drops the element; a clamped one returns true and is kept. With
    // bounds 0 to 10, [5, "x", 99] gives 5 and 10.
    if (readInteger(elements[index], fmt::format("{}[{}]", pathOf(field), index), min, max, element)) {
      result.push_back(element);
    }
  }
  return result;
}

std::vector<float> FieldReader::numbers(std::string_view field, float min, float max) {
  const auto& elements = array(field);
  std::vector<float> result;
  for (size_t index = 0; index < elements.size(); ++index) {
    float element = 0.0f;
    // Same rule as for integers: wrong types shorten the result, out-of-range values do not.
    if (readNumber(elements[index], fmt::format("{}[{}]", pathOf(field), index), min, max, element)) {
      result.push_back(element);
    }
  }
  return result;
}

std::vector<std::string> FieldReader::texts(std::string_view field) {
  const auto& elements = array(field);
  std::vector<std::string> result;
  for (size_t index = 0; index < elements.size(); ++index) {
    if (!elements[index].is_string()) {
      report(fmt::format("{}[{}]", pathOf(field), index), wrongType("a string", elements[index]) + "; left out");
      continue;
    }
    result.push_back(elements[index].get<std::string>());
  }
  return result;
}

AnimationCurve FieldReader::curve(std::string_view field, const AnimationCurve& fallback) {
  const auto* value = find(field);
  if (value == nullptr) return fallback;
  std::string curvePath = pathOf(field);
  if (!value->is_array() || value->empty()) {
    report(curvePath, value->is_array() ? "a curve needs at least one key" : wrongType("an array of keys", *value));
    return fallback;
  }
  std::vector<Keyframe> keys;
  // Cleared by a faulty key without ending the loop, so one load reports the faults of all keys
  // together.
  bool usable = true;
  for (size_t index = 0; index < value->size(); ++index) {
    const auto& key = (*value)[index];
    std::string keyPath = fmt::format("{}[{}]", curvePath, index);
    if (!key.is_object()) {
      report(keyPath, wrongType("a key object", key));
      usable = false;
      continue;
    }
    Keyframe frame;
    // &= evaluates its right side even when usable is already false, unlike &&, so the remaining
    // parts of the key are still checked and reported.
    usable &= readKeyNumber(key, keyPath, "t", frame.time);
    usable &= readKeyNumber(key, keyPath, "v", frame.value);
    usable &= readTangent(key, keyPath, "in", frame.inTangent);
    usable &= readTangent(key, keyPath, "out", frame.outTangent);
    keys.push_back(frame);
  }
  // Dropping just the bad keys would change the curve's shape, so the whole curve gives way to the
  // fallback.
  if (!usable) return fallback;
  return AnimationCurve(std::move(keys));
}

// Looks at this object's own fields and does not descend. Call it last, since a field read
// afterwards would already have been reported.
void FieldReader::reportUnreadFields() {
  for (const auto& [field, value] : object_->items()) {
    if (readFields_.find(field) == readFields_.end()) report(pathOf(field), "unknown field; ignored");
  }
}

const nlohmann::ordered_json* FieldReader::find(std::string_view field) {
  auto found = object_->find(field);
  if (found == object_->end()) return nullptr;
  // Marked before the caller checks the type, so a field of the wrong type is not reported a
  // second time as unknown.
  readFields_.emplace(field);
  return &*found;
}

// At the top "price" stays "price"; inside "profile" the field "speed" becomes "profile.speed".
std::string FieldReader::pathOf(std::string_view field) const {
  return path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field);
}

void FieldReader::report(const std::string& fieldPath, std::string message) {
  problems_->push_back({file_, fieldPath, std::move(message)});
}

// Returns false, with out untouched, only for a wrong type; a clamped value is reported and counts
// as read.
bool FieldReader::readInteger(const nlohmann::ordered_json& value, const std::string& fieldPath, int min, int max,
                              int& out) {
  std::int64_t number = 0;
  if (!wholeNumber(value, number)) {
    report(fieldPath, wrongType("an integer", value));
    return false;
  }
  // Compared in 64 bits before narrowing, so 5000000000 is clamped to max instead of wrapping into
  // range. The message dumps the original value, not the saturated one.
  if (number < min) {
    report(fieldPath, fmt::format("{} is below the minimum {}; using {}", value.dump(), min, min));
    out = min;
  } else if (number > max) {
    report(fieldPath, fmt::format("{} is above the maximum {}; using {}", value.dump(), max, max));
    out = max;
  } else {
    out = static_cast<int>(number);
  }
  return true;
}

bool FieldReader::readNumber(const nlohmann::ordered_json& value, const std::string& fieldPath, float min, float max,
                             float& out) {
  if (!value.is_number()) {
    report(fieldPath, wrongType("a number", value));
    return false;
  }
  // Compared as floats, so 0.7 in a file is not above a maximum of 0.7f.
  float number = 0.0f;
  // A double too large for a float becomes an infinity of the same sign, so the range check below
  // handles it: 1e300 with the default maximum is reported and becomes the largest float.
  if (!json_record::narrowToFloat(value.get<double>(), number)) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    number = value.get<double>() < 0 ? -infinity : infinity;
  }
  if (number < min) {
    report(fieldPath, fmt::format("{} is below the minimum {}; using {}", value.dump(), min, min));
    out = min;
  } else if (number > max) {
    report(fieldPath, fmt::format("{} is above the maximum {}; using {}", value.dump(), max, max));
    out = max;
  } else {
    out = number;
  }
  return true;
}

bool FieldReader::readKeyNumber(const nlohmann::ordered_json& key, const std::string& keyPath, const char* name,
                                float& out) {
  auto found = key.find(name);
  std::string partPath = keyPath + "." + name;
  if (found == key.end()) {
    report(partPath, "required field is missing");
    return false;
  }
  // The widest finite range, so a key's time and value cannot be infinite.
  return readNumber(*found, partPath, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), out);
}

// Tangents may be infinite (a step), which JSON numbers cannot say, hence the two words.
bool FieldReader::readTangent(const nlohmann::ordered_json& key, const std::string& keyPath, const char* name,
                              float& out) {
  auto found = key.find(name);
  // A missing tangent is no fault; out keeps the value the key frame started with.
  if (found == key.end()) return true;
  constexpr float infinity = std::numeric_limits<float>::infinity();
  // Comparing JSON with a string is simply false for other types, so numbers pass on to the checks
  // below.
  if (*found == "Infinity" || *found == "-Infinity") {
    out = *found == "Infinity" ? infinity : -infinity;
    return true;
  }
  std::string tangentPath = keyPath + "." + name;
  // Checked here although readNumber checks too, so that the message can name the two accepted
  // words.
  if (!found->is_number()) {
    report(tangentPath, wrongType("a number, \"Infinity\" or \"-Infinity\"", *found));
    return false;
  }
  return readNumber(*found, tangentPath, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), out);
}

}  // namespace sc
