// quillet-dump run as a program: its rows against the row source the window uses, its options,
// escapes, errors and a reader that stops early.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"
#include "tests/cli/DumpOutput.h"
#include "tests/cli/DumpRunner.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::ExpectNoRawControls;
using testing::JsonRows;
using testing::Lines;
using testing::MixedFixture;
using testing::RowSourceRows;
using testing::RunDump;
using testing::TempFolder;
using testing::TsvRows;

// The heading line that starts every TSV output; JSON output has none, which is why the slice test
// skips one line for TSV and none for JSON.
const char* const kHeading = "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)";

// Pairs the name passed to --charset with the encoding handed to RowSourceRows for the same set,
// so the program's rows can be compared with the window's rows cell by cell.
struct NamedSet {
  const char* name;
  const TextEncoding& encoding;
};

// The name strings are passed to --charset exactly as written here; the alias test below checks
// that "IS0 Latin 1" is accepted.
const NamedSet kEntrySets[] = {
    {"IS0 Latin 1", Encodings::ISOLatin1()},
    {"MacRoman", Encodings::MacRoman()},
    {"UTF-8", Encodings::UTF8()},
    {"UTF-16", Encodings::UTF16()},
    {"Windows Latin 1", Encodings::WindowsLatin1()},
};

// Four starts, the empty one included, times five sets gives twenty runs. Each run checks the
// heading and then every TSV row against the row source for the same bytes and set.
TEST(Dump, TsvHasTheRowSourcesCellsInEveryCharacterSet) {
  const TempFolder folder;
  for (const std::string start : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", ""}) {
    const std::string bytes = MixedFixture(start);
    const auto file = folder.Write("mixed", bytes);
    for (const NamedSet& set : kEntrySets) {
      const auto result = RunDump({file.string(), "--charset", set.name});
      ASSERT_EQ(result.status, 0) << result.err;
      const auto lines = Lines(result.out);
      // Guards lines[0] on the next line, which would index an empty vector if the program printed
      // nothing.
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0], kHeading);
      EXPECT_EQ(TsvRows(lines), RowSourceRows(bytes, set.encoding)) << set.name;
    }
  }
}

// With no --charset, the program must choose the same encoding as the window. The two UTF-16
// starts give UTF-16; a fixture with no start and a lone "\xFF" byte both give UTF-8.
TEST(Dump, WithoutACharsetUsesTheOneTheWindowSuggests) {
  const TempFolder folder;
  const struct {
    std::string bytes;
    const TextEncoding& encoding;
  } cases[] = {
      {MixedFixture("\xFF\xFE"), Encodings::UTF16()},
      {MixedFixture("\xFE\xFF"), Encodings::UTF16()},
      {MixedFixture(""), Encodings::UTF8()},
      {"\xFF", Encodings::UTF8()},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, so every case reads only its own bytes.
    const auto result = RunDump({folder.Write("file", c.bytes).string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(TsvRows(Lines(result.out)), RowSourceRows(c.bytes, c.encoding));
  }
}

TEST(Dump, CharsetNamesAndAliasesMatchInAnyCase) {
  const TempFolder folder;
  // The first code point of these bytes differs in each set.
  const auto file = folder.Write("telling",
                                 "\x80"
                                 "A");
  // Because the two bytes read differently in each set, this first code point shows which set a
  // name chose. For example, "UTF-16" and "utf-16be" read the pair as one unit, 8041, while
  // "utf-16le" reads it as 4180. Keys are compared case-sensitively, so "UTF8" and "utf8" are
  // separate cases. A key repeated in this initializer keeps only its first value.
  const std::map<std::string, std::string> firstCodePoint{
      {"IS0 Latin 1", "80"},
      {"is0 latin 1", "80"},
      {"latin1", "80"},
      {"ISO-8859-1", "80"},
      // As the README names them.
      {"ISO 8859-1", "80"},
      {"ISO Latin 1", "80"},
      {"latin-1", "80"},
      {"Mac OS Roman", "C4"},
      {"Windows-1252", "20AC"},
      {"MacRoman", "C4"},
      {"macroman", "C4"},
      {"Macintosh", "C4"},
      {"UTF-8", "FFFD"},
      {"utf8", "FFFD"},
      {"UTF-16", "8041"},
      {"Utf16", "8041"},
      {"utf-16", "8041"},
      {"Windows Latin 1", "20AC"},
      {"windows-1252", "20AC"},
      {"CP1252", "20AC"},
      {"mac", "C4"},
      {"UTF8", "FFFD"},
      {"utf-16le", "4180"},
      {"UTF-16LE", "4180"},
      {"utf16le", "4180"},
      {"utf-16be", "8041"},
      {"Utf16BE", "8041"},
      // Any name or alias the converters know, compared as they compare names.
      {"KOI8-R", "2500"},
      {"koi8_r", "2500"},
      {"cp1251", "0402"},
      {"Windows-1251", "0402"},
      {"ibm037", "D8"},
      {"EBCDIC-CP-US", "D8"},
      {"IBM437", "C7"},
      {"cp437", "C7"},
  };
  for (const auto& [name, codePoint] : firstCodePoint) {
    // Uses the --charset=NAME form and JSON output; ContentRows::kCodePoint picks the code point
    // cell from the first row read back.
    const auto result = RunDump({file.string(), "--charset=" + name, "--format", "json"});
    ASSERT_EQ(result.status, 0) << name << ": " << result.err;
    EXPECT_EQ(JsonRows(Lines(result.out)).at(0).cells[ContentRows::kCodePoint], codePoint) << name;
  }
}

// JSON lines parsed back must give the same cells as the row source, for each set and a fixture
// with the first of the starts.
TEST(Dump, JsonLinesReadBackAsTheCells) {
  const TempFolder folder;
  for (const NamedSet& set : kEntrySets) {
    const std::string bytes = MixedFixture("\xEF\xBB\xBF");
    const auto result =
        RunDump({folder.Write("mixed", bytes).string(), "--format", "json", "--charset", set.name});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(JsonRows(Lines(result.out)), RowSourceRows(bytes, set.encoding)) << set.name;
  }
}

// Cuts --from/--count slices out of the full output and expects exactly those rows, after the
// heading for TSV.
TEST(Dump, ASliceIsTheSameRowsOfTheWholeList) {
  const TempFolder folder;
  const std::string bytes = MixedFixture("\xFF\xFE") + std::string(1000, 'x');
  const auto file = folder.Write("long", bytes).string();
  const auto size = static_cast<std::int64_t>(bytes.size());
  for (const char* format : {"tsv", "json"}) {
    // One heading line in TSV, none in JSON; this offsets every row index into whole.
    const int skip = std::string(format) == "tsv" ? 1 : 0;
    const auto whole = Lines(RunDump({file, "--format", format}).out);
    // The full output has one row per input byte plus the heading, so row i sits at whole[skip +
    // i].
    ASSERT_EQ(static_cast<std::int64_t>(whole.size()), size + skip);
    // Starts inside a character, around positions that gain a digit, at the end and past it.
    const std::pair<std::int64_t, std::int64_t> slices[] = {
        {0, 1}, {3, 2}, {9, 3}, {95, 10}, {260, 20}, {998, 5}, {size - 2, 10}, {size, 3}, {7, 0}};
    for (const auto& [from, count] : slices) {
      const auto result = RunDump({file, "--format", format, "--from", std::to_string(from),
                                   "--count", std::to_string(count)});
      ASSERT_EQ(result.status, 0) << result.err;
      // The expected lines start with the heading, if any, since a slice keeps the heading.
      std::vector<std::string> expected(whole.begin(), whole.begin() + skip);
      // Clamps both ends to the row count. For example, {size - 2, 10} expects just the last two
      // rows, while {size, 3} and {7, 0} expect the heading alone.
      const std::int64_t first = std::min(from, size);
      const std::int64_t last = std::min(from + count, size);
      expected.insert(expected.end(), whole.begin() + skip + first, whole.begin() + skip + last);
      EXPECT_EQ(Lines(result.out), expected) << format << " from " << from << " count " << count;
    }
  }
}

// The fixture mixes characters of every length, some of them broken, and is repeated until it
// passes the mebibyte the program reads at once. The slices and a piped read must still match the
// whole-file rows.
TEST(Dump, RowsAcrossTheEdgeOfWhatItReadsAtOnceAreTheRowsOfTheWholeFile) {
  // Characters of every length, broken ones too, over more than the mebibyte read at a time.
  const TempFolder folder;
  std::string bytes;
  while (bytes.size() < (std::size_t{1} << 20) + 100) bytes += MixedFixture("");
  const auto file = folder.Write("large", bytes).string();
  const auto expected = RowSourceRows(bytes, Encodings::UTF8());
  // Both slices of 40 rows start just before 2^20 and cross it: the first covers rows 2^20 - 20 to
  // 2^20 + 19, the second rows 2^20 - 3 to 2^20 + 36.
  for (const std::int64_t from : {(std::int64_t{1} << 20) - 20, (std::int64_t{1} << 20) - 3}) {
    const auto result = RunDump({file, "--from", std::to_string(from), "--count", "40"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(TsvRows(Lines(result.out)),
              std::vector<testing::DumpRow>(expected.begin() + from, expected.begin() + from + 40));
  }
  // A pipe cannot be seeked, so this reads the same bytes as a stream in pieces, across the same
  // boundary.
  const auto piped = testing::RunDumpCommand("cat '" + file + "' | \"$DUMP\"");
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(TsvRows(Lines(piped.out)), expected);
}

// Each case is one character read with --count 1. It checks how the character cell prints in TSV
// and in JSON: backslash is doubled in both, a quote is escaped only in JSON, and controls show as
// their short names.
TEST(Dump, NamesOrEscapesEveryControlCharacter) {
  const TempFolder folder;
  const struct {
    std::string bytes;
    const char* charset;
    std::string tsvCharacter;
    std::string jsonCharacter;
  } cases[] = {
      {"\\", "utf-8", R"(\\)", R"(\\)"},
      {"\"", "utf-8", "\"", R"(\")"},
      // Controls, and bidi controls, which would act on a terminal, by their short names.
      {"\x0B", "utf-8", "(VT)", "(VT)"},
      {"\x0E", "latin1", "(SO)", "(SO)"},
      {"\x1F", "utf-8", "(US)", "(US)"},
      // C1 controls decoded from one byte, from two in UTF-8, from a UTF-16 unit.
      {"\x85", "latin1", "(NEL)", "(NEL)"},
      {"\x9B", "latin1", "(CSI)", "(CSI)"},
      {"\x81", "cp1252", "(HOP)", "(HOP)"},
      {"\xC2\x80", "utf-8", "(PAD)", "(PAD)"},
      {"\xC2\x9F", "utf-8", "(APC)", "(APC)"},
      {std::string("\0\x85", 2), "utf-16", "(NEL)", "(NEL)"},
      {"\xE2\x80\xAE", "utf-8", "(RLO)", "(RLO)"},
      // The bytes of C1 controls inside other characters stay: Å, ¡, U+2085.
      {"\xC3\x85", "utf-8", "\xC3\x85", "\xC3\x85"},
      {"\xC2\xA1", "utf-8", "\xC2\xA1", "\xC2\xA1"},
      {"\xE2\x82\x85", "utf-8", "\xE2\x82\x85", "\xE2\x82\x85"},
  };
  for (const auto& c : cases) {
    const auto file = folder.Write("escape", c.bytes).string();
    const auto tsv = RunDump({file, "--charset", c.charset, "--count", "1"});
    const auto json = RunDump({file, "--charset", c.charset, "--count", "1", "--format", "json"});
    // Exit statuses are never negative, so a sum of zero means both runs succeeded.
    ASSERT_EQ(tsv.status + json.status, 0) << tsv.err << json.err;
    const std::string tsvLine = Lines(tsv.out).at(1);
    // Looks for the cell between two tabs, so a match must be the whole character cell and not
    // part of another column.
    EXPECT_NE(tsvLine.find("\t" + c.tsvCharacter + "\t"), std::string::npos) << tsvLine;
    const std::string jsonLine = Lines(json.out).at(0);
    EXPECT_NE(jsonLine.find(R"("character":")" + c.jsonCharacter + "\","), std::string::npos)
        << jsonLine;
    ExpectNoRawControls(tsvLine);
    ExpectNoRawControls(jsonLine);
  }
}

// A full disk behind standard output, in every task: status 2, never 1, which --check gives for
// a finding, and the reason. A check of a clean file writes nothing but its SARIF log.
TEST(Dump, OutputThatCannotBeWrittenIsStatusTwoAndSaysWhy) {
  const TempFolder folder;
  // Its last byte before the line end is outside ASCII, so the --check tasks have a finding to
  // report.
  const std::string file = folder.Write("latin1.txt", "caf\xE9\n").string();
  // All ASCII; given first to the SARIF task, it makes a run whose only output is the log.
  const std::string clean = folder.Write("clean.txt", "abc\n").string();
  const std::string text = folder
                               .Write("text.txt",
                                      "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                      "e\n")
                               .string();
  // The latin1 file is appended to every task, even --help and --list-charsets. /dev/full makes
  // every write to standard output fail, so each task must exit 2 with this exact single line.
  for (const std::string& task : std::vector<std::string>{
           "", "--summary", "--check", "--check --format github", "--check --format sarif",
           "--check=non-ascii --format json", "--check --format sarif '" + clean + "'",
           "--guess '" + text + "'", "--help", "--list-charsets"}) {
    const auto result =
        testing::RunDumpCommand("\"$DUMP\" " + task + " '" + file + "' > /dev/full");
    EXPECT_EQ(result.status, 2) << task;
    EXPECT_EQ(result.err, "quillet-dump: standard output: No space left on device\n") << task;
  }
}

// Each case gives the arguments, the expected exit status, and substrings expected on standard
// error. Status 1 is for input that cannot be opened or read; status 2 is for bad usage.
TEST(Dump, FailuresExitWithTheirStatusAndSayWhy) {
  const TempFolder folder;
  const std::string file = folder.Write("file", "abc").string();
  const std::string missing = (folder.Path() / "missing").string();
  const std::string folderName = folder.Path().string();
  const std::string usage = "Usage: quillet-dump [OPTION]... [FILE]...";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> said;
  };
  // Status 2 cases must mention the usage line; some also quote the offending word, escaped as
  // names are.
  std::vector<Case> cases = {
      {{missing}, 1, {"quillet-dump: " + missing + ": No such file or directory\n"}},
      {{folderName}, 1, {"quillet-dump: " + folderName + ": Is a directory\n"}},
      // A name that would break the line or drive the terminal is shown escaped.
      {{folderName + "/line\nfeed\x1B[31m\xFF"},
       1,
       {"quillet-dump: " + folderName + "/line\\nfeed\\x1B[31m\\xFF: No such file"}},
      {{file, "--charset", "klingon"}, 2, {"'klingon'", "--list-charsets", usage}},
      {{file, "--charset"}, 2, {usage}},
      {{file, "--bogus"}, 2, {"--bogus", usage}},
      {{file, "--format", "xml"}, 2, {usage}},
      {{file, "--from", "-1"}, 2, {usage}},
      {{file, "--count", "ten"}, 2, {usage}},
      {{file, "--only", "emoji"},
       2,
       {"'emoji'", "invalid, invisible, controls, non-ascii, bidi", usage}},
      {{file, "--only", "invalid,"}, 2, {"not ''", usage}},
      {{file, "--only"}, 2, {usage}},
      {{file, "--names=yes"}, 2, {usage}},
      {{file, "--from", "0x"}, 2, {"'0x'", usage}},
      {{file, "--from", "0x-1"}, 2, {usage}},
      {{file, "--check", "--summary"}, 2, {usage}},
      {{file, "--check", "--only", "invalid"}, 2, {"--check prints no rows", usage}},
      {{file, "--summary", "--from", "1"}, 2, {"--summary prints no rows", usage}},
      {{file, "--check", "--format", "tsv"}, 2, {usage}},
      {{file, "--format", "github"}, 2, {"go with --check", usage}},
      {{file, "--summary", "--format", "sarif"}, 2, {"go with --check", usage}},
      {{file, "--all"}, 2, {"--all goes with --check", usage}},
      {{file, "--check=emoji"}, 2, {"'emoji'", usage}},
      // A space where "=" was meant: the kinds are taken as a file's name, which is told.
      {{"--check", "invalid,controls", file},
       2,
       {"quillet-dump: no such file 'invalid,controls' (did you mean "
        "--check=invalid,controls?)\n"}},
      {{file, "--summary=yes"}, 2, {usage}},
      // What the user typed is shown escaped as names are: it cannot drive the terminal.
      {{file, "--charset=\x1B[2J\xE2\x80\xAE"}, 2, {"'\\x1B[2J\\u202E'", usage}},
      {{file, "--only=\x1B[2J"}, 2, {"'\\x1B[2J'", usage}},
      {{file, "--from", "\x1B[2J"}, 2, {"'\\x1B[2J'", usage}},
      {{file, "--\x1B[2J\xC2\x9B"}, 2, {"'--\\x1B[2J\\xC2\\x9B'", usage}},
      {{folderName + "/back\\x1B"}, 1, {"/back\\\\x1B: No such file"}},
  };
  // Root reads a file whatever its permissions.
  if (::geteuid() != 0) {
    // Made unreadable with no permission bits; the case is added only for non-root users, since
    // root can read it anyway.
    const std::string locked = folder.Write("locked", "abc").string();
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    cases.push_back({{locked}, 1, {"quillet-dump: " + locked + ": Permission denied\n"}});
  }
  // Every failure must leave standard output empty.
  for (const Case& c : cases) {
    const auto result = RunDump(c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    for (const std::string& text : c.said) {
      EXPECT_NE(result.err.find(text), std::string::npos)
          << "'" << text << "' not in: " << result.err;
    }
    // A file error is a single line; usage errors may add the usage text after it.
    if (c.status == 1) {
      EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    }
  }

  // Input that opens but cannot be read, and standard input that cannot be read either.
  const auto unreadable = RunDump({"/proc/self/mem"});
  // /proc/self/mem opens, but reading its byte 0 fails. The message names the byte where reading
  // stopped.
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, "quillet-dump: /proc/self/mem: Input/output error at byte 0\n");
  // The shell opens the folder as standard input, so the failure happens on read and is reported
  // as "standard input".
  const auto folderInput = testing::RunDumpCommand("\"$DUMP\" - <'" + folderName + "'");
  EXPECT_EQ(folderInput.status, 1);
  EXPECT_EQ(folderInput.err, "quillet-dump: standard input: Is a directory\n");
}

// Pipes, "-", /dev/stdin, a redirect and a FIFO must all print the same rows as the regular file.
// A slice from a stream must match the slice from the file.
TEST(Dump, ReadsStandardInputPipesAndDevicesAsFiles) {
  const TempFolder folder;
  const std::string bytes = MixedFixture("\xFF\xFE") + std::string(3000, 'x');
  const std::string file = folder.Write("mixed", bytes).string();
  const std::string fifo = (folder.Path() / "fifo").string();
  const auto whole = Lines(RunDump({file}).out);
  const auto slice = Lines(RunDump({file, "--from", "300", "--count", "40"}).out);
  // One row per byte plus the heading; the slice is the heading plus 40 rows.
  ASSERT_EQ(whole.size(), bytes.size() + 1);
  ASSERT_EQ(slice.size(), 41u);
  // Holds references to whole and slice, which outlive this array.
  const struct {
    std::string command;
    const std::vector<std::string>& expected;
  } cases[] = {
      // The character set is suggested from the first bytes that arrive, as for a file.
      {"cat '" + file + "' | \"$DUMP\"", whole},
      {"cat '" + file + "' | \"$DUMP\" -", whole},
      {"cat '" + file + "' | \"$DUMP\" /dev/stdin", whole},
      {"\"$DUMP\" <'" + file + "'", whole},
      {"mkfifo '" + fifo + "' && { cat '" + file + "' >'" + fifo + "' & \"$DUMP\" '" + fifo +
           "'; }",
       whole},
      // A stream is read up to the start; a regular file, also as standard input, is not.
      {"cat '" + file + "' | \"$DUMP\" --from 300 --count 40", slice},
      {"\"$DUMP\" --from=300 --count=40 - <'" + file + "'", slice},
  };
  // Each command runs in a shell where $DUMP names the program.
  for (const auto& c : cases) {
    const auto result = testing::RunDumpCommand(c.command);
    EXPECT_EQ(result.status, 0) << c.command << ": " << result.err;
    EXPECT_EQ(Lines(result.out), c.expected) << c.command;
    // Removes the FIFO so the next mkfifo can create it; removing a path that does not exist
    // returns false instead of failing.
    std::filesystem::remove(fifo);
  }

  // A device that never ends, up to the rows asked for, and one that is empty.
  EXPECT_EQ(Lines(RunDump({"/dev/zero", "--from", "5", "--count", "2"}).out),
            (std::vector<std::string>{kHeading, "5\t0\t00\t(null)\t00", "6\t0\t00\t(null)\t00"}));
  // An empty input prints the heading and nothing else.
  EXPECT_EQ(RunDump({"/dev/null"}).out, std::string(kHeading) + "\n");
  // A file of /proc, which says it is empty: its own command line, from its second byte.
  const auto proc = RunDump({"/proc/self/cmdline", "--from", "1", "--count", "2"});
  // /proc/self/cmdline of the dump process starts with its own path, so row 1 is the second byte
  // of QUILLET_DUMP, assuming it was run by that path.
  EXPECT_EQ(proc.status, 0) << proc.err;
  const auto lines = Lines(proc.out);
  // The heading plus the two rows asked for.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(TsvRows(lines).at(0).cells[ContentRows::kCharacter],
            std::string(1, std::string(QUILLET_DUMP).at(1)));
}

// Each prefix of bytes, from empty to whole, is read from a file and through a pipe. Every row
// must appear exactly once, even when a character is cut off at the end.
TEST(Dump, GivesEachRowOnceHoweverFewBytesArriveAtATime) {
  const TempFolder folder;
  const std::string bytes =
      "\xEF\xBB\xBF"
      "ab\xC3\xA9\xE2\x82\xAC\x80"
      "z";
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    const std::string start = bytes.substr(0, size);
    const auto file = folder.Write("short", start).string();
    const auto expected = RowSourceRows(start, Encodings::UTF8());
    EXPECT_EQ(TsvRows(Lines(RunDump({file}).out)), expected) << size << " bytes";
    EXPECT_EQ(TsvRows(Lines(testing::RunDumpCommand("cat '" + file + "' | \"$DUMP\"").out)),
              expected)
        << size << " bytes through a pipe";
  }
  // A writer that pauses between pieces of two, one and eight bytes.
  const std::string pieces =
      "{ printf '\\357\\273'; sleep 0.1; printf '\\277'; sleep 0.1; "
      "printf 'ab\\303\\251\\342\\202\\254\\200z'; } | \"$DUMP\"";
  // The printf pieces must give the same bytes as bytes, because the expected rows come from
  // bytes. They arrive as two bytes, then one, then eight, with pauses between.
  EXPECT_EQ(TsvRows(Lines(testing::RunDumpCommand(pieces).out)),
            RowSourceRows(bytes, Encodings::UTF8()));
}

TEST(Dump, WithoutAFileRefusesToReadATerminal) {
  // `script` gives the program a terminal as its standard input.
  const auto result = testing::RunDumpCommand("export DUMP; script -qec '\"$DUMP\"' /dev/null");
  // script records the terminal session on its standard output, so the program's message is
  // searched for in out and not in err.
  EXPECT_EQ(result.status, 2) << result.out << result.err;
  EXPECT_NE(result.out.find("standard input is a terminal"), std::string::npos) << result.out;
}

// Output of 1 MiB of bytes is more than a pipe holds, so the program is still writing when head
// exits after one line. It must still exit 0 and print nothing on standard error.
TEST(Dump, AReaderThatStopsEarlyEndsItQuietly) {
  const TempFolder folder;
  // Far more output than a pipe holds.
  const auto file = folder.Write("big", std::string(1 << 20, '\xC3'));
  const auto status = folder.Path() / "status";
  const auto err = folder.Path() / "err";
  const auto first = folder.Path() / "first";
  // Records the program's own status to a file, since the pipeline's status is head's.
  ASSERT_EQ(
      testing::RunShell("{ \"$DUMP\" '" + file.string() + "' 2>'" + err.string() + "'; echo $? >'" +
                        status.string() + "'; } | head -1 >'" + first.string() + "'"),
      0);
  EXPECT_EQ(testing::ReadFile(status), "0\n");
  EXPECT_EQ(testing::ReadFile(err), "");
  // head kept only the heading, which shows the reader stopped early.
  EXPECT_EQ(testing::ReadFile(first), std::string(kHeading) + "\n");
}

TEST(Dump, HelpExplainsTheOptionsWithExamplesAndVersionSaysTheVersion) {
  const auto help = RunDump({"--help"});
  EXPECT_EQ(help.status, 0);
  // Substrings the help must contain: options, kinds, escape forms and example commands.
  for (const char* text : {"--charset",
                           "--format",
                           "--from",
                           "--count",
                           "--names",
                           "--only",
                           "non-ascii",
                           "invalid",
                           "invisible",
                           "controls",
                           "--version",
                           "\\t",
                           "\\x85",
                           "\\u00HH",
                           "Example",
                           "cp1252",
                           "--only invalid --names",
                           "--only invisible --names",
                           "standard input",
                           "--list-charsets"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  const auto version = RunDump({"--version"});
  EXPECT_EQ(version.status, 0);
  // QUILLET_VERSION must expand to a string literal for this concatenation to compile.
  EXPECT_EQ(version.out, "quillet-dump " QUILLET_VERSION "\n");
}

// The examples that need no file of their own run as written, and print what the help shows.
TEST(Dump, HelpExamplesFromPrintfPrintWhatTheHelpShows) {
  // Help lines that start with "  $ printf " and pipe into quillet-dump are run as shell commands.
  // Their output must equal the indented lines after them, up to the next "  $ " line.
  const std::vector<std::string> help = Lines(RunDump({"--help"}).out);
  int examples = 0;
  for (std::size_t i = 0; i < help.size(); ++i) {
    const std::string& line = help[i];
    // rfind(prefix, 0) == 0 is a starts-with test.
    if (line.rfind("  $ printf ", 0) != 0 || line.find("| quillet-dump") == std::string::npos) {
      continue;
    }
    // Drops the four characters "  $ " so the line runs as a shell command.
    std::string command = line.substr(4);
    // Replaces the first "quillet-dump" in the line, 12 characters long, with the program under
    // test.
    command.replace(command.find("quillet-dump"), 12, "\"$DUMP\"");
    std::vector<std::string> shown;
    for (std::size_t j = i + 1;
         j < help.size() && help[j].rfind("  ", 0) == 0 && help[j].rfind("  $ ", 0) != 0; ++j) {
      shown.push_back(help[j].substr(2));
    }
    EXPECT_EQ(Lines(testing::RunDumpCommand(command).out), shown) << command;
    ++examples;
  }
  // Fails if the help no longer has any example that can be run.
  EXPECT_GE(examples, 1);
}

}  // namespace
}  // namespace quillet
