/*
 * Paints a list of uniform rows directly, without a Qt item model, so that row indices may exceed
 * int. ListScroller holds the vertical geometry, the QHeaderView holds column positions and
 * widths, and the shared ListRows source supplies each painted cell's text on demand. The
 * selection is kept in three indices: selected_, anchor_ and focusRow_. Every change that moves
 * rows or sizes ends in RowsChanged or SyncScrollBars, which push the scroller's values into the
 * Qt scrollbars and repaint. Selection changes are reported both to the owning DesktopListBox and
 * to the announcer.
 */
#include "platform/controls/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolTip>
#include <optional>
#include <string>

#include "platform/Exceptions.h"
#include "platform/app/Failures.h"
#include "platform/controls/ListAccessibleTable.h"
#include "platform/controls/ListAnnouncer.h"
#include "platform/controls/ListColumnWidths.h"
#include "platform/text/QtText.h"

namespace quillet {

namespace {

constexpr int kRowPadding = 4;  // pixels added to the font's line spacing
constexpr int kTextInset = 4;   // pixels between a left-aligned text and its column's edge

// Only the six navigation keys map to a step; any other key yields nullopt, so keyPressEvent tries
// cell moves and typing next.
std::optional<ListStep> StepOfKey(int key) {
  switch (key) {
    case Qt::Key_Up:
      return ListStep::LineUp;
    case Qt::Key_Down:
      return ListStep::LineDown;
    case Qt::Key_PageUp:
      return ListStep::PageUp;
    case Qt::Key_PageDown:
      return ListStep::PageDown;
    case Qt::Key_Home:
      return ListStep::Home;
    case Qt::Key_End:
      return ListStep::End;
    default:
      return std::nullopt;
  }
}

// The palette's base colour with `textShare` percent of its text colour mixed in.
QColor TintOfText(const QPalette& palette, int textShare) {
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  // Integer blend per channel, truncating: with textShare 20, a base of 255 and a text of 0 give
  // (255*80 + 0*20)/100 = 204.
  const auto blend = [textShare](int from, int to) {
    return (from * (100 - textShare) + to * textShare) / 100;
  };
  return QColor(blend(base.red(), text.red()), blend(base.green(), text.green()),
                blend(base.blue(), text.blue()));
}

constexpr int kGridTextShare = 20;
// The selection of a list without the keyboard focus is shaded, not highlighted, so the user
// sees where the keys go.
constexpr int kUnfocusedSelectionTextShare = 16;

// A cell shows no more characters than fit in its width, whatever its text holds; no character
// of a list font is narrower than two pixels.
std::size_t CharactersThatFit(int width) { return static_cast<std::size_t>(width / 2 + 2); }

// A text cut to fit its cell ends in "…" where it is cut, so that it never reads as another
// value: right-aligned text keeps its right end, the last digits that tell rows apart.
QString Elided(const QString& text, DesktopListBox::Alignment alignment, int room,
               const QFontMetrics& metrics) {
  // Decimal columns elide like right-aligned ones, since both align on their right edge in TextX.
  const bool keepsRight = alignment == DesktopListBox::Alignment::Right ||
                          alignment == DesktopListBox::Alignment::Decimal;
  // The room goes negative when the inset and offset exceed a narrow cell, so it is floored at 0,
  // which elides the text to nothing or to the ellipsis.
  return metrics.elidedText(text, keepsRight ? Qt::ElideLeft : Qt::ElideRight, std::max(room, 0));
}

// Where `text` starts in `cell` before the column's offset. Numbers, decimal or not, align on
// their right edge.
int TextX(DesktopListBox::Alignment alignment, const QRect& cell, const QFontMetrics& metrics,
          const QString& text) {
  // With a cell at left 10 and width 100 and a text 40 wide, Center gives 10 + 30 = 40, Right and
  // Decimal give 70, and the other alignments give 14.
  switch (alignment) {
    case DesktopListBox::Alignment::Center:
      return cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2;
    case DesktopListBox::Alignment::Right:
    case DesktopListBox::Alignment::Decimal:
      return cell.left() + cell.width() - metrics.horizontalAdvance(text);
    default:
      return cell.left() + kTextInset;
  }
}

}  // namespace

// The message reads, for example, "Column 5 is out of range (there are 3)."; negative indices fail
// the same way.
void CheckIndex(std::int64_t index, std::int64_t count, const char* what) {
  if (index < 0 || index >= count) {
    throw OutOfBoundsException(std::string(what) + " " + std::to_string(index) +
                               " is out of range (there are " + std::to_string(count) + ").");
  }
}

// rows_ starts as an empty source, and SetRows replaces a null with another, so rows_ is never
// null.
DesktopListBox::View::View(DesktopListBox& owner)
    : owner_(owner),
      header_(new QHeaderView(Qt::Horizontal, this)),
      headingModel_(new QStandardItemModel(0, 0, this)),
      rows_(std::make_shared<EmptyListRows>()),
      announcer_(std::make_unique<ListAnnouncer>(*this)) {
  ListAccessibleTable::Install();
  header_->setModel(headingModel_);
  header_->setSectionsClickable(false);
  header_->setSortIndicatorShown(false);
  header_->setFocusPolicy(Qt::NoFocus);
  // A heading cut to its column's width says so, as a cut cell does.
  header_->setTextElideMode(Qt::ElideRight);
  setFocusPolicy(Qt::StrongFocus);
  // Only user drags reach OnColumnResized, because ApplyColumnWidths blocks the header's signals
  // while it sizes sections.
  connect(header_, &QHeaderView::sectionResized, this, [this] { OnColumnResized(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int value) { OnVerticalValue(value); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { OnVerticalAction(action); });
  // Cells take their x from the header's section viewport positions, so moving the header offset
  // and repainting scrolls the cells with the headings.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    header_->setOffset(value);
    viewport()->update();
  });
  // Runs the whole design path once with defaults, so the column count, row height, header
  // placement and scrollbar ranges are set before first use.
  ApplyDesign(ListDesign{});
}

DesktopListBox::View::~View() = default;

// The column count is set before widths and the row height before the scrollbars sync. PlaceHeader
// follows setVisible because the reserved margin depends on HasHeader.
void DesktopListBox::View::ApplyDesign(const ListDesign& design) {
  design_ = design;
  setFrameShape(design.HasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
  SetColumnCount(design.ColumnCount);
  UpdateRowHeight();
  header_->setVisible(design.HasHeader);
  setHorizontalScrollBarPolicy(design.HasHorizontalScrollbar ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(design.HasVerticalScrollbar ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
  header_->setSectionResizeMode(design.AllowResizableColumns ? QHeaderView::Interactive
                                                             : QHeaderView::Fixed);
  setAttribute(Qt::WA_MacShowFocusRect, design.AllowFocusRing);
  PlaceHeader();
  SyncScrollBars();
  viewport()->update();
}

// SetColumnCount already shares widths, but before the new heading texts exist. It also resets
// sharingWidths_ to true, so a list whose columns fit their text always shares again to account
// for the headings.
void DesktopListBox::View::SetHeadings(const QStringList& headings) {
  SetColumnCount(static_cast<int>(headings.size()));
  headingModel_->setHorizontalHeaderLabels(headings);
  if (sharingWidths_ && design_.ColumnsFitTheirText) ApplyColumnWidths();
}

int DesktopListBox::View::ColumnCount() const { return headingModel_->columnCount(); }

QString DesktopListBox::View::Heading(int column) const {
  CheckIndex(column, ColumnCount(), "Column");
  return headingModel_->headerData(column, Qt::Horizontal).toString();
}

const DesktopListBox::View::ColumnFormat& DesktopListBox::View::Format(int column) const {
  CheckIndex(column, ColumnCount(), "Column");
  return formats_[static_cast<std::size_t>(column)];
}

void DesktopListBox::View::SetFormat(int column, const ColumnFormat& format) {
  CheckIndex(column, ColumnCount(), "Column");
  formats_[static_cast<std::size_t>(column)] = format;
  if (sharingWidths_) ApplyColumnWidths();
  viewport()->update();
}

// The announcer is told while the old rows are still in place.
void DesktopListBox::View::SetRows(std::shared_ptr<const ListRows> rows) {
  announcer_->RowsReplacing(*rows_);
  rows_ = rows ? std::move(rows) : std::make_shared<EmptyListRows>();
  scroller_.SetRowCount(rows_->Count());
  RowsChanged();
  // What Copy copies comes from the rows, even where the selection stays.
  if (SelectionLast() >= scroller_.Rows()) selected_ = anchor_ = focusRow_ = -1;
  // The owner is told even when the indices are unchanged, because the selected rows' content may
  // differ.
  owner_.SelectionChanged();
}

// A change is counted when either end moves: selecting row 5 while rows 3 to 5 are selected
// narrows the range and still notifies.
void DesktopListBox::View::SelectRow(RowIndex row) {
  const bool changed = row != selected_ || row != anchor_;
  selected_ = anchor_ = focusRow_ = row;
  // A row of -1 clears the selection without scrolling.
  if (row >= 0) scroller_.ShowRow(row);
  RowsChanged();
  if (changed) {
    owner_.SelectionChanged();
    announcer_->SelectionChanged();
  }
}

void DesktopListBox::View::ExtendSelection(RowIndex row) {
  // Without an anchor there is no range to extend, and -1 clears, so both cases fall back to
  // SelectRow.
  if (anchor_ < 0 || row < 0) return SelectRow(row);
  const bool changed = row != selected_;
  selected_ = focusRow_ = row;
  scroller_.ShowRow(row);
  RowsChanged();
  if (changed) {
    owner_.SelectionChanged();
    announcer_->SelectionChanged();
  }
}

void DesktopListBox::View::SelectRange(RowIndex first, RowIndex last) {
  anchor_ = focusRow_ = first;
  selected_ = last;
  // For first 10 and last 12 the scroller centres 3 rows; the anchor is the first row and the
  // selected row the last, so keys then move from `last`.
  scroller_.CenterRows(first, last - first + 1);
  RowsChanged();
  owner_.SelectionChanged();
  announcer_->SelectionChanged();
}

// With no rows, selected_ becomes -1, so IsSelected is false for every row. The focus row and top
// row are left as they were.
void DesktopListBox::View::SelectAll() {
  anchor_ = 0;
  selected_ = scroller_.Rows() - 1;
  RowsChanged();
  owner_.SelectionChanged();
  announcer_->SelectionChanged();
}

void DesktopListBox::View::ScrollToRow(RowIndex row) {
  scroller_.SetTopRow(row);
  RowsChanged();
}

void DesktopListBox::View::ShowRow(RowIndex row) {
  scroller_.ShowRow(row);
  RowsChanged();
}

void DesktopListBox::View::RowsChanged() {
  SyncScrollBars();
  viewport()->update();
}

// A negative count gives no columns. formats_ is resized to match, so shrinking drops the formats
// of removed columns. Sharing is restored, so user-dragged widths are replaced.
void DesktopListBox::View::SetColumnCount(int count) {
  const int before = ColumnCount();
  headingModel_->setColumnCount(std::max(count, 0));
  // A column without an item of its own would be headed by its number.
  for (int column = before; column < ColumnCount(); ++column) {
    headingModel_->setHorizontalHeaderItem(column, new QStandardItem());
  }
  formats_.resize(static_cast<std::size_t>(ColumnCount()));
  sharingWidths_ = true;
  ApplyColumnWidths();
}

// The viewport margin reserves the header's height above the rows, and the viewport geometry is
// read only after the margin is set, so the header fills exactly that strip.
void DesktopListBox::View::PlaceHeader() {
  const int height = design_.HasHeader ? header_->sizeHint().height() : 0;
  setViewportMargins(0, height, 0, 0);
  const QRect area = viewport()->geometry();
  header_->setGeometry(area.left(), area.top() - height, area.width(), height);
}

// For a widest text 50 pixels wide and an offset of -3, the minimum is 50 + 4 + 3 + 1 = 58; an
// empty widest text leaves the column without a minimum (0).
std::vector<int> DesktopListBox::View::ColumnMinimums() const {
  std::vector<int> minimums;
  for (const ColumnFormat& format : formats_) {
    // The text's room leaves out the inset, the offset and the grid line on the cell's edge.
    minimums.push_back(format.widest.isEmpty() ? 0
                                               : fontMetrics().horizontalAdvance(format.widest) +
                                                     kTextInset + std::abs(format.offset) + 1);
  }
  return minimums;
}

std::vector<int> DesktopListBox::View::HeadingWidths() const {
  // The header margin counts on both sides of the text, plus one pixel for the section's border
  // line.
  const int margins =
      2 * header_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_) + 1;
  std::vector<int> widths;
  for (int column = 0; column < ColumnCount(); ++column) {
    widths.push_back(header_->fontMetrics().horizontalAdvance(Heading(column)) + margins);
  }
  return widths;
}

// Widths are shared out of the viewport width; fitted widths also weigh the headings' needs.
void DesktopListBox::View::ApplyColumnWidths() {
  const int width = viewport()->width();
  const auto widths =
      design_.ColumnsFitTheirText
          ? FittedColumnWidthsFor(design_.ColumnWidths.Bytes(), ColumnCount(), width,
                                  ColumnMinimums(), HeadingWidths())
          : ColumnWidthsFor(design_.ColumnWidths.Bytes(), ColumnCount(), width, ColumnMinimums());
  {
    // Only a border the user drags reports a resize.
    const QSignalBlocker quiet(header_);
    for (int column = 0; column < ColumnCount(); ++column) {
      header_->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
  }
  SyncScrollBars();
  viewport()->update();
}

// After a user drag, resizes and font changes keep the user's widths until the column count is set
// again.
void DesktopListBox::View::OnColumnResized() {
  sharingWidths_ = false;
  SyncScrollBars();
  viewport()->update();
}

// A design height of 0 or less uses the font: a line spacing of 16 gives rows 20 pixels high.
void DesktopListBox::View::UpdateRowHeight() {
  scroller_.SetRowHeight(design_.DefaultRowHeight > 0 ? design_.DefaultRowHeight
                                                      : fontMetrics().lineSpacing() + kRowPadding);
  RowsChanged();
}

void DesktopListBox::View::SyncScrollBars() {
  {
    // A new range may clamp the old value on the way; that value is not the user's choice.
    const QScopedValueRollback<bool> syncing(syncingScrollBar_, true);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, scroller_.ScrollMaximum());
    bar->setPageStep(scroller_.ScrollPageStep());
    bar->setValue(scroller_.ScrollValue());
  }
  const int width = viewport()->width();
  // With a header 600 wide in a viewport 400 wide, the horizontal range is 0 to 200; columns
  // narrower than the viewport give a range of 0.
  horizontalScrollBar()->setRange(0, std::max(header_->length() - width, 0));
  horizontalScrollBar()->setPageStep(width);
}

// The scrollbar also reports the values the list gives it; only other values move the rows.
void DesktopListBox::View::OnVerticalValue(int value) {
  // Values equal to the scroller's own are echoes of SyncScrollBars or OnVerticalAction, so only a
  // dragged thumb reaches SetScrollValue.
  if (syncingScrollBar_ || value == scroller_.ScrollValue()) return;
  scroller_.SetScrollValue(value);
  viewport()->update();
}

// The scrollbar's arrows and trough step by rows even where one of its steps spans many rows.
void DesktopListBox::View::OnVerticalAction(int action) {
  quillet::RowCount rows = 0;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      rows = 1;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      rows = -1;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      rows = scroller_.PageRows();
      break;
    case QAbstractSlider::SliderPageStepSub:
      rows = -scroller_.PageRows();
      break;
    default:
      return;
  }
  // SetTopRow clamps, so stepping past either end stops at the first or last page.
  scroller_.SetTopRow(scroller_.TopRow() + rows);
  // Qt emits actionTriggered after moving the slider position for the action but before the value
  // is applied, so setting the position here replaces the bar's scaled step with the row step.
  verticalScrollBar()->setSliderPosition(scroller_.ScrollValue());
  viewport()->update();
}

// The scroller needs the new viewport height before its page size is used by width sharing and by
// the scrollbar sync.
void DesktopListBox::View::resizeEvent(QResizeEvent*) {
  scroller_.SetViewportHeight(viewport()->height());
  PlaceHeader();
  if (sharingWidths_) ApplyColumnWidths();
  SyncScrollBars();
}

void DesktopListBox::View::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // A font change alters the row height, the header's height and the widths text needs, in that
  // order of dependence.
  if (event->type() == QEvent::FontChange) {
    UpdateRowHeight();
    PlaceHeader();
    if (sharingWidths_) ApplyColumnWidths();
  }
}

// A key the list handles is accepted. Anything else goes to QAbstractScrollArea, so shortcuts and
// Tab keep working.
void DesktopListBox::View::keyPressEvent(QKeyEvent* event) {
  const auto step = StepOfKey(event->key());
  if (step && (event->modifiers() & Qt::ShiftModifier)) {
    ExtendSelection(scroller_.StepSelection(selected_, *step));
  } else if (step) {
    SelectRow(scroller_.StepSelection(selected_, *step));
  } else if (!MoveFocusedCell(*event) && !SelectTyped(*event)) {
    return QAbstractScrollArea::keyPressEvent(event);
  }
  event->accept();
}

// The selection stays the row: a screen reader reads the row's cells one by one, with their
// headings, as the focus moves among them.
bool DesktopListBox::View::MoveFocusedCell(const QKeyEvent& event) {
  const int key = event.key();
  // Arrow keys on a keypad carry KeypadModifier, so only that modifier is allowed through.
  if ((key != Qt::Key_Left && key != Qt::Key_Right) ||
      (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || selected_ < 0 ||
      ColumnCount() == 0) {
    return false;
  }
  const int step = key == Qt::Key_Right ? 1 : -1;
  // The column clamps at both ends rather than wrapping; the key is still consumed and the focus
  // announced again.
  focusedCellColumn_ = std::clamp(focusedCellColumn_ + step, 0, ColumnCount() - 1);
  ShowColumn(focusedCellColumn_);
  announcer_->FocusMoved();
  return true;
}

// With a section from 300 to 500, the bar at 0 and a viewport 400 wide, the bar moves to min(300,
// 100) = 100. A section wider than the viewport is shown from its left edge.
void DesktopListBox::View::ShowColumn(int column) {
  QScrollBar& bar = *horizontalScrollBar();
  const int left = header_->sectionPosition(column);
  const int right = left + header_->sectionSize(column);
  if (left < bar.value()) {
    bar.setValue(left);
  } else if (right > bar.value() + viewport()->width()) {
    bar.setValue(std::min(left, right - viewport()->width()));
  }
}

bool DesktopListBox::View::SelectTyped(const QKeyEvent& event) {
  const QString text = event.text();
  // Keys with command modifiers are left for shortcuts, even when they produce text.
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (text.isEmpty() || !text.front().isPrint() || (event.modifiers() & commands)) return false;
  // A pause longer than the platform's keyboard input interval starts the typed text anew.
  if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval()) {
    typed_.clear();
  }
  sinceTyped_.start();
  typed_ += text;
  RowIndex row = rows_->RowStartingWith(typed_.toStdString());
  // A text that leads to no row selects none, rather than leave the row of a shorter one.
  if (row >= rows_->Count()) row = -1;
  SelectRow(row);
  // The owner hears of every typed key, with -1 when the text leads to no row.
  owner_.Typed(FromQString(typed_), row);
  return true;
}

bool DesktopListBox::View::viewportEvent(QEvent* event) {
  // Only tooltip events are intercepted; everything else, mouse and wheel included, keeps the base
  // class's handling.
  if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
  Guarded([&] { ShowTooltip(static_cast<const QHelpEvent&>(*event)); });
  return true;
}

void DesktopListBox::View::ShowTooltip(const QHelpEvent& event) {
  const RowIndex row = scroller_.RowAtY(event.pos().y());
  // A point past the last column gives -1, as a point below the last row does from RowAtY.
  const int column = header_->logicalIndexAt(event.pos().x());
  const QString tip =
      row < 0 || column < 0 ? QString() : ToQString(rows_->CellTooltip(row, column));
  if (tip.isEmpty()) return QToolTip::hideText();
  // Passing the cell's rectangle makes Qt hide the tooltip once the pointer leaves that cell.
  QToolTip::showText(event.globalPos(), tip, viewport(), CellInViewport(row, column));
}

void DesktopListBox::View::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The selection is painted differently with and without the focus, so both focus events repaint.
  viewport()->update();
  announcer_->FocusMoved();
}

void DesktopListBox::View::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void DesktopListBox::View::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // A click below the last row gives -1, which clears the selection, with or without Shift.
  const RowIndex row = scroller_.RowAtY(event->position().toPoint().y());
  if (event->modifiers() & Qt::ShiftModifier) {
    ExtendSelection(row);
  } else {
    SelectRow(row);
  }
  event->accept();
}

void DesktopListBox::View::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A purely horizontal wheel turn goes to the base class, which scrolls the horizontal bar.
  if (delta == 0) return QAbstractScrollArea::wheelEvent(event);
  scroller_.ScrollByWheel(delta);
  RowsChanged();
  event->accept();
}

void DesktopListBox::View::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  // The background is filled outside the guard, so a failing row source still leaves a blank list
  // rather than stale pixels.
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
  // The row source is program code: if it fails, the failure is reported and the paint ends.
  Guarded([&] { PaintRows(painter); });
}

void DesktopListBox::View::PaintRows(QPainter& painter) {
  Graphics graphics(painter);
  // PaintedRows includes the partly visible last row, so the bottom edge is painted too.
  const RowIndex end = scroller_.TopRow() + scroller_.PaintedRows();
  for (RowIndex row = scroller_.TopRow(); row < end; ++row) PaintRow(painter, graphics, row);
}

void DesktopListBox::View::PaintRow(QPainter& painter, Graphics& graphics, RowIndex row) {
  const QRect line(0, scroller_.RowY(row), viewport()->width(), scroller_.RowHeight());
  if (IsSelected(row)) {
    painter.fillRect(line, hasFocus() ? palette().color(QPalette::Highlight)
                                      : TintOfText(palette(), kUnfocusedSelectionTextShare));
  }
  const bool grid = design_.GridLineStyle != 0;  // style 0 draws none; the others thin lines
  // The grid pen is set whether or not lines are drawn, so cell painting starts from a known pen.
  painter.setPen(TintOfText(palette(), kGridTextShare));
  if (grid) painter.drawLine(line.bottomLeft(), line.bottomRight());
  for (int column = 0; column < ColumnCount(); ++column) {
    const QRect cell = CellInViewport(row, column);
    // Cells scrolled off either side of the viewport, or with no width, do not meet the row's line
    // and are skipped.
    if (!cell.intersects(line)) continue;
    if (grid) painter.drawLine(cell.topRight(), cell.bottomRight());
    // The grid lines lie on the cell's last pixels, which the text leaves alone.
    PaintCell(painter, graphics, row, column, cell, grid ? cell.adjusted(0, 0, -1, -1) : cell);
  }
}

QRect DesktopListBox::View::CellInViewport(RowIndex row, int column) const {
  // sectionViewportPosition already subtracts the header's horizontal offset, so the rectangle is
  // in viewport coordinates.
  return QRect(header_->sectionViewportPosition(column), scroller_.RowY(row),
               header_->sectionSize(column), scroller_.RowHeight());
}

QRect DesktopListBox::View::CellRect(RowIndex row, int column) const {
  const RowIndex top = scroller_.TopRow();
  if (row < top || row >= top + scroller_.PaintedRows() || column < 0 || column >= ColumnCount()) {
    return {};
  }
  // Translating by the viewport's top-left turns viewport coordinates into the widget's, below the
  // header and inside the frame.
  return CellInViewport(row, column).translated(viewport()->geometry().topLeft());
}

QRect DesktopListBox::View::HeadingRect(int column) const {
  return QRect(header_->pos() + QPoint(header_->sectionViewportPosition(column), 0),
               QSize(header_->sectionSize(column), header_->height()));
}

void DesktopListBox::View::PaintCell(QPainter& painter, Graphics& graphics, RowIndex row,
                                     int column, const QRect& cell, const QRect& clip) {
  const std::size_t fit = CharactersThatFit(cell.width());
  const ColumnFormat& format = formats_[static_cast<std::size_t>(column)];
  const QFontMetrics metrics = painter.fontMetrics();
  // The source is asked for at most `fit` characters and the result is cut to that count in case
  // it returns more. Only then is it elided in pixels to the room the inset and offset leave.
  const QString text =
      Elided(ToQString(rows_->CellText(row, column, fit).Middle(0, static_cast<std::int64_t>(fit))),
             format.alignment, cell.width() - kTextInset - std::abs(format.offset), metrics);
  const int x = TextX(format.alignment, cell, metrics, text) + format.offset;
  // The baseline centres the font's height in the cell: top 20, height 20, font height 16 and
  // ascent 12 give 20 + 2 + 12 = 34.
  const int y = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();

  // Each cell starts from the same painter, whatever a handler did to the one before.
  painter.save();
  painter.setClipRect(clip);
  // The highlighted text colour is used only with the focus, matching the highlight fill in
  // PaintRow; an unfocused selection keeps the plain text colour on its shade.
  const bool highlighted = IsSelected(row) && hasFocus();
  painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
  // A handler returning true has drawn the cell itself; otherwise the elided text is drawn here at
  // the same x and baseline.
  const bool drawnByHandler =
      paintCellText_ &&
      Guarded([&] { return paintCellText_(owner_, graphics, row, column, x, y); }, false);
  if (!drawnByHandler) painter.drawText(x, y, text);
  painter.restore();
}

}  // namespace quillet
