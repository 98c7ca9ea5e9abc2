/*
 * Reads designer-data points as [x, y, z], adding faults to the caller's problems list instead of
 * stopping, so one load can report several. Both readers name the faulty place through FieldPath.
 */
#include "core/PointFields.h"

#include "engine/storage/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Brindle::Gameplay {

std::string FieldPath(const sc::FieldReader& reader, std::string_view field) {
  // At the root of the file the path is empty, so the field stands alone without a leading dot.
  return reader.path().empty() ? std::string(field) : reader.path() + "." + std::string(field);
}

sc::Vec3 ReadPoint(sc::FieldReader& reader, std::string_view field, sc::Vec3 fallback,
                   std::vector<sc::AssetProblem>& problems) {
  if (!reader.has(field)) return fallback;
  const std::vector<float> values = reader.numbers(field);
  if (values.size() != 3) {
    problems.push_back({reader.file(), FieldPath(reader, field), "expected [x, y, z]"});
    return fallback;
  }
  return {values[0], values[1], values[2]};
}

std::vector<sc::Vec3> ReadPoints(sc::FieldReader& reader, std::string_view field,
                                 std::vector<sc::AssetProblem>& problems) {
  std::vector<sc::Vec3> points;
  const nlohmann::ordered_json& list = reader.array(field);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::ordered_json& p = list[i];
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
      problems.push_back({reader.file(), FieldPath(reader, field) + "[" + std::to_string(i) + "]", "expected [x, y, z]"});
      // Skipped entries close up the result: if the middle one of three is bad, entry 2 lands at
      // position 1, while the message keeps the list's own index.
      continue;
    }
    points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
  }
  return points;
}

}  // namespace Brindle::Gameplay
