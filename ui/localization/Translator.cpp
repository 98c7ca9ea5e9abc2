/*
 * Gathers the object's text elements, keeps the laid-out text as a fallback, and writes
 * translations into the element Target picks. The create hook does the gathering, while the enable
 * and start hooks go through Translate as outside callers do. Translate searches again as long as
 * neither element is known, and gives up quietly if the object has none.
 */
#include "ui/localization/Translator.h"

#include "engine/core/GameObject.h"
#include "ui/localization/Localization.h"

namespace Kestrel::Distribution {

namespace {

// Keeps the vertical placement; only the side changes.
sc::UiAlignment alignedTo(sc::UiAlignment alignment, bool right) {
  // The alignment values run in rows of three, left to right: value 4 lies in row 1 and becomes 5
  // for right or 3 for left.
  const int row = static_cast<int>(alignment) / 3;
  return static_cast<sc::UiAlignment>(row * 3 + (right ? 2 : 0));
}

}  // namespace

void Translator::Translate(std::string_view language) {
  if (!_textMesh && !_text) FindTextElements();
  sc::Text* target = Target();
  if (!target) return;
  target->setText(Localization::IsValid() ? Localization::GetTranslation(key, language, true) : _defaultValue);
}

void Translator::UpdateRightToLeft() {
  sc::Text* rich = _textMesh.get();
  if (!rich) return;
  rich->setAlignment(alignedTo(rich->alignment(), Localization::IsRightToLeftLanguage()));
}

void Translator::OnCreate() {
  FindTextElements();
  if (sc::Text* target = Target(); target && _defaultValue.empty()) _defaultValue = target->text();
}

void Translator::OnEnable() {
  if (_onEnable) Translate();
}

void Translator::OnStart() {
  if (_atStart) Translate();
}

void Translator::FindTextElements() {
  for (sc::Text* text : gameObject().getComponents<sc::Text>()) {
    if (text->richText() && !_textMesh) _textMesh = text;
    if (!text->richText() && !_text) _text = text;
  }
}

sc::Text* Translator::Target() const { return _textMesh ? _textMesh.get() : _text.get(); }

}  // namespace Kestrel::Distribution
