/*
 * Subscribes on creation to the water colour event and copies each new colour to the camera on the
 * same object, if there is one.
 */
#include "fishtank/WaterColorCameraApplier.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "fishtank/FTD_WaterColor.h"

namespace Kestrel::FishTank {

void WaterColorCameraApplier::OnCreate() {
  listen(FTD_WaterColor::OnWaterColorChanged, [this](sc::Color color) {
    if (auto* camera = gameObject().getComponent<sc::Camera>()) camera->setBackgroundColor(color);
  });
}

}  // namespace Kestrel::FishTank
