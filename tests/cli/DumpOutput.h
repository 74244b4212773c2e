#pragma once

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet::testing {

// One row as quillet-dump prints it, read back: its five cells unescaped, whether it continues a
// character, its name cell when --names asked for one, and its file with more than one file.
struct DumpRow {
  std::array<std::string, ContentRows::kColumnCount> cells;
  bool continuation = false;
  std::optional<std::string> name;
  std::optional<std::string> file;
  friend bool operator==(const DumpRow&, const DumpRow&) = default;
};
void PrintTo(const DumpRow& row, std::ostream* out);

// A value of a JSON object: a string unescaped, or the text of a number or a literal.
struct JsonValue {
  std::string text;
  enum Kind { kString, kNumber, kBoolean, kNull, kArray, kMissing } kind = kMissing;
};

// A strict reader of the flat objects of quillet-dump's JSON Lines: strings, whole numbers, true,
// false and null, every key once, nothing after the object.
class JsonObject {
 public:
  explicit JsonObject(const std::string& line);

  const std::map<std::string, JsonValue>& Values() const { return values_; }
  // The value of `key`, of kind kMissing when there is none.
  const JsonValue& At(const std::string& key) const;

 private:
  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  char Next() { return position_ < text_.size() ? text_[position_++] : '\0'; }
  void Expect(char c);
  JsonValue Value();
  std::string String();
  std::string EscapedCharacter();

  std::string text_;
  std::size_t position_ = 0;
  std::map<std::string, JsonValue> values_;
};

// The rows the window shows for `bytes`, from the row source itself.
std::vector<DumpRow> RowSourceRows(const std::string& bytes, const TextEncoding& encoding);

// The rows of TSV lines after the heading, with five cells, or six with names; a continuation is
// told by its "⦙⦙".
std::vector<DumpRow> TsvRows(const std::vector<std::string>& lines);
// The rows of JSON Lines, read by a strict reader of their flat objects: position and decimal are
// numbers, the other cells strings.
std::vector<DumpRow> JsonRows(const std::vector<std::string>& lines);
// The same rows without their name cells.
std::vector<DumpRow> WithoutNames(std::vector<DumpRow> rows);

// No control character but the tab between cells may reach a terminal: none of the C0 ones, no
// delete, and none of the C1 ones, C2 80 to C2 9F in UTF-8.
void ExpectNoRawControls(const std::string& line);

// Byte-order marks, every byte value, characters of every length, broken ones, controls, and a
// character repeated far apart, after `start`.
std::string MixedFixture(const std::string& start);

}  // namespace quillet::testing
