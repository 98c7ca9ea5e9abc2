#pragma once
// What the save store keeps about one option of a tank decoration slot, under its asset's save key.

namespace Kestrel::FishTank {

struct PersistentDecorationData {
  // The option shown in its slot.
  bool IsUsed = false;
  // The player owns it.
  bool IsUnlocked = false;

  template <class V>
  void visit(V& v) {
    v("IsUsed", IsUsed);
    v("IsUnlocked", IsUnlocked);
  }
};

}  // namespace Kestrel::FishTank
