/*
 * Turns elapsed time into a sweeping pointer and the multiplier under it. A phase looping through
 * 0..2 is folded into a 0..1 position, which both places the pointer and picks the section.
 * RunForward and each moving frame end in the same two steps, place then report, and the relay
 * hears of a section only when it differs from the last one reported.
 */
#include "goals/MultiplierBar.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "goals/CoinMultiplierController.h"

#include <algorithm>
#include <cmath>

namespace Brindle::UI {

namespace {
constexpr float kRoundTrip = 2.0f;
}

void MultiplierBar::RunForward(float speed) {
  phase_ = 0.0f;
  speed_ = speed;
  // Matches no section, so the first one is reported even if the last run ended on it.
  reportedSection_ = -1;
  placePointer();
  reportSection();
}

// The second half runs backwards: phase 1.5 gives 2 - 1.5 = 0.5.
float MultiplierBar::PointerPosition() const { return phase_ <= 1.0f ? phase_ : kRoundTrip - phase_; }

int MultiplierBar::SectionAt(float position) const {
  if (sections.empty()) return -1;
  const int count = static_cast<int>(sections.size());
  // With five sections, 0.5 gives 2, and the right edge gives 5, clamped to 4.
  return std::clamp(static_cast<int>(position * static_cast<float>(count)), 0, count - 1);
}

void MultiplierBar::OnUpdate() {
  if (speed_ == 0.0f || sweepSeconds <= 0.0f) return;
  // Unscaled: a slowed-down level end must not slow the offer.
  phase_ = std::fmod(phase_ + world().time().unscaledDeltaTime * speed_ / sweepSeconds, kRoundTrip);
  // fmod keeps the sign, so a negative speed needs this.
  if (phase_ < 0.0f) phase_ += kRoundTrip;
  placePointer();
  reportSection();
}

void MultiplierBar::placePointer() {
  sc::RectTransform* marker = pointer.get();
  sc::RectTransform* bar = gameObject().getComponent<sc::RectTransform>();
  if (!marker || !bar) return;
  // Measured from the bar's left edge whichever side the pointer is anchored to (a mirrored layout
  // anchors it to the right).
  const float width = bar->rect().width;
  marker->setAnchoredPosition({(PointerPosition() - marker->anchorMin().x) * width, marker->anchoredPosition().y});
}

void MultiplierBar::reportSection() {
  const int section = SectionAt(PointerPosition());
  if (section < 0 || section == reportedSection_) return;
  reportedSection_ = section;
  if (Gameplay::CoinMultiplierController* relay = coinMultiplier.get())
    relay->ListenMultiplySelected(sections[static_cast<std::size_t>(section)]);
}

}  // namespace Brindle::UI
