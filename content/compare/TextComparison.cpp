#include "content/compare/TextComparison.h"

#include <algorithm>
#include <optional>

#include "content/compare/CharacterWindow.h"
#include "platform/text/TextNormalization.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// How far a changed stretch is looked past for a line both files hold.
constexpr std::size_t kResyncLines = 64;
constexpr std::size_t kResyncCharacters = std::size_t{1} << 16;
// The most characters both files share that are left behind at once.
constexpr std::size_t kPassedAtOnce = 4096;
// The longest run of invisible characters or of trailing blanks taken as one difference.
constexpr std::size_t kLongestRun = 4096;

bool IsBlank(char32_t c) { return c == '\t' || IsSpaceSeparator(c); }

bool IsHidden(char32_t c) { return IsInvisibleCharacter(c) && !IsSpaceSeparator(c); }

std::string LineEndName(const std::u32string& end) {
  return end == U"\r\n" ? "CRLF" : end == U"\n" ? "LF" : "CR";
}

std::string NormalizationDetail(const std::u32string& a, const std::u32string& b) {
  if (a == DecomposedForm(a) && b == ComposedForm(b)) return "NFD in A vs NFC in B";
  if (b == DecomposedForm(b) && a == ComposedForm(a)) return "NFD in B vs NFC in A";
  return "in other forms";
}

std::string SidesDetail(std::size_t inA, std::size_t inB) {
  return inA == 0 ? "in B" : inB == 0 ? "in A" : "in both";
}

// A line held in a window: its characters from `first`, `length` of them before its line end.
struct HeldLine {
  std::size_t first;
  std::size_t length;
};

// The lines held from the window's start, the first being the rest of the line there: up to
// kResyncLines, reading up to kResyncCharacters. A last line cut short by that is left out.
std::vector<HeldLine> LinesAhead(CharacterWindow& window) {
  std::vector<HeldLine> lines;
  std::size_t i = 0;
  while (lines.size() < kResyncLines && i < kResyncCharacters) {
    std::size_t length = 0;
    while (i + length < kResyncCharacters && window.Holds(i + length + 1) &&
           !window.LineEndAt(i + length)) {
      ++length;
    }
    const bool ended = !window.Holds(i + length + 1);
    if (!ended && !window.LineEndAt(i + length)) break;
    lines.push_back({i, length});
    if (ended) break;
    i += length + window.UnitAt(i + length);
    if (!window.Holds(i + 1)) {
      // A file's last line end: an empty line after it meets the other file's end.
      lines.push_back({i, 0});
      break;
    }
  }
  return lines;
}

class Comparer {
 public:
  Comparer(PlacedCharacters& a, PlacedCharacters& b, const DifferenceFound& found)
      : a_(a), b_(b), found_(found) {}

  ComparisonTally Run() {
    CompareMarks();
    while (true) {
      PassShared();
      const std::size_t unitA = a_.UnitAt(0);
      const std::size_t unitB = b_.UnitAt(0);
      if (unitA == 0 && unitB == 0) return std::move(tally_);
      if (unitA == unitB && a_.CodePoints(0, unitA) == b_.CodePoints(0, unitB)) {
        if (!tally_.otherBytes) tally_.otherBytes = !SameBytes(unitA);
        a_.Drop(unitA);
        b_.Drop(unitB);
      } else {
        Classify(unitA, unitB);
      }
    }
  }

 private:
  // Leaves behind the characters both files share, a window at a time, up to the start of the
  // unit where they part: what tells the kind of a difference is the units that differ.
  void PassShared() {
    while (true) {
      std::size_t shared = 0;
      while (shared < kPassedAtOnce && a_.Holds(shared + 1) && b_.Holds(shared + 1) &&
             a_[shared].codePoint == b_[shared].codePoint) {
        ++shared;
      }
      const bool parted = shared < kPassedAtOnce;
      if (parted) {
        while (shared > 0 && !StartsUnit(shared)) --shared;
      }
      if (!tally_.otherBytes) tally_.otherBytes = !SameBytes(shared);
      a_.Drop(shared);
      b_.Drop(shared);
      if (parted) return;
    }
  }

  // Whether character `i` starts a unit on each side that holds it, those before it being the
  // same on both: no line feed after a carriage return, no mark normalization may join to the
  // character before it.
  bool StartsUnit(std::size_t i) const {
    const bool afterReturn = a_[i - 1].codePoint == '\r';
    const auto starts = [&](const CharacterWindow& window) {
      if (i >= window.Held()) return true;
      const char32_t c = window[i].codePoint;
      return !(afterReturn && c == '\n') && StartsNormalizationRun(c);
    };
    return starts(a_) && starts(b_);
  }

  bool SameBytes(std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
      if (a_[i].length != b_[i].length || a_[i].firstBytes != b_[i].firstBytes) return false;
    }
    return true;
  }

  void CompareMarks() {
    const bool markA = a_.Holds(1) && a_[0].byteOrderMark;
    const bool markB = b_.Holds(1) && b_[0].byteOrderMark;
    if (markA == markB) {
      if (markA) a_.Drop(1), b_.Drop(1);
      return;
    }
    Report(DifferenceKind::kByteOrderMark, markA, markB, markA ? "in A" : "in B");
  }

  void Classify(std::size_t unitA, std::size_t unitB) {
    if (unitA > 0 && unitB > 0 && ClassifyUnits(unitA, unitB)) return;
    if (LastLineEnd(a_, unitA, unitB) || LastLineEnd(b_, unitB, unitA)) {
      const std::string none = "none at the end";
      Report(DifferenceKind::kLineEnd, unitA, unitB,
             (unitA > 0 ? LineEndName(a_.CodePoints(0, unitA)) : none) + " vs " +
                 (unitB > 0 ? LineEndName(b_.CodePoints(0, unitB)) : none));
      return;
    }
    const std::size_t hiddenA = a_.RunOf(0, kLongestRun, IsHidden);
    const std::size_t hiddenB = b_.RunOf(0, kLongestRun, IsHidden);
    if (hiddenA + hiddenB > 0) {
      Report(DifferenceKind::kInvisible, hiddenA, hiddenB, SidesDetail(hiddenA, hiddenB));
      return;
    }
    const std::optional<std::size_t> trailingA = TrailingBlanks(a_);
    const std::optional<std::size_t> trailingB = TrailingBlanks(b_);
    if (trailingA && trailingB && *trailingA + *trailingB > 0) {
      Report(DifferenceKind::kTrailingSpaces, *trailingA, *trailingB,
             SidesDetail(*trailingA, *trailingB));
      return;
    }
    ChangedText();
  }

  // One unit for another: a line end, a form, a space or a look-alike.
  bool ClassifyUnits(std::size_t unitA, std::size_t unitB) {
    const std::u32string a = a_.CodePoints(0, unitA);
    const std::u32string b = b_.CodePoints(0, unitB);
    const bool endA = a_.LineEndAt(0);
    const bool endB = b_.LineEndAt(0);
    if (endA || endB) {
      if (!endA || !endB) return false;
      Report(DifferenceKind::kLineEnd, unitA, unitB, LineEndName(a) + " vs " + LineEndName(b));
    } else if (ComposedForm(a) == ComposedForm(b)) {
      Report(DifferenceKind::kNormalization, unitA, unitB, NormalizationDetail(a, b));
    } else if (unitA == 1 && unitB == 1 && IsSpaceSeparator(a[0]) && IsSpaceSeparator(b[0])) {
      Report(DifferenceKind::kSpace, 1, 1, "");
    } else if (LooksAlike(a, b)) {
      Report(DifferenceKind::kConfusable, unitA, unitB, "");
    } else {
      return false;
    }
    return true;
  }

  static bool LooksAlike(const std::u32string& a, const std::u32string& b) {
    if (IsHidden(a[0]) || IsHidden(b[0])) return false;
    const std::u32string skeleton = LookAlikeSkeleton(a);
    return !skeleton.empty() && skeleton == LookAlikeSkeleton(b);
  }

  // Whether `window`'s file ends with the line end of `unit` characters at its start, where the
  // other file, at its unit `otherUnit`, has ended.
  static bool LastLineEnd(CharacterWindow& window, std::size_t unit, std::size_t otherUnit) {
    return otherUnit == 0 && unit > 0 && window.LineEndAt(0) && !window.Holds(unit + 1);
  }

  // The blanks from the window's start when a line end or the file's end follows them.
  static std::optional<std::size_t> TrailingBlanks(CharacterWindow& window) {
    const std::size_t blanks = window.RunOf(0, kLongestRun, IsBlank);
    if (window.Holds(blanks + 1) && !window.LineEndAt(blanks)) return std::nullopt;
    return blanks;
  }

  // The text changed from here to the next line both files hold, or, when one ended, to the
  // other's end.
  void ChangedText() {
    if (!a_.Holds(1) || !b_.Holds(1)) {
      Difference difference = Opened(DifferenceKind::kChangedText, "");
      TakeAll(a_, difference.a);
      TakeAll(b_, difference.b);
      Tell(difference);
      return;
    }
    const std::vector<HeldLine> linesA = LinesAhead(a_);
    const std::vector<HeldLine> linesB = LinesAhead(b_);
    std::size_t endA = a_.Held();
    std::size_t endB = b_.Held();
    if (const std::optional<std::pair<std::size_t, std::size_t>> met =
            FirstShared(linesA, linesB)) {
      const HeldLine& beforeA = linesA[met->first - 1];
      const HeldLine& beforeB = linesB[met->second - 1];
      endA = beforeA.first + beforeA.length;
      endB = beforeB.first + beforeB.length;
      const std::size_t shared = SharedEnd(endA, endB);
      if (shared < endA || shared < endB) endA -= shared, endB -= shared;
    }
    // Something changes, so that the comparison moves on.
    if (endA + endB == 0) endA = a_.UnitAt(0), endB = b_.UnitAt(0);
    Report(DifferenceKind::kChangedText, endA, endB, "");
  }

  // The lines after the first, one of each file, that are the same and nearest the start.
  std::optional<std::pair<std::size_t, std::size_t>> FirstShared(
      const std::vector<HeldLine>& linesA, const std::vector<HeldLine>& linesB) const {
    std::vector<std::u32string> textsB;
    for (const HeldLine& line : linesB) textsB.push_back(b_.CodePoints(line.first, line.length));
    for (std::size_t sum = 2; sum < linesA.size() + linesB.size(); ++sum) {
      for (std::size_t i = 1; i < sum && i < linesA.size(); ++i) {
        const std::size_t j = sum - i;
        if (j >= linesB.size()) continue;
        if (a_.CodePoints(linesA[i].first, linesA[i].length) == textsB[j]) return {{i, j}};
      }
    }
    return std::nullopt;
  }

  // How many characters before `endA` and `endB` are the same, up to a line end: what of the
  // changed line's end is the same is no change. It ends at the start of a unit.
  std::size_t SharedEnd(std::size_t endA, std::size_t endB) {
    std::size_t shared = 0;
    while (shared < endA && shared < endB &&
           a_[endA - shared - 1].codePoint == b_[endB - shared - 1].codePoint &&
           !a_.LineEndAt(endA - shared - 1)) {
      ++shared;
    }
    while (shared > 0 && !StartsNormalizationRun(a_[endA - shared].codePoint)) --shared;
    return shared;
  }

  void Report(DifferenceKind kind, std::size_t countA, std::size_t countB, std::string detail) {
    Difference difference = Opened(kind, std::move(detail));
    Take(a_, countA, difference.a);
    Take(b_, countB, difference.b);
    Tell(difference);
  }

  // A difference of `kind` where both files have got to, its characters still to take.
  Difference Opened(DifferenceKind kind, std::string detail) {
    Difference difference{kind, {}, {}, std::move(detail)};
    difference.a.place = a_.Front();
    difference.b.place = b_.Front();
    return difference;
  }

  static void Take(CharacterWindow& window, std::size_t count, DifferenceSide& side) {
    const std::size_t shown =
        std::min(count, DifferenceSide::kShownCharacters - side.characters.size());
    side.characters += window.CodePoints(0, shown);
    side.count += static_cast<std::int64_t>(count);
    window.Drop(count);
  }

  // All that is left of a file, read a window at a time.
  static void TakeAll(CharacterWindow& window, DifferenceSide& side) {
    while (window.Holds(1)) {
      window.Holds(kResyncCharacters);
      Take(window, window.Held(), side);
    }
  }

  void Tell(const Difference& difference) {
    std::vector<DifferenceTally>& found = tally_.found;
    auto entry = std::find_if(found.begin(), found.end(), [&](const DifferenceTally& t) {
      return t.kind == difference.kind && t.detail == difference.detail;
    });
    if (entry == found.end())
      entry = found.insert(found.end(), {difference.kind, difference.detail});
    ++entry->differences;
    entry->characters += static_cast<std::uint64_t>(difference.a.count + difference.b.count);
    found_(difference);
  }

  CharacterWindow a_;
  CharacterWindow b_;
  const DifferenceFound& found_;
  ComparisonTally tally_;
};

}  // namespace

ComparisonTally CompareTexts(PlacedCharacters& a, PlacedCharacters& b,
                             const DifferenceFound& found) {
  return Comparer(a, b, found).Run();
}

}  // namespace quillet
