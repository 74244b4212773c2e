#include <QMessageBox>
#include <utility>

#include "platform/controls/DesktopWindow.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

void ShowMessageBox(const Text& message) {
  QMessageBox box(QMessageBox::NoIcon, QString(), ToQString(message), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

DesktopWindow::MessageBoxPresenter& Presenter() {
  static DesktopWindow::MessageBoxPresenter presenter = ShowMessageBox;
  return presenter;
}

}  // namespace

void DesktopWindow::MessageBox(const Text& message) { Presenter()(message); }

DesktopWindow::MessageBoxPresenter DesktopWindow::SetMessageBoxPresenter(
    MessageBoxPresenter presenter) {
  return std::exchange(Presenter(), std::move(presenter));
}

}  // namespace quillet
