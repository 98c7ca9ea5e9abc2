#pragma once
// What the save store keeps about one species, under its asset's save key.

#include <string>

namespace Kestrel::FishTank {

struct PersistentFishData {
  bool IsCaught = false;
  bool IsInTank = false;
  // UTC date-time text of the first catch (see DateTimeText); the latest representable moment
  // until the species is caught.
  std::string CatchDate;
  bool IsVisibleInGame = false;

  template <class V>
  void visit(V& v) {
    v("IsCaught", IsCaught);
    v("IsInTank", IsInTank);
    v("CatchDate", CatchDate);
    v("IsVisibleInGame", IsVisibleInGame);
  }
};

}  // namespace Kestrel::FishTank
