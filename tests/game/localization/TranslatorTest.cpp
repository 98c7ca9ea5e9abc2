/*
 * Checks when a Translator writes into the text element beside it and which text it picks. The
 * table is written first, then a label is built with its options set before its hooks run, and a
 * frame lets the start hook write. After that, enabling the object or changing the language can
 * rewrite it, depending on its flags and on whether it is active. The last tests cover a world
 * without a table and the alignment for right-to-left text.
 */
#include "ui/localization/Translator.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "tests/game/localization/LocalizationTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Kestrel::Distribution::Localization;
using Kestrel::Distribution::Translator;
using localization_test::LocalizationWorld;
using localization_test::sheetJson;

// The defaults describe a translator that writes at start only, into a rich text element. Tests
// name just the fields that differ, and fields left out keep these values.
struct TranslatorOptions {
  bool atStart = true;
  bool onEnable = false;
  bool richText = true;
};

class TranslatorTest : public LocalizationWorld {
 protected:
  TranslatorTest() {
    useTable(sheetJson({"EN", "FR", "HE"}, {{"play", {"Play", "Jouer", "שחקו"}}, {"wide", {"Mm", "WWWW", "x"}}}));
  }

  // Built the way a scene builds it: fields set before the hooks run.
  Translator& makeTranslator(TranslatorOptions options = {}, const char* key = "play") {
    // The scope lasts until the function returns. A translator with _onEnable has therefore
    // written its text when the caller receives it, while one with only _atStart still shows the
    // layout text until a frame has run.
    sc::ConstructionScope scope(world);
    sc::GameObject& object = world.createObject("Label");
    sc::Text& text = object.addComponent<sc::Text>();
    text.setText("layout text");
    text.setRichText(options.richText);
    Translator& translator = object.addComponent<Translator>();
    translator.key = key;
    translator._atStart = options.atStart;
    translator._onEnable = options.onEnable;
    return translator;
  }
  static std::string shown(const Translator& translator) {
    return translator.gameObject().getComponent<sc::Text>()->text();
  }
};

TEST_F(TranslatorTest, WritesItsTextWhenStarted) {
  Translator& translator = makeTranslator();
  EXPECT_EQ(shown(translator), "layout text");
  runFrames(1);
  EXPECT_EQ(shown(translator), "Play");
}

TEST_F(TranslatorTest, WritesOnEnableOnlyWhenAskedAndAtStartOnlyWhenAsked) {
  Translator& onEnable = makeTranslator({.atStart = false, .onEnable = true});
  Translator& neither = makeTranslator({.atStart = false, .onEnable = false});
  // Checked before any frame, so the text can only come from the enable hook.
  EXPECT_EQ(shown(onEnable), "Play");
  runFrames(1);
  EXPECT_EQ(shown(neither), "layout text");

  // Assigning the forced language does not rewrite the labels by itself. Each one is switched off
  // and on, and only the one with _onEnable picks up the French text.
  Localization::forcedLanguage = "FR";
  onEnable.gameObject().setActive(false);
  neither.gameObject().setActive(false);
  onEnable.gameObject().setActive(true);
  neither.gameObject().setActive(true);
  EXPECT_EQ(shown(onEnable), "Jouer");
  EXPECT_EQ(shown(neither), "layout text");
}

TEST_F(TranslatorTest, TranslateAllRewritesEveryActiveTranslator) {
  Translator& first = makeTranslator();
  // Writing at start is off, yet this one must still follow the language change, because the flags
  // govern the hooks and not TranslateAll. The hidden one has the same flag and is skipped for
  // being inactive.
  Translator& second = makeTranslator({.atStart = false}, "wide");
  Translator& hidden = makeTranslator({.atStart = false});
  hidden.gameObject().setActive(false);
  runFrames(1);

  Localization::SetLanguage("FR");
  EXPECT_EQ(shown(first), "Jouer");
  EXPECT_EQ(shown(second), "WWWW");
  EXPECT_EQ(shown(hidden), "layout text");
}

TEST_F(TranslatorTest, PrefersTheRichTextElementAndFallsBackToThePlainOne) {
  Translator& plainOnly = makeTranslator({.richText = false});
  runFrames(1);
  EXPECT_EQ(shown(plainOnly), "Play");

  sc::GameObject& both = world.createObject("Both");
  // The plain element is added first, so picking simply the first text found would fail here. The
  // plain one has to stay empty.
  sc::Text& plain = both.addComponent<sc::Text>();
  plain.setRichText(false);
  sc::Text& rich = both.addComponent<sc::Text>();
  both.addComponent<Translator>().key = "play";
  runFrames(1);
  EXPECT_EQ(rich.text(), "Play");
  EXPECT_EQ(plain.text(), "");

  sc::GameObject& bare = world.createObject("Bare");
  bare.addComponent<Translator>().key = "play";
  runFrames(1);  // nothing to write into, and no fault either
}

TEST_F(TranslatorTest, KeepsItsDefaultTextWhileThereIsNoTable) {
  // Resets the statics and then loads from a folder that does not exist, which takes away the
  // table the fixture wrote.
  localization_test::startInEnglish();
  assets.load(folder.path() / "absent");
  Translator& translator = makeTranslator();
  // Changed after the translator was built. That "layout text" comes back shows that the
  // translator remembered the text it was built with and writes it back when there is no
  // translation.
  translator.gameObject().getComponent<sc::Text>()->setText("changed");
  runFrames(1);
  EXPECT_EQ(shown(translator), "layout text");
}

// Only the horizontal side changes: TopLeft becomes TopRight for Hebrew, BottomRight becomes
// BottomLeft for English, and centred text moves to a side too. Arabic goes left, in line with
// only "HE" counting as right to left.
TEST_F(TranslatorTest, AlignsRightForHebrewAndLeftOtherwiseKeepingTheRow) {
  Translator& translator = makeTranslator();
  sc::Text& text = *translator.gameObject().getComponent<sc::Text>();
  struct Case {
    sc::UiAlignment before;
    const char* language;
    sc::UiAlignment after;
  };
  const Case cases[] = {
      {sc::UiAlignment::Center, "HE", sc::UiAlignment::Right},
      {sc::UiAlignment::TopLeft, "HE", sc::UiAlignment::TopRight},
      {sc::UiAlignment::BottomRight, "EN", sc::UiAlignment::BottomLeft},
      {sc::UiAlignment::Top, "AR", sc::UiAlignment::TopLeft},
  };
  for (const Case& c : cases) {
    text.setAlignment(c.before);
    Localization::SetLanguage(c.language);
    translator.UpdateRightToLeft();
    EXPECT_EQ(text.alignment(), c.after) << c.language;
  }
}

}  // namespace
