#include "cli/OutputFormats.h"

namespace quillet {
namespace {

RowStyle TsvStyle() {
  return {.rowStart = "",
          .separators = {"\t", "\t", "\t", "\t"},
          .rowEnd = "\n",
          .continuedRowEnd = "\n",
          .nameSeparator = "\t",
          .escapes = TsvEscapes()};
}

RowStyle JsonStyle() {
  return {.rowStart = R"({"position":")",
          .separators = {R"(","decimal":")", R"(","hex":")", R"(","character":")",
                         R"(","codepoint":")"},
          .rowEnd = "\",\"continuation\":false}\n",
          .continuedRowEnd = "\",\"continuation\":true}\n",
          .nameSeparator = R"(","name":")",
          .escapes = JsonEscapes()};
}

}  // namespace

const RowStyle& StyleOf(DumpFormat format) {
  static const RowStyle kTsv = TsvStyle();
  static const RowStyle kJson = JsonStyle();
  return format == DumpFormat::kJson ? kJson : kTsv;
}

std::string_view HeadingOf(DumpFormat format, bool names) {
  if (format == DumpFormat::kJson) return "";
  return names ? "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName\n"
               : "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n";
}

}  // namespace quillet
