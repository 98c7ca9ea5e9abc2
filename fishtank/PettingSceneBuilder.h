#pragma once
// The tank's petting: the controller beside the fish's manager, its two effects (the surprise
// and the love burst), the pet counter in the header and the page on how petting works. The
// petting hand is the tutorials' (ui/tutorials).

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::FishTank {

class BoidManager;

inline constexpr const char* kLoveBurstFx = "TankFx/LoveBurst";
inline constexpr const char* kExclamationFx = "TankFx/Exclamation";

void registerPettingEffects(sc::World& world);
void addPetting(BoidManager& manager, sc::RectTransform& header);

}  // namespace Kestrel::FishTank
