#include "cli/DumpRows.h"

#include <algorithm>

#include "cli/InputRows.h"
#include "cli/RowPrinter.h"

namespace quillet {

void DumpRows(ByteSource& source, const DumpOptions& options, const std::optional<OutputName>& file,
              OutputBuffer& out) {
  if (options.count == 0) return;
  InputRows input(source, options);
  const CharacterNames names(kDumpSpaceNames);
  RowPrinter printer(options, input.Encoding(), names,
                     file ? StyleOf(options.format, *file) : StyleOf(options.format));
  input.SkipTo(options.from);
  while (std::optional<ContentRows> rows = input.Next()) {
    if (!printer.Print(*rows, out)) return;
    if (input.CaughtUp() && source.WouldWait()) out.Flush();
  }
}

}  // namespace quillet
