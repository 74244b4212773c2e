// Reading a file a slice at a time gives the rows of the whole file, from any start.
#include <gtest/gtest.h>

#include <random>

#include "content/loading/SliceReader.h"
#include "content/search/KindCounts.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

using Cells = std::vector<std::string>;

Cells RowCells(const ContentRows& rows, RowIndex row) {
  Cells cells;
  for (int column = 0; column < ContentRows::kColumnCount; ++column) {
    cells.emplace_back(rows.CellText(row, column).Bytes());
  }
  return cells;
}

// The rows from `from` on, read from `path` in slices of `sliceBytes`.
std::vector<Cells> RowsBySlices(const std::filesystem::path& path, std::size_t sliceBytes,
                                RowIndex from, const TextEncoding& encoding) {
  ByteSource source = ByteSource::Open(path);
  SliceReader reader(source, sliceBytes);
  reader.SkipTo(std::max<RowIndex>(from - ContentRows::kLookBack, 0));
  std::vector<Cells> cells;
  while (std::optional<FileSlice> slice = reader.Next()) {
    const ContentRows rows(std::move(*slice), encoding, kNames);
    for (RowIndex row = std::max(from, rows.FirstRow()); row < rows.Count(); ++row) {
      cells.push_back(RowCells(rows, row));
    }
  }
  return cells;
}

TEST(SliceReader, GivesTheRowsOfTheWholeFileFromAnyStart) {
  const testing::TempFolder folder;
  std::mt19937 random(3);
  std::string bytes(3000, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  bytes.replace(0, 2, "\xFF\xFE");
  const auto path = folder.Write("random", bytes);
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
    const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    for (const std::size_t sliceBytes : {12, 13, 1000}) {
      for (const RowIndex from : {0, 1, 2, 3, 4, 5, 997, 2999, 3000, 5000}) {
        std::vector<Cells> expected;
        for (RowIndex row = from; row < whole.Count(); ++row)
          expected.push_back(RowCells(whole, row));
        EXPECT_EQ(RowsBySlices(path, sliceBytes, from, *encoding), expected)
            << encoding->InternetName() << " in slices of " << sliceBytes << " from " << from;
      }
    }
  }
}

// A mojibake run is told from the runs around it: slices carry enough bytes either side that
// runs cut by their edges are counted, and found first, as in the whole file.
TEST(SliceReader, TellsTheKindsAtItsEdgesAsTheWholeFileDoes) {
  const testing::TempFolder folder;
  std::string bytes;
  for (int line = 0; bytes.size() < 20000; ++line) {
    // "Привет" read as Mac OS Roman, "été" read as Windows-1252 twice, and clean text between.
    bytes += line % 3 ? "–ü—Ä–∏–≤–µ—Ç –ü—Ä–∏–≤–µ—Ç " : "ÃƒÂ©tÃƒÂ© Größe ";
    bytes += std::string(line % 7, 'x') + "\n";
  }
  const auto path = folder.Write("mojibake", bytes);
  const ContentRows whole(Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kNames);
  KindCounts expected;
  CountKinds(whole, 0, whole.Count(), expected);
  ASSERT_GT(expected.mojibake.characters, 1000u);
  for (std::size_t sliceBytes = 600; sliceBytes < 700; sliceBytes += 7) {
    ByteSource source = ByteSource::Open(path);
    SliceReader reader(source, sliceBytes);
    KindCounts sliced;
    while (std::optional<FileSlice> slice = reader.Next()) {
      const ContentRows rows(std::move(*slice), Encodings::UTF8(), kNames);
      CountKinds(rows, rows.FirstRow(), rows.Count(), sliced);
    }
    EXPECT_EQ(sliced.mojibake, expected.mojibake) << "in slices of " << sliceBytes;
    EXPECT_EQ(sliced.nonAscii, expected.nonAscii) << "in slices of " << sliceBytes;
  }
}

TEST(SliceReader, ReadsTheFirstBytesFirst) {
  const testing::TempFolder folder;
  for (const std::string bytes : {"", "\xFE", "\xFF\xFE",
                                  "\xFE\xFF"
                                  "abc"}) {
    ByteSource source = ByteSource::Open(folder.Write("start", bytes));
    const SliceReader reader(source, 64);
    EXPECT_EQ(reader.Start().Bytes(), bytes.substr(0, 2));
  }
}

}  // namespace
}  // namespace quillet
