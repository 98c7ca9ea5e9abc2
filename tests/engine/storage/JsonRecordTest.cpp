/*
 * Checks how plain structs are turned into JSON text and back. A record describes itself through
 * one visit() template that passes each field's name and a reference to it, and the same function
 * serves both writing and reading. Reading merges into an existing record: fields that are absent
 * or of the wrong type keep their values, while text that does not parse to an object changes
 * nothing. The result is false in both failing cases, and the error text tells which field or line
 * was at fault.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace sc {
namespace {

struct LevelRecord {
  int level = 0;
  std::string name;
  std::vector<int> ids;
  // Not const, because a reader stores through the references it is given. The order of the calls
  // is the order of the fields in the text.
  template <class V>
  void visit(V& v) {
    v("level", level);
    v("name", name);
    v("ids", ids);
  }
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct CompletionRecord {
  int levelId = 0;
  bool isCompleted = false;
  // std::vector<bool> hands out proxy objects and no bool references, so its elements cannot be
  // read through a plain reference as those of ids can.
  std::vector<bool> fishUnlockedStatus;
  template <class V>
  void visit(V& v) {
    v("levelId", levelId);
    v("isCompleted", isCompleted);
    v("fishUnlockedStatus", fishUnlockedStatus);
  }
  friend bool operator==(const CompletionRecord&, const CompletionRecord&) = default;
};

struct StageRecord {
  std::vector<CompletionRecord> stageLevelsCompletionData;
  template <class V>
  void visit(V& v) {
    v("stageLevelsCompletionData", stageLevelsCompletionData);
  }
  friend bool operator==(const StageRecord&, const StageRecord&) = default;
};

// The gap and the negative value show that the enumerator's number is stored and not its position:
// Hungry is written as 2, Angry as -1.
enum class Mood { Calm = 0, Hungry = 2, Angry = -1 };

struct Profile {
  float speed = 1.0f;
  Mood mood = Mood::Calm;
  template <class V>
  void visit(V& v) {
    v("speed", speed);
    v("mood", mood);
  }
  friend bool operator==(const Profile&, const Profile&) = default;
};

// Fields deliberately declared out of alphabetical order.
struct MixedRecord {
  std::string zeta = "z";
  double alpha = 0.1;
  float tenth = 0.1f;
  // Small enough to be written with an exponent, as 1e-07.
  float tiny = 1e-7f;
  float half = 1.5f;
  // Written as 2.0 and not 2, so a float stays recognisable as one in the text.
  float whole = 2.0f;
  // Is 1099511627776, which does not fit in 32 bits.
  long long big = 1LL << 40;
  Profile profile;
  std::optional<int> maybe;
  std::vector<std::string> tags;
  std::vector<Profile> profiles;
  template <class V>
  void visit(V& v) {
    v("zeta", zeta);
    v("alpha", alpha);
    v("tenth", tenth);
    v("tiny", tiny);
    v("half", half);
    v("whole", whole);
    v("big", big);
    v("profile", profile);
    v("maybe", maybe);
    v("tags", tags);
    v("profiles", profiles);
  }
  friend bool operator==(const MixedRecord&, const MixedRecord&) = default;
};

struct FloatRecord {
  float value = 0.0f;
  template <class V>
  void visit(V& v) {
    v("value", value);
  }
};

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithoutWhiteSpace) {
  LevelRecord named{12, "Reef \"North\"\n", {3, 1, 2}};
  StageRecord stage{{{1, true, {true, false}}, {2, false, {}}}};
  MixedRecord filled;
  filled.maybe = 5;
  filled.tags = {"a b", "ü"};
  filled.profiles = {{0.25f, Mood::Hungry}, {3.0f, Mood::Angry}};
  FloatRecord notANumber{std::numeric_limits<float>::quiet_NaN()};

  // The text is made while the table is built, so records of different types can share one table.
  struct Case {
    const char* name;
    std::string written;
    const char* expected;
  };
  // The float 0.1f has to appear as 0.1, the shortest text that reads back to the same float, and
  // not with the longer digits it gets when widened to double. JSON has no NaN, so that becomes
  // null.
  const Case cases[] = {
      {"defaults", json_record::write(LevelRecord{}), R"({"level":0,"name":"","ids":[]})"},
      {"filled", json_record::write(named), R"({"level":12,"name":"Reef \"North\"\n","ids":[3,1,2]})"},
      {"empty nested array", json_record::write(StageRecord{}), R"({"stageLevelsCompletionData":[]})"},
      {"nested records",
       json_record::write(stage),
       R"({"stageLevelsCompletionData":[{"levelId":1,"isCompleted":true,"fishUnlockedStatus":[true,false]},)"
       R"({"levelId":2,"isCompleted":false,"fishUnlockedStatus":[]}]})"},
      {"mixed defaults",
       json_record::write(MixedRecord{}),
       R"({"zeta":"z","alpha":0.1,"tenth":0.1,"tiny":1e-07,"half":1.5,"whole":2.0,"big":1099511627776,)"
       R"("profile":{"speed":1.0,"mood":0},"maybe":null,"tags":[],"profiles":[]})"},
      {"mixed filled",
       json_record::write(filled),
       R"({"zeta":"z","alpha":0.1,"tenth":0.1,"tiny":1e-07,"half":1.5,"whole":2.0,"big":1099511627776,)"
       R"("profile":{"speed":1.0,"mood":0},"maybe":5,"tags":["a b","ü"],)"
       R"("profiles":[{"speed":0.25,"mood":2},{"speed":3.0,"mood":-1}]})"},
      {"not a number", json_record::write(notANumber), R"({"value":null})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

TEST(JsonRecord, InvalidUtf8IsReplacedNotFatal) {
  // The byte FF cannot occur in UTF-8 and is replaced by the three bytes of U+FFFD. The space
  // after it also ends the hex escape, which would otherwise swallow the b.
  LevelRecord record{1, std::string("bad \xFF byte"), {}};
  EXPECT_EQ(json_record::write(record), "{\"level\":1,\"name\":\"bad \xEF\xBF\xBD byte\",\"ids\":[]}");
}

TEST(JsonRecord, ReadingWhatWasWrittenGivesTheSameRecord) {
  MixedRecord original;
  original.zeta = "changed";
  original.alpha = -1e300;
  original.tenth = 3.4028235e38f;
  original.maybe = -9;
  original.tags = {"x"};
  original.profile = {7.5f, Mood::Angry};
  original.profiles = {{0.1f, Mood::Hungry}};
  MixedRecord copy;
  // Values already present, here and in error, must be replaced or cleared by a successful read.
  copy.maybe = 1;
  std::string error = "stale";
  ASSERT_TRUE(json_record::read(json_record::write(original), copy, &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(copy, original);

  StageRecord stage{{{4, true, {false, true, true}}}};
  StageRecord stageCopy;
  ASSERT_TRUE(json_record::read(json_record::write(stage), stageCopy));
  EXPECT_EQ(stageCopy, stage);
}

TEST(JsonRecord, EveryFloatReadsBackBitForBit) {
  std::mt19937 random(1234);
  for (int sample = 0; sample < 20000; ++sample) {
    std::uint32_t bits = random();
    float value;
    // Copying the bytes gives the float with exactly this bit pattern, denormals and negative zero
    // among them.
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaN have no JSON number to come back from.
    if (!std::isfinite(value)) continue;
    FloatRecord written{value};
    FloatRecord read;
    ASSERT_TRUE(json_record::read(json_record::write(written), read));
    // Compares bytes because == would take 0.0 and -0.0 for equal.
    ASSERT_EQ(std::memcmp(&read.value, &value, sizeof value), 0) << json_record::write(written);
  }
}

TEST(JsonRecord, MissingAndUnknownFieldsLeaveTheRecordAlone) {
  LevelRecord record{5, "kept", {9}};
  std::string error;
  // Neither the missing level and ids nor the unknown nested field counts as an error.
  EXPECT_TRUE(json_record::read(R"({"name":"new","extra":{"deep":[1,2]}})", record, &error));
  EXPECT_EQ(record, (LevelRecord{5, "new", {9}}));
  EXPECT_EQ(error, "");
}

TEST(JsonRecord, FieldOfTheWrongTypeKeepsItsValueAndIsNamed) {
  struct Case {
    const char* text;
    const char* namedField;
  };
  // An int field takes neither a fraction nor 3000000000, which is above 2147483647. One wrong
  // element rejects the whole ids array, so the record keeps {4} and does not end up with {1,3}.
  // The name is still read each time, so one fault does not stop the rest.
  const Case cases[] = {
      {R"({"level":"seven","name":"read"})", "'level'"},
      {R"({"level":7.5,"name":"read"})", "'level'"},
      {R"({"level":3000000000,"name":"read"})", "'level'"},
      {R"({"level":null,"name":"read"})", "'level'"},
      {R"({"ids":[1,"2",3],"name":"read"})", "'ids[1]'"},
      {R"({"ids":{"0":1},"name":"read"})", "'ids'"},
  };
  for (const Case& c : cases) {
    LevelRecord record{1, "before", {4}};
    std::string error;
    EXPECT_FALSE(json_record::read(c.text, record, &error)) << c.text;
    EXPECT_NE(error.find(c.namedField), std::string::npos) << c.text << " -> " << error;
    EXPECT_EQ(record, (LevelRecord{1, "read", {4}})) << c.text;
  }

  MixedRecord mixed;
  std::string error;
  EXPECT_FALSE(json_record::read(
      R"({"profile":{"speed":"fast","mood":2},"profiles":[{"speed":true}],"maybe":"x","zeta":"read"})", mixed, &error));
  EXPECT_EQ(mixed.profile, (Profile{1.0f, Mood::Hungry})) << "a nested record keeps its own good fields";
  // Unlike an array of ints, an array of records survives a wrong field inside an element: the
  // element is added and its speed stays at the default 1.0.
  EXPECT_EQ(mixed.profiles, std::vector<Profile>{Profile{}}) << "so does a record inside an array";
  EXPECT_FALSE(mixed.maybe.has_value());
  EXPECT_EQ(mixed.zeta, "read");
  for (const char* field : {"'profile.speed'", "'profiles[0].speed'", "'maybe'"}) {
    EXPECT_NE(error.find(field), std::string::npos) << field << " in " << error;
  }

  CompletionRecord completion;
  // The numbers 1 and 0 do not pass for true and false, neither as a field nor inside an array.
  EXPECT_FALSE(json_record::read(R"({"isCompleted":1,"fishUnlockedStatus":[0]})", completion, &error));
  EXPECT_EQ(completion, CompletionRecord{});
}

TEST(JsonRecord, TextThatIsNotAnObjectChangesNothing) {
  // The list holds empty and cut text, text after the closing brace, values that are no object,
  // and numbers too large for a double. Such a number spoils the whole text, even when only one
  // field holds it.
  for (const char* text : {"", "{\"level\":1,", "{\"level\":1}}", "[1,2]", "null", "not json", "1e400",
                           "{\"level\":-1e400}", "{\"ids\":[1e999]}"}) {
    LevelRecord record{2, "unchanged", {1}};
    std::string error;
    EXPECT_FALSE(json_record::read(text, record, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(record, (LevelRecord{2, "unchanged", {1}})) << text;
  }
  std::string error;
  LevelRecord record;
  json_record::read("{\n\"level\": 1,\n}", record, &error);
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
}

}  // namespace
}  // namespace sc
