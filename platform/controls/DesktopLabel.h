#pragma once

#include <optional>
#include <vector>

#include "platform/controls/DesktopControl.h"
#include "platform/drawing/Color.h"

class QLabel;

namespace quillet {

class DesktopLabel : public DesktopControl {
 public:
  enum class Alignment { Default = 0, Left = 1, Center = 2, Right = 3 };

  struct LabelDesign {
    ControlDesign control;
    std::optional<quillet::Text> Text = std::nullopt;  // none: the design leaves the text as it is
    Alignment TextAlignment = Alignment::Default;
    bool Multiline = false;
    bool Selectable = false;
  };

  DesktopLabel();
  void ApplyDesign(const LabelDesign& design);

  Text GetText() const;
  void SetText(const Text& text);
  Color TextColor() const;
  void SetTextColor(const ColorGroup& color);
  // The label names `control` for assistive technology, which reads the two together.
  void SetLabelledControl(DesktopControl& control);
  // The label's text is also the accessible description of `control` (which must outlive the
  // label's changes), so that a screen reader tells it with the control that has the focus, and
  // tells a change of it while that control has the focus. A label may describe several controls.
  void SetDescribedControl(DesktopControl& control);

 private:
  QLabel& Label() const;

  std::vector<DesktopControl*> described_;
};

}  // namespace quillet
