/*
 * Shows and fills a ring during a long press. The start event records the time and the input,
 * OnUpdate waits out the delay and then starts the fill, and the trigger, the end of the press or
 * the finished fill leads to Stop. m_Input marks a press still waiting for its ring,
 * m_FillSequence one whose ring is filling.
 */
#include "fishtank/HoldingFeedback.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fishtank/FTInput_Hold.h"

namespace Kestrel::FishTank {

void HoldingFeedback::OnCreate() {
  if (sc::CanvasGroup* group = m_CanvasGroup.get()) {
    group->setAlpha(0.0f);
    group->setInteractable(false);
    // The ring sits under the finger, so it must not catch the pointer itself.
    group->setBlocksRaycasts(false);
  }
  listen(FTInput_Hold::IsStarting, [this](FTInput_Hold& hold) {
    m_StartInputTime = world().time().time;
    m_Input = &hold;
  });
  listen(FTInput_Hold::IsTriggered, [this](FTInput_Hold&) {
    if (m_FillSequence.isActive()) Stop();
  });
  listen(FTInput_Hold::IsEnding, [this](FTInput_Hold&) { Stop(); });
}

bool HoldingFeedback::IsShown() const {
  const sc::CanvasGroup* group = m_CanvasGroup.get();
  return group && group->alpha() > 0.0f;
}

void HoldingFeedback::FollowPointer() {
  sc::RectTransform* ring = m_Transform.get();
  if (!ring) return;
  const sc::Canvas* canvas = ring->rootCanvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  ring->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  // Both anchors in the lower left corner make the position count from there. Dividing by the
  // scale turns a pointer at (400, 300) into (200, 150) at a factor of 2.
  ring->setAnchoredPosition(world().input().pointerPosition() / scale);
}

void HoldingFeedback::OnUpdate() {
  if (m_FillSequence.isActive()) {
    FollowPointer();
    return;
  }
  if (!m_Input || world().time().time - m_StartInputTime < m_SecUntilShow) return;
  // The delay has already used part of the dead zone: 1.5 seconds less 0.5 leaves a fill of 1
  // second, full just as the hold becomes active.
  const float fillSeconds = m_Input->HoldingDurationDeadZone() - m_SecUntilShow;
  FollowPointer();
  sc::Image* fill = m_FillImage.get();
  if (fill) fill->setFillAmount(0.0f);
  if (sc::CanvasGroup* group = m_CanvasGroup.get()) group->setAlpha(1.0f);
  const sc::Ref<sc::Image> filled(fill);
  m_FillSequence = world().system<sc::TweenSystem>().tweenBetween<float>(*this, 0.0f, 1.0f, fillSeconds, [filled](float amount) {
    if (sc::Image* image = filled.get()) image->setFillAmount(amount);
  });
  m_FillSequence.onComplete(*this, [this] { Stop(); });
  // One fill per press.
  m_Input = nullptr;
}

// A release before the delay is over also comes here, with no fill running; clearing m_Input is
// then what keeps the ring from appearing after the finger has gone.
void HoldingFeedback::Stop() {
  m_FillSequence.kill();
  m_Input = nullptr;
  if (sc::CanvasGroup* group = m_CanvasGroup.get()) group->setAlpha(0.0f);
}

}  // namespace Kestrel::FishTank
