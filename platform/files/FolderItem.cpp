#include "platform/files/FolderItem.h"

namespace quillet {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscaped(std::string_view bytes, std::string& out) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
  }
}

}  // namespace

// To the system a name is bytes. Bytes that are no UTF-8 show as \xHH, the way the list shows
// bytes, where a replacement character would hide which bytes they were.
Text FolderItem::Name() const {
  const std::string name = path_.filename().native();
  const auto* p = reinterpret_cast<const std::uint8_t*>(name.data());
  const auto* end = p + name.size();
  std::string shown;
  while (p < end) {
    const auto* start = p;
    const char32_t codePoint = Encodings::UTF8().DecodeNext(p, end);
    const std::string_view piece(reinterpret_cast<const char*>(start), p - start);
    if (codePoint == 0xFFFD && piece != kReplacementCharacter) {
      AppendEscaped(piece, shown);
    } else {
      shown += piece;
    }
  }
  return Text(shown);
}

}  // namespace quillet
