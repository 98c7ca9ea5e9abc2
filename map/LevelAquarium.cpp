/*
 * Fills one level's page with its fish and keeps the level's 3D tank lined up with that page in
 * front of the aquarium camera. Init rebuilds everything from the level's status; fish found this
 * time first appear as silhouettes and run through popIn, revealCopy, playRevealTurn and the
 * endless wobble, each tween starting the next. Focus steps only change stepZ_, which the late
 * update turns into the tank's distance from the camera. The star and counter are then laid out
 * from where the tank ends up on screen, so the tank must be placed before them.
 */
#include "map/LevelAquarium.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/AquariumFishKinds.h"
#include "map/AquariumQuestionMark.h"
#include "ui/widgets/LevelTitle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindle::Gameplay {

namespace {

// Delay given to the destroy call of an unlock burst; an effect that runs longer is cut off.
constexpr float kParticlesLifetime = 3.0f;

// For a Ref to a GameObject both overloads match, and the language prefers this plain function;
// component refs take the template below, which switches the whole object that carries the
// component.
void setShown(const sc::Ref<sc::GameObject>& object, bool shown) {
  if (sc::GameObject* o = object.get()) o->setActive(shown);
}

template <typename T>
void setShown(const sc::Ref<T>& component, bool shown) {
  if (T* c = component.get()) c->gameObject().setActive(shown);
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An index outside the list reads as not unlocked, so a saved list shorter than the level's kinds
// is fine: with two flags, index 2 gives false.
bool flagAt(const std::vector<bool>& flags, int index) {
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(index)];
}

sc::MeshRenderer* firstRenderer(const sc::GameObject& model) { return model.getComponentInChildren<sc::MeshRenderer>(true); }

sc::Vec3 boundsCentre(const sc::GameObject& model) {
  const sc::MeshRenderer* renderer = firstRenderer(model);
  return renderer ? renderer->worldBounds().center : model.transform().position();
}

// Expects a holder made by PrepareFishDisplay, whose first child is the fish model; question marks
// and particles are added after it and so are not measured.
sc::Vec3 boundsCentreBelow(const sc::Transform& holder) {
  return holder.childCount() > 0 ? boundsCentre(holder.child(0)->gameObject()) : holder.position();
}

}  // namespace

// ------------------------------------------------------------------ filling the tank

void LevelAquarium::Init(int lvlId, const LevelData& levelData, LevelStatus levelStatus,
                         const std::vector<int>& newUnlockedFish) {
  // Set before any fish is built, because buildFishDisplay picks the loop material from levelId_.
  levelId_ = lvlId;
  status_ = levelStatus;
  if (sc::Text* title = _levelNumberText.get()) title->setText(UI::LevelTitle::Caption(lvlId));
  clearFish();
  showMarkers(levelStatus);
  setBodyMaterial(levelStatus == LevelStatus::Current ? _currentLevelMaterial : _defaultLevelMaterial);

  const std::vector<AquariumFishKind> kinds = AquariumFishKinds::Collect(world(), levelData);
  const int n = static_cast<int>(kinds.size());
  // Restarts the stagger, so the first new fish of this fill pops without delay.
  currentNewlyUnlockedFishAnimId = 0;
  kindCount_ = n;
  foundFish_ = 0;
  for (int i = 0; i < n; ++i) {
    const AquariumFishKind& kind = kinds[static_cast<std::size_t>(i)];
    // The list holds positions in the kinds vector, and it counts on the current level only; for
    // other statuses IsFishUnlocked alone decides.
    const bool newly = levelStatus == LevelStatus::Current && contains(newUnlockedFish, i);
    const bool unlocked = IsFishUnlocked(lvlId, i, levelStatus);
    sc::GameObject* model = buildFishDisplay(kind, i, n, levelData, newly || unlocked);
    // A new kind gets two models at the same place: the first becomes the silhouette, the second
    // waits hidden to replace it.
    sc::GameObject* revealedCopy = model && newly ? buildFishDisplay(kind, i, n, levelData, true) : nullptr;
    // A kind with a reveal ahead is left out here and added by revealCopy. With four kinds, two
    // found earlier and one new, the page opens at 2/4 and turns to 3/4 when the silhouette gives
    // way. Without a copy no reveal will come, so the kind is counted at once.
    if ((newly || unlocked) && !revealedCopy) ++foundFish_;
    if (!model) continue;
    const TargetSphereController* target = kind.target.get();
    FishUnlockAnim(*model, revealedCopy, unlocked, newly,
                   target ? target->unlockAnimation : FishUnlockAnimation::SwimAround);
  }
  showFoundFish();
}

void LevelAquarium::showFoundFish() {
  if (sc::Text* count = _foundFishText.get())
    count->setText(std::to_string(foundFish_) + "/" + std::to_string(kindCount_));
}

// The count jumps as a kind comes out of its silhouette.
void LevelAquarium::punchFoundFish() {
  sc::Text* count = _foundFishText.get();
  if (!count) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // Clears what still runs on the counter, so that reveals in quick succession don't stack punches
  // on one scale.
  tweens.killAllOf(count->gameObject(), true);
  tweens.punch(count->transform(), sc::TransformPart::Scale, sc::Vec3(kFoundFishPunch), kFoundFishPunchDuration);
}

// Completed and locked levels answer for all their fish without looking at saved flags. Otherwise
// the flags come from one of two places: with the saga map off, the single list in GameController,
// where levelUiId plays no part; with it on, the record carrying this level's id.
bool LevelAquarium::IsFishUnlocked(int levelUiId, int fishId, LevelStatus levelStatus) {
  if (levelStatus == LevelStatus::Completed) return true;
  if (levelStatus == LevelStatus::Locked) return false;
  if (!RemoteConfigLoader::SagaMapConfig.IsEnabled) return flagAt(GameController::LevelFishUnlockedStatus(), fishId);
  // The first record with a matching id settles the answer; a level without a record has no fish
  // unlocked.
  for (const Data::LevelCompletionData& record : GameController::StageLevelsCompletionData())
    if (record.levelId == levelUiId) return flagAt(record.fishUnlockedStatus, fishId);
  return false;
}

void LevelAquarium::showMarkers(LevelStatus status) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::GameObject* count = _foundFishText ? &_foundFishText->gameObject() : nullptr;
  // Tweens end before visibility is set, or an unlock animation left from an earlier fill could
  // still hide the lock or rescale the frame afterwards.
  for (sc::GameObject* marker : {_levelLocked.get(), _levelCompletedEmpty.get(), count})
    if (marker) tweens.killAllOf(*marker, true);
  if (sc::Image* check = _levelCompletedCheckMark.get()) {
    tweens.killAllOf(check->gameObject(), true);
    // PlayCompleteAnimation may have been stopped partway through its fill, so the mark is made
    // whole again.
    check->setFillAmount(1.0f);
  }
  const bool locked = status == LevelStatus::Locked;
  setShown(_levelLocked, locked);
  setShown(_lockedGlass, locked);
  setShown(_levelCompletedEmpty, !locked);
  setShown(_levelCompletedCheckMark, status == LevelStatus::Completed);
  setShown(_unlockedGlass, !locked);
  if (sc::MeshRenderer* glass = _lockedGlass.get()) {
    tweens.killAllOf(glass->gameObject());
    // The glass's own materials are remembered once, on the first call, and put back on each later
    // one, since PlayUnlockAnimation swaps in recoloured clones. This has to run before the first
    // unlock animation, or the clones would be remembered instead.
    if (lockedGlassMaterials_.empty()) lockedGlassMaterials_ = glass->materials();
    glass->setMaterials(lockedGlassMaterials_);
  }
}

void LevelAquarium::clearFish() {
  sc::Transform* parent = _fishParent.get();
  if (!parent) return;
  // Loops over a copy of the child list, so that removing children cannot disturb the iteration.
  for (sc::Transform* child : std::vector<sc::Transform*>(parent->children())) {
    // Hidden at once: the destroy itself waits for the end of the frame.
    child->gameObject().setActive(false);
    world().destroy(child->gameObject());
  }
}

// Returns the model, not the holder around it; callers reach the holder through the model's
// parent. Null means there is no fish parent or the model could not be built.
sc::GameObject* LevelAquarium::buildFishDisplay(const AquariumFishKind& kind, int index, int kindCount,
                                                const LevelData& level, bool coloured) {
  sc::Transform* parent = _fishParent.get();
  if (!parent) return nullptr;
  sc::GameObject* model = AquariumFishKinds::BuildModel(world(), kind, *parent);
  if (!model) return nullptr;
  // Has to precede PrepareFishDisplay, which copies this position to the holder.
  model->transform().setLocalPosition(fishPosition(index, kindCount, level));
  sc::Transform& holder = PrepareFishDisplay(*model);
  // The size goes on the holder, the object that the pop and reveal tweens scale too, and the
  // model keeps its own scale.
  holder.setLocalScale(fishScale(index, level));
  if (sc::MeshRenderer* renderer = firstRenderer(*model)) {
    const TargetSphereController* target = kind.target.get();
    if (coloured && target)
      if (auto variant = target->GetLevelLoopMaterialVariant(GameController::CalculateLoopIterationId(levelId_)))
        renderer->setMaterial(variant);
    // Follows the variant swap, otherwise the queue would be set on a material that is then
    // replaced.
    if (sc::Material* own = renderer->ownMaterial()) own->setRenderQueue(kFishRenderQueue);
    // The scene's sun lights the fishing water; in the tank a shadow would only smudge the glass.
    renderer->setCastsShadows(false);
  }
  return model;
}

// A level's own positions are used only if it lists scales as well; an index past the end of the
// positions falls back to the even spread.
sc::Vec3 LevelAquarium::fishPosition(int index, int kindCount, const LevelData& level) const {
  const auto i = static_cast<std::size_t>(index);
  if (!level.FishScaleInAquarium.empty() && i < level.FishPositionInAquarium.size()) return level.FishPositionInAquarium[i];
  // Spread along the row from the fish parent to its mirror point; a single fish sits midway.
  const float halfRow = std::abs(_fishParent->localPosition().x);
  if (kindCount <= 1) return {halfRow, 0.0f, 0.0f};
  // With the parent at x = -2.4 and four kinds, the fish stand at 0, 1.6, 3.2 and 4.8; a lone fish
  // stands at 2.4. The check above also keeps the divisor from being zero.
  return {2.0f * halfRow * static_cast<float>(index) / static_cast<float>(kindCount - 1), 0.0f, 0.0f};
}

// The fallback works per fish: a list of two scales sizes the first two kinds and leaves the rest
// at the tuned size.
sc::Vec3 LevelAquarium::fishScale(int index, const LevelData& level) const {
  const auto i = static_cast<std::size_t>(index);
  if (i < level.FishScaleInAquarium.size()) return level.FishScaleInAquarium[i];
  return sc::Vec3(_tuning.AquariumFishSize);
}

// Slips a holder between the fish parent and the model, at the model's place. Later movement,
// scaling and turning act on the holder, so they needn't know how the model itself is oriented.
sc::Transform& LevelAquarium::PrepareFishDisplay(sc::GameObject& model) {
  sc::Transform* parent = model.transform().parent();
  sc::GameObject& holder = world().createObject(model.name(), parent);
  holder.setLayer(kFishLayer);
  holder.transform().setLocalPosition(model.transform().localPosition());
  model.transform().setParent(&holder.transform(), true);
  SetLayerRecursively(model, kFishLayer);
  // Only the model is turned, after it hangs below the holder; the holder's right, up and forward
  // stay free of the turn, and playRevealTurn and showSilhouette rely on them.
  model.transform().rotate({0.0f, -90.0f, 0.0f}, true);
  return holder.transform();
}

void LevelAquarium::SetLayerRecursively(sc::GameObject& object, int layer) {
  object.setLayer(layer);
  for (sc::Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

// ------------------------------------------------------------------ fish animations

void LevelAquarium::FishUnlockAnim(sc::GameObject& model, sc::GameObject* revealedCopy, bool unlocked, bool newly,
                                   FishUnlockAnimation animation) {
  // Sorts a fish into one of three looks: still locked is a motionless silhouette, newly found is
  // a silhouette that pops into its coloured copy, and found earlier is a coloured fish that
  // wobbles straight away.
  sc::Transform* holder = model.transform().parent();
  if (!holder) return;
  if (newly && revealedCopy) revealedCopy->transform().parent()->gameObject().setActive(false);
  // Being new outranks being unlocked: a fish found just now may already carry its saved flag and
  // must still start as a silhouette.
  if (!unlocked || newly) showSilhouette(model, *holder);
  if (newly && revealedCopy)
    popIn(*holder, *revealedCopy->transform().parent(), animation);
  else if (unlocked)
    PlaySlowFishWobbleAnim(*holder);
}

void LevelAquarium::showSilhouette(sc::GameObject& model, sc::Transform& holder) {
  // Applied before the camera and page are checked, so the fish stays disguised even where no
  // question mark can be made.
  if (sc::MeshRenderer* renderer = firstRenderer(model)) renderer->setMaterials({_lockedFishMat});
  sc::Camera* camera = _aquariumCamera.get();
  auto* page = gameObject().getComponent<sc::RectTransform>();
  if (!camera || !page) return;
  const sc::MeshRenderer* renderer = firstRenderer(model);
  const sc::Vec3 centre = renderer ? renderer->worldBounds().center : holder.position();
  const float depth = renderer ? renderer->worldBounds().extents.z : 0.0f;
  sc::GameObject& mark = world().createObject("QuestionMark", &holder);
  mark.setLayer(kFishLayer);
  // extents.z is half the depth of the bounding box, so the mark moves from the centre to the side
  // opposite the holder's forward and isn't buried in the fish.
  mark.transform().setPosition(centre - holder.forward() * depth);
  mark.transform().setRotation(sc::lookRotation(holder.forward()));
  mark.addComponent<AquariumQuestionMark>().Bind(*page, *camera);
}

// First half of the unlock: the silhouette swells to kPopScale, then is removed and its copy takes
// over. Each call waits one kPopInStagger longer than the last, so the third new fish starts after
// two of them.
void LevelAquarium::popIn(sc::Transform& holder, sc::Transform& copy, FishUnlockAnimation animation) {
  const float half = _tuning.AquariumSingleFishUnlockAnimDuration * 0.5f;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  const float delay = kPopInStagger * static_cast<float>(currentNewlyUnlockedFishAnimId);
  ++currentNewlyUnlockedFishAnimId;
  // The callback runs later, when clearFish may already have removed either object, so it holds
  // refs and checks them.
  sc::Ref<sc::Transform> copyRef(copy);
  sc::Ref<sc::Transform> holderRef(holder);
  tweens.scaleTo(holder, holder.localScale() * kPopScale, half)
      .setDelay(delay)
      .onComplete([this, holderRef, copyRef, animation] {
        if (sc::Transform* silhouette = holderRef.get()) {
          silhouette->gameObject().setActive(false);
          world().destroy(silhouette->gameObject());
        }
        if (sc::Transform* revealed = copyRef.get()) revealCopy(*revealed, animation);
      });
}

void LevelAquarium::revealCopy(sc::Transform& copy, FishUnlockAnimation animation) {
  spawnFishUnlockParticles(copy, boundsCentreBelow(copy));
  OnFishUnlock.raise();
  // This is the count that Init held back for the fish.
  ++foundFish_;
  showFoundFish();
  punchFoundFish();
  const sc::Vec3 ownScale = copy.localScale();
  // Starts at the same multiple that the silhouette reached in popIn; both holders have the same
  // base scale, so the swap shows no jump in size before the copy shrinks back.
  copy.setLocalScale(ownScale * kPopScale);
  copy.gameObject().setActive(true);
  sc::Ref<sc::Transform> copyRef(copy);
  world()
      .system<sc::TweenSystem>()
      .scaleTo(copy, ownScale, _tuning.AquariumSingleFishUnlockAnimDuration * 0.5f)
      .onComplete([this, copyRef, animation] {
        if (sc::Transform* revealed = copyRef.get()) playRevealTurn(*revealed, animation);
      });
}

void LevelAquarium::playRevealTurn(sc::Transform& copy, FishUnlockAnimation animation) {
  // A swirl spins the fish about its right axis through its own middle; otherwise it swims a
  // circle round a point kSwimAroundReach ahead of it.
  const bool swirl = animation == FishUnlockAnimation::Swirl;
  const sc::Vec3 axis = swirl ? copy.right() : copy.up();
  const sc::Vec3 pivot = swirl ? boundsCentreBelow(copy) : copy.position() + copy.forward() * kSwimAroundReach;
  const sc::Vec3 startPosition = copy.position();
  const sc::Quat startRotation = copy.rotation();
  sc::Ref<sc::Transform> copyRef(copy);
  world()
      .system<sc::TweenSystem>()
      .tweenBetween(copy.gameObject(), 0.0f, 360.0f, swirl ? kSwirlDuration : kSwimAroundDuration,
                    [copyRef, axis, pivot, startPosition, startRotation](float degrees) {
                      sc::Transform* t = copyRef.get();
                      if (!t) return;
                      const sc::Quat turn = sc::rotationAboutAxis(degrees, axis);
                      // Each step is worked out from the starting pose, not from the previous
                      // step, so no error builds up and 360 degrees lands where it began. Halfway
                      // through swimming around, the fish is twice kSwimAroundReach ahead, facing
                      // back.
                      t->setPositionAndRotation(pivot + turn * (startPosition - pivot), turn * startRotation);
                    })
      .setEase(swirl ? sc::Ease::InOutQuad : sc::Ease::OutExpo)
      .onComplete([this, copyRef] {
        if (sc::Transform* t = copyRef.get()) PlaySlowFishWobbleAnim(*t);
      });
}

// Picks a random height, from a tenth of the maximum up to all of it, and a random pace, so that
// the fish don't bob in step.
void LevelAquarium::PlaySlowFishWobbleAnim(sc::Transform& fish) {
  sc::RandomSource& random = world().random();
  const float maxAmplitude = _tuning.AquariumFishWobbleMaxVerticalAmplitude;
  const float amplitude = random.range(0.1f * maxAmplitude, maxAmplitude);
  const float seconds = random.range(_tuning.AquariumFishWobbleMinDuration, _tuning.AquariumFishWobbleMaxDuration);
  // The present position becomes the middle of the bobbing, so call this only while the fish is at
  // its proper place; a call in mid-wobble would shift it.
  const sc::Vec3 rest = fish.localPosition();
  const sc::Vec3 low = rest - sc::Vec3(0.0f, amplitude, 0.0f);
  sc::Ref<sc::Transform> fishRef(fish);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // One leg leads from the middle to the top, then the loop swings between top and bottom. With an
  // amplitude of 0.2 the fish goes from 0 to 0.2, then back and forth between 0.2 and -0.2.
  tweens.moveLocalTo(fish, rest + sc::Vec3(0.0f, amplitude, 0.0f), seconds)
      .setEase(sc::Ease::InOutSine)
      .onComplete([&tweens, fishRef, low, seconds] {
        if (sc::Transform* t = fishRef.get())
          tweens.moveLocalTo(*t, low, seconds).setEase(sc::Ease::InOutSine).setLoops(-1, sc::LoopMode::Yoyo);
      });
}

void LevelAquarium::spawnFishUnlockParticles(sc::Transform& parent, sc::Vec3 worldPoint) {
  if (_fishUnlockParticlesTemplate.empty()) return;
  sc::GameObject* particles = world().instantiate(_fishUnlockParticlesTemplate, &parent);
  if (!particles) return;
  particles->transform().setPosition(worldPoint);
  SetLayerRecursively(*particles, kFishLayer);
  for (sc::ParticleEffect* effect : particles->getComponentsInChildren<sc::ParticleEffect>()) effect->play();
  world().destroy(*particles, kParticlesLifetime);
}

// ------------------------------------------------------------------ stepping and status changes

void LevelAquarium::MoveForward(bool immediately) {
  // A repeated call does nothing, even with immediately set, so a step already under way is
  // neither restarted nor cut short.
  if (_isFocused) return;
  _isFocused = true;
  // Negative because stepZ_ is added to the tank's distance: less distance brings it nearer the
  // camera and makes it larger.
  stepTo(-_stepForwardDistance, immediately);
}

void LevelAquarium::MoveBackward(bool immediately) {
  if (!_isFocused) return;
  _isFocused = false;
  // MoveForward does not undo this; the current-level look returns through Init or
  // PlayUnlockAnimation.
  setBodyMaterial(_defaultLevelMaterial);
  stepTo(0.0f, immediately);
}

void LevelAquarium::stepTo(float z, bool immediately) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // Drops an unfinished step, so that a forward and a backward tween never both write stepZ_.
  tweens.killAllOf(*this);
  if (immediately) {
    stepZ_ = z;
    // Places the tank now instead of leaving it to the next late update; the animated path below
    // only changes stepZ_ and relies on that update.
    PlaceTank();
    return;
  }
  tweens.tweenValue(*this, [this] { return stepZ_; }, [this](float value) { stepZ_ = value; }, z,
                    _tuning.AquariumMoveForwardBackwardAnimDuration)
      .setEase(sc::Ease::OutQuad);
}

void LevelAquarium::PlayCompleteAnimation() {
  sc::Image* check = _levelCompletedCheckMark.get();
  if (!check) return;
  // Emptied here because the fill tween waits half the status-change time, during which a full
  // mark would show.
  check->setFillAmount(0.0f);
  check->gameObject().setActive(true);
  sc::Ref<sc::Image> checkRef(check);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  tweens.tweenBetween(check->gameObject(), 0.0f, 1.0f, kCheckMarkFillDuration,
                      [checkRef](float fill) {
                        if (sc::Image* image = checkRef.get()) image->setFillAmount(fill);
                      })
      .setEase(sc::Ease::OutQuad)
      .setDelay(_tuning.AquariumLevelStatusChangeAnimDuration * 0.5f);
}

// Stays true while PlayUnlockAnimation runs, since the lock is switched off only once its
// shrinking has finished.
bool LevelAquarium::IsLockShown() const { return _levelLocked && _levelLocked->activeSelf(); }

void LevelAquarium::PlayUnlockAnimation() {
  // Lock and frame both wait one half and move during the other: with a duration of 1 second, they
  // change between 0.5 and 1. The glass blend has its own duration and starts at once.
  const float half = _tuning.AquariumLevelStatusChangeAnimDuration * 0.5f;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  setBodyMaterial(_currentLevelMaterial);

  if (sc::MeshRenderer* locked = _lockedGlass.get()) {
    const sc::MeshRenderer* unlocked = _unlockedGlass.get();
    std::vector<std::shared_ptr<sc::Material>> blended;
    // Cloned because the blend writes colours into the materials, while the originals must stay as
    // they were for showMarkers to restore.
    for (const auto& material : locked->materials()) blended.push_back(std::make_shared<sc::Material>(*material));
    locked->setMaterials(blended);
    for (std::size_t i = 0; i < blended.size(); ++i) {
      // Materials are paired by slot; a locked slot without an unlocked counterpart keeps its
      // colour.
      const sc::Material* target = unlocked && i < unlocked->materials().size() ? unlocked->materials()[i].get() : nullptr;
      if (!target) continue;
      std::shared_ptr<sc::Material> material = blended[i];
      tweens.tweenBetween(locked->gameObject(), material->color("_BaseColor"), target->color("_BaseColor"),
                          _tuning.AquariumLevelColorChangeAnimDuration,
                          [material](sc::Color colour) { material->setColor("_BaseColor", colour); })
          .setEase(sc::Ease::InQuad);
    }
  }

  if (sc::GameObject* particles = _unlockAquariumParticles.get()) sc::art::playConfetti(*particles);
  OnAquariumUnlock.raise();

  if (sc::GameObject* lock = _levelLocked.get()) {
    // The full size is noted before shrinking and restored once the lock is hidden, so it has its
    // proper size when next shown.
    const sc::Vec3 scale = lock->transform().localScale();
    sc::Ref<sc::GameObject> lockRef(lock);
    tweens.scaleTo(lock->transform(), scale * kMarkerShrink, half)
        .setDelay(half)
        .setEase(sc::Ease::OutBack)
        .onComplete([lockRef, scale] {
          if (sc::GameObject* o = lockRef.get()) {
            o->setActive(false);
            o->transform().setLocalScale(scale);
          }
        });
  }
  if (sc::GameObject* frame = _levelCompletedEmpty.get()) {
    const sc::Vec3 scale = frame->transform().localScale();
    // Shrunk before it is switched on, so the frame never flashes at full size ahead of its
    // delayed growth.
    frame->transform().setLocalScale(scale * kMarkerShrink);
    frame->setActive(true);
    tweens.scaleTo(frame->transform(), scale, half).setDelay(half).setEase(sc::Ease::OutElastic);
  }
}

// A null material leaves the body as it is.
void LevelAquarium::setBodyMaterial(const std::shared_ptr<sc::Material>& material) {
  if (sc::MeshRenderer* body = _aquariumRenderer.get(); body && material) body->setMaterial(material);
}

// ------------------------------------------------------------------ following the page

void LevelAquarium::OnLateUpdate() { PlaceTank(); }

// The page takes its tank down with it.
void LevelAquarium::OnDestroy() {
  if (sc::Transform* tank = _tank.get()) world().destroy(tank->gameObject());
}

// At distance d the camera sees 2 * d * tan(fov / 2) of height. With d = 10 and 60 degrees that is
// about 11.55 world units; over 1155 pixels it makes 0.01 per pixel, and a page scale of 2 gives
// 0.02 per canvas unit. Zero, for no camera or no height, cancels the step.
float LevelAquarium::worldUnitsPerCanvasUnit() const {
  const sc::Camera* camera = _aquariumCamera.get();
  const float pixelsHigh = camera ? camera->pixelRect().height : 0.0f;
  if (!camera || pixelsHigh <= 0.0f) return 0.0f;
  constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
  const float worldHigh = 2.0f * _tankDistance * std::tan(camera->fieldOfView() * 0.5f * kDegreesToRadians);
  return worldHigh / pixelsHigh * transform().lossyScale().x;
}

void LevelAquarium::PlaceTank() {
  sc::Transform* tank = _tank.get();
  const sc::Camera* camera = _aquariumCamera.get();
  const auto* page = gameObject().getComponent<sc::RectTransform>();
  if (!tank || !camera || !page) return;
  const sc::Vec2 centre = page->screenRect().center();
  // The step is kept in canvas units and converted here: at 0.02 world units each, a step of -100
  // moves a tank from distance 10 to 8.
  const float depth = _tankDistance + stepZ_ * worldUnitsPerCanvasUnit();
  tank->setPositionAndRotation(camera->screenToWorldPoint({centre.x, centre.y, depth}),
                               camera->transform().rotation());
  // Comes last because it reads the body's bounds, which depend on the pose just set.
  placeUnderTank();
}

// The tank's size on the screen follows the screen's height and its step forward, the page's
// does not: the star goes just below the tank's front lower edge, the counter below the star.
void LevelAquarium::placeUnderTank() {
  const sc::MeshRenderer* body = _aquariumRenderer.get();
  const sc::Camera* camera = _aquariumCamera.get();
  const auto* page = gameObject().getComponent<sc::RectTransform>();
  sc::RectTransform* star = _levelCompletedEmpty ? _levelCompletedEmpty->getComponent<sc::RectTransform>() : nullptr;
  if (!body || !camera || !page || !star) return;
  const sc::Rect onScreen = page->screenRect();
  // Guards the division that turns pixels into page units.
  if (onScreen.height <= 0.0f) return;
  const sc::Bounds bounds = body->worldBounds();
  const float edgeY = camera->worldToScreenPoint({bounds.center.x, bounds.min().y, bounds.min().z}).y;
  // Suppose a page 1000 units high covers 2000 pixels from y = 0: a tank edge at pixel 600 lies
  // 300 units up. With a gap of 20 and a star 80 high, the star's bottom is at 200, and a counter
  // 50 high starts at 130.
  const float unitsPerPixel = page->rect().height / onScreen.height;
  const float tankBottom = (edgeY - onScreen.y) * unitsPerPixel;  // above the page's lower edge
  const float starBottom = tankBottom - kUnderTankGap - star->size().y;
  // The anchored position refers to the pivot, so the pivot's share of the height is added to the
  // bottom edge. Heights are measured from the page's lower edge, where the star and counter
  // therefore need their anchors.
  star->setAnchoredPosition({star->anchoredPosition().x, starBottom + star->size().y * star->pivot().y});
  if (sc::RectTransform* counter = _foundFishPanel.get()) {
    const float counterBottom = starBottom - kUnderTankGap - counter->size().y;
    counter->setAnchoredPosition({counter->anchoredPosition().x, counterBottom + counter->size().y * counter->pivot().y});
  }
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists for its initialiser, which registers the reset at startup. Both events are
// static and outlive any one page, so without clearing them old listeners would remain subscribed.
[[maybe_unused]] const bool kLevelAquariumStaticsOwned = sc::StaticState::registerReset("LevelAquarium", [] {
  LevelAquarium::OnAquariumUnlock.clear();
  LevelAquarium::OnFishUnlock.clear();
});
}  // namespace

}  // namespace Brindle::Gameplay
