/*
 * Tests DesktopWindow: how locked edges move controls on resize, tab order, looking up controls,
 * applying a window design, how windows are held, closed and destroyed, menu handlers, and how
 * unhandled failures and message boxes reach the user. RecordedFailures and RecordedMessages swap
 * in their own handler or presenter while they live and put the previous one back when destroyed,
 * so tests can read what would have been reported. Anything the window system does on its own (a
 * user resize, activation, the close button) is awaited through ProcessEventsUntil instead of
 * being checked at once.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Failures.h"
#include "platform/controls/DesktopLabel.h"
#include "platform/controls/DesktopPopupMenu.h"
#include "platform/controls/DesktopWindow.h"

namespace quillet {

// Lets gtest print a ControlRect as "(left, top, width, height)" in failure messages instead of
// raw bytes; gtest finds it by argument-dependent lookup in namespace quillet.
void PrintTo(const ControlRect& rect, std::ostream* out) {
  *out << "(" << rect.Left << ", " << rect.Top << ", " << rect.Width << ", " << rect.Height << ")";
}

namespace {

// Gathers a control's four bounds into one ControlRect, so a single EXPECT_EQ checks position and
// size together and prints them all on failure.
ControlRect PlaceOf(const DesktopControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Every other field of the design keeps its default, so a test changes only what it sets on the
// result.
DesktopWindow::WindowDesign SizedDesign(int width, int height) {
  DesktopWindow::WindowDesign design;
  design.Width = width;
  design.Height = height;
  return design;
}

// Pumps the event loop in slices of at most 20 ms until done() holds or 2000 ms pass. It returns
// done() once more after the loop, so a condition that became true on the last slice still counts
// and callers can ASSERT on the result.
bool ProcessEventsUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Records the failures that reach the unhandled-failure handling while it lives.
class RecordedFailures {
 public:
  // The handler rethrows the exception_ptr only to reach what(); the handler that was installed
  // before is kept so the destructor can restore it.
  RecordedFailures()
      : previous_(SetUnhandledFailureHandler([this](std::exception_ptr failure) {
          try {
            std::rethrow_exception(failure);
          } catch (const std::exception& exception) {
            messages.emplace_back(exception.what());
          }
        })) {}
  // Restoring here matters because the installed lambda captures this and must not be called after
  // the object is gone.
  ~RecordedFailures() { SetUnhandledFailureHandler(previous_); }

  // The what() text of each recorded failure, in the order the failures arrived.
  std::vector<std::string> messages;

 private:
  FailureHandler previous_;
};

// Records what MessageBox shows while it lives.
class RecordedMessages {
 public:
  // Only the message is recorded; the second argument, the detail, is dropped.
  RecordedMessages()
      : previous_(DesktopWindow::SetMessageBoxPresenter([this](const Text& message, const Text&) {
          messages.emplace_back(message.Bytes());
        })) {}
  ~RecordedMessages() { DesktopWindow::SetMessageBoxPresenter(previous_); }

  std::vector<std::string> messages;

 private:
  DesktopWindow::MessageBoxPresenter previous_;
};

// One control's four lock flags and where it must sit once the content area is resized larger and
// then smaller.
struct LockCase {
  const char* name;
  bool left, top, right, bottom;
  ControlRect larger;   // in 400 x 300
  ControlRect smaller;  // in 250 x 150
};

// A control at (10, 20) sized 100 x 50 in a 300 x 200 content area: 190 from the right edge,
// 130 from the bottom.
const LockCase kLockCases[] = {
    {"left top", true, true, false, false, {10, 20, 100, 50}, {10, 20, 100, 50}},
    {"no edge", false, false, false, false, {10, 20, 100, 50}, {10, 20, 100, 50}},
    {"all edges", true, true, true, true, {10, 20, 200, 150}, {10, 20, 50, 0}},
    {"right bottom", false, false, true, true, {110, 120, 100, 50}, {-40, -30, 100, 50}},
    {"left right", true, false, true, false, {10, 20, 200, 50}, {10, 20, 50, 50}},
    {"top bottom right", false, true, true, true, {110, 20, 100, 150}, {-40, 20, 100, 0}},
};

// A locked edge keeps its distance and an unlocked one does not. For "right bottom", the distances
// of 190 and 130 give left 400 - 190 - 100 = 110 and top 300 - 130 - 50 = 120 at 400 x 300, and
// -40 and -30 at 250 x 150. For "all edges", the width becomes 400 - 10 - 190 = 200, and the
// height at 150 becomes 150 - 20 - 130 = 0.
TEST(EdgeLockTest, ControlsKeepTheirDistancesToLockedEdges) {
  // Each pass builds a new window, so the second pass also starts from 300 x 200.
  for (bool userResizes : {false, true}) {
    DesktopWindow window;
    // The content area is sized before the controls are added, so every distance is measured
    // against 300 x 200.
    window.ApplyDesign(SizedDesign(300, 200));
    for (const LockCase& lock : kLockCases) {
      ControlDesign design;
      design.Left = 10;
      design.Top = 20;
      design.Width = 100;
      design.Height = 50;
      design.LockLeft = lock.left;
      design.LockTop = lock.top;
      design.LockRight = lock.right;
      design.LockBottom = lock.bottom;
      // Each control is named after its case, so the loops below can look it up by lock.name.
      window.AddControl(lock.name, std::make_unique<DesktopLabel>());
      window.ControlAs<DesktopLabel>(lock.name).ApplyDesign({.control = design});
    }
    // The program resizes the content area; the user resizes the frame around it.
    const auto resize = [&](int width, int height) {
      if (userResizes) {
        // Resizing the QMainWindow goes through the window system; Width() changes only after the
        // events are processed, hence the wait.
        window.Widget()->resize(width, height);
        ASSERT_TRUE(ProcessEventsUntil([&] { return window.Width() == width; }));
      } else {
        // The program's Resize sets the content area directly and takes effect at once.
        window.Resize(width, height);
      }
    };
    // Growing first and then shrinking checks that distances hold in both directions, including
    // shrinking below the original size.
    resize(400, 300);
    for (const LockCase& lock : kLockCases) {
      EXPECT_EQ(PlaceOf(window.ControlAs<DesktopLabel>(lock.name)), lock.larger)
          << lock.name << (userResizes ? ", resized by the user" : "");
    }
    resize(250, 150);
    for (const LockCase& lock : kLockCases) {
      EXPECT_EQ(PlaceOf(window.ControlAs<DesktopLabel>(lock.name)), lock.smaller)
          << lock.name << (userResizes ? ", resized by the user" : "");
    }
  }
}

// The distance to the right edge is taken when the control's design is applied. Here the area is
// already 500 wide, giving 500 - 300 - 100 = 100, so at 450 the left edge is 450 - 100 - 100 =
// 250.
TEST(EdgeLockTest, DistancesAreTakenFromTheContentAreaWhenTheDesignIsApplied) {
  DesktopWindow window;
  window.ApplyDesign(SizedDesign(300, 200));
  window.Resize(500, 200);
  ControlDesign design;
  design.Left = 300;
  design.Width = 100;
  design.LockLeft = false;
  design.LockRight = true;
  window.AddControl("Label", std::make_unique<DesktopLabel>());
  window.ControlAs<DesktopLabel>("Label").ApplyDesign({.control = design});
  window.Resize(450, 200);
  EXPECT_EQ(window.ControlAs<DesktopLabel>("Label").Left(), 250);
}

// The focus order follows TabIndex (0, 3, 7), not the order in which controls were added.
TEST(WindowControlsTest, TabOrderFollowsTabIndexAmongTheWindowsControls) {
  DesktopWindow window;
  const auto add = [&](const std::string& name, int tabIndex) {
    window.AddControl(name, std::make_unique<DesktopPopupMenu>());
    DesktopPopupMenu::PopupDesign design;
    design.control.TabIndex = tabIndex;
    window.ControlAs<DesktopPopupMenu>(name).ApplyDesign(design);
  };
  add("third", 7);
  add("first", 0);
  // A label added between the popups shows that a control that takes no focus leaves the order of
  // the others alone.
  window.AddControl("label", std::make_unique<DesktopLabel>());  // takes no focus
  add("second", 3);

  std::vector<std::string> order;
  QWidget* const start = window.ControlAs<DesktopPopupMenu>("first").Widget();
  QWidget* widget = start;
  // Walks the focus chain once around from "first" and records only the three popups, ignoring
  // every other widget in the chain; do-while lets the start be recorded before the loop stops on
  // returning to it.
  do {
    for (const char* name : {"first", "second", "third"}) {
      if (widget == window.ControlAs<DesktopPopupMenu>(name).Widget()) order.emplace_back(name);
    }
    widget = widget->nextInFocusChain();
  } while (widget != start);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

// A name bound to a control of another class counts as missing, so both cases throw
// NilObjectException; a name added twice throws InvalidArgumentException.
TEST(WindowControlsTest, ControlsAreFoundByNameAndClass) {
  DesktopWindow window;
  window.AddControl("Label", std::make_unique<DesktopLabel>());
  EXPECT_NO_THROW(window.ControlAs<DesktopLabel>("Label"));
  EXPECT_THROW(window.ControlAs<DesktopPopupMenu>("Label"), NilObjectException);
  EXPECT_THROW(window.ControlAs<DesktopLabel>("Missing"), NilObjectException);
  EXPECT_THROW(window.AddControl("Label", std::make_unique<DesktopLabel>()),
               InvalidArgumentException);
}

// Width and Height are those of the central widget, the limits go to the QMainWindow, and the
// title goes through as UTF-8. Close, minimise and maximise buttons are on by default and the
// fullscreen button is off.
TEST(WindowDesignTest, SizesTitleAndTitleBarButtons) {
  DesktopWindow window;
  DesktopWindow::WindowDesign design = SizedDesign(534, 570);
  design.MinimumWidth = 360;
  design.MinimumHeight = 200;
  design.MaximumWidth = 800;
  design.MaximumHeight = 900;
  design.Title = "Größe.bin";
  window.ApplyDesign(design);

  EXPECT_EQ(window.Width(), 534);
  EXPECT_EQ(window.Height(), 570);
  EXPECT_EQ(window.Widget()->centralWidget()->size(), QSize(534, 570));
  EXPECT_EQ(window.Widget()->minimumSize(), QSize(360, 200));
  EXPECT_EQ(window.Widget()->maximumSize(), QSize(800, 900));
  EXPECT_EQ(window.Title().Bytes(), "Größe.bin");
  EXPECT_EQ(window.Widget()->windowTitle(), QString("Größe.bin"));
  EXPECT_TRUE(window.IsVisible());

  const Qt::WindowFlags flags = window.Widget()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));

  // Applying the same design again with the buttons and visibility off shows that ApplyDesign
  // clears flags as well as setting them.
  design.HasCloseButton = false;
  design.HasMinimizeButton = false;
  design.HasMaximizeButton = false;
  design.Visible = false;
  window.ApplyDesign(design);
  const Qt::WindowFlags without = window.Widget()->windowFlags();
  EXPECT_FALSE(without.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(without.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(without.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window.IsVisible());
}

// A window that cannot be resized pins both its minimum and maximum size to the design size.
TEST(WindowDesignTest, AWindowThatCannotBeResizedStaysAtItsSize) {
  DesktopWindow window;
  DesktopWindow::WindowDesign design = SizedDesign(300, 200);
  design.Resizeable = false;
  window.ApplyDesign(design);
  EXPECT_EQ(window.Widget()->minimumSize(), QSize(300, 200));
  EXPECT_EQ(window.Widget()->maximumSize(), QSize(300, 200));

  window.Resize(320, 240);  // the program still may
  EXPECT_EQ(window.Width(), 320);
  EXPECT_EQ(window.Height(), 240);

  design.Resizeable = true;
  window.ApplyDesign(design);
  // Making the window resizeable again returns it to the design's 300 width and lifts the maximum
  // to 32000 x 32000.
  EXPECT_EQ(window.Width(), 300);
  EXPECT_EQ(window.Widget()->maximumSize(), QSize(32000, 32000));
}

// A menu bar adds to the frame, not to the content: Width and Height keep reporting the content
// area, and the minimum height grows by the bar's height.
TEST(WindowDesignTest, SizesStayThoseOfTheContentAreaUnderAMenuBar) {
  DesktopWindow window;
  DesktopWindow::WindowDesign design = SizedDesign(534, 570);
  design.MinimumWidth = 360;
  design.MinimumHeight = 200;
  window.ApplyDesign(design);
  auto* bar = new QMenuBar;
  bar->addMenu("File");
  window.SetMenuBar(bar);

  // The bar's height is the difference between the frame widget's height and the content area's
  // height.
  const int barHeight = window.Widget()->height() - window.Height();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(window.Width(), 534);
  EXPECT_EQ(window.Height(), 570);
  window.Resize(400, 300);
  EXPECT_EQ(window.Height(), 300);
  EXPECT_EQ(window.Widget()->minimumSize(), QSize(360, 200 + barHeight));
}

// The colour is set in both passes; only HasBackgroundColor decides whether the centre pixel (60,
// 40) of the 120 x 80 grab shows it.
TEST(WindowDesignTest, BackgroundColourIsDrawnOnlyWhenTheDesignAsksForIt) {
  const Color colour = Color::FromRGB(0x2A6B4C);
  for (bool hasBackground : {false, true}) {
    DesktopWindow window;
    window.SetBackgroundColor({colour});
    DesktopWindow::WindowDesign design = SizedDesign(120, 80);
    design.HasBackgroundColor = hasBackground;
    window.ApplyDesign(design);
    const QImage image = window.Widget()->centralWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 40) == QColor(0x2A, 0x6B, 0x4C), hasBackground);
  }
}

// A Type value the window does not know is refused with InvalidArgumentException.
TEST(WindowDesignTest, UnknownWindowTypesAreRefused) {
  DesktopWindow window;
  DesktopWindow::WindowDesign design;
  design.Type = 99;
  EXPECT_THROW(window.ApplyDesign(design), InvalidArgumentException);
}

// Sets a flag owned by the test when it is destroyed. Its FileClose handler closes the window from
// inside that window's own handler.
class TrackedWindow : public DesktopWindow {
 public:
  explicit TrackedWindow(bool& destroyed) : destroyed_(destroyed) {
    ApplyDesign(SizedDesign(200, 100));
    AddControl("Label", std::make_unique<DesktopLabel>());
    ControlAs<DesktopLabel>("Label").SetText("still here");
    AddMenuHandler("FileClose", [this] {
      Close();
      return true;
    });
  }
  ~TrackedWindow() override { destroyed_ = true; }

 private:
  // Bound to a fixture member that must outlive the window.
  bool& destroyed_;
};

// Two held windows; whatever a test leaves open is closed and destroyed after it.
class WindowLifetimeTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so each TrackedWindow destroyed
  // here can still write to its flag.
  ~WindowLifetimeTest() override {
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) window->Close();
    DesktopWindow::DestroyClosedWindows();
  }

  // The flags are declared before the windows, so they already exist when the TrackedWindow
  // constructors bind references to them.
  bool firstDestroyed_ = false;
  bool secondDestroyed_ = false;
  // Hold takes ownership and returns a reference; second_ is held after first_, so it starts as
  // the newest window.
  DesktopWindow& first_ = DesktopWindow::Hold(std::make_unique<TrackedWindow>(firstDestroyed_));
  DesktopWindow& second_ = DesktopWindow::Hold(std::make_unique<TrackedWindow>(secondDestroyed_));
};

TEST_F(WindowLifetimeTest, ClosingOneOfTwoWindowsLeavesTheOtherIntact) {
  auto& first = first_;
  auto& second = second_;

  // Closing from a menu handler hides the window and marks it closed, but destroying it waits for
  // DestroyClosedWindows.
  EXPECT_TRUE(first.HandleMenuCommand("FileClose"));
  EXPECT_TRUE(first.IsClosed());
  EXPECT_FALSE(first.IsVisible());
  EXPECT_FALSE(firstDestroyed_);  // not from inside its own handler
  // A closed window drops out of OpenWindows at once, before it is destroyed.
  EXPECT_EQ(DesktopWindow::OpenWindows(), std::vector<DesktopWindow*>{&second});

  DesktopWindow::DestroyClosedWindows();
  EXPECT_TRUE(firstDestroyed_);
  EXPECT_FALSE(secondDestroyed_);
  EXPECT_TRUE(second.IsVisible());
  EXPECT_EQ(second.ControlAs<DesktopLabel>("Label").GetText().Bytes(), "still here");
}

TEST_F(WindowLifetimeTest, TheCloseButtonClosesAndTheEventLoopDestroys) {
  // Closing the widget directly, as the title bar's close button does, marks the window closed.
  first_.Widget()->close();
  EXPECT_TRUE(first_.IsClosed());
  EXPECT_FALSE(first_.IsVisible());
  EXPECT_EQ(DesktopWindow::OpenWindows(), std::vector<DesktopWindow*>{&second_});
  // Destruction comes from the event loop here, with no call to DestroyClosedWindows.
  EXPECT_TRUE(ProcessEventsUntil([&] { return firstDestroyed_; }));
  EXPECT_FALSE(secondDestroyed_);
}

// OpenWindows lists the most recently activated window first; FrontWindow is that window, or
// nullptr when none is open.
TEST_F(WindowLifetimeTest, OpenWindowsAreOrderedByActivation) {
  auto& first = first_;
  auto& second = second_;
  EXPECT_EQ(DesktopWindow::FrontWindow(), &second);  // the newest until another is activated

  first.Widget()->activateWindow();
  // Activation is asynchronous, so the order is checked only after the window system reports the
  // window as active.
  ASSERT_TRUE(ProcessEventsUntil([&] { return first.Widget()->isActiveWindow(); }));
  EXPECT_EQ(DesktopWindow::OpenWindows(), (std::vector<DesktopWindow*>{&first, &second}));

  second.Widget()->activateWindow();
  ASSERT_TRUE(ProcessEventsUntil([&] { return second.Widget()->isActiveWindow(); }));
  EXPECT_EQ(DesktopWindow::OpenWindows(), (std::vector<DesktopWindow*>{&second, &first}));

  // Once both are closed there is no front window, and the fixture's destructor finds nothing left
  // open.
  second.Close();
  first.Close();
  EXPECT_EQ(DesktopWindow::FrontWindow(), nullptr);
}

// A handler that throws has its failure sent once to the unhandled-failure handler, and
// HandleMenuCommand answers false. It stays registered, and a command with no handler also answers
// false without reporting anything.
TEST(MenuHandlerTest, AFailingHandlerIsReportedOnceAndAnsweredFalse) {
  RecordedFailures failures;
  DesktopWindow window;
  // The explicit bool return type is needed because the lambda only throws.
  window.AddMenuHandler("FileOpen", []() -> bool { throw IOException("disk gone"); });
  window.AddMenuHandler("FileClose", [] { return true; });

  EXPECT_FALSE(window.HandleMenuCommand("FileOpen"));
  EXPECT_EQ(failures.messages, std::vector<std::string>{"disk gone"});
  EXPECT_TRUE(window.HandleMenuCommand("FileClose"));
  EXPECT_FALSE(window.HandleMenuCommand("EditCopy"));
  EXPECT_TRUE(window.HasMenuHandler("FileOpen"));
  EXPECT_FALSE(window.HasMenuHandler("EditCopy"));
  EXPECT_EQ(failures.messages.size(), 1u);
}

// The message is prefixed; a thrown value that is not a std::exception, such as the int 42, is
// reported as "unknown failure".
TEST(UnhandledFailureTest, TheUserIsToldInAMessageBox) {
  RecordedMessages shown;
  ReportUnhandledFailure(std::make_exception_ptr(IOException("disk gone")));
  ReportUnhandledFailure(std::make_exception_ptr(42));
  EXPECT_EQ(shown.messages, (std::vector<std::string>{
                                "An unexpected error occurred:\ndisk gone",
                                "An unexpected error occurred:\nunknown failure",
                            }));
}

// The presenter itself throws; the test passes only if ReportUnhandledFailure lets nothing escape,
// and the previous presenter is restored afterwards.
TEST(UnhandledFailureTest, AFailureWhileTellingItGoesNoFurther) {
  const auto previous = DesktopWindow::SetMessageBoxPresenter(
      [](const Text&, const Text&) { throw RuntimeException("no screen"); });
  ReportUnhandledFailure(std::make_exception_ptr(IOException("disk gone")));  // must not end
  DesktopWindow::SetMessageBoxPresenter(previous);
}

// The detail stands under the message, as plain text: a file's name may look like markup.
TEST(MessageBoxTest, ShowsTheDetailUnderTheMessageAsPlainText) {
  QString text;
  QString detail;
  Qt::TextFormat format = Qt::AutoText;
  // MessageBox is modal and blocks until the box is closed. A zero-delay timer runs inside the
  // box's own event loop to read the box and then accept it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no modal box open, nothing is read, and the expectations below fail on their default
    // values.
    if (box == nullptr) return;
    text = box->text();
    detail = box->informativeText();
    // Looks the informative label up by the object name Qt gives it, to read the text format the
    // label was given.
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel")) {
      format = label->textFormat();
    }
    box->accept();
  });
  // The detail holds markup, so a rich-text label would show it as bold instead of as the literal
  // name.
  DesktopWindow::MessageBox("Error accessing file.", "<b>bold</b>.txt — Permission denied");
  EXPECT_EQ(text.toStdString(), "Error accessing file.");
  EXPECT_EQ(detail.toStdString(), "<b>bold</b>.txt — Permission denied");
  EXPECT_EQ(format, Qt::PlainText);
}

// A screen reader names the box by its message and reads the detail as its description; the
// keyboard alone closes it.
TEST(MessageBoxTest, IsNamedByItsMessageAndClosedByTheKeyboard) {
  QString name;
  QString description;
  QString detail;  // as the labels in the box say it
  QAccessible::Role role = QAccessible::NoRole;
  // Reads the box the way a screen reader would, then sends Return to the focused widget, or to
  // the box when nothing has focus.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(box);
    name = shown->text(QAccessible::Name);
    description = shown->text(QAccessible::Description);
    for (int child = 0; child < shown->childCount(); ++child) {
      const QString text = shown->child(child)->text(QAccessible::Name);
      // Collects every child whose name holds the detail, so the detail appearing twice would show
      // up as a doubled string.
      if (text.contains("big.iso")) detail += text;
    }
    role = shown->role();
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus != nullptr ? focus : box, &enter);
  });
  // A fallback that closes the box after 2 s, so a box that ignores Return cannot block the test
  // forever.
  QTimer::singleShot(2000, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  // Started before the box opens: Return should close it well within 1 s, while the 2 s fallback
  // would let the deadline expire.
  QDeadlineTimer deadline(1000);
  DesktopWindow::MessageBox("Error accessing file.", "big.iso — Permission denied");
  EXPECT_FALSE(deadline.hasExpired()) << "Return did not close the box";
  EXPECT_EQ(name.toStdString(), "Error accessing file.");
  // A screen reader reads the box's labels with it: the detail once, not again as a description.
  EXPECT_EQ(detail.toStdString(), "big.iso — Permission denied");
  EXPECT_EQ(description.toStdString(), "");
  // Either role is accepted, since both announce the box as a dialog.
  EXPECT_TRUE(role == QAccessible::Dialog || role == QAccessible::AlertMessage) << role;
}

}  // namespace
}  // namespace quillet
