#include "content/search/KindCounts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstring>

#include "content/guess/MojibakeRows.h"
#include "content/rows/UTF8Sequences.h"
#include "content/search/ByteLanes.h"
#include "content/search/ChosenRows.h"
#include "content/search/ConverterKindCounts.h"
#include "content/search/IllFormedUTF8.h"
#include "content/search/LeadPairKinds.h"
#include "content/search/UTF16Scan.h"

namespace quillet {
namespace {

// Every character of `kinds` that starts in [from, to); those whose first byte is `leadsCounted`
// or more are counted as non-ASCII already.
void CountStarts(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                 KindCounts& counts, int leadsCounted = 0x100) {
  for (RowIndex start = from; start < to;) {
    const int count = static_cast<int>(std::min<RowCount>(64, to - start));
    for (std::uint64_t starts = ~rows.TagMask(start, count) & LowBits(count); starts != 0;
         starts &= starts - 1) {
      const RowIndex row = start + std::countr_zero(starts);
      const CharacterSpan character = rows.CharacterStartingAt(row);
      const bool leadCounted = rows.ByteAt(row) >= leadsCounted;
      CountCharacter(row, character.codePoint, character.invalid,
                     leadCounted ? kinds & ~kNonAscii : kinds, counts);
      if ((kinds & kMojibake) && !character.invalid && MojibakeAtRow(rows, row).Found()) {
        counts.mojibake.Add(row);
      }
    }
    start += count;
  }
}

// In a single-byte set whose bytes do not tell ASCII (see BytesTellAscii): each byte is a
// character, its kinds looked up among the set's 256.
void CountSingleBytes(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                      KindCounts& counts) {
  std::array<char32_t, 256> codePoints;
  std::array<CharacterKinds, 256> all;
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const std::uint8_t* p = &byte;
    codePoints[byte] = rows.Encoding().DecodeNext(p, p + 1);
    all[byte] = KindsOf(codePoints[byte], codePoints[byte] == kReplacementCharacter);
  }
  // The file's first character may be a byte-order mark.
  if (from == 0) {
    const char32_t first = codePoints[*rows.BytesAt(0)];
    CountCharacter(0, first, first == kReplacementCharacter, kinds, counts);
    ++from;
  }
  NonAsciiRun plain;
  const std::uint8_t* bytes = rows.BytesAt(from);
  for (RowIndex row = from; row < to; ++row, ++bytes) {
    const CharacterKinds of = all[*bytes] & kinds;
    if (of == 0) continue;
    if (of == kNonAscii) {
      plain.Add(row);
      continue;
    }
    CountCharacterOf(row, all[*bytes], kinds, counts);
  }
  plain.AddTo(counts.nonAscii);
}

// Whether each byte below 80 is that ASCII character, and each from 80 on starts a character past
// ASCII, as counting a chunk of bytes at a time takes them: in UTF-8, and in single-byte sets but
// those such as EBCDIC, or HP Roman-8, where A9 is `.
bool BytesTellAscii(const TextEncoding& encoding) {
  if (!encoding.AsciiBytesAreCharacters()) return false;
  if (encoding.GetKind() != TextEncoding::Kind::SingleByte) return true;
  for (int value = 0x80; value < 0x100; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const std::uint8_t* p = &byte;
    if (encoding.DecodeNext(p, p + 1) < 0x80) return false;
  }
  return true;
}

bool IsStrayAsciiControl(std::uint8_t byte) {
  return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

// Where a kind's first character is in a chunk, and whether it is still looked for: once a kind
// has its first, any row of a later chunk leaves it as it is.
struct FirstOfChunk {
  RowIndex row;
  bool wanted;
  void Take(RowIndex at) {
    row = at;
    wanted = false;
  }
};

// Of `size` bytes (up to kLaneChunkBytes): the ASCII controls but tab, line feed and carriage
// return, and the bytes from `nonAsciiLead` on, a lane of `Lanes` at a time; the bytes ORed.
struct ByteTallies {
  std::uint64_t controls = 0, leads = 0;
  std::uint8_t ored = 0;
};
template <class Lanes>
[[gnu::always_inline]] inline ByteTallies TallyBytes(const std::uint8_t* bytes, std::size_t size,
                                                     std::uint8_t nonAsciiLead) {
  Lanes controls{};
  Lanes leads{};
  Lanes ored{};
  std::size_t i = 0;
  for (; i + sizeof(Lanes) <= size; i += sizeof(Lanes)) {
    Lanes lanes;
    std::memcpy(&lanes, bytes + i, sizeof(Lanes));
    // Each comparison is all ones where true: subtracting it counts one.
    controls -= reinterpret_cast<Lanes>(
        ((lanes < 0x20) & (lanes != '\t') & (lanes != '\n') & (lanes != '\r')) | (lanes == 0x7F));
    leads -= reinterpret_cast<Lanes>(lanes >= nonAsciiLead);
    ored |= lanes;
  }
  ByteTallies tallies{SumOfLanes(controls), SumOfLanes(leads), 0};
  for (std::size_t k = 0; k < sizeof(Lanes); ++k) tallies.ored |= ored[k];
  for (; i < size; ++i) {
    tallies.controls += IsStrayAsciiControl(bytes[i]);
    tallies.leads += bytes[i] >= nonAsciiLead;
    tallies.ored |= bytes[i];
  }
  return tallies;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) ByteTallies WideTallies(const std::uint8_t* bytes, std::size_t size,
                                                        std::uint8_t nonAsciiLead) {
  return TallyBytes<WideByteLanes>(bytes, size, nonAsciiLead);
}
#endif

// Twice the bytes an instruction where the processor has AVX2.
ByteTallies TalliesOf(const std::uint8_t* bytes, std::size_t size, std::uint8_t nonAsciiLead) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return WideTallies(bytes, size, nonAsciiLead);
#endif
  return TallyBytes<ByteLanes>(bytes, size, nonAsciiLead);
}

// Of `size` bytes (up to kLaneChunkBytes) from `row`, in a set where every byte below 80 is an
// ASCII character: the ASCII controls but tab, line feed and carriage return, each one both a
// control and invisible, and the bytes from `nonAsciiLead` on, each of which starts a non-ASCII
// character. Whether any byte is 80 or more.
bool CountByteChunk(const ContentRows& rows, RowIndex row, std::size_t size,
                    std::uint8_t nonAsciiLead, KindCounts& counts) {
  const std::uint8_t* bytes = rows.BytesAt(row);
  const ByteTallies tallies = TalliesOf(bytes, size, nonAsciiLead);
  const std::uint64_t controlCount = tallies.controls;
  const std::uint64_t leadCount = tallies.leads;
  const std::uint8_t anyByte = tallies.ored;
  // Where the first ones are, once for each kind: the bytes are gone over again.
  FirstOfChunk control{row, controlCount > 0 && !counts.controls.first};
  FirstOfChunk invisible{row, controlCount > 0 && !counts.invisible.first};
  FirstOfChunk nonAscii{row, leadCount > 0 && !counts.nonAscii.first};
  for (std::size_t j = 0; j < size && (control.wanted || invisible.wanted || nonAscii.wanted);
       ++j) {
    const RowIndex at = row + static_cast<RowIndex>(j);
    if (nonAscii.wanted && bytes[j] >= nonAsciiLead) nonAscii.Take(at);
    if (!IsStrayAsciiControl(bytes[j])) continue;
    if (control.wanted) control.Take(at);
    if (invisible.wanted) invisible.Take(at);
  }
  if (controlCount > 0) {
    counts.controls.Add(control.row, controlCount);
    counts.invisible.Add(invisible.row, controlCount);
  }
  if (leadCount > 0) counts.nonAscii.Add(nonAscii.row, leadCount);
  return anyByte >= 0x80;
}

// Each block of IllFormedUTF8 over [from, to), with the row of its first byte.
template <class Take>
void ForEachIllFormedBlock(const ContentRows& rows, RowIndex from, RowIndex to, Take take) {
  const RowIndex lowest = rows.BytesBegin();
  IllFormedUTF8 blocks(rows.BytesAt(lowest), rows.BytesAt(from), rows.BytesAt(to),
                       rows.BytesAt(rows.BytesEnd()));
  while (blocks.More()) {
    const RowIndex at = from + static_cast<RowIndex>(blocks.Offset());
    take(at, blocks.Next());
  }
}

// Bits set in `bits`, without the call that compilers make for processors that may lack an
// instruction for it.
int BitCount(std::uint64_t bits) {
  bits -= bits >> 1 & 0x5555555555555555;
  bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<int>((bits * 0x0101010101010101) >> 56);
}

// Bit i of `bits` counts row `at + i` in `tally`.
void AddBits(KindTally& tally, RowIndex at, std::uint64_t bits) {
  if (bits != 0) tally.Add(at + std::countr_zero(bits), BitCount(bits));
}

// The characters of `kinds` (of invisible, control, bidi and mojibake) among the well-formed ones
// of two to four bytes that start at bit i of `starts`, row `at + i`. Only those whose lead byte
// and the byte after it may be of one are decoded, and only those that may start a mojibake run
// right before one that may go on it are asked for one.
void CountRareStarts(const ContentRows& rows, const LeadPairTable& pairs, RowIndex at,
                     std::uint64_t starts, CharacterKinds kinds, KindCounts& counts) {
  const auto ofCharacter = static_cast<CharacterKinds>(kinds & (kInvisible | kControl | kBidi));
  const bool runs = kinds & kMojibake;
  const RowIndex end = rows.BytesEnd();
  for (; starts != 0; starts &= starts - 1) {
    const RowIndex row = at + std::countr_zero(starts);
    const std::uint8_t* bytes = rows.BytesAt(row);
    const LeadPairKinds& pair = pairs.Of(bytes[0], bytes[1]);
    if (pair.kinds & ofCharacter) {
      CountCharacter(row, rows.CharacterStartingAt(row).codePoint, false, ofCharacter, counts);
    }
    if (!runs || !pair.startsRun) continue;
    const RowIndex next = row + kUTF8Leads[bytes[0]].length;
    if (next + 1 < end && pairs.Of(rows.ByteAt(next), rows.ByteAt(next + 1)).goesOnRun &&
        MojibakeAtRow(rows, row).Found()) {
      counts.mojibake.Add(row);
    }
  }
}

// Counts [from, to) a piece at a time, each with `sparse` or `dense`, as the characters of `tally`
// are few or many: text, where ill-formed bytes are rare, is searched quicker past them than their
// count is made 64 bytes at a time, but in data of every byte value (compressed or random bytes)
// one character in three is ill-formed, and the search would stop at each (as it would at every
// space of UTF-16 read in the other byte order, U+2000, an invisible one). A piece with many is
// taken as a sign of the next; the first is short, so that a wrong guess costs little.
template <class Sparse, class Dense>
void ByDensity(RowIndex from, RowIndex to, const KindTally& tally, Sparse sparse, Dense dense) {
  RowCount piece = RowCount{1} << 12;
  bool many = false;
  for (RowIndex at = from; at < to;) {
    const RowIndex end = std::min<RowIndex>(to, at + piece);
    const std::uint64_t before = tally.characters;
    many ? dense(at, end) : sparse(at, end);
    many = tally.characters - before > static_cast<std::uint64_t>(end - at) / 256;
    at = end;
    piece = RowCount{1} << 16;
  }
}

// UTF-8 or a single-byte set: ASCII characters and the bytes that start non-ASCII ones are
// counted a chunk at a time, and the few characters of other kinds found by ChosenRows, which
// passes over valid text whose lead bytes and the bytes after them start none; in UTF-8 where
// ill-formed bytes are many, every kind is counted from the bits of IllFormedUTF8 instead, in one
// pass. Every kind of `kinds` is counted, which are all but maybe mojibake.
void CountByteKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                    KindCounts& counts) {
  // Every UTF-8 byte from C0 on starts a character (a continuation byte is below C0), every byte
  // from 80 on in a single-byte set; a UTF-8 continuation byte that starts one is ill-formed.
  const bool utf8 = rows.Encoding().GetKind() == TextEncoding::Kind::UTF8;
  const std::uint8_t nonAsciiLead = utf8 ? 0xC0 : 0x80;
  const auto searched = [&](RowIndex at, RowIndex end) {
    bool anyHigh = false;
    for (RowIndex row = at; row < end;) {
      const RowCount chunk = std::min<RowCount>(kLaneChunkBytes, end - row);
      anyHigh |= CountByteChunk(rows, row, static_cast<std::size_t>(chunk), nonAsciiLead, counts);
      row += chunk;
    }
    // Other characters start with a byte from 80 on (a sequence that ASCII cuts short starts
    // before the range).
    if (!anyHigh) return;
    ChosenRows rare(rows, kinds & (kInvalid | kInvisible | kControl | kMojibake), at, end,
                    AsciiCharacters::kPassedOver);
    for (RowRun run = rare.Next(); run.count > 0 && run.first < end; run = rare.Next()) {
      CountStarts(rows, run.first, std::min(run.first + run.count, end), kinds, counts,
                  nonAsciiLead);
    }
  };
  if (!utf8) return searched(from, to);
  // Ill-formed bytes counted without stopping at each, and in the same pass ASCII controls, the
  // bytes that start non-ASCII characters and the well-formed characters past ASCII, told apart
  // by their first two bytes.
  const LeadPairTable& pairs = LeadPairTable::Get();
  const auto counted = [&](RowIndex at, RowIndex end) {
    ForEachIllFormedBlock(rows, at, end, [&](RowIndex block, const IllFormedBlock& bits) {
      AddBits(counts.invalid, block, bits.starts);
      AddBits(counts.nonAscii, block, bits.fromC0 | bits.strays);
      AddBits(counts.controls, block, bits.controls);
      AddBits(counts.invisible, block, bits.controls);
      CountRareStarts(rows, pairs, block, bits.wellFormed, kinds, counts);
    });
  };
  ByDensity(from, to, counts.invalid, searched, counted);
}

// The row of the first unit from the one at `start` on, of `count`, that `stops` stops at and
// `exact` takes (the scan stops where it cannot tell), or `end` where none is.
template <class Exact>
RowIndex FirstUnit(const ContentRows& rows, RowIndex start, std::size_t count,
                   const UnitStops& stops, Exact exact, RowIndex end) {
  const std::uint8_t* units = rows.BytesAt(start);
  for (std::size_t i = 0;; ++i) {
    i += FindUnitForward(units + 2 * i, count - i, rows.BigEndian(), stops);
    if (i >= count) return end;
    if (exact(i)) return start + 2 * static_cast<RowIndex>(i);
  }
}

// The UTF-16 characters from 80 on and the invalid ones (unpaired surrogates, and a lone last byte,
// which is both) that start in [from, to), counted many units at a time.
void CountUnitTallies(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                      KindCounts& counts) {
  const bool bigEndian = rows.BigEndian();
  const RowIndex lone = rows.BytesEnd() - 1;  // a character of its own where it is a unit's first
  const RowIndex start = from + (from & 1);
  const RowIndex end = std::min(to, lone);
  const auto count = static_cast<std::size_t>(end > start ? (end - start + 1) / 2 : 0);
  const std::uint8_t* units = rows.BytesAt(start);
  const auto unitAt = [&](std::size_t i) { return UTF16UnitAt(units + 2 * i, bigEndian); };
  // The unit before the first is held (rows look three bytes back), but before the file's start.
  const bool afterHigh = start >= 2 && IsHighSurrogate(UTF16UnitAt(units - 2, bigEndian));
  const RowIndex after = start + 2 * static_cast<RowIndex>(count);
  const bool beforeLow =
      after + 1 < rows.BytesEnd() && IsLowSurrogate(UTF16UnitAt(rows.BytesAt(after), bigEndian));
  const UnitTallies tallies = CountUnits(units, count, bigEndian, afterHigh, beforeLow);
  const bool loneCounted = lone % 2 == 0 && lone >= from && lone < to;
  const auto paired = [&](std::size_t i) {
    return i == 0 ? afterHigh : IsHighSurrogate(unitAt(i - 1));
  };
  // Counted in order: a kind that has its first keeps it.
  const auto add = [&](KindTally& tally, std::uint64_t characters, const UnitStops& stops,
                       auto exact) {
    characters += loneCounted ? 1 : 0;
    if (characters == 0) return;
    if (tally.first) return tally.Add(*tally.first, characters);
    tally.Add(FirstUnit(rows, start, count, stops, exact, lone), characters);
  };
  if (kinds & kNonAscii) {
    // Never destroyed, as the tables of kinds are.
    static const UnitStops& kFromEighty = *new UnitStops([] {
      std::bitset<0x10000> units;
      for (int unit = 0x80; unit < 0x10000; ++unit) units[unit] = true;
      return UnitStopsOf(units, false);
    }());
    add(counts.nonAscii, tallies.nonAscii, kFromEighty,
        [&](std::size_t i) { return !(IsLowSurrogate(unitAt(i)) && paired(i)); });
  }
  if (kinds & kInvalid) {
    static const UnitStops& kUnpaired = *new UnitStops(UnitStopsOf({}, true));
    add(counts.invalid, tallies.unpaired, kUnpaired, [&](std::size_t i) {
      const char16_t unit = unitAt(i);
      if (IsLowSurrogate(unit)) return !paired(i);
      return IsHighSurrogate(unit) && !(i + 1 == count ? beforeLow : IsLowSurrogate(unitAt(i + 1)));
    });
  }
}

// Bit `bit` of each of the 64 bytes at `bytes`, as bit i for byte i.
std::uint64_t BitPlane(const std::uint8_t* bytes, int bit) {
  std::uint64_t plane = 0;
  for (int word = 0; word < 8; ++word) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes + 8 * word, 8);
    // Byte j's bit lands on bit 56 + j of the product, which no other bit reaches.
    const std::uint64_t bits = ((eight >> bit) & 0x0101010101010101) * 0x0102040810204080 >> 56;
    plane |= bits << (8 * word);
  }
  return plane;
}

// The characters of `rare` (invisible, control and bidi) that start in [from, to) of UTF-16 where
// they are many: every space of text read in the other byte order is U+2000, an invisible one.
// The kinds of 64 units are looked up, then taken apart a kind at a time; only the characters
// of surrogates, and the file's first, which may be its mark, are decoded.
void CountRareUnits(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds rare,
                    KindCounts& counts) {
  RowIndex start = from + (from & 1);
  if (start == 0) {
    CountStarts(rows, 0, std::min<RowIndex>(to, 2), rare, counts);
    start = 2;
  }
  const std::array<CharacterKinds, 0x10000>& plane = FirstPlaneKinds();
  constexpr int kSurrogate = 7;  // a bit no kind of the table takes
  const bool bigEndian = rows.BigEndian();
  const RowIndex end = std::min(to, rows.BytesEnd() - 1);  // a lone last byte is invalid alone
  for (RowIndex at = start; at < end; at += 128) {
    const int count = static_cast<int>(std::min<RowIndex>(64, (end - at + 1) / 2));
    const std::uint8_t* units = rows.BytesAt(at);
    std::array<std::uint8_t, 64> kinds{};  // unit i's, row at + 2i
    for (int i = 0; i < count; ++i) {
      const char16_t unit = UTF16UnitAt(units + 2 * i, bigEndian);
      kinds[i] = plane[unit] | static_cast<std::uint8_t>(((unit & 0xF800) == 0xD800) << kSurrogate);
    }
    const auto add = [&](KindTally& tally, CharacterKind kind) {
      const std::uint64_t bits = BitPlane(kinds.data(), std::countr_zero(unsigned{kind}));
      if (bits != 0) tally.Add(at + 2 * std::countr_zero(bits), BitCount(bits));
    };
    if (rare & kInvisible) {
      add(counts.invisible, kInvisible);
      add(counts.byteOrderMarks, kByteOrderMark);
    }
    if (rare & kControl) add(counts.controls, kControl);
    if (rare & kBidi) add(counts.bidi, kBidi);
    for (std::uint64_t surrogates = BitPlane(kinds.data(), kSurrogate); surrogates != 0;
         surrogates &= surrogates - 1) {
      const RowIndex row = at + 2 * std::countr_zero(surrogates);
      CountStarts(rows, row, row + 1, rare, counts);
    }
  }
}

// UTF-16: non-ASCII and invalid characters are counted many units at a time, and the few of other
// kinds found by ChosenRows, which passes over the units that start none. Every kind of `kinds` is
// counted, which are all but maybe mojibake (which is of UTF-8 alone).
void CountUnitKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                    KindCounts& counts) {
  CountUnitTallies(rows, from, to, kinds, counts);
  const auto rare = static_cast<CharacterKinds>(kinds & (kInvisible | kControl | kBidi));
  ByDensity(
      from, to, counts.invisible,
      [&](RowIndex at, RowIndex end) {
        ChosenRows chosen(rows, rare, at, end);
        for (RowRun run = chosen.Next(); run.count > 0 && run.first < end; run = chosen.Next()) {
          CountStarts(rows, run.first, std::min(run.first + run.count, end), rare, counts);
        }
      },
      [&](RowIndex at, RowIndex end) { CountRareUnits(rows, at, end, rare, counts); });
}

}  // namespace

void CountCharacter(RowIndex row, char32_t codePoint, bool invalid, CharacterKinds kinds,
                    KindCounts& counts) {
  CountCharacterOf(row, KindsOf(codePoint, invalid, row == 0), kinds, counts);
}

void CountCharacterOf(RowIndex row, CharacterKinds all, CharacterKinds kinds, KindCounts& counts) {
  const CharacterKinds of = kinds & all;
  if (of == 0) return;
  if (of & kNonAscii) counts.nonAscii.Add(row);
  if (of & kInvalid) counts.invalid.Add(row);
  if (of & kInvisible) {
    counts.invisible.Add(row);
    if (all & kByteOrderMark) counts.byteOrderMarks.Add(row);
  }
  if (of & kControl) counts.controls.Add(row);
  if (of & kBidi) counts.bidi.Add(row);
}

void KindTally::Add(RowIndex row, std::uint64_t count) {
  // Characters may be counted out of order within a range: ASCII ones apart from the others.
  first = first ? std::min(*first, row) : row;
  characters += count;
}

void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, KindCounts& counts) {
  CountKinds(rows, first, end, kAllKinds, counts);
}

void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, CharacterKinds kinds,
                KindCounts& counts) {
  RowIndex from = std::max(first, rows.FirstRow());
  const RowIndex to = std::min(end, rows.Count());
  if (from >= to) return;
  // The mark that starts a file is of no kind: the counts start after it.
  if (from == 0) {
    const CharacterSpan mark = rows.CharacterStartingAt(0);
    if (!mark.invalid && mark.codePoint == kByteOrderMarkCharacter) from = mark.length;
    if (from >= to) return;
  }
  if (rows.Encoding().GetKind() == TextEncoding::Kind::Converter) {
    return CountConverterKinds(rows, from, to, kinds, counts);
  }
  // Every kind, with or without mojibake, which is told apart from the others.
  if (((kinds | kMojibake) & kAllKinds) == kAllKinds) {
    const auto counted = static_cast<CharacterKinds>(kinds & kAllKinds);
    // Counting a byte at a time needs every byte below 80 to be a character, and every byte
    // from 80 on but UTF-8 continuation bytes to start one.
    if (rows.Encoding().GetKind() == TextEncoding::Kind::UTF16) {
      return CountUnitKinds(rows, from, to, counted, counts);
    }
    if (!BytesTellAscii(rows.Encoding())) return CountSingleBytes(rows, from, to, counted, counts);
    return CountByteKinds(rows, from, to, counted, counts);
  }
  const auto searched = [&](CharacterKinds found, RowIndex at, RowIndex end) {
    if (found == 0) return;
    ChosenRows chosen(rows, found, at, end);
    for (RowRun run = chosen.Next(); run.count > 0 && run.first < end; run = chosen.Next()) {
      CountStarts(rows, run.first, std::min(run.first + run.count, end), found, counts);
    }
  };
  // In UTF-8, ill-formed bytes may be counted apart where the search does not stop at every
  // non-ASCII character anyway.
  if (rows.Encoding().GetKind() != TextEncoding::Kind::UTF8 || !(kinds & kInvalid) ||
      (kinds & kNonAscii)) {
    return searched(kinds, from, to);
  }
  ByDensity(
      from, to, counts.invalid, [&](RowIndex at, RowIndex end) { searched(kinds, at, end); },
      [&](RowIndex at, RowIndex end) {
        ForEachIllFormedBlock(rows, at, end, [&](RowIndex block, const IllFormedBlock& bits) {
          AddBits(counts.invalid, block, bits.starts);
        });
        searched(kinds & static_cast<CharacterKinds>(~kInvalid), at, end);
      });
}

}  // namespace quillet
