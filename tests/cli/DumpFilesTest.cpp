// quillet-dump in scripts and CI: many files, --check and its exit status, --summary against a
// plain count, positions in hex, the UTF-16 byte order fixed by name, any set the converters
// know and their list, devices, slow pipes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "cli/CharsetNames.h"
#include "content/guess/Mojibake.h"
#include "content/search/CharacterKinds.h"
#include "platform/text/UnicodeCharacters.h"
#include "tests/cli/DumpOutput.h"
#include "tests/cli/DumpRunner.h"
#include "tests/content/ReferenceRows.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::DumpRow;
using testing::JsonObject;
using testing::JsonRows;
using testing::Lines;
using testing::RowSourceRows;
using testing::RunDump;
using testing::RunDumpCommand;
using testing::TempFolder;
using testing::TsvRows;

const char* const kHeading = "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)";

// The rows of `file` among rows of many files, without their file.
std::vector<DumpRow> RowsOf(const std::vector<DumpRow>& rows, const std::string& file) {
  std::vector<DumpRow> of;
  for (DumpRow row : rows) {
    if (row.file != file) continue;
    row.file.reset();
    of.push_back(row);
  }
  return of;
}

TEST(DumpFiles, EachRowSaysItsFileAndAFileThatFailsLeavesTheOthers) {
  const TempFolder folder;
  const std::string first = testing::MixedFixture("\xEF\xBB\xBF");
  const std::string second(
      "\xFF\xFE"
      "a\0\xAD\0",
      6);
  const std::string a = folder.Write("a.txt", first).string();
  // A tab, a line feed and a right-to-left override, which would show the name backwards.
  const std::string b = folder.Write("b\ttab\n\u202E.txt", second).string();
  const std::string bShown = (folder.Path() / "b\\ttab\\n\\u202E.txt").string();
  const std::string missing = (folder.Path() / "missing").string();
  for (const char* format : {"tsv", "json"}) {
    const auto result = RunDump({a, missing, b, "--format", format});
    EXPECT_EQ(result.status, 1) << format;
    EXPECT_EQ(result.err, "quillet-dump: " + missing + ": No such file or directory\n");
    const auto lines = Lines(result.out);
    ASSERT_FALSE(lines.empty());
    const bool json = std::string(format) == "json";
    const auto rows = json ? JsonRows(lines) : TsvRows(lines);
    if (!json) {
      EXPECT_EQ(lines[0], std::string("File\t") + kHeading);
    }
    EXPECT_EQ(rows.size(), first.size() + second.size()) << format;
    EXPECT_EQ(RowsOf(rows, a), RowSourceRows(first, Encodings::UTF8())) << format;
    // JSON gives the name's own characters back; TSV shows it escaped. Neither writes the
    // override itself.
    EXPECT_EQ(RowsOf(rows, json ? b : bShown), RowSourceRows(second, Encodings::UTF16())) << format;
    EXPECT_EQ(result.out.find("\u202E"), std::string::npos) << format;
  }
  // A name that is no UTF-8 has no characters to give: JSON gives its escaped form, and says so.
  const std::string latin1 = folder.Write("caf\xE9.txt", "a").string();
  const auto escaped = RunDump({latin1, a, "--format", "json", "--count", "1"});
  const std::string expected = "{\"file\":\"" + latin1.substr(0, latin1.size() - 5) +
                               "\\\\xE9.txt\",\"fileEscaped\":true,\"position\":0,";
  EXPECT_TRUE(escaped.out.starts_with(expected)) << escaped.out;
  // Standard input among files, by its name; --count and --only hold for each file.
  const auto mixed = RunDumpCommand("printf 'x\\200' | \"$DUMP\" --only invalid --count 1 '" + a +
                                    "' - '" + a + "' </dev/stdin");
  EXPECT_EQ(mixed.status, 0) << mixed.err;
  const auto rows = TsvRows(Lines(mixed.out));
  ASSERT_EQ(rows.size(), 3u) << mixed.out;
  EXPECT_EQ(rows[1].file, "standard input");
  EXPECT_EQ(rows[1].cells[0], "1");
  EXPECT_EQ(rows[2].file, a);
}

TEST(DumpCheck, SaysWhereEachKindFirstIsAsCompilersDoAndExitsForCi) {
  const TempFolder folder;
  const std::string clean = folder.Write("clean.csv", "id,name\n1,caf\xC3\xA9\n").string();
  const std::string dirty = folder
                                .Write("dirty.csv",
                                       "a\xE2\x80\x8B"
                                       "b\xE9,\x80\t\xC3")
                                .string();
  // Line ends and tabs are no finding; a mark that starts a file neither.
  const std::string marked =
      folder.Write("marked.csv", "\xEF\xBB\xBFid\tname\r\n1\tx\r\n").string();
  const std::string utf16 =
      folder.Write("utf16.csv", std::string("\xFF\xFEi\0d\0\r\0\n\0", 10)).string();
  const std::string lines =
      folder.Write("lines.txt", "one\ntwo\r\n\x1B\xE2\x80\xAE\xE2\x80\xAC").string();
  const std::string missing = (folder.Path() / "missing.csv").string();
  struct Case {
    std::string command;
    int status;
    std::string out;
  };
  const std::string dump = "\"$DUMP\" ";
  const Case cases[] = {
      {dump + "--check '" + clean + "'", 0, ""},
      {dump + "--check '" + dirty + "'", 1,
       dirty + ":1:4: 3 invalid, first at byte 5 (a truncated sequence)\n"},
      {dump + "--check '" + clean + "' '" + dirty + "'", 1,
       dirty + ":1:4: 3 invalid, first at byte 5 (a truncated sequence)\n"},
      {dump + "--check=invisible,controls,bidi '" + dirty + "' '" + lines + "'", 1,
       dirty + ":1:2: 1 invisible, first at byte 1 (U+200B ZERO WIDTH SPACE)\n" + lines +
           ":3:1: 3 invisible, first at byte 9 (U+001B <control-001B>)\n" + lines +
           ":3:1: 1 control, first at byte 9 (U+001B <control-001B>)\n" + lines +
           ":3:2: 2 bidi controls, first at byte 10 (U+202E RIGHT-TO-LEFT OVERRIDE)\n"},
      {dump + "--check=non-ascii '" + clean + "'", 1,
       clean + ":2:6: 1 non-ASCII, first at byte 13 (U+00E9 LATIN SMALL LETTER E WITH ACUTE)\n"},
      {dump + "--check=invalid,invisible,controls,bidi '" + marked + "' '" + utf16 + "'", 0, ""},
      {dump + "--check=invalid --charset latin1 '" + dirty + "'", 0, ""},
      // Standard input, named or not.
      {"cat '" + dirty + "' | " + dump + "--check", 1,
       "standard input:1:4: 3 invalid, first at byte 5 (a truncated sequence)\n"},
      {"cat '" + clean + "' | " + dump + "--check -", 0, ""},
      // A file that cannot be read outweighs one that has invalid characters.
      {dump + "--check '" + dirty + "' '" + missing + "'", 2,
       dirty + ":1:4: 3 invalid, first at byte 5 (a truncated sequence)\n"},
      {dump + "--check '" + missing + "' '" + clean + "'", 2, ""},
      {dump + "--check --bogus '" + clean + "'", 2, ""},
      // Every one, in the order of the file.
      {dump + "--check=invalid,bidi --all '" + dirty + "' '" + lines + "'", 1,
       dirty + ":1:4: invalid at byte 5 (a truncated sequence)\n" + dirty +
           ":1:6: invalid at byte 7 (a continuation byte without a lead byte)\n" + dirty +
           ":1:8: invalid at byte 9 (a truncated sequence)\n" + lines +
           ":3:2: bidi control at byte 10 (U+202E RIGHT-TO-LEFT OVERRIDE)\n" + lines +
           ":3:3: bidi control at byte 13 (U+202C POP DIRECTIONAL FORMATTING)\n"},
      {dump + "--check --format json '" + dirty + "'", 1,
       R"({"file":")" + dirty +
           R"(","kind":"invalid","count":3,"line":1,"column":4,"position":5,"length":1,)"
           R"("description":"a truncated sequence"})"
           "\n"},
  };
  for (const Case& c : cases) {
    const auto result = RunDumpCommand(c.command);
    EXPECT_EQ(result.status, c.status) << c.command << ": " << result.err;
    EXPECT_EQ(result.out, c.out) << c.command;
  }
}

// Annotations name the file and place as GitHub reads them; no byte of a file's name ends the
// command or starts another.
TEST(DumpCheck, WritesGithubAnnotationsWhateverTheFileIsNamed) {
  const TempFolder folder;
  const std::string hostile = folder.Write("a,b:c%d\n::error::x.txt", "ok\n\xFF").string();
  const std::string shown = (folder.Path() / "a%2Cb%3Ac%25d\\n%3A%3Aerror%3A%3Ax.txt").string();
  const auto result = RunDump({"--check", "--format", "github", hostile});
  EXPECT_EQ(result.status, 1) << result.err;
  std::string expectedFile;
  for (const char c : (folder.Path() / "").string()) {
    expectedFile += c == ':'   ? std::string("%3A")
                    : c == ',' ? std::string("%2C")
                               : std::string(1, c);
  }
  EXPECT_EQ(result.out, "::error file=" + expectedFile +
                            "a%2Cb%3Ac%25d\\n%3A%3Aerror%3A%3Ax.txt,line=2,col=1,title=Invalid::"
                            "1 invalid, first at byte 3 (a byte never used in UTF-8)\n");
  EXPECT_EQ(Lines(result.out).size(), 1u);
}

// A bidi control that its line leaves open, as in reordered source code, says so in its name.
TEST(DumpOnly, NamesABidiControlItsLineLeavesOpen) {
  const auto result = RunDumpCommand(
      "printf 'a\\342\\200\\256b\\342\\200\\254c\\n\\342\\200\\256x\\n' | "
      "\"$DUMP\" --only bidi --names --format json");
  const auto rows = JsonRows(Lines(result.out));
  std::vector<std::string> names;
  for (const DumpRow& row : rows) {
    if (row.name && !row.name->empty()) names.push_back(*row.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"RIGHT-TO-LEFT OVERRIDE", "POP DIRECTIONAL FORMATTING",
                                             "RIGHT-TO-LEFT OVERRIDE (unpaired)"}));
}

// --all lists a kind's first characters and says how many more there are.
TEST(DumpCheck, AllStopsListingAKindAtItsCapWithANote) {
  const TempFolder folder;
  const std::string many = folder.Write("many.txt", std::string(1500, '\xFF')).string();
  const auto text = RunDump({"--check", "--all", many});
  EXPECT_EQ(text.status, 1);
  const auto lines = Lines(text.out);
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[999], many + ":1:1000: invalid at byte 999 (a byte never used in UTF-8)");
  EXPECT_EQ(lines[1000],
            many + ": 500 more invalid not listed (--all lists the first 1000 of each kind)");
  // Where only findings may go, the note goes to standard error.
  const auto json = RunDump({"--check", "--all", "--format", "json", many});
  EXPECT_EQ(Lines(json.out).size(), 1000u);
  EXPECT_EQ(json.err,
            "quillet-dump: " + many +
                ": 500 more invalid not listed (--all lists the first 1000 of each kind)\n");
}

// --all finds what the first of each kind finds, mojibake included, in every format: a run is
// told by the characters around it, not by one alone.
TEST(DumpCheck, AllFindsEveryKindTheFirstsFindInEveryFormat) {
  const TempFolder folder;
  const std::string file = folder
                               .Write("every.txt",
                                      "Caf\xC3\x83\xC2\xA9\n"
                                      "a\xE2\x80\x8B"
                                      "b\x1B\xE2\x80\xAE\xFF\n")
                               .string();
  const std::string kinds = "--check=invalid,invisible,controls,non-ascii,bidi,mojibake";
  // Kind, line, column and byte of each finding, from JSON Lines.
  const auto places = [](const std::string& out, bool firstOnly) {
    std::vector<std::string> seen;
    for (const std::string& line : Lines(out)) {
      const JsonObject object(line);
      const std::string place = object.At("kind").text + " " + object.At("line").text + ":" +
                                object.At("column").text + " " + object.At("position").text;
      if (!firstOnly || std::find_if(seen.begin(), seen.end(), [&](const std::string& s) {
                          return s.starts_with(object.At("kind").text + " ");
                        }) == seen.end()) {
        seen.push_back(place);
      }
    }
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  const auto firsts = RunDump({kinds, "--format", "json", file});
  const auto every = RunDump({kinds, "--all", "--format", "json", file});
  EXPECT_EQ(every.status, 1);
  EXPECT_EQ(places(every.out, true), places(firsts.out, false));
  EXPECT_NE(every.out.find(R"("kind":"mojibake","count":1,"line":1,"column":4,"position":3)"),
            std::string::npos)
      << every.out;
  for (const char* format : {"tsv", "github", "sarif"}) {
    std::vector<std::string> arguments{"--check=mojibake", "--all", file};
    if (std::string(format) != "tsv") arguments.insert(arguments.end(), {"--format", format});
    const auto result = RunDump(arguments);
    EXPECT_EQ(result.status, 1) << format;
    EXPECT_NE(result.out.find("mojibake: \xC3\xA9 (U+00E9)"), std::string::npos)
        << format << ": " << result.out;
  }
}

// Places and kinds as an editor and a reader of the text see them: escape sequences take no
// column, the gaps written between words are not invisible, and a run at the file's first byte
// says what it was.
TEST(DumpCheck, PlacesAndKindsAreWhatAnEditorAndAReaderSee) {
  const auto escaped = RunDumpCommand(
      "printf 'ab\\033$B%%3\\033(Bc\\200\\n' | \"$DUMP\" --charset ISO-2022-JP --check");
  EXPECT_EQ(escaped.status, 1) << escaped.err;
  EXPECT_TRUE(escaped.out.starts_with("standard input:1:5: 1 invalid, first at byte 11"))
      << escaped.out;
  const auto gaps = RunDumpCommand(
      "printf '\\346\\227\\245\\343\\200\\200\\351\\207\\221 "
      "100\\302\\240km \\302\\253\\342\\200\\257oui\\342\\200\\257\\302\\273\\n' | "
      "\"$DUMP\" --check=invisible");
  EXPECT_EQ(gaps.status, 0) << gaps.out;
  const auto first = RunDumpCommand(
      "printf '\\303\\203\\302\\251t\\303\\203\\302\\251\\n' | "
      "\"$DUMP\" --names --only mojibake --format json");
  const auto rows = JsonRows(Lines(first.out));
  ASSERT_EQ(rows.size(), 8u) << first.out;
  for (const std::size_t row : {0, 4}) {
    EXPECT_NE(rows[row].name->find(" · mojibake: \xC3\xA9 (U+00E9)"), std::string::npos)
        << *rows[row].name;
  }
}

// What --summary says of `bytes`, counted by a plain loop over the rows of the reference decoder
// and over the code units for the line ends, as the keys of its JSON.
std::map<std::string, std::string> PlainSummary(const std::string& bytes,
                                                const TextEncoding& encoding,
                                                const std::string& charset) {
  const auto rows = testing::ReferenceRowsFor(bytes, encoding);
  std::map<std::string, std::uint64_t> counts;
  std::map<std::string, std::string> firsts;
  const auto count = [&](const char* kind, const char* first, std::size_t row) {
    if (counts[kind]++ == 0) firsts[first] = std::to_string(row);
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].tag) continue;
    const char32_t c = rows[i].codePoint;
    const bool invalid = rows[i].invalid;
    if (invalid) count("invalid", "firstInvalid", i);
    const bool mark = !invalid && c == 0xFEFF && i == 0;
    if (invalid || (c > 0x7F && !mark)) count("nonAscii", "firstNonAscii", i);
    const bool layout = c == '\t' || c == '\n' || c == '\r';
    if (!invalid && !mark && IsInvisibleKind(c)) count("invisible", "firstInvisible", i);
    if (!invalid && IsControlCharacter(c) && !layout) count("controls", "firstControl", i);
    if (!invalid && c == 0xFEFF && i > 0) count("byteOrderMarks", "firstByteOrderMark", i);
    if (!invalid && ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
                     c == 0x200F || c == 0x061C)) {
      count("bidi", "firstBidi", i);
    }
    const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (encoding.GetKind() == TextEncoding::Kind::UTF8 &&
        MojibakeAt(begin, begin + i, begin + bytes.size()).Found()) {
      count("mojibake", "firstMojibake", i);
    }
  }
  std::vector<unsigned> units;
  const bool utf16 = encoding.GetKind() == TextEncoding::Kind::UTF16;
  const bool low = bytes.starts_with("\xFF\xFE");
  for (std::size_t i = 0; i < bytes.size(); i += utf16 ? 2 : 1) {
    const auto byte = [&](std::size_t at) {
      return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0xFFu;
    };
    units.push_back(!utf16 ? byte(i)
                    : low  ? byte(i) | byte(i + 1) << 8
                           : byte(i) << 8 | byte(i + 1));
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == '\r' && i + 1 < units.size() && units[i + 1] == '\n') {
      ++counts["crlf"];
      ++i;
    } else if (units[i] == '\r' || units[i] == '\n') {
      ++counts[units[i] == '\r' ? "cr" : "lf"];
    }
  }
  std::map<std::string, std::string> summary{
      {"bytes", std::to_string(bytes.size())},
      {"charset", charset},
      {"byteOrderMark",
       !rows.empty() && !rows[0].invalid && rows[0].codePoint == 0xFEFF ? "true" : "false"}};
  for (const char* key : {"invalid", "nonAscii", "invisible", "controls", "byteOrderMarks", "bidi",
                          "mojibake", "lf", "crlf", "cr"}) {
    summary[key] = std::to_string(counts[key]);
  }
  // The line of a position: 1 + the line ends before it, a CRLF one.
  const auto lineOf = [&](const std::string& position) {
    std::size_t line = 1;
    const std::size_t end = std::stoul(position) / (utf16 ? 2 : 1);
    for (std::size_t i = 0; i < end && i < units.size(); ++i) {
      const bool pairStart = units[i] == '\r' && i + 1 < units.size() && units[i + 1] == '\n';
      line += units[i] == '\n' || (units[i] == '\r' && !pairStart);
    }
    return std::to_string(line);
  };
  for (const char* key : {"firstInvalid", "firstNonAscii", "firstInvisible", "firstControl",
                          "firstByteOrderMark", "firstBidi", "firstMojibake"}) {
    summary[key] = firsts.count(key) ? firsts[key] : "null";
    summary[key + std::string("Line")] = firsts.count(key) ? lineOf(firsts[key]) : "null";
  }
  return summary;
}

TEST(DumpSummary, CountsWhatAPlainLoopCountsInTsvAndJson) {
  const TempFolder folder;
  std::string large;
  while (large.size() < (std::size_t{3} << 19)) large += testing::MixedFixture("") + "\r\n\r";
  const struct {
    std::string bytes;
    const char* option;  // --charset, or none
    const TextEncoding& encoding;
    const char* charset;
  } cases[] = {
      {testing::MixedFixture("\xEF\xBB\xBF") + "a\r\nb\rc\n\r", nullptr, Encodings::UTF8(),
       "UTF-8"},
      {testing::MixedFixture("\xFF\xFE") + "\r\0\n\0", nullptr, Encodings::UTF16(), "UTF-16LE"},
      {testing::MixedFixture("\xFE\xFF") + "\r", nullptr, Encodings::UTF16(), "UTF-16BE"},
      {testing::MixedFixture(""), "latin1", Encodings::ISOLatin1(), "ISO-8859-1"},
      {testing::MixedFixture("\r\n"), "cp1252", Encodings::WindowsLatin1(), "windows-1252"},
      {testing::MixedFixture("\n"), "macintosh", Encodings::MacRoman(), "macintosh"},
      // Over more than is read at once, with a CRLF across the edge of what is.
      {large, nullptr, Encodings::UTF8(), "UTF-8"},
      {"", nullptr, Encodings::UTF8(), "UTF-8"},
  };
  for (const auto& c : cases) {
    const std::string file = folder.Write("summed", c.bytes).string();
    auto expected = PlainSummary(c.bytes, c.encoding, c.charset);
    // The fixtures hold every byte value, NUL too: binary, unless read as text.
    std::vector<std::string> arguments{file, "--summary", "--binary-files=text"};
    if (c.option) arguments.insert(arguments.end(), {"--charset", c.option});
    arguments.insert(arguments.end(), {"--format", "json"});
    const auto json = RunDump(arguments);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(Lines(json.out).size(), 1u) << json.out;
    const JsonObject object(Lines(json.out)[0]);
    std::map<std::string, std::string> said;
    for (const auto& [key, value] : object.Values()) {
      // The likely sets and the declared one have tests of their own.
      if (key == "likelyCharsets") {
        EXPECT_EQ(value.kind, testing::JsonValue::kArray);
        continue;
      }
      if (key == "declaredCharset") continue;
      const bool text = key == "file" || key == "charset";
      EXPECT_EQ(value.kind, text                     ? testing::JsonValue::kString
                            : key == "byteOrderMark" ? testing::JsonValue::kBoolean
                            : value.text == "null"   ? testing::JsonValue::kNull
                                                     : testing::JsonValue::kNumber)
          << key;
      said[key] = value.text;
    }
    EXPECT_EQ(said["file"], file);
    said.erase("file");
    EXPECT_EQ(said, expected) << c.charset;

    // TSV: the same values under a heading, a first position empty when there is none.
    arguments.resize(arguments.size() - 2);
    const auto tsv = Lines(RunDump(arguments).out);
    ASSERT_EQ(tsv.size(), 2u);
    const std::vector<std::string> names{"File",
                                         "Bytes",
                                         "Charset",
                                         "Byte-order mark",
                                         "Invalid",
                                         "First invalid",
                                         "First invalid line",
                                         "Invisible",
                                         "First invisible",
                                         "First invisible line",
                                         "Controls",
                                         "First control",
                                         "First control line",
                                         "Non-ASCII",
                                         "First non-ASCII",
                                         "First non-ASCII line",
                                         "Byte-order marks",
                                         "First byte-order mark",
                                         "First byte-order mark line",
                                         "Bidi controls",
                                         "First bidi control",
                                         "First bidi control line",
                                         "Mojibake",
                                         "First mojibake",
                                         "First mojibake line",
                                         "LF",
                                         "CRLF",
                                         "CR"};
    const std::vector<std::string> keys{"file",
                                        "bytes",
                                        "charset",
                                        "byteOrderMark",
                                        "invalid",
                                        "firstInvalid",
                                        "firstInvalidLine",
                                        "invisible",
                                        "firstInvisible",
                                        "firstInvisibleLine",
                                        "controls",
                                        "firstControl",
                                        "firstControlLine",
                                        "nonAscii",
                                        "firstNonAscii",
                                        "firstNonAsciiLine",
                                        "byteOrderMarks",
                                        "firstByteOrderMark",
                                        "firstByteOrderMarkLine",
                                        "bidi",
                                        "firstBidi",
                                        "firstBidiLine",
                                        "mojibake",
                                        "firstMojibake",
                                        "firstMojibakeLine",
                                        "lf",
                                        "crlf",
                                        "cr"};
    std::string heading;
    std::string line = file;
    for (std::size_t i = 0; i < names.size(); ++i) {
      heading += (i ? "\t" : "") + names[i];
      if (i == 0) continue;
      const std::string value = expected[keys[i]];
      line += "\t" + (value == "null"    ? ""
                      : value == "true"  ? "yes"
                      : value == "false" ? "no"
                                         : value);
    }
    EXPECT_EQ(tsv[0], heading + "\tLikely charsets\tDeclared charset");
    EXPECT_TRUE(tsv[1].starts_with(line + "\t")) << tsv[1];
  }
  // One line for each file, under one heading, and the heading alone from nothing.
  const auto two = RunDumpCommand("printf 'ab\\r\\n' | \"$DUMP\" --summary /dev/null -");
  EXPECT_EQ(two.status, 0) << two.err;
  const auto lines = Lines(two.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("/dev/null\t0\tUTF-8\tno\t")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("standard input\t4\t")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("\t0\t1\t0\tUTF-8 100\t")) << lines[2];
}

TEST(DumpPositions, TakeHexAndPastTheEndPrintTheHeadingAlone) {
  const TempFolder folder;
  const std::string file = folder.Write("file", std::string(300, 'x') + "\xC3\xA9").string();
  const auto decimal = RunDump({file, "--from", "256", "--count", "16"});
  ASSERT_EQ(decimal.status, 0);
  ASSERT_EQ(Lines(decimal.out).size(), 17u);
  for (const auto& [from, count] :
       {std::pair{"0x100", "0x10"}, std::pair{"0X100", "0x0010"}, std::pair{"0x100", "16"}}) {
    const auto hex = RunDump({file, "--from", from, "--count", count});
    EXPECT_EQ(hex.status, 0) << hex.err;
    EXPECT_EQ(hex.out, decimal.out) << from << " " << count;
  }
  const std::string heading = std::string(kHeading) + "\n";
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{file, "--from", "302"},
                                             {file, "--from", "0x7FFFFFFFFFFFFFFF"},
                                             {"/proc/cpuinfo", "--from", "9223372036854775807"},
                                             {"/dev/null", "--from", "1000"},
                                             {file, "/dev/null", "--from", "1000000"}}) {
    const auto result = RunDump(arguments);
    EXPECT_EQ(result.status, 0) << arguments[0] << ": " << result.err;
    EXPECT_EQ(result.out, arguments.size() == 4 ? "File\t" + heading : heading) << arguments[0];
  }
  // A device that never ends ends at the largest position.
  const auto last = RunDump({"/dev/zero", "--from", "9223372036854775805"});
  EXPECT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(Lines(last.out),
            (std::vector<std::string>{kHeading, "9223372036854775805\t0\t00\t(null)\t00",
                                      "9223372036854775806\t0\t00\t(null)\t00"}));
}

TEST(DumpCharsets, Utf16LeAndBeFixTheByteOrderWhateverTheFirstBytesSay) {
  const TempFolder folder;
  const struct {
    std::string bytes;
    const char* charset;
    std::vector<std::string> codePoints;  // of the rows that start characters
    std::string firstCharacter;
  } cases[] = {
      {std::string("A\0\xAD\0", 4), "utf-16le", {"41", "AD"}, "A"},
      {std::string("A\0\xAD\0", 4), "UTF-16", {"4100", "AD00"}, "\xE4\x84\x80"},
      {std::string("\0A\0\xAD", 4), "utf-16be", {"41", "AD"}, "A"},
      {std::string("\xFF\xFE"
                   "A\0",
                   4),
       "UTF-16LE",
       {"FEFF", "41"},
       "UTF-16LE BOM"},
      {std::string("\xFE\xFF\0A", 4), "utf-16be", {"FEFF", "41"}, "UTF-16BE BOM"},
      // A mark that disagrees is a character like any other: U+FFFE, a noncharacter, by its
      // code point.
      {std::string("\xFE\xFF\0A", 4), "utf-16le", {"FFFE", "4100"}, "(U+FFFE)"},
      {std::string("\xFF\xFE"
                   "A\0",
                   4),
       "utf16be",
       {"FFFE", "4100"},
       "(U+FFFE)"},
  };
  for (const auto& c : cases) {
    const auto file = folder.Write("utf16", c.bytes).string();
    const auto result = RunDump({file, "--charset", c.charset, "--format", "json"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> codePoints;
    const auto rows = JsonRows(Lines(result.out));
    for (const DumpRow& row : rows) {
      if (!row.continuation) codePoints.push_back(row.cells[ContentRows::kCodePoint]);
    }
    EXPECT_EQ(codePoints, c.codePoints) << c.charset;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].cells[ContentRows::kCharacter], c.firstCharacter) << c.charset;
  }
}

// The list names every set --charset takes, each name reading its own set; "UTF-16LE" and
// "UTF-16BE" read UTF-16 in their byte order, as they always did.
TEST(DumpCharsets, TheListNamesEverySetEachNameReadsAndItsAliases) {
  const auto result = RunDump({"--list-charsets"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = Lines(result.out);
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines[0], "Name\tAliases\tStateful");
  std::map<std::string, std::pair<std::string, std::string>> listed;  // aliases, stateful
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
    ASSERT_EQ(line.find('\t', second + 1), std::string::npos) << line;
    const std::string name = line.substr(0, first);
    listed[name] = {line.substr(first + 1, second - first - 1), line.substr(second + 1)};
    const auto named = CharsetNamed(name);
    ASSERT_TRUE(named) << name;
    if (!named->lowByteFirst) {
      EXPECT_EQ(named->encoding->InternetName(), name);
    }
  }
  const std::pair<const char*, const char*> stateful[] = {
      {"Shift_JIS", "no"}, {"GB18030", "no"}, {"Big5", "no"},         {"EUC-KR", "no"},
      {"KOI8-R", "no"},    {"IBM037", "no"},  {"ISO-2022-JP", "yes"}, {"UTF-8", "no"},
  };
  for (const auto& [name, flag] : stateful) {
    ASSERT_TRUE(listed.contains(name)) << name;
    EXPECT_EQ(listed[name].second, flag) << name;
  }
  EXPECT_NE(listed["Shift_JIS"].first.find("windows-31j"), std::string::npos);
}

// A text in a multi-byte set and one in EBCDIC.
struct SetSamples {
  explicit SetSamples(const TempFolder& folder)
      : japanese(folder.Write("sjis.csv", std::string("ab\x85\x40") + "c").string()),
        ebcdic(folder.Write("ebcdic.txt", "\xC8\x51\x25").string()) {}
  std::string japanese;  // "ab", a double byte Shift_JIS leaves unassigned, "c"
  std::string ebcdic;    // "Hé\n" in IBM037
};

// A multi-byte set and an EBCDIC one, named in any case, go through the same rows as the others:
// the rows, --check's exit status and --summary's name of the set.
TEST(DumpCharsets, RowsCheckAndSummaryReadAnySetNamed) {
  const TempFolder folder;
  const SetSamples samples(folder);
  const std::string& japanese = samples.japanese;
  const std::string& ebcdic = samples.ebcdic;

  const auto rows = RunDump({"--charset", "IBM037", ebcdic});
  ASSERT_EQ(rows.status, 0) << rows.err;
  std::vector<std::string> codePoints;
  for (const DumpRow& row : TsvRows(Lines(rows.out))) {
    codePoints.push_back(row.cells[ContentRows::kCodePoint]);
  }
  EXPECT_EQ(codePoints, (std::vector<std::string>{"48", "E9", "0A"}));
  EXPECT_EQ(RunDump({"--check", "--charset", "ebcdic-cp-us", ebcdic}).status, 0);

  const struct {
    std::string file;
    const char* charset;
    const char* name;
    const char* bytes;
  } summaries[] = {{japanese, "Shift_JIS", "Shift_JIS", "5"}, {ebcdic, "cp037", "IBM037", "3"}};
  for (const auto& s : summaries) {
    const auto summary = RunDump({"--summary", "--format", "json", "--charset", s.charset, s.file});
    ASSERT_EQ(summary.status, 0) << summary.err;
    const JsonObject object(Lines(summary.out).at(0));
    EXPECT_EQ(object.At("charset").text, s.name);
    EXPECT_EQ(object.At("bytes").text, s.bytes);
  }
}

// A sequence a set maps to two code points (Japanese EBCDIC EC B5: ka and the combining
// semi-voiced mark) shows both in its code-point cell as the window shows it, in TSV and JSON, in
// the set with shifts and the one without, and after the plain ka (44 86) so that no
// kept row of ka stands in for it.
TEST(DumpCharsets, ACharacterOfTwoCodePointsWritesBoth) {
  const TempFolder folder;
  const struct {
    const char* charset;
    std::string bytes;
    const char* row;  // of the character
  } cases[] = {{"ibm-1390", std::string("\x0E\x44\x86\xEC\xB5\x0F", 6), "3"},
               {"ibm-16684", "\x44\x86\xEC\xB5", "2"}};
  for (const auto& c : cases) {
    const std::string file = folder.Write(std::string(c.charset) + ".txt", c.bytes).string();
    for (const char* format : {"tsv", "json"}) {
      for (const bool names : {false, true}) {
        std::vector<std::string> arguments{"--charset", c.charset, "--format", format, file};
        if (names) arguments.push_back("--names");
        const auto result = RunDump(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const bool json = std::string(format) == "json";
        const std::string expected =
            json ? "\"position\":" + std::string(c.row) +
                       ",\"decimal\":236,\"hex\":\"EC\","
                       "\"character\":\"\u304B\u309A\",\"codepoint\":\"304B 309A\""
                 : std::string(c.row) + "\t236\tEC\t\u304B\u309A\t304B 309A";
        EXPECT_NE(result.out.find(expected), std::string::npos)
            << c.charset << ' ' << format << (names ? " with names" : "") << '\n'
            << result.out;
      }
    }
  }
}

// --only and --check find a character by what it is in the set, not by its first byte: a double
// byte of Shift_JIS whose first byte is no ASCII one, and an EBCDIC letter whose byte is below 80.
// Both hold however the double byte groups: it is one non-ASCII piece from its first byte on.
TEST(DumpCharsets, OnlyAndCheckFindNonAsciiCharactersInMultiByteAndEbcdicSets) {
  const TempFolder folder;
  const SetSamples samples(folder);
  const std::string& japanese = samples.japanese;
  const std::string& ebcdic = samples.ebcdic;
  const struct {
    std::string file;
    const char* charset;
    const char* position;
    const char* column;
  } cases[] = {{japanese, "SJIS", "2", "3"}, {ebcdic, "ibm037", "1", "2"}};
  for (const auto& c : cases) {
    const auto check = RunDump({"--check=non-ascii", "--charset", c.charset, c.file});
    EXPECT_EQ(check.status, 1) << c.charset << ": " << check.err;
    EXPECT_TRUE(check.out.starts_with(c.file + ":1:" + c.column + ": 1 non-ASCII, first at byte " +
                                      c.position + " ("))
        << check.out;
    const auto only = RunDump({"--only", "non-ascii", "--charset", c.charset, c.file});
    ASSERT_EQ(only.status, 0) << only.err;
    const auto found = TsvRows(Lines(only.out));
    ASSERT_FALSE(found.empty()) << c.charset;
    EXPECT_EQ(found[0].cells[ContentRows::kPosition], c.position);
  }
}

// What `out` holds once it has `lines` lines, or after ten seconds.
std::string LinesWritten(const std::filesystem::path& out, std::size_t lines) {
  std::string seen;
  for (int i = 0; i < 100 && Lines(seen).size() < lines; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    seen = testing::ReadFile(out);
  }
  return seen;
}

// The output is a file, not a terminal; the writer holds the pipe open until the test opens the
// gate, after the rows have come.
TEST(DumpStreams, RowsOfASlowPipeShowBeforeItsWriterCloses) {
  const TempFolder folder;
  const auto out = folder.Path() / "out";
  const auto gate = folder.Path() / "gate";
  ASSERT_EQ(testing::RunShell("mkfifo '" + gate.string() + "'"), 0);
  // With `pause`, the writer waits a while before it closes the pipe.
  const auto writeHeld = [&](const std::string& first, const std::string& then,
                             const std::string& options, bool pause = false) {
    const std::string command = "{ printf '" + first + "'; read _ <'" + gate.string() +
                                "'; printf '" + then + "';" + (pause ? " sleep 1;" : "") +
                                " } | \"$DUMP\" " + options + " >'" + out.string() + "' &";
    ASSERT_EQ(testing::RunShell(command), 0);
  };
  const auto openGate = [&] { ASSERT_EQ(testing::RunShell("echo >'" + gate.string() + "'"), 0); };

  // Every row of what has come, though the next bytes have not.
  writeHeld("abcdefgh", "b", "");
  std::string seen = LinesWritten(out, 9);
  EXPECT_EQ(Lines(seen).size(), 9u) << seen;
  EXPECT_TRUE(seen.ends_with("7\t104\t68\th\t68\n")) << seen;
  openGate();
  EXPECT_EQ(Lines(LinesWritten(out, 10)).size(), 10u);

  // A line of three bytes with an invalid one, as a log being followed gives it.
  writeHeld("A\\377\\n", "", "--only invalid");
  seen = LinesWritten(out, 2);
  EXPECT_EQ(seen, std::string(kHeading) + "\n1\t255\tFF\t\xEF\xBF\xBD\tFFFD\n");
  openGate();

  // A character cut in two by the writer waits for its end, and is no invalid one.
  writeHeld("a\\303", "\\251", "");
  seen = LinesWritten(out, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(testing::ReadFile(out), std::string(kHeading) + "\n0\t97\t61\ta\t61\n");
  openGate();
  seen = LinesWritten(out, 4);
  EXPECT_EQ(Lines(seen).size(), 4u) << seen;
  EXPECT_TRUE(seen.ends_with("1\t195\tC3\t\xC3\xA9\tE9\n2\t169\tA9\t\t\xE2\xA6\x99\xE2\xA6\x99\n"))
      << seen;

  // In sets read through their converter: the rows of every character that has come, what is
  // cut waiting for its end, and the last bytes once the writer closes, as a whole read has them.
  struct Held {
    const char* set;
    const char* first;
    const char* then;
    const char* rowsBefore;  // the character cells before the writer goes on
    const char* rowsAfter;
    std::size_t rows;  // in all
    bool pause;        // the last bytes come a while before the end
  };
  const Held held[] = {
      {"sjis", "ab\\202\\240", "c", "a b \xE3\x81\x82 ", "a b \xE3\x81\x82  c", 5, false},
      {"sjis", "a\\202", "\\240", "a", "a \xE3\x81\x82 ", 3, false},
      {"gb18030", "a\\201\\060\\201", "\\060", "a", "a (PAD)   ", 5, false},
      {"iso-2022-jp", "a\\033$B0B", "\\033(B", "a (escape ESC $ B)   \xE5\xAE\x89 ",
       "a (escape ESC $ B)   \xE5\xAE\x89  (escape ESC ( B)  ", 9, false},
      // Bytes that only shift, alone in what has come, then the end.
      {"iso-2022-jp", "a\\033$B0B", "\\033(B", "a (escape ESC $ B)   \xE5\xAE\x89 ",
       "a (escape ESC $ B)   \xE5\xAE\x89  (escape ESC ( B)  ", 9, true},
      // HZ reads "~" alone as nothing yet: "~~" is a tilde, "~{" a shift.
      {"hz", "a~", "~", "a", "a ~ ", 3, false},
      // A surrogate pair cut after the high one and a byte of the low one, in either order.
      {"utf-16le", "a\\000\\075\\330\\000", "\\336b\\000", "a ", "a  \xF0\x9F\x98\x80    b ", 8,
       false},
      {"utf-16be", "\\000a\\330\\075\\336", "\\000\\000b", "a ", "a  \xF0\x9F\x98\x80    b ", 8,
       true},
  };
  for (const Held& h : held) {
    writeHeld(h.first, h.then, std::string("--charset ") + h.set, h.pause);
    const auto characters = [](const std::string& written) {
      std::string cells;
      for (const std::string& line : Lines(written)) {
        if (line.starts_with("Position")) continue;
        const auto tab = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
        if (!cells.empty()) cells += ' ';
        cells += line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
      }
      return cells;
    };
    LinesWritten(out, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(characters(testing::ReadFile(out)), h.rowsBefore) << h.set << " " << h.first;
    openGate();
    EXPECT_EQ(characters(LinesWritten(out, h.rows + 1)), h.rowsAfter) << h.set << " " << h.first;
  }
}

// The sectors the kernel read from a block device so far.
std::uint64_t SectorsRead(const std::string& device) {
  std::ifstream stat("/sys/block/" + std::filesystem::path(device).filename().string() + "/stat");
  std::uint64_t reads = 0;
  std::uint64_t merged = 0;
  std::uint64_t sectors = 0;
  stat >> reads >> merged >> sectors;
  return sectors;
}

TEST(DumpDevices, FromMovesStraightToItsPositionInABlockDevice) {
  if (::geteuid() != 0 || testing::RunShell("losetup -f >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs root and a free loop device";
  }
  const TempFolder folder;
  constexpr std::int64_t kSize = std::int64_t{64} << 20;
  const auto image = folder.Path() / "image";
  {
    std::ofstream file(image, std::ios::binary);
    file.seekp(kSize - 4);
    file.write("\xE2\x80\x8B\x80", 4);
  }
  const auto device = RunDumpCommand("losetup -f --show '" + image.string() + "'");
  ASSERT_EQ(device.status, 0) << device.err;
  const std::string loop = Lines(device.out).at(0);
  const std::uint64_t before = SectorsRead(loop);
  const auto result =
      RunDump({loop, "--from", std::to_string(kSize - 5), "--names", "--format", "json"});
  const std::uint64_t read = SectorsRead(loop) - before;
  // Zeros but for the last bytes: binary, unless read as text.
  const auto summary = RunDump({loop, "--check=invalid,non-ascii", "--binary-files=text"});
  testing::RunShell("losetup -d " + loop);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = JsonRows(Lines(result.out));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].cells[0], std::to_string(kSize - 4));
  EXPECT_EQ(rows[1].name, "ZERO WIDTH SPACE");
  EXPECT_EQ(rows[4].name, "invalid: a continuation byte without a lead byte");
  // A megabyte or two around the position, not the 64 MiB before it.
  EXPECT_LT(read * 512, std::uint64_t{8} << 20);
  EXPECT_EQ(summary.status, 1);
  EXPECT_EQ(summary.out, loop + ":1:" + std::to_string(kSize - 2) + ": 1 invalid, first at byte " +
                             std::to_string(kSize - 1) +
                             " (a continuation byte without a lead byte)\n" + loop +
                             ":1:" + std::to_string(kSize - 3) + ": 2 non-ASCII, first at byte " +
                             std::to_string(kSize - 4) + " (U+200B ZERO WIDTH SPACE)\n");
}

}  // namespace
}  // namespace quillet
