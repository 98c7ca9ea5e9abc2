// The game's own translation table: every language, every key the game asks for, nothing empty
// and nothing left in English.

#include "engine/storage/AssetDatabase.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationLanguageCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

using Kestrel::Distribution::LocalizationData;
using Kestrel::Distribution::LocalizationLanguageCode;
using Kestrel::Distribution::LocalizationRow;
using Kestrel::Distribution::LocalizationSheet;

// Words that these languages write exactly as English does.
const std::set<std::pair<std::string, std::string>> kSameAsEnglish = {
    {"max", "FR"}, {"max", "DE"}, {"max", "IT"}, {"level", "DE"}, {"level", "ID"},
};

// The asset folder is read once for the suite and shared through two static pointers, which the
// tests only read. If loading fails, data_ stays null and SetUp reports it before a test can reach
// sheet().
class LocDataContractTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new sc::AssetDatabase;
    assets_->load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
    std::vector<sc::AssetProblem> problems;
    // Problems found here are dropped; PassesValidation gathers its own list and reports those. An
    // empty result leaves data_ null.
    if (auto loaded = LocalizationData::Load(*assets_, problems)) data_ = new LocalizationData(std::move(*loaded));
  }
  static void TearDownTestSuite() {
    delete data_;
    delete assets_;
    // The pointers go back to null so that a repeated run of the suite whose load fails meets
    // SetUp's null check, not a dangling pointer.
    data_ = nullptr;
    assets_ = nullptr;
  }
  const LocalizationSheet& sheet() const { return *data_->SelectedSheet(); }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, which is why sheet() can
    // dereference without checking.
    ASSERT_NE(data_, nullptr) << "assets/localization/LocData.json is missing";
    ASSERT_NE(data_->SelectedSheet(), nullptr);
  }

  static inline sc::AssetDatabase* assets_ = nullptr;
  static inline LocalizationData* data_ = nullptr;
};

TEST_F(LocDataContractTest, PassesValidation) {
  std::vector<sc::AssetProblem> problems;
  Kestrel::Distribution::validateLocalization(*assets_, problems);
  for (const sc::AssetProblem& problem : problems) ADD_FAILURE() << problem.describe();
}

TEST_F(LocDataContractTest, HasEveryLanguageInTheGamesColumnOrder) {
  const std::vector<std::string> expected(LocalizationLanguageCode::All.begin(), LocalizationLanguageCode::All.end());
  // Comparing vectors checks order as well as content. Order matters because a translation is tied
  // to its language by column index alone.
  EXPECT_EQ(sheet().languageCodes, expected);
}

TEST_F(LocDataContractTest, HoldsExactlyTheKeysTheGameAsksFor) {
  // The set folds repeated keys together, so a duplicate row passes here and is left to
  // PassesValidation.
  std::set<std::string> inTable;
  for (const LocalizationRow& row : sheet().translationRows) inTable.insert(row.key);
  const std::set<std::string> asked(Kestrel::Distribution::LocKeys::All.begin(), Kestrel::Distribution::LocKeys::All.end());
  for (const std::string& key : asked) EXPECT_TRUE(inTable.contains(key)) << "no row for " << key;
  for (const std::string& key : inTable) EXPECT_TRUE(asked.contains(key)) << key << " is missing from LocKeys.h";
}

TEST_F(LocDataContractTest, TranslatesEveryTextAndKeepsItsPlaceholders) {
  const std::vector<std::string>& codes = sheet().languageCodes;
  // A multiset ignores order but keeps counts: "{0} of {1}" matches "{1}: {0}", while "{0} {0}"
  // does not match "{0}". An opening brace with no closing one after it adds nothing.
  const auto placeholders = [](const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
      if (std::size_t close = text.find('}', open); close != std::string::npos)
        found.insert(text.substr(open, close - open + 1));
    return found;
  };
  for (const LocalizationRow& row : sheet().translationRows) {
    // Fatal, because the loop below indexes the row by the column count.
    ASSERT_EQ(row.translations.size(), codes.size()) << row.key;
    // Column 0 is taken as the English text that the other columns are measured against.
    const std::string& english = row.translations[0];
    for (std::size_t column = 1; column < codes.size(); ++column) {
      const std::string& text = row.translations[column];
      if (!kSameAsEnglish.contains({row.key, codes[column]})) {
        // An empty cell would pass this comparison; validation is what reports it.
        EXPECT_NE(text, english) << row.key << " is English in " << codes[column];
      }
      EXPECT_EQ(placeholders(text), placeholders(english)) << row.key << " in " << codes[column];
    }
  }
  // The reverse check keeps the exception list from going stale: once a listed word gets its own
  // translation, its entry must go.
  for (const auto& [key, code] : kSameAsEnglish) {
    const auto row = std::find_if(sheet().translationRows.begin(), sheet().translationRows.end(),
                                  [&](const LocalizationRow& r) { return r.key == key; });
    const auto column = std::find(codes.begin(), codes.end(), code) - codes.begin();
    // Stops before the end iterator is dereferenced when a listed key has left the table.
    ASSERT_NE(row, sheet().translationRows.end()) << key;
    EXPECT_EQ(row->translations[static_cast<std::size_t>(column)], row->translations[0])
        << key << " in " << code << " is no longer the English word; drop it from the list";
  }
}

}  // namespace
