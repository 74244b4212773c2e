/*
 * Turns a file's path into text fit for a one-line message on standard error, and builds the
 * "quillet-dump: NAME: reason" line around it.
 */
#include "cli/FileMessages.h"

#include <cstdio>

#include "content/CellEscaping.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

std::string ShownPath(const std::filesystem::path& path) {
  const std::string& name = path.native();
  const auto* p = reinterpret_cast<const std::uint8_t*>(name.data());
  const auto* end = p + name.size();
  std::string shown;
  while (p < end) {
    const auto* start = p;
    const char32_t codePoint = Encodings::UTF8().DecodeNext(p, end);
    const std::string_view piece(reinterpret_cast<const char*>(start), p - start);
    // DecodeNext gives U+FFFD for bytes it cannot read, so a name holding a real U+FFFD (EF BF BD)
    // keeps it as text; only unreadable bytes become \xHH. A lone byte 0xFF, for instance, shows
    // as \xFF.
    if (codePoint == 0xFFFD && piece != "\xEF\xBF\xBD") {
      for (const char c : piece) {
        char escape[8];
        // "\xHH" is four characters plus the NUL, which fits the 8-byte buffer.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
        shown += escape;
      }
    } else {
      shown += EscapedCell(piece);
    }
  }
  return shown;
}

std::string FileMessage(const std::filesystem::path& path, std::string_view reason) {
  return "quillet-dump: " + ShownPath(path) + ": " + std::string(reason) + "\n";
}

}  // namespace quillet
