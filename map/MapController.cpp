/*
 * Builds and runs the saga map as a strip of three stages, the previous, the current and the next,
 * each joined to the end of the one before. Init records the gameplay light and colours and makes
 * the stages; Show then swaps in the map's look and places the boat, and Hide swaps the gameplay
 * look back. Two coroutines play on top: one raises a bonus island, the other leaps the boat to
 * the next stage once the strip has moved on by one. The current stage has to stay at index 1 of
 * _stages.
 */
#include "map/MapController.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "map/MapBoat.h"
#include "map/MapLevelIsland.h"
#include "map/MapStage.h"
#include "map/SagaStages.h"
#include "map/TemplateShelf.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

// Takes a zero-based place in _levelSet, not a level number from the interface. Gives null when
// the runtime is not bound, the index is out of range or the sample has no LevelData, so callers
// must check.
const LevelData* levelDataAtIndex(int index) {
  if (!Runtime::isBound()) return nullptr;
  const std::vector<std::string>& levels = GameController::_levelSet;
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  sc::GameObject* sample = Runtime::world().system<TemplateShelf>().Sample(levels[static_cast<std::size_t>(index)]);
  return sample ? sample->getComponent<LevelData>() : nullptr;
}

const LevelData* levelDataOf(int lvlUiId) { return levelDataAtIndex(GameController::CalculateLevelId(lvlUiId)); }

// Made anew for each call, so the arithmetic sees the present number of tutorial levels.
SagaStages stages() { return SagaStages(GameController::NumberOfTutorialLevels, &MapController::IsBonusLevel); }

}  // namespace

// ------------------------------------------------------------------ stage arithmetic

bool MapController::IsBonusLevel(int lvlUiId) {
  const LevelData* level = levelDataOf(lvlUiId);
  return level && level->IsBonus();
}

int MapController::CalculateStageFirstLevel(int lvlUiId) { return stages().CalculateStageFirstLevel(lvlUiId); }

int MapController::CalculateNumberOfLevelsOnStage(int playersStageStartLevel, int offsetFromPlayersStage) {
  return stages().CalculateNumberOfLevelsOnStage(playersStageStartLevel, offsetFromPlayersStage);
}

int MapController::CalculateStagePrefabId(int lvlUiId) {
  const int setSize = static_cast<int>(GameController::_levelSet.size());
  // The callback is given an index into the level set, so it looks the level up directly;
  // IsBonusLevel would put the index through CalculateLevelId as if it were an interface number.
  return SagaStages::CalculateStagePrefabId(GameController::NumberOfTutorialLevels, lvlUiId, setSize, [](int index) {
    const LevelData* level = levelDataAtIndex(index);
    return level && level->IsBonus();
  });
}

// ------------------------------------------------------------------ creation

void MapController::Init(MapScreenHooks uiController) {
  _uiController = std::move(uiController);
  sc::World& w = world();
  _mainLight = sc::Ref<sc::Light>(w.findObjectOfType<sc::Light>());
  _camera = sc::Ref<sc::Camera>(sc::Camera::findMain(w));
  // Recorded before the map changes anything, because SetupLighting(false) writes these values
  // back. Running Init while the map's look is on would record the map's colours as the gameplay
  // ones.
  const sc::RenderSettings& settings = w.system<sc::RenderSystem>().settings();
  _gameplayAmbientColor = settings.ambientColor;
  _gameplayFogColor = settings.fogColor;
  if (const sc::Camera* camera = _camera.get()) _gameplayBackgroundColor = camera->backgroundColor();
  if (const sc::Light* light = _mainLight.get()) {
    _gameplayLightIntensity = light->intensity();
    _gameplayLightRotation = light->transform().eulerAngles();
  }
  if (sc::CameraBrain* existing = brain()) {
    _defaultCameraBlendTime = existing->defaultBlend().seconds;
  } else if (sc::Camera* camera = _camera.get()) {
    // The game's view is placed by the level; the map brings a brain of its own while shown.
    sc::CameraBrain& own = camera->gameObject().addComponent<sc::CameraBrain>();
    own.setIgnoresTimeScale(true);
    own.setEnabled(false);
    // Tells SetUpMapCamera that it must save and restore the camera's pose itself, since no brain
    // drives the camera during gameplay.
    ownsBrain_ = true;
  }
  if (MapBoat* boat = _boat.get()) boat->Init(*this, _uiController.gameController, _camera.get());

  const int level = GameController::_currentUILevel;
  const int tutorial = GameController::NumberOfTutorialLevels;
  const int first = CalculateStageFirstLevel(level);
  const int prefab = CalculateStagePrefabId(level);
  sc::Vec3 join = transform().position();
  int counts[3] = {1, 1, 1};
  // k is 0 for the previous stage, 1 for the current and 2 for the next. The order matters: each
  // stage is joined to the end point of the one made just before it.
  for (int k = 0; k < 3; ++k) {
    // With 3 tutorial levels and the player on level 4, k = 0 gives 3 and is a tutorial stage of
    // one level, while k = 1 gives 4 and is a regular one.
    const bool tutorialStage = level + k - 1 <= tutorial;
    const std::string& name = tutorialStage && !_tutorialStageTemplates.empty() ? _tutorialStageTemplates.front()
                                                                                 : regularTemplate(prefab + k - 1);
    counts[k] = tutorialStage ? 1 : CalculateNumberOfLevelsOnStage(first, k - 1);
    MapStage* stage = makeStage(name, join);
    // Stopping here leaves fewer than three stages, which RefreshCurrentStage and PrepareNewStage
    // check for before they index.
    if (!stage) return;
    // If the current stage starts at 10 and the counts are 5, 6 and 5, the three stages start at
    // 5, 10 and 16.
    const int start = k == 0 ? first - counts[0] : (k == 1 ? first : first + counts[1]);
    stage->Init(start, counts[k], *this, k == 1, k == 0);
    if (const sc::Transform* end = stage->_levelEndPoint.get()) join = end->position();
  }
}

const std::string& MapController::regularTemplate(int index) const {
  static const std::string kNone;
  if (_stageTemplates.empty()) return kNone;
  const int n = static_cast<int>(_stageTemplates.size());
  // Wraps in both directions, as C++ keeps the sign of a remainder: with 4 templates, index -1
  // gives -1, then 3, then 3, the last template. Index 5 gives 1.
  return _stageTemplates[static_cast<std::size_t>(((index % n) + n) % n)];
}

MapStage* MapController::makeStage(const std::string& templateName, sc::Vec3 joinPoint) {
  sc::GameObject* made = world().instantiate(templateName, &transform());
  MapStage* stage = made ? made->getComponent<MapStage>() : nullptr;
  if (!stage) {
    sc::log::error("error: there is no map stage template \"{}\"", templateName);
    // An object made from a template without a MapStage is removed again, so it does not stay
    // behind under the map.
    if (made) world().destroy(*made);
    return nullptr;
  }
  // Shifts the whole stage so that its start point lands on joinPoint: made at z 0 with its start
  // at z -20, a stage joining at z 100 moves to z 120. A stage without a start point stays where
  // it was made.
  if (const sc::Transform* start = stage->_levelStartPoint.get())
    made->transform().setPosition(made->transform().position() + joinPoint - start->position());
  // Appended at the end, so stages have to be made in sailing order.
  _stages.push_back(*stage);
  return stage;
}

std::string MapController::IslandTemplateOf(int lvlUiId) const {
  const LevelData* level = levelDataOf(lvlUiId);
  // A level without data, without an island name or with a name that has no template gets the
  // default island.
  if (!level || level->MapIslandPrefab.empty() || !world().templates().has(level->MapIslandPrefab))
    return kDefaultIslandTemplate;
  return level->MapIslandPrefab;
}

sc::RectTransform& MapController::LabelLayer() const {
  if (sc::RectTransform* layer = _labelLayer.get()) return *layer;
  // Built with the map; a map without one draws its tags nowhere the player looks.
  return sc::RectTransform::ensureOn(gameObject());
}

sc::Camera* MapController::MapCamera() const { return _camera.get(); }

MapStage* MapController::CurrentStage() const { return _stages.size() > 1 ? _stages[1].get() : nullptr; }

// ------------------------------------------------------------------ showing

void MapController::Show() {
  IsInGameplay = false;
  // Cleared before the boat is placed: SetUpBoat may put it inside an island's zone, and this flag
  // is what keeps that contact from starting the level.
  HasBoatMoved = false;
  // The map's own hint says how to sail; the level's aiming hint would only mislead here.
  if (_uiController.hideTutorial) _uiController.hideTutorial();
  SetUpBoat();
  SetUpMapCamera(true);
  SetupLighting(true);
  RefreshCurrentStage();
}

void MapController::Hide() {
  SetUpMapCamera(false);
  SetupLighting(false);
  HasBoatMoved = false;
}

void MapController::RefreshCurrentStage() {
  if (_stages.size() < 3 || !_stages[1] || !_stages[2]) return;
  // The next stage is unlocked only when refreshing the current one returns true.
  if (_stages[1]->RefreshStage()) _stages[2]->UnlockStage();
}

void MapController::SetupLighting(bool forMap) {
  sc::RenderSettings& settings = world().system<sc::RenderSystem>().settings();
  settings.ambientColor = forMap ? _ambientColor : _gameplayAmbientColor;
  // Fog and camera background share one colour on the map, so the distance fades into the
  // background without an edge.
  settings.fogColor = forMap ? _backgoundColor : _gameplayFogColor;
  if (sc::Camera* camera = _camera.get()) camera->setBackgroundColor(forMap ? _backgoundColor : _gameplayBackgroundColor);
  if (sc::Light* light = _mainLight.get()) {
    light->setIntensity(forMap ? _lightIntensity : _gameplayLightIntensity);
    light->transform().setRotation(sc::rotationFromEuler(forMap ? _lightRotation : _gameplayLightRotation));
  }
}

void MapController::SetUpBoat() {
  MapBoat* boat = _boat.get();
  const MapStage* stage = CurrentStage();
  if (!boat || !stage) return;
  // The boat faces the opposite way to the spawn rotation, hence the half turn.
  boat->transform().setPositionAndRotation(stage->GetBoatSpawnPosition(),
                                           stage->GetBoatSpawnRotation() * sc::rotationAboutAxis(180.0f, sc::kUp));
  if (sc::RigidBody* body = boat->_rigidbody.get()) {
    // A leap cut short leaves the body kinematic and steering off; this and EnableBoatMovement
    // below undo both.
    body->setKinematic(false);
    body->setVelocity(sc::Vec3(0.0f));
  }
  boat->EnableBoatMovement(true);
  boat->EndLevelInitLoading();
}

sc::CameraBrain* MapController::brain() const {
  const sc::Camera* camera = _camera.get();
  return camera ? camera->gameObject().getComponent<sc::CameraBrain>() : nullptr;
}

void MapController::setBlendSeconds(float seconds) {
  if (sc::CameraBrain* b = brain()) {
    sc::CameraBlend blend = b->defaultBlend();
    blend.seconds = seconds;
    // A blend of no length is set as a cut; the other fields of the brain's blend are kept.
    blend.style = seconds > 0.0f ? sc::BlendStyle::EaseInOut : sc::BlendStyle::Cut;
    b->setDefaultBlend(blend);
  }
}

void MapController::setVirtualCameraOn(const sc::Ref<sc::VirtualCamera>& camera, bool on) {
  if (sc::VirtualCamera* virtualCamera = camera.get()) virtualCamera->gameObject().setActive(on);
}

void MapController::SetUpMapCamera(bool setOn) {
  sc::CameraBrain* b = brain();
  if (setOn) {
    if (sc::Camera* camera = _camera.get(); camera && ownsBrain_) {
      // Saved before the brain is enabled, because from then on it moves the camera.
      gameplayCamera_ = {camera->transform().position(), camera->transform().rotation(), camera->fieldOfView()};
      if (b) b->setEnabled(true);
    }
    // Zero is not remembered: Hide sets it and restores the real time only after a delay, so a
    // Show within that delay would otherwise lose the default for good.
    if (b && b->defaultBlend().seconds > 0.0f) _defaultCameraBlendTime = b->defaultBlend().seconds;
    // With no blend time the view cuts to the map instead of flying there from the level.
    setBlendSeconds(0.0f);
    setVirtualCameraOn(_islandEmergingVirtualCamera, false);
    setVirtualCameraOn(_mapVirtualCamera, true);
    return;
  }
  setBlendSeconds(0.0f);
  setVirtualCameraOn(_mapVirtualCamera, false);
  setVirtualCameraOn(_islandEmergingVirtualCamera, false);
  if (sc::Camera* camera = _camera.get(); camera && ownsBrain_) {
    // Switched off before the pose is written back, so that the brain does not move the camera
    // again.
    if (b) b->setEnabled(false);
    camera->transform().setPositionAndRotation(gameplayCamera_.position, gameplayCamera_.rotation);
    camera->setFieldOfView(gameplayCamera_.fieldOfView);
  }
  const sc::Ref<MapController> self(this);
  // Put back a little after the switch, so the return to the level is still a cut: a default of 2
  // seconds comes back after 2.1.
  const float remembered = _defaultCameraBlendTime;
  // Owned by the boat's game controller: the map itself is switched off right after this.
  if (sc::Behaviour* owner = _uiController.gameController.get())
    world().system<sc::TweenSystem>().delayedCall(
        *owner, remembered + 0.1f,
        [self, remembered] {
          if (MapController* map = self.get()) map->setBlendSeconds(remembered);
        },
        true);
}

// ------------------------------------------------------------------ the bonus island rising

void MapController::PlayBonusLevelEmergingAnim(MapStage& stage) {
  // A second run during a rise would record the sunk position and hidden scales as the ones to
  // return to.
  if (emerging_.running) return;
  startRoutine(emergeBonusIsland(stage));
}

sc::Routine MapController::emergeBonusIsland(sc::Ref<MapStage> stage) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  MapLevelIsland* island = stage ? stage->BonusIsland() : nullptr;
  sc::Transform* slot = stage ? stage->_bonusLevelParent.get() : nullptr;
  if (!island || !slot || !island->visualsParent || !island->uiParent || !island->zone) co_return;
  if (_uiController.hideTutorial) _uiController.hideTutorial();
  // Keeps the resting place and scales outside the coroutine, so that finishEmerging can restore
  // them when the rise is broken off.
  emerging_ = {true, island->visualsParent, island->visualsParent->localPosition(), island->uiParent,
               island->uiParent->localScale(), island->zone, island->zone->localScale()};
  // Sunk before its slot is switched on, so the island is not seen at its final height first. The
  // label and zone are shrunk in the same step, before the first wait.
  island->visualsParent->setLocalPosition(emerging_.visualsRest - sc::Vec3(0.0f, kBonusSinkDepth, 0.0f));
  slot->gameObject().setActive(true);
  island->uiParent->setLocalScale(sc::Vec3(kHiddenScale));
  island->zone->setLocalScale(sc::Vec3(kHiddenScale));

  co_await tweens.delay(*this, 0.5f).setUnscaledTime();
  if (MapBoat* boat = _boat.get()) boat->EnableBoatMovement(false);
  if (sc::ParticleEffect* fx = _emergingIslandFX.get()) fx->transform().setPosition(slot->position());
  setBlendSeconds(1.0f);
  if (sc::VirtualCamera* camera = _islandEmergingVirtualCamera.get()) {
    camera->transform().setPosition(slot->position() + kEmergingCameraOffset);
    camera->setLookAtTarget(slot);
  }
  setVirtualCameraOn(_mapVirtualCamera, false);
  setVirtualCameraOn(_islandEmergingVirtualCamera, true);

  // As long as the blend set above, so the camera has arrived when the particles start and the
  // island moves.
  co_await tweens.delay(*this, 1.0f).setUnscaledTime();
  if (sc::ParticleEffect* fx = _emergingIslandFX.get()) fx->play();
  if (sc::Transform* visuals = emerging_.visuals.get())
    co_await tweens.moveLocalTo(*visuals, emerging_.visualsRest, _sagaMapSettings.IslandEmergingDuration)
        .setUnscaledTime();

  if (sc::ParticleEffect* fx = _emergingIslandFX.get()) fx->stop();
  co_await tweens.delay(*this, 1.0f).setUnscaledTime();
  // Ends after 0.75 seconds, delay included, and so within the one-second wait that follows,
  // before the camera turns back to the map.
  if (sc::Transform* ui = emerging_.ui.get())
    tweens.scaleTo(*ui, emerging_.uiScale, 0.5f).setEase(sc::Ease::OutBack).setDelay(0.25f).setUnscaledTime();
  if (sc::Transform* zone = emerging_.zone.get())
    tweens.scaleTo(*zone, emerging_.zoneScale, 0.5f).setEase(sc::Ease::OutBack).setUnscaledTime();

  co_await tweens.delay(*this, 1.0f).setUnscaledTime();
  setVirtualCameraOn(_mapVirtualCamera, true);
  setVirtualCameraOn(_islandEmergingVirtualCamera, false);
  // Covers the one-second blend back; only then may the boat sail. It has been held for 4 seconds
  // plus IslandEmergingDuration.
  co_await tweens.delay(*this, 1.0f).setUnscaledTime();
  emerging_.running = false;
  if (MapBoat* boat = _boat.get()) boat->EnableBoatMovement(true);
}

// A map put away mid-rise leaves the island risen and the boat free, not half sunk.
void MapController::finishEmerging() {
  // With no rise under way the record is blank or left from an earlier one, so neither the island
  // nor the boat's steering may be touched.
  if (!emerging_.running) return;
  emerging_.running = false;
  if (sc::Transform* visuals = emerging_.visuals.get()) visuals->setLocalPosition(emerging_.visualsRest);
  if (sc::Transform* ui = emerging_.ui.get()) ui->setLocalScale(emerging_.uiScale);
  if (sc::Transform* zone = emerging_.zone.get()) zone->setLocalScale(emerging_.zoneScale);
  if (sc::ParticleEffect* fx = _emergingIslandFX.get()) fx->stop();
  if (MapBoat* boat = _boat.get()) boat->EnableBoatMovement(true);
}

void MapController::OnUpdate() {
  // Worked out anew each frame, so the hint comes back after a rise or a leap if the boat has
  // still not been steered.
  if (sc::GameObject* hint = _sailHint.get()) hint->setActive(!HasBoatMoved && !emerging_.running && !leaping_);
}

void MapController::OnDisable() {
  finishEmerging();
  leaping_ = false;
}

// ------------------------------------------------------------------ the leap

void MapController::PrepareNewStage() {
  if (_stages.size() < 3) return;
  if (MapStage* old = _stages.front().get()) {
    // Labels are taken down one by one while the old stage still holds its islands.
    for (const sc::Ref<MapLevelIsland>& island : old->_levelIslands)
      if (island) island->DestroyLabel();
    world().destroy(old->gameObject());
  }
  // Moves the strip on by one: the old current stage becomes index 0 and the old next stage index
  // 1, leaving index 2 for the one made below.
  _stages.erase(_stages.begin());
  MapStage* current = _stages[1].get();
  if (!current) return;
  // The first level after the new current stage: a stage starting at 16 with 5 levels gives 21.
  const int next = current->StartLevelId() + current->NumberOfLevelsOnStage();
  const sc::Transform* end = current->_levelEndPoint.get();
  MapStage* stage = makeStage(regularTemplate(CalculateStagePrefabId(next) + 1),
                              end ? end->position() : current->transform().position());
  if (stage) stage->Init(next, CalculateNumberOfLevelsOnStage(next, 0), *this, false, false);
}

void MapController::JumpToNextStageAnim(sc::Vec3 start) {
  // Comes first, so that CurrentStage below is already the stage to land on.
  PrepareNewStage();
  const MapStage* stage = CurrentStage();
  const sc::Transform* startPoint = stage ? stage->_levelStartPoint.get() : nullptr;
  if (!startPoint || !_boat) return;
  // The height comes from the stage itself, not its start point, and the landing is
  // kLeapLandingBack short of that point along z.
  const sc::Vec3 end(startPoint->position().x, stage->transform().position().y,
                     startPoint->position().z - kLeapLandingBack);
  startRoutine(leap(start, end));
}

sc::Routine MapController::leap(sc::Vec3 start, sc::Vec3 end) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  MapBoat* boat = _boat.get();
  if (!boat) co_return;
  leaping_ = true;
  const sc::Ref<MapBoat> boatRef = *boat;
  boat->EnableBoatMovement(false);
  if (sc::RigidBody* body = boat->_rigidbody.get()) {
    body->setVelocity(sc::Vec3(0.0f));
    // Kinematic while tweens set the position, so that physics does not pull against them.
    // OnFixedUpdate also leaves a kinematic body unsteered.
    body->setKinematic(true);
  }
  tweens.rotateTo(boat->transform(), _sailingHeading, kLeapTurnSeconds).setEase(sc::Ease::InOutQuad);
  // The turn above runs alongside this move for the same time, so waiting for the move covers
  // both.
  if (!co_await tweens.moveTo(boat->transform(), start, kLeapTurnSeconds).setEase(sc::Ease::InQuad)) co_return;
  // Made before it is awaited: a lambda with captures inside a co_await expression is not safe
  // with every compiler.
  const sc::TweenHandle flight = tweens.tweenBetween(
      *this, 0.0f, 1.0f, kLeapSeconds, [boatRef, start, end, curve = _boatJumpCurve](float f) {
        MapBoat* shown = boatRef.get();
        if (!shown) return;
        // The curve is read backwards while x and z run forwards: at f = 0.25 the boat is a
        // quarter of the way along and the curve is read at 0.75. To leave from start.y and land
        // at end.y, the curve must give 0 at 1 and 1 at 0.
        const float along = sc::clamp01(f);
        shown->transform().setPosition({sc::lerp(start.x, end.x, along),
                                        sc::lerp(start.y, end.y, curve.evaluate(1.0f - f)),
                                        sc::lerp(start.z, end.z, along)});
      });
  co_await flight;
  leaping_ = false;
  // Looked up again through the reference, since the boat may have been destroyed during the
  // flight.
  if (MapBoat* landed = boatRef.get()) {
    if (sc::RigidBody* body = landed->_rigidbody.get()) body->setKinematic(false);
    landed->EnableBoatMovement(true);
  }
}

}  // namespace Brindle::Gameplay
