/*
 * Turns a stored empty moment into a level and back. Reads convert the seconds left into a
 * percentage; writes convert a level into a moment. Food, decorations and pets arrive as events
 * and go through AddHappiness, the developer keys through the level setter, and both end in Apply,
 * which stores the moment and then tells the listeners.
 */
#include "fishtank/HappinessController.h"

#include "core/Runtime.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "fishtank/FishTankDecorationData.h"
#include "fishtank/HungryFishPopupPanel.h"
#include "fishtank/PetFishAction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kestrel::FishTank {

namespace {

using namespace std::chrono;
using Brindle::Data::DateTimeText;

constexpr int kMaxSeconds = std::numeric_limits<int>::max();
constexpr int kMinSeconds = std::numeric_limits<int>::min();
constexpr int kDeveloperStep = 20;

// Whole seconds from now to then, truncated towards zero and held inside 32 bits. Counted in
// seconds: then may lie far beyond what a nanosecond time point holds.
int secondsUntil(system_clock::time_point now, HappinessController::Moment then) {
  const sys_seconds nowSeconds = floor<seconds>(now);
  // With now at 10.4 s and then at 15 s, the floor gives 5 and the step below makes it 4, the
  // whole part of 4.6. A past moment needs no step: 5 s gives -5 for a true -5.4.
  std::int64_t count = (then - nowSeconds).count();
  if (count > 0 && now > nowSeconds) --count;  // a part of the second has gone already
  return static_cast<int>(std::clamp<std::int64_t>(count, kMinSeconds, kMaxSeconds));
}

}  // namespace

// The stored moment is left alone, so new hours change the level it reads as: 12 hours left is 50
// on a 24-hour bar and 25 on a 48-hour one.
void HappinessController::Configure(const HappinessData& data) {
  m_HoursToEmptyBar = data.HoursToEmptyBar;
  m_HappinessPerDecoration = data.HappinessPerDecoration;
  m_HappinessPerPetAction = data.HappinessPerPetAction;
  m_HappinessPerFood = data.HappinessPerFood;
  m_HappinessPerSuperFood = data.HappinessPerSuperFood;
}

void HappinessController::OnCreate() {
  // The handlers read the gains when an event arrives, so values set by a later Configure count
  // without listening again.
  listen(FishTankDecorationData::OnDecorationPurchased,
         [this](FishTankDecorationData&) { AddHappiness(m_HappinessPerDecoration); });
  listen(Brindle::UI::HungryFishPopupPanel::OnDefaultFoodThrow, [this] { AddHappiness(m_HappinessPerFood); });
  listen(Brindle::UI::HungryFishPopupPanel::OnFancyFoodThrow, [this] { AddHappiness(m_HappinessPerSuperFood); });
  listen(PetFishAction::OnPetCompleted, [this](int nbPetRemaining) { ListenPetCompleted(nbPetRemaining); });
}

void HappinessController::OnUpdate() { ListenDeveloperKeys(); }

void HappinessController::ListenDeveloperKeys() {
  const sc::Input& input = world().input();
  // The setter clamps the ends and, unlike AddHappiness, may bring the empty moment closer, which
  // lowering the level needs.
  if (input.keyPressed(sc::Key::H)) HappinessLevel(HappinessLevel() + kDeveloperStep);
  if (input.keyPressed(sc::Key::G)) HappinessLevel(HappinessLevel() - kDeveloperStep);
}

system_clock::time_point HappinessController::NowUtc() const {
  return world().clock().nowUtc();
}

HappinessController::Moment HappinessController::EmptyBarDate() const {
  const Moment now = floor<seconds>(NowUtc());
  const sc::KeyValueStore& store = Brindle::Gameplay::Runtime::store();
  // Nothing is stored here, so the bar holds still until the first change: an hour ahead on a
  // 24-hour bar reads as 4 each time.
  if (!store.hasKey(c_HappinessEmptyDateKey)) return now + hours{1};
  return DateTimeText::ParseOr(store.getText(c_HappinessEmptyDateKey), now);
}

void HappinessController::EmptyBarDate(Moment date) {
  Brindle::Gameplay::Runtime::store().setText(c_HappinessEmptyDateKey, DateTimeText::Format(date));
}

int HappinessController::HappinessLevel() {
  m_HappinessLevel = std::clamp(GetCurrentHappinessLevel(EmptyBarDate()), 0, kMaxHappiness);
  return m_HappinessLevel;
}

void HappinessController::HappinessLevel(int level) {
  level = std::clamp(level, 0, kMaxHappiness);
  Apply(level, GetDateForNoHappiness(level));
}

void HappinessController::AddHappiness(int gain) {
  const Moment before = EmptyBarDate();
  const int level = std::clamp(HappinessLevel() + gain, 0, kMaxHappiness);
  // With the clock set back the stored moment can lie beyond a full bar from now; a gain made
  // then must not leave the bar emptier once the clock is right again.
  Apply(level, std::max(GetDateForNoHappiness(level), before));
}

// The moment is stored before the event is raised because a listener that asks for
// HappinessLevel() gets it worked out from the store, not from the number passed here.
void HappinessController::Apply(int level, Moment emptyBarDate) {
  m_HappinessLevel = level;
  EmptyBarDate(emptyBarDate);
  OnHappinessValueChanged.raise(level);
}

int HappinessController::TotalSecToUnhappy() const { return m_HoursToEmptyBar * 3600; }

float HappinessController::OneSecInPercent() const { return 100.0f / static_cast<float>(TotalSecToUnhappy()); }

// On a 24-hour bar 43200 seconds left give 50. Rounding to nearest also keeps a level just set
// from reading one lower: 43199 seconds still give 50. A moment already past comes out negative
// and is clamped to 0.
int HappinessController::GetCurrentHappinessLevel(Moment emptyBarDate) const {
  const int secondsLeft = secondsUntil(NowUtc(), emptyBarDate);
  // The default rounding mode rounds halves to even.
  const float level = std::nearbyint(OneSecInPercent() * static_cast<float>(secondsLeft));
  return static_cast<int>(std::clamp(level, 0.0f, 100.0f));
}

// Level 50 on a 24-hour bar gives 4320000 / 100 = 43200 seconds, 12 hours from now. The product
// needs 64 bits: level 99 on the longest configurable bar, 31536000 seconds, exceeds a 32-bit
// integer.
HappinessController::Moment HappinessController::GetDateForNoHappiness(int level) const {
  const std::int64_t product = static_cast<std::int64_t>(level) * TotalSecToUnhappy();
  const float secondsLeft = std::nearbyint(static_cast<float>(product) / 100.0f);
  return floor<seconds>(NowUtc()) + seconds{static_cast<std::int64_t>(secondsLeft)};
}

// With 2 pets left at 3 each the gain is 6. With none left it is 0, yet the change is still stored
// and announced.
void HappinessController::ListenPetCompleted(int nbPetRemaining) {
  AddHappiness(nbPetRemaining * m_HappinessPerPetAction);
}

}  // namespace Kestrel::FishTank
