#include "platform/controls/DesktopListPicker.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Exceptions.h"
#include "platform/app/Failures.h"
#include "platform/controls/DesktopWindow.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// How far a key moves the selection in a list showing `page` rows at a time; 0 for a key that
// stays with the field, which holds one line and has no use for these.
int StepOf(const QKeyEvent& press, int page) {
  switch (press.key()) {
    case Qt::Key_Up: return -1;
    case Qt::Key_Down: return 1;
    case Qt::Key_PageUp: return -page;
    case Qt::Key_PageDown: return page;
    default: return 0;
  }
}

bool IsEnter(const QKeyEvent& press) {
  return press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter;
}

}  // namespace

class DesktopListPicker::Dialog final : public QDialog {
 public:
  explicit Dialog(QWidget* parent) : QDialog(parent) {
    setWindowModality(Qt::WindowModal);
    label_ = new QLabel(this);
    field_ = new QLineEdit(this);
    field_->setClearButtonEnabled(true);
    label_->setBuddy(field_);
    list_ = new QListWidget(this);
    list_->setUniformItemSizes(true);
    // A long row is cut short with an ellipsis, its whole text in its tooltip.
    list_->setTextElideMode(Qt::ElideRight);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::NoFocus);  // the field keeps the keys, and Tab goes on to the buttons
    status_ = new QLabel(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(list_, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons_);
    resize(520, 440);
    field_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { Describe(); });
  }

  // The keys stay in the field: a screen reader learns the selected row, or why there is none,
  // as the field's description.
  void Describe() {
    const QListWidgetItem* current = list_->currentItem();
    field_->setAccessibleDescription(current != nullptr ? current->text() : status_->text());
  }

  QLabel* label_;
  QLineEdit* field_;
  QListWidget* list_;
  QLabel* status_;
  QDialogButtonBox* buttons_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != field_ || event->type() != QEvent::KeyPress) return false;
    auto& press = static_cast<QKeyEvent&>(*event);
    // The list is moved here rather than sent the key, which would take the focus with it.
    const int rowHeight = std::max(1, list_->sizeHintForRow(0));
    const int page = std::max(1, list_->viewport()->height() / rowHeight - 1);
    if (const int step = StepOf(press, page); step != 0) {
      if (list_->count() > 0) {
        list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, list_->count() - 1));
      }
      return true;
    }
    if (IsEnter(press)) {
      buttons_->button(QDialogButtonBox::Ok)->click();
      return true;
    }
    return false;
  }
};

DesktopListPicker::DesktopListPicker(const DesktopWindow& window)
    : dialog_(std::make_unique<Dialog>(window.Widget())) {
  Dialog& dialog = *dialog_;
  QObject::connect(dialog.field_, &QLineEdit::textEdited, &dialog, [this] {
    Guarded([this] {
      if (filterChanged_) filterChanged_(*this);
    });
  });
  QObject::connect(dialog.list_, &QListWidget::itemActivated, &dialog, [this] { Pick(); });
  QObject::connect(dialog.buttons_, &QDialogButtonBox::accepted, &dialog, [this] { Pick(); });
  QObject::connect(dialog.buttons_, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

DesktopListPicker::~DesktopListPicker() {
  // The handlers may belong to what is being destroyed; closing must not call them.
  dialog_->blockSignals(true);
}

void DesktopListPicker::ApplyDesign(const PickerDesign& design) {
  dialog_->setWindowTitle(ToQString(design.Title));
  dialog_->label_->setText(ToQString(design.FieldLabel));
  dialog_->list_->setAccessibleName(ToQString(design.ListName));
  dialog_->buttons_->button(QDialogButtonBox::Ok)->setText(ToQString(design.PickCaption));
}

Text DesktopListPicker::Filter() const { return FromQString(dialog_->field_->text()); }

void DesktopListPicker::SetFilter(const Text& filter) {
  dialog_->field_->setText(ToQString(filter));
}

void DesktopListPicker::SetRows(const std::vector<Text>& rows, const Text& status) {
  dialog_->status_->setText(ToQString(status));
  QListWidget& list = *dialog_->list_;
  list.clear();
  for (const Text& row : rows) {
    auto* item = new QListWidgetItem(ToQString(row), &list);
    item->setToolTip(item->text());  // the whole of a row cut short by the list's width
  }
  if (!rows.empty()) list.setCurrentRow(0);
  dialog_->Describe();
  dialog_->buttons_->button(QDialogButtonBox::Ok)->setEnabled(!rows.empty());
}

std::int64_t DesktopListPicker::RowCount() const { return dialog_->list_->count(); }

Text DesktopListPicker::RowTextAt(std::int64_t row) const {
  if (row < 0 || row >= RowCount()) {
    throw OutOfBoundsException("The list has no row " + std::to_string(row) + ".");
  }
  return FromQString(dialog_->list_->item(static_cast<int>(row))->text());
}

std::int64_t DesktopListPicker::SelectedRowIndex() const { return dialog_->list_->currentRow(); }

Text DesktopListPicker::Status() const { return FromQString(dialog_->status_->text()); }

void DesktopListPicker::Open() {
  dialog_->open();
  dialog_->raise();
  dialog_->activateWindow();
  dialog_->field_->setFocus();
}

bool DesktopListPicker::IsOpen() const { return dialog_->isVisible(); }

void DesktopListPicker::Cancel() { dialog_->reject(); }

QWidget* DesktopListPicker::Widget() const { return dialog_.get(); }

// The dialog is gone before the handler runs: reading the rows again may take a moment, and the
// window shows it.
void DesktopListPicker::Pick() {
  const std::int64_t row = SelectedRowIndex();
  if (row < 0) return;
  dialog_->accept();
  Guarded([this, row] {
    if (picked_) picked_(*this, row);
  });
}

}  // namespace quillet
