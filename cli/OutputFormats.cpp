#include "cli/OutputFormats.h"

#include <cstdio>

namespace quillet {
namespace {

RowStyle TsvStyle() {
  RowStyle style{.rowStart = "",
                 .separators = {"\t", "\t", "\t", "\t"},
                 .rowEnd = "\n",
                 .continuedRowEnd = "\n",
                 .escapes = {}};
  style.escapes['\\'] = "\\\\";
  style.escapes['\t'] = "\\t";
  style.escapes['\n'] = "\\n";
  style.escapes['\r'] = "\\r";
  return style;
}

RowStyle JsonStyle() {
  RowStyle style{.rowStart = R"({"position":")",
                 .separators = {R"(","decimal":")", R"(","hex":")", R"(","character":")",
                                R"(","codepoint":")"},
                 .rowEnd = "\",\"continuation\":false}\n",
                 .continuedRowEnd = "\",\"continuation\":true}\n",
                 .escapes = {}};
  for (int control = 0; control < 0x20; ++control) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", control);
    style.escapes[control] = escape;
  }
  style.escapes['"'] = "\\\"";
  style.escapes['\\'] = "\\\\";
  style.escapes['\b'] = "\\b";
  style.escapes['\f'] = "\\f";
  style.escapes['\n'] = "\\n";
  style.escapes['\r'] = "\\r";
  style.escapes['\t'] = "\\t";
  return style;
}

}  // namespace

const RowStyle& StyleOf(DumpFormat format) {
  static const RowStyle kTsv = TsvStyle();
  static const RowStyle kJson = JsonStyle();
  return format == DumpFormat::kJson ? kJson : kTsv;
}

std::string_view HeadingOf(DumpFormat format) {
  return format == DumpFormat::kJson ? "" : "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n";
}

}  // namespace quillet
