#include "platform/controls/DesktopWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/app/DesktopApplication.h"
#include "platform/app/Failures.h"
#include "platform/drawing/QtColor.h"
#include "platform/menus/MenuBarView.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

Qt::WindowFlags WindowTypeFlags(int type) {
  if (type != 0) {
    throw InvalidArgumentException("Window type " + std::to_string(type) + " is not supported.");
  }
  return Qt::Window;
}

Qt::WindowFlags TitleBarFlags(const DesktopWindow::WindowDesign& design) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  flags.setFlag(Qt::WindowCloseButtonHint, design.HasCloseButton);
  flags.setFlag(Qt::WindowMinimizeButtonHint, design.HasMinimizeButton);
  flags.setFlag(Qt::WindowMaximizeButtonHint, design.HasMaximizeButton);
  flags.setFlag(Qt::WindowFullscreenButtonHint, design.HasFullScreenButton);
  return flags;
}

// The files among what is dragged, by the bytes of their paths: a name need not be UTF-8.
std::vector<FolderItem> DraggedFiles(const QMimeData& data) {
  std::vector<FolderItem> files;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
    files.emplace_back(path.toStdString());
  }
  return files;
}

}  // namespace

// The top-level widget of a window. Its central widget is the content area the controls sit in.
class DesktopWindow::Frame final : public QMainWindow {
 public:
  explicit Frame(DesktopWindow& owner) : owner_(owner), content_(new QWidget) {
    setCentralWidget(content_);
    content_->installEventFilter(this);
    setAcceptDrops(true);
  }

  QWidget& Content() const { return *content_; }

  // The frame's size around a content area of `content`: the menu bar, if any, sits above it.
  QSize SizeAround(QSize content) {
    LayOut();
    return content + (size() - content_->size());
  }

  // Fits the content area to the frame now: a hidden frame gets no resize events that would.
  void LayOut() {
    layout()->invalidate();
    layout()->activate();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    Guarded([this] { owner_.MarkClosed(); });
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
      Guarded([this] { BringToFront(owner_); });
    }
    QMainWindow::changeEvent(event);
  }

  // Files dropped on a window open as documents, each in a window of its own.
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (!DraggedFiles(*event->mimeData()).empty()) event->acceptProposedAction();
  }

  void dropEvent(QDropEvent* event) override {
    std::vector<FolderItem> files = DraggedFiles(*event->mimeData());
    if (files.empty()) return;
    event->acceptProposedAction();
    // Once the drop is over: its source waits for the answer while this event runs.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [files = std::move(files)] { DesktopApplication::OpenDocuments(files); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == content_ && event->type() == QEvent::Resize) {
      Guarded([this] { owner_.LayoutControls(); });
    }
    return QMainWindow::eventFilter(watched, event);
  }

 private:
  DesktopWindow& owner_;
  QWidget* content_;  // owned by the frame
};

DesktopWindow::DesktopWindow() : frame_(new Frame(*this)) {
  Resize(design_.Width, design_.Height);
  // Before the menu bar's own connection, which asks for the focused control at once.
  QObject::connect(qApp, &QApplication::focusChanged, frame_, [this](QWidget* old, QWidget* now) {
    if (now != nullptr && now == menuBar_) focusBeforeMenus_ = ControlOf(old);
  });
  ShowApplicationMenuBar();
}

// On Linux a menu bar belongs to a window, so each window shows the application's own. Its
// commands go to this window's handlers first, then to the application's.
void DesktopWindow::ShowApplicationMenuBar() {
  const DesktopApplication* application = DesktopApplication::Current();
  if (application == nullptr || application->MenuBar() == nullptr) return;
  menuBar_ = new MenuBarView(
      *application->MenuBar(),
      {[this](const std::string& name) { return DesktopApplication::CanHandleCommand(this, name); },
       [this](const std::string& name) { return DesktopApplication::HandleCommand(this, name); }},
      nullptr);
  SetMenuBar(menuBar_);
}

DesktopWindow::~DesktopWindow() {
  placed_.clear();
  controls_.clear();  // the controls' widgets go before the frame they sit in
  delete frame_;
}

void DesktopWindow::ApplyDesign(const WindowDesign& design) {
  const Qt::WindowFlags type = WindowTypeFlags(design.Type);
  design_ = design;
  Resize(design.Width, design.Height);
  SetTitle(design.Title);
  frame_->setWindowFlags(type | TitleBarFlags(design));
  Qt::WindowStates state = frame_->windowState();
  frame_->setWindowState(state.setFlag(Qt::WindowFullScreen, design.FullScreen));
  // DefaultLocation: the system places a new window.
  frame_->setVisible(design.Visible);
  UpdateBackground();
}

void DesktopWindow::SetBackgroundColor(const ColorGroup& color) {
  background_ = color;
  UpdateBackground();
}

void DesktopWindow::UpdateBackground() {
  QWidget& content = frame_->Content();
  QPalette palette;  // with no colour of its own, the platform's standard background shows
  if (design_.HasBackgroundColor) palette.setColor(QPalette::Window, ToQColor(background_.color));
  content.setPalette(palette);
  content.setAutoFillBackground(design_.HasBackgroundColor);
}

// Qt reads "[*]" in a title as the place of its unsaved-changes mark, and "[*][*]" as a
// literal "[*]"; a file may well be named "draft[*].txt".
Text DesktopWindow::Title() const {
  return FromQString(frame_->windowTitle().replace("[*][*]", "[*]"));
}

void DesktopWindow::SetTitle(const Text& title) {
  frame_->setWindowTitle(ToQString(title).replace("[*]", "[*][*]"));
}

int DesktopWindow::Width() const { return frame_->Content().width(); }

int DesktopWindow::Height() const { return frame_->Content().height(); }

void DesktopWindow::Resize(int width, int height) {
  ApplySizeLimits(width, height);
  frame_->resize(frame_->SizeAround({width, height}));
  frame_->LayOut();
  LayoutControls();
}

// A window opens whole on its screen, however large the scaling makes its design size: the
// title bar and borders the window manager adds are not known before it shows, so room is left
// for the usual ones.
void DesktopWindow::FitToScreen() {
  const QScreen* screen = frame_->screen();
  if (screen == nullptr) return;
  const QSize decorations(16, 48);
  const QSize room = screen->availableGeometry().size() - decorations - frame_->SizeAround({0, 0});
  const int width = std::max(std::min(Width(), room.width()), design_.MinimumWidth);
  const int height = std::max(std::min(Height(), room.height()), design_.MinimumHeight);
  if (width != Width() || height != Height()) Resize(width, height);
}

// The design's limits are those of the content area; a window that cannot be resized is held
// at the size it is given.
void DesktopWindow::ApplySizeLimits(int width, int height) {
  if (!design_.Resizeable) {
    frame_->setFixedSize(frame_->SizeAround({width, height}));
    return;
  }
  frame_->setMinimumSize(frame_->SizeAround({design_.MinimumWidth, design_.MinimumHeight}));
  frame_->setMaximumSize(frame_->SizeAround({design_.MaximumWidth, design_.MaximumHeight}));
}

bool DesktopWindow::IsVisible() const { return frame_->isVisible(); }

void DesktopWindow::SetMenuBar(QMenuBar* bar) {
  const int width = Width();
  const int height = Height();
  frame_->setMenuBar(bar);
  bar->show();  // now rather than from the event loop, so that its height counts at once
  Resize(width, height);
}

void DesktopWindow::SetWaitCursor(bool waiting) {
  if (waiting) {
    frame_->setCursor(Qt::WaitCursor);
  } else {
    frame_->unsetCursor();
  }
}

void DesktopWindow::CallLater(std::chrono::milliseconds delay, std::function<void()> action) {
  QTimer::singleShot(delay, frame_, [action = std::move(action)] { Guarded(action); });
}

void DesktopWindow::Hide() { frame_->hide(); }

void DesktopWindow::Close() {
  MarkClosed();
  frame_->close();  // hides the frame; its close event finds the window closed already
}

void DesktopWindow::MarkClosed() {
  if (closed_) return;
  closed_ = true;
  // Deferred: Close is often called from a handler of this very window.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { Guarded(&DesktopWindow::DestroyClosedWindows); },
      Qt::QueuedConnection);
}

void DesktopWindow::AddControl(const std::string& name, std::unique_ptr<DesktopControl> control) {
  if (controls_.contains(name)) {
    throw InvalidArgumentException("The window has a control named " + name + " already.");
  }
  DesktopControl& added = *control;
  controls_.emplace(name, std::move(control));
  placed_.push_back({&added, {}});
  added.window_ = this;
  added.Widget()->setParent(&frame_->Content());
  added.ApplyDesign(added.Design());
}

DesktopControl* DesktopWindow::FindControl(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

void DesktopWindow::PlaceControl(const DesktopControl& control) {
  const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                   [&](const PlacedControl& p) { return p.control == &control; });
  placed->distances = DistancesToEdges(control.Design(), Width(), Height());
  ApplyTabOrder();
}

void DesktopWindow::ApplyTabOrder() {
  std::vector<const DesktopControl*> chain;
  for (const PlacedControl& placed : placed_) {
    if (placed.control->Widget()->focusPolicy() & Qt::TabFocus) chain.push_back(placed.control);
  }
  std::stable_sort(chain.begin(), chain.end(), [](const auto* a, const auto* b) {
    return a->Design().TabIndex < b->Design().TabIndex;
  });
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
  }
}

void DesktopWindow::LayoutControls() {
  for (const PlacedControl& placed : placed_) {
    const ControlRect rect =
        LockedRect(placed.control->Design(), placed.distances, Width(), Height());
    placed.control->Widget()->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
  }
  if (resized_) resized_();
}

void DesktopWindow::AddMenuHandler(const std::string& name, MenuHandler handler) {
  menuHandlers_[name] = std::move(handler);
  RefreshMenus();
}

bool DesktopWindow::HandleMenuCommand(const std::string& name) {
  const auto found = menuHandlers_.find(name);
  if (found == menuHandlers_.end()) return false;
  // A copy: the handler may replace itself while it runs.
  const MenuHandler handler = found->second;
  return Guarded(handler, false);
}

bool DesktopWindow::HasMenuHandler(const std::string& name) const {
  return menuHandlers_.contains(name);
}

bool DesktopWindow::CanPerformEdit(const std::string& name) const {
  const auto edit = StandardEditNamed(name);
  const DesktopControl* focused = FocusedControl();
  return edit && focused != nullptr && focused->CanPerform(*edit);
}

bool DesktopWindow::PerformEdit(const std::string& name) {
  if (!CanPerformEdit(name)) return false;
  FocusedControl()->Perform(*StandardEditNamed(name));
  return true;
}

// While the user works the menus from the keyboard the menu bar has the focus; their commands
// are meant for the control that had it before.
DesktopControl* DesktopWindow::FocusedControl() const {
  const QWidget* focus = frame_->focusWidget();
  if (focus != nullptr && focus == menuBar_) return focusBeforeMenus_;
  return ControlOf(focus);
}

DesktopControl* DesktopWindow::ControlOf(const QWidget* widget) const {
  if (widget == nullptr) return nullptr;
  for (const PlacedControl& placed : placed_) {
    const QWidget* own = placed.control->Widget();
    if (own == widget || own->isAncestorOf(widget)) return placed.control;
  }
  return nullptr;
}

void DesktopWindow::RefreshMenus() {
  if (menuBar_ != nullptr) menuBar_->Refresh();
}

QMainWindow* DesktopWindow::Widget() const { return frame_; }

}  // namespace quillet
