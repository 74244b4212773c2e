// libFuzzer target: arbitrary bytes shown as the content list's rows, every cell checked against
// the rules each character set's rows follow. The first input byte picks the character set; the
// rest is the file. Any broken rule prints the row and aborts, which libFuzzer reports as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/ContentRows.h"

namespace quillet {
namespace {

const TextEncoding& EncodingPickedBy(std::uint8_t selector) {
  static const TextEncoding* const kSets[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                              &Encodings::UTF8(), &Encodings::UTF16(),
                                              &Encodings::WindowsLatin1()};
  return *kSets[selector % 5];
}

[[noreturn]] void Broken(const char* rule, RowIndex row, std::string_view cell = {}) {
  std::fprintf(stderr, "row %lld: %s (cell \"%.*s\")\n", static_cast<long long>(row), rule,
               static_cast<int>(cell.size()), cell.data());
  std::abort();
}

void Require(bool holds, const char* rule, RowIndex row, std::string_view cell = {}) {
  if (!holds) Broken(rule, row, cell);
}

// Shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsValidUTF8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (more < 0 || lead > 0xF4 || end - p < more) return false;
    char32_t codePoint = lead & (0x3F >> more);
    for (; more > 0; --more, ++p) {
      if ((*p & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (*p & 0x3F);
    }
    const bool shortest = codePoint >= 0x800 || lead < 0xE0;
    const bool shortestOfFour = codePoint >= 0x10000 || lead < 0xF0;
    if (!shortest || !shortestOfFour || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
        codePoint > 0x10FFFF) {
      return false;
    }
  }
  return true;
}

bool IsUpperHex(std::string_view text) {
  return text.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

// How many bytes the character starting at `start` takes, by the rules the list follows, walked
// byte by byte (the rows themselves get this from a word-at-a-time pass).
std::int64_t CharacterLength(const TextEncoding& encoding, const std::uint8_t* bytes,
                             std::int64_t count, std::int64_t start, bool bigEndian) {
  switch (encoding.GetKind()) {
    case TextEncoding::Kind::SingleByte:
      return 1;
    case TextEncoding::Kind::UTF8: {
      // A lead byte takes the next byte whatever it is, then every following 80 to BF.
      if (bytes[start] < 0x80 || start + 1 >= count) return 1;
      std::int64_t end = start + 2;
      while (end < count && bytes[end] >= 0x80 && bytes[end] <= 0xBF) ++end;
      return end - start;
    }
    case TextEncoding::Kind::UTF16: {
      if (start + 1 >= count) return 1;
      const std::uint8_t high = bytes[start + (bigEndian ? 0 : 1)];
      return (high & 0xFC) == 0xD8 && start + 4 <= count ? 4 : 2;
    }
  }
  return 1;
}

std::string TwoHexDigits(std::uint8_t byte) {
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", byte);
  return digits;
}

void CheckNumberColumns(const ContentRows& rows, RowIndex row, std::uint8_t byte) {
  const Text position = rows.CellText(row, ContentRows::kPosition);
  const Text decimal = rows.CellText(row, ContentRows::kDecimal);
  const Text hex = rows.CellText(row, ContentRows::kHex);
  Require(position.Bytes() == std::to_string(row), "column 0 is the position", row,
          position.Bytes());
  Require(decimal.Bytes() == std::to_string(byte), "column 1 is the byte in decimal", row,
          decimal.Bytes());
  Require(hex.Bytes() == TwoHexDigits(byte), "column 2 is the byte in two hex digits", row,
          hex.Bytes());
}

void CheckContinuationRow(const ContentRows& rows, RowIndex row) {
  Require(rows.Tag(row), "a continuation row is tagged", row);
  Require(rows.CellText(row, ContentRows::kCharacter).IsEmpty(),
          "a continuation row has no character", row);
  const Text mark = rows.CellText(row, ContentRows::kCodePoint);
  Require(mark.Bytes() == kContinuationMark, "a continuation row shows the mark", row,
          mark.Bytes());
}

void CheckCharacterRow(const ContentRows& rows, RowIndex row) {
  Require(!rows.Tag(row), "a character row is not tagged", row);
  const Text character = rows.CellText(row, ContentRows::kCharacter);
  const std::string_view whole = character.Bytes();
  Require(!whole.empty(), "a character row shows something", row);
  Require(IsValidUTF8(whole), "the character cell is UTF-8", row, whole);
  // What the painter asks for: the first characters, which the whole cell must start with.
  for (std::size_t shown : {1, 2}) {
    const Text part = rows.CellText(row, ContentRows::kCharacter, shown);
    Require(IsValidUTF8(part.Bytes()), "a shortened character cell is UTF-8", row, part.Bytes());
    Require(!part.IsEmpty() && whole.starts_with(part.Bytes()),
            "a shortened character cell begins the whole one", row, part.Bytes());
  }
  const Text codePoint = rows.CellText(row, ContentRows::kCodePoint);
  const std::size_t digits = codePoint.Bytes().size();
  Require(IsUpperHex(codePoint.Bytes()) && (digits == 2 || digits == 4 || digits == 6),
          "the code point is 2, 4 or 6 upper-case hex digits", row, codePoint.Bytes());
}

void CheckOutside(const ContentRows& rows) {
  for (RowIndex row : {RowIndex{-1}, rows.Count()}) {
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      Require(rows.CellText(row, column).IsEmpty(), "a row outside the list has no cells", row);
    }
  }
  if (rows.Count() > 0) {
    Require(rows.CellText(0, ContentRows::kColumnCount).IsEmpty(), "no sixth column", 0);
  }
}

void CheckRows(const TextEncoding& encoding, std::string_view file) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  const auto count = static_cast<std::int64_t>(file.size());
  const ContentRows rows(Text::FromBytes(file, nullptr), encoding, {"(space)", "(nbsp)"});
  Require(rows.Count() == count, "one row per byte", count);
  const bool bigEndian = !(count >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE);
  std::int64_t characterEnd = 0;
  for (RowIndex row = 0; row < count; ++row) {
    CheckNumberColumns(rows, row, bytes[row]);
    if (row < characterEnd) {
      CheckContinuationRow(rows, row);
    } else {
      CheckCharacterRow(rows, row);
      characterEnd = row + CharacterLength(encoding, bytes, count, row, bigEndian);
    }
  }
  CheckOutside(rows);
}

}  // namespace
}  // namespace quillet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  quillet::CheckRows(quillet::EncodingPickedBy(data[0]),
                     std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
