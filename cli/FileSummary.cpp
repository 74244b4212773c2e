/*
 * Reads one file slice by slice and totals what a summary reports: bytes, a leading byte-order
 * mark, per-kind character counts with where each kind first shows, line ends, and a sample handed
 * to the charset guesser. SummarizeBinary totals only bytes. FieldsOf turns a summary into an
 * ordered list of fields, each with a TSV heading, a JSON key and its value in both formats.
 * SummaryHeading and SummaryLine both walk that list, so the heading's columns and each line's
 * cells or keys stay in the same order.
 */
#include "cli/FileSummary.h"

#include <optional>
#include <vector>

#include "cli/CharsetGuess.h"
#include "cli/InputRows.h"
#include "cli/OutputFormats.h"
#include "content/search/HalvedCount.h"
#include "content/search/KindTable.h"

namespace quillet {
namespace {

bool StartsWithMark(const ContentRows& rows) {
  // The mark counts only at the very start of the file, so the slice must begin at row 0 and hold
  // at least one row.
  if (rows.FirstRow() != 0 || rows.Count() == 0) return false;
  const CharacterSpan first = rows.CharacterStartingAt(0);
  return !first.invalid && first.codePoint == 0xFEFF;
}

// A value as each format writes it.
struct Cell {
  std::string tsv;
  std::string json;
};

Cell Number(std::uint64_t number) { return {std::to_string(number), std::to_string(number)}; }
Cell Position(const std::optional<RowIndex>& row) {
  // A missing position is an empty TSV cell and a JSON null.
  return row ? Number(static_cast<std::uint64_t>(*row)) : Cell{"", "null"};
}
Cell Word(const std::string& text) { return {EscapedCell(text, TsvEscapes()), JsonString(text)}; }
Cell Flag(bool flag) { return {flag ? "yes" : "no", flag ? "true" : "false"}; }
// "windows-1252 100, ISO-8859-2 62"; in JSON an array of objects, best first.
Cell Likely(const std::vector<LikelyCharset>& likely) {
  Cell cell{"", "["};
  for (const LikelyCharset& charset : likely) {
    // The JSON text is still just "[" before the first entry, so that entry gets no separator in
    // either format.
    const bool first = cell.json.size() == 1;
    cell.tsv += (first ? "" : ", ") + charset.name + " " + std::to_string(charset.confidence);
    cell.json += std::string(first ? "" : ",") + "{\"charset\":" + JsonString(charset.name) +
                 ",\"confidence\":" + std::to_string(charset.confidence) +
                 ",\"invalid\":" + std::to_string(charset.invalid) +
                 ",\"language\":" + JsonString(charset.language) + "}";
  }
  // The joined text is escaped once, at the end, so a tab or line end in a name cannot split the
  // column.
  cell.tsv = EscapedCell(cell.tsv, TsvEscapes());
  cell.json += "]";
  return cell;
}

// The set the file declares itself in: "UTF-8, 312 invalid" when it reads the file with invalid
// sequences, empty without a declaration; in JSON an object with "charset", "where" and
// "invalid", or null.
Cell Declared(const std::vector<LikelyCharset>& likely) {
  // Only the best-ranked guess's declaration is shown. No guesses, or a best guess without a
  // declaration, gives an empty cell and null.
  if (likely.empty() || likely[0].declared.empty()) return {"", "null"};
  const LikelyCharset& best = likely[0];
  const std::int64_t invalid = best.declaredInvalid;
  const std::string tsv =
      best.declared + (invalid > 0 ? ", " + std::to_string(invalid) + " invalid" : "");
  return {EscapedCell(tsv, TsvEscapes()), "{\"charset\":" + JsonString(best.declared) +
                                              ",\"where\":" + JsonString(best.declaredWhere) +
                                              ",\"invalid\":" + std::to_string(invalid) + "}"};
}

// One TSV column and one key of the JSON object.
struct Field {
  std::string heading;  // in TSV
  std::string key;      // in JSON
  Cell value;
};

std::vector<Field> FieldsOf(const OutputName& file, const FileSummary& summary) {
  std::vector<Field> fields{
      {"File", "file", {EscapedCell(file.shown, TsvEscapes()), file.json}},
      {"Bytes", "bytes", Number(static_cast<std::uint64_t>(summary.bytes))},
      {"Charset", "charset", Word(summary.charset)},
      {"Byte-order mark", "byteOrderMark", Flag(summary.byteOrderMark)},
  };
  for (const KindEntry& kind : kKindTable) {
    // The pointer to member picks this kind's tally out of the summary's counts.
    const KindTally& tally = summary.kinds.*kind.tally;
    fields.push_back({Capitalized(kind.many), kind.key, Number(tally.characters)});
    fields.push_back({"First " + std::string(kind.one), kind.firstKey, Position(tally.first)});
    // The kind's index in kKindTable picks its entry in firstLines, so firstLines follows
    // kKindTable's order.
    const std::optional<LinePosition>& line = summary.firstLines[&kind - kKindTable.data()];
    fields.push_back({"First " + std::string(kind.one) + " line",
                      kind.firstKey + std::string("Line"),
                      line ? Number(line->line) : Cell{"", "null"}});
  }
  fields.push_back({"LF", "lf", Number(summary.lineEnds.lf)});
  fields.push_back({"CRLF", "crlf", Number(summary.lineEnds.crlf)});
  fields.push_back({"CR", "cr", Number(summary.lineEnds.cr)});
  fields.push_back({"Likely charsets", "likelyCharsets", Likely(summary.likely)});
  fields.push_back({"Declared charset", "declaredCharset", Declared(summary.likely)});
  return fields;
}

}  // namespace

FileSummary Summarize(InputRows& input) {
  FileSummary summary;
  summary.charset = input.CharsetName();
  LineCounter lines(input.Encoding(), input.LowByteFirst());
  GuessSample sample;
  while (std::optional<ContentRows> rows = input.Next()) {
    HalvedCount halves(*rows, rows->FirstRow(), rows->Count());
    AddRowsToSample(*rows, rows->FirstRow(), rows->Count(), sample);
    // Only the rows from FirstRow up to Count are added to the byte total.
    const RowCount count = rows->Count() - rows->FirstRow();
    summary.bytes += count;
    // Once a mark has been seen it stays set. Only the slice starting at row 0 can set it.
    summary.byteOrderMark = summary.byteOrderMark || StartsWithMark(*rows);
    halves.CountInto(summary.kinds);
    // TakeFirstLines runs before PassTo moves the line counter past this slice, so it sees the
    // counter as it stood at the slice's start.
    TakeFirstLines(*rows, summary.kinds, lines, summary.firstLines);
    lines.PassTo(*rows, rows->Count());
  }
  summary.lineEnds = lines.LineEnds();
  // The sample is ended before its bytes are given to GuessCharsets.
  sample.End();
  summary.likely = GuessCharsets(sample.Bytes(), sample.Whole());
  return summary;
}

FileSummary SummarizeBinary(InputRows& input) {
  // Every field but the charset name and the byte total keeps FileSummary's defaults.
  FileSummary summary;
  summary.charset = "binary";
  while (std::optional<ContentRows> rows = input.Next()) {
    summary.bytes += rows->Count() - rows->FirstRow();
  }
  return summary;
}

std::string SummaryHeading(DumpFormat format) {
  // JSON lines carry their keys, so they need no heading.
  if (format == DumpFormat::kJson) return "";
  std::string heading;
  // The headings come from FieldsOf on an empty summary, so they match the columns SummaryLine
  // writes.
  for (const Field& field : FieldsOf(PlainName(""), FileSummary{})) {
    heading.append(heading.empty() ? "" : "\t").append(field.heading);
  }
  return heading + "\n";
}

std::string SummaryLine(const OutputName& file, const FileSummary& summary, DumpFormat format) {
  const bool json = format == DumpFormat::kJson;
  std::string line = json ? "{" : "";
  const char* separator = "";
  for (const Field& field : FieldsOf(file, summary)) {
    line += separator;
    if (json) {
      line.append("\"").append(field.key).append("\":").append(field.value.json);
    } else {
      line += field.value.tsv;
    }
    // The separator is empty before the first field, then a comma in JSON or a tab in TSV.
    separator = json ? "," : "\t";
  }
  return line + (json ? "}\n" : "\n");
}

}  // namespace quillet
