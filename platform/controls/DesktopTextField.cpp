/*
 * Wraps a Qt line edit as a one-line text field control. User edits reach the text-changed
 * handler, while any change of text or selection tells the window to recheck its Edit menu.
 * CanPerform decides each standard edit from the read-only state, the selection and the undo
 * history, and Perform runs an edit only when CanPerform allows it.
 */
#include "platform/controls/DesktopTextField.h"

#include <QLineEdit>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopTextField::DesktopTextField() : DesktopControl(std::make_unique<QLineEdit>()) {
  // textEdited, unlike textChanged, is not emitted by setText, so SetText never reaches
  // textChanged_; Guarded keeps a failing handler from throwing out of the Qt signal.
  QObject::connect(&Field(), &QLineEdit::textEdited, &Field(), [this] {
    Guarded([this] {
      if (textChanged_) textChanged_(*this);
    });
  });
  // What the Edit menu can do follows the selection and the text.
  QObject::connect(&Field(), &QLineEdit::selectionChanged, &Field(), [this] { EditStateChanged(); });
  QObject::connect(&Field(), &QLineEdit::textChanged, &Field(), [this] { EditStateChanged(); });
}

void DesktopTextField::ApplyDesign(const FieldDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  SetHint(design.Hint);
}

Text DesktopTextField::GetText() const { return FromQString(Field().text()); }

void DesktopTextField::SetText(const Text& text) { Field().setText(ToQString(text)); }

Text DesktopTextField::Hint() const { return FromQString(Field().placeholderText()); }

void DesktopTextField::SetHint(const Text& hint) { Field().setPlaceholderText(ToQString(hint)); }

bool DesktopTextField::ReadOnly() const { return Field().isReadOnly(); }

void DesktopTextField::SetReadOnly(bool readOnly) {
  Field().setReadOnly(readOnly);
  // Changing read-only emits neither a text nor a selection signal, yet it changes which edits are
  // allowed, so the menu state is refreshed here.
  EditStateChanged();
}

void DesktopTextField::SelectAll() { Field().selectAll(); }

bool DesktopTextField::CanPerform(StandardEdit edit) const {
  const QLineEdit& field = Field();
  const bool writable = !field.isReadOnly();
  switch (edit) {
    case StandardEdit::Undo: return writable && field.isUndoAvailable();
    case StandardEdit::Cut:
    case StandardEdit::Clear: return writable && field.hasSelectedText();
    case StandardEdit::Copy: return field.hasSelectedText();
    case StandardEdit::Paste: return writable;
    // Select All needs only some text, so it stays available in a read-only field.
    case StandardEdit::SelectAll: return !field.text().isEmpty();
  }
  return false;
}

void DesktopTextField::Perform(StandardEdit edit) {
  // A command that is not possible now does nothing, such as Paste into a read-only field.
  if (!CanPerform(edit)) return;
  QLineEdit& field = Field();
  switch (edit) {
    case StandardEdit::Undo: return field.undo();
    case StandardEdit::Cut: return field.cut();
    case StandardEdit::Clear: return field.del();
    case StandardEdit::Copy: return field.copy();
    case StandardEdit::Paste: return field.paste();
    case StandardEdit::SelectAll: return field.selectAll();
  }
}

// The constructor built the widget as a QLineEdit, which is what makes this cast hold.
QLineEdit& DesktopTextField::Field() const { return static_cast<QLineEdit&>(*Widget()); }

}  // namespace quillet
