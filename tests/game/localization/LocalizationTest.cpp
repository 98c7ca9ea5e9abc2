/*
 * Covers the static Localization from mounting the selected sheet to disposing of it with the
 * world. A language is chosen from the forced one, the one set, or the device, with English as the
 * fallback, and lookups then read that column. Because the state is static, each test starts from
 * a reset, and the table has to be written before the first use. A later change of the data is
 * taken in when the sheet-changed event is raised.
 */
#include "ui/localization/Localization.h"

#include "engine/core/Log.h"
#include "tests/game/localization/LocalizationTestSupport.h"
#include "ui/localization/LocalizationData.h"

#include <gtest/gtest.h>

namespace {

using Kestrel::Distribution::Localization;
using Kestrel::Distribution::LocalizationData;
using Kestrel::Distribution::LocalizationLanguageCode;
using localization_test::LocalizationWorld;
using localization_test::sheetJson;

// Leaves out the code at the front, so that a count of 0 rules the message out for every language.
constexpr const char* kFallbackMessage = "is not defined in the localization registry. Switching to English as default.";

class LocalizationTest : public LocalizationWorld {
 protected:
  LocalizationTest() {
    // The codes are written in lower case on purpose. The tests look columns up as "FR" and "en"
    // alike, so matching must not depend on case.
    useTable(sheetJson({"en", "fr"}, {{"hello", {"Hello", "Bonjour"}}, {"mill", {"Mill", "Moulin"}}}));
  }
};

TEST_F(LocalizationTest, APortugueseDeviceWithoutAPortugueseColumnShowsEnglishAndSaysSo) {
  LocalizationLanguageCode::SetDeviceLanguage("Portuguese");
  sc::log::Capture log;
  EXPECT_EQ(Localization::LanguageCode(), "EN");
  EXPECT_EQ(log.count("PT is not defined in the localization registry. Switching to English as default."), 1);
  EXPECT_EQ(Localization::GetTranslation("hello"), "Hello");
}

// Dutch is already mapped to EN before the sheet is consulted, and EN has a column. The message
// belongs to codes such as PT, which are known but have no column here.
TEST_F(LocalizationTest, ADutchDeviceGoesToEnglishWithoutTheFallbackMessage) {
  LocalizationLanguageCode::SetDeviceLanguage("nl_NL.UTF-8");
  sc::log::Capture log;
  EXPECT_EQ(Localization::LanguageCode(), "EN");
  EXPECT_EQ(log.count(kFallbackMessage), 0);
}

TEST_F(LocalizationTest, TheDeviceLanguageIsUsedWhenTheSheetHasIt) {
  LocalizationLanguageCode::SetDeviceLanguage("fr_BE.UTF-8");
  EXPECT_EQ(Localization::LanguageCode(), "FR");
  EXPECT_EQ(Localization::GetTranslation("hello"), "Bonjour");
  EXPECT_EQ(Localization::GetTranslation("hello", "en"), "Hello");
}

// A forced language also hides later calls of SetLanguage: the code stays FR after "EN" is set,
// and EN shows once the forced one is cleared.
TEST_F(LocalizationTest, AForcedLanguageWinsWhateverTheDeviceSays) {
  LocalizationLanguageCode::SetDeviceLanguage("German");
  Localization::forcedLanguage = "FR";
  EXPECT_EQ(Localization::LanguageCode(), "FR");
  EXPECT_EQ(Localization::GetTranslation("mill"), "Moulin");
  Localization::SetLanguage("EN");
  EXPECT_EQ(Localization::LanguageCode(), "FR");
  Localization::forcedLanguage.clear();
  EXPECT_EQ(Localization::LanguageCode(), "EN");
}

TEST_F(LocalizationTest, MountsTheSelectedSheet) {
  EXPECT_TRUE(Localization::IsValid());
  // The codes come back as the sheet spells them, although HasLanguage accepts "FR". Keys are
  // stricter: "mill" exists and "Mill" does not.
  EXPECT_EQ(Localization::LanguageCodes(), (std::vector<std::string>{"en", "fr"}));
  EXPECT_EQ(Localization::TranslationKeys(), (std::vector<std::string>{"hello", "mill"}));
  EXPECT_TRUE(Localization::KeyExist("mill"));
  EXPECT_FALSE(Localization::KeyExist("Mill"));
  EXPECT_TRUE(Localization::Set().HasLanguage("FR"));
}

// The last argument does not silence a missing key, so two calls make two log lines, one of them
// with false passed.
TEST_F(LocalizationTest, AMissingKeyGivesNothingAndIsAlwaysLogged) {
  sc::log::Capture log;
  EXPECT_EQ(Localization::GetTranslation("nope"), "");
  EXPECT_EQ(Localization::GetTranslation("nope", "fr", false), "");
  EXPECT_EQ(log.count("Key: <color=cyan>nope</color> doesn't exist."), 2);
}

// Here the last argument does decide: with false the English text comes back silently, with true
// the missing column is logged as well.
TEST_F(LocalizationTest, ALanguageWithoutAColumnShowsEnglishLoggedOnlyWhenAsked) {
  sc::log::Capture log;
  EXPECT_EQ(Localization::GetTranslation("hello", "JA", false), "Hello");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Localization::GetTranslation("hello", "JA", true), "Hello");
  EXPECT_TRUE(log.contains("\"JA\" is not a language of the localization table"));
}

// The answer follows the code that was set, even though this sheet has no Hebrew column. The
// comparison is exact, so "he" does not count, unlike in the lookup of columns.
TEST_F(LocalizationTest, OnlyHebrewReadsRightToLeft) {
  const std::pair<const char*, bool> cases[] = {{"HE", true}, {"AR", false}, {"EN", false}, {"he", false}};
  for (auto [code, rightToLeft] : cases) {
    Localization::SetLanguage(code);
    EXPECT_EQ(Localization::IsRightToLeftLanguage(), rightToLeft) << code;
  }
}

// Narrow letters such as i and l weigh 1, wide ones such as M and W weigh 4, and the rest 2, so
// "Mill" gives 4 + 1 + 1 + 1 = 7. Characters are counted, not bytes: "ñ" is 2 and two Chinese
// characters are 4.
TEST(LocalizationRoughLengthTest, WeighsNarrowAndWideLetters) {
  const std::pair<const char*, int> cases[] = {
      {"Mill", 7}, {"abc", 6}, {"", 0}, {"WwMm", 16}, {"Iil", 3}, {"ñ", 2}, {"鱼缸", 4}, {"{0} x", 10},
  };
  for (auto [word, length] : cases) EXPECT_EQ(Localization::GetRoughLength(word), length) << word;
}

// Weight decides, not the number of letters: "WW" with 8 beats "ill" with 3, and "Moulin" with 12
// beats "Mühle" with 11. In the tie all four weigh 4, and the first column is kept because a later
// one has to be heavier to replace it.
TEST_F(LocalizationWorld, TheLongestStringIsTheWidestTranslationAndTheFirstOnATie) {
  useTable(sheetJson({"EN", "FR", "DE", "JA"},
                     {{"mill", {"Mill", "Moulin", "Mühle", "水車"}},
                      {"tie", {"ab", "cd", "ef", "gh"}},
                      {"narrow", {"ill", "", "WW", "i"}},
                      {"blank", {"", "", "", ""}}}));
  EXPECT_EQ(Localization::GetLongestString("mill"), "Moulin");
  EXPECT_EQ(Localization::GetLongestString("tie"), "ab");
  EXPECT_EQ(Localization::GetLongestString("narrow"), "WW");
  EXPECT_EQ(Localization::GetLongestString("blank"), "");
  EXPECT_EQ(Localization::GetLongestString("absent"), "");
}

TEST_F(LocalizationWorld, WithoutATableNothingIsValidAndTheFaultIsLogged) {
  const std::string withoutSheet = sheetJson({"EN"}, {{"hello", {"Hello"}}}, -1);
  // The first pass has no table file at all, the second a table whose selected index of -1 picks
  // no sheet. The cast gives both list entries the same pointer type, which the loop needs to
  // deduce the list.
  for (const std::string* table : {static_cast<const std::string*>(nullptr), &withoutSheet}) {
    // Resets the statics on each pass, so that the second one tries to load again and logs its own
    // failure.
    localization_test::startInEnglish();
    if (table) useTable(*table);
    sc::log::Capture log;
    EXPECT_FALSE(Localization::IsValid());
    EXPECT_EQ(log.count("No valid Localization dataset could be load."), 1);
    EXPECT_TRUE(Localization::TranslationKeys().empty());
    EXPECT_EQ(Localization::LanguageCode(), "EN");
    EXPECT_EQ(Localization::GetTranslation("hello"), "");
    EXPECT_EQ(log.count("Key: <color=cyan>hello</color> doesn't exist."), 1);
  }
}

TEST_F(LocalizationTest, SetLanguageAndTranslateAllRaiseTheLanguageChange) {
  int raised = 0;
  sc::ScopedConnection connection = Localization::languageChanged.subscribe([&] { ++raised; });
  EXPECT_EQ(Localization::LanguageCode(), "EN");
  // The call above is the first use and mounts the table. Zeroing the counter afterwards keeps any
  // raise during mounting out of the count.
  raised = 0;
  Localization::SetLanguage("FR");
  EXPECT_EQ(raised, 1);
  Localization::TranslateAll();
  EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationTest, TheInterfaceAddsAndRemovesLanguageChangeListeners) {
  Kestrel::Distribution::ILocalization& localization = Localization::AsInterface();
  // Mounts the table before the listener is added, so the count of 1 at the end comes from the
  // change to FR alone. The change to EN follows the removal and must not be heard.
  ASSERT_TRUE(Localization::IsValid());
  int raised = 0;
  sc::Connection connection = localization.onLanguageChange_add([&] { ++raised; });
  localization.SetLanguage("FR");
  EXPECT_EQ(localization.GetTranslation("hello", "", true), "Bonjour");
  localization.onLanguageChange_remove(connection);
  localization.SetLanguage("EN");
  EXPECT_EQ(raised, 1);
}

TEST_F(LocalizationTest, AChangedSheetIsReadAgain) {
  EXPECT_EQ(Localization::GetTranslation("hello"), "Hello");
  useTable(sheetJson({"EN"}, {{"hello", {"Hi there"}}}));
  // Raising the event is what makes the new data count. The new sheet has no "mill", so its
  // absence afterwards shows that the old content was replaced and not merged.
  LocalizationData::OnSheetChanged.raise();
  EXPECT_EQ(Localization::GetTranslation("hello"), "Hi there");
  EXPECT_FALSE(Localization::KeyExist("mill"));
}

// Holds no world of its own, because the test has to end the world's life before its last checks.
class LocalizationLifetimeTest : public sc::test::FreshStaticState {};

TEST_F(LocalizationLifetimeTest, ClosingTheWorldDisposesTheTranslations) {
  localization_test::startInEnglish();
  {
    sc::test::TempDirectory folder;
    folder.write("localization/LocData.json", sheetJson({"EN"}, {{"hello", {"Hello"}}}));
    sc::AssetDatabase assets;
    assets.load(folder.path());
    sc::World world;
    // Declared last and so destroyed first, while the world and the assets it was given still
    // exist.
    Brindle::Gameplay::RuntimeBinding binding(world, assets);
    EXPECT_TRUE(Localization::IsValid());
  }
  // Nothing is bound any more: the next use starts over and finds no table.
  sc::log::Capture log;
  EXPECT_FALSE(Localization::IsValid());
  EXPECT_TRUE(log.contains("No valid Localization dataset could be load."));
}

}  // namespace
