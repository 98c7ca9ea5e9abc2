#pragma once
// A bound world whose designer data holds a translation table written by the test, with the
// translations' static state reset around each test.

#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLanguageCode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace localization_test {

struct Row {
  std::string key;
  std::vector<std::string> translations;
};

inline std::string sheetJson(const std::vector<std::string>& codes, const std::vector<Row>& rows,
                             int selectedSheetIndex = 0) {
  nlohmann::ordered_json sheet{{"name", "test"}, {"languageCodes", codes}, {"translationRows", nlohmann::json::array()}};
  for (const Row& row : rows) sheet["translationRows"].push_back({{"key", row.key}, {"translations", row.translations}});
  nlohmann::ordered_json table{{"selectedSheetIndex", selectedSheetIndex}, {"sheetVersions", {sheet}}};
  return table.dump();
}

// What every translation test starts from: the statics as a new process has them, on an English
// device.
inline void startInEnglish() {
  sc::StaticState::resetAll();
  Kestrel::Distribution::LocalizationLanguageCode::SetDeviceLanguage("en");
}

class LocalizationWorld : public sc::test::FreshStaticState {
 protected:
  LocalizationWorld() { startInEnglish(); }

  // Replaces the designer data with one table; call before the first use of Localization.
  void useTable(const std::string& json) {
    folder.write("localization/LocData.json", json);
    assets.load(folder.path());
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step(1.0f / 60.0f);
  }

  sc::test::TempDirectory folder;
  sc::AssetDatabase assets;
  sc::World world;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
};

}  // namespace localization_test
