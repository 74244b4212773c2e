#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillet {

// The character set a file names for itself near its start, as the programs that read it
// look for it: an XML declaration's encoding, an HTML <meta charset> or http-equiv content
// type, a CSS @charset, an Emacs "-*- coding: -*-" or Python coding cookie in its first two
// lines, a Vim modeline's fileencoding.
struct DeclaredCharset {
  std::string name;   // the set's standard name ("Shift_JIS"); ICU knows it
  std::string where;  // "an XML declaration", "an HTML meta tag"...
};

// The first declaration in `bytes` whose set ICU knows; none when there is none.
std::optional<DeclaredCharset> DeclaredCharsetOf(std::span<const std::uint8_t> bytes);

}  // namespace quillet
