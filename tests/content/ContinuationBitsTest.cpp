/*
 * Tests ContinuationBits against plain byte-by-byte reference rules for UTF-8 and for UTF-16 in
 * both byte orders, on crafted, patterned and random bytes. Each input is read three ways: the
 * bits from ForUTF8 or ForUTF16 are compared byte by byte through IsContinuation with the
 * reference, and MemoryBytes is checked against one 8-byte word for each started 64 bytes. Further
 * tests check RunAfter against a plain counting loop, a single run of a million bytes, and the
 * default-constructed value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/ContinuationBits.h"

namespace quillet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The rule byte by byte, as plainly as it can be written.
std::vector<bool> ReferenceUTF8(const Bytes& b) {
  const std::size_t n = b.size();
  std::vector<bool> bits(n);
  std::size_t pending = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (pending > 0) {
      bits[i] = true;
      --pending;
      continue;
    }
    // Any byte from 80 up that is not the last claims the next byte whatever it is, plus each byte
    // after that in 80 to BF. For example, C3 41 80 80 sets pending to 1 for the 41, then to 3 for
    // both 80s, so bytes 1 to 3 are continuations.
    if (b[i] >= 0x80 && i + 1 < n) {
      pending = 1;
      for (std::size_t j = i + 2; j < n && b[j] >= 0x80 && b[j] <= 0xBF; ++j) ++pending;
    }
  }
  return bits;
}

std::vector<bool> ReferenceUTF16(const Bytes& b, bool bigEndian) {
  const std::size_t n = b.size();
  std::vector<bool> bits(n);
  std::size_t pending = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (pending > 0) {
      bits[i] = true;
      --pending;
      continue;
    }
    // Every unit claims its second byte; at the last byte this has no effect because the loop
    // ends.
    pending = 1;
    if (i + 1 < n) {
      // Builds the 16-bit unit from the pair in the chosen byte order: 3D D8 is D83D little-endian
      // and 3DD8 big-endian.
      const unsigned unit = bigEndian ? (b[i] << 8 | b[i + 1]) : (b[i + 1] << 8 | b[i]);
      // A high surrogate with at least two more bytes after its own two claims three bytes
      // whatever the next unit is, so 3D D8 41 00 marks bytes 1 to 3. A lone low surrogate is an
      // ordinary unit.
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < n) pending = 3;
    }
  }
  return bits;
}

std::string Hex(const Bytes& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Each byte adds three characters, so the 300-character cap shows the first 100 bytes.
    text += {kDigits[byte >> 4], kDigits[byte & 15], ' '};
  }
  return text.size() > 300 ? text.substr(0, 300) + "..." : text;
}

void ExpectBits(const ContinuationBits& bits, const std::vector<bool>& expected,
                const char* reading) {
  SCOPED_TRACE(reading);
  // For example, 65 bytes need two words, so 16 bytes are expected, and 0 bytes expect 0.
  EXPECT_EQ(bits.MemoryBytes(), (expected.size() + 63) / 64 * 8);
  std::size_t mismatches = 0;
  // Reports at most five mismatched bytes per reading, so a broken implementation does not flood
  // the log on long inputs.
  for (std::size_t i = 0; i < expected.size() && mismatches < 5; ++i) {
    if (bits.IsContinuation(i) != expected[i]) {
      ++mismatches;
      ADD_FAILURE() << "byte " << i << " should " << (expected[i] ? "" : "not ")
                    << "be a continuation";
    }
  }
}

void ExpectMatchesReference(const Bytes& bytes) {
  // The trace covers all three readings below, so a failure names both the input and the reading.
  SCOPED_TRACE(testing::Message() << bytes.size() << " bytes: " << Hex(bytes));
  const auto count = static_cast<std::int64_t>(bytes.size());
  ExpectBits(ContinuationBits::ForUTF8(bytes.data(), count), ReferenceUTF8(bytes), "UTF-8");
  ExpectBits(ContinuationBits::ForUTF16(bytes.data(), count, false), ReferenceUTF16(bytes, false),
             "UTF-16 little-endian");
  ExpectBits(ContinuationBits::ForUTF16(bytes.data(), count, true), ReferenceUTF16(bytes, true),
             "UTF-16 big-endian");
}

Bytes Repeat(const Bytes& part, std::size_t times) {
  Bytes bytes;
  for (std::size_t i = 0; i < times; ++i) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Bytes drawn mostly from the ranges the rules treat differently: 80 to BF, C0 to FF and the
// high and low surrogate bytes.
Bytes RandomBytes(std::mt19937& random, std::size_t count) {
  // Each index r pairs kLow[r] with kHigh[r]: ASCII, 80 to BF, C0 to FF, the high-surrogate bytes
  // D8 to DB and the low-surrogate bytes DC to DF, weighted 3, 4, 3, 2 and 1 out of 13.
  static constexpr std::uint8_t kLow[] = {0x00, 0x80, 0xC0, 0xD8, 0xDC};
  static constexpr std::uint8_t kHigh[] = {0x7F, 0xBF, 0xFF, 0xDB, 0xDF};
  std::discrete_distribution<int> range({3, 4, 3, 2, 1});
  Bytes bytes(count);
  for (std::uint8_t& byte : bytes) {
    const int r = range(random);
    byte = std::uniform_int_distribution<int>(kLow[r], kHigh[r])(random);
  }
  return bytes;
}

TEST(ContinuationBitsTest, CraftedBytesMatchTheReference) {
  const Bytes highSurrogateLE = {0x3D, 0xD8};
  // The joined cases put leads, runs and surrogate pairs at 64-byte borders. For example, 126
  // bytes of 41 followed by a pair place the high surrogate at bytes 126 and 127 and the low one
  // at 128 and 129.
  const Bytes cases[] = {
      {},
      {0x41},
      {0xEF, 0xBB, 0xBF, 0x41},  // UTF-8 byte order mark
      {0xFF, 0xFE, 0x41, 0x00},  // UTF-16 byte order marks
      {0xFE, 0xFF, 0x00, 0x41},
      {0xC3, 0xA9},
      {0x41, 0xC3, 0xA9, 0x42},
      {0xF0, 0x9F, 0x98, 0x80},
      {0xF0, 0x9F, 0x98},  // truncated at the end
      {0x41, 0xF0},
      {0xC3},
      {0x80, 0x80, 0x41},  // stray continuation bytes lead
      {0xC3, 0x41, 0x80, 0x80},
      {0xC0, 0xC0, 0xC0},  // leads take a lead as their next byte
      {0xC0, 0xC0, 0xC0, 0xC0, 0x80},
      {0xE2, 0x82},
      {0x3D, 0xD8, 0x00, 0xDE},  // a surrogate pair, little-endian
      {0xD8, 0x3D, 0xDE, 0x00},  // and big-endian
      {0x3D, 0xD8, 0x41, 0x00},  // a high surrogate pairs with whatever follows
      {0x00, 0xDE, 0x3D, 0xD8},  // a lone low surrogate, then a high one in the last 2 bytes
      {0x3D, 0xD8, 0x00},        // a high surrogate in the last 3 bytes
      {0x41, 0x00, 0x3D, 0xD8, 0x00},
      {0xD8, 0x3D, 0xDE},
      {0x3D, 0xD8, 0x3D, 0xD8, 0x3D, 0xD8},      // runs of high surrogates
      {0x41, 0x00, 0x42},                        // odd lengths
      Join({{0xC3}, Bytes(300, 0x80), {0x41}}),  // a run through several blocks
      Join({Bytes(63, 0x41), {0xE2, 0x82, 0xAC}}),
      Join({Bytes(62, 0x41), {0xF0, 0x9F, 0x98, 0x80}, Bytes(70, 0x80)}),
      Join({Bytes(127, 0x41), {0xC3}}),
      Join({Bytes(63, 0xC0), {0x80, 0x80}}),
      Repeat({0xC0, 0x80, 0x80}, 100),
      Repeat(highSurrogateLE, 200),  // a run of surrogates longer than a block
      Join({Bytes(1, 0x41), Repeat(highSurrogateLE, 100)}),
      Join({Bytes(126, 0x41), highSurrogateLE, {0x00, 0xDE}}),  // a pair across a block border
      Join({Bytes(62, 0x41), highSurrogateLE, {0x00, 0xDE}}),
      Join({Bytes(124, 0x41), highSurrogateLE, {0x00}}),
  };
  for (const Bytes& bytes : cases) ExpectMatchesReference(bytes);
}

TEST(ContinuationBitsTest, EveryLengthUpToPastTwoBlocksMatchesTheReference) {
  const Bytes pattern = {0x41, 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80, 0x80, 0x3D, 0xD8, 0x00,
                         0xDE, 0xD8, 0x3D, 0xDE, 0x00, 0xC0, 0xC0, 0xBF, 0xE2, 0x82};
  // The 21-byte pattern repeated 7 times gives 147 bytes, which covers every prefix length up to
  // 130.
  const Bytes source = Repeat(pattern, 7);
  std::mt19937 random(7);
  const Bytes noise = RandomBytes(random, 130);
  // Prefixes from 0 to 130 bytes cross two 64-byte blocks and end inside every kind of sequence in
  // the pattern.
  for (std::size_t length = 0; length <= 130; ++length) {
    ExpectMatchesReference(Bytes(source.begin(), source.begin() + length));
    ExpectMatchesReference(Bytes(noise.begin(), noise.begin() + length));
  }
}

TEST(ContinuationBitsTest, RandomBytesMatchTheReference) {
  std::mt19937 random(20240611);
  // The lengths sit on either side of multiples of 64, where a block is partly filled.
  for (std::size_t length : {31, 63, 64, 65, 127, 128, 129, 191, 192, 193, 255, 256, 257, 1000}) {
    for (int round = 0; round < 20; ++round) ExpectMatchesReference(RandomBytes(random, length));
  }
  for (std::size_t length : {100'000, 100'001, 102'400}) {
    ExpectMatchesReference(RandomBytes(random, length));
  }
}

// Counts the continuation bits that directly follow position, stopping at the first false bit, at
// the end of the bits or when the count reaches limit.
std::int64_t PlainRunAfter(const std::vector<bool>& bits, std::int64_t position,
                           std::int64_t limit) {
  std::int64_t run = 0;
  for (auto i = static_cast<std::size_t>(position) + 1; i < bits.size() && run < limit; ++i) {
    if (!bits[i]) break;
    ++run;
  }
  return run;
}

TEST(ContinuationBitsTest, RunAfterCountsLikeAPlainLoop) {
  std::mt19937 random(99);
  const Bytes longRuns = Join({{0x41, 0xC3},
                               Bytes(200, 0x80),
                               {0x41, 0xE2},
                               Bytes(64, 0xBF),
                               {0xC3},
                               Bytes(63, 0x80),
                               {0xC3},
                               Bytes(130, 0x80)});
  for (const Bytes& bytes : {longRuns, RandomBytes(random, 1000)}) {
    const auto bits = ContinuationBits::ForUTF8(bytes.data(), std::ssize(bytes));
    const std::vector<bool> expected = ReferenceUTF8(bytes);
    for (std::int64_t position = 0; position < std::ssize(bytes); ++position) {
      // A limit of 0 must give 0, and INT64_MAX never cuts a run short.
      for (std::int64_t limit : {0L, 1L, 3L, 63L, 64L, 65L, 100L, 1000L, INT64_MAX}) {
        ASSERT_EQ(bits.RunAfter(position, limit), PlainRunAfter(expected, position, limit))
            << "position " << position << ", limit " << limit;
      }
    }
  }
}

TEST(ContinuationBitsTest, AMillionContinuationBytesAreOneRun) {
  const Bytes bytes = Join({{0xC3}, Bytes(1'000'000, 0x80)});
  const auto bits = ContinuationBits::ForUTF8(bytes.data(), std::ssize(bytes));
  // Byte 0 is the lead C3 and bytes 1 to 1,000,000 are continuations. After 999,990 only bytes
  // 999,991 to 1,000,000 remain, which is 10, and after the last byte nothing remains.
  EXPECT_EQ(bits.RunAfter(0, INT64_MAX), 1'000'000);
  EXPECT_EQ(bits.RunAfter(0, 12345), 12345);
  EXPECT_EQ(bits.RunAfter(999'990, INT64_MAX), 10);
  EXPECT_EQ(bits.RunAfter(1'000'000, INT64_MAX), 0);
  // 1,000,001 bytes round up to 15,626 words, which is 125,008 bytes.
  EXPECT_EQ(bits.MemoryBytes(), (1'000'001 + 63) / 64 * 8);
}

TEST(ContinuationBitsTest, TheEmptyValueContinuesNothing) {
  // A default-constructed value covers no bytes, so queries past its length give false and 0, and
  // it holds no memory.
  const ContinuationBits bits;
  EXPECT_FALSE(bits.IsContinuation(5));
  EXPECT_EQ(bits.RunAfter(5, 10), 0);
  EXPECT_EQ(bits.MemoryBytes(), 0u);
}

}  // namespace
}  // namespace quillet
