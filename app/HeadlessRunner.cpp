/*
 * Calls playFrame with one fixed step until it returns false.
 */
#include "app/HeadlessRunner.h"

#include "app/GameApp.h"

namespace sc {

void HeadlessRunner::run(GameApp& app) {
  while (app.playFrame(kFrameSeconds)) {
  }
}

}  // namespace sc
