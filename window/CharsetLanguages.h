#pragma once

#include <string>

#include "platform/text/CharsetCatalogue.h"

namespace quillet {

// What users know a character set by besides its names, for the Other Character Set dialog.
struct CharsetLanguages {
  // The languages or scripts the set is made for: "Japanese", "EBCDIC: German, Austrian"; empty
  // where none is known.
  std::string languages;
  // Lower for a set met more often: Unicode, the Windows and ISO sets and the national standards
  // first, then DOS and Mac sets, the others, EBCDIC, and last the variants of a set that only
  // swap line ends or escape for XML.
  int commonness = 0;
};

CharsetLanguages LanguagesOf(const CharsetInfo& info);

}  // namespace quillet
