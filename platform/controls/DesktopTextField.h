#pragma once

#include <functional>

#include "platform/controls/DesktopControl.h"

class QLineEdit;

namespace quillet {

// A one-line text field.
class DesktopTextField : public DesktopControl {
 public:
  struct FieldDesign {
    ControlDesign control;
    Text Hint;  // shown in grey while the field is empty
  };

  // Raised when the user changes the text, not when the program sets it.
  using TextChangedHandler = std::function<void(DesktopTextField&)>;

  DesktopTextField();
  void ApplyDesign(const FieldDesign& design);

  Text GetText() const;
  void SetText(const Text& text);
  Text Hint() const;
  void SetHint(const Text& hint);
  // A read-only field keeps the focus and its keys, but the user cannot change its text.
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SelectAll();

  void SetTextChanged(TextChangedHandler handler) { textChanged_ = std::move(handler); }

  bool CanPerform(StandardEdit edit) const override;
  void Perform(StandardEdit edit) override;

 private:
  QLineEdit& Field() const;

  TextChangedHandler textChanged_;
};

}  // namespace quillet
