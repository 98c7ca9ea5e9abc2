/*
 * Ties a particle effect to the hold gesture: a trigger starts the effect if it is idle and moves
 * its transform to the finger's point in the world, and the gesture's end stops it. OnStart stops
 * it as well, so it waits for the first hold.
 */
#include "fishtank/WobbleFeedback.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "fishtank/FTInput_Hold.h"

namespace Kestrel::FishTank {

void WobbleFeedback::OnCreate() {
  listen(FTInput_Hold::IsTriggered, [this](FTInput_Hold& hold) {
    sc::ParticleEffect* fx = m_Fx.get();
    if (!fx) return;
    if (!fx->isPlaying()) fx->play();
    const sc::Camera* camera = sc::Camera::findMain(world());
    sc::Transform* place = m_Transform.get();
    if (camera && place)
      place->setPosition(camera->screenToWorldPoint({hold.RunningPos().x, hold.RunningPos().y, m_Depth}));
  });
  listen(FTInput_Hold::IsEnding, [this](FTInput_Hold&) {
    if (sc::ParticleEffect* fx = m_Fx.get()) fx->stop();
  });
}

void WobbleFeedback::OnStart() {
  if (sc::ParticleEffect* fx = m_Fx.get()) fx->stop();
}

}  // namespace Kestrel::FishTank
