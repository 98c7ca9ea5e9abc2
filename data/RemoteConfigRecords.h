/*
 * Each record pairs its fields with a visit template that hands them to a visitor as a name and a
 * reference, so one generic visitor can handle records of different types. readChecked relies on
 * this to fill a record from a FieldReader, through CheckedFieldRead, which picks the reader call
 * by the field's type. visitRecordKinds passes on default-built records, from which a visitor can
 * take kRecordName and the defaults.
 */
#pragma once
// The feature switches delivered per player by the configuration service. Every flag is off in a
// new record. Each record names itself (kRecordName) for the service's look-up.

#include "engine/storage/FieldReader.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace RemoteConfig {
struct FishTankConfig {
  static constexpr std::string_view kRecordName = "FishTankConfig";
  bool IsEnabled = false;
  // The name given to v is the key that readChecked looks up, and the field goes by reference so
  // that the visitor can overwrite it. A member left out of visit is not filled.
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

// The same single flag as FishTankConfig, yet a type of its own, because the type is what ties a
// flag to its kRecordName.
struct RvOpportunityConfig {
  static constexpr std::string_view kRecordName = "RvOpportunityConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct RvMultiplierAndRvNetUpgradeConfig {
  static constexpr std::string_view kRecordName = "RvMultiplierAndRvNetUpgradeConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct FasterCollectionAnimationConfig {
  static constexpr std::string_view kRecordName = "FasterCollectionAnimationConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct ShootWhenCollectingConfig {
  static constexpr std::string_view kRecordName = "ShootWhenCollectingConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct RvToUpgradeForFreeConfig {
  static constexpr std::string_view kRecordName = "RvToUpgradeForFreeConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct RvForUpgradeDiscountConfig {
  static constexpr std::string_view kRecordName = "RvForUpgradeDiscountConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct NewEconomicConfig {
  static constexpr std::string_view kRecordName = "NewEconomicConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct ShopConfig {
  static constexpr std::string_view kRecordName = "ShopConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct AltFunnelConfig {
  static constexpr std::string_view kRecordName = "AltFunnelConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct EnergyBarrelConfig {
  static constexpr std::string_view kRecordName = "EnergyBarrelConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct HappinessConfig {
  static constexpr std::string_view kRecordName = "HappinessConfig";
  bool IsEnabled = false;
  // Passed to the reader as the fallback, so 3 stands when the record gives no level.
  int StartAtLevel = 3;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
    v("StartAtLevel", StartAtLevel);
  }
};

struct SagaMapConfig {
  static constexpr std::string_view kRecordName = "SagaMapConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct IdleArcadeConfig {
  static constexpr std::string_view kRecordName = "IdleArcadeConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct DynamicControlConfig {
  static constexpr std::string_view kRecordName = "DynamicControlConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

struct ExperiencedFisherConfig {
  static constexpr std::string_view kRecordName = "ExperiencedFisherConfig";
  bool IsEnabled = false;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
  }
};

// Delivered like the others but neither fetched nor read by the game.
struct MRECInactivityAdsConfig {
  static constexpr std::string_view kRecordName = "MRECInactivityAdsConfig";
  bool IsEnabled = false;
  float InactityScreenMrecDuration = 12.0f;
  template <class V>
  void visit(V& v) {
    v("IsEnabled", IsEnabled);
    // Read under this exact spelling, while ToString shows the same value as ShowDelay.
    v("InactityScreenMrecDuration", InactityScreenMrecDuration);
  }
  // "IsEnabled = False, ShowDelay = 12"
  std::string ToString() const;
};

// Calls visitor with a new record of every kind the service may deliver.
template <class Visitor>
void visitRecordKinds(Visitor&& visitor) {
  // The arguments are temporaries of different types, so the visitor must be generic, such as a
  // lambda with an auto or auto&& parameter; auto& would not bind. visit is not const, so a
  // visitor that calls it cannot take const auto& either. A new record type has to be added to
  // this list by hand to be seen.
  visitor(FishTankConfig{});
  visitor(RvOpportunityConfig{});
  visitor(RvMultiplierAndRvNetUpgradeConfig{});
  visitor(FasterCollectionAnimationConfig{});
  visitor(ShootWhenCollectingConfig{});
  visitor(RvToUpgradeForFreeConfig{});
  visitor(RvForUpgradeDiscountConfig{});
  visitor(NewEconomicConfig{});
  visitor(ShopConfig{});
  visitor(AltFunnelConfig{});
  visitor(EnergyBarrelConfig{});
  visitor(HappinessConfig{});
  visitor(SagaMapConfig{});
  visitor(IdleArcadeConfig{});
  visitor(DynamicControlConfig{});
  visitor(ExperiencedFisherConfig{});
  visitor(MRECInactivityAdsConfig{});
}

namespace detail {
// Holds the reader by reference, so it must not outlive it.
struct CheckedFieldRead {
  sc::FieldReader& reader;
  template <class T>
  void operator()(const char* name, T& field) {
    // Decided at compile time, so each T compiles only its own reader call. The field's current
    // value goes in as the fallback, which is how defaults survive.
    if constexpr (std::is_same_v<T, bool>) {
      field = reader.boolean(name, field);
    } else if constexpr (std::is_same_v<T, int>) {
      field = reader.integer(name, field);
    } else {
      // Depends on T, so it fires only when a record visits a field of another type, such as
      // std::string; that type then needs a branch of its own above.
      static_assert(std::is_same_v<T, float>, "feature records hold bools, ints and floats");
      field = reader.number(name, field);
    }
  }
};
}  // namespace detail

// Fills record from reader field by field: a field of the wrong type keeps its value, and every
// fault, unknown fields included, is added to the reader's problems.
template <class Record>
void readChecked(sc::FieldReader& reader, Record& record) {
  // A named variable, because visit takes V& and a temporary would not bind to it.
  detail::CheckedFieldRead read{reader};
  record.visit(read);
  // Has to follow the visit: before it no field has been read, so known fields would be reported
  // too.
  reader.reportUnreadFields();
}

}  // namespace RemoteConfig
