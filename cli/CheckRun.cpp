#include "cli/CheckRun.h"

#include <sched.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "cli/CheckReports.h"
#include "cli/InputRows.h"
#include "cli/KindCheck.h"
#include "cli/OrderedJobs.h"
#include "cli/SarifLog.h"
#include "platform/Exceptions.h"
#include "platform/memory/AvailableMemory.h"

namespace quillet {
namespace {

// Enough inputs checked ahead of the one written that no processor waits for a slow one, few
// enough that what they found takes little memory: with --all, up to 1000 findings of each kind
// in each, some 12 MB at most.
constexpr std::size_t kInputsAhead = 16;

// What checking one input gives, written out in the order of the inputs.
struct InputReport {
  const Input* input = nullptr;
  std::string lines;  // for standard output
  std::string notes;  // for standard error
  bool found = false;
  bool read = true;
  CheckedInput checked;  // for a SARIF log
};

// The processors this process may run on, as nproc counts them; one thread for standard input,
// which two inputs named "-" would read at once, and under an address-space limit, where each
// thread's stack and slices could leave too little.
unsigned CheckThreads(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    if (input.standardInput) return 1;
  }
  if (AddressSpaceLimited()) return 1;
  cpu_set_t cpus;
  if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return static_cast<unsigned>(std::max(CPU_COUNT(&cpus), 1));
}

InputReport CheckOne(const Input& input, const DumpOptions& options,
                     const std::shared_ptr<ByteBuffer>& buffer) {
  InputReport report;
  report.input = &input;
  if (!input.failure.empty()) {
    report.notes = InputFailure(input, input.failure);
    report.read = false;
    return report;
  }
  try {
    ByteSource source =
        input.standardInput ? ByteSource::StandardInput() : ByteSource::Open(input.path);
    InputRows rows(source, options, buffer);
    if (!options.binaryAsText && rows.Binary()) {
      if (options.verbose) report.notes = PassedByNote(input);
      return report;
    }
    report.checked = CheckInput(rows, options);
    report.found = !report.checked.findings.empty();
    if (report.found && options.format != DumpFormat::kSarif) {
      report.lines = CheckLines(input.name.shown, report.checked, options.format, options.all);
    }
    // Lines that only findings may take have their notes told aside.
    if (options.format == DumpFormat::kSarif || options.format == DumpFormat::kJson) {
      report.notes = UnlistedNotes(input.name.shown, report.checked);
    }
    // What was found in a file that changed as it was read may belong to neither version.
    if (source.Changed()) throw IOException("the file changed while it was read");
  } catch (const IOException& error) {
    report.notes += InputFailure(input, error.Reason());
    report.read = false;
  } catch (const std::bad_alloc&) {
    // Under an address-space limit: what the input needs is more than is left.
    report.notes += InputFailure(input, "Not enough memory to read.");
    report.read = false;
  }
  return report;
}

}  // namespace

int CheckAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out) {
  bool found = false;
  bool allRead = true;
  SarifLog sarif;
  const unsigned threads = CheckThreads(inputs);
  // One buffer for every input a thread checks: a check of many small files maps no memory for
  // each.
  std::vector<std::shared_ptr<ByteBuffer>> buffers;
  for (unsigned i = 0; i < threads; ++i) buffers.push_back(InputRows::SliceBuffer());
  MakeInOrder<InputReport>(
      inputs.size(), threads, kInputsAhead,
      [&](std::size_t job, unsigned thread) {
        return CheckOne(inputs[job], options, buffers[thread]);
      },
      [&](InputReport&& report) {
        found = found || report.found;
        allRead = allRead && report.read;
        if (report.found && options.format == DumpFormat::kSarif) {
          const Input& input = *report.input;
          sarif.Add(input.standardInput ? "" : input.path.native(), input.name.shown,
                    report.checked, options.all);
        }
        out.Append(report.lines);
        out.Flush();
        std::cerr << report.notes;
      });
  if (options.format == DumpFormat::kSarif) {
    out.Append(sarif.Text());
    out.Flush();
  }
  return !allRead ? 2 : found ? 1 : 0;
}

}  // namespace quillet
