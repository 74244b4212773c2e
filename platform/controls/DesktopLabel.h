#pragma once

#include <optional>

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
  // The width the text takes on one line.
  int TextWidth() const;
  // Whether the label is too small for its text, which then ends in "…" and shows whole as the
  // tooltip (unless the label has a tooltip of its own).
  bool IsTextCut() const;
  Color TextColor() const;
  void SetTextColor(const ColorGroup& color);
  // The label names `control` for assistive technology, which reads the two together.
  void SetLabelledControl(DesktopControl& control);
  // The label's text is also the accessible description of `control` (which must outlive the
  // label's changes), so that a screen reader tells it with the control that has the focus.
  void SetDescribedControl(DesktopControl& control);
  // The label is a notification for assistive technology: each new text it shows is announced
  // at once, as a desktop notification is, whatever control has the focus.
  void SetAnnounced();

 private:
  QLabel& Label() const;

  DesktopControl* described_ = nullptr;
  bool announced_ = false;
};

}  // namespace quillet
