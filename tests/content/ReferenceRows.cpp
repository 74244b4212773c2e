/*
 * Builds the expected content rows one byte at a time. Each byte gets a row with its offset and
 * its value in decimal and hex. The byte that starts a character also gets the character's name
 * and code point; each later byte of that character gets a continuation mark instead. A count of
 * continuation bytes still to come carries from a character's first row to the rows after it, and
 * those rows copy that character's fields. UTF-8 sequences are cut by the lead-byte table here,
 * UTF-16 by units and surrogate pairs, and other sets take one byte per character. Each character
 * is decoded by the platform's conversion to UTF-8.
 */
#include "tests/content/ReferenceRows.h"

#include <unicode/uchar.h>

#include <cstdio>

#include "content/rows/CharacterAbbreviations.h"

namespace quillet::testing {
namespace {

// Pads to an even count of digits: 0xA gives "0A", 0x20AC gives "20AC", 0x1F600 gives "01F600".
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
    default: break;
  }
  // Characters that draw nothing or a box, by ICU's properties; their short names from the
  // abbreviation table, which AbbreviationsTest checks against the standard's file.
  const auto c = static_cast<UChar32>(character.Asc());
  // A character that ICU puts in one of these categories, or marks default-ignorable, is shown by
  // a short name or its code point instead of its own bytes.
  const int type = u_charType(c);
  const bool drawsNothing = type == U_CONTROL_CHAR || type == U_FORMAT_CHAR ||
                            type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
                            type == U_UNASSIGNED || type == U_SPACE_SEPARATOR ||
                            u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  if (!drawsNothing) return std::string(character.Bytes());
  const std::string_view abbreviation = CharacterAbbreviation(character.Asc());
  if (!abbreviation.empty()) return "(" + std::string(abbreviation) + ")";
  char digits[16];
  // Shows at least four hex digits: 0x85 without an abbreviation would give "(U+0085)".
  std::snprintf(digits, sizeof digits, "(U+%04X)", static_cast<unsigned>(c));
  return digits;
}

// What a UTF-8 lead byte asks of the bytes after it: how many, and the range of the first of
// them (the others are 80 to BF). A byte that leads nothing asks for none.
struct Lead {
  int more = 0;
  int low = 0x80;
  int high = 0xBF;
};

// The ranges of the first continuation byte keep out overlong forms (E0, F0), surrogates (ED) and
// code points above 10FFFF (F4). C0, C1 and F5 to FF lead nothing.
Lead LeadOf(int b) {
  if (b >= 0xC2 && b <= 0xDF) return {1};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b >= 0xE1 && b <= 0xEC) return {2};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xEE && b <= 0xEF) return {2};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {};
}

}  // namespace

std::vector<ReferenceRow> ReferenceRowsFor(const std::string& bytes, const TextEncoding& encoding) {
  const auto n = static_cast<std::int64_t>(bytes.size());
  const auto b = [&](std::int64_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const bool utf8 = &encoding == &Encodings::UTF8();
  const bool utf16 = &encoding == &Encodings::UTF16();
  // Only a UTF-16 text that starts FF FE is read low byte first. For other sets, the value goes
  // unused.
  const bool bigEndian = !(utf16 && n >= 2 && b(0) == 0xFF && b(1) == 0xFE);
  const auto unit = [&](std::int64_t k) {
    return bigEndian ? b(k) << 8 | b(k + 1) : b(k + 1) << 8 | b(k);
  };

  std::vector<ReferenceRow> rows;
  int pending = 0;
  // Kept so that the continuation rows after it can copy its first byte, length, code point and
  // validity.
  ReferenceRow character;  // the last character row
  for (std::int64_t i = 0; i < n; ++i) {
    ReferenceRow row;
    row.cells[0] = std::to_string(i);
    row.cells[1] = std::to_string(b(i));
    row.cells[2] = Hex(b(i));
    if (pending > 0) {
      --pending;
      row.cells[4] = "⦙⦙";
      row.tag = true;
      row.first = character.first;
      row.length = character.length;
      row.codePoint = character.codePoint;
      row.invalid = character.invalid;
      rows.push_back(row);
      continue;
    }
    std::string piece(1, bytes[i]);
    bool invalid = false;
    if (utf8) {
      // The lead byte takes the bytes that keep its sequence well-formed, and no others.
      const Lead lead = LeadOf(b(i));
      // Stops at the first byte outside the allowed range, so that byte starts its own row. For C3
      // 41, pending stays 0.
      for (int k = 1; k <= lead.more && i + k < n; ++k) {
        const int low = k == 1 ? lead.low : 0x80;
        const int high = k == 1 ? lead.high : 0xBF;
        if (b(i + k) < low || b(i + k) > high) break;
        piece += bytes[i + k];
        ++pending;
      }
      // A byte of 80 or above that leads nothing, or a sequence cut short.
      invalid = b(i) >= 0x80 && (lead.more == 0 || pending < lead.more);
    } else if (utf16) {
      if (i + 1 >= n) {
        invalid = true;  // a lone final byte
      } else {
        // Whichever order the file has, the piece always holds the unit's low byte first.
        const std::string swapped = bigEndian ? std::string{bytes[i + 1], bytes[i]}
                                              : std::string{bytes[i], bytes[i + 1]};
        piece = swapped;
        pending = 1;
        const bool high = unit(i) >= 0xD800 && unit(i) <= 0xDBFF;
        const bool low = unit(i) >= 0xDC00 && unit(i) <= 0xDFFF;
        // A high surrogate followed by a low one makes one four-byte character. A lone surrogate
        // of either kind is invalid, with a length of 2.
        if (high && i + 3 < n && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
          pending = 3;
          piece += bigEndian ? std::string{bytes[i + 3], bytes[i + 2]}
                             : std::string{bytes[i + 2], bytes[i + 3]};
        } else {
          invalid = high || low;
        }
      }
    }
    const Text decoded = Text::FromBytes(piece, &encoding).ConvertEncoding(Encodings::UTF8());
    // A byte-order mark is named as one only at offset 0; elsewhere, FEFF goes through Name.
    if (i == 0 && decoded.Asc() == 0xFEFF && utf8) {
      row.cells[3] = "UTF-8 BOM";
    } else if (i == 0 && decoded.Asc() == 0xFEFF && utf16) {
      row.cells[3] = bigEndian ? "UTF-16BE BOM" : "UTF-16LE BOM";
    } else {
      row.cells[3] = Name(decoded);
    }
    row.cells[4] = Hex(decoded.Asc());
    row.first = i;
    // At this point pending counts the bytes taken after the first one, so the length covers the
    // whole character.
    row.length = 1 + pending;
    row.codePoint = decoded.Asc();
    row.invalid = invalid;
    character = row;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace quillet::testing
