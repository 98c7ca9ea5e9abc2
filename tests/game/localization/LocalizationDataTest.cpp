/*
 * Checks the translation table in two layers: sheets built in memory, then JSON files read through
 * the asset database. The in-memory tests turn a sheet into a set of registries and list its
 * faults, which fixes the rule that the first of two duplicates wins. The asset tests write a file
 * into a temporary folder, load it and look at the parsed data, the problems found while reading
 * and those found by validation. Validation reads the asset database rather than the parsed copy,
 * so the assets have to be loaded first.
 */
#include "ui/localization/LocalizationData.h"

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"
#include "tests/game/localization/LocalizationTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Kestrel::Distribution::LocalizationData;
using Kestrel::Distribution::LocalizationSet;
using Kestrel::Distribution::LocalizationSheet;
using Kestrel::Distribution::validateLocalization;
using localization_test::sheetJson;

std::string translation(const LocalizationSet& set, std::string_view code, std::string_view key) {
  const auto* registry = set.Find(code);
  const std::string* text = registry ? registry->Find(key) : nullptr;
  return text ? *text : "<none>";
}

TEST(LocalizationSheetTest, BuildsARegistryPerColumnUnderItsUpperCaseCode) {
  // The codes are in mixed case on purpose: the registries are stored under "EN" and "FR", yet
  // looking up "fr" still finds the French one.
  LocalizationSheet sheet{"v1", {"en", "Fr"}, {{"hello", {"Hello", "Bonjour"}}, {"bye", {"Bye", "Salut"}}}};
  sc::log::Capture log;
  LocalizationSet set = sheet.GetLocalizationSet();

  EXPECT_EQ(set.languages.size(), 2u);
  EXPECT_TRUE(set.languages.contains("EN"));
  EXPECT_TRUE(set.languages.contains("FR"));
  EXPECT_EQ(translation(set, "fr", "hello"), "Bonjour");
  EXPECT_EQ(translation(set, "EN", "bye"), "Bye");
  EXPECT_TRUE(log.lines().empty());

  set.Dispose();
  EXPECT_TRUE(set.languages.empty());
  // A second Dispose on an emptied set has to be harmless.
  set.Dispose();
  EXPECT_TRUE(set.languages.empty());
}

TEST(LocalizationSheetTest, TheFirstOfTwoKeysOrCodesWinsAndTheFaultIsLogged) {
  // "FR" and "fr" become the same code, so the third column is ignored and "Allô" cannot replace
  // "Bonjour". The last row has one cell for three codes.
  LocalizationSheet sheet{"v1",
                          {"EN", "FR", "fr"},
                          {{"hello", {"Hello", "Bonjour", "Allô"}}, {"hello", {"Hi", "Salut", "Coucou"}}, {"short", {"Short"}}}};
  sc::log::Capture log;
  LocalizationSet set = sheet.GetLocalizationSet();

  EXPECT_EQ(set.languages.size(), 2u);
  EXPECT_EQ(translation(set, "EN", "hello"), "Hello");
  EXPECT_EQ(translation(set, "FR", "hello"), "Bonjour");
  EXPECT_EQ(translation(set, "FR", "short"), "");
  EXPECT_TRUE(log.contains("language code \"FR\" is given twice; the first column is used"));
  EXPECT_TRUE(log.contains("key \"hello\" is given twice; the first row is used"));
  EXPECT_TRUE(log.contains("1 translations for 3 language codes"));
}

TEST(LocalizationSheetTest, FindsEveryFaultWithItsField) {
  // Codes are checked before rows, and rows from top to bottom. The duplicate message names the
  // code in upper case, while the missing translation is reported with "en" as the sheet spells
  // it.
  LocalizationSheet sheet{"v1", {"EN", "", "en"}, {{"", {"a", "b", "c"}}, {"k", {"x", "y", ""}}, {"k", {"x", "y", "z"}}}};
  std::vector<std::pair<std::string, std::string>> found;
  for (const LocalizationSheet::Fault& fault : sheet.FindFaults()) found.emplace_back(fault.field, fault.message);

  const std::vector<std::pair<std::string, std::string>> expected{
      {"languageCodes[1]", "empty language code"},
      {"languageCodes[2]", "language code \"EN\" is given twice; the first column is used"},
      {"translationRows[0].key", "empty key"},
      {"translationRows[1].translations[2]", "no \"en\" translation of \"k\""},
      {"translationRows[2].key", "key \"k\" is given twice; the first row is used"},
  };
  // Compares the order too, so a change in the order of the checks fails here even if the same
  // faults are found.
  EXPECT_EQ(found, expected);
}

TEST(LocalizationDataTest, SelectsNoSheetForANegativeIndexAndClampsALargeOne) {
  LocalizationData data;
  EXPECT_EQ(data.SelectedSheet(), nullptr);
  // Index 0 with no sheets must give null as well; clamping to the last sheet has nothing to clamp
  // to.
  data.selectedSheetIndex = 0;
  EXPECT_EQ(data.SelectedSheet(), nullptr);

  data.sheetVersions.resize(2);
  data.sheetVersions[0].name = "first";
  data.sheetVersions[1].name = "second";
  // With two sheets the last index is 1, so 7 selects "second", while -1 means no sheet and is not
  // clamped up to 0.
  const std::pair<int, const char*> cases[] = {{-1, nullptr}, {0, "first"}, {1, "second"}, {7, "second"}};
  for (auto [index, name] : cases) {
    data.selectedSheetIndex = index;
    const LocalizationSheet* sheet = data.SelectedSheet();
    if (!name) {
      EXPECT_EQ(sheet, nullptr) << index;
    } else {
      EXPECT_EQ(sheet ? sheet->name : "<none>", name) << index;
    }
  }
}

class LocalizationAssetTest : public ::testing::Test {
 protected:
  // Overwrites the same file on each call, reloads the assets and replaces data. The returned
  // problems come from parsing; validate() collects its own.
  std::vector<sc::AssetProblem> load(const std::string& json) {
    folder.write("localization/LocData.json", json);
    assets.load(folder.path());
    std::vector<sc::AssetProblem> problems;
    data = LocalizationData::Load(assets, problems);
    return problems;
  }
  std::vector<sc::AssetProblem> validate() {
    std::vector<sc::AssetProblem> problems;
    validateLocalization(assets, problems);
    return problems;
  }

  sc::test::TempDirectory folder;
  sc::AssetDatabase assets;
  std::optional<LocalizationData> data;
};

TEST_F(LocalizationAssetTest, ReadsTheTable) {
  EXPECT_TRUE(load(sheetJson({"EN", "FR"}, {{"hello", {"Hello", "Bonjour"}}, {"bye", {"Bye", "Salut"}}})).empty());
  ASSERT_TRUE(data);
  ASSERT_NE(data->SelectedSheet(), nullptr);
  const LocalizationSheet& sheet = *data->SelectedSheet();
  EXPECT_EQ(sheet.name, "test");
  EXPECT_EQ(sheet.languageCodes, (std::vector<std::string>{"EN", "FR"}));
  ASSERT_EQ(sheet.translationRows.size(), 2u);
  EXPECT_EQ(sheet.translationRows[1].key, "bye");
  EXPECT_EQ(sheet.translationRows[1].translations, (std::vector<std::string>{"Bye", "Salut"}));
  EXPECT_TRUE(validate().empty());
}

TEST_F(LocalizationAssetTest, ACellOfTheWrongTypeKeepsItsColumn) {
  // The number 5 sits in the FR column. It is read as an empty text instead of being skipped, or
  // "Hallo" would slide from DE into FR. The unknown field "note" is reported as well, which makes
  // two problems.
  const auto problems = load(R"({"selectedSheetIndex": 0, "sheetVersions": [{"name": "v", "languageCodes": ["EN", "FR", "DE"],
      "translationRows": [{"key": "hello", "translations": ["Hello", 5, "Hallo"], "note": "x"}]}]})");
  ASSERT_TRUE(data && data->SelectedSheet());
  EXPECT_EQ(data->SelectedSheet()->translationRows[0].translations, (std::vector<std::string>{"Hello", "", "Hallo"}));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].field, "sheetVersions[0].translationRows[0].translations[1]");
  EXPECT_EQ(problems[1].field, "sheetVersions[0].translationRows[0].note");
}

TEST_F(LocalizationAssetTest, ValidationReportsAMissingTableNoSheetAndTheSheetsFaults) {
  // Nothing has been written to the folder yet, so the database holds no table.
  assets.load(folder.path());
  auto problems = validate();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "missing: the translation table");

  // A table that parses but selects no sheet is still a fault, placed on the index field.
  load(sheetJson({"EN"}, {{"a", {"A"}}}, -1));
  problems = validate();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, "selectedSheetIndex");

  // Both rows are complete, so the repeated key is the one fault. Its path is the sheet's own
  // "translationRows[1].key" with "sheetVersions[0]." in front.
  load(sheetJson({"EN", "FR"}, {{"a", {"A", "Á"}}, {"a", {"B", "B́"}}}));
  problems = validate();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, assets.fileOf("LocData"));
  EXPECT_EQ(problems[0].field, "sheetVersions[0].translationRows[1].key");
  EXPECT_EQ(problems[0].message, "key \"a\" is given twice; the first row is used");
}

}  // namespace
