#pragma once
// The completion record of every level number played, stored as JSON under
// "CurrentStageCompletionData":
//   {"stageLevelsCompletionData":[{"levelId":1,"isCompleted":false,"fishUnlockedStatus":[]}]}

#include <vector>

namespace Brindle::Data {

struct LevelCompletionData {
  // The number shown to the player, not the template index.
  int levelId = 0;
  bool isCompleted = false;
  // The targets met when the state was last stored while this number was current.
  std::vector<bool> fishUnlockedStatus;

  template <class V>
  void visit(V& v) {
    v("levelId", levelId);
    v("isCompleted", isCompleted);
    v("fishUnlockedStatus", fishUnlockedStatus);
  }
};

struct StageCompletionData {
  // In the order in which the numbers were first stored.
  std::vector<LevelCompletionData> stageLevelsCompletionData;

  template <class V>
  void visit(V& v) {
    v("stageLevelsCompletionData", stageLevelsCompletionData);
  }
};

}  // namespace Brindle::Data
