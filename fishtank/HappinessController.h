#pragma once
// The tank's happiness: one level from 0 to 99 that drains in real time. Only the moment at which
// the bar will be empty is saved ("HappinessLevelKey", UTC date-time text); the level is worked
// out from the clock on every read, so nothing ticks. Feeding, decorations and pets raise it.
// Lives for the whole run, on the "HappinessController" object of "GlobalGameObjectInit", with
// the HappyBonusManager beside it.
//
// The clock is the world's (so --now and tests move it). A clock set back reads a fuller bar,
// never an emptier one, and a gain never brings the empty moment closer; a clock far ahead reads
// an empty bar, which a gain starts filling from empty.

#include "core/DateTimeText.h"
#include "core/SingletonMB.h"
#include "engine/core/Event.h"
#include "fishtank/HappinessData.h"

namespace Kestrel::FishTank {

class HappinessController : public Kestrel::Pattern::SingletonMB<HappinessController> {
 public:
  using Moment = Brindle::Data::DateTimeText::Moment;
  static constexpr const char* c_HappinessEmptyDateKey = "HappinessLevelKey";
  static constexpr int kMaxHappiness = 99;

  // The new level after every change.
  sc::Event<int> OnHappinessValueChanged;

  int m_HoursToEmptyBar = 24;
  int m_HappinessLevel = 0;
  int m_HappinessPerDecoration = 25;
  int m_HappinessPerPetAction = 3;
  int m_HappinessPerFood = 20;
  int m_HappinessPerSuperFood = 100;

  // Takes the designer's hours and gains.
  void Configure(const HappinessData& data);

  // The stored moment; one hour from now when nothing is stored, now when it does not read.
  Moment EmptyBarDate() const;
  void EmptyBarDate(Moment date);

  // 0..99 from the stored moment (kept in m_HappinessLevel).
  int HappinessLevel();
  // Clamps to 0..99, stores the matching empty moment and tells OnHappinessValueChanged.
  void HappinessLevel(int level);
  // Adds to the current level (the sum clamped to 99) and keeps the empty moment where it was if
  // that lies later; what every source of happiness calls.
  void AddHappiness(int gain);

  int TotalSecToUnhappy() const;
  float OneSecInPercent() const;
  // 0..100: the share of a full bar left until emptyBarDate, in whole percent (halves to even).
  int GetCurrentHappinessLevel(Moment emptyBarDate) const;
  // When the bar empties if it stood at level now.
  Moment GetDateForNoHappiness(int level) const;

  // A completed pet, with the pets still left: each remaining one is worth m_HappinessPerPetAction.
  void ListenPetCompleted(int nbPetRemaining);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::chrono::system_clock::time_point NowUtc() const;
  void Apply(int level, Moment emptyBarDate);
  void ListenDeveloperKeys();
};

}  // namespace Kestrel::FishTank
