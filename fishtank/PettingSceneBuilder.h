#pragma once
// The tank's petting: the controller beside the fish's manager, its two effects (the surprise
// and the love burst), the pet counter in the header and the petting hand over the water.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::FishTank {

class BoidManager;

inline constexpr const char* kLoveBurstFx = "TankFx/LoveBurst";
inline constexpr const char* kExclamationFx = "TankFx/Exclamation";

void registerPettingEffects(sc::World& world);
void addPetting(BoidManager& manager, sc::RectTransform& header, sc::RectTransform& overlay);

}  // namespace Kestrel::FishTank
