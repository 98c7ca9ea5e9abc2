/*
 * Loads folders of JSON files into a database and checks how assets are named, grouped and
 * reported when something is wrong. Each test starts with the same temporary tree, which mixes
 * good files with a duplicate name, a broken file and entries that must be skipped. A load
 * replaces whatever was there before, and its return value is false when it met problems.
 */
#include "engine/storage/AssetDatabase.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

using test::TempDirectory;

class AssetDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.write("species/Angelfish.json", R"({"price": 5})");
    tree.write("species/Clownfish.json", R"({"price": 7})");
    tree.write("decorations/Clownfish.json", R"({"kind": "statue"})");
    tree.write("levels/funnels/Main.json", R"({"templates": []})");
    tree.write("Tuning.json", R"([1, 2])");
    tree.write("broken/Bad.json", "{\n  \"a\": 1,\n  \n}");
    tree.write("sounds/list.txt", "not an asset");
    tree.write(".drafts/Hidden.json", "{}");
    tree.write("species/.Backup.json", "{}");
  }

  TempDirectory tree;
  AssetDatabase database;
};

TEST_F(AssetDatabaseTest, NamesAssetsByStemAndKindsByFolder) {
  // The result is ignored because this tree has two faulty files; the good ones must be usable all
  // the same.
  database.load(tree.path());
  EXPECT_EQ(database.kindOf("Angelfish"), "species");
  EXPECT_EQ(database.kindOf("Main"), "levels/funnels");
  EXPECT_EQ(database.kindOf("Tuning"), "");
  // An unknown name reads the same as an asset in the root folder. Use has or json to tell them
  // apart.
  EXPECT_EQ(database.kindOf("Nothing"), "");
  // The Clownfish in this folder is missing because the name was already taken by the one in
  // decorations.
  EXPECT_EQ(database.names("species"), (std::vector<std::string>{"Angelfish"}));
  EXPECT_EQ(database.names("levels/funnels"), (std::vector<std::string>{"Main"}));
  EXPECT_TRUE(database.names("missing").empty());
  // Kinds come sorted, and folders that gave no asset, such as broken and sounds, are absent.
  EXPECT_EQ(database.kinds(), (std::vector<std::string>{"", "decorations", "levels/funnels", "species"}));

  ASSERT_NE(database.json("Angelfish"), nullptr);
  EXPECT_EQ((*database.json("Angelfish"))["price"], 5);
  EXPECT_TRUE(database.json("Tuning")->is_array());
  EXPECT_EQ(database.json("Nothing"), nullptr);
  // generic_string uses forward slashes on each platform, so paths compare equal everywhere.
  EXPECT_EQ(database.fileOf("Angelfish"), (tree.path() / "species/Angelfish.json").generic_string());
  EXPECT_FALSE(database.has("Hidden"));
  EXPECT_FALSE(database.has("Backup"));
  EXPECT_FALSE(database.has("list"));
}

TEST_F(AssetDatabaseTest, ReportsDuplicateNamesAndBrokenFiles) {
  EXPECT_FALSE(database.load(tree.path()));
  ASSERT_EQ(database.problems().size(), 2u);

  // Files load in path order, so the first of two same-named files is the one kept.
  const AssetProblem& broken = database.problems()[0];
  EXPECT_EQ(broken.file, (tree.path() / "broken/Bad.json").generic_string());
  EXPECT_NE(broken.message.find("line 4"), std::string::npos) << broken.message;
  EXPECT_FALSE(database.has("Bad"));

  const AssetProblem& duplicate = database.problems()[1];
  // The problem is filed under the later file, which is the one left out, and its message points
  // to the one kept.
  EXPECT_EQ(duplicate.file, (tree.path() / "species/Clownfish.json").generic_string());
  EXPECT_NE(duplicate.message.find("decorations/Clownfish.json"), std::string::npos) << duplicate.message;
  EXPECT_EQ(database.kindOf("Clownfish"), "decorations");
}

TEST_F(AssetDatabaseTest, LoadingAgainStartsOver) {
  database.load(tree.path());
  TempDirectory other;
  other.write("skins/Red.json", "{}");
  // True this time, so the problems of the first load do not count against the second.
  EXPECT_TRUE(database.load(other.path()));
  EXPECT_TRUE(database.problems().empty());
  EXPECT_FALSE(database.has("Angelfish"));
  EXPECT_TRUE(database.has("Red"));

  // A missing folder counts as one problem and still empties the database, so the assets of the
  // last good load are gone as well.
  EXPECT_FALSE(database.load(other.path() / "absent"));
  ASSERT_EQ(database.problems().size(), 1u);
  EXPECT_FALSE(database.has("Red"));
}

}  // namespace
}  // namespace sc
