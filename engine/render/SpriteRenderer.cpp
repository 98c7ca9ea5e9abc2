/*
 * Joins or leaves its world's render system as liveness changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderSystem.h"

namespace sc {

void SpriteRenderer::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc
