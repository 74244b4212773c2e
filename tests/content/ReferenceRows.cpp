#include "tests/content/ReferenceRows.h"

#include <cstdio>

namespace quillet::testing {
namespace {

std::string Hex(std::uint32_t code) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", code);
  std::string text = digits;
  return text.size() % 2 == 0 ? text : "0" + text;
}

std::string Name(const Text& character) {
  switch (character.Asc()) {
    case 0: return "(null)";
    case 7: return "(bell)";
    case 8: return "(backspace)";
    case 9: return "(tab)";
    case 10: return "(lf)";
    case 13: return "(cr)";
    case 27: return "(esc)";
    case 32: return "(space)";
    case 127: return "(delete)";
    case 160: return "(non-breaking space)";
    default: return std::string(character.Bytes());
  }
}

}  // namespace

std::vector<ReferenceRow> ReferenceRowsFor(const std::string& bytes, const TextEncoding& encoding) {
  const auto n = static_cast<std::int64_t>(bytes.size());
  const auto b = [&](std::int64_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const bool utf8 = &encoding == &Encodings::UTF8();
  const bool utf16 = &encoding == &Encodings::UTF16();
  bool bigEndian = !(utf16 && n >= 2 && b(0) == 0xFF && b(1) == 0xFE);

  std::vector<ReferenceRow> rows;
  int pending = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    ReferenceRow row;
    row.cells[0] = std::to_string(i);
    row.cells[1] = std::to_string(b(i));
    row.cells[2] = Hex(b(i));
    if (pending > 0) {
      --pending;
      row.cells[4] = "⦙⦙";
      row.tag = true;
      rows.push_back(row);
      continue;
    }
    std::string piece(1, bytes[i]);
    if (utf8 && b(i) >= 0x80 && i + 1 < n) {
      piece += bytes[i + 1];
      ++pending;
      for (std::int64_t j = i + 2; j < n && b(j) >= 0x80 && b(j) <= 0xBF; ++j) {
        piece += bytes[j];
        ++pending;
      }
    } else if (utf16) {
      const auto unitAt = [&](std::int64_t k) {
        std::string unit;
        if (bigEndian && k + 1 < n) unit += bytes[k + 1];
        unit += bytes[k];
        if (!bigEndian && k + 1 < n) unit += bytes[k + 1];
        return unit;
      };
      piece = unitAt(i);
      pending = 1;
      const std::uint32_t unit = piece.size() == 2 ? (b(i + (bigEndian ? 0 : 1)) << 8) |
                                                         b(i + (bigEndian ? 1 : 0))
                                                   : 0;
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < n) {
        pending = 3;
        piece += unitAt(i + 2);
      }
    }
    const Text decoded =
        Text::FromBytes(piece, &encoding).ConvertEncoding(Encodings::UTF8());
    if (i == 0 && decoded.Asc() == 0xFEFF && utf8) {
      row.cells[3] = "UTF-8 BOM";
    } else if (i == 0 && decoded.Asc() == 0xFEFF && utf16) {
      row.cells[3] = bigEndian ? "UTF-16BE BOM" : "UTF-16LE BOM";
    } else {
      row.cells[3] = Name(decoded);
    }
    row.cells[4] = Hex(decoded.Asc());
    rows.push_back(row);
  }
  return rows;
}

}  // namespace quillet::testing
