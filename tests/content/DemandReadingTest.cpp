// A file read where it is needed: the rows a block at a time in the window's cache, and the rows
// a stretch at a time for a find or a count, against the rows of the whole file in memory.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "content/loading/ArrivingRows.h"
#include "content/loading/BlockStarts.h"
#include "content/loading/DemandRows.h"
#include "content/loading/FileRowSource.h"
#include "content/search/CountJob.h"
#include "content/search/FindJob.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::TempFolder;

constexpr std::int64_t kBlock = BlockCache::kBlock;
const SpaceNames kNames{"space", "nbsp"};

// UTF-8 of one to four bytes, invalid bytes, invisible and control characters and byte-order
// marks over the whole file, so that characters straddle the edges of blocks and of a job's
// chunks.
std::string Sample(std::int64_t size) {
  const std::string pieces[] = {"a",    "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                "\x80", "\x01",     "\xE2\x80\x8B", "\xEF\xBB\xBF",
                                "\xD8", "\n"};
  std::mt19937 random(11);
  std::string bytes;
  while (std::ssize(bytes) < size) bytes += pieces[random() % std::size(pieces)];
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

std::shared_ptr<const DemandFile> OpenOnDemand(const std::filesystem::path& path) {
  return std::make_shared<const DemandFile>(BinaryStream::Open(FolderItem(path)));
}

std::shared_ptr<BlockCache> CacheOf(const std::filesystem::path& path, std::int64_t capacity) {
  std::string shortfall;
  auto reservation = MemoryReservation::Take(static_cast<std::uint64_t>(capacity), shortfall);
  if (!reservation) throw std::runtime_error(shortfall);
  return std::make_shared<BlockCache>(OpenOnDemand(path), capacity, std::move(*reservation));
}

// Asks for the block of `row` until it is in.
std::shared_ptr<const BlockCache::Block> WaitForBlock(BlockCache& cache, std::int64_t row) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (auto block = cache.Find(row)) return block;
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

template <class Job>
void WaitFor(const Job& job) {
  while (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Rows around the edges of blocks show, once read, exactly what the rows of the whole file show,
// tooltips included; before, they are pending, their positions shown.
TEST(DemandRows, ShowTheRowsOfTheWholeFileOnceTheirBlockIsRead) {
  TempFolder folder;
  const std::string bytes = Sample(3 * kBlock + 77);
  const auto path = folder.Write("sample.bin", bytes);
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
    const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    const auto cache = CacheOf(path, 8 * kBlock);
    const DemandRows rows(cache, *encoding, kNames, false);
    ASSERT_EQ(rows.Count(), std::ssize(bytes));
    EXPECT_EQ(rows.CellText(kBlock + 5, ContentRows::kPosition).Bytes(),
              std::to_string(kBlock + 5));
    // The first question about a block asks for it: it is pending then.
    EXPECT_EQ(rows.CellText(kBlock + 5, ContentRows::kDecimal).Bytes(), "…");
    for (const std::int64_t edge :
         {std::int64_t{0}, kBlock, 2 * kBlock, 3 * kBlock, rows.Count()}) {
      for (std::int64_t row = std::max<std::int64_t>(edge - 6, 0);
           row < std::min(edge + 6, rows.Count()); ++row) {
        ASSERT_NE(WaitForBlock(*cache, row), nullptr) << "row " << row << " never read";
        for (int column = 0; column < ContentRows::kColumnCount; ++column) {
          ASSERT_EQ(rows.CellText(row, column).Bytes(), whole.CellText(row, column).Bytes())
              << encoding->InternetName() << " row " << row << " column " << column;
          ASSERT_EQ(rows.CellTooltip(row, column).Bytes(), whole.CellTooltip(row, column).Bytes());
        }
        ASSERT_EQ(rows.Tag(row), whole.Tag(row));
        ASSERT_EQ(rows.CopiedText(row).Bytes(), whole.CopiedText(row).Bytes());
      }
    }
  }
}

// The cache keeps what its memory holds, giving up the block used least recently; one given
// up is read again when asked for.
TEST(BlockCache, KeepsAtMostItsMemoryAndGivesUpTheLeastRecentlyUsed) {
  TempFolder folder;
  const std::string bytes = Sample(4 * kBlock);
  const auto cache =
      CacheOf(folder.Write("sample.bin", bytes), 2 * kBlock + 4 * ContentRows::kReach);
  const auto first = WaitForBlock(*cache, 10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->base, 0);
  EXPECT_EQ(first->bytes.Bytes(), bytes.substr(0, kBlock + ContentRows::kReach));
  const auto second = WaitForBlock(*cache, 2 * kBlock);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->base, 2 * kBlock - ContentRows::kReach);
  EXPECT_EQ(second->bytes.Bytes(),
            bytes.substr(2 * kBlock - ContentRows::kReach, kBlock + 2 * ContentRows::kReach));
  ASSERT_NE(cache->Find(0), nullptr);  // used last: kept
  ASSERT_NE(WaitForBlock(*cache, 3 * kBlock), nullptr);
  EXPECT_EQ(cache->Arrivals(), 3u);
  EXPECT_NE(cache->Find(5), nullptr);
  EXPECT_EQ(cache->Find(2 * kBlock), nullptr) << "the block used least recently was kept";
  EXPECT_NE(WaitForBlock(*cache, 2 * kBlock), nullptr);
}

// Finds and counts over stretches read from the file find and count what they do over the
// whole file in memory, also for matches across the edges of their chunks.
TEST(FileRowSource, FindsAndCountsAsTheRowsInMemoryDo) {
  TempFolder folder;
  std::string bytes = Sample(3 * kJobChunkRows + 5);
  const std::string needle =
      "\xF0\x9F\x98\x80"
      "ZZ\xE2\x80\x8B"
      " zebras, more zebras";
  bytes.replace(static_cast<std::size_t>(kJobChunkRows) - 3, needle.size(), needle);
  bytes.replace(static_cast<std::size_t>(2 * kJobChunkRows) - 5, needle.size(), needle);
  const auto path = folder.Write("sample.bin", bytes);
  const auto onDemand =
      std::make_shared<FileRowSource>(OpenOnDemand(path), Encodings::UTF8(), kNames, false);
  const auto held = std::make_shared<HeldRows>(std::make_shared<const ContentRows>(
      Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kNames));
  ASSERT_EQ(onDemand->Count(), held->Count());

  const FindTarget targets[] = {{kInvalid | kInvisible, "", std::nullopt},
                                {kByteOrderMark, "", std::nullopt},
                                {0, "ZZ\xE2\x80\x8B", std::nullopt},
                                {0, "", U'\U0001F600'},
                                {.foldedText = *FoldedTextOf("\xF0\x9F\x98\x80zz\xE2\x80\x8B"
                                                             " ZEBRAS, MORE ZEBRAS")}};
  const RowIndex starts[] = {0, kJobChunkRows - 2, 2 * kJobChunkRows - 4, held->Count()};
  for (const FindTarget& target : targets) {
    for (const RowIndex start : starts) {
      for (const FindDirection direction : {FindDirection::kForward, FindDirection::kBackward}) {
        FindJob expected(held, target, start, direction);
        FindJob found(onDemand, target, start, direction);
        WaitFor(expected);
        WaitFor(found);
        EXPECT_EQ(found.Outcome().match, expected.Outcome().match)
            << "from " << start
            << (direction == FindDirection::kForward ? " forward" : " backward");
        EXPECT_EQ(found.Outcome().wrapped, expected.Outcome().wrapped);
        EXPECT_TRUE(found.Outcome().failure.empty());
      }
    }
  }

  CountJob expected(held);
  CountJob counted(onDemand);
  WaitFor(expected);
  WaitFor(counted);
  const KindCounts a = counted.Counts(), b = expected.Counts();
  EXPECT_EQ(a.invalid, b.invalid);
  EXPECT_EQ(a.invisible, b.invisible);
  EXPECT_EQ(a.controls, b.controls);
  EXPECT_EQ(a.nonAscii, b.nonAscii);
  EXPECT_EQ(a.byteOrderMarks, b.byteOrderMarks);
  EXPECT_GT(a.invalid.characters, 0u);
}

// A file that shrinks after it was opened is read no further than its end, and the reads say
// it changed; a find over it then stops and says why: it would find in neither version.
TEST(DemandFile, TellsAChangeFoundByARead) {
  TempFolder folder;
  const auto path = folder.Write("shrinking.bin", Sample(2 * kBlock));
  const auto file = OpenOnDemand(path);
  EXPECT_EQ(file->Read(kBlock, kBlock + 4).ByteCount(), 4);
  EXPECT_FALSE(file->Changed());
  std::filesystem::resize_file(path, kBlock + 2);
  EXPECT_EQ(file->Read(kBlock, kBlock + 4).ByteCount(), 2);
  EXPECT_TRUE(file->Changed());
  EXPECT_EQ(file->Length(), 2 * kBlock) << "the size it had when opened";
  const auto rows = std::make_shared<FileRowSource>(file, Encodings::UTF8(), kNames, false);
  FindJob job(rows, {0, "never there", std::nullopt}, 0, FindDirection::kForward);
  WaitFor(job);
  EXPECT_FALSE(job.Outcome().match);
  EXPECT_EQ(job.Outcome().failure, "Stopped: the file changed after it was opened");
}

// A rewrite in place that sets the modification time back, as touch -r does after it: the next
// read says the file changed, and Go to shows no byte of the new version beside the old.
TEST(DemandFile, TellsARewriteThatKeepsTheSizeAndTime) {
  TempFolder folder;
  const auto path = folder.Write("rewritten.bin", Sample(2 * kBlock));
  const auto file = OpenOnDemand(path);
  EXPECT_EQ(file->Read(0, 4).ByteCount(), 4);
  const auto modified = std::filesystem::last_write_time(path);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << "XXXX";
  std::filesystem::last_write_time(path, modified);
  EXPECT_EQ(file->Read(kBlock, kBlock + 4).ByteCount(), 4);
  EXPECT_TRUE(file->Changed());
}

// While nothing is read, the cache still watches the file.
TEST(BlockCache, TellsAFileThatChangesWhileNothingIsRead) {
  TempFolder folder;
  const auto path = folder.Write("sample.bin", Sample(2 * kBlock));
  const auto cache = CacheOf(path, 4 * kBlock);
  ASSERT_NE(WaitForBlock(*cache, 0), nullptr);
  EXPECT_FALSE(cache->File()->Changed());
  std::filesystem::resize_file(path, kBlock);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!cache->File()->Changed() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(cache->File()->Changed());
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// In a set read through its converter, the rows of a block go on from those of the block before,
// and a job's stretches from the stretch before: at the edges of blocks and of stretches the
// rows are those of the whole file, or pending while the block before is read.
TEST(DemandReading, SetsReadThroughTheirConverterReadAcrossBlocksAsTheWholeFile) {
  const TempFolder folder;
  std::mt19937 random(5);
  for (const char* name : {"Shift_JIS", "ISO-2022-JP"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = testing::TextIn(encoding, random, 3 * kBlock + 1000);
    const auto path = folder.Write("text", bytes);
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
    const auto cache = CacheOf(path, 8 * kBlock);
    const DemandRows rows(cache, encoding, kNames, false);
    for (std::int64_t block = 0; block * kBlock < std::ssize(bytes); ++block) {
      ASSERT_NE(WaitForBlock(*cache, block * kBlock), nullptr);
      // In order, as a reader scrolling down goes: each block goes on from the one before.
      for (std::int64_t row = std::max<std::int64_t>(block * kBlock - 30, 0);
           row < std::min<std::int64_t>(block * kBlock + 30, std::ssize(bytes)); ++row) {
        for (int column = 1; column < ContentRows::kColumnCount; ++column) {
          ASSERT_EQ(rows.CellText(row, column).Bytes(), whole.CellText(row, column).Bytes())
              << name << " row " << row;
        }
      }
    }
    const FileRowSource source(OpenOnDemand(path), encoding, kNames, false);
    for (std::int64_t at = 0; at < std::ssize(bytes); at += 100'000) {
      const auto stretch = source.RowsFor(at, at + 100'000);
      ASSERT_LE(stretch->FirstRow(), at) << name;
      for (std::int64_t row = at; row < std::min<std::int64_t>(at + 100'000, stretch->Count());
           row += 1 + random() % 7) {
        ASSERT_EQ(stretch->Tag(row), whole.Tag(row)) << name << " row " << row;
        ASSERT_EQ(stretch->CharacterAt(row).codePoint, whole.CharacterAt(row).codePoint)
            << name << " row " << row;
      }
    }
  }
}

// Files whose rows far in depend on bytes far before them: in ISO-2022-JP and ibm-930 only the
// first bytes set the state, and in Shift_JIS a run of double-byte characters whose every byte
// may also lead one has no byte where reading may start afresh.
std::vector<std::pair<const char*, std::string>> FilesReadOnlyFromTheStart(std::int64_t size) {
  std::mt19937 random(13);
  const auto pairs = [&](std::string bytes, int first, int last) {
    while (std::ssize(bytes) < size) {
      bytes += static_cast<char>(first + random() % (last - first + 1));
      bytes += static_cast<char>(first + random() % (last - first + 1));
    }
    return bytes;
  };
  return {{"ISO-2022-JP", pairs("\x1B$B", 0x30, 0x4E)},
          {"ibm-930", pairs("\x0E", 0x45, 0x4F)},
          {"Shift_JIS", pairs("", 0x89, 0x9F)}};
}

// In a set read through its converter, the rows of a block far from those before it in the
// cache are pending until a read in order (the count) passes it; from then on they are the
// rows of the whole file, however far in, also in a file so large that places are kept only
// every few blocks.
TEST(DemandReading, RowsFarInAreKnownOnceTheCountHasPassedThem) {
  const TempFolder folder;
  const std::int64_t size = 6 * kBlock + 1000;
  for (const auto& [name, bytes] : FilesReadOnlyFromTheStart(size)) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const auto path = folder.Write("text", bytes);
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
    for (const std::int64_t stride : {1, 4}) {
      SCOPED_TRACE(std::string(name) + ", a place every " + std::to_string(stride) + " blocks");
      const auto starts = std::make_shared<BlockStarts>(
          encoding, stride == 1 ? size : stride * BlockStarts::kMostPlaces * kBlock);
      ASSERT_EQ(starts->Stride(), stride);
      const auto cache = CacheOf(path, 8 * kBlock);
      const DemandRows rows(cache, encoding, kNames, false, starts);
      const std::int64_t far = 6 * kBlock + 500;
      for (std::int64_t block = 3; block <= 6; ++block) {
        ASSERT_NE(WaitForBlock(*cache, block * kBlock), nullptr);
      }
      EXPECT_EQ(rows.CellText(far, ContentRows::kDecimal).Bytes(), ArrivingRows::kPending);

      CountJob count(
          std::make_shared<FileRowSource>(OpenOnDemand(path), encoding, kNames, false, starts));
      WaitFor(count);
      for (std::int64_t block = 0; block <= 6; ++block) {
        ASSERT_NE(WaitForBlock(*cache, block * kBlock), nullptr);
      }
      EXPECT_EQ(rows.CellText(far, ContentRows::kCharacter).Bytes(),
                whole.CellText(far, ContentRows::kCharacter).Bytes());
      // Straight to each block, as End or Go to goes, with none of the rows made on the way.
      for (std::int64_t block = 6; block >= 1; --block) {
        const DemandRows jumped(cache, encoding, kNames, false, starts);
        for (std::int64_t row = block * kBlock - 20; row < block * kBlock + 20; ++row) {
          for (int column = 1; column < ContentRows::kColumnCount; ++column) {
            ASSERT_EQ(jumped.CellText(row, column).Bytes(), whole.CellText(row, column).Bytes())
                << "row " << row;
          }
        }
      }
    }
  }
}

// In a set with state a stretch of the file reads only on from the stretches before it: a find
// from the middle of the file, either way, finds what it finds in the whole file in memory.
TEST(DemandReading, FindsInASetWithStateFromAnywhereAsTheWholeFile) {
  const TempFolder folder;
  std::mt19937 random(7);
  const TextEncoding& encoding = *CharsetCatalogue::Find("ISO-2022-JP");
  const std::string bytes = testing::TextIn(encoding, random, 2 * kJobChunkRows, false);
  const auto path = folder.Write("text", bytes);
  const auto whole =
      std::make_shared<const ContentRows>(Text::FromBytes(bytes, nullptr), encoding, kNames);
  const auto held = std::make_shared<HeldRows>(whole);
  const auto onDemand =
      std::make_shared<FileRowSource>(OpenOnDemand(path), encoding, kNames, false);
  // Two characters met in the middle of the file.
  RowIndex row = whole->CharacterAt(kJobChunkRows + kJobChunkRows / 2).first;
  const auto isKanaOrKanji = [](char32_t codePoint) {
    return codePoint >= 0x3040 && codePoint < 0xA000;
  };
  const auto nextIsKanaOrKanji = [&](RowIndex at) {
    return isKanaOrKanji(whole->CharacterAt(at + whole->CharacterAt(at).length).codePoint);
  };
  while (!isKanaOrKanji(whole->CharacterAt(row).codePoint) || !nextIsKanaOrKanji(row)) {
    row += whole->CharacterAt(row).length;
  }
  const CharacterSpan first = whole->CharacterAt(row);
  const CharacterSpan second = whole->CharacterAt(row + first.length);
  std::string text;
  Encodings::UTF8().Encode(first.codePoint, text);
  Encodings::UTF8().Encode(second.codePoint, text);
  FindTarget byCodePoint, byText;
  byCodePoint.codePoint = first.codePoint;
  byText.foldedText = *FoldedTextOf(text);
  for (const FindTarget& target : {byCodePoint, byText}) {
    for (const RowIndex start : {RowIndex{0}, row + 1, held->Count()}) {
      for (const FindDirection direction : {FindDirection::kForward, FindDirection::kBackward}) {
        FindJob expected(held, target, start, direction);
        FindJob found(onDemand, target, start, direction);
        WaitFor(expected);
        WaitFor(found);
        ASSERT_TRUE(expected.Outcome().match);
        EXPECT_EQ(found.Outcome().match, expected.Outcome().match)
            << "from " << start
            << (direction == FindDirection::kForward ? " forward" : " backward");
        EXPECT_EQ(found.Outcome().wrapped, expected.Outcome().wrapped);
      }
    }
  }
}

}  // namespace
}  // namespace quillet
