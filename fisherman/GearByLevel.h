#pragma once
// The material lists of the net and the rope, one entry per upgrade level: the art kit's gear
// look of each band repeated over the band's levels (levels past the list keep the last look).

#include <functional>
#include <memory>
#include <vector>

namespace sc {
class Material;
}

namespace Brindle::Gameplay {

std::vector<std::shared_ptr<sc::Material>> gearMaterialsByLevel(
    const std::function<std::shared_ptr<sc::Material>(int band)>& lookOfBand, int levelsPerBand);

}  // namespace Brindle::Gameplay
