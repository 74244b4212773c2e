#pragma once

#include <unicode/ucnv.h>

namespace quillet {

// The bytes of a unit of the converters' UTF-16 (2) and UTF-32 (4), in either byte order or the
// one a mark tells; 0 for converters of other types.
inline int UnicodeUnitBytes(UConverterType type) {
  switch (type) {
    case UCNV_UTF16:
    case UCNV_UTF16_BigEndian:
    case UCNV_UTF16_LittleEndian:
      return 2;
    case UCNV_UTF32:
    case UCNV_UTF32_BigEndian:
    case UCNV_UTF32_LittleEndian:
      return 4;
    default:
      return 0;
  }
}

}  // namespace quillet
