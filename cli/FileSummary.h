#pragma once

#include <cstdint>
#include <string>

#include "cli/DumpOptions.h"
#include "cli/InputRows.h"
#include "content/guess/LikelyCharsets.h"
#include "content/search/FirstLines.h"
#include "content/search/KindCounts.h"
#include "content/search/LineEnds.h"
#include "platform/files/ByteSource.h"

namespace quillet {

// What --summary tells of one input.
struct FileSummary {
  std::int64_t bytes = 0;
  std::string charset;         // UTF-8, UTF-16LE, UTF-16BE, ISO-8859-1, macintosh, windows-1252
  bool byteOrderMark = false;  // the input starts with the mark of that set and byte order
  KindCounts kinds;
  FirstLines firstLines;  // of the first character of each kind
  LineEndCounts lineEnds;
  std::vector<LikelyCharset> likely;  // best first; none when there is no guess
};

// Reads `input` to its end, counting its bytes, characters of each kind and line ends.
FileSummary Summarize(InputRows& input);
// A binary file's summary: its bytes, read to its end, and "binary" as its set, as file(1) says.
FileSummary SummarizeBinary(InputRows& input);

// The column names of the TSV summary; nothing for JSON Lines.
std::string SummaryHeading(DumpFormat format);
// One input's line: `file` is its name as a message shows it.
std::string SummaryLine(const OutputName& file, const FileSummary& summary, DumpFormat format);

}  // namespace quillet
