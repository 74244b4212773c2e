#include <QLabel>
#include <QMessageBox>
#include <utility>

#include "platform/controls/DesktopWindow.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

void ShowMessageBox(const Text& message, const Text& detail) {
  QMessageBox box(QMessageBox::NoIcon, QString(), ToQString(message), QMessageBox::Ok);
  // A file's name may well look like markup: "<b>.txt". The box passes its text format on to
  // the label of its informative text only in later versions of Qt.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(ToQString(detail));
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel")) {
    label->setTextFormat(Qt::PlainText);
  }
  // A screen reader names the box by its message and reads the detail's label with it: a
  // description would have the detail read twice.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

DesktopWindow::MessageBoxPresenter& Presenter() {
  static DesktopWindow::MessageBoxPresenter presenter = ShowMessageBox;
  return presenter;
}

}  // namespace

void DesktopWindow::MessageBox(const Text& message, const Text& detail) {
  Presenter()(message, detail);
}

DesktopWindow::MessageBoxPresenter DesktopWindow::SetMessageBoxPresenter(
    MessageBoxPresenter presenter) {
  return std::exchange(Presenter(), std::move(presenter));
}

}  // namespace quillet
