#include "cli/CharsetNames.h"

#include <array>
#include <utility>

#include "content/rows/EncodingChoice.h"

namespace quillet {

const TextEncoding* EncodingNamed(std::string_view name) {
  const Text text(name);
  // "MacRoman", "UTF-8" and "UTF-16" are entries already.
  if (const TextEncoding* entry = EncodingForEntry(text)) return entry;
  using Lookup = const TextEncoding& (*)();
  static const std::array<std::pair<const char*, Lookup>, 7> kAliases{{
      {"latin1", &Encodings::ISOLatin1},
      {"iso-8859-1", &Encodings::ISOLatin1},
      {"macintosh", &Encodings::MacRoman},
      {"utf8", &Encodings::UTF8},
      {"utf16", &Encodings::UTF16},
      {"windows-1252", &Encodings::WindowsLatin1},
      {"cp1252", &Encodings::WindowsLatin1},
  }};
  for (const auto& [alias, encoding] : kAliases) {
    if (text == Text(alias)) return &encoding();
  }
  return nullptr;
}

}  // namespace quillet
