#pragma once
// A string shown in an element's rectangle. This is what the text says and how it should look;
// shaping and line breaking belong to the renderer. Lets touches through unless asked to catch
// them.

#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiVisual.h"

#include <string>

namespace sc {

class Text final : public UiVisual {
 public:
  Text() : UiVisual(false) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  int fontSize() const { return fontSize_; }
  // At least 1; smaller sizes are logged and become 1.
  void setFontSize(int size);

  UiAlignment alignment() const { return alignment_; }
  void setAlignment(UiAlignment alignment) { alignment_ = alignment; }
  // Wrapping breaks lines at the rectangle's width; without it a line runs on.
  bool wraps() const { return wraps_; }
  void setWraps(bool wraps) { wraps_ = wraps; }
  // Rich text reads markup such as <b> and <color=#ff0000> instead of showing it.
  bool richText() const { return richText_; }
  void setRichText(bool richText) { richText_ = richText; }
  // Best fit shrinks the text from its font size down to at most minFontSize until it fits the
  // rectangle; a label that must stay on one line turns wrapping off and best fit on.
  bool bestFit() const { return bestFit_; }
  int minFontSize() const { return minFontSize_; }
  void setBestFit(bool bestFit, int minFontSize = 10);

 private:
  std::string text_;
  int fontSize_ = 36;
  UiAlignment alignment_ = UiAlignment::Center;
  bool wraps_ = true;
  bool richText_ = true;
  bool bestFit_ = false;
  int minFontSize_ = 10;
};

}  // namespace sc
