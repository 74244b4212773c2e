#include "content/rows/BidiPairing.h"

#include <algorithm>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

constexpr char32_t kPopFormatting = 0x202C;
constexpr char32_t kPopIsolate = 0x2069;

bool OpensIsolate(char32_t codePoint) { return codePoint >= 0x2066 && codePoint <= 0x2068; }

}  // namespace

bool OpensBidiRun(char32_t codePoint) {
  return codePoint == 0x202A || codePoint == 0x202B || codePoint == 0x202D || codePoint == 0x202E ||
         OpensIsolate(codePoint);
}

namespace {

bool EndsLine(const CharacterSpan& character) {
  return !character.invalid && (character.codePoint == '\n' || character.codePoint == '\r');
}

// The first row of the line of `row`, or none when the rows held begin before it does.
std::optional<std::int64_t> LineStart(const ContentRows& rows, std::int64_t row) {
  const std::int64_t lowest = std::max(rows.FirstRow(), row - kBidiLookAhead);
  for (std::int64_t at = row - 1; at >= lowest; --at) {
    if (rows.Tag(at)) continue;
    const CharacterSpan character = rows.CharacterStartingAt(at);
    if (EndsLine(character)) return at + character.length;
  }
  if (lowest == 0) return 0;
  return std::nullopt;
}

struct OpenRun {
  std::int64_t row;
  bool isolate;
};

}  // namespace

std::optional<bool> IsUnpairedBidi(const ContentRows& rows, std::int64_t row) {
  const std::optional<std::int64_t> start = LineStart(rows, row);
  if (!start) return std::nullopt;
  std::vector<OpenRun> open;
  const auto stillOpen = [&] {
    return std::any_of(open.begin(), open.end(),
                       [&](const OpenRun& run) { return run.row == row; });
  };
  // The bytes held past the rows tell a line end too.
  const std::int64_t end = std::min(rows.BytesEnd(), row + kBidiLookAhead);
  for (std::int64_t at = *start; at < end;) {
    const CharacterSpan character = rows.CharacterStartingAt(at);
    const std::int64_t next = at + character.length;
    const char32_t c = character.invalid ? 0 : character.codePoint;
    if (EndsLine(character)) return stillOpen();
    if (OpensBidiRun(c)) {
      open.push_back({at, OpensIsolate(c)});
    } else if (c == kPopFormatting && !open.empty() && !open.back().isolate) {
      open.pop_back();
    } else if (c == kPopIsolate) {
      // An isolate's end ends every run opened inside it.
      const auto isolate =
          std::find_if(open.rbegin(), open.rend(), [](const OpenRun& run) { return run.isolate; });
      if (isolate != open.rend()) open.erase(std::prev(isolate.base()), open.end());
    }
    if (at >= row && !stillOpen()) return false;
    at = next;
  }
  // The end of the file ends the line too.
  if (end == rows.BytesEnd() && rows.ReachesEnd()) return stillOpen();
  return std::nullopt;
}

}  // namespace quillet
