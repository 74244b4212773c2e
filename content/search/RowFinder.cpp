/*
 * Finds a FindTarget in a ContentRows, with the search chosen from what the target sets. Kinds go
 * through the KindScanner, 64 rows of start bits at a time. Code points and plain bytes are found
 * as needle_ by FindBytes, and each hit is checked by Accepts. Text whatever its case is found by
 * searching for each case variant of its first character, and then TextMatchAt reads the
 * characters from the nearest hit. In a stateful set, every character is read instead. Backward
 * searches run the forward search over stretches of rows and keep the last match.
 */
#include "content/search/RowFinder.h"

#include <algorithm>
#include <bit>

#include "content/search/ByteSearch.h"
#include "platform/text/CaseFolding.h"

namespace quillet {
namespace {

// Rows searched for bytes at a time going backwards, each stretch forwards.
constexpr RowCount kBackwardStretch = 1 << 16;

// A target with a code point never counts as text, even when its text fields are set.
bool SearchesText(const FindTarget& target) {
  return !target.codePoint && (!target.foldedText.empty() || !target.exactText.empty());
}

bool SearchesKinds(const FindTarget& target) {
  return !target.codePoint && target.bytes.empty() && !SearchesText(target);
}

// Folded text gets no needle, since firstCharacters_ takes its place. Anything else but a code
// point uses the target's bytes as they are.
std::string NeedleOf(const FindTarget& target, const ContentRows& rows) {
  if (!target.foldedText.empty()) return {};
  if (!target.codePoint) return target.bytes;
  // A code point the set cannot hold is nowhere in the rows.
  std::string utf8;
  // The code point goes to UTF-8 first and then into the rows' set; when it cannot be converted,
  // the needle is empty and BytesForward finds nothing.
  Encodings::UTF8().Encode(*target.codePoint, utf8);
  return BytesOfText(utf8, rows).value_or(std::string());
}

// A character the set cannot hold is nowhere in the rows.
std::vector<std::string> FirstCharactersOf(const FindTarget& target, const ContentRows& rows) {
  std::vector<std::string> characters;
  if (target.codePoint || target.foldedText.empty()) return characters;
  for (const char32_t variant : CaseVariantsOf(target.foldedText.front())) {
    std::string utf8;
    Encodings::UTF8().Encode(variant, utf8);
    if (auto bytes = BytesOfText(utf8, rows)) characters.push_back(std::move(*bytes));
  }
  return characters;
}

}  // namespace

// target_ is declared before kinds_, needle_ and the rest, so those initializers read the moved-in
// target_ and never the moved-from parameter.
RowFinder::RowFinder(const ContentRows& rows, FindTarget target)
    : rows_(rows),
      target_(std::move(target)),
      kinds_(rows, SearchesKinds(target_) ? target_.kinds : 0),
      needle_(NeedleOf(target_, rows)),
      firstCharacters_(FirstCharactersOf(target_, rows)),
      readsCharacters_(rows.Encoding().Stateful() && (target_.codePoint || SearchesText(target_))) {
}

FindResult RowFinder::Forward(RowIndex from, RowIndex limit) const {
  // Clamping to [FirstRow(), Count()) can empty the range. For example, from 10 and limit 5 give
  // no match, with reached set to 10.
  from = std::max(from, rows_.FirstRow());
  limit = std::min(limit, rows_.Count());
  if (from >= limit) return {std::nullopt, std::max(from, limit)};
  const auto match = SearchesKinds(target_) ? KindForward(from, limit) : MatchForward(from, limit);
  return {match, match ? match->first : limit};
}

FindResult RowFinder::Backward(RowIndex from, RowIndex limit) const {
  // Mirrors Forward: when the range is empty, reached is the smaller of the two bounds.
  from = std::min(from, rows_.Count());
  limit = std::max(limit, rows_.FirstRow());
  if (limit >= from) return {std::nullopt, std::min(from, limit)};
  const auto match =
      SearchesKinds(target_) ? KindBackward(from, limit) : MatchBackward(from, limit);
  return {match, match ? match->first : limit};
}

std::optional<RowRun> RowFinder::KindForward(RowIndex from, RowIndex limit) const {
  for (RowIndex row = from; row < limit;) {
    // SkipForward jumps over rows where no kind starts; a result at or past limit means none is
    // left.
    row = kinds_.SkipForward(row, limit);
    if (row >= limit) break;
    const auto count = static_cast<int>(std::min<RowCount>(64, limit - row));
    const std::uint64_t starts = kinds_.StartsIn(row, count);
    // The lowest set bit is the first start. For example, row 100 with starts 0b1000 gives 103.
    if (starts != 0) return KindRun(row + std::countr_zero(starts));
    row += count;
  }
  return std::nullopt;
}

std::optional<RowRun> RowFinder::KindBackward(RowIndex from, RowIndex limit) const {
  for (RowIndex end = from; end > limit;) {
    end = kinds_.SkipBackward(end, limit);
    if (end <= limit) break;
    // The window holds at most 64 rows ending at `end`. The highest set bit is the last start, so
    // bit 5 alone gives start + 5.
    const RowIndex start = std::max(limit, end - 64);
    const std::uint64_t starts = kinds_.StartsIn(start, static_cast<int>(end - start));
    if (starts != 0) return KindRun(start + 63 - std::countl_zero(starts));
    end = start;
  }
  return std::nullopt;
}

std::optional<RowRun> RowFinder::BytesForward(RowIndex from, RowIndex limit) const {
  const auto size = static_cast<RowCount>(needle_.size());
  if (size == 0) return std::nullopt;
  // Matches that start before `limit` and end by the last row.
  const RowIndex end = std::min(rows_.Count(), limit + size - 1);
  for (RowIndex row = from; end - row >= size;) {
    const std::uint8_t* found = FindBytes(rows_.BytesAt(row), rows_.BytesAt(end), needle_);
    if (found == nullptr) break;
    row += found - rows_.BytesAt(row);
    if (Accepts(row, size)) return RowRun{row, size};
    // Moving on one row after a rejected hit still lets overlapping candidates be found.
    ++row;
  }
  return std::nullopt;
}

std::optional<RowRun> RowFinder::MatchForward(RowIndex from, RowIndex limit) const {
  if (readsCharacters_) return CharactersForward(from, limit);
  return target_.foldedText.empty() || target_.codePoint ? BytesForward(from, limit)
                                                         : FoldedForward(from, limit);
}

std::optional<RowRun> RowFinder::CharactersForward(RowIndex from, RowIndex limit) const {
  for (RowIndex row = from; row < limit;) {
    const CharacterSpan character = rows_.CharacterAt(row);
    if (character.first == row && target_.codePoint) {
      if (!character.invalid && character.codePoint == *target_.codePoint) {
        return RowRun{row, character.length};
      }
    } else if (character.first == row) {
      if (const auto match = TextMatchAt(row)) return match;
    }
    // Advancing by at least one row keeps a zero-length character from looping forever. A row
    // inside a character moves on past that character.
    row = character.first + std::max<std::int64_t>(character.length, 1);
  }
  return std::nullopt;
}

// Each way a match may start is looked for as bytes; the nearest is then read as characters.
std::optional<RowRun> RowFinder::FoldedForward(RowIndex from, RowIndex limit) const {
  // The -1 entries are below any row, so every way is searched on the first pass. After that, a
  // way is searched again only once `row` has passed its last hit, and limit marks a way with no
  // more hits.
  std::vector<RowIndex> next(firstCharacters_.size(), -1);  // of each way, from `row` on
  for (RowIndex row = from; row < limit;) {
    RowIndex nearest = limit;
    for (std::size_t way = 0; way < firstCharacters_.size(); ++way) {
      if (next[way] != limit && next[way] < row) {
        const std::string& bytes = firstCharacters_[way];
        const RowIndex end =
            std::min(rows_.Count(), limit + static_cast<RowCount>(bytes.size()) - 1);
        const std::uint8_t* found = end - row >= static_cast<RowCount>(bytes.size())
                                        ? FindBytes(rows_.BytesAt(row), rows_.BytesAt(end), bytes)
                                        : nullptr;
        next[way] = found == nullptr ? limit : row + (found - rows_.BytesAt(row));
      }
      nearest = std::min(nearest, next[way]);
    }
    if (nearest >= limit) break;
    if (const auto match = TextMatchAt(nearest)) return match;
    row = nearest + 1;
  }
  return std::nullopt;
}

std::optional<RowRun> RowFinder::TextMatchAt(RowIndex row) const {
  const bool folded = !target_.foldedText.empty();
  const std::u32string& text = folded ? target_.foldedText : target_.exactText;
  const auto matches = [folded](char32_t codePoint, char32_t wanted) {
    return (folded ? FoldedCase(codePoint) : codePoint) == wanted;
  };
  RowIndex at = row;
  for (std::size_t next = 0; next < text.size();) {
    // A tagged byte lies inside a character, so a match can neither start nor go on there.
    if (at >= rows_.Count() || rows_.Tag(at)) return std::nullopt;
    const CharacterSpan character = rows_.CharacterStartingAt(at);
    if (character.length == 0) return std::nullopt;
    at += character.length;
    // Escape sequences and shifts between the text's characters are no characters of it.
    if (character.codePoint == kNoCodePoint && next > 0) continue;
    if (character.invalid || !matches(character.codePoint, text[next++])) return std::nullopt;
    // Bytes that map to two code points match only both.
    if (character.second != 0 &&
        (next == text.size() || !matches(character.second, text[next++]))) {
      return std::nullopt;
    }
  }
  // The run covers every byte read, including any shifts that were skipped between characters.
  return RowRun{row, at - row};
}

std::optional<RowRun> RowFinder::MatchBackward(RowIndex from, RowIndex limit) const {
  // Backwards a stretch at a time, each searched forwards for its last match.
  for (RowIndex end = from; end > limit;) {
    const RowIndex start = std::max(limit, end - kBackwardStretch);
    std::optional<RowRun> last;
    // Restarting one row after each match finds the last start in the stretch, overlapping matches
    // included.
    for (RowIndex row = start; row < end;) {
      const auto match = MatchForward(row, end);
      if (!match) break;
      last = match;
      row = match->first + 1;
    }
    if (last) return last;
    end = start;
  }
  return std::nullopt;
}

bool RowFinder::Accepts(RowIndex row, RowCount size) const {
  // Text needs whole characters at both ends. Raw bytes are accepted anywhere. A code point needs
  // exactly one character that decodes to it and has the needle's length.
  if (SearchesText(target_)) return WholeCharacters(row, size);
  if (!target_.codePoint) return true;
  if (rows_.Tag(row)) return false;
  const CharacterSpan character = rows_.CharacterStartingAt(row);
  return !character.invalid && character.codePoint == *target_.codePoint &&
         character.length == static_cast<std::int64_t>(needle_.size());
}

// Only the candidates are checked: a byte's tag is known from the few bytes before it, or from
// the converter's pieces that the rows keep around the last rows asked about.
bool RowFinder::WholeCharacters(RowIndex row, RowCount size) const {
  const RowIndex end = row + size;
  if (rows_.Tag(row)) return false;
  // A run that ends at or past the rows' bytes is whole only when the rows reach the end of the
  // file.
  return end >= rows_.BytesEnd() ? rows_.ReachesEnd() : !rows_.Tag(end);
}

RowRun RowFinder::KindRun(RowIndex first) const {
  // The kind's chosen length is clipped so that the run never passes Count().
  return {first, std::min<RowCount>(kinds_.ChosenLength(first), rows_.Count() - first)};
}

}  // namespace quillet
