/*
 * Checks how flags and per-species catch records pass through the key-value store in both
 * directions. Each test gets a new world bound to the runtime, seeds or reads the store behind
 * that binding directly, and compares it with what the helpers return or write. Loading hands back
 * a complete record, filling gaps with defaults, and leaves the store as it was; a change lasts
 * once it is saved under the same name.
 */
#include "core/DataSaveManager.h"
#include "core/PlayerPrefsUtils.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Brindle::Data::DataSaveManager;
using Kestrel::FishTank::PersistentFishData;
using Kestrel::Visual::UI::PlayerPrefsUtils;

class SavedStateTest : public ::testing::Test {
 protected:
  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  sc::World world;
  sc::AssetDatabase assets;
  // Declared after the world and the assets, so it is built when they exist and destroyed before
  // them.
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
};

// A stored integer counts as true when it is not zero, so -3 and 7 read like 1. The default
// matters when the key is missing: a stored 0 wins over a default of true.
TEST_F(SavedStateTest, BooleansReadTheStoredIntegerOrTheDefault) {
  struct Case {
    std::optional<int> stored;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {std::nullopt, true, true}, {std::nullopt, false, false}, {0, true, false},
      {1, false, true},           {-3, false, true},           {7, false, true},
  };
  for (const Case& c : cases) {
    // Emptying the store makes a case without a stored value independent of the cases before it.
    store().deleteAll();
    if (c.stored) store().setInt("SoundActive", *c.stored);
    EXPECT_EQ(PlayerPrefsUtils::GetBool("SoundActive", c.defaultValue), c.expected)
        << "stored " << c.stored.value_or(-999) << ", default " << c.defaultValue;
  }
}

TEST_F(SavedStateTest, BooleansAreStoredAsOneAndZero) {
  PlayerPrefsUtils::SetBool("HapticActive", true);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(store().getInt("HapticActive", -1), 1);
  PlayerPrefsUtils::SetBool("HapticActive", false);
  EXPECT_EQ(store().getInt("HapticActive", -1), 0);
  EXPECT_FALSE(store().hasKey("QualityActive"));
}

TEST_F(SavedStateTest, KeyForms) {
  EXPECT_EQ(DataSaveManager::GetSaveKey("Clownfish"), "ClownfishSaveKey");
  EXPECT_EQ(DataSaveManager::GetSaveKey(""), "SaveKey");
  EXPECT_EQ(Brindle::Data::PrefsKeys::boughtSkin(10), "BOUGHT_SKIN_10");
  EXPECT_EQ(Brindle::Data::PrefsKeys::boughtSkin(0), "BOUGHT_SKIN_0");
}

TEST_F(SavedStateTest, NeverSavedSpeciesReadsAsNewWithoutCreatingItsKey) {
  const PersistentFishData plain = DataSaveManager::LoadPersistentFishData("Clownfish", false);
  EXPECT_FALSE(plain.IsCaught);
  EXPECT_FALSE(plain.IsInTank);
  EXPECT_EQ(plain.CatchDate, "12/31/9999 23:59:59");
  EXPECT_FALSE(plain.IsVisibleInGame);

  EXPECT_TRUE(DataSaveManager::LoadPersistentFishData("Clownfish", true).IsVisibleInGame);
  EXPECT_FALSE(store().hasKey("ClownfishSaveKey"));
  // Looks beyond the species' own key: two loads have left no entry under some other name either.
  EXPECT_TRUE(store().keys().empty());
}

TEST_F(SavedStateTest, EveryReadIsAnIndependentRecord) {
  PersistentFishData first = DataSaveManager::LoadPersistentFishData("Tuna", false);
  PersistentFishData second = DataSaveManager::LoadPersistentFishData("Tuna", false);
  // Changes the local copy alone. The second record and a fresh load still read false until the
  // save below.
  first.IsCaught = true;
  EXPECT_FALSE(second.IsCaught);
  EXPECT_FALSE(DataSaveManager::LoadPersistentFishData("Tuna", false).IsCaught) << "an unsaved change is lost";

  DataSaveManager::SavePersistentFishData("Tuna", first);
  EXPECT_TRUE(DataSaveManager::LoadPersistentFishData("Tuna", false).IsCaught);
}

TEST_F(SavedStateTest, RecordIsStoredAsCompactJsonInFieldOrder) {
  DataSaveManager::SavePersistentFishData("Tuna", DataSaveManager::LoadPersistentFishData("Tuna", false));
  EXPECT_EQ(store().getText("TunaSaveKey"),
            R"({"IsCaught":false,"IsInTank":false,"CatchDate":"12/31/9999 23:59:59","IsVisibleInGame":false})");

  DataSaveManager::SavePersistentFishData("Tuna", {true, true, "03/04/2025 05:06:07", true});
  EXPECT_EQ(store().getText("TunaSaveKey"),
            R"({"IsCaught":true,"IsInTank":true,"CatchDate":"03/04/2025 05:06:07","IsVisibleInGame":true})");
}

// Two gaps are filled on load: the empty date becomes the placeholder date, and visibility becomes
// true because the caller passes true, although the record says false.
TEST_F(SavedStateTest, StoredRecordIsCompletedOnRead) {
  store().setText("TunaSaveKey", R"({"IsCaught":true,"IsInTank":false,"CatchDate":"","IsVisibleInGame":false})");
  const PersistentFishData data = DataSaveManager::LoadPersistentFishData("Tuna", true);
  EXPECT_TRUE(data.IsCaught);
  EXPECT_EQ(data.CatchDate, "12/31/9999 23:59:59");
  EXPECT_TRUE(data.IsVisibleInGame) << "a default species is always visible";
  EXPECT_EQ(store().getText("TunaSaveKey"),
            R"({"IsCaught":true,"IsInTank":false,"CatchDate":"","IsVisibleInGame":false})")
      << "reading writes nothing";
}

// One field of the wrong type rejects the whole record: IsInTank holds a valid true here and still
// reads as false. The capture is created before the load so that it sees the message naming the
// key.
TEST_F(SavedStateTest, DamagedRecordReadsAsNewAndSaysSo) {
  sc::log::Capture log;
  store().setText("TunaSaveKey", R"({"IsCaught":"yes","IsInTank":true})");
  const PersistentFishData data = DataSaveManager::LoadPersistentFishData("Tuna", false);
  EXPECT_FALSE(data.IsCaught);
  EXPECT_FALSE(data.IsInTank) << "no half-read record";
  EXPECT_TRUE(log.contains("TunaSaveKey"));

  store().setText("TunaSaveKey", "not json");
  EXPECT_FALSE(DataSaveManager::LoadPersistentFishData("Tuna", false).IsCaught);
}

}  // namespace
