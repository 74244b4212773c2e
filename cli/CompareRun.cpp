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

// The differences to list: none of the kinds set aside, which the verdict counts, and of the
// others the first kListedDifferences of each kind, so that two large files take the memory of
// a few lines whatever they hold.
class ListedDifferences {
 public:
  explicit ListedDifferences(DifferenceKinds setAside) : setAside_(setAside) {}

  void Add(const Difference& difference) {
    if ((setAside_ & KindBit(difference.kind)) != 0) return;
    const auto kind = static_cast<std::size_t>(difference.kind);
    if (listed_[kind] == kListedDifferences) {
      ++unlisted_[kind];
      return;
    }
    ++listed_[kind];
    differences_.push_back(difference);
  }

  // The lines of the differences, then the notes of those not listed (for JSON Lines, whose
  // output holds only differences, on standard error).
  void Write(const ComparedFiles& files, DumpFormat format, OutputBuffer& out) const {
    for (const Difference& difference : differences_) {
      out.Append(DifferenceLine(difference, files, format));
    }
    for (const DifferenceKindNames& kind : kDifferenceKinds) {
      const std::uint64_t count = unlisted_[static_cast<std::size_t>(kind.kind)];
      if (count == 0) continue;
      const std::string note = UnlistedNote(kind, count, files, format);
      if (format == DumpFormat::kJson) {
        std::cerr << note;
      } else {
        out.Append(note);
      }
    }
  }

 private:
  DifferenceKinds setAside_;
  std::vector<Difference> differences_;
  std::array<std::uint64_t, kDifferenceKindCount> listed_{};
  std::array<std::uint64_t, kDifferenceKindCount> unlisted_{};
};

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
  std::array<ByteSource, 2> sources{Opened(inputs[reading = 0]), Opened(inputs[reading = 1])};
  InputRows rowsA(sources[0], SideOptions(options, 0));
  InputRows rowsB(sources[1], SideOptions(options, 1));
  PlacedCharacters charactersA([&] {
    reading = 0;
    return rowsA.Next();
  });
  PlacedCharacters charactersB([&] {
    reading = 1;
    return rowsB.Next();
  });
  ListedDifferences listed(options.setAside);
  ComparisonTally tally = CompareTexts(
      charactersA, charactersB, [&](const Difference& difference) { listed.Add(difference); });
  for (reading = 0; reading < 2; ++reading) {
    if (sources[reading].Changed()) throw IOException("the file changed while it was read");
  }
  const ComparedFiles files{inputs[0].name, inputs[1].name, rowsA.CharsetName(),
                            rowsB.CharsetName()};
  TallyCharsets(tally, files.charsetA, files.charsetB);
  const bool same = SameOnceSetAside(tally, options.setAside);
  out.Append(VerdictLine(VerdictOf(tally), same, files, options.format));
  listed.Write(files, options.format, out);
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
