#pragma once
// The tank's care of its fish: feeding (the feed button, the food choice, the fish coming to eat
// and the food falling in) and happiness (the bar with its bonus markers under the title, and the
// page on happiness).

namespace sc {
class AssetDatabase;
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::FishTank {

class BoidManager;

void registerCareTemplates(sc::World& world, const sc::AssetDatabase& assets);
void addCare(sc::World& world, const sc::AssetDatabase& assets, BoidManager& manager, sc::RectTransform& header);

}  // namespace Kestrel::FishTank
