#pragma once
// A level of the experienced-fisher variant, built at load time instead of taken from a funnel:
// the most recently unlocked place, plus one flock path, which brings the level's LevelData.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

class Zoning;

// The flock-path templates a generated level picks from, read from
// assets/config/FlockPathsData.json: {"FlockPaths": ["FlockPath_FirstCast", ...]}. The first is
// for a fisher who has bought nothing yet, the second until the first rubbish mission has been
// introduced; the last is never drawn at random.
struct FlockPathsData {
  static constexpr std::string_view kAssetName = "FlockPathsData";
  static constexpr std::size_t kMinimumPaths = 2;

  std::vector<std::string> FlockPaths;

  // Faults go to problems; an absent asset is one of them and gives no path.
  static FlockPathsData Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                             std::string_view assetName = kAssetName);
};

class GeneratedLevel : public sc::Behaviour {
 public:
  FlockPathsData m_FlockPaths;
  // Stocks the schools of the flock path just built (handed over by the level templates).
  std::function<void(sc::GameObject& flockPath)> m_StockFlockPath;

  // The place instantiated for this level (the type is spelt out: this member hides its name).
  Brindle::Gameplay::Zoning* Zoning() const;
  sc::GameObject* FlockPath() const { return flockPath_.get(); }

  // Builds the place and the flock path as children of this level.
  void Init(int levelIndex);
  // The flock-path template for the template index given (see FlockPathsData); "" when none.
  std::string GetFlockPath(int maxExclusive) const;

 private:
  sc::Ref<Brindle::Gameplay::Zoning> zoning_;
  sc::Ref<sc::GameObject> flockPath_;
};

}  // namespace Brindle::Gameplay
