/*
 * Dirties the game's static fields, leaves listeners on its static events, and checks that a
 * single sc::StaticState::resetAll puts both back. The last step looks for class names in the list
 * of owners, so a class that drops out of it is noticed by name.
 */
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/StaticState.h"
#include "fisherman/PlayerController.h"
#include "goals/TargetsAmountController.h"
#include "services/PylonHandler.h"
#include "tests/support/FreshStaticState.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLanguageCode.h"
#include "ui/widgets/ScreenEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Kestrel::Distribution::Localization;
using Kestrel::Distribution::LocalizationLanguageCode;

class StaticStateTest : public sc::test::FreshStaticState {};

TEST_F(StaticStateTest, OneResetPutsBackEverythingTheGameKeepsInStatics) {
  // Every field read back below first gets a value other than the expected one, such as 7 against
  // 1 for the level, so a field the reset skips fails its check.
  GameController::_currentUILevel = 7;
  GameController::LevelStarted = true;
  GameController::_levelSet = {"L0", "L1"};
  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  Localization::forcedLanguage = "FR";
  LocalizationLanguageCode::SetDeviceLanguage("German");
  PlayerController::economyMultiplierFactor = 4;
  // The lambdas hold a reference to this local, so their subscriptions must be gone before the
  // test returns; a later raise would write to a dead variable.
  int heard = 0;
  // Left connected on purpose, as a test that forgot its listeners would.
  GameController::OnLevelStarted.subscribe([&] { ++heard; });
  Brindle::UI::TargetsAmountController::OnRareFishCaught.subscribe([&] { ++heard; });
  Brindle::UI::ScreenEvents::OnUIButtonClick.subscribe([&] { ++heard; });
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.subscribe([&] { ++heard; });

  sc::StaticState::resetAll();

  EXPECT_EQ(GameController::_currentUILevel, 1);
  EXPECT_FALSE(GameController::LevelStarted);
  EXPECT_TRUE(GameController::_levelSet.empty());
  EXPECT_FALSE(RemoteConfigLoader::SagaMapConfig.IsEnabled);
  EXPECT_TRUE(Localization::forcedLanguage.empty());
  EXPECT_EQ(PlayerController::economyMultiplierFactor, 1);
  // One counter serves all four events, so a single subscription that outlives the reset is enough
  // to make it non-zero.
  GameController::OnLevelStarted.raise();
  Brindle::UI::TargetsAmountController::OnRareFishCaught.raise();
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  EXPECT_EQ(heard, 0) << "nobody listens to the static events any more";

  const std::vector<std::string> owners = sc::StaticState::owners();
  // Other owners may be listed too, and their order is free.
  for (const char* owner : {"GameController", "RemoteConfigLoader", "Localization", "LocalizationLanguageCode"})
    EXPECT_NE(std::find(owners.begin(), owners.end(), owner), owners.end()) << owner;
}

}  // namespace
