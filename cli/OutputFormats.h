#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/output/RowWriter.h"

namespace quillet {

// How rows, a check's findings or a summary are written. kTsv is also --check's plain lines;
// GitHub workflow commands and SARIF are for --check only.
enum class DumpFormat { kTsv, kJson, kGithub, kSarif };

// A file's name as the output gives it: `shown` escaped so that it cannot drive a terminal
// (EscapedName), as messages and TSV show it; `json`, what follows a "file" key: the JSON text
// of the name's characters, so that a reader of the JSON gets the real name back, or for a name
// that is no UTF-8, the JSON text of its escaped form followed by "fileEscaped":true.
struct OutputName {
  std::string shown;
  std::string json;
};
OutputName OutputNameOf(std::string_view bytes);
// A name that is no file's ("standard input"), the same in every form.
OutputName PlainName(std::string_view name);

// How rows are written: tab-separated cells, or JSON Lines whose position and decimal are
// numbers, escaped as CellEscaping.h says.
const RowStyle& StyleOf(DumpFormat format);
// The same, each row starting with a file's name: a first cell, or a "file" key.
RowStyle StyleOf(DumpFormat format, const OutputName& file);

// What comes before the rows: the column names for TSV, "Name" after the cells with `names`,
// "Line" and "Column" after them with `lines`, and "File" the first with `files`; nothing for
// JSON Lines.
std::string HeadingOf(DumpFormat format, bool names, bool files = false, bool lines = false);

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace quillet
