/*
 * Assembles the fish tank scene. The tank builder creates the parts; the scene function then adds
 * a money counter, the advertisement overlay and the petting hand, and connects the popup's wallet
 * and the selector's level lookup through callbacks. The lookup answers from a table computed once
 * while the scene is built, by reading the templates of the coming levels. A part that is absent
 * is skipped, together with what would have hung on it.
 */
#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/FishTankSceneBuilder.h"
#include "fishtank/TankFishSelector.h"
#include "goals/AdOverlayBuilder.h"
#include "goals/StatusMoneyController.h"
#include "scenes/LevelTemplates.h"
#include "scenes/SceneBuilders.h"
#include "ui/screens/GameHeaderBuilder.h"
#include "ui/tutorials/PettingHandBuilder.h"
#include "ui/widgets/RightToLeftLayout.h"
#include "ui/widgets/ScreenWidgets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Gameplay {

namespace {

// How many levels ahead of the current one the strip looks for a species still to catch.
constexpr int kLevelsLookedAhead = 60;

// Only the "flocks" list is read, so rubbish does not count as a species. A name without an asset
// gives an empty list.
std::vector<std::string> fishKindsOfTemplate(const sc::AssetDatabase& assets, const std::string& name) {
  const nlohmann::ordered_json* json = assets.json(name);
  if (!json) return {};
  std::vector<sc::AssetProblem> problems;  // the level check reports these
  sc::FieldReader level(assets.fileOf(name), *json, problems);
  std::vector<LevelTemplates::FlockPlacement> flocks;
  for (sc::FieldReader& entry : level.objects("flocks")) flocks.push_back(LevelTemplates::ReadPlacement(entry, false, problems));
  return LevelTemplates::FishTargetKinds(assets, flocks);
}

// The first level from the current one on whose schools carry each species, by species name.
std::map<std::string, int, std::less<>> levelsWhereSpeciesSwim(const sc::AssetDatabase& assets) {
  std::map<std::string, int, std::less<>> firstLevel;
  // Several level numbers can lead to the same template, so each template's kinds are read from
  // its asset once and reused.
  std::map<std::string, std::vector<std::string>> kindsOf;
  const std::vector<std::string>& templates = GameController::_levelSet;
  // Must come before the loop, which indexes into the list.
  if (templates.empty()) return firstLevel;
  const int from = std::max(GameController::_currentUILevel, 1);
  for (int number = from; number < from + kLevelsLookedAhead; ++number) {
    const std::string& name = templates[static_cast<std::size_t>(GameController::CalculateLevelId(number))];
    auto kinds = kindsOf.find(name);
    if (kinds == kindsOf.end()) kinds = kindsOf.emplace(name, fishKindsOfTemplate(assets, name)).first;
    // emplace keeps an entry that is already there, and the numbers rise, so the lowest level
    // wins. With the current level at 5 the loop covers 5 to 64; a species found in 7 and again in
    // 12 stays at 7.
    for (const std::string& kind : kinds->second) firstLevel.emplace(kind, number);
  }
  return firstLevel;
}

}  // namespace

void buildCustomizedFishTankScene(sc::World& world, sc::Scene&) {
  const sc::AssetDatabase& assets = Runtime::assets();
  const Kestrel::FishTank::FishTankSceneParts parts = Kestrel::FishTank::buildFishTankScene(world, assets);

  if (sc::RectTransform* header = parts.header.get()) {
    UI::StatusMoneyController& money =
        UI::addMoneyCounter(*header, {{0.0f, 1.0f}, {40.0f, -40.0f}, {330.0f, 104.0f}});
    // The wallet's callbacks hold this Ref rather than the counter itself: once the counter is
    // gone, reading gives 0 and writing does nothing.
    const sc::Ref<UI::StatusMoneyController> counter(money);
    if (Kestrel::FishTank::FishTankPopup* popup = parts.popup.get())
      popup->m_Wallet = {[counter] {
                           const UI::StatusMoneyController* shown = counter.get();
                           return shown ? shown->MoneyAmount() : 0;
                         },
                         [counter](int value) {
                           if (UI::StatusMoneyController* shown = counter.get()) shown->MoneyAmount(value);
                         }};
  }
  if (Kestrel::FishTank::TankFishSelector* selector = parts.selector.get()) {
    // Shared ownership keeps the table alive after this function returns, and copies of the
    // callback use the same one.
    auto levels = std::make_shared<std::map<std::string, int, std::less<>>>(levelsWhereSpeciesSwim(assets));
    selector->m_LevelWhereItSwims = [levels](const Kestrel::FishTank::FishData& species) {
      const auto found = levels->find(species.assetName);
      // 0 stands for a species that none of the levels looked at carries; real level numbers start
      // at 1.
      return found == levels->end() ? 0 : found->second;
    };
  }
  // Over every popup: an advertisement covers whatever asked for it.
  if (sc::RectTransform* popups = parts.popups.get()) UI::buildAdOverlay(world, *popups);
  for (const sc::Ref<sc::RectTransform>& layer : parts.layers)
    if (sc::RectTransform* shown = layer.get()) UI::RightToLeftLayout::Apply(*shown);
  // After the mirroring: the hand points at a fish in the tank, which no language turns round.
  if (sc::RectTransform* overlay = parts.overlay.get()) UI::addPettingHand(*overlay);
}

}  // namespace Brindle::Gameplay
