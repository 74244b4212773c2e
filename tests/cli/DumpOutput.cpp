/*
 * Reads quillet-dump's printed rows back into DumpRow values, so tests can compare them with the
 * rows ContentRows builds for the same bytes. TSV lines are split at tabs and their cells
 * unescaped. JSON Lines go through JsonObject, whose String, Value and EscapedCharacter all move
 * one shared position_ forward over a single line. Both readers first call ExpectNoRawControls on
 * each line. MixedFixture and EveryByteValue build the inputs that such comparisons run on.
 */
#include "tests/cli/DumpOutput.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace quillet::testing {
namespace {

const SpaceNames kDefaultNames{"space", "non-breaking space"};

// A control character written as \xHH or \u00HH, in UTF-8.
std::string ControlOf(const std::string& hex) {
  // The hex digits are parsed as one code; a non-control is recorded as a failure, but its bytes
  // are still returned.
  const unsigned code = std::stoul(hex, nullptr, 16);
  EXPECT_TRUE(code < 0x20 || (code >= 0x7F && code < 0xA0)) << "only controls are escaped: " << hex;
  // C0 controls and delete are one byte. C1 controls are C2 followed by the same byte, so "85"
  // gives C2 85.
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(0xC2), static_cast<char>(code)};
}

// Turns the escapes of a TSV cell back into bytes. An unknown escape letter, or a backslash at the
// end of the cell, makes at() throw std::out_of_range, which fails the test.
std::string TsvUnescaped(const std::string& cell) {
  static const std::map<char, char> kEscapes{{'\\', '\\'}, {'t', '\t'}, {'n', '\n'}, {'r', '\r'}};
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      text += cell[i];
    } else if (cell.at(i + 1) == 'x') {
      text += ControlOf(cell.substr(i + 2, 2));
      // This step and the loop's own ++i pass over the 'x' and both digits: for "a\x1Fb", i goes
      // from 1 to 5, which lands on 'b'.
      i += 3;
    } else {
      text += kEscapes.at(cell[++i]);
    }
  }
  return text;
}

}  // namespace

// No whitespace is skipped anywhere, and a key is read straight after '{', so "{}" and any space
// outside a string fail the test.
JsonObject::JsonObject(const std::string& line) : text_(line) {
  Expect('{');
  do {
    const std::string key = String();
    Expect(':');
    EXPECT_EQ(values_.count(key), 0u) << "twice: " << key;
    // A duplicate key is recorded as a failure, and its later value replaces the earlier one.
    values_[key] = Value();
  } while (Next() == ',');
  EXPECT_EQ(text_[position_ - 1], '}') << text_;
  EXPECT_EQ(position_, text_.size()) << text_;
}

const JsonValue& JsonObject::At(const std::string& key) const {
  // Static so the returned reference stays valid. Its text, "(none)", is what appears in a failure
  // message when a key is absent.
  static const JsonValue kMissing{"(none)", JsonValue::kMissing};
  const auto found = values_.find(key);
  return found == values_.end() ? kMissing : found->second;
}

// The character is consumed even when it does not match. Past the end, Next() gives '\0'.
void JsonObject::Expect(char c) { EXPECT_EQ(Next(), c) << "at " << position_ << " of " << text_; }

JsonValue JsonObject::Value() {
  if (Peek() == '"') return {String(), JsonValue::kString};
  if (Peek() == '[') {
    // An array, kept as its text: its objects' strings hold no brackets.
    const std::size_t start = position_;
    // Depth rises at '[' and falls at ']'; the loop stops when the first bracket is closed, or at
    // the end of the text if it never is.
    for (int depth = 0; position_ < text_.size();) {
      const char c = Next();
      depth += c == '[' ? 1 : c == ']' ? -1 : 0;
      if (depth == 0) break;
    }
    return {text_.substr(start, position_ - start), JsonValue::kArray};
  }
  std::string word;
  while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '-') word += Next();
  if (word == "true" || word == "false") return {word, JsonValue::kBoolean};
  if (word == "null") return {word, JsonValue::kNull};
  // Whole numbers as JSON writes them: no leading zero, no plus sign.
  const std::string digits = word.starts_with('-') ? word.substr(1) : word;
  // For example, "-0" and "42" are accepted, while "007", "-" and "+1" are not.
  const bool number = !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos &&
                      (digits == "0" || digits[0] != '0');
  EXPECT_TRUE(number) << "no JSON value: '" << word << "' in " << text_;
  return {word, JsonValue::kNumber};
}

// After a backslash, at "u": a control as cells escape it, or a character that shows nothing
// or reorders text as names escape it (two escapes, a surrogate pair, past U+FFFF), in UTF-8.
std::string JsonObject::EscapedCharacter() {
  // position_ stands on the 'u', so each unit reads the four digits after it and moves past the
  // 'u' and those digits.
  const auto unit = [this] {
    const unsigned code = std::stoul(text_.substr(position_ + 1, 4), nullptr, 16);
    position_ += 5;
    return code;
  };
  if (text_.substr(position_ + 1, 2) == "00" && text_.substr(position_ + 3, 2) < "A0") {
    const std::string control = ControlOf(text_.substr(position_ + 3, 2));
    position_ += 5;
    return control;
  }
  char32_t code = unit();
  if (code >= 0xD800 && code < 0xDC00) {
    EXPECT_EQ(text_.substr(position_, 2), "\\u") << text_;
    ++position_;
    code = 0x10000 + ((code - 0xD800) << 10) + (unit() - 0xDC00);
  }
  std::string utf8;
  // Two, three or four bytes by range: U+00A0 gives C2 A0, U+200B gives E2 80 8B, and U+1F600
  // gives F0 9F 98 80.
  if (code < 0x800) {
    utf8 = {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
  } else if (code < 0x10000) {
    utf8 = {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
  } else {
    utf8 = {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
            static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return utf8;
}

std::string JsonObject::String() {
  static const std::map<char, char> kEscapes{{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                             {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
  Expect('"');
  std::string text;
  // The '\0' that Next() returns past the end stops a string that is never closed; the closing
  // checks in the constructor then report it.
  for (char c = Next(); c != '"' && c != '\0'; c = Next()) {
    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "a raw control in " << text_;
    if (c != '\\') {
      text += c;
    } else if (Peek() == 'u') {
      text += EscapedCharacter();
    } else {
      // An escape letter outside the table makes at() throw, which fails the test.
      text += kEscapes.at(Next());
    }
  }
  return text;
}

namespace {

// The 256 byte values, 0 through 255, in order.
std::string EveryByteValue() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup and uses it when it prints a DumpRow in a
// failure message; the file and the name are shown only when set.
void PrintTo(const DumpRow& row, std::ostream* out) {
  *out << "{";
  if (row.file) *out << "in " << ::testing::PrintToString(*row.file) << " ";
  for (const std::string& cell : row.cells) *out << ::testing::PrintToString(cell) << " ";
  *out << (row.continuation ? "continuation" : "character");
  if (row.name) *out << " " << ::testing::PrintToString(*row.name);
  *out << "}";
}

// The rows are built with kDefaultNames. Each row's cell bytes are copied column by column, and
// Tag(i) becomes the continuation flag. Name and file stay unset, so printed rows are compared
// through WithoutNames.
std::vector<DumpRow> RowSourceRows(const std::string& bytes, const TextEncoding& encoding) {
  const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kDefaultNames);
  std::vector<DumpRow> result(static_cast<std::size_t>(rows.Count()));
  for (RowIndex i = 0; i < rows.Count(); ++i) {
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      result[i].cells[column] = std::string(rows.CellText(i, column).Bytes());
    }
    result[i].continuation = rows.Tag(i);
  }
  return result;
}

void ExpectNoRawControls(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    // At the end of the line, next is 0, so a C2 in the last byte is not taken for the start of a
    // C1 control.
    const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
    EXPECT_FALSE((byte < 0x20 && byte != '\t') || byte == 0x7F ||
                 (byte == 0xC2 && next >= 0x80 && next < 0xA0))
        << "a raw control at " << i << " of " << line;
  }
}

std::vector<DumpRow> TsvRows(const std::vector<std::string>& lines) {
  std::vector<DumpRow> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    ExpectNoRawControls(lines[i]);
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      const std::size_t end = lines[i].find('\t', start);
      // With no tab left, end is npos and substr takes the rest of the line, so an empty line
      // gives one empty cell.
      cells.push_back(TsvUnescaped(lines[i].substr(start, end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    DumpRow row;
    if (lines[0].starts_with("File\t")) {
      row.file = cells.front();
      cells.erase(cells.begin());
    }
    EXPECT_TRUE(cells.size() == 5 || cells.size() == 6) << lines[i];
    // A missing sixth cell becomes empty; copy_n then takes only the first kColumnCount cells into
    // the row.
    cells.resize(6);
    std::copy_n(cells.begin(), row.cells.size(), row.cells.begin());
    row.continuation = row.cells[ContentRows::kCodePoint] == "⦙⦙";
    if (lines[0].ends_with("\tName")) row.name = cells[5];
    rows.push_back(row);
  }
  return rows;
}

// JSON has no heading: every line is a row, with six keys (the five cells plus continuation) and
// possibly name and file.
std::vector<DumpRow> JsonRows(const std::vector<std::string>& lines) {
  std::vector<DumpRow> rows;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    ExpectNoRawControls(line);
    const JsonObject object(line);
    const bool named = object.Values().count("name") == 1;
    const bool filed = object.Values().count("file") == 1;
    EXPECT_EQ(object.Values().size(), 6u + named + filed) << line;
    const auto at = [&](const char* key, JsonValue::Kind kind) {
      // A wrong kind is recorded as a failure, but the text is still returned; for an absent key
      // it is "(none)".
      EXPECT_EQ(object.At(key).kind, kind) << key << " in " << line;
      return object.At(key).text;
    };
    using enum JsonValue::Kind;
    const std::string continuation = at("continuation", kBoolean);
    DumpRow row{{at("position", kNumber), at("decimal", kNumber), at("hex", kString),
                 at("character", kString), at("codepoint", kString)},
                continuation == "true",
                std::nullopt,
                std::nullopt};
    if (named) row.name = at("name", kString);
    if (filed) row.file = at("file", kString);
    rows.push_back(row);
  }
  return rows;
}

std::vector<DumpRow> WithoutNames(std::vector<DumpRow> rows) {
  for (DumpRow& row : rows) row.name.reset();
  return rows;
}

std::string MixedFixture(const std::string& start) {
  // The eight bytes go through the constructor that takes a length, because they hold NULs that
  // would cut a plain literal short. The last two bytes open a four-byte sequence that the fixture
  // never finishes.
  return start + EveryByteValue() +
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\x09\xC3\x0A\xC3\x0D" + "\\\"\x0B\xC2\xA0" +
         "\xC2\x85\xE2\x80\x8B" + std::string("\xD8\x3D\xDE\x00\x00\x41\xDC\x00", 8) +
         "end\xC3\xA9\xF0\x9F";
}

}  // namespace quillet::testing
