#pragma once
// Points in designer data, written [x, y, z]: one point, or a list of them. Anything else is
// reported where it stands ("flocks[2].position", say) and left out.

#include "engine/math/Types.h"
#include "engine/storage/AssetProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace sc {
class FieldReader;
}

namespace Brindle::Gameplay {

// Absent: fallback; anything but three numbers is reported and gives fallback.
sc::Vec3 ReadPoint(sc::FieldReader& reader, std::string_view field, sc::Vec3 fallback,
                   std::vector<sc::AssetProblem>& problems);
std::vector<sc::Vec3> ReadPoints(sc::FieldReader& reader, std::string_view field,
                                 std::vector<sc::AssetProblem>& problems);
// Where a field sits in its file, for problems: "flocks[2].position".
std::string FieldPath(const sc::FieldReader& reader, std::string_view field);

}  // namespace Brindle::Gameplay
