/*
 * Maps between the encoding popup's entry texts and character sets: a byte-order-mark test
 * suggests UTF-8 or UTF-16 for loaded bytes, EntryForSuggestion turns that suggestion into an
 * entry text, and EncodingForEntry turns a chosen entry back into its set.
 */
#include "content/rows/EncodingChoice.h"

#include <array>
#include <utility>

namespace quillet {

const char* const kEncodingEntries = "IS0 Latin 1\rMacRoman\rUTF-8\rUTF-16\rWindows Latin 1";

const TextEncoding& SuggestedEncoding(const Text& data) {
  // Fewer than two bytes cannot hold a byte-order mark, so empty or one-byte data gets UTF-8.
  if (data.Length() < 2) return Encodings::UTF8();
  const std::uint32_t first = data.Middle(0, 1).Asc();
  const std::uint32_t second = data.Middle(1, 1).Asc();
  const bool byteOrderMark = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
  return byteOrderMark ? Encodings::UTF16() : Encodings::UTF8();
}

const TextEncoding* EncodingForEntry(const Text& entry) {
  using Lookup = const TextEncoding& (*)();
  static const std::array<std::pair<const char*, Lookup>, 5> kEntries{{
      {"MacRoman", &Encodings::MacRoman},
      {"UTF-8", &Encodings::UTF8},
      {"UTF-16", &Encodings::UTF16},
      {"IS0 Latin 1", &Encodings::ISOLatin1},
      {"Windows Latin 1", &Encodings::WindowsLatin1},
  }};
  for (const auto& [text, encoding] : kEntries) {
    if (entry == Text(text)) return &encoding();
  }
  return nullptr;
}

std::optional<Text> EntryForSuggestion(const TextEncoding& encoding) {
  const Text name(encoding.InternetName());
  // Compared by the set's lower-case Internet name.
  if (name == Text("utf-8")) return Text("UTF-8");
  if (name == Text("utf-16")) return Text("UTF-16");
  return std::nullopt;
}

}  // namespace quillet
