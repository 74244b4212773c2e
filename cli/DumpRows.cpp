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
  RowPrinter printer(options, input.Encoding(), input.LowByteFirst(), names,
                     file ? StyleOf(options.format, *file) : StyleOf(options.format));
  // Lines are counted from the file's start.
  if (!options.lines) input.SkipTo(options.from);
  while (std::optional<ContentRows> rows = input.Next()) {
    if (!printer.Print(*rows, out)) {
      // --count ended the rows before the next slice, which would tell of a failed read.
      input.RaiseFailureBehind(*rows, printer.LastPrinted());
      return;
    }
    // Whatever the output is: a reader of a pipe or a file follows the rows as they come.
    if (input.Settled()) out.Flush();
  }
}

}  // namespace quillet
