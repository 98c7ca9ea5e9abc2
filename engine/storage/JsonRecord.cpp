#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sc::json_record {

bool parse(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
  try {
    out = nlohmann::ordered_json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::ordered_json::exception& fault) {
    // Parse errors, and numbers too large for a double (1e400), which the library reports as
    // out of range.
    if (error) {
      // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well on its own.
      std::string_view message = fault.what();
      size_t tagEnd = message.find("] ");
      *error = std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
    }
    return false;
  }
}

std::string dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool narrowToFloat(double value, float& out) {
  // Halfway between the largest float and the next power of two: from there on it rounds to infinity.
  constexpr double kBeyondFloat = 0x1.ffffffp127;
  if (!(std::fabs(value) < kBeyondFloat)) return false;
  constexpr double kLargest = std::numeric_limits<float>::max();
  out = static_cast<float>(std::clamp(value, -kLargest, kLargest));
  return true;
}

namespace detail {

// The JSON library prints doubles in their shortest exact form; widening a float directly would
// print its binary expansion (0.1f as 0.10000000149011612), so go through the float's own shortest
// decimal text.
double shortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

std::string typeMismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& found) {
  std::string subject = path.empty() ? std::string("record") : "field '" + path + "'";
  return subject + ": expected " + std::string(expected) + ", found " + found.type_name();
}

std::string joinErrors(const std::vector<std::string>& errors) {
  std::string joined;
  for (const std::string& error : errors) {
    if (!joined.empty()) joined += "; ";
    joined += error;
  }
  return joined;
}

}  // namespace detail

}  // namespace sc::json_record
