/*
 * Fills the target cells for a level and turns catches into flying icons, counts and coins. A pull
 * goes through VisualizeCathcedFishPicking, which staggers the flights and returns how long to
 * wait; counts and payments follow as icons land. Icons come from two pools and go back on
 * landing. Celebrations run as routines over a shared layer of text, rays and dimming. A met
 * target also stops time, so its tweens run unscaled, and each way out of that pause has to lead
 * to resumeAfterTargetComplete or restore the time scale.
 */
#include "goals/TargetsAmountController.h"

#include "core/AssistOptions.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "goals/CatchIconSprite.h"
#include "goals/TargetAmountControllerHUB.h"
#include "services/PylonHandler.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/MainHeaderHub.h"
#include "ui/widgets/ScreenWidgets.h"

#include <algorithm>

namespace Brindle::UI {

namespace {

using Gameplay::GameController;
using Gameplay::PlayerController;
using Kestrel::Distribution::PylonHandler;
namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kScaleBackSeconds = 1.0f;
constexpr float kCelebrationScale = 3.0f;
constexpr float kRaysScale = 1.5f;
constexpr float kRaysStepDegrees = 15.0f;
constexpr float kRaysStepSeconds = 0.1f;
constexpr int kCelebrationPunchVibrato = 3;
constexpr float kCelebrationPunchSeconds = 1.0f;
constexpr float kMaxExperiencedCellSize = 220.0f;
constexpr float kExperiencedRowShare = 0.9f;

// rubbishIcon returns a reference, so its "no icon" answer needs a string that outlives the call.
const std::string kNoIcon;

// Drops the depth of a projected point, so icons spawn in the plane z = 0.
sc::Vec3 flat(sc::Vec3 screenPoint) { return {screenPoint.x, screenPoint.y, 0.0f}; }

}  // namespace

// ------------------------------------------------------------------ life

void TargetsAmountController::OnCreate() {
  _playerController = PlayerController::Instance();
  // Icons live under the holder if the scene has one, otherwise under the panel itself.
  catchImages_ = std::make_unique<sc::GameObjectPool>(world(), catchedFishImageTemplate,
                                                      catchedFishesHolder ? &catchedFishesHolder->transform() : &transform());
  coinImages_ = std::make_unique<sc::GameObjectPool>(world(), coinImageTemplate,
                                                     moneyHolder ? &moneyHolder->transform() : &transform());
  listen(GameController::OnLevelStarted, [this] { UpdateTargets(); });
  listen(GameController::OnClaimRubbishMoney, [this](int amount) { ListenClaimRubbishMoney(amount); });
  listen(GameController::OnLevelComplete, [this] {
    if (sc::RectTransform* holder = targetsHolder.get()) holder->gameObject().setActive(false);
  });
}

void TargetsAmountController::OnStart() { moneyCounter(); }

// Deactivated, the panel's routines stop: a celebration cut short must not leave the game paused.
void TargetsAmountController::OnDisable() {
  // The flag is true from the start of the celebration routine until finishTargetComplete. After
  // that the game is either running again or waiting for the interstitial, whose handler resumes
  // it, so nothing is done here.
  if (!holdingCelebration_) return;
  holdingCelebration_ = false;
  resumeAfterTargetComplete();
}

void TargetsAmountController::OnDestroy() {
  // The handler captures a bare this and must not be called once the panel is gone.
  interstitialCompleted_.disconnect();
  // A celebration cut short must not leave the game paused.
  if (pausedByCelebration_) world().setTimeScale(1.0f);
  auto& tweens = world().system<sc::TweenSystem>();
  for (const auto* pool : {&defaultFishTargetControllers, &rareFishTargetControllers})
    for (const sc::Ref<FishTargetController>& cell : *pool)
      if (FishTargetController* c = cell.get()) tweens.killAllOf(c->gameObject());
}

PlayerController* TargetsAmountController::fisherman() {
  // The fisherman may not have existed when OnCreate asked, so an empty reference is looked up
  // again on each call. The result can still be null.
  if (!_playerController) _playerController = PlayerController::Instance();
  return _playerController.get();
}

StatusMoneyController* TargetsAmountController::moneyCounter() {
  if (statusMoneyController) return statusMoneyController.get();
  // Fetched from the header on first need and then kept; callers must expect null when there is no
  // header or it has no counter.
  if (const MainHeaderHub* money = header.get()) statusMoneyController = money->MoneyController();
  return statusMoneyController.get();
}

// Both layouts live in the scene; only the one the hub hands out pays rubbish rewards.
bool TargetsAmountController::isPanelInUse() const {
  const TargetAmountControllerHUB* panels = hub.get();
  // Without a hub there is no second layout to compete with, so the panel counts as the one in
  // use.
  return !panels || panels->TargetsAmountController() == this;
}

// ------------------------------------------------------------------ cells

void TargetsAmountController::UpdateTargets() {
  // The sum belongs to one level and starts again from zero, even when no fisherman is found
  // below.
  currentLevelEarnedMoney = 0;
  if (sc::RectTransform* holder = targetsHolder.get()) holder->gameObject().setActive(true);
  PlayerController* player = fisherman();
  if (!player) return;
  assignCells(player->TargetFishes().entries());
}

// Works in two passes: first a cell is picked for each target, then the picked cells are filled
// and shown. The sizing in the second pass needs the final number of cells. The caller must have
// made sure that there is a fisherman.
void TargetsAmountController::assignCells(const std::vector<std::pair<std::string, Gameplay::FishCounterData>>& targets) {
  currentFishTargetControllers.clear();
  // Cells left over from the last level stay hidden unless they are picked again below.
  for (const auto* pool : {&defaultFishTargetControllers, &rareFishTargetControllers})
    for (const sc::Ref<FishTargetController>& cell : *pool)
      if (FishTargetController* c = cell.get()) c->gameObject().setActive(false);
  std::vector<std::pair<FishTargetController*, const std::pair<std::string, Gameplay::FishCounterData>*>> assigned;
  for (const auto& entry : targets) {
    // A rare target without a rare cell left still shows, in an ordinary one.
    FishTargetController* cell = entry.second.isRare ? freeCell(rareFishTargetControllers) : nullptr;
    if (!cell) cell = freeCell(defaultFishTargetControllers);
    if (!cell) {
      sc::log::warn("warning: the target panel has no cell left for \"{}\"", entry.first);
      continue;
    }
    // Registering the cell at once is what marks it as taken for the next freeCell call.
    currentFishTargetControllers.emplace_back(*cell);
    // Holds the address of an entry in targets, which is valid for the length of this call and
    // must not be stored further.
    assigned.emplace_back(cell, &entry);
  }
  const std::map<std::string, int>& caught = fisherman()->CatchedFishes();
  const bool experienced = Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled;
  for (const auto& [cell, entry] : assigned) {
    const auto count = caught.find(entry->first);
    // The cell gets what is still to be caught: a target of 5 with 2 already caught starts at 3.
    const int target = entry->second.amount - (count == caught.end() ? 0 : count->second);
    cell->Initialize(*this, entry->second.icon, target, entry->second.isLocked);
    cell->gameObject().setActive(true);
    if (experienced) fitCellSize(*cell, static_cast<int>(assigned.size()));
  }
}

// A cell is free while it is not listed in currentFishTargetControllers. Empty references in the
// pool are passed over, and null means that the pool is used up.
FishTargetController* TargetsAmountController::freeCell(const std::vector<sc::Ref<FishTargetController>>& pool) const {
  const auto free = std::find_if(pool.begin(), pool.end(), [this](const sc::Ref<FishTargetController>& cell) {
    return cell && std::find(currentFishTargetControllers.begin(), currentFishTargetControllers.end(), cell) ==
                       currentFishTargetControllers.end();
  });
  return free == pool.end() ? nullptr : free->get();
}

void TargetsAmountController::fitCellSize(FishTargetController& cell, int cellsInUse) const {
  sc::RectTransform* rect = cell.gameObject().getComponent<sc::RectTransform>();
  const sc::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  // Without a canvas, or with no cells to share the row, the cell keeps its size; the test also
  // keeps the division below from dividing by zero.
  if (!canvas || cellsInUse <= 0) return;
  // On a canvas 1080 wide with a spacing of 20, four cells get 1080 * 0.9 / 4 - 20 = 223 and are
  // held at 220; six cells get 162 - 20 = 142. The height stays at 220.
  const float width = canvas->size().x * kExperiencedRowShare / static_cast<float>(cellsInUse) - cellSpacing;
  rect->setSizeDelta({std::min(kMaxExperiencedCellSize, width), kMaxExperiencedCellSize});
}

bool TargetsAmountController::IsCurrentFishTargetTheLastCompleted() const {
  // Asks for the absence of an open cell, so a level with no cells at all also answers true.
  return std::none_of(currentFishTargetControllers.begin(), currentFishTargetControllers.end(),
                      [](const sc::Ref<FishTargetController>& cell) { return cell && !cell->IsCompleted(); });
}

FishTargetController* TargetsAmountController::cellWithIcon(const std::string& icon) const {
  // Cells are matched by icon name. If two targets share an icon, the first one takes the catch.
  for (const sc::Ref<FishTargetController>& cell : currentFishTargetControllers)
    if (cell && cell->Icon() == icon) return cell.get();
  return nullptr;
}

const std::string& TargetsAmountController::rubbishIcon(const std::string& name) {
  const Gameplay::FishCounterData* record = fisherman() ? fisherman()->RubbishData().find(name) : nullptr;
  return record ? record->icon : kNoIcon;
}

// ------------------------------------------------------------------ flights

sc::Vec3 TargetsAmountController::fishermanScreenPoint() {
  const PlayerController* player = fisherman();
  if (!player) return transform().position();
  const sc::Transform* character = player->PlayerCharacter();
  // The character can stand away from the player object, so its position is preferred when there
  // is one.
  return screenPointOf(character ? character->position() : player->transform().position());
}

sc::Vec3 TargetsAmountController::screenPointOf(sc::Vec3 worldPosition) {
  const sc::Camera* camera = sc::Camera::findMain(world());
  // Without a main camera nothing can be projected, and flights start from the panel instead.
  return camera ? flat(camera->worldToScreenPoint(worldPosition)) : transform().position();
}

sc::GameObject* TargetsAmountController::spawnIcon(sc::GameObjectPool& pool, const sc::UiSprite& sprite,
                                                   sc::Vec3 screenPoint) {
  sc::GameObject* icon = pool.get(screenPoint, sc::identityRotation());
  if (!icon) return nullptr;
  // Pooled icons come back at the size they last had. Starting from zero lets fly or the
  // celebration grow them into view.
  icon->transform().setLocalScale(sc::Vec3(0.0f));
  if (sc::Image* image = icon->getComponent<sc::Image>()) image->setSprite(sprite);
  return icon;
}

void TargetsAmountController::fly(sc::GameObject& icon, sc::Transform& target, float duration, float delay,
                                  Landing landed) {
  auto& tweens = world().system<sc::TweenSystem>();
  // The target's position is read now, so a target that moves during the flight is not followed.
  // landed runs when the move completes.
  tweens.moveTo(icon.transform(), target.position(), duration).setDelay(delay).onComplete(std::move(landed));
  // Growth takes a quarter of the flight: in a flight of 0.8 seconds the icon has its full size
  // after 0.2.
  tweens.scaleTo(icon.transform(), sc::Vec3(1.0f), duration / 4.0f).setDelay(delay);
}

void TargetsAmountController::land(sc::GameObject& icon, sc::GameObjectPool& pool, sc::Transform& target) {
  auto& tweens = world().system<sc::TweenSystem>();
  // A tween still running would go on moving the icon after the pool has handed it out for another
  // catch.
  tweens.killAllOf(icon);
  punchTarget(target);
  pool.release(icon);
}

void TargetsAmountController::punchTarget(sc::Transform& target) {
  auto& tweens = world().system<sc::TweenSystem>();
  tweens.killAllOf(target.gameObject());
  // The punch just stopped may have left the target off its size; without the reset, landings in
  // quick succession would let it drift.
  target.setLocalScale(sc::Vec3(1.0f));
  sc::Ref<sc::Transform> targetRef(target);
  tweens.punch(target, sc::TransformPart::Scale, sc::Vec3(punchPower), punchDuration, kPunchVibrato, kPunchElasticity)
      .onStart([] { GameController::OnUIPunchScale.raise(); })
      .onComplete([targetRef, &tweens] {
        if (sc::Transform* t = targetRef.get()) tweens.scaleTo(*t, sc::Vec3(1.0f), kScaleBackSeconds);
      });
}

// ------------------------------------------------------------------ the tally of a pull

float TargetsAmountController::VisualizeCathcedFishPicking(const Gameplay::CatchReport& report) {
  const int count = static_cast<int>(report.items.size());
  const sc::Vec3 from = screenPointOf(report.fishermanPosition);
  bool rareShown = false;
  // Items leave one fishFlyDelay apart, and coins follow after the last item. With a delay of 0.1
  // and three fish, the fish leave at 0, 0.1 and 0.2 and their coins at 0.3, 0.4 and 0.5.
  for (int b = 0; b < count; ++b) {
    const Gameplay::CaughtItem& item = report.items[static_cast<std::size_t>(b)];
    if (item.isRubbish) {
      flyRubbish(item.icon, from, fishFlyDelay * static_cast<float>(b));
      continue;
    }
    FishTargetController* cell = cellWithIcon(item.icon);
    // A rare fish goes without its own moment when its cell says that this catch will ask for an
    // interstitial, so the two do not meet.
    const bool rareMoment = item.isRare && !(cell && cell->IsInterstitialWillBeRequested(1));
    sc::Ref<FishTargetController> cellRef(cell);
    // The count goes up on landing, not here, so the cell changes when the icon reaches it.
    flyFish(item, cell, from, b, rareMoment, true, [cellRef] {
      if (FishTargetController* c = cellRef.get()) c->CatchedAmount(c->CatchedAmount() + 1);
    });
    // Stays true once set: the coin of this fish and those of later ones wait for the rare moment,
    // while coins of earlier items keep their times.
    rareShown = rareShown || rareMoment;
    // The level's earnings grow at once, although the balance in the counter rises later, as the
    // coins land.
    addEarnedMoney(item.price);
    flyCoin(item.price, from, fishFlyDelay * static_cast<float>(b + count) + (rareShown ? rareMomentDelay() : 0.0f));
  }
  // Three items at a delay of 0.1 give 0.1 * 5 * 2 = 1 second. An empty catch still gives 0.1 * 2
  // * 2 = 0.4, and a rare moment adds its own length.
  return fishFlyDelay * static_cast<float>(count + 2) * 2.0f + (rareShown ? rareMomentDelay() : 0.0f);
}

void TargetsAmountController::addEarnedMoney(int price) {
  // Uses the counter's limits, so a long run of catches is held at the maximum instead of
  // overflowing.
  currentLevelEarnedMoney = StatusMoneyController::AddedBalance(currentLevelEarnedMoney, price);
}

void TargetsAmountController::flyRubbish(const std::string& iconName, sc::Vec3 from, float delay) {
  TrashIconController* trash = trashIconController.get();
  sc::GameObject* icon = spawnIcon(*catchImages_, CatchIconSprite(iconName), from);
  if (!icon) return;
  if (!trash) {
    // Nowhere to land: the piece still counts.
    catchImages_->release(*icon);
    GameController::OnRubbishPicked.raise();
    return;
  }
  sc::Ref<TargetsAmountController> self(this);
  sc::Ref<sc::GameObject> iconRef(*icon);
  sc::Ref<TrashIconController> trashRef(trash);
  fly(*icon, trash->transform(), catchedFishesMoveDuration, delay, [self, iconRef, trashRef] {
    TargetsAmountController* panel = self.get();
    sc::GameObject* landed = iconRef.get();
    TrashIconController* bin = trashRef.get();
    // Landing effects need the panel, icon and bin still to exist; the event after them is raised
    // in any case, so the piece is counted.
    if (panel && landed && bin) panel->land(*landed, *panel->catchImages_, bin->transform());
    GameController::OnRubbishPicked.raise();
  });
}

void TargetsAmountController::flyFish(const Gameplay::CaughtItem& item, FishTargetController* cell, sc::Vec3 from,
                                      int index, bool rareMoment, bool underPanel, Landing counted) {
  // With no cell there is no place to land, so the flight is left out and counted is not called.
  if (!cell) sc::log::warn("warning: no target cell shows \"{}\"; its icon is not flown", item.name);
  sc::GameObject* icon = cell ? spawnIcon(*catchImages_, CatchIconSprite(cell->Icon()), from) : nullptr;
  if (!icon) return;
  // Aims at the picture inside the cell where there is one, otherwise at the cell as a whole.
  sc::Transform& cellIcon = cell->iconImage ? cell->iconImage->transform() : cell->transform();
  sc::Ref<TargetsAmountController> self(this);
  sc::Ref<sc::GameObject> iconRef(*icon);
  sc::Ref<sc::Transform> cellIconRef(cellIcon);
  Landing landed = [self, iconRef, cellIconRef, counted = std::move(counted)] {
    TargetsAmountController* panel = self.get();
    sc::GameObject* flown = iconRef.get();
    sc::Transform* onto = cellIconRef.get();
    if (panel && flown && onto) panel->land(*flown, *panel->catchImages_, *onto);
    // Stands outside the test above, so a finished flight counts even if the icon or the cell's
    // picture has gone.
    counted();
  };
  const float delay = fishFlyDelay * static_cast<float>(index);
  if (!rareMoment) {
    fly(*icon, cellIcon, catchedFishesMoveDuration, delay, std::move(landed));
    return;
  }
  // The fish leaves its holder so that it is ordered among the panel's own children, where it is
  // then made the last.
  if (underPanel) icon->transform().setParent(&transform());
  icon->transform().setAsLastSibling();
  // The delay goes into the routine and is spent on its first tweens, so a rare fish keeps its
  // place in the stagger.
  startRoutine(playRareMoment(iconRef, cellIconRef, delay, std::move(landed)));
}

// The fish stops in the middle of the screen under a "Super rare!" before it goes to its cell.
sc::Routine TargetsAmountController::playRareMoment(sc::Ref<sc::GameObject> iconRef, sc::Ref<sc::Transform> cellIconRef,
                                                    float delay, Landing landed) {
  auto& tweens = world().system<sc::TweenSystem>();
  // The flight is split at the stop: with a move duration of 1 second, the fish takes 0.5 to the
  // middle and 0.5 to the cell, and the hold comes on top.
  const float half = catchedFishesMoveDuration / 2.0f;
  sc::Transform& icon = iconRef->transform();
  tweens.scaleTo(icon, sc::Vec3(1.0f), catchedFishesMoveDuration / 4.0f).setDelay(delay);
  // An await gives false when its tween did not finish. The icon is tested as well, since it can
  // be destroyed while the routine is suspended.
  if (!co_await tweens.moveTo(icon, transform().position(), half).setDelay(delay) || !iconRef) co_return;
  // The event and the layer hang on the start of the growth, so they come when the fish has
  // reached the middle and not when it sets off.
  const bool grown = co_await tweens.scaleTo(iconRef->transform(), sc::Vec3(kCelebrationScale), punchDuration)
                         .onStart(*this, [this] {
                           OnRareFishCaught.raise();
                           showCelebrationLayer(LocKeys::SuperRare, false);
                         });
  if (!grown) co_return;
  co_await tweens.delay(*this, Gameplay::AssistOptions::CelebrationSeconds(rareFishDelay));
  sc::GameObject* shown = iconRef.get();
  sc::Transform* onto = cellIconRef.get();
  // Both references are read again after the hold, because pointers taken before an await may no
  // longer be valid.
  if (!shown || !onto) co_return;
  hideCelebrationLayer(false);
  tweens.scaleTo(shown->transform(), sc::Vec3(1.0f), punchDuration);
  // The catch is counted when this last leg completes, the same rule as for an ordinary flight.
  if (co_await tweens.moveTo(shown->transform(), onto->position(), half)) landed();
}

void TargetsAmountController::flyCoin(int value, sc::Vec3 from, float delay) {
  StatusMoneyController* counter = moneyCounter();
  if (!counter) {
    sc::log::warn("warning: no money counter in the scene; {} coins are not paid", value);
    return;
  }
  sc::GameObject* coin = spawnIcon(*coinImages_, kitSprite("Coin"), from);
  if (!coin) return;
  sc::Transform& destination = counter->MoneyStatusImage() ? counter->MoneyStatusImage()->transform() : counter->transform();
  sc::Ref<TargetsAmountController> self(this);
  sc::Ref<sc::GameObject> coinRef(*coin);
  sc::Ref<StatusMoneyController> counterRef(counter);
  sc::Ref<sc::Transform> destinationRef(destination);
  // The payment is tied to the counter alone: if the panel or the coin is gone when the flight
  // completes, the landing effect is skipped and the balance still grows.
  fly(*coin, destination, moneyMoveDuration, delay, [self, coinRef, counterRef, destinationRef, value] {
    TargetsAmountController* panel = self.get();
    sc::GameObject* landed = coinRef.get();
    sc::Transform* onto = destinationRef.get();
    if (panel && landed && onto) panel->land(*landed, *panel->coinImages_, *onto);
    if (StatusMoneyController* money = counterRef.get())
      money->MoneyAmount(StatusMoneyController::AddedBalance(money->MoneyAmount(), value));
  });
}

// ------------------------------------------------------------------ recycler and mission rewards

void TargetsAmountController::VisualizeRubbishCaughtInRecycler(const std::vector<sc::Ref<Gameplay::RubbishController>>& rubbishes) {
  for (std::size_t a = 0; a < rubbishes.size(); ++a) {
    Gameplay::RubbishController* rubbish = rubbishes[a].get();
    if (!rubbish) continue;
    // The piece itself disappears as its icon takes over. Its position can still be read below,
    // since deactivating does not move it.
    rubbish->gameObject().setActive(false);
    const sc::Vec3 from = sc::Camera::findMain(world()) ? screenPointOf(rubbish->transform().position())
                                                        : fishermanScreenPoint();
    // The stagger uses the index in the list, so an empty reference leaves a gap in time and does
    // not shift the others.
    flyRubbish(rubbishIcon(rubbish->gameObject().name()), from, fishFlyDelay * static_cast<float>(a));
  }
}

void TargetsAmountController::ListenClaimRubbishMoney(int amount) {
  constexpr int coin = Data::kRewardCoinValue;
  // Both layouts hear the event, and without the second test each would send coins for the same
  // reward. An amount below one coin sends none.
  if (amount < coin || !isPanelInUse()) return;
  const sc::Vec3 from = fishermanScreenPoint();
  // With a coin value of 5, an amount of 20 sends four coins, at 0, 1, 2 and 3 times fishFlyDelay.
  for (int i = 0; i < amount / coin; ++i) flyCoin(coin, from, fishFlyDelay * static_cast<float>(i));
}

// ------------------------------------------------------------------ celebrations

void TargetsAmountController::showCelebrationLayer(std::string_view textKey, bool unscaled) {
  auto& tweens = world().system<sc::TweenSystem>();
  sc::Text* text = superRareText.get();
  sc::Image* rays = godRaysImage.get();
  sc::Image* dim = dimOverlay.get();
  // Stops what the last showing or hiding left running. Otherwise a second endless spin would be
  // added, or the end of an old hide would stop the new one.
  for (const sc::Component* part : std::initializer_list<const sc::Component*>{text, rays, dim})
    if (part) tweens.killAllOf(part->gameObject());
  if (text) {
    text->setText(Kestrel::Distribution::Localization::GetTranslation(textKey));
    text->transform().setLocalScale(sc::Vec3(0.0f));
    tweens.scaleTo(text->transform(), sc::Vec3(1.0f), punchDuration).setUnscaledTime(unscaled);
  }
  if (rays) {
    rays->transform().setLocalScale(sc::Vec3(0.0f));
    rays->transform().setLocalRotation(sc::identityRotation());
    // Relative and incremental: each loop starts where the last one ended, so the rays keep
    // turning instead of jumping back to zero. It runs until killed.
    tweens.rotateLocalToEuler(rays->transform(), {0.0f, 0.0f, kRaysStepDegrees}, kRaysStepSeconds)
        .setRelative()
        .setEase(sc::Ease::Linear)
        .setLoops(-1, sc::LoopMode::Incremental)
        .setUnscaledTime(unscaled);
    tweens.scaleTo(rays->transform(), sc::Vec3(kRaysScale), punchDuration).setUnscaledTime(unscaled);
  }
  if (dim) {
    sc::Ref<sc::Image> dimRef(dim);
    // Starts from the colour the overlay has now, so a dim that follows closely on a fade does not
    // flash.
    tweens
        .tweenValue(
            *dim, [dimRef] { return dimRef ? dimRef->color() : kDimColor; },
            [dimRef](sc::Color color) {
              if (sc::Image* d = dimRef.get()) d->setColor(color);
            },
            kDimColor, punchDuration)
        .setUnscaledTime(unscaled);
  }
}

void TargetsAmountController::hideCelebrationLayer(bool unscaled) {
  auto& tweens = world().system<sc::TweenSystem>();
  if (sc::Text* text = superRareText.get())
    tweens.scaleTo(text->transform(), sc::Vec3(0.0f), punchDuration).setUnscaledTime(unscaled);
  if (sc::Image* rays = godRaysImage.get()) {
    sc::Ref<sc::GameObject> raysRef(rays->gameObject());
    // The spin loops without end and does not stop when the rays reach zero size, hence the
    // explicit kill on completion.
    tweens.scaleTo(rays->transform(), sc::Vec3(0.0f), punchDuration).setUnscaledTime(unscaled).onComplete([raysRef, &tweens] {
      // The spin has nothing left to show.
      if (sc::GameObject* r = raysRef.get()) tweens.killAllOf(*r);
    });
  }
  if (sc::Image* dim = dimOverlay.get()) {
    sc::Ref<sc::Image> dimRef(dim);
    // Brings the alpha alone to zero, where the showing moved the whole colour to kDimColor.
    tweens
        .fadeTo(
            *dim, [dimRef] { return dimRef ? dimRef->color() : kDimColor; },
            [dimRef](sc::Color color) {
              if (sc::Image* d = dimRef.get()) d->setColor(color);
            },
            0.0f, punchDuration)
        .setUnscaledTime(unscaled);
  }
}

// Pauses the game while a met target shows itself in the middle of the screen; from level number 2
// on, the game resumes when the "Target complete" interstitial is over.
void TargetsAmountController::ShowTargetCompleteForFS(const std::string& fishSprite) {
  // From here until the resume, a tween on scaled time stands still. Whatever the celebration
  // waits for must be unscaled, or the pause would not end.
  world().setTimeScale(0.0f);
  // Tells OnDestroy that the stopped time is the panel's doing and has to be undone.
  pausedByCelebration_ = true;
  fadeFlyingCoins(0.0f);
  sc::GameObject* image = spawnIcon(*catchImages_, CatchIconSprite(fishSprite), transform().position());
  // The routine is what ends the pause, so when it cannot start, the game resumes right here.
  if (!image) {
    resumeAfterTargetComplete();
    return;
  }
  image->transform().setParent(&transform());
  image->transform().setAsLastSibling();
  // Set again after the change of parent, so the icon sits at the panel's own position whatever
  // the move to a new parent did to it.
  image->transform().setPosition(transform().position());
  startRoutine(celebrateTargetComplete(sc::Ref<sc::GameObject>(*image)));
}

sc::Routine TargetsAmountController::celebrateTargetComplete(sc::Ref<sc::GameObject> imageRef) {
  // Marks the stretch in which a deactivated panel has to resume the game itself.
  holdingCelebration_ = true;
  auto& tweens = world().system<sc::TweenSystem>();
  const bool grown = co_await tweens.scaleTo(imageRef->transform(), sc::Vec3(kCelebrationScale), punchDuration)
                         .setUnscaledTime()
                         .onStart(*this, [this] { showCelebrationLayer(LocKeys::TargetComplete, true); });
  // The growth may have been cut short, or the icon destroyed, while the routine was suspended;
  // nothing below can work without it.
  if (!grown || !imageRef) co_return;
  sc::Transform& shown = imageRef->transform();
  // Reduced motion: the cell does not bounce, and the game goes on sooner.
  if (!Gameplay::AssistOptions::ReducedMotion())
    tweens.punch(shown, sc::TransformPart::Scale, shown.localScale() / 4.0f, kCelebrationPunchSeconds,
                 kCelebrationPunchVibrato, kPunchElasticity)
        .setUnscaledTime();
  // The hold is counted in real time, and its length goes through the assist options.
  co_await tweens.delay(*this, Gameplay::AssistOptions::CelebrationSeconds(kCelebrationHold)).setUnscaledTime();
  if (!imageRef) co_return;
  // Comes before the layer fades, so the resume or the interstitial request does not wait for the
  // shrinking.
  finishTargetComplete();
  hideCelebrationLayer(true);
  // The punch writes the same scale as the shrink below and would work against it.
  tweens.killAllOf(*imageRef);
  co_await tweens.scaleTo(imageRef->transform(), sc::Vec3(0.0f), punchDuration).setUnscaledTime();
  // Released after the shrink, so the icon is not handed out again while it is still visible.
  if (sc::GameObject* shrunk = imageRef.get()) catchImages_->release(*shrunk);
}

// The game goes on at once on the first level, after the "Target complete" interstitial later on.
void TargetsAmountController::finishTargetComplete() {
  holdingCelebration_ = false;
  if (GameController::_currentUILevel == 1) {
    resumeAfterTargetComplete();
    return;
  }
  // Replaces a handler left from an earlier target, so one interstitial leads to one resume.
  interstitialCompleted_.disconnect();
  // Subscribed before the request is raised; an answer given inside the raise would otherwise be
  // missed and the game would stay paused.
  interstitialCompleted_ = PylonHandler::OnInterstitialCompleted.subscribe([this] {
    // Serves a single interstitial: later ones, requested elsewhere, must not touch the time
    // scale.
    interstitialCompleted_.disconnect();
    resumeAfterTargetComplete();
  });
  PylonHandler::OnInterstitialRequested.raise("Target complete");
}

void TargetsAmountController::resumeAfterTargetComplete() {
  // Cleared together with the time scale, so that OnDestroy does not set the scale again after the
  // celebration is over.
  pausedByCelebration_ = false;
  world().setTimeScale(1.0f);
  fadeFlyingCoins(1.0f);
}

void TargetsAmountController::fadeFlyingCoins(float alpha) {
  sc::CanvasGroup* group = flyingCoinsGroup.get();
  if (!group) return;
  sc::Ref<sc::CanvasGroup> groupRef(group);
  auto& tweens = world().system<sc::TweenSystem>();
  // A pause and a resume close together would leave two fades pulling at one alpha. The new fade
  // starts from the alpha reached so far, so there is no jump.
  tweens.killAllOf(group->gameObject());
  tweens
      .tweenValue(
          group->gameObject(), [groupRef] { return groupRef ? groupRef->alpha() : 1.0f; },
          [groupRef](float value) {
            if (sc::CanvasGroup* g = groupRef.get()) g->setAlpha(value);
          },
          alpha, punchDuration)
      .setUnscaledTime();
}

// Back as a new process finds them (sc::StaticState).
namespace {
// Handlers of the static event stay behind when panels are destroyed, so they are cleared on
// reset.
[[maybe_unused]] const bool kTargetsAmountControllerStaticsOwned = sc::StaticState::registerReset("TargetsAmountController", [] {
  TargetsAmountController::OnRareFishCaught.clear();
});
}  // namespace

}  // namespace Brindle::UI
