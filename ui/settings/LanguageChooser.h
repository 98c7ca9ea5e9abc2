#pragma once
// Chooses the game's language among the translation table's, each shown by its own name. Until the
// player chooses, the game speaks the device's language; a choice is stored as the language's code
// under "Language" and is the device's language at the next start (see GameApp).

#include "engine/core/Ref.h"
#include "ui/settings/SettingsControl.h"

#include <string>

namespace sc {
class Button;
class Text;
}  // namespace sc

namespace Kestrel::Visual::UI {

class LanguageChooser final : public SettingsControl {
 public:
  sc::Ref<sc::Button> previousButton;
  sc::Ref<sc::Button> nextButton;
  sc::Ref<sc::Text> languageName;

  void Refresh() override;
  // One language on (+1) or back (-1) in the table's order, wrapping round.
  void Step(int direction);

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::Visual::UI
