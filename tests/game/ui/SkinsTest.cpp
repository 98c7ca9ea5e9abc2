// The skins between levels and in the changing room, with skins of levels 1, 5 and 10: the
// progress bar towards the next skin, the unlock popup and its videos, the changing room's door,
// the skin cards, equipping on the podium, and the podium turned by a drag.

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "data/SkinsDataScriptableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "services/PylonHandler.h"
#include "tests/support/FreshStaticState.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/shop/CharacterPodiumController.h"
#include "ui/shop/ShopSceneBuilder.h"
#include "ui/shop/ShopUIController.h"
#include "ui/shop/SkinButton.h"
#include "ui/skins/ShopButtonController.h"
#include "ui/skins/SkinRules.h"
#include "ui/skins/SkinScreensBuilder.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/skins/SkinUnlockProgressPanelController.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/ScreenEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::Shop::ChangingRoomController;
using Brindle::Shop::SkinButton;
using Brindle::UI::ShopButtonController;
using Brindle::UI::SkinRules;
using Brindle::UI::SkinUnlockPopupController;
using Brindle::UI::SkinUnlockProgressPanelController;
using Kestrel::Distribution::PylonHandler;
namespace Keys = Brindle::Data::PrefsKeys;

// Plays the skin features through a stepped world, with taps and drags queued as pointer input and
// game events raised by hand. The shared fixture answers rewarded videos itself and logs the skin
// events in the order they arrive, so a test can compare whole sequences. One group of tests
// builds the progress panel, the popup and the shop door on a game canvas; the other builds the
// changing room instead. Both read the current level and the shop setting from static state, which
// has to be set before the screens are built or the event is raised. What the player owns and
// wears is checked in the key-value store.
constexpr float kSkinFrame = 1.0f / 60.0f;

// Makes one skin for each level given, numbered by its place in the list. The names, pictures and
// visuals carry that number, and the red of the shirt rises by 0.1 a skin, so no two of these
// short lists' looks are the same.
Brindle::Data::SkinsDataScriptableObject skinsOfLevels(std::vector<int> levels) {
  Brindle::Data::SkinsDataScriptableObject skins;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    Brindle::Data::SkinData skin;
    skin.Name = "skin_" + std::to_string(i);
    skin.UnlockLevel = levels[i];
    skin.Icon = skin.IconFull = "portraits/Test" + std::to_string(i);
    skin.Visual = "Skin/Test" + std::to_string(i);
    skin.Look.shirt = {0.1f * static_cast<float>(i), 0.5f, 0.5f};
    skins._skinDatas.push_back(skin);
  }
  return skins;
}

TEST(SkinRulesTest, TheBarRunsFromThePreviousSkinsLevelToTheNextOnes) {
  const auto skins = skinsOfLevels({1, 5, 10});
  struct Case {
    int level;
    int target;
    float progress;
  };
  // The target is the first skin whose level is still above the player's, and the bar measures
  // from the level of the skin before it. Level 3 lies between 1 and 5, so (3 - 1) / (5 - 1) =
  // 0.5; level 7 lies between 5 and 10, so 2 / 5 = 0.4. Reaching level 5 exactly moves the target
  // on to skin 2 with an empty bar.
  const Case cases[] = {{1, 1, 0.0f}, {3, 1, 0.5f}, {5, 2, 0.0f}, {7, 2, 0.4f}, {9, 2, 0.8f}, {10, SkinRules::kNoSkin, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(SkinRules::NextToUnlock(skins.SkinDatas(), c.level), c.target);
    // Past the last skin there is no target to measure, and kNoSkin must not be used as an index.
    if (c.target != SkinRules::kNoSkin) {
      EXPECT_FLOAT_EQ(SkinRules::Progress(skins.SkinDatas(), c.target, c.level), c.progress);
    }
  }
  // Skin 0 is never locked; the others until their level.
  EXPECT_FALSE(SkinRules::IsLocked(skins.SkinDatas(), 0, 1));
  EXPECT_TRUE(SkinRules::IsLocked(skins.SkinDatas(), 2, 9));
  EXPECT_FALSE(SkinRules::IsLocked(skins.SkinDatas(), 2, 10));
  // Two skins of one level: empty below it, full from it, never a division by nothing.
  const auto twins = skinsOfLevels({1, 4, 4});
  // Skin 2 and the skin before it both unlock at level 4, so the span is 4 - 4 = 0 and the usual
  // quotient has no value.
  EXPECT_FLOAT_EQ(SkinRules::Progress(twins.SkinDatas(), 2, 3), 0.0f);
  EXPECT_FLOAT_EQ(SkinRules::Progress(twins.SkinDatas(), 2, 4), 1.0f);
}

// Shared ground for the screen and changing room tests: a world with three skins, a scripted video
// service and a log of the skin events. Tests choose which screens to build, since the constructor
// builds none.
class SkinsTest : public sc::test::FreshStaticState {
 protected:
  SkinsTest() {
    // Set before a test builds its screens; the test without the shop turns it off again first.
    RemoteConfigLoader::ShopConfig.IsEnabled = true;
    // The shop scene is registered with a builder that does nothing, so its name is known to the
    // world without a room being built.
    world.addScene(Brindle::UI::FeatureScenes::kShop, [](sc::World&, sc::Scene&) {});
    world.input().setScreenSize({540.0f, 960.0f});
    // The request is noted before it is answered, so failed videos count in placements too. The
    // answer comes at once, inside the call, so the outcome of a tap can be checked as soon as tap
    // returns.
    rewarded = PylonHandler::OnRewardedRequested.subscribe([this](const std::function<void(bool)>& done, const std::string& placement) {
      placements.push_back(placement);
      done(videoSucceeds);
    });
    unlocked = SkinUnlockProgressPanelController::OnSkinUnlocked.subscribe([this](int skin) { heard.push_back("unlocked " + std::to_string(skin)); });
    lost = SkinUnlockPopupController::OnSkinLost.subscribe([this] { heard.push_back("lost"); });
    bought = SkinUnlockPopupController::OnSkinBought.subscribe([this](int skin) { heard.push_back("bought " + std::to_string(skin)); });
    roomBought = ChangingRoomController::OnSkinBought.subscribe([this](int skin) { heard.push_back("room bought " + std::to_string(skin)); });
    equipped = ChangingRoomController::OnSkinEquipped.subscribe(
        [this](int skin, bool withFX) { heard.push_back("equipped " + std::to_string(skin) + (withFX ? " with effects" : "")); });
  }
  // The world is declared first and would be the last of these members to be destroyed. Shutting
  // it down here happens while the binding, the assets and the skins still exist.
  ~SkinsTest() override { world.shutdown(); }

  void buildGameScreens() {
    sc::ConstructionScope scope(world);
    sc::Canvas& canvas = world.createObject("GameCanvas").addComponent<sc::Canvas>();
    canvas.setMatchWidthOrHeight(0.0f);
    sc::RectTransform& screens = canvas.rectTransform().addChild("Screens");
    // Anchors from corner to corner stretch both containers over the whole canvas.
    screens.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    sc::RectTransform& popups = canvas.rectTransform().addChild("Popups");
    popups.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    parts = Brindle::UI::buildSkinScreens(world, screens, popups, skins);
  }

  // The level on screen counts from 1 and the event's index from 0, so level 7 is raised as 6. The
  // static level is set first because the listeners read it while the event is being raised.
  void loadLevel(int level) {
    GameController::_currentUILevel = level;
    GameController::OnLevelLoaded.raise(level - 1);
  }

  // Runs whole frames until the time is used up, so it may go slightly over. Tests that wait for
  // an animation to end add a small margin to its length.
  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kSkinFrame) world.step(kSkinFrame);
  }

  // Taps the named control at its centre, or returns false without any input when it cannot be
  // found as tappable. Press and release get a step each, so the interface sees them as two
  // separate moments.
  bool tap(const std::string& name) {
    const std::optional<sc::Vec2> centre = world.system<sc::UiEventSystem>().findTappable(name);
    if (!centre) return false;
    world.input().queuePointerDown(*centre);
    world.step(kSkinFrame);
    world.input().queuePointerUp();
    world.step(kSkinFrame);
    return true;
  }

  // The handles in parts are filled by buildGameScreens, so these shortcuts may be used only after
  // it.
  SkinUnlockProgressPanelController& panel() { return *parts.progressPanel.get(); }
  SkinUnlockPopupController& popup() { return *parts.popup.get(); }
  ShopButtonController& door() { return *parts.shopButton.get(); }
  std::string percentText() { return panel().progressText->text(); }
  float doorX() { return door()._rectTransform->anchoredPosition().x; }
  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  sc::World world;
  sc::AssetDatabase assets;
  // Members are set up in the order written, so the world and the assets must stand above the
  // binding that takes them.
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  Brindle::Data::SkinsDataScriptableObject skins = skinsOfLevels({1, 5, 10});
  Brindle::UI::SkinScreensParts parts;
  // Read at the moment a video is requested, so a test can change it between two taps.
  bool videoSucceeds = true;
  std::vector<std::string> placements;
  std::vector<std::string> heard;
  // The handlers write to the lists above. Being declared last, the connections are released
  // before those lists are destroyed.
  sc::ScopedConnection rewarded, unlocked, lost, bought, roomBought, equipped;
};

TEST_F(SkinsTest, ALoadedLevelShowsHowFarTheNextSkinIsAndTheBarShowsFromLevelThree) {
  struct Case {
    int level;
    const char* text;  // after the load
    bool shown;        // once the aquarium has closed
  };
  // At level 1 the text is already worked out but the bar stays hidden, as it starts at level
  // three. At level 10 no skin is left, so there is neither text nor bar.
  const Case cases[] = {{1, "0%", false}, {3, "50%", true}, {7, "40%", true}, {10, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    buildGameScreens();
    runSeconds(0.1f);
    EXPECT_FALSE(panel().IsShown()) << "hidden when created";
    loadLevel(c.level);
    // Read with no step in between: the load itself writes the text, even while the panel is
    // hidden.
    EXPECT_EQ(percentText(), c.text);
    Brindle::UI::ScreenEvents::OnHideAquarium.raise();
    EXPECT_EQ(panel().IsShown(), c.shown);
    GameController::OnLevelStarted.raise();
    EXPECT_FALSE(panel().IsShown()) << "a level is played without it";
    // Each level gets newly built screens, so the old canvas must go before the next pass builds
    // another of the same name.
    world.destroyImmediately(*world.findObject("GameCanvas"));
  }
  // This holds for level 10 too: a new panel that first hears of level 10 announces nothing,
  // unlike one that was already running towards skin 2, as in the next test.
  EXPECT_TRUE(heard.empty()) << "no bar was full";
}

TEST_F(SkinsTest, ReachingTheLastSkinsLevelFillsTheBarOffersTheSkinAndHidesThePanel) {
  buildGameScreens();
  runSeconds(0.1f);
  loadLevel(7);
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  EXPECT_FLOAT_EQ(panel().fillSlider->value(), 0.4f);
  GameController::OnLevelStarted.raise();
  // No step has run since the level started, so the door jumps out at once. Its way back is
  // animated and needs time.
  EXPECT_FLOAT_EQ(doorX(), 2.5f * door().startAnchoredPosition.x) << "out of sight while a level is played";

  loadLevel(10);
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  runSeconds(0.1f);
  // The unlock is announced and the popup opens within the first 0.1 seconds, while the percentage
  // is read only after the fill time has run as well.
  EXPECT_EQ(heard, std::vector<std::string>{"unlocked 2"});
  EXPECT_TRUE(popup().IsShown());
  EXPECT_FALSE(door().IsShown()) << "the popup has the player's attention";
  runSeconds(SkinUnlockProgressPanelController::kFillSeconds);
  EXPECT_EQ(percentText(), "100%");
  EXPECT_FALSE(panel().IsShown()) << "no skin left to run towards";

  // A video that fails gives nothing, brings the door back, and leaves the popup for another try.
  videoSucceeds = false;
  ASSERT_TRUE(tap("SkinGetItButton"));
  EXPECT_EQ(heard.back(), "lost");
  EXPECT_TRUE(popup().IsShown());
  EXPECT_FALSE(store().hasKey(Keys::boughtSkin(2)));
  // The door slides back over its own duration, and the extra 0.05 seconds makes sure the slide
  // has ended.
  runSeconds(door().appearAnimationDuration + 0.05f);
  EXPECT_FLOAT_EQ(doorX(), door().startAnchoredPosition.x);
  EXPECT_TRUE(door().notificationCircle->activeSelf()) << "skin 2 is there to claim";

  videoSucceeds = true;
  ASSERT_TRUE(tap("SkinGetItButton"));
  EXPECT_EQ(heard.back(), "bought 2");
  EXPECT_FALSE(popup().IsShown());
  EXPECT_EQ(store().getInt(Keys::boughtSkin(2)), 1);
  // Claiming from the popup also puts the skin on: the bought mark and the worn index are both
  // stored.
  EXPECT_EQ(store().getInt(Keys::SkinIndex), 2);
  // Two entries, one for the failed video and one for the successful one, both under the same
  // placement.
  EXPECT_EQ(placements, (std::vector<std::string>{"Unlock skin on main scene", "Unlock skin on main scene"}));
}

TEST_F(SkinsTest, PassingOnASkinKeepsItForTheChangingRoom) {
  buildGameScreens();
  runSeconds(0.1f);
  loadLevel(4);
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  runSeconds(door().appearAnimationDuration + 0.05f);
  EXPECT_FALSE(door().IsShown()) << "before the second skin's level the door stays shut";
  // Only the level changes here, with no load event. Closing the aquarium must be enough for the
  // panel to notice that skin 1's level, 5, has been reached.
  GameController::_currentUILevel = 5;
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  runSeconds(0.1f);
  ASSERT_TRUE(popup().IsShown());
  ASSERT_TRUE(tap("SkinLoseItButton"));
  // Passing on the skin raises the same event as a failed video, which is what lets the door come
  // back.
  EXPECT_EQ(heard, (std::vector<std::string>{"unlocked 1", "lost"}));
  EXPECT_FALSE(popup().IsShown());
  EXPECT_FALSE(door().IsShown()) << "still sliding in";
  runSeconds(door().appearAnimationDuration + 0.05f);
  EXPECT_TRUE(door().IsShown());
  EXPECT_TRUE(door().HasSkinsToUnlock());
  // Passing on the skin must not ask for a video.
  EXPECT_TRUE(placements.empty());
  runSeconds(SkinUnlockProgressPanelController::kFillSeconds);
  // The target moves from skin 1 to skin 2, and at level 5 the new bar is empty: (5 - 5) / (10 -
  // 5) = 0.
  EXPECT_EQ(panel().currentSkinData, 2) << "the bar runs on towards the next skin";
  EXPECT_EQ(percentText(), "0%");
}

TEST_F(SkinsTest, AnAquariumClosedBeforeTheLoadIsHeardStillShowsTheBar) {
  // The screen controller, built first, closes the aquarium from its own hearing of the load.
  buildGameScreens();
  runSeconds(0.1f);
  GameController::_currentUILevel = 7;
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  EXPECT_TRUE(panel().IsShown());
  EXPECT_EQ(percentText(), "40%");
  // The late load event carries 6, the index of the same level 7. Hearing it after the bar is
  // already up must not count as reaching a skin.
  GameController::OnLevelLoaded.raise(6);
  runSeconds(SkinUnlockProgressPanelController::kFillSeconds);
  EXPECT_TRUE(heard.empty()) << "nothing unlocked on the way";
}

TEST_F(SkinsTest, WithoutTheShopNothingOfItShows) {
  RemoteConfigLoader::ShopConfig.IsEnabled = false;
  buildGameScreens();
  runSeconds(0.1f);
  loadLevel(10);
  Brindle::UI::ScreenEvents::OnHideAquarium.raise();
  // With the shop off the panel announces nothing, so the event is raised by hand to show that the
  // popup refuses it by itself.
  SkinUnlockProgressPanelController::OnSkinUnlocked.raise(2);
  EXPECT_FALSE(panel().IsShown());
  EXPECT_FALSE(popup().IsShown());
  EXPECT_FALSE(door().IsShown());
  // The door waits at 2.5 times its resting x from the start and is never brought in.
  EXPECT_FLOAT_EQ(doorX(), 2.5f * door().startAnchoredPosition.x);
}

// Adds the changing room to the shared fixture. The game screens are not built here, so events in
// the log come from the room.
class ChangingRoomTest : public SkinsTest {
 protected:
  // The level is set before the room is built, since it decides which cards are locked. The inner
  // block ends the construction scope before the first step, and the short run lets the room put
  // on the stored skin.
  void openRoom(int level) {
    GameController::_currentUILevel = level;
    {
      sc::ConstructionScope scope(world);
      room = Brindle::Shop::buildShopScene(world, skins);
    }
    runSeconds(0.1f);
  }

  // A card's index is its skin's index; at() throws on one outside the list.
  SkinButton& card(int index) {
    Brindle::Shop::ShopUIController* shop = room.interface.get();
    return *shop->_skinButtons.at(static_cast<std::size_t>(index)).get();
  }
  // The figure carries the name of its skin's visual, which shows who stands on the podium. An
  // empty name means that there is no room or no figure.
  std::string podiumFigure() {
    ChangingRoomController* changingRoom = room.changingRoom.get();
    const sc::GameObject* figure = changingRoom ? changingRoom->Character() : nullptr;
    return figure ? figure->name() : "";
  }

  Brindle::Shop::ShopSceneParts room;
};

TEST_F(ChangingRoomTest, EachCardShowsWhatItsSkinAllows) {
  store().setInt(Keys::SkinIndex, 0);
  // Level 5 gives one card of each kind: skin 0 is free, skin 1 is reached but not claimed, and
  // skin 2 is locked until level 10.
  openRoom(5);
  EXPECT_EQ(heard, std::vector<std::string>{"equipped 0"}) << "the stored skin goes on without effects";
  EXPECT_EQ(podiumFigure(), "Skin/Test0");

  SkinButton& everyday = card(0);
  EXPECT_TRUE(everyday._button->interactable());
  EXPECT_FALSE(everyday._getItButton->gameObject().activeSelf()) << "skin 0 is everybody's";
  EXPECT_TRUE(everyday.equippedImage->activeSelf());

  SkinButton& reached = card(1);
  EXPECT_FALSE(reached._button->interactable()) << "to be claimed first";
  EXPECT_TRUE(reached._getItButton->gameObject().activeSelf());
  EXPECT_NE(reached.skinNameText->text(), "LVL 5") << "its name, not its level";
  EXPECT_TRUE(reached.normalState->activeSelf());
  EXPECT_FALSE(reached.equippedImage->activeSelf());

  SkinButton& locked = card(2);
  EXPECT_FALSE(locked._button->interactable());
  EXPECT_FALSE(locked._getItButton->gameObject().activeSelf());
  EXPECT_EQ(locked.skinNameText->text(), "LVL 10");
  EXPECT_EQ(locked.unlockLevelText->text(), "LVL 10");
  // A locked skin's picture is tinted opaque black, which leaves only its outline.
  EXPECT_EQ(locked.skinIconImage->color(), (sc::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(locked.lockedState->activeSelf());
  EXPECT_FALSE(locked.normalState->activeSelf());
}

TEST_F(ChangingRoomTest, AVideoClaimsASkinAndPutsItOnWithADance) {
  openRoom(5);
  // Opening the room already logged the stored skin going on, so the log is emptied to hold only
  // what the taps cause.
  heard.clear();
  videoSucceeds = false;
  ASSERT_TRUE(tap(SkinButton::GetItButtonName(1)));
  EXPECT_TRUE(heard.empty()) << "a failed video changes nothing";
  EXPECT_FALSE(store().hasKey(Keys::boughtSkin(1)));

  videoSucceeds = true;
  ASSERT_TRUE(tap(SkinButton::GetItButtonName(1)));
  // The room adds the skin's index to the placement, unlike the popup on the main screen, and the
  // failed try is listed as well.
  EXPECT_EQ(placements, (std::vector<std::string>{"Unlock skin1", "Unlock skin1"}));
  // The order matters: the skin is bought before it is put on, and only a newly claimed skin comes
  // with effects here.
  EXPECT_EQ(heard, (std::vector<std::string>{"room bought 1", "equipped 1 with effects"}));
  EXPECT_EQ(store().getInt(Keys::boughtSkin(1)), 1);
  EXPECT_EQ(store().getInt(Keys::SkinIndex), 1);
  EXPECT_TRUE(card(1)._button->interactable());
  EXPECT_FALSE(card(1)._getItButton->gameObject().activeSelf());
  EXPECT_TRUE(card(1).equippedImage->activeSelf());
  EXPECT_FALSE(card(0).equippedImage->activeSelf());
  // A few frames are run before the podium is checked, so that the figures have been exchanged.
  runSeconds(0.05f);
  EXPECT_EQ(podiumFigure(), "Skin/Test1");
  ChangingRoomController& changingRoom = *room.changingRoom.get();
  ASSERT_NE(changingRoom.lastSkinAnimator.get(), nullptr);
  EXPECT_TRUE(changingRoom.lastSkinAnimator->boolValue("LevelCompleted"));
  // The dance lasts its time even with the game's clock stopped.
  world.setTimeScale(0.0f);
  runSeconds(changingRoom.danceDuration + 0.1f);
  EXPECT_FALSE(changingRoom.lastSkinAnimator->boolValue("LevelCompleted"));

  // Back to the everyday look: equipping the skin already on does nothing.
  heard.clear();
  ASSERT_TRUE(tap(SkinButton::EquipButtonName(0)));
  ASSERT_TRUE(tap(SkinButton::EquipButtonName(0)));
  EXPECT_EQ(store().getInt(Keys::SkinIndex), 0);
  runSeconds(0.05f);
  EXPECT_EQ(podiumFigure(), "Skin/Test0");
  // The former figure must be gone from the world, not merely replaced as the room's current one.
  EXPECT_EQ(world.findObject("Skin/Test1"), nullptr) << "one figure on the podium";
}

TEST_F(ChangingRoomTest, ADragAcrossTheScreenSpinsThePodiumAndItCoastsOnceReleased) {
  openRoom(1);
  Brindle::Shop::CharacterPodiumController& podium = *world.findObjectOfType<Brindle::Shop::CharacterPodiumController>();
  sc::RigidBody& body = *podium._rigidbody.get();
  EXPECT_FLOAT_EQ(body.maxAngularVelocity(), Brindle::Shop::CharacterPodiumController::kMaxAngularVelocity);
  // The press gets its own step so that the drag has a starting point; the next step then sees a
  // move of 60 pixels to the right.
  world.input().queuePointerDown({200.0f, 200.0f});
  world.step(kSkinFrame);
  world.input().queuePointerMove({260.0f, 200.0f});
  world.step(kSkinFrame);
  // A finger moving right turns it clockwise seen from above: about -y.
  const float expected = -podium.inputPower * 60.0f * (kSkinFrame * podium.rotatePower);
  // The margin of 15 percent leaves room for the body's drag, which may already slow it within the
  // step.
  EXPECT_NEAR(body.angularVelocity().y, expected, 0.15f * std::abs(expected));
  world.input().queuePointerUp();
  world.step(kSkinFrame);
  EXPECT_EQ(podium.lastMousePosition, sc::Vec3(0.0f));
  const float released = body.angularVelocity().y;
  runSeconds(0.5f);
  EXPECT_LT(body.angularVelocity().y, 0.0f) << "still turning";
  // The speed is negative, so a slower turn is the greater number: -1 is above -2.
  EXPECT_GT(body.angularVelocity().y, released) << "slower on its drag";
}

}  // namespace
