// quillet-dump in scripts and CI: many files, --check and its exit status, --summary against a
// plain count, positions in hex, the UTF-16 byte order fixed by name, devices, slow pipes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "content/guess/Mojibake.h"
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
  const std::string b = folder.Write("b\ttab\n.txt", second).string();
  const std::string bShown = (folder.Path() / "b\\ttab\\n.txt").string();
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
    EXPECT_EQ(RowsOf(rows, bShown), RowSourceRows(second, Encodings::UTF16())) << format;
  }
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

TEST(DumpCheck, SaysWhatEachFileHoldsAndExitsForCi) {
  const TempFolder folder;
  const std::string clean = folder.Write("clean.csv", "id,name\n1,caf\xC3\xA9\n").string();
  const std::string dirty = folder
                                .Write("dirty.csv",
                                       "a\xE2\x80\x8B"
                                       "b\xE9,\x80\t\xC3")
                                .string();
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
       dirty + ": 3 invalid, first at 5 (a truncated sequence)\n"},
      {dump + "--check '" + clean + "' '" + dirty + "'", 1,
       dirty + ": 3 invalid, first at 5 (a truncated sequence)\n"},
      {dump + "--check=invisible,controls '" + dirty + "'", 1,
       dirty + ": 1 invisible, first at 1 (U+200B ZERO WIDTH SPACE); "
               "1 controls, first at 8 (U+0009 <control-0009>)\n"},
      {dump + "--check=non-ascii '" + clean + "'", 1,
       clean + ": 1 non-ascii, first at 13 (U+00E9 LATIN SMALL LETTER E WITH ACUTE)\n"},
      {dump + "--check=invalid --charset latin1 '" + dirty + "'", 0, ""},
      // Standard input, named or not.
      {"cat '" + dirty + "' | " + dump + "--check", 1,
       "standard input: 3 invalid, first at 5 (a truncated sequence)\n"},
      {"cat '" + clean + "' | " + dump + "--check -", 0, ""},
      // A file that cannot be read outweighs one that has invalid characters.
      {dump + "--check '" + dirty + "' '" + missing + "'", 2,
       dirty + ": 3 invalid, first at 5 (a truncated sequence)\n"},
      {dump + "--check '" + missing + "' '" + clean + "'", 2, ""},
      {dump + "--check --bogus '" + clean + "'", 2, ""},
  };
  for (const Case& c : cases) {
    const auto result = RunDumpCommand(c.command);
    EXPECT_EQ(result.status, c.status) << c.command << ": " << result.err;
    EXPECT_EQ(result.out, c.out) << c.command;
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
    if (invalid || c > 0x7F) count("nonAscii", "firstNonAscii", i);
    if (!invalid && IsInvisibleCharacter(c)) count("invisible", "firstInvisible", i);
    if (!invalid && IsControlCharacter(c)) count("controls", "firstControl", i);
    if (!invalid && c == 0xFEFF && i > 0) count("byteOrderMarks", "firstByteOrderMark", i);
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
  for (const char* key : {"invalid", "nonAscii", "invisible", "controls", "byteOrderMarks",
                          "mojibake", "lf", "crlf", "cr"}) {
    summary[key] = std::to_string(counts[key]);
  }
  for (const char* key : {"firstInvalid", "firstNonAscii", "firstInvisible", "firstControl",
                          "firstByteOrderMark", "firstMojibake"}) {
    summary[key] = firsts.count(key) ? firsts[key] : "null";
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
    std::vector<std::string> arguments{file, "--summary"};
    if (c.option) arguments.insert(arguments.end(), {"--charset", c.option});
    arguments.insert(arguments.end(), {"--format", "json"});
    const auto json = RunDump(arguments);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(Lines(json.out).size(), 1u) << json.out;
    const JsonObject object(Lines(json.out)[0]);
    std::map<std::string, std::string> said;
    for (const auto& [key, value] : object.Values()) {
      // The likely sets have tests of their own.
      if (key == "likelyCharsets") {
        EXPECT_EQ(value.kind, testing::JsonValue::kArray);
        continue;
      }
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
                                         "Invisible",
                                         "First invisible",
                                         "Controls",
                                         "First control",
                                         "Non-ASCII",
                                         "First non-ASCII",
                                         "Byte-order marks",
                                         "First byte-order mark",
                                         "Mojibake",
                                         "First mojibake",
                                         "LF",
                                         "CRLF",
                                         "CR"};
    const std::vector<std::string> keys{"file",
                                        "bytes",
                                        "charset",
                                        "byteOrderMark",
                                        "invalid",
                                        "firstInvalid",
                                        "invisible",
                                        "firstInvisible",
                                        "controls",
                                        "firstControl",
                                        "nonAscii",
                                        "firstNonAscii",
                                        "byteOrderMarks",
                                        "firstByteOrderMark",
                                        "mojibake",
                                        "firstMojibake",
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
    EXPECT_EQ(tsv[0], heading + "\tLikely charsets");
    EXPECT_TRUE(tsv[1].starts_with(line + "\t")) << tsv[1];
  }
  // One line for each file, under one heading, and the heading alone from nothing.
  const auto two = RunDumpCommand("printf 'ab\\r\\n' | \"$DUMP\" --summary /dev/null -");
  EXPECT_EQ(two.status, 0) << two.err;
  const auto lines = Lines(two.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("/dev/null\t0\tUTF-8\tno\t")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("standard input\t4\t")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("\t0\t1\t0\tUTF-8 100")) << lines[2];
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

TEST(DumpStreams, RowsOfASlowPipeShowBeforeItsWriterCloses) {
  const TempFolder folder;
  const auto out = folder.Path() / "out";
  const auto gate = folder.Path() / "gate";
  // The writer holds the pipe open until the test opens the gate, after the rows have come.
  ASSERT_EQ(testing::RunShell("mkfifo '" + gate.string() + "'"), 0);
  const std::string command = "{ printf 'abcdefgh'; read _ <'" + gate.string() +
                              "'; printf 'b'; } | \"$DUMP\" >'" + out.string() + "' &";
  ASSERT_EQ(testing::RunShell(command), 0);
  const std::string early = std::string(kHeading) + "\n0\t97\t61\ta\t61\n";
  std::string seen;
  for (int i = 0; i < 100 && !seen.starts_with(early); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    seen = testing::ReadFile(out);
  }
  EXPECT_TRUE(seen.starts_with(early)) << seen;
  // Rows whose next bytes have not come yet wait for them: five rows of the eight.
  EXPECT_EQ(Lines(seen).size(), 6u) << seen;
  ASSERT_EQ(testing::RunShell("echo >'" + gate.string() + "'"), 0);
  for (int i = 0; i < 100 && Lines(seen).size() < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    seen = testing::ReadFile(out);
  }
  EXPECT_EQ(Lines(seen).size(), 10u) << seen;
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
  const auto summary = RunDump({loop, "--check=invalid,non-ascii"});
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
  EXPECT_EQ(summary.out, loop + ": 1 invalid, first at " + std::to_string(kSize - 1) +
                             " (a continuation byte without a lead byte); 2 non-ascii, first at " +
                             std::to_string(kSize - 4) + " (U+200B ZERO WIDTH SPACE)\n");
}

}  // namespace
}  // namespace quillet
