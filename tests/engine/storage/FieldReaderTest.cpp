/*
 * Feeds small JSON texts to a FieldReader and checks both the value each read returns and the
 * problem list it fills. A bad field never stops a read: the caller gets the fallback, a clamped
 * value or a shortened list, and the list gains an entry naming the field by its path. Closing
 * counts of problems matter as much as the named ones, since they catch reports that should not be
 * there.
 */
#include "engine/storage/FieldReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sc {
namespace {

using nlohmann::ordered_json;

constexpr const char* kFile = "assets/species/Clownfish.json";

// The problems one read produced, as "field: message".
class FieldReaderTest : public ::testing::Test {
 protected:
  // The parsed document and the problem list are fixture members, so both outlive the reader
  // returned here and the nested readers made from it.
  FieldReader readerOf(const char* text) {
    json = ordered_json::parse(text);
    return FieldReader(kFile, json, problems);
  }
  // Gives the first message recorded for the field. An empty result means no problem, which the
  // tests rely on in both directions.
  std::string problemAt(const std::string& field) const {
    for (const auto& problem : problems) {
      if (problem.field == field) return problem.message;
    }
    return "";
  }

  ordered_json json;
  std::vector<AssetProblem> problems;
};

TEST_F(FieldReaderTest, IntegersAreCheckedAndClamped) {
  // The fallback 9 lies inside 0 to 1000 and equals neither limit, so a result tells a fallback
  // from a clamp. 1e20 exceeds every 64-bit integer and 18446744073709551615 fits only an unsigned
  // one; both must clamp to 1000 rather than wrap.
  auto reader = readerOf(R"({"ok":5,"low":-3,"high":2000,"text":"7","fraction":2.5,"whole":3.0,"huge":1e20,
                             "beyond":18446744073709551615,"flag":true})");
  struct Case {
    const char* field;
    int expected;
    const char* problem;
  };
  const Case cases[] = {
      {"ok", 5, ""},
      {"missing", 9, ""},
      {"low", 0, "below the minimum 0"},
      {"high", 1000, "above the maximum 1000"},
      {"text", 9, "expected an integer, found string"},
      {"fraction", 9, "expected an integer, found 2.5"},
      {"whole", 3, ""},
      {"huge", 1000, "above the maximum"},
      {"beyond", 1000, "above the maximum"},
      {"flag", 9, "expected an integer, found boolean"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reader.integer(c.field, 9, 0, 1000), c.expected) << c.field;
    // Searching for an empty string always succeeds, so this line proves nothing for the rows that
    // expect no problem. The next check covers them by requiring a message exactly when one is
    // expected.
    EXPECT_NE(problemAt(c.field).find(c.problem), std::string::npos) << c.field << ": " << problemAt(c.field);
    EXPECT_EQ(problemAt(c.field).empty(), c.problem[0] == '\0') << c.field;
  }
  for (const auto& problem : problems) EXPECT_EQ(problem.file, kFile);
}

TEST_F(FieldReaderTest, NumbersTextsAndFlagsFallBackOnTheWrongType) {
  auto reader = readerOf(
      R"({"speed":2.5,"slow":-1,"fast":1e300,"count":4,"name":"Nemo","flag":true,"wrong":[1],"edge":0.7})");
  EXPECT_EQ(reader.number("speed", 1.0f, 0.0f, 100.0f), 2.5f);
  // As a double, 0.7 is slightly larger than 0.7f, so a comparison in double precision would
  // report a value that equals its limit.
  EXPECT_EQ(reader.number("edge", 0.0f, 0.0f, 0.7f), 0.7f) << "0.7 is not above 0.7f";
  EXPECT_EQ(reader.number("count", 1.0f, 0.0f, 100.0f), 4.0f);
  EXPECT_EQ(reader.number("slow", 1.0f, 0.0f, 100.0f), 0.0f);
  // Without explicit limits the value still has to fit a float: 1e300 becomes the largest finite
  // one, not infinity.
  EXPECT_EQ(reader.number("fast", 1.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(reader.number("name", 1.0f), 1.0f);
  EXPECT_EQ(reader.text("name", "x"), "Nemo");
  EXPECT_EQ(reader.text("speed", "x"), "x");
  EXPECT_TRUE(reader.boolean("flag", false));
  // A number is not taken as a flag. This is the read that reports "count", which was fine as a
  // number above.
  EXPECT_TRUE(reader.boolean("count", true));
  EXPECT_EQ(reader.text("absent", "fallback"), "fallback");
  EXPECT_TRUE(reader.array("wrong").is_array());
  EXPECT_TRUE(reader.array("speed").empty());

  for (const char* field : {"slow", "fast", "name", "count", "speed"}) {
    EXPECT_FALSE(problemAt(field).empty()) << field;
  }
  EXPECT_EQ(problems.size(), 6u) << "speed is misread twice";
}

TEST_F(FieldReaderTest, RequiredFieldsAreReportedOnlyWhenAbsent) {
  auto reader = readerOf(R"({"price":0})");
  EXPECT_TRUE(reader.require("price"));
  EXPECT_FALSE(reader.require("icon"));
  // Reading an absent field with a fallback adds no second entry, so the count below stays at one.
  EXPECT_EQ(reader.integer("icon", 3), 3);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], (AssetProblem{kFile, "icon", "required field is missing"}));
}

TEST_F(FieldReaderTest, NestedReadsReportTheirFullPath) {
  auto reader = readerOf(R"({"profile":{"speed":"fast","depth":{"min":-5}},
                             "keys":[{"x":1},7,{"x":"two"}],
                             "ids":[1,"b",3000,4],
                             "names":["a",2,"c"],
                             "weights":[0.5,"w",-2],
                             "flat":3})");
  FieldReader profile = reader.object("profile");
  EXPECT_EQ(profile.path(), "profile");
  EXPECT_EQ(profile.number("speed", 1.0f), 1.0f);
  EXPECT_EQ(profile.object("depth").integer("min", 0, 0, 10), 0);
  // A field that is no object yields an empty reader. The problem is recorded once for "flat", and
  // reads through that reader return their fallbacks silently.
  EXPECT_EQ(reader.object("flat").integer("anything", 6), 6);
  EXPECT_EQ(reader.object("absent").integer("anything", 8), 8);

  std::vector<FieldReader> keys = reader.objects("keys");
  // The 7 is dropped, yet the last element still reports as keys[2], its place in the JSON, though
  // it sits at index 1 here.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].integer("x", 0), 1);
  EXPECT_EQ(keys[1].integer("x", 0), 0);
  // A wrong type is left out while a number out of range stays, clamped: "b" disappears and 3000
  // becomes 100.
  EXPECT_EQ(reader.integers("ids", 0, 100), (std::vector<int>{1, 100, 4}));
  EXPECT_EQ(reader.texts("names"), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(reader.numbers("weights", 0.0f, 1.0f), (std::vector<float>{0.5f, 0.0f}));

  for (const char* field : {"profile.speed", "profile.depth.min", "flat", "keys[1]", "keys[2].x", "ids[1]", "ids[2]",
                            "names[1]", "weights[1]", "weights[2]"}) {
    EXPECT_FALSE(problemAt(field).empty()) << field;
  }
  EXPECT_EQ(problems.size(), 10u);
}

TEST_F(FieldReaderTest, CurvesComeFromKeyLists) {
  auto reader = readerOf(R"({"mass":[{"t":1,"v":10},{"t":0,"v":0,"in":0,"out":"Infinity"}],
                             "bad":[{"t":0,"v":1},{"t":1},{"t":2,"v":3,"out":"steep"},4],
                             "empty":[],
                             "word":"linear"})");
  AnimationCurve fallback = AnimationCurve::constant(0.0f, 1.0f, 42.0f);
  AnimationCurve mass = reader.curve("mass", fallback);
  ASSERT_EQ(mass.keys().size(), 2u);
  // The key at time 0 comes second in the text, so the curve must have sorted its keys by time.
  EXPECT_EQ(mass.keys()[0].time, 0.0f);
  EXPECT_TRUE(std::isinf(mass.keys()[0].outTangent));
  EXPECT_EQ(mass.keys()[1].value, 10.0f);
  EXPECT_TRUE(problems.empty());

  for (const char* field : {"bad", "empty", "word", "absent"}) {
    // One bad key rejects the whole curve, so "bad" gives the constant 42 despite its valid first
    // key. Its remaining keys are still checked, which is why three separate problems are expected
    // for it.
    EXPECT_EQ(reader.curve(field, fallback).evaluate(0.5f), 42.0f) << field;
  }
  for (const char* field : {"bad[1].v", "bad[2].out", "bad[3]", "empty", "word"}) {
    EXPECT_FALSE(problemAt(field).empty()) << field;
  }
  EXPECT_EQ(problems.size(), 5u);
}

TEST_F(FieldReaderTest, UnreadFieldsCanBeReported) {
  auto reader = readerOf(R"({"price":1,"prcie":2,"icon":"a"})");
  reader.integer("price", 0);
  reader.text("icon");
  // Requiring a field that was already read must not disturb the record of what was read; only the
  // misspelled name is left over.
  reader.require("price");
  reader.reportUnreadFields();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, "prcie");
}

TEST_F(FieldReaderTest, AnAssetThatIsNotAnObjectReadsAsEmpty) {
  auto reader = readerOf("[1,2]");
  EXPECT_EQ(reader.integer("price", 11), 11);
  ASSERT_EQ(problems.size(), 1u);
  // The problem concerns the whole asset and not a field, so its description goes straight from
  // the file name to the message.
  EXPECT_EQ(problems[0].describe(), std::string(kFile) + ": expected an object, found array");
}

}  // namespace
}  // namespace sc
