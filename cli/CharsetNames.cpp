#include "cli/CharsetNames.h"

#include <array>

#include "content/rows/EncodingChoice.h"

namespace quillet {

std::optional<NamedCharset> CharsetNamed(std::string_view name) {
  const Text text(name);
  // "MacRoman", "UTF-8" and "UTF-16" are entries already.
  if (const TextEncoding* entry = EncodingForEntry(text)) return NamedCharset{entry, {}};
  struct Alias {
    const char* name;
    const TextEncoding& (*encoding)();
    std::optional<bool> lowByteFirst;
  };
  // With the names the README and the character sets' own documents use.
  static const std::array<Alias, 17> kAliases{{
      {"latin1", &Encodings::ISOLatin1, {}},
      {"latin-1", &Encodings::ISOLatin1, {}},
      {"iso-8859-1", &Encodings::ISOLatin1, {}},
      {"ISO 8859-1", &Encodings::ISOLatin1, {}},
      {"iso8859-1", &Encodings::ISOLatin1, {}},
      {"ISO Latin 1", &Encodings::ISOLatin1, {}},
      {"macintosh", &Encodings::MacRoman, {}},
      {"mac", &Encodings::MacRoman, {}},
      {"Mac OS Roman", &Encodings::MacRoman, {}},
      {"utf8", &Encodings::UTF8, {}},
      {"utf16", &Encodings::UTF16, {}},
      {"utf-16le", &Encodings::UTF16, true},
      {"utf16le", &Encodings::UTF16, true},
      {"utf-16be", &Encodings::UTF16, false},
      {"utf16be", &Encodings::UTF16, false},
      {"windows-1252", &Encodings::WindowsLatin1, {}},
      {"cp1252", &Encodings::WindowsLatin1, {}},
  }};
  for (const Alias& alias : kAliases) {
    if (text == Text(alias.name)) return NamedCharset{&alias.encoding(), alias.lowByteFirst};
  }
  return std::nullopt;
}

}  // namespace quillet
