/*
 * Runs a SaveStore as a system of a World and checks, through a separate KeyValueStore on the same
 * folder, when its values reach the disk: after the autosave delay, on a scene change, and when
 * the World is destroyed.
 */
#include "engine/core/World.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace sc {
namespace {

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs apart.
    dir = std::filesystem::temp_directory_path() / ("savestore-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int storedInt(const char* key) {
    KeyValueStore reader;
    reader.open(dir);
    return reader.getInt(key, -1);
  }

  std::filesystem::path dir;
};

TEST_F(SaveStoreTest, ChangesReachTheDiskAfterTheAutosaveDelay) {
  World world;
  SaveStore& store = world.system<SaveStore>();
  ASSERT_TRUE(store.open(dir));
  store.values().setInt("Money_Amount", 120);
  for (int i = 0; i < 60; ++i) world.step(1.0f / 60);
  EXPECT_EQ(storedInt("Money_Amount"), -1) << "one second in: still pending";
  // 60 + 150 steps make 3.5 seconds, past the default delay of 3.
  for (int i = 0; i < 150; ++i) world.step(1.0f / 60);
  EXPECT_EQ(storedInt("Money_Amount"), 120);
}

TEST_F(SaveStoreTest, SceneChangeAndShutdownFlush) {
  {
    World world;
    world.addScene("Main", {});
    SaveStore& store = world.system<SaveStore>();
    ASSERT_TRUE(store.open(dir));
    store.values().setInt("Level_UI_No", 4);
    world.loadScene("Main");
    // One step is far shorter than the delay, so only the scene change can explain the save.
    world.step(1.0f / 60);
    EXPECT_EQ(storedInt("Level_UI_No"), 4);
    store.values().setInt("Level_UI_No", 5);
  }
  EXPECT_EQ(storedInt("Level_UI_No"), 5);
}

}  // namespace
}  // namespace sc
