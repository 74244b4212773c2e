#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet::testing {

// One row as quillet-dump prints it, read back: its five cells unescaped, whether it continues a
// character, and its name cell when --names asked for one.
struct DumpRow {
  std::array<std::string, ContentRows::kColumnCount> cells;
  bool continuation = false;
  std::optional<std::string> name;
  friend bool operator==(const DumpRow&, const DumpRow&) = default;
};
void PrintTo(const DumpRow& row, std::ostream* out);

// The rows the window shows for `bytes`, from the row source itself.
std::vector<DumpRow> RowSourceRows(const std::string& bytes, const TextEncoding& encoding);

// The rows of TSV lines after the heading, with five cells, or six with names; a continuation is
// told by its "⦙⦙".
std::vector<DumpRow> TsvRows(const std::vector<std::string>& lines);
// The rows of JSON Lines, read by a strict reader of their flat objects.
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
