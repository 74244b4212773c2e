/*
 * Turns the find bar's choice and typed text into a FindTarget, or into a short problem to show in
 * the bar when the text names nothing to find. Kinds of character need no text; hex bytes, code
 * points and text are each parsed by their own helper, and text becomes bytes in the rows'
 * character set.
 */
#include "window/FindRequest.h"

#include "platform/Exceptions.h"

namespace quillet {
namespace {

FindRequest Problem(const Text& problem) { return {std::nullopt, problem}; }

FindRequest Found(FindTarget target) { return {std::move(target), Text()}; }

}  // namespace

FindRequest RequestFor(FindChoice choice, const Text& typed, const ContentRows& rows,
                       const Text& encodingEntry) {
  // A kind of character is found by its kinds alone, so the typed text is ignored, even when
  // empty.
  if (!IsTyped(choice)) return Found({.kinds = KindsOf(choice), .bytes = {}, .codePoint = {}});
  const std::string_view text = typed.Bytes();
  if (text.empty()) return Problem("Type what to find");
  switch (choice) {
    case FindChoice::kHexBytes: {
      auto bytes = BytesOfHex(text);
      // A parse that yields no bytes is refused as well, so the target never searches for nothing.
      if (!bytes || bytes->empty()) return Problem("Not hex bytes");
      return Found({.kinds = 0, .bytes = std::move(*bytes), .codePoint = {}});
    }
    case FindChoice::kCodePoint: {
      const auto codePoint = CodePointOf(text);
      if (!codePoint) return Problem("Not a code point");
      return Found({.kinds = 0, .bytes = {}, .codePoint = codePoint});
    }
    case FindChoice::kText:
    case FindChoice::kTextMatchingCase: {
      auto bytes = BytesOfText(text, rows);
      if (!bytes || bytes->empty()) return Problem(Text("Not all in ") + encodingEntry);
      // Matching case keeps the encoded bytes and the exact code points; ignoring case keeps only
      // the folded text.
      if (choice == FindChoice::kTextMatchingCase) {
        return Found({.kinds = 0,
                      .bytes = std::move(*bytes),
                      .codePoint = {},
                      .exactText = *CodePointsOf(text)});
      }
      return Found({.kinds = 0, .bytes = {}, .codePoint = {}, .foldedText = *FoldedTextOf(text)});
    }
    case FindChoice::kPosition:
    default:
      break;
  }
  // kPosition lands here; Find goes to a position instead of calling this.
  throw InvalidArgumentException("A position is gone to, not found.");
}

}  // namespace quillet
