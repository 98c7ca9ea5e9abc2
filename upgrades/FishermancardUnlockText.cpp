/*
 * Shows and hides one line of text through its canvas group; Show() sets the wording before
 * starting the animation, if there is an animator.
 */
#include "upgrades/FishermancardUnlockText.h"

#include "core/UsefulExtensions.h"

namespace Brindle::UI {

void FishermancardUnlockText::Show(const std::string& text) {
  Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), true);
  if (sc::Text* label = m_Text.get()) label->setText(text);
  if (sc::Animator* animator = m_Animator.get()) animator->play(kShowState);
}

void FishermancardUnlockText::Hide() { Gameplay::UsefulExtensions::Display(m_CanvasGroup.get(), false); }

}  // namespace Brindle::UI
