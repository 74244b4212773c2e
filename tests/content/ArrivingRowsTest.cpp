#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "content/loading/ArrivingRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"

namespace quillet {
namespace {

constexpr std::int64_t kBlock = ArrivedBlocks::kBlock;

// UTF-8 of one to four bytes over the whole file, so characters straddle block edges.
std::string Sample(std::int64_t size) {
  const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80"};
  std::mt19937 random(7);
  std::string bytes;
  while (static_cast<std::int64_t>(bytes.size()) < size) bytes += pieces[random() % 5];
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

TEST(ArrivedBlocks, FindsWhatIsMissingAndHoldsWhatArrived) {
  ArrivedBlocks arrived(5 * kBlock + 10);
  arrived.Mark(kBlock, 3 * kBlock);
  arrived.Mark(5 * kBlock, 5 * kBlock + 10);
  EXPECT_EQ(arrived.ArrivedBytes(), 2 * kBlock + 10);
  EXPECT_TRUE(arrived.Holds(kBlock, 3 * kBlock));
  EXPECT_TRUE(arrived.Holds(5 * kBlock + 9, 5 * kBlock + 100));  // clipped to the file
  EXPECT_FALSE(arrived.Holds(kBlock - 1, kBlock + 1));
  EXPECT_FALSE(arrived.Holds(3 * kBlock - 1, 3 * kBlock + 1));
  EXPECT_EQ(arrived.NextMissing(0), 0);
  EXPECT_EQ(arrived.NextMissing(kBlock + 5), 3 * kBlock);
  EXPECT_EQ(arrived.NextMissing(5 * kBlock), 5 * kBlock + 10);
  EXPECT_EQ(arrived.MissingUntil(3 * kBlock, 100 * kBlock), 5 * kBlock);
  EXPECT_EQ(arrived.MissingUntil(0, kBlock / 2), kBlock / 2);
}

// Blocks arrive out of order into memory that held other bytes before (lead bytes and high
// surrogates, which change the rows before them most). At every step a row either shows exactly
// what the rows of the whole file show, or is pending, and it is pending only near a block not
// read.
TEST(ArrivingRows, ShowRowsOnlyFromBytesThatArrived) {
  const std::int64_t size = 6 * kBlock + 123;
  const std::string bytes = Sample(size);
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
    const SpaceNames names{"space", "nbsp"};
    const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, names);
    std::shared_ptr<ByteBuffer> memory = ByteBuffer::Allocate(static_cast<std::size_t>(size));
    for (std::int64_t i = 0; i < size; ++i) memory->Data()[i] = i % 2 ? 0xD8 : 0xF0;
    std::copy_n(bytes.begin(), 2, memory->Data());  // what the rows are made with
    auto arrived = std::make_shared<ArrivedBlocks>(size);
    const ArrivingRows rows(
        std::make_shared<const ContentRows>(Text::FromBuffer(memory, 0, size), *encoding, names),
        arrived);
    ASSERT_EQ(rows.Count(), size);
    for (const std::int64_t block : {3, 0, 6, 1, 5, 2, 4}) {
      const std::int64_t from = block * kBlock;
      const std::int64_t to = std::min(size, from + kBlock);
      std::copy(bytes.begin() + from, bytes.begin() + to, memory->Data() + from);
      arrived->Mark(from, to);
      for (std::int64_t row = 0; row < size;
           row += row % kBlock < 16 || kBlock - row % kBlock < 16 ? 1 : 97) {
        SCOPED_TRACE(row);
        const bool near = arrived->Holds(row - 9, row + 10);
        EXPECT_EQ(rows.CellText(row, 0).Bytes(), whole.CellText(row, 0).Bytes());
        if (!near) {
          EXPECT_EQ(rows.CellText(row, 1).Bytes(), ArrivingRows::kPending);
          EXPECT_EQ(rows.CellText(row, 3).Bytes(), "");
          EXPECT_FALSE(rows.Tag(row));
          EXPECT_TRUE(rows.CopiedText(row).IsEmpty());
          EXPECT_TRUE(rows.CellTooltip(row, 4).IsEmpty());
          continue;
        }
        for (int column = 1; column < ContentRows::kColumnCount; ++column) {
          EXPECT_EQ(rows.CellText(row, column).Bytes(), whole.CellText(row, column).Bytes());
        }
        EXPECT_EQ(rows.Tag(row), whole.Tag(row));
        EXPECT_EQ(rows.CellTooltip(row, 4).Bytes(), whole.CellTooltip(row, 4).Bytes());
      }
    }
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The same for sets read through their converter, where a row depends on the bytes back to a
// place to start reading: a row shows what the whole file's rows show once the bytes from such
// a place have arrived, and is pending before; never a guess from bytes not there yet.
TEST(ArrivingRows, ShowRowsOfSetsReadThroughTheirConverterOnlyFromBytesThatArrived) {
  std::mt19937 random(3);
  for (const char* name : {"Shift_JIS", "ISO-2022-JP"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = testing::TextIn(encoding, random, 4 * kBlock);
    const auto size = static_cast<std::int64_t>(bytes.size());
    const SpaceNames names{"space", "nbsp"};
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, names);
    std::shared_ptr<ByteBuffer> memory = ByteBuffer::Allocate(static_cast<std::size_t>(size));
    // Lead bytes and escapes where nothing arrived yet, which would change the rows after them.
    for (std::int64_t i = 0; i < size; ++i) memory->Data()[i] = i % 3 ? 0x81 : 0x1B;
    auto arrived = std::make_shared<ArrivedBlocks>(size);
    const ArrivingRows rows(
        std::make_shared<const ContentRows>(Text::FromBuffer(memory, 0, size), encoding, names),
        arrived);
    const std::int64_t blocks = (size + kBlock - 1) / kBlock;
    std::vector<std::int64_t> order(blocks);
    for (std::int64_t i = 0; i < blocks; ++i) order[i] = (i * 3 + 2) % blocks;
    for (const std::int64_t block : order) {
      const std::int64_t from = block * kBlock;
      const std::int64_t to = std::min(size, from + kBlock);
      std::copy(bytes.begin() + from, bytes.begin() + to, memory->Data() + from);
      arrived->Mark(from, to);
      std::int64_t shown = 0;
      for (std::int64_t row = 0; row < size; row += 1 + random() % 40) {
        if (rows.CellText(row, ContentRows::kDecimal).Bytes() == ArrivingRows::kPending) continue;
        ++shown;
        ASSERT_TRUE(arrived->Holds(row, row + 1)) << name << " row " << row;
        for (int column = 1; column < ContentRows::kColumnCount; ++column) {
          ASSERT_EQ(rows.CellText(row, column).Bytes(), whole.CellText(row, column).Bytes())
              << name << " row " << row;
        }
        ASSERT_EQ(rows.Tag(row), whole.Tag(row)) << name << " row " << row;
      }
      // Sets without state read from the first byte that starts a character whatever is before
      // it, so a block shows as it arrives; sets with state wait for the bytes before.
      if (!encoding.Stateful()) {
        EXPECT_GT(shown, 0) << name;
      }
    }
    // Once all arrived, all show.
    EXPECT_EQ(rows.CellText(size - 1, ContentRows::kDecimal).Bytes(),
              whole.CellText(size - 1, ContentRows::kDecimal).Bytes());
  }
}

}  // namespace
}  // namespace quillet
