#include "cli/CompareRun.h"

#include <array>
#include <iostream>
#include <optional>

#include "cli/CompareReports.h"
#include "cli/InputRows.h"
#include "content/compare/CompareVerdict.h"
#include "platform/Exceptions.h"

namespace quillet {
namespace {

// The options one side is read with: its own set when one is named for it.
DumpOptions SideOptions(const DumpOptions& options, std::size_t side) {
  DumpOptions sideOptions = options;
  if (const std::optional<NamedCharset>& named = options.compareCharsets[side]) {
    sideOptions.encoding = named->encoding;
    sideOptions.lowByteFirst = named->lowByteFirst;
  }
  return sideOptions;
}

ByteSource Opened(const Input& input) {
  if (!input.failure.empty()) throw IOException(input.failure);
  return input.standardInput ? ByteSource::StandardInput() : ByteSource::Open(input.path);
}

// Reads both inputs and writes what they compare to; raises IOException for the input that
// cannot be read, whose index `reading` then holds.
int Compare(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out,
            std::size_t& reading) {
  ByteSource sourceA = Opened(inputs[reading = 0]);
  ByteSource sourceB = Opened(inputs[reading = 1]);
  InputRows rowsA(sourceA, SideOptions(options, 0));
  InputRows rowsB(sourceB, SideOptions(options, 1));
  PlacedCharacters charactersA([&] {
    reading = 0;
    return rowsA.Next();
  });
  PlacedCharacters charactersB([&] {
    reading = 1;
    return rowsB.Next();
  });
  // Differences of kinds set aside are counted in the verdict, not listed.
  std::vector<Difference> listed;
  ComparisonTally tally = CompareTexts(charactersA, charactersB, [&](const Difference& difference) {
    if ((options.setAside & KindBit(difference.kind)) == 0) listed.push_back(difference);
  });
  for (std::size_t side = 0; side < 2; ++side) {
    ByteSource& source = side == 0 ? sourceA : sourceB;
    if (source.Changed()) {
      reading = side;
      throw IOException("the file changed while it was read");
    }
  }
  const ComparedFiles files{inputs[0].name, inputs[1].name, rowsA.CharsetName(),
                            rowsB.CharsetName()};
  TallyCharsets(tally, files.charsetA, files.charsetB);
  const bool same = SameOnceSetAside(tally, options.setAside);
  out.Append(VerdictLine(VerdictOf(tally), same, files, options.format));
  for (const Difference& difference : listed) {
    out.Append(DifferenceLine(difference, files, options.format));
  }
  out.Flush();
  return same ? 0 : 1;
}

}  // namespace

int CompareInputs(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  std::size_t reading = 0;
  try {
    return Compare(options, inputs, out, reading);
  } catch (const IOException& error) {
    std::cerr << InputFailure(inputs[reading], error.Reason());
  } catch (const std::bad_alloc&) {
    std::cerr << InputFailure(inputs[reading], "Not enough memory to read.");
  }
  return 2;
}

}  // namespace quillet
