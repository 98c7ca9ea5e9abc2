/*
 * Runs the magnet through the events of a level: a start arms it, a delayed call puts it to work,
 * updates fill two slots with nearby free rubbish, and the level's end switches it off.
 * activating_ covers the delay and IsActive the work, so they are not set together. IsPaused is
 * separate and follows the net into and out of the water. What the slots hold is collected by the
 * fisherman through a hook that OnStart installs.
 */
#include "fishtank/bonuses/RecyclerBonus.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/PlayerController.h"
#include "fishtank/bonuses/SlowMotionBonus.h"
#include "fishtank/bonuses/TankBonusRules.h"
#include "flock/RubbishController.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Kestrel::FishTank {

using Brindle::Gameplay::GameController;

bool RecyclerBonus::CanBeUsed() const { return TankBonusRules::IsUnlocked(m_data.get()); }

bool RecyclerBonus::IsCohortActive() { return TankBonusRules::IsCohortActive(); }

// Compares squared distances, which order the candidates as the distances would. Null entries,
// rubbish outside free water and excluded pieces are passed over; of two equally near the later
// one wins, and null comes back when none is left.
RecyclerBonus::Rubbish* RecyclerBonus::FindClosestRubbish(const std::vector<Rubbish*>& rubbish, sc::Vec3 point,
                                                          const std::vector<const Rubbish*>& exclude) {
  Rubbish* closest = nullptr;
  float closestDistance = 0.0f;
  for (Rubbish* candidate : rubbish) {
    if (!candidate || !candidate->IsInFreeWater()) continue;
    if (std::find(exclude.begin(), exclude.end(), candidate) != exclude.end()) continue;
    const sc::Vec3 offset = candidate->transform().position() - point;
    const float distance = glm::dot(offset, offset);
    if (!closest || distance <= closestDistance) {
      closest = candidate;
      closestDistance = distance;
    }
  }
  return closest;
}

// Leaves out what the slots already hold, so the second slot cannot pick the first one's piece.
RecyclerBonus::Rubbish* RecyclerBonus::FindClosestRubbish(sc::Vec3 point) const {
  return FindClosestRubbish(world().findObjectsOfType<Rubbish>(), point,
                            {m_attractedRubbish1.get(), m_attractedRubbish2.get()});
}

std::vector<sc::Ref<RecyclerBonus::Rubbish>> RecyclerBonus::GetRubbishCaught() const {
  std::vector<sc::Ref<Rubbish>> caught;
  for (const sc::Ref<Rubbish>& held : {m_attractedRubbish1, m_attractedRubbish2})
    if (held) caught.push_back(held);
  return caught;
}

void RecyclerBonus::ClearRubbishCaught() {
  m_attractedRubbish1 = {};
  m_attractedRubbish2 = {};
}

// The cohort is asked at every level start, so a player who reaches its first level meets the
// magnet there and then.
void RecyclerBonus::OnEnable() {
  // Starts from an empty list, so enabling again does not put a second set of handlers beside the
  // first.
  connections_.clear();
  connections_.emplace_back(GameController::OnLevelStarted.subscribe([this] {
    showMagnet();
    if (IsCohortActive()) Activate();
  }));
  for (sc::Event<>* ended : {&GameController::OnLevelComplete, &GameController::OnLevelFail,
                             &GameController::OnLevelRestarted})
    connections_.emplace_back(ended->subscribe([this] { Deactivate(); }));
  connections_.emplace_back(GameController::OnNetEnteredWater.subscribe([this] { Pause(); }));
  connections_.emplace_back(GameController::OnNetPulledFrowWater.subscribe([this] { Resume(); }));
}

void RecyclerBonus::OnDisable() { connections_.clear(); }

// Takes the hook back from the fisherman it was given to in OnStart; if there was none, or it is
// gone, there is nothing to undo.
void RecyclerBonus::OnDestroySpecific() {
  if (Brindle::Gameplay::PlayerController* fisherman = handsInTo_.get()) fisherman->takeRecycledRubbish = nullptr;
}

void RecyclerBonus::OnStart() {
  m_slowMotionBonus = SlowMotionBonus::Instance();
  // The fisherman's completion of a won level takes what the slots hold.
  if (Brindle::Gameplay::PlayerController* fisherman = Brindle::Gameplay::PlayerController::Instance()) {
    handsInTo_ = sc::Ref<Brindle::Gameplay::PlayerController>(fisherman);
    // The fisherman may call the hook after this object is gone, so it holds a Ref and hands in an
    // empty list in that case.
    sc::Ref<RecyclerBonus> self(this);
    fisherman->takeRecycledRubbish = [self] {
      RecyclerBonus* recycler = self.get();
      if (!recycler) return std::vector<sc::Ref<Rubbish>>{};
      // The catch is copied before the slots are cleared, so a piece is handed in once and both
      // slots are free afterwards.
      std::vector<sc::Ref<Rubbish>> caught = recycler->GetRubbishCaught();
      recycler->ClearRubbishCaught();
      return caught;
    };
  }
  // A magnetPosition of zero counts as not set, and the container then stays where the scene put
  // it.
  if (IsCohortActive() && Brindle::Gameplay::RemoteConfigLoader::IdleArcadeConfig.IsEnabled &&
      GameController::magnetPosition != sc::Vec3(0.0f))
    if (sc::GameObject* container = m_container.get()) container->transform().setPosition(GameController::magnetPosition);
  showMagnet();
  IsActive = false;
  IsPaused = false;
  setMagnetMaterial(m_magnetDisabledMaterial);
  setAnimationSpeed(0.0f);
  setEffectPlaying(false);
  setUnlockTextShown(false);
}

void RecyclerBonus::showMagnet() {
  if (sc::GameObject* container = m_container.get()) container->setActive(IsCohortActive());
}

// The magnet starts up at once and goes to work a moment later, once the level's schools have put
// their rubbish into the water; with none afloat by then it rests for the level.
void RecyclerBonus::Activate() {
  // A level start during the delay or the work changes nothing, which keeps a single delayed call
  // pending at a time.
  if (IsActive || activating_) return;
  if (!CanBeUsed()) {
    showUnlockTextForAWhile();
    return;
  }
  setAnimationSpeed(1.0f);
  setEffectPlaying(!IsPaused);
  activating_ = true;
  // An earlier notice may still have its hide pending; goToWork hides the text itself.
  unlockTextHide_.kill();
  sc::Ref<RecyclerBonus> self(this);
  // Deactivate kills this call, so a level that ends during the delay does not wake the magnet
  // afterwards.
  magnetMaterialChange_ = world().system<sc::TweenSystem>().delayedCall(*this, m_delayBeforeMagnetMaterialChange, [self] {
    if (RecyclerBonus* recycler = self.get()) recycler->goToWork();
  });
}

void RecyclerBonus::goToWork() {
  activating_ = false;
  setMagnetMaterial(m_magnetEnabledMaterial);
  setUnlockTextShown(false);
  const sc::Transform* magnet = m_container ? &m_container->transform() : &transform();
  // Only whether some free rubbish is left matters here, and the position does not change that
  // answer; the slots search again from their own points. With none found, OnUpdate does nothing
  // until another Activate.
  IsActive = FindClosestRubbish(magnet->position()) != nullptr;
}

void RecyclerBonus::Deactivate() {
  // The delay counts as well, since IsActive is not yet set then. A magnet in neither state
  // returns early, which leaves a running unlock notice on screen.
  if (!IsActive && !activating_) return;
  activating_ = false;
  magnetMaterialChange_.kill();
  setMagnetMaterial(m_magnetDisabledMaterial);
  setAnimationSpeed(0.0f);
  setEffectPlaying(false);
  // Told again only when the tank's happiness has let the bonus go meanwhile.
  setUnlockTextShown(!CanBeUsed());
  // The slots are not emptied, because the hook from OnStart still has to collect them after a
  // win.
  IsActive = false;
}

// Leaves IsActive alone, so the work goes on after Resume; meanwhile OnUpdate neither frees nor
// fills a slot.
void RecyclerBonus::Pause() {
  if (IsPaused) return;
  IsPaused = true;
  setEffectPlaying(false);
}

// Sparkles only on a magnet at work: a locked one stays quiet when the net comes out.
void RecyclerBonus::Resume() {
  if (!IsPaused) return;
  IsPaused = false;
  if (IsActive) setEffectPlaying(true);
}

void RecyclerBonus::OnUpdate() {
  if (!IsActive || IsPaused) return;
  // With a slow motion bonus present, its ratio replaces the magnet's speed of 1 from Activate on
  // each working frame; the lock's animator keeps its own speed.
  if (const SlowMotionBonus* slowMotion = m_slowMotionBonus.get()) {
    if (sc::Animator* magnet = m_magnetAnimator.get()) magnet->setSpeed(slowMotion->TimeMultiplierRatio);
  }
  // Frees a slot whose rubbish has lost its attractor. This comes before the fills, so the slot
  // can take a new piece in the same frame.
  for (sc::Ref<Rubbish>* held : {&m_attractedRubbish1, &m_attractedRubbish2})
    if (*held && !(*held)->HasAttractor()) *held = {};
  if (!m_attractedRubbish1) fillSlot(m_attractorSlot1, m_attractedRubbish1);
  // The second slot is filled only while the first holds something. If the first loses its piece
  // and the second keeps one, just the first is refilled.
  if (m_attractedRubbish1 && !m_attractedRubbish2) fillSlot(m_attractorSlot2, m_attractedRubbish2);
}

// Sets the attractor and the held reference together, since OnUpdate drops a held piece that has
// no attractor. With no slot point or no free rubbish, held stays empty and the next working frame
// tries again.
void RecyclerBonus::fillSlot(const sc::Ref<sc::Transform>& slot, sc::Ref<Rubbish>& held) {
  sc::Transform* point = slot.get();
  if (!point) return;
  if (Rubbish* closest = FindClosestRubbish(point->position())) {
    closest->SetAttractor(point);
    held = sc::Ref<Rubbish>(closest);
  }
}

void RecyclerBonus::setAnimationSpeed(float speed) {
  for (const sc::Ref<sc::Animator>& ref : {m_magnetAnimator, m_lockAnimator})
    if (sc::Animator* animator = ref.get()) animator->setSpeed(speed);
}

void RecyclerBonus::setEffectPlaying(bool playing) {
  sc::ParticleEffect* effect = _activePS.get();
  // effectPlaying_ holds the last state asked for, so repeated calls neither restart nor stop the
  // effect twice.
  if (!effect || effectPlaying_ == playing) return;
  effectPlaying_ = playing;
  if (playing)
    effect->play();
  else
    effect->stop();
}

void RecyclerBonus::setMagnetMaterial(const std::shared_ptr<sc::Material>& material) {
  sc::MeshRenderer* renderer = m_magnetRenderer.get();
  // With no material assigned the renderer keeps the one it has.
  if (renderer && material) renderer->setMaterial(material);
}

void RecyclerBonus::showUnlockTextForAWhile() {
  setUnlockTextShown(true);
  // Without this, the hide left from an earlier notice would cut the new one short of
  // kUnlockTextSeconds.
  unlockTextHide_.kill();
  sc::Ref<RecyclerBonus> self(this);
  unlockTextHide_ = world().system<sc::TweenSystem>().delayedCall(*this, kUnlockTextSeconds, [self] {
    if (RecyclerBonus* recycler = self.get()) recycler->setUnlockTextShown(false);
  });
}

void RecyclerBonus::setUnlockTextShown(bool shown) {
  if (sc::GameObject* text = m_unlockText.get()) text->setActive(shown);
}

}  // namespace Kestrel::FishTank
