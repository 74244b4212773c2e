#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextEncoding.h"

namespace quillet {

// One character set the converters know, as a list of sets shows it.
struct CharsetInfo {
  // The name users know: the MIME or IANA standard name where there is one ("Shift_JIS",
  // "windows-1251", "IBM037"), else a vendor's ("cp930"), else the converter's own.
  std::string name;
  // The other names the set answers to, the converter's own among them, in the converter's
  // order; never `name` again.
  std::vector<std::string> aliases;
  // Escape sequences or shifts change how the bytes after them read (ISO-2022, HZ, UTF-7,
  // stateful EBCDIC...), or a byte-order mark at the start, or a stray byte all those after it
  // (the converters' UTF-16 and UTF-32): no byte can be read without what came before it.
  bool stateful = false;
  // Letters and digits where IBM's mainframes put them (EBCDIC: C1 is "A", 40 a space), not
  // where ASCII does.
  bool ebcdic = false;
};

// Every character set ICU's converters know. The five sets of `Encodings` are among them and
// come back as those very objects; each other set is made the first time it is asked for and
// lives as long as the program. Safe to use from any thread.
struct CharsetCatalogue {
  // All sets, ordered by name ignoring letter case.
  static const std::vector<CharsetInfo>& All();
  // The set with `name` as its name or one of its aliases, compared as the converters compare
  // names: letter case, '-', '_' and ' ' do not count ("shift-jis" is "Shift_JIS"). nullptr
  // for a name no set has.
  static const TextEncoding* Find(std::string_view name);
  // The set of an entry of All().
  static const TextEncoding& EncodingOf(const CharsetInfo& info);
  // The entry of a set: the one whose name is encoding.InternetName().
  static const CharsetInfo& InfoOf(const TextEncoding& encoding);
};

}  // namespace quillet
