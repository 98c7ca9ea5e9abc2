#pragma once
// How a school moves, is shown and is computed. The numbers are stored in level data.

#include <cstdint>

namespace FishFlock {

enum class FishMovementAxis : std::int32_t { XYZ = 0, XY = 1, XZ = 2 };
enum class FlockRenderingMode : std::int32_t { OBJECTS = 0, INSTANCING = 1 };
enum class FlockComputationMode : std::int32_t { CPU = 0, CPU_AND_ONE_THREAD = 1, GPU = 2 };

}  // namespace FishFlock
