// The stand-in advertisement on its real layout, over the simulated services: it shows while an
// advertisement plays with the seconds left, and where the player is asked its buttons decide
// whether a video's reward follows.

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/AdOverlay.h"
#include "goals/AdOverlayBuilder.h"
#include "tests/game/services/ServicesTestSupport.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Brindle::UI::AdOverlay;
using Kestrel::Distribution::Localization;
using services_test::ServicesWorld;
namespace Keys = Kestrel::Distribution::LocKeys;

// The overlay built on a canvas, over services that start without delay and play advertisements of
// three seconds. rewardedMode is pasted into the JSON unescaped, so it has to be a plain mode
// name.
struct OverlayWorld {
  explicit OverlayWorld(const std::string& rewardedMode)
      : services(R"({"initDelay": 0, "ads": {"rewarded": ")" + rewardedMode + R"(", "duration": 3.0}})") {
    sc::Canvas& canvas = services.world.createObject("Canvas").addComponent<sc::Canvas>();
    Brindle::UI::buildAdOverlay(services.world, canvas.rectTransform());
    overlay = services.world.findObjectOfType<AdOverlay>(true);
    // This frame lets the services initialise before a test asks for an advertisement.
    services.runFrames(1);
  }

  bool shown() const { return overlay->content->activeInHierarchy(); }
  // Looks at the whole hierarchy, so a button that is active itself but sits inside hidden content
  // does not count as offered.
  bool offered(const sc::Ref<sc::Button>& button) const { return button->gameObject().activeInHierarchy(); }
  std::string countdown() const { return overlay->countdown->text(); }

  // The order of the members matters: binding takes services.world and assets, so both must be
  // built before it and destroyed after it.
  sc::AssetDatabase assets;
  ServicesWorld services;
  Brindle::Gameplay::RuntimeBinding binding{services.world, assets};
  AdOverlay* overlay = nullptr;
};

TEST(AdOverlayTest, AskedTheFinishButtonPaysTheVideoAndTheCloseButtonEndsItWithoutPay) {
  // Each button gets its own world, so the second round does not start from an advertisement that
  // has already been answered.
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "finish" : "close");
    OverlayWorld screen("ask");
    ASSERT_NE(screen.overlay, nullptr);
    EXPECT_FALSE(screen.shown());
    std::optional<bool> paid;
    // paid stays empty until the video is decided, which keeps "no answer yet" apart from "not
    // paid".
    screen.services.sdk().ShowRewardedVideo([&](bool watched) { paid = watched; }, "Revive");
    screen.services.runFrames(1);
    ASSERT_TRUE(screen.shown());
    EXPECT_TRUE(screen.overlay->videoMark->activeSelf());
    EXPECT_TRUE(screen.offered(screen.overlay->finishButton));
    EXPECT_TRUE(screen.offered(screen.overlay->closeButton));
    EXPECT_EQ(screen.countdown(), Localization::GetTranslationWith(Keys::AdEndsIn, "3"));
    screen.services.runSeconds(1.2);
    // About 1.8 of the three seconds are left and the text says 2, so a started second still
    // counts and is not cut off.
    EXPECT_EQ(screen.countdown(), Localization::GetTranslationWith(Keys::AdEndsIn, "2"));
    // The video is still running, so the answer that follows can only come from the button.
    EXPECT_FALSE(paid.has_value());
    (finish ? screen.overlay->finishButton : screen.overlay->closeButton)->onClick.raise();
    // No frame has run since the click: the answer arrives within the raise, while hiding the
    // overlay is only checked a frame later.
    EXPECT_EQ(paid, std::optional<bool>(finish));
    screen.services.runFrames(1);
    EXPECT_FALSE(screen.shown());
  }
}

TEST(AdOverlayTest, NotAskedItOnlyShowsTheCountdownUntilTheVideoEnds) {
  OverlayWorld screen("success");
  std::optional<bool> paid;
  screen.services.sdk().ShowRewardedVideo([&](bool watched) { paid = watched; }, "Revive");
  screen.services.runFrames(1);
  ASSERT_TRUE(screen.shown());
  EXPECT_FALSE(screen.offered(screen.overlay->finishButton));
  EXPECT_FALSE(screen.offered(screen.overlay->closeButton));
  // Together with the frame already run this goes just past the three-second length, enough for
  // the reward to arrive and the overlay to hide.
  screen.services.runSeconds(3.0);
  EXPECT_EQ(paid, std::optional<bool>(true));
  EXPECT_FALSE(screen.shown());

  // An interstitial is a plain advertisement: no play sign.
  screen.services.sdk().ShowInterstitial([] {}, "End of level");
  screen.services.runFrames(1);
  ASSERT_TRUE(screen.shown());
  EXPECT_FALSE(screen.overlay->videoMark->activeSelf());
}

}  // namespace
