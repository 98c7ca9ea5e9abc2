/*
 * Subscribes on creation to the water colour event and passes each new colour to whichever of the
 * two renderers the object has at that moment.
 */
#include "fishtank/WaterColorApplier.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fishtank/FTD_WaterColor.h"

namespace Kestrel::FishTank {

void WaterColorApplier::OnCreate() {
  listen(FTD_WaterColor::OnWaterColorChanged, [this](sc::Color color) {
    if (auto* sprite = gameObject().getComponent<sc::SpriteRenderer>()) sprite->setColor(color);
    if (auto* mesh = gameObject().getComponent<sc::MeshRenderer>()) mesh->propertyBlock().setColor("_BaseColor", color);
  });
}

}  // namespace Kestrel::FishTank
