/*
 * Checks how the static feature records are filled and how two small components switch objects by
 * them. RemoteConfigLoader takes the records from the service or, in a development build, from a
 * debug asset unless it is forced to the service. It calls back once they are filled, so code
 * behind the callback can read them directly. The records are shared by all tests, so the fixture
 * starts from fresh static state, and the test that runs several fills resets it between cases.
 * The debug asset's reader is checked too, on the shipped file, a faulty one and none at all.
 */
#include "core/ABAlterator.h"
#include "core/ABHider.h"
#include "core/DebugRemoteConfigData.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/services/ServicesTestSupport.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Data::DebugRemoteConfigData;
using Brindle::Gameplay::RemoteConfigLoader;
using services_test::ServicesWorld;

// Delivers three records only. The ones left out show what a fill does with records the service
// does not mention.
constexpr const char* kDeliveredConfig = R"({"initDelay": 0, "remoteConfig": {
    "HappinessConfig": {"IsEnabled": true, "StartAtLevel": 5},
    "IdleArcadeConfig": {"IsEnabled": true}, "ExperiencedFisherConfig": {"IsEnabled": true}}})";

class RemoteConfigLoaderTest : public sc::test::FreshStaticState {
 protected:
  // The frame lets services without a delay finish initialising, so a test can call Init straight
  // away and find the configuration delivered.
  static RemoteConfigLoader& addLoader(ServicesWorld& services) {
    RemoteConfigLoader& loader = services.world.createObject("Loader").addComponent<RemoteConfigLoader>();
    services.runFrames(1);
    return loader;
  }

  // Differs from the delivered text on purpose: SagaMapConfig is not delivered at all, and
  // StartAtLevel is 9 against 5. The result therefore tells which source was used.
  static DebugRemoteConfigData debugRecords() {
    DebugRemoteConfigData debug;
    debug.SagaMapConfig.IsEnabled = true;
    debug.HappinessConfig.StartAtLevel = 9;
    return debug;
  }
};

TEST_F(RemoteConfigLoaderTest, NewRecordsAreAllOffWithHappinessFromLevelThree) {
  int enabled = 0;
  // The generic lambda is run for each kind of record that the visitor knows, so a kind added
  // there is counted without a change here.
  RemoteConfig::visitRecordKinds([&](auto record) { enabled += record.IsEnabled ? 1 : 0; });
  EXPECT_EQ(enabled, 0);
  EXPECT_FALSE(RemoteConfigLoader::SagaMapConfig.IsEnabled);
  EXPECT_EQ(RemoteConfigLoader::HappinessConfig.StartAtLevel, 3);
}

TEST_F(RemoteConfigLoaderTest, ReleaseFillTakesWhatTheServiceDeliveredThenCallsBack) {
  ServicesWorld services(kDeliveredConfig);
  RemoteConfigLoader& loader = addLoader(services);
  RemoteConfigLoader::ShopConfig.IsEnabled = true;  // a leftover the fill must replace
  int called = 0;
  loader.Init([&] {
    ++called;
    EXPECT_TRUE(RemoteConfigLoader::HappinessConfig.IsEnabled) << "filled before the callback";
  });
  // No frame has run since the call, so the callback must have been made before Init returned.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(RemoteConfigLoader::HappinessConfig.StartAtLevel, 5);
  EXPECT_TRUE(RemoteConfigLoader::IdleArcadeConfig.IsEnabled);
  EXPECT_TRUE(RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled);
  // ShopConfig is not in the delivered text, so the value set above must have given way to the
  // default. A fill that only touched delivered records would leave it on.
  EXPECT_FALSE(RemoteConfigLoader::ShopConfig.IsEnabled);
  EXPECT_FALSE(RemoteConfigLoader::DynamicControlConfig.IsEnabled);
}

TEST_F(RemoteConfigLoaderTest, NothingDeliveredGivesTheDefaults) {
  ServicesWorld services(R"({"initDelay": 0})");
  addLoader(services).Init();
  EXPECT_FALSE(RemoteConfigLoader::FishTankConfig.IsEnabled);
  EXPECT_FALSE(RemoteConfigLoader::IdleArcadeConfig.IsEnabled);
  EXPECT_EQ(RemoteConfigLoader::HappinessConfig.StartAtLevel, 3);
}

TEST_F(RemoteConfigLoaderTest, DevelopmentBuildTakesTheDebugAssetUnlessForcedToTheService) {
  struct Case {
    bool withAsset;
    bool force;
    bool sagaMap;
    int startAtLevel;
  };
  // In the second case the service has delivered StartAtLevel 5, yet 3 is expected: a development
  // build without the asset does not fall back to the service.
  const Case cases[] = {
      {true, false, true, 9},   // the designer's records
      {false, false, false, 3}, // no asset: defaults kept
      {true, true, false, 5},   // forced: the service's records
  };
  for (const Case& c : cases) {
    // Otherwise the second case, which expects the untouched default 3, would find the 9 left by
    // the first.
    sc::StaticState::resetAll();  // each case from a fresh start
    // The second argument makes this a development build, where the debug records come before the
    // service's.
    ServicesWorld services(kDeliveredConfig, true);
    RemoteConfigLoader& loader = addLoader(services);
    if (c.withAsset) loader.m_DebugConfigData = debugRecords();
    loader.m_ForceRemoteConfigInEditor = c.force;
    loader.Init();
    // The two flags are printed as digits, so "10" in a failure means with the asset and not
    // forced.
    EXPECT_EQ(RemoteConfigLoader::SagaMapConfig.IsEnabled, c.sagaMap) << c.withAsset << c.force;
    EXPECT_EQ(RemoteConfigLoader::HappinessConfig.StartAtLevel, c.startAtLevel) << c.withAsset << c.force;
  }
}

TEST_F(RemoteConfigLoaderTest, ShippedDebugAssetReadsCleanly) {
  sc::AssetDatabase assets;
  assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  std::vector<sc::AssetProblem> problems;
  Brindle::Data::validateDebugRemoteConfigData(assets, problems);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().describe());
  EXPECT_EQ(assets.kindOf("DebugRemoteConfigData"), "config");
  EXPECT_TRUE(DebugRemoteConfigData::Load(assets).has_value());
}

TEST_F(RemoteConfigLoaderTest, DebugAssetFaultsAreReportedAndDefaultsKept) {
  sc::test::TempDirectory root;
  // Holds two faults, a number where a boolean belongs and a misspelt record name, next to valid
  // fields that must still be read.
  root.write("config/DebugRemoteConfigData.json", R"({"SagaMapConfig": {"IsEnabled": true},
      "HappinessConfig": {"IsEnabled": 1, "StartAtLevel": 4}, "ShopConfg": {"IsEnabled": true}})");
  sc::AssetDatabase assets;
  assets.load(root.path());
  std::vector<sc::AssetProblem> problems;
  const auto debug = DebugRemoteConfigData::Load(assets, problems);
  ASSERT_TRUE(debug.has_value());
  EXPECT_TRUE(debug->SagaMapConfig.IsEnabled);
  // The faulty field falls back to its default, while StartAtLevel beside it keeps the 4 from the
  // file: a fault costs one field and not the record.
  EXPECT_FALSE(debug->HappinessConfig.IsEnabled);
  EXPECT_EQ(debug->HappinessConfig.StartAtLevel, 4);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].field, "HappinessConfig.IsEnabled");
  EXPECT_EQ(problems[1].field, "ShopConfg");

  sc::AssetDatabase empty;
  std::vector<sc::AssetProblem> missing;
  Brindle::Data::validateDebugRemoteConfigData(empty, missing);
  // An asset that is not there at all counts as a single problem.
  EXPECT_EQ(missing.size(), 1u);
}

TEST_F(RemoteConfigLoaderTest, InactivityRecordText) {
  RemoteConfig::MRECInactivityAdsConfig config;
  // The duration is printed without trailing zeros, 12 and not 12.0, and the flag with a capital
  // letter.
  EXPECT_EQ(config.ToString(), "IsEnabled = False, ShowDelay = 12");
  config.IsEnabled = true;
  config.InactityScreenMrecDuration = 7.5f;
  EXPECT_EQ(config.ToString(), "IsEnabled = True, ShowDelay = 7.5");
}

TEST_F(RemoteConfigLoaderTest, AlteratorIsActiveWhenItsArmMatchesTheExperiencedFisherTest) {
  struct Case {
    bool activateIfAB;
    bool experiencedFisher;
    bool active;
  };
  // All four combinations: the object stays active exactly when the two flags are equal.
  const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = c.experiencedFisher;
    sc::World world;
    sc::GameObject& object = world.createObject("Variant");
    // The flag is set after the component has been added, so the decision has to wait for the step
    // below.
    object.addComponent<Brindle::Gameplay::ABAlterator>().m_ActivateIfAB = c.activateIfAB;
    world.step(services_test::kFrame);
    EXPECT_EQ(object.activeSelf(), c.active) << c.activateIfAB << c.experiencedFisher;
  }
}

TEST_F(RemoteConfigLoaderTest, HiderShowsItsGroupOnlyWithHappiness) {
  for (bool happiness : {true, false}) {
    RemoteConfigLoader::HappinessConfig.IsEnabled = happiness;
    sc::World world;
    sc::GameObject& object = world.createObject("Footer");
    sc::CanvasGroup& group = object.addComponent<sc::CanvasGroup>();
    // Starts from the opposite of the expected state, so a hider that did nothing would fail.
    group.setShown(!happiness);
    // No step follows: the hider finds its group and applies the state on being added, so the
    // canvas group must be on the object first.
    auto& hider = object.addComponent<Brindle::Gameplay::ABHider>();
    EXPECT_EQ(hider.m_CanvasGroup.get(), &group);
    EXPECT_FLOAT_EQ(group.alpha(), happiness ? 1.0f : 0.0f);
    EXPECT_EQ(group.interactable(), happiness);
    EXPECT_EQ(group.blocksRaycasts(), happiness);
  }

  sc::World world;
  sc::log::Capture log;
  // Without a canvas group the hider has nothing to switch, and says so in the log.
  world.createObject("Bare").addComponent<Brindle::Gameplay::ABHider>();
  EXPECT_TRUE(log.contains("no canvas group"));
}

}  // namespace
