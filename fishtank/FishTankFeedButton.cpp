/*
 * Ties the feed button to the feeding schedule, which is built afresh from the clock and
 * m_FeedingData at each use, so no hunger state is kept here.
 */
#include "fishtank/FishTankFeedButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishtank/FeedingSchedule.h"
#include "fishtank/FishTankPopup.h"

namespace Kestrel::FishTank {

void FishTankFeedButton::OnCreate() {
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { OpenFeeding(); });
}

void FishTankFeedButton::OnStart() {
  const Brindle::UI::FeedingSchedule schedule(world().clock(), m_FeedingData);
  if (!schedule.HasNextFeedTime())
    schedule.FeedFor(m_FeedingData.FirstEnterSatietyDuration());
  else if (schedule.IsDue())
    OpenFeeding();
}

void FishTankFeedButton::OnUpdate() {
  if (sc::GameObject* mark = m_HungryMark.get()) {
    const bool hungry = Brindle::UI::FeedingSchedule(world().clock(), m_FeedingData).IsDue();
    // Touches the mark only when hunger changes, not on every frame.
    if (mark->activeSelf() != hungry) mark->setActive(hungry);
  }
}

void FishTankFeedButton::OpenFeeding() {
  FishTankPopup* popup = FishTankPopup::Instance();
  // Without a popup in the scene the tap does nothing.
  if (!popup) return;
  popup->Display(true);
  // Init replaces whatever content the popup held; the empty key leaves the title blank.
  popup->Init(kFeedingContent, "");
}

}  // namespace Kestrel::FishTank
