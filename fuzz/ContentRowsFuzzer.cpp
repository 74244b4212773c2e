// libFuzzer target: arbitrary bytes shown as the content list's rows, checked against rules that
// do not come from the rows' own code: ICU's decoding for where characters start and what they
// are, the byte-order-mark labels, the names table, the short names by ICU's properties, and the
// text quillet-dump writes read back as the window's cells. The first input byte picks the
// character set, the second the size of the slices the dump reads; the rest is the file. A
// broken rule prints the row and aborts, which libFuzzer reports as a crash.
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/OutputFormats.h"
#include "content/output/RowWriter.h"
#include "content/rows/CharacterAbbreviations.h"
#include "content/rows/ContentRows.h"
#include "platform/text/CharsetCatalogue.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

[[noreturn]] void Broken(const char* rule, RowIndex row, std::string_view cell = {}) {
  std::fprintf(stderr, "row %lld: %s (cell \"%.*s\")\n", static_cast<long long>(row), rule,
               static_cast<int>(cell.size()), cell.data());
  std::abort();
}

void Require(bool holds, const char* rule, RowIndex row, std::string_view cell = {}) {
  if (!holds) Broken(rule, row, cell);
}

// A character as ICU reads it: the byte it starts at and its code point.
struct Decoded {
  std::int64_t start;
  char32_t codePoint;
};

// ICU's reading of `bytes` with U+FFFD for every ill-formed piece, each code point with the
// offset of its first byte.
std::vector<Decoded> DecodedByICU(std::string_view bytes, const char* icuName) {
  // Opened once for all inputs: opening takes longer than decoding most of them.
  static std::map<std::string_view, std::unique_ptr<UConverter, void (*)(UConverter*)>> converters;
  auto found = converters.find(icuName);
  UErrorCode status = U_ZERO_ERROR;
  if (found == converters.end()) {
    found = converters
                .emplace(icuName, std::unique_ptr<UConverter, void (*)(UConverter*)>(
                                      ucnv_open(icuName, &status), &ucnv_close))
                .first;
    ucnv_setToUCallBack(found->second.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr,
                        nullptr, &status);
  }
  UConverter* converter = found->second.get();
  ucnv_resetToUnicode(converter);
  std::vector<UChar> units(bytes.size() + 1);
  std::vector<int32_t> offsets(units.size());
  UChar* target = units.data();
  const char* source = bytes.data();
  ucnv_toUnicode(converter, &target, units.data() + units.size(), &source,
                 bytes.data() + bytes.size(), offsets.data(), true, &status);
  if (U_FAILURE(status)) Broken("ICU decodes", 0, u_errorName(status));
  std::vector<Decoded> decoded;
  const auto count = static_cast<int32_t>(target - units.data());
  for (int32_t i = 0; i < count;) {
    const int32_t first = i;
    UChar32 codePoint;
    U16_NEXT(units.data(), i, count, codePoint);
    decoded.push_back({offsets[first], static_cast<char32_t>(codePoint)});
  }
  return decoded;
}

// What ICU makes of the file in the character set, read as the list reads it: UTF-16 high byte
// first unless the file starts with FF FE, and the last byte of an odd length a character of its
// own (ICU would join it to a high surrogate before it).
std::vector<Decoded> ExpectedCharacters(const TextEncoding& encoding, std::string_view file) {
  switch (encoding.GetKind()) {
    case TextEncoding::Kind::UTF8:
      return DecodedByICU(file, "UTF-8");
    case TextEncoding::Kind::UTF16: {
      const bool odd = file.size() % 2 == 1;
      auto decoded = DecodedByICU(file.substr(0, file.size() - odd),
                                  file.starts_with("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE");
      if (odd) decoded.push_back({static_cast<std::int64_t>(file.size()) - 1, 0xFFFD});
      return decoded;
    }
    case TextEncoding::Kind::Converter:
    case TextEncoding::Kind::SingleByte:
      break;
  }
  // One byte a character, decoded by the platform's table of the set.
  std::vector<Decoded> decoded;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(file.data()) + i;
    decoded.push_back({static_cast<std::int64_t>(i), encoding.DecodeNext(p, p + 1)});
  }
  return decoded;
}

std::string UpperHex(std::uint32_t value, int minimumDigits) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%0*X", minimumDigits, value);
  std::string text = digits;
  return text.size() % 2 == 0 ? text : "0" + text;
}

std::string UTF8(char32_t codePoint) {
  std::string text;
  Encodings::UTF8().Encode(codePoint, text);
  return text;
}

// The short name of a character that draws nothing or a box, by ICU's properties, with the
// abbreviation from the table made of the standard's NameAliases.txt.
std::string ShortName(char32_t codePoint) {
  const auto c = static_cast<UChar32>(codePoint);
  const int type = u_charType(c);
  const bool drawsNothing = type == U_CONTROL_CHAR || type == U_FORMAT_CHAR ||
                            type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
                            type == U_UNASSIGNED || type == U_SPACE_SEPARATOR ||
                            u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  if (!drawsNothing) return {};
  const std::string_view abbreviation = CharacterAbbreviation(codePoint);
  if (!abbreviation.empty()) return "(" + std::string(abbreviation) + ")";
  char name[16];
  std::snprintf(name, sizeof name, "(U+%04X)", static_cast<unsigned>(c));
  return name;
}

// What the character cell shows, by the table of names and labels, or a short name.
std::string ExpectedCharacterCell(const TextEncoding& encoding, std::string_view file,
                                  const Decoded& character) {
  if (character.start == 0 && character.codePoint == 0xFEFF) {
    if (encoding.GetKind() == TextEncoding::Kind::UTF8) return "UTF-8 BOM";
    if (encoding.GetKind() == TextEncoding::Kind::UTF16) {
      return file.starts_with("\xFF\xFE") ? "UTF-16LE BOM" : "UTF-16BE BOM";
    }
  }
  static const std::map<char32_t, std::string> kNamed{
      {0, "(null)"},      {7, "(bell)"},
      {8, "(backspace)"}, {9, "(tab)"},
      {10, "(lf)"},       {13, "(cr)"},
      {27, "(esc)"},      {32, "(space)"},
      {127, "(delete)"},  {160, "(non-breaking space)"}};
  const auto named = kNamed.find(character.codePoint);
  if (named != kNamed.end()) return named->second;
  const std::string shortName = ShortName(character.codePoint);
  return shortName.empty() ? UTF8(character.codePoint) : shortName;
}

void CheckRows(const TextEncoding& encoding, std::string_view file, const ContentRows& rows) {
  const auto count = static_cast<RowIndex>(file.size());
  Require(rows.Count() == count, "one row per byte", count);
  const std::vector<Decoded> characters = ExpectedCharacters(encoding, file);
  std::size_t next = 0;  // the next character ICU found
  for (RowIndex row = 0; row < count; ++row) {
    const auto byte = static_cast<std::uint8_t>(file[row]);
    Require(rows.CellText(row, 0).Bytes() == std::to_string(row), "column 0 is the position", row);
    Require(rows.CellText(row, 1).Bytes() == std::to_string(byte), "column 1 is the byte", row);
    Require(rows.CellText(row, 2).Bytes() == UpperHex(byte, 2), "column 2 is the byte in hex", row);
    const bool starts = next < characters.size() && characters[next].start == row;
    Require(rows.Tag(row) == !starts, "a row continues a character where ICU starts none", row);
    if (!starts) {
      Require(rows.CellText(row, 3).IsEmpty(), "a continuation row has no character", row);
      Require(rows.CellText(row, 4).Bytes() == kContinuationMark, "a continuation row's mark", row);
      continue;
    }
    const Decoded& character = characters[next++];
    const Text cell = rows.CellText(row, 3);
    Require(cell.Bytes() == ExpectedCharacterCell(encoding, file, character),
            "the character cell shows ICU's character, its name or its label", row, cell.Bytes());
    const Text codePoint = rows.CellText(row, 4);
    Require(codePoint.Bytes() == UpperHex(character.codePoint, 2), "the code point is ICU's", row,
            codePoint.Bytes());
    const std::int64_t length =
        (next < characters.size() ? characters[next].start : count) - character.start;
    const CharacterSpan span = rows.CharacterAt(row + length - 1);
    Require(span.first == row && span.length == length && span.codePoint == character.codePoint,
            "CharacterAt gives ICU's character", row);
  }
  Require(next == characters.size(), "every character ICU found has a row", count);
}

// No byte of a file drives the terminal: the dump holds no control character but the tab between
// TSV cells and the line feed after each row, none of the C1 ones either (C2 80 to C2 9F).
void RequireNoRawControls(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const bool control = (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F ||
                         (byte == 0xC2 && next >= 0x80 && next < 0xA0);
    Require(!control, "the dump escapes every control character", 0,
            text.substr(i > 40 ? i - 40 : 0, 80));
  }
}

// Appends the character the escape at line[i] (after its backslash) stands for to `cell`, and
// moves `i` to its last character.
void Unescape(std::string_view line, std::size_t& i, std::string& cell) {
  const char escaped = line[i];
  if (escaped == 'u' || escaped == 'x') {
    // \u00HH or \xHH: a control character by its code point, two bytes in UTF-8 from 80.
    const std::size_t digits = escaped == 'u' ? 4 : 2;
    const int code = std::stoi(std::string(line.substr(i + 1, digits)), nullptr, 16);
    Require(code < 0x20 || (code >= 0x7F && code < 0xA0), "only controls are escaped", 0, line);
    if (code >= 0x80) cell += '\xC2';
    cell += static_cast<char>(code);
    i += digits;
    return;
  }
  static const std::map<char, char> kEscapes{{'t', '\t'}, {'n', '\n'},  {'r', '\r'}, {'b', '\b'},
                                             {'f', '\f'}, {'\\', '\\'}, {'"', '"'}};
  cell += kEscapes.at(escaped);
}

std::vector<std::string> TsvCells(std::string_view line) {
  std::vector<std::string> cells(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      cells.emplace_back();
    } else if (line[i] == '\\') {
      Unescape(line, ++i, cells.back());
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

// The values before "continuation" of a flat JSON object: strings unescaped, numbers as written.
std::vector<std::string> JsonCells(std::string_view line) {
  std::vector<std::string> cells;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const std::size_t keyEnd = line.find('"', i + 1);
    if (line.substr(i + 1, keyEnd - i - 1) == "continuation") break;
    std::string& cell = cells.emplace_back();
    i = keyEnd + 2;
    if (line[i] != '"') {
      const std::size_t end = line.find_first_of(",}", i);
      cell = line.substr(i, end - i);
      i = end;
      continue;
    }
    for (++i; line[i] != '"'; ++i) {
      if (line[i] == '\\') {
        Unescape(line, ++i, cell);
      } else {
        cell += line[i];
      }
    }
    ++i;  // the comma after the value
  }
  return cells;
}

// The cells of quillet-dump's lines, TSV with its escapes or JSON Lines, in order.
std::vector<std::vector<std::string>> ReadBack(std::string_view text, DumpFormat format) {
  std::vector<std::vector<std::string>> rows;
  const bool json = format == DumpFormat::kJson;
  if (!json) text.remove_prefix(HeadingOf(format, false).size());
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    rows.push_back(json ? JsonCells(line) : TsvCells(line));
  }
  return rows;
}

// One writer for each character set, byte order and format, kept from input to input as
// quillet-dump keeps one from slice to slice: making one takes longer than checking most inputs.
RowWriter& WriterFor(const TextEncoding& encoding, bool lowByteFirst, DumpFormat format) {
  static const CharacterNames kCharacterNames(kNames);
  static std::map<std::tuple<const TextEncoding*, bool, DumpFormat>, std::unique_ptr<RowWriter>>
      writers;
  auto& writer = writers[{&encoding, lowByteFirst, format}];
  if (!writer) writer = std::make_unique<RowWriter>(encoding, kCharacterNames, StyleOf(format));
  return *writer;
}

// quillet-dump's way: one writer over slices that share a few bytes at their edges.
void CheckDump(const TextEncoding& encoding, std::string_view file, std::size_t sliceSize,
               const ContentRows& whole) {
  const bool lowByteFirst = file.starts_with("\xFF\xFE");
  for (const DumpFormat format : {DumpFormat::kTsv, DumpFormat::kJson}) {
    std::string text(HeadingOf(format, false));
    OutputBuffer out(64, [&text](std::string_view written) { text += written; });
    RowWriter& writer = WriterFor(encoding, lowByteFirst, format);
    for (std::int64_t base = 0;;) {
      const auto size = static_cast<std::int64_t>(sliceSize);
      const bool reachesEnd = base + size >= std::ssize(file);
      const ContentRows rows(FileSlice{Text::FromBytes(file.substr(base, size), nullptr), base,
                                       reachesEnd, lowByteFirst},
                             encoding, kNames);
      writer.Write(rows, rows.FirstRow(), rows.Count() - rows.FirstRow(), out);
      if (reachesEnd) break;
      base = rows.Count() - ContentRows::kLookBack;
    }
    out.Flush();
    RequireNoRawControls(text);
    const auto written = ReadBack(text, format);
    Require(std::ssize(written) == whole.Count(), "the dump writes every row", whole.Count());
    for (RowIndex row = 0; row < whole.Count(); ++row) {
      const auto& cells = written[row];
      Require(cells.size() == ContentRows::kColumnCount, "the dump writes five cells", row);
      for (int column = 0; column < ContentRows::kColumnCount; ++column) {
        Require(cells[column] == whole.CellText(row, column).Bytes(),
                "the dump writes the window's cells", row, cells[column]);
      }
    }
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// In a set read through its converter: every row against ICU's reading of the file one character
// at a time from its start (ucnv_getNextUChar, stopping at each piece it cannot read). Each
// character's rows end where ICU's character ends and show its code point, or U+FFFD and invalid
// for a piece ICU cannot read; in a set with state the bytes before a character that make none
// are shifts. Rows made afresh from a place in the file read the same.
void CheckConverterRows(const TextEncoding& encoding, std::string_view file,
                        const ContentRows& rows, std::size_t from) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UConverter, void (*)(UConverter*)> converter(
      ucnv_open(encoding.ConverterName().c_str(), &status), &ucnv_close);
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  for (const char* source = file.data(); source < file.data() + file.size();) {
    const RowIndex start = source - file.data();
    status = U_ZERO_ERROR;
    const UChar32 codePoint =
        ucnv_getNextUChar(converter.get(), &source, file.data() + file.size(), &status);
    if (status == U_INDEX_OUTOFBOUNDS_ERROR) break;
    const RowIndex end = source - file.data();
    if (end == start) continue;  // the second code point of a sequence
    const CharacterSpan character = rows.CharacterAt(end - 1);
    Require(character.first + character.length == end, "a character ends where ICU's does", end);
    Require(character.invalid == U_FAILURE(status), "invalid where ICU stops", end - 1);
    if (U_SUCCESS(status)) {
      Require(character.codePoint == static_cast<char32_t>(codePoint), "ICU's code point", start);
    }
    for (RowIndex row = start; row < character.first; ++row) {
      Require(encoding.Stateful() && rows.CharacterAt(row).codePoint == kNoCodePoint,
              "only shifts before a character", row);
    }
  }
  const ContentRows fresh(Text::FromBytes(file, nullptr), encoding, kNames);
  const RowIndex row = static_cast<RowIndex>(from % (file.size() + 1));
  if (row < fresh.Count()) {
    const CharacterSpan a = fresh.CharacterAt(row);
    const CharacterSpan b = rows.CharacterAt(row);
    Require(a.first == b.first && a.length == b.length && a.codePoint == b.codePoint,
            "rows read from anywhere as from the start", row);
  }
}

}  // namespace
}  // namespace quillet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  if (size < 2) return 0;
  static const TextEncoding* const kSets[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                              &Encodings::UTF8(), &Encodings::UTF16(),
                                              &Encodings::WindowsLatin1()};
  // Past the five: sets read through their converter, multi-byte and with state.
  static const char* const kConverterSets[] = {"Shift_JIS",   "GB18030", "Big5", "EUC-JP",
                                               "ISO-2022-JP", "ibm-930", "HZ",   "EUC-KR"};
  if (data[0] >= 5 * 16) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(kConverterSets[data[0] % 8]);
    const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
    const ContentRows rows(Text::FromBytes(file, nullptr), encoding, kNames);
    CheckConverterRows(encoding, file, rows, data[1]);
    return 0;
  }
  const TextEncoding& encoding = *kSets[data[0] % 5];
  // Slices large enough to serve a row past their look-back and look-ahead.
  const std::size_t sliceSize = 2 * ContentRows::kLookBack + 1 + data[1] % 64;
  const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
  const ContentRows rows(Text::FromBytes(file, nullptr), encoding, kNames);
  CheckRows(encoding, file, rows);
  CheckDump(encoding, file, sliceSize, rows);
  return 0;
}
