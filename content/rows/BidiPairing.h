#pragma once

#include <cstdint>
#include <optional>

namespace quillet {

class ContentRows;

// Whether `codePoint` opens an embedding (U+202A, U+202B), an override (U+202D, U+202E) or an
// isolate (U+2066 to U+2068), which must be closed before its line ends or it reorders the text
// after it as displayed.
bool OpensBidiRun(char32_t codePoint);

// Whether the embedding, override or isolate that starts at `row` is still open where its line
// ends (LF, CR, or the end of the file), as compilers check source code for bidi attacks: from
// the line's start, a POP DIRECTIONAL FORMATTING closes the innermost embedding or override unless
// an isolate was opened after it, and a POP DIRECTIONAL ISOLATE closes the innermost isolate with
// everything opened inside it. None when the rows held, or kBidiLookAhead bytes either way, do not
// reach the line's start and end.
std::optional<bool> IsUnpairedBidi(const ContentRows& rows, std::int64_t row);

// What a description of an opener left open adds: " · unpaired: still open where its line ends".
inline constexpr const char* kUnpairedNote = " · unpaired: still open where its line ends";
// What --names adds to the name of one.
inline constexpr const char* kUnpairedName = " (unpaired)";

// How far past an opener its line is read for its closer: a line of source code is far shorter,
// and a file of one long line full of openers stays quick.
inline constexpr std::int64_t kBidiLookAhead = 64 * 1024;

}  // namespace quillet
