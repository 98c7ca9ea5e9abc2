#pragma once
// The big "Level N" over the between-levels screen, rewritten at every level load and whenever
// the language changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Text;
}

namespace Brindle::UI {

class LevelTitle : public sc::Behaviour {
 public:
  sc::Ref<sc::Text> text;

  void Refresh();
  // The localised "level", a space and the number.
  static std::string Caption(int levelNumber);

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
