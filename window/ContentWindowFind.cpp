// The find bar: what it looks for, the searches it runs, and what it says of them.
#include <chrono>
#include <utility>

#include "content/loading/DocumentLoading.h"
#include "content/search/FindJob.h"
#include "window/ContentWindow.h"
#include "window/ContentWindowDesign.h"
#include "window/FindRequest.h"

namespace quillet {
namespace {

// As often as the read's progress: the found row follows the end of a search closely.
constexpr std::chrono::milliseconds kFindInterval(25);
// A search that ends within this shows no progress, so that the bar does not flicker.
constexpr std::chrono::milliseconds kQuietSearch(50);

constexpr const char* kFindBarControls[] = {"FindChoicePopupMenu", "FindField",
                                            "FindPreviousButton",  "FindNextButton",
                                            "FindStatusLabel",     "FindCloseButton"};

}  // namespace

void ContentWindow::CreateFindBar() {
  AddControl("FindChoicePopupMenu", std::make_unique<DesktopPopupMenu>());
  FindChoicePopupMenu().ApplyDesign(design::FindChoicePopupMenu());
  FindChoicePopupMenu().SetAccessibleName("Find what");
  FindChoicePopupMenu().SetSelectionChanged(
      [this](DesktopPopupMenu&, const DesktopMenuItem&) { FindChoiceChanged(); });

  AddControl("FindField", std::make_unique<DesktopTextField>());
  FindField().ApplyDesign(design::FindField());
  FindField().SetTextChanged([this](DesktopTextField&) { SayInFindBar(Text()); });

  const auto addButton = [this](const char* name, DesktopButton::ButtonDesign look,
                                const char* accessibleName, std::function<void()> action) {
    AddControl(name, std::make_unique<DesktopButton>());
    DesktopButton& button = ControlAs<DesktopButton>(name);
    button.ApplyDesign(look);
    button.SetAccessibleName(accessibleName);
    button.SetPressed([action = std::move(action)](DesktopButton&) { action(); });
  };
  addButton("FindPreviousButton", design::FindPreviousButton(), "Find Previous",
            [this] { Find(FindDirection::kBackward); });
  addButton("FindNextButton", design::FindNextButton(), "Find Next",
            [this] { Find(FindDirection::kForward); });

  AddControl("FindStatusLabel", std::make_unique<DesktopLabel>());
  FindStatusLabel().ApplyDesign(design::FindStatusLabel());
  FindStatusLabel().SetAccessibleName("Find status");
  // A screen reader tells at once what a search found, or that it wrapped or found nothing.
  FindStatusLabel().SetAnnounced();

  addButton("FindCloseButton", design::FindCloseButton(), "Close the find bar",
            [this] { CloseFindBar(); });

  const auto find = [this](bool shift) {
    Find(shift ? FindDirection::kBackward : FindDirection::kForward);
  };
  AddFindBarKeys(FindChoicePopupMenu(), find);
  AddFindBarKeys(FindField(), find);
  for (DesktopButton* button : {&FindPreviousButton(), &FindNextButton(), &FindCloseButton()}) {
    AddFindBarKeys(*button, [button](bool) { button->Press(); });
  }
  // Esc in the list stops a search that runs while the bar has not the keys, or else closes
  // the bar.
  ContentList().SetKeyDown([this](const DesktopControl::Key& key) {
    if (key.code != DesktopControl::Key::kEscape) return false;
    if (IsFinding()) {
      StopFinding();
    } else if (IsFindBarOpen()) {
      CloseFindBar();
    } else {
      return false;
    }
    return true;
  });
  FindChoiceChanged();
}

// Enter does `enter` (with whether Shift is down): in the field and the popup it finds the next,
// or with Shift the previous, and it presses a button. Esc stops a search, or else closes the bar.
void ContentWindow::AddFindBarKeys(DesktopControl& control, std::function<void(bool)> enter) {
  control.SetKeyDown([this, enter = std::move(enter)](const DesktopControl::Key& key) {
    if (key.code == DesktopControl::Key::kEnter) {
      enter(key.shift);
    } else if (IsFinding()) {
      StopFinding();
    } else {
      CloseFindBar();
    }
    return true;
  });
}

FindChoice ContentWindow::ChosenFind() const {
  return FindChoiceAt(FindChoicePopupMenu().SelectedRowIndex());
}

// The field says what it will look for; for a kind of character it holds nothing to type.
void ContentWindow::FindChoiceChanged() {
  const FindChoice choice = ChosenFind();
  const Text hint = FindHint(choice, EncodingNameFromWindow());
  if (!IsTyped(choice)) FindField().SetText(Text());
  FindField().SetReadOnly(!IsTyped(choice));
  FindField().SetHint(hint);
  FindField().SetTooltip(hint);  // for a hint cut short, as a long character set's name makes it
  // The hint says how to type a position, not what the field is for.
  FindField().SetAccessibleName(choice == FindChoice::kPosition ? Text("Go to position") : hint);
  SayInFindBar(Text());
}

// The whole of a status cut short by a narrow window shows over it.
void ContentWindow::SayInFindBar(const Text& status) {
  FindStatusLabel().SetText(status);
  FindStatusLabel().SetTooltip(status);
}

bool ContentWindow::EditFind_Action() {
  OpenFindBar();
  FindField().SetFocus();
  FindField().SelectAll();
  return true;
}

bool ContentWindow::EditGoToPosition_Action() {
  FindChoicePopupMenu().SetSelectedRowIndex(RowOfFindChoice(FindChoice::kPosition));
  return EditFind_Action();
}

bool ContentWindow::EditFindNext_Action() {
  Find(FindDirection::kForward);
  return true;
}

bool ContentWindow::EditFindPrevious_Action() {
  Find(FindDirection::kBackward);
  return true;
}

void ContentWindow::OpenFindBar() {
  if (IsFindBarOpen()) return;
  DesktopListBox& list = ContentList();
  list.MoveTo(list.Left(), list.Top(), list.Width(), list.Height() - design::FindBarRoom());
  MoveChangeWarningBy(-design::FindBarRoom());
  for (const char* name : kFindBarControls) ControlAs<DesktopControl>(name).SetVisible(true);
}

void ContentWindow::MoveFindBarBy(int down) {
  for (const char* name : kFindBarControls) {
    auto& control = ControlAs<DesktopControl>(name);
    control.MoveTo(control.Left(), control.Top() + down, control.Width(), control.Height());
  }
}

void ContentWindow::CloseFindBar() {
  StopFinding();
  if (!IsFindBarOpen()) return;
  for (const char* name : kFindBarControls) ControlAs<DesktopControl>(name).SetVisible(false);
  // What the last search led to would be told again as the bar opens, before the next is known.
  SayInFindBar(Text());
  DesktopListBox& list = ContentList();
  list.MoveTo(list.Left(), list.Top(), list.Width(), list.Height() + design::FindBarRoom());
  MoveChangeWarningBy(design::FindBarRoom());
  list.SetFocus();
}

// Forward from the row after the selection's first, so that the next match may overlap the
// selected one; backward from the selection's first. Without a selection, the whole file.
void ContentWindow::Find(FindDirection direction) {
  OpenFindBar();
  const FindChoice choice = ChosenFind();
  if (choice == FindChoice::kPosition) return GoToTypedPosition();
  if (rows_ == nullptr || arriving_ != nullptr) return FindOnceRead(direction);
  const FindRequest request =
      RequestFor(choice, FindField().GetText(), rows_->Reading(), EncodingNameFromWindow());
  if (!request.target) {
    SayInFindBar(request.problem);
    if (FindField().GetText().IsEmpty()) FindField().SetFocus();  // F3 before anything was typed
    return;
  }
  const RowIndex selected = ContentList().SelectionFirst();
  const bool forward = direction == FindDirection::kForward;
  const RowIndex start =
      selected < 0 ? (forward ? 0 : rows_->Count()) : selected + (forward ? 1 : 0);
  StopFinding();
  find_ = std::make_unique<FindJob>(rows_, *request.target, start, direction);
  findStarted_ = std::chrono::steady_clock::now();
  SayInFindBar(Text());
  const std::uint64_t search = ++searches_;
  CallLater(kFindInterval, [this, search, direction] { ShowFindProgress(search, direction); });
}

// What the field asks for is read once the search runs: the user may still change it.
void ContentWindow::FindOnceRead(FindDirection direction) {
  StopFinding();
  pendingFind_ = direction;
  SayInFindBar("Finding once the file is read…");
}

void ContentWindow::RunPendingFind() {
  if (const auto direction = std::exchange(pendingFind_, std::nullopt)) Find(*direction);
}

void ContentWindow::ShowFindProgress(std::uint64_t search, FindDirection direction) {
  if (search != searches_ || find_ == nullptr) return;  // stopped, or another search took over
  if (IsClosed()) {
    find_.reset();
    return;
  }
  if (find_->Done()) return ShowFound(direction);
  if (std::chrono::steady_clock::now() - findStarted_ > kQuietSearch) {
    const auto percent = static_cast<std::int64_t>(find_->Progress() * 100);
    SayInFindBar(Text("Searching… ") + Str(percent) + Text(" %"));
  }
  CallLater(kFindInterval, [this, search, direction] { ShowFindProgress(search, direction); });
}

void ContentWindow::ShowFound(FindDirection direction) {
  const FindOutcome outcome = std::exchange(find_, nullptr)->Outcome();
  if (outcome.stopped) return SayInFindBar("Stopped");
  if (!outcome.failure.empty()) return SayInFindBar(Text(outcome.failure));
  if (!outcome.match) return SayInFindBar("Not found");
  ContentList().SelectRange(outcome.match->first, outcome.match->first + outcome.match->count - 1);
  // Where it found is said also after wrapping: a screen reader's user hears no selection move.
  const Text found = Text("Found at ") + Format(outcome.match->first, "#,###") + Text(", ") +
                     PlaceOf(outcome.match->first, PlaceUse::kFound);
  if (!outcome.wrapped) return SayInFindBar(found);
  SayInFindBar(found + (direction == FindDirection::kForward ? Text(", wrapped to the start")
                                                             : Text(", wrapped to the end")));
}

void ContentWindow::StopFinding() {
  if (!IsFinding()) return;
  pendingFind_.reset();
  find_.reset();  // stops the search and waits a few milliseconds at most
  SayInFindBar("Stopped");
}

}  // namespace quillet
