// quillet-dump: prints the content list of files, the rows the window shows, as TSV or JSON Lines;
// or checks them for characters of some kinds, or sums them up.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include "cli/CharsetGuess.h"
#include "cli/CharsetListing.h"
#include "cli/CheckRun.h"
#include "cli/CompareRun.h"
#include "cli/DumpOptions.h"
#include "cli/DumpRows.h"
#include "cli/FileSummary.h"
#include "cli/InputList.h"
#include "cli/InputRows.h"
#include "cli/StandardOutput.h"
#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the cost of a write call disappears behind the rows, small enough to stay in
// the processor's cache next to what the rows are made from.
constexpr std::size_t kOutputBlock = std::size_t{1} << 18;

// What a task does with one input; raises IOException when the input cannot be read.
using InputTask = std::function<void(ByteSource& source, const Input& input)>;

// Runs `task` on each input in turn, the rows written so far out before a failure is told. A
// file that changed while it was read is told of as a failure: what was written of it may
// belong to neither version. Whether every input could be read.
bool ForEachInput(const std::vector<Input>& inputs, OutputBuffer& out, const InputTask& task) {
  bool allRead = true;
  for (const Input& input : inputs) {
    if (!input.failure.empty()) {
      std::cerr << InputFailure(input, input.failure);
      allRead = false;
      continue;
    }
    try {
      ByteSource source =
          input.standardInput ? ByteSource::StandardInput() : ByteSource::Open(input.path);
      task(source, input);
      if (source.Changed()) throw IOException("the file changed while it was read");
      out.Flush();
    } catch (const IOException& error) {
      out.Flush();
      std::cerr << InputFailure(input, error.Reason());
      allRead = false;
    } catch (const std::bad_alloc&) {
      // Under an address-space limit: what the input needs is more than is left.
      out.Flush();
      std::cerr << InputFailure(input, "Not enough memory to read.");
      allRead = false;
    }
  }
  return allRead;
}

// Whether `rows` are of a binary file, which --check, --summary and --guess pass by unless told
// to read it as text; said with -v.
bool PassedByAsBinary(InputRows& rows, const Input& input, const DumpOptions& options) {
  if (options.binaryAsText || !rows.Binary()) return false;
  if (options.verbose) std::cerr << PassedByNote(input);
  return true;
}

// Writes `heading` once, before what the first input that opens gives: not when none opens.
class Heading {
 public:
  explicit Heading(std::string text) : text_(std::move(text)) {}
  void WriteOnce(OutputBuffer& out) {
    out.Append(text_);
    text_.clear();
  }

 private:
  std::string text_;
};

int DumpAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  const bool labelled = inputs.size() > 1;
  Heading heading(HeadingOf(options.format, options.names, labelled, options.lines));
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    heading.WriteOnce(out);
    DumpRows(source, options, labelled ? std::optional(input.name) : std::nullopt, out);
  });
  return allRead ? 0 : 1;
}

int SumUpAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  Heading heading(SummaryHeading(options.format));
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    InputRows rows(source, options);
    const FileSummary summary =
        PassedByAsBinary(rows, input, options) ? SummarizeBinary(rows) : Summarize(rows);
    heading.WriteOnce(out);
    out.Append(SummaryLine(input.name, summary, options.format));
  });
  return allRead ? 0 : 1;
}

// The likely sets of each input, best first, one a line (after the input's name and a tab when
// there are several); 1 when for one no set is told with confidence, 2 when one cannot be read.
int GuessAll(const std::vector<Input>& inputs, const DumpOptions& options, OutputBuffer& out) {
  bool allGuessed = true;
  const bool labelled = inputs.size() > 1;
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    InputRows rows(source, options);
    if (PassedByAsBinary(rows, input, options)) return;
    GuessSample sample;
    // The guess reads no further than its sample takes.
    bool ended = false;
    while (!sample.Full() && !ended) {
      std::optional<ContentRows> slice = rows.Next();
      ended = !slice;
      if (slice) AddRowsToSample(*slice, slice->FirstRow(), slice->Count(), sample);
    }
    if (ended) sample.End();
    const std::vector<LikelyCharset> likely = GuessCharsets(sample.Bytes(), sample.Whole());
    allGuessed = allGuessed && !likely.empty() && likely[0].confidence >= kConfident;
    for (const LikelyCharset& charset : likely) {
      out.Append((labelled ? input.name.shown + "\t" : std::string()) + GuessLine(charset));
    }
  });
  return !allRead ? 2 : allGuessed ? 0 : 1;
}

int Run(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  try {
    options = ParseDumpOptions(arguments);
    // Text typed at a terminal is not what anyone means to inspect without saying so.
    const bool readsStandardInput =
        options.namesFrom ? *options.namesFrom == "-" : options.files.empty() && !options.recursive;
    if (readsStandardInput && !options.help && !options.version && !options.listCharsets &&
        ::isatty(STDIN_FILENO)) {
      throw UsageError("no file named, and standard input is a terminal");
    }
  } catch (const UsageError& error) {
    std::cerr << "quillet-dump: " << error.what() << '\n' << kDumpUsage;
    return 2;
  }
  if (options.help || options.version) {
    WriteToStandardOutput(options.help ? kDumpHelp : kDumpVersion);
    return 0;
  }
  if (options.listCharsets) {
    WriteToStandardOutput(CharsetListing());
    return 0;
  }
  std::vector<Input> inputs;
  try {
    inputs = InputsOf(options);
  } catch (const IOException& error) {
    // Only a list of names is read before the inputs.
    const std::string list =
        *options.namesFrom == "-" ? "standard input" : EscapedName(options.namesFrom->native());
    std::cerr << "quillet-dump: " << list << ": " << error.Reason() << '\n';
    return 2;
  }
  OutputBuffer out(kOutputBlock, &WriteToStandardOutput);
  switch (options.task) {
    case DumpTask::kCheck:
      return CheckAll(options, inputs, out);
    case DumpTask::kSummary:
      return SumUpAll(options, inputs, out);
    case DumpTask::kGuess:
      return GuessAll(inputs, options, out);
    case DumpTask::kCompare:
      return CompareInputs(options, inputs, out);
    case DumpTask::kRows:
      break;
  }
  return DumpAll(options, inputs, out);
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  // A reader that stops early then shows up as EPIPE on write instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return quillet::Run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const quillet::OutputClosed&) {
    return 0;
  } catch (const quillet::OutputFailed& failure) {
    // Not 1, which --check gives for a finding: what was to be said was not said.
    std::cerr << "quillet-dump: standard output: " << failure.reason << '\n';
    return 2;
  } catch (const quillet::RuntimeException& error) {
    std::cerr << "quillet-dump: " << error.Message() << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "quillet-dump: Not enough memory to read.\n";
    return 1;
  }
}
