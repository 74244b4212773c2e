#include "cli/OutputFormats.h"

#include "content/output/TsvStyle.h"

namespace quillet {
namespace {

// Each row starts with the name of its file, as grep -H writes it.
RowStyle TsvStyle(const std::string& file) {
  RowStyle style = TsvRowStyle();
  style.rowStart = EscapedCell(file, TsvEscapes()) + "\t";
  return style;
}

RowStyle JsonStyle(const std::optional<std::string>& file) {
  return {
      .rowStart = file ? R"({"file":)" + JsonString(*file) + R"(,"position":)" : R"({"position":)",
      .separators = {R"(,"decimal":)", R"(,"hex":")", R"(","character":")", R"(","codepoint":")"},
      .rowEnd = "\",\"continuation\":false}\n",
      .continuedRowEnd = "\",\"continuation\":true}\n",
      .nameSeparator = R"(","name":")",
      .escapes = JsonEscapes()};
}

}  // namespace

const RowStyle& StyleOf(DumpFormat format) {
  static const RowStyle kJson = JsonStyle(std::nullopt);
  return format == DumpFormat::kJson ? kJson : TsvRowStyle();
}

RowStyle StyleOf(DumpFormat format, const std::string& file) {
  return format == DumpFormat::kJson ? JsonStyle(file) : TsvStyle(file);
}

std::string HeadingOf(DumpFormat format, bool names, bool files, bool lines) {
  if (format == DumpFormat::kJson) return "";
  return std::string(files ? "File\t" : "") + "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)" +
         (names ? "\tName" : "") + (lines ? "\tLine\tColumn\n" : "\n");
}

std::string JsonString(std::string_view text) {
  std::string json(1, '"');
  json.append(EscapedCell(text, JsonEscapes())).push_back('"');
  return json;
}

}  // namespace quillet
