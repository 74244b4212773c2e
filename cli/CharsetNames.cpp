#include "cli/CharsetNames.h"

#include "content/rows/EncodingChoice.h"
#include "platform/text/CharsetCatalogue.h"

namespace quillet {
namespace {

// A name as the converters compare names: letter case, '-', '_' and ' ' left out, so that
// "UTF_16LE" fixes the byte order as "utf-16le" does.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

// Names the converters read otherwise or not at all. They read "utf-16le" and "utf-16be" as sets
// of their own, without the labels of byte-order marks: these names read UTF-16 as the popup does,
// in the byte order they fix. "ISO Latin 1" and "Mac OS Roman" are what the README calls two of
// the popup's sets.
std::optional<NamedCharset> OwnName(std::string_view name) {
  const std::string folded = Folded(name);
  if (folded == "utf16le") return NamedCharset{&Encodings::UTF16(), true};
  if (folded == "utf16be") return NamedCharset{&Encodings::UTF16(), false};
  if (folded == "isolatin1") return NamedCharset{&Encodings::ISOLatin1(), {}};
  if (folded == "macosroman") return NamedCharset{&Encodings::MacRoman(), {}};
  return std::nullopt;
}

}  // namespace

std::optional<NamedCharset> CharsetNamed(std::string_view name) {
  // "MacRoman", "UTF-8" and "UTF-16" are entries already.
  if (const TextEncoding* entry = EncodingForEntry(Text(name))) return NamedCharset{entry, {}};
  if (auto own = OwnName(name)) return own;
  if (const TextEncoding* known = CharsetCatalogue::Find(name)) return NamedCharset{known, {}};
  return std::nullopt;
}

}  // namespace quillet
