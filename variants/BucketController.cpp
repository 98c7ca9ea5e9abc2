/*
 * Counts the fish by summing the amounts of the kinds held, and refreshes the label text and the
 * water after each add, take or clear. The count is worked out anew each time, so the room check
 * and the display both follow the contents. Separately, late in each frame, the label is moved to
 * the bucket's place on screen and shown only during a running level.
 */
#include "variants/BucketController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "variants/ScreenPlacement.h"

#include <fmt/format.h>

namespace Brindle::IdleArcade {

namespace {

// The water never shrinks to nothing: an empty bucket still shows a wet bottom.
constexpr float kEmptyWaterHeight = 0.05f;

}  // namespace

void BucketController::OnStart() {
  // Read before the first refresh, which scales the water: every later height is a share of this
  // full scale, not of the last one set.
  if (sc::Transform* water = waterMeshRenderer.get()) waterFullScale_ = water->localScale();
  UpdateCapacityText();
}

int BucketController::GetFishesCount() const {
  int count = 0;
  for (const BucketContents::Entry& entry : caughtFishes.entries()) count += entry.second.Amount;
  return count;
}

bool BucketController::TryAddFish(const std::string& fishName, int price) {
  if (GetFishesCount() >= maxCapacity) {
    UpdateCapacityText();
    return false;
  }
  // A kind already held only gains one; it keeps the price of its first fish until the kind is
  // taken out.
  if (BucketData* kind = caughtFishes.find(fishName))
    ++kind->Amount;
  else
    caughtFishes.add(fishName, BucketData(1, price));
  UpdateCapacityText();
  return true;
}

std::pair<std::string, int> BucketController::TryTakeFish() {
  BucketContents::Entry* first = caughtFishes.first();
  if (!first) return {"", 0};
  // Copied before the removal, which empties the slot that first points into.
  std::pair<std::string, int> taken{first->first, first->second.Price};
  if (--first->second.Amount < 1) caughtFishes.remove(taken.first);
  UpdateCapacityText();
  return taken;
}

void BucketController::ClearBucket() {
  caughtFishes.clear();
  UpdateCapacityText();
}

void BucketController::UpdateCapacityText() {
  const int count = GetFishesCount();
  shownCapacity_ = count < maxCapacity ? fmt::format("{0}/{1}", count, maxCapacity) : kFullText;
  // With 2 fish of 5, filled is 0.4, the weight 60 and the water's height 0.4 of full; a capacity
  // of zero or less counts as full, which also avoids dividing by zero.
  const float filled = maxCapacity > 0 ? static_cast<float>(count) / static_cast<float>(maxCapacity) : 1.0f;
  waterBlendWeight_ = 100.0f - filled * 100.0f;
  if (sc::Text* label = capacityText.get()) label->setText(shownCapacity_);
  if (sc::Transform* water = waterMeshRenderer.get()) {
    const float height = std::max(kEmptyWaterHeight, 1.0f - waterBlendWeight_ / 100.0f);
    water->setLocalScale({waterFullScale_.x, waterFullScale_.y * height, waterFullScale_.z});
  }
}

void BucketController::OnLateUpdate() {
  sc::RectTransform* placed = capacityLabel.get();
  const sc::Camera* camera = sc::Camera::findMain(world());
  if (!placed) return;
  const sc::RectTransform* layer = placed->parentRect();
  const sc::Vec3 over = transform().position() + capacityTextOffset;
  // Without a camera the point is -1 on each axis, which fails the view test below, so the label
  // is hidden.
  const sc::Vec3 screen = camera ? camera->worldToScreenPoint(over) : sc::Vec3(-1.0f);
  const sc::Vec2 size = world().input().screenSize();
  // Only over a bucket the camera shows: never held at the screen's edge, nor over other screens.
  const bool inView = screen.z > 0.0f && screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= size.x && screen.y <= size.y;
  const bool shown = inView && layer && Gameplay::GameController::LevelStarted && !Gameplay::GameController::LevelFinished;
  placed->gameObject().setActive(shown);
  if (shown) placed->setAnchoredPosition(Variants::screenToLayer(*layer, {screen.x, screen.y}));
}

}  // namespace Brindle::IdleArcade
