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
#include "cli/CheckReports.h"
#include "cli/DumpOptions.h"
#include "cli/DumpRows.h"
#include "cli/FileSummary.h"
#include "cli/InputRows.h"
#include "cli/KindCheck.h"
#include "cli/SarifLog.h"
#include "cli/StandardOutput.h"
#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the cost of a write call disappears behind the rows, small enough to stay in
// the processor's cache next to what the rows are made from.
constexpr std::size_t kOutputBlock = std::size_t{1} << 18;

// One input named on the command line, or standard input for "-" or no name at all.
struct Input {
  std::filesystem::path path;
  bool standardInput;
  OutputName name;
  bool meantAsKinds = false;  // kinds that --check, followed by a space, took for a file
};

std::vector<Input> InputsOf(const DumpOptions& options) {
  if (options.files.empty()) return {{"", true, PlainName("standard input")}};
  std::vector<Input> inputs;
  for (const std::filesystem::path& file : options.files) {
    const bool standardInput = file == "-";
    inputs.push_back({file, standardInput,
                      standardInput ? PlainName("standard input") : OutputNameOf(file.native())});
    inputs.back().meantAsKinds =
        options.task == DumpTask::kCheck && !standardInput && NamesKinds(file.native());
  }
  return inputs;
}

// "quillet-dump: NAME: reason", or for kinds taken for a file that is not there, what was meant.
void ReportInputFailure(const Input& input, const IOException& error) {
  std::error_code ignored;
  if (input.meantAsKinds && !std::filesystem::exists(input.path, ignored)) {
    std::cerr << "quillet-dump: no such file '" << input.name.shown
              << "' (did you mean --check=" << input.name.shown << "?)\n";
    return;
  }
  std::cerr << "quillet-dump: " << input.name.shown << ": " << error.Reason() << '\n';
}

// What a task does with one input; raises IOException when the input cannot be read.
using InputTask = std::function<void(ByteSource& source, const Input& input)>;

// Runs `task` on each input in turn, the rows written so far out before a failure is told. A
// file that changed while it was read is told of as a failure: what was written of it may
// belong to neither version. Whether every input could be read.
bool ForEachInput(const std::vector<Input>& inputs, OutputBuffer& out, const InputTask& task) {
  bool allRead = true;
  for (const Input& input : inputs) {
    try {
      ByteSource source =
          input.standardInput ? ByteSource::StandardInput() : ByteSource::Open(input.path);
      task(source, input);
      if (source.Changed()) throw IOException("the file changed while it was read");
      out.Flush();
    } catch (const IOException& error) {
      out.Flush();
      ReportInputFailure(input, error);
      allRead = false;
    } catch (const std::bad_alloc&) {
      // Under an address-space limit: what the input needs is more than is left.
      out.Flush();
      ReportInputFailure(input, IOException("Not enough memory to read."));
      allRead = false;
    }
  }
  return allRead;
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

// 1 when an input holds characters of the kinds checked, 2 when one cannot be read. A SARIF log
// holds every input's findings, so it goes out once all are read.
int CheckAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  bool found = false;
  SarifLog sarif;
  // One buffer for every input: a check of many small files maps no memory for each.
  const std::shared_ptr<ByteBuffer> buffer = InputRows::SliceBuffer();
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    const CheckedInput checked = CheckInput(source, options, buffer);
    if (checked.findings.empty()) return;
    found = true;
    if (options.format == DumpFormat::kSarif) {
      sarif.Add(input.standardInput ? "" : input.path.native(), input.name.shown, checked,
                options.all);
    } else {
      out.Append(CheckLines(input.name.shown, checked, options.format, options.all));
    }
    // Lines that only findings may take have their notes told aside.
    if (options.format == DumpFormat::kSarif || options.format == DumpFormat::kJson) {
      std::cerr << UnlistedNotes(input.name.shown, checked);
    }
  });
  if (options.format == DumpFormat::kSarif) {
    out.Append(sarif.Text());
    out.Flush();
  }
  return !allRead ? 2 : found ? 1 : 0;
}

int SumUpAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  Heading heading(SummaryHeading(options.format));
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    const FileSummary summary = Summarize(source, options);
    heading.WriteOnce(out);
    out.Append(SummaryLine(input.name, summary, options.format));
  });
  return allRead ? 0 : 1;
}

// The likely sets of each input, best first, one a line (after the input's name and a tab when
// there are several); 1 when one has no guess, 2 when one cannot be read.
int GuessAll(const std::vector<Input>& inputs, const DumpOptions& options, OutputBuffer& out) {
  bool allGuessed = true;
  const bool labelled = inputs.size() > 1;
  const bool allRead = ForEachInput(inputs, out, [&](ByteSource& source, const Input& input) {
    InputRows rows(source, options);
    GuessSample sample;
    while (std::optional<ContentRows> slice = rows.Next())
      AddRowsToSample(*slice, slice->FirstRow(), slice->Count(), sample);
    sample.End();
    const std::vector<LikelyCharset> likely = GuessCharsets(sample.Bytes(), sample.Whole());
    allGuessed = allGuessed && !likely.empty();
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
    if (options.files.empty() && !options.help && !options.version && !options.listCharsets &&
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
  const std::vector<Input> inputs = InputsOf(options);
  OutputBuffer out(kOutputBlock, &WriteToStandardOutput);
  switch (options.task) {
    case DumpTask::kCheck:
      return CheckAll(options, inputs, out);
    case DumpTask::kSummary:
      return SumUpAll(options, inputs, out);
    case DumpTask::kGuess:
      return GuessAll(inputs, options, out);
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
