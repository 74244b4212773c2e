#include "cli/OutputFormats.h"

#include "content/output/TsvStyle.h"

namespace quillet {
namespace {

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
  static const RowStyle kJson = JsonStyle();
  return format == DumpFormat::kJson ? kJson : TsvRowStyle();
}

std::string_view HeadingOf(DumpFormat format, bool names) {
  if (format == DumpFormat::kJson) return "";
  return names ? "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName\n"
               : "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n";
}

}  // namespace quillet
