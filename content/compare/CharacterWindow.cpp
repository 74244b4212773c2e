#include "content/compare/CharacterWindow.h"

#include "platform/text/TextNormalization.h"

namespace quillet {
namespace {

// The most marks a unit takes: past them, a run of marks is cut into units (as in "Zalgo" text,
// which no normalization changes the look of).
constexpr std::size_t kMostMarks = 32;

}  // namespace

bool CharacterWindow::Holds(std::size_t count) {
  while (held_.size() < count) {
    std::optional<PlacedCharacter> next = characters_.Next();
    if (!next) return false;
    held_.push_back(*next);
  }
  return true;
}

TextPlace CharacterWindow::Front() {
  return Holds(1) ? held_.front().place : characters_.Upcoming();
}

std::u32string CharacterWindow::CodePoints(std::size_t first, std::size_t count) const {
  std::u32string codePoints;
  codePoints.reserve(count);
  for (std::size_t i = first; i < first + count; ++i) codePoints += held_[i].codePoint;
  return codePoints;
}

void CharacterWindow::Drop(std::size_t count) {
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(count));
}

bool CharacterWindow::LineEndAt(std::size_t i) {
  return Holds(i + 1) && (held_[i].codePoint == '\r' || held_[i].codePoint == '\n');
}

std::size_t CharacterWindow::UnitAt(std::size_t i) {
  if (!Holds(i + 1)) return 0;
  if (held_[i].codePoint == '\r') return Holds(i + 2) && held_[i + 1].codePoint == '\n' ? 2 : 1;
  if (held_[i].codePoint == '\n') return 1;
  std::size_t length = 1;
  while (length <= kMostMarks && Holds(i + length + 1) &&
         !StartsNormalizationRun(held_[i + length].codePoint)) {
    ++length;
  }
  return length;
}

}  // namespace quillet
