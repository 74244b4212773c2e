/*
 * Builds what each output format needs to write rows and file names: TSV styles extend TsvRowStyle
 * with a file cell, JSON Lines styles are put together here from key fragments, and JsonString
 * quotes escaped text for both names and styles.
 */
#include "cli/OutputFormats.h"

#include "content/output/TsvStyle.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Each row starts with the name of its file, as grep -H writes it.
RowStyle TsvStyle(const OutputName& file) {
  RowStyle style = TsvRowStyle();
  // The name is escaped as TSV cells are, then followed by the tab that ends the first cell.
  style.rowStart = EscapedCell(file.shown, TsvEscapes()) + "\t";
  return style;
}

RowStyle JsonStyle(const std::optional<OutputName>& file) {
  // Position and decimal follow their keys unquoted, as numbers; from hex on, each separator
  // closes the previous string and opens the next, and the row end closes the last.
  return {
      .rowStart = file ? R"({"file":)" + file->json + R"(,"position":)" : R"({"position":)",
      .separators = {R"(,"decimal":)", R"(,"hex":")", R"(","character":")", R"(","codepoint":")"},
      .rowEnd = "\",\"continuation\":false}\n",
      .continuedRowEnd = "\",\"continuation\":true}\n",
      .nameSeparator = R"(","name":")",
      .escapes = JsonEscapes()};
}

}  // namespace

const RowStyle& StyleOf(DumpFormat format) {
  // Built once, on first use, and kept, so the reference returned stays valid.
  static const RowStyle kJson = JsonStyle(std::nullopt);
  return format == DumpFormat::kJson ? kJson : TsvRowStyle();
}

OutputName OutputNameOf(std::string_view bytes) {
  const std::string shown = EscapedName(bytes);
  return {shown, IsUTF8(bytes) ? HiddenCharactersAsJsonEscapes(JsonString(bytes))
                               : JsonString(shown) + R"(,"fileEscaped":true)"};
}

OutputName PlainName(std::string_view name) { return {std::string(name), JsonString(name)}; }

RowStyle StyleOf(DumpFormat format, const OutputName& file) {
  return format == DumpFormat::kJson ? JsonStyle(file) : TsvStyle(file);
}

std::string HeadingOf(DumpFormat format, bool names, bool files, bool lines) {
  if (format == DumpFormat::kJson) return "";
  return std::string(files ? "File\t" : "") + std::string(kTsvHeading) + (names ? "\tName" : "") +
         (lines ? "\tLine\tColumn\n" : "\n");
}

std::string JsonString(std::string_view text) {
  std::string json(1, '"');
  json.append(EscapedCell(text, JsonEscapes())).push_back('"');
  return json;
}

}  // namespace quillet
