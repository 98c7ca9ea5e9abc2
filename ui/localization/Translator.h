#pragma once
// Writes the translation of its key into the text element of its object, at start and, when
// asked, each time it is enabled; Localization::TranslateAll rewrites every translator.
//
// The rich text element is the object's first sc::Text with rich text on, the plain one its first
// sc::Text with rich text off; the rich one is written when there is one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Kestrel::Distribution {

class Translator : public sc::Behaviour {
 public:
  std::string key;
  // Shown instead of a translation while there is no translation table at all; when the layout
  // leaves it empty, the text the element had when the translator was created.
  std::string _defaultValue;
  bool _atStart = true;
  bool _onEnable = false;

  // language empty: the current language.
  virtual void Translate(std::string_view language = {});
  // Right alignment for a right-to-left language, left alignment otherwise, on the rich element.
  void UpdateRightToLeft();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void FindTextElements();
  sc::Text* Target() const;

  sc::Ref<sc::Text> _textMesh;
  sc::Ref<sc::Text> _text;
};

}  // namespace Kestrel::Distribution
