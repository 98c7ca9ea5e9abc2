/*
 * Checks a single level's tank: which kinds it holds and in what order, which of them count as
 * found, and how the panel shows them. The first tests call the static rules directly; the others
 * take one panel from an opened screen and call Init on it again with a chosen status and list of
 * newly found fish. Init replaces what the panel showed before, so one panel can go through
 * several cases in a row. A fish index links everything here: it is the position in the collected
 * kinds, in the stored flags, in the level's place and scale lists, and among the active holders.
 */
#include "AquariumFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/AquariumFishKinds.h"
#include "map/AquariumQuestionMark.h"

#include <string>
#include <vector>

namespace map_test {
namespace {

using Brindle::Gameplay::AquariumFishKind;
using Brindle::Gameplay::AquariumFishKinds;
using Brindle::Gameplay::AquariumQuestionMark;

using LevelAquariumPanel = AquariumFixture;

// Keeps the order, because a kind's position in the list is its fish index.
std::vector<std::string> namesOf(const std::vector<AquariumFishKind>& kinds) {
  std::vector<std::string> names;
  for (const AquariumFishKind& kind : kinds) names.push_back(kind.templateName);
  return names;
}

TEST_F(LevelAquariumPanel, FishIndicesFollowTheSchoolsSkippingRubbishAndKindsAlreadyTaken) {
  // Fish_B and Fish_A take indices 0 and 1. Rubbish_X is skipped, the second Fish_A is already
  // taken, and Fish_C gets 2. "Missing" has no template and is skipped as well, and the last
  // Fish_B is a repeat.
  buildScreen(3, {{0, Schools{{"Fish_B", "Fish_A"}, {"Rubbish_X"}, {"Fish_A", "Fish_C"}, {"Missing"}, {"Fish_B"}}}});
  EXPECT_EQ(namesOf(AquariumFishKinds::Collect(world, levelData("Level_0"))),
            (std::vector<std::string>{"Fish_B", "Fish_A", "Fish_C"}));
}

TEST_F(LevelAquariumPanel, WhetherAFishIsUnlockedDependsOnTheStatusAndTheStoredFlags) {
  buildScreen(3);
  GameController::LevelFishUnlockedStatus() = {false, true};
  // The flags matter only for a current level. Fish 0 counts as unlocked in a completed level
  // although its flag is false, and fish 1 stays locked in a locked level although its flag is
  // true.
  EXPECT_TRUE(LevelAquarium::IsFishUnlocked(3, 0, LevelStatus::Completed));
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(3, 1, LevelStatus::Locked));
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(3, 0, LevelStatus::Current));
  EXPECT_TRUE(LevelAquarium::IsFishUnlocked(3, 1, LevelStatus::Current));
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(3, 7, LevelStatus::Current)) << "beyond the flags";

  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  GameController::StageLevelsCompletionData() = {{4, false, {true, false}}, {5, false, {}}};
  // In saga mode the level's own record replaces the shared flags, which are still {false, true}:
  // fish 0 and 1 of level 4 give the opposite answers. A missing record or flag means not found.
  EXPECT_TRUE(LevelAquarium::IsFishUnlocked(4, 0, LevelStatus::Current));
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(4, 1, LevelStatus::Current));
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(4, 2, LevelStatus::Current)) << "beyond the record's flags";
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(5, 0, LevelStatus::Current)) << "a record without flags";
  EXPECT_FALSE(LevelAquarium::IsFishUnlocked(6, 0, LevelStatus::Current)) << "no record";
  // A completed status needs no record.
  EXPECT_TRUE(LevelAquarium::IsFishUnlocked(6, 0, LevelStatus::Completed));
}

// One panel initialised directly: Level_0 with its three kinds.
class OnePanel : public AquariumFixture {
 protected:
  // Current level 2 shows levels 1 to 4, so the first panel belongs to level 1, the same level
  // that init sets up again.
  OnePanel() : aquarium(buildScreen(3)) {
    GameController::_currentUILevel = 2;
    aquarium.Show(false);
    step();
    panel = aquarium.Panels()[0];
  }
  // Runs one frame after Init, so what the tests read is the state after a first update.
  void init(LevelStatus status, std::vector<int> newly = {}) {
    panel->Init(1, levelData("Level_0"), status, newly);
    step();
  }
  // Returns the active holders in child order, which the tests use as fish index.
  std::vector<sc::Transform*> holders() const {
    std::vector<sc::Transform*> shown;
    for (sc::Transform* holder : panel->_fishParent->children())
      if (holder->gameObject().activeSelf()) shown.push_back(holder);
    return shown;
  }
  // True only if the locked material is the renderer's sole material, so a fish that keeps a
  // second material is not a silhouette. A holder without a renderer gives false.
  bool silhouetted(const sc::Transform& holder) const {
    const auto* renderer = holder.gameObject().getComponentInChildren<sc::MeshRenderer>(true);
    return renderer && renderer->materials().size() == 1 && renderer->materials().front() == panel->_lockedFishMat;
  }
  int questionMarks() const {
    int count = 0;
    for (sc::Transform* holder : holders())
      if (holder->gameObject().getComponentInChildren<AquariumQuestionMark>(true)) ++count;
    return count;
  }

  Aquarium& aquarium;
  // Not owned; it is set after Show, once the panel can be taken from the screen.
  LevelAquarium* panel = nullptr;
};

TEST_F(OnePanel, MarkersAndGlassFollowTheStatus) {
  struct Case {
    LevelStatus status;
    bool lock, frame, check, clearGlass;
  };
  // The order makes the same panel undo its earlier state: going from completed to current must
  // hide the check mark again, and going on to locked must hide the frame and the clear glass.
  for (const Case c : {Case{LevelStatus::Completed, false, true, true, true}, Case{LevelStatus::Current, false, true, false, true},
                       Case{LevelStatus::Locked, true, false, false, false}}) {
    init(c.status);
    const int status = static_cast<int>(c.status);
    EXPECT_EQ(panel->_levelLocked->activeSelf(), c.lock) << status;
    EXPECT_EQ(panel->_lockedGlass->gameObject().activeSelf(), c.lock) << status;
    EXPECT_EQ(panel->_levelCompletedEmpty->activeSelf(), c.frame) << status;
    EXPECT_EQ(panel->_levelCompletedCheckMark->gameObject().activeSelf(), c.check) << status;
    EXPECT_EQ(panel->_unlockedGlass->gameObject().activeSelf(), c.clearGlass) << status;
    EXPECT_EQ(holders().size(), 3u) << "earlier fish are replaced, not added to";
  }
}

TEST_F(OnePanel, UndiscoveredKindsAreStillSilhouettesAndCompletedOnesWobbleInColour) {
  GameController::LevelFishUnlockedStatus() = {false, true, false};
  init(LevelStatus::Current);
  const std::vector<sc::Transform*> current = holders();
  ASSERT_EQ(current.size(), 3u);
  EXPECT_TRUE(silhouetted(*current[0]));
  EXPECT_FALSE(silhouetted(*current[1]));
  // Fish 0 and 2 have no flag set, so two of the three carry a question mark.
  EXPECT_EQ(questionMarks(), 2);
  // The height is read one frame after init, so the half second that follows measures movement
  // alone.
  const float stillY = current[0]->localPosition().y;
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(current[0]->localPosition().y, stillY) << "a silhouette stays still";

  init(LevelStatus::Completed);
  const std::vector<sc::Transform*> completed = holders();
  std::vector<float> restY;
  for (const sc::Transform* holder : completed) restY.push_back(holder->localPosition().y);
  int popIns = 0;
  // Fish of a completed level appear in colour at once, so the next half second must raise no
  // unlock event. Newly found fish would pop in during this time.
  sc::ScopedConnection counting = LevelAquarium::OnFishUnlock.subscribe([&popIns] { ++popIns; });
  stepSeconds(0.5f);
  for (std::size_t i = 0; i < completed.size(); ++i) {
    EXPECT_FALSE(silhouetted(*completed[i]));
    EXPECT_NE(completed[i]->localPosition().y, restY[i]) << "fish " << i << " wobbles";
  }
  EXPECT_EQ(questionMarks(), 0);
  EXPECT_EQ(popIns, 0);
}

TEST_F(OnePanel, TheCounterUnderTheTankShowsTheKindsFoundOutOfTheLevels) {
  GameController::LevelFishUnlockedStatus() = {false, true, false};
  struct Case {
    LevelStatus status;
    std::vector<int> newly;
    const char* before;
    const char* after;  // once every newly found kind has popped in
  };
  // Completed and locked levels ignore the flags and the new finds. For a current level, fish 1
  // alone is flagged, which gives 1/3. With 0 and 1 newly found, both are held back at first, fish
  // 1 despite its flag, and the count goes from 0 to 2 as they pop in.
  for (const Case& c : {Case{LevelStatus::Completed, {}, "3/3", "3/3"}, Case{LevelStatus::Locked, {0}, "0/3", "0/3"},
                        Case{LevelStatus::Current, {}, "1/3", "1/3"}, Case{LevelStatus::Current, {0, 1}, "0/3", "2/3"}}) {
    init(c.status, c.newly);
    const int status = static_cast<int>(c.status);
    EXPECT_EQ(panel->_foundFishText->text(), c.before) << status;
    stepSeconds(0.6f);
    if (!c.newly.empty() && c.status == LevelStatus::Current) {
      EXPECT_EQ(panel->_foundFishText->text(), "1/3") << "the first pops in after half a second";
    }
    // Together with the wait above this makes 1.6 s, past the second pop-in at about 1.2 s.
    stepSeconds(1.0f);
    EXPECT_EQ(panel->_foundFishText->text(), c.after) << status;
    EXPECT_EQ(panel->FishKindCount(), 3);
  }
}

TEST_F(OnePanel, FishTakeTheLevelsAquariumPlacesOrSpreadAlongTheRow) {
  const sc::Vec3 place{1.0f, 0.5f, 0.0f};
  const sc::Vec3 size{1.5f, 1.5f, 1.5f};
  // The sample is shared within this world, so these edits stay in it until the lists are cleared
  // further down.
  auto& data = const_cast<LevelData&>(levelData("Level_0"));
  data.FishPositionInAquarium = {place, place, place};
  data.FishScaleInAquarium = {size};  // shorter than the kinds: the rest take the default size
  init(LevelStatus::Locked);
  std::vector<sc::Transform*> shown = holders();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->localPosition(), place);
  EXPECT_EQ(shown[0]->localScale(), size);
  // The scale list has one entry, so index 2 falls back to the tuning's size on all three axes.
  EXPECT_EQ(shown[2]->localScale(), sc::Vec3(panel->_tuning.AquariumFishSize));
  // The layer is read from the object that carries the mesh, not from the holder above it.
  EXPECT_EQ(shown[2]->gameObject().getComponentInChildren<sc::MeshRenderer>(true)->gameObject().layer(),
            LevelAquarium::kFishLayer);

  data.FishPositionInAquarium.clear();
  data.FishScaleInAquarium.clear();
  init(LevelStatus::Locked);
  shown = holders();
  // Without places the fish spread evenly from the parent's origin over twice its x offset: fish i
  // of n stands at i * row / (n - 1), which gives 0, half the row and the full row for three.
  const float row = 2.0f * std::abs(panel->_fishParent->localPosition().x);
  EXPECT_FLOAT_EQ(shown[0]->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(shown[1]->localPosition().x, row / 2.0f);
  EXPECT_FLOAT_EQ(shown[2]->localPosition().x, row);
}

// With one kind the spacing i * row / (n - 1) would divide by zero, so this case has its own
// position, half the row.
TEST_F(OnePanel, ASingleKindWithoutPlacesSitsMidRow) {
  auto& data = const_cast<LevelData&>(levelData("Level_1"));
  // Cut down to one school with one kind, which leaves Fish_A alone in the level.
  data.FishFlockControllers.resize(1);
  data.FishFlockControllers[0]->gfxProfile->fishDatas.resize(1);
  // Calls Init directly because the init helper is tied to Level_0.
  panel->Init(2, data, LevelStatus::Current, {});
  step();
  ASSERT_EQ(holders().size(), 1u);
  EXPECT_FLOAT_EQ(holders()[0]->localPosition().x, std::abs(panel->_fishParent->localPosition().x));
}

TEST_F(OnePanel, SteppingForwardAndBackMovesTheTankTowardTheCameraAndBack) {
  // The camera has the smaller z, so this difference is the tank's distance in front of it and
  // shrinks as the tank steps forward.
  const float restDistance = panel->_tank->position().z - aquarium._aquariumCamera->transform().position().z;
  panel->MoveForward(false);
  // Passing false animates the step, so the test waits for the full duration and a little more.
  // The backward step below passes true and is complete after one frame.
  stepSeconds(panel->_tuning.AquariumMoveForwardBackwardAnimDuration + 0.1f);
  EXPECT_FLOAT_EQ(panel->StepZ(), -panel->_stepForwardDistance);
  const float focusedDistance = panel->_tank->position().z - aquarium._aquariumCamera->transform().position().z;
  EXPECT_LT(focusedDistance, restDistance - 1.0f);
  panel->MoveForward(false);
  EXPECT_TRUE(panel->_isFocused) << "stepping forward twice is stepping forward once";

  // Puts another material on the tank first, so that the check at the end can tell that stepping
  // back restores the default one.
  panel->_aquariumRenderer->setMaterial(panel->_currentLevelMaterial);
  panel->MoveBackward(true);
  step();
  EXPECT_FLOAT_EQ(panel->StepZ(), 0.0f);
  EXPECT_EQ(panel->_aquariumRenderer->materials().front(), panel->_defaultLevelMaterial);
}

}  // namespace
}  // namespace map_test
