#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text/TextEncoding.h"

namespace quillet {

// A set that UTF-8 is most often read in by mistake, and what it does to each byte: the byte
// each character it reads comes from, so that the mistake can be undone.
class MojibakeSet {
 public:
  // `systemName`: the set's name to the C library's converter, whose readings count too.
  MojibakeSet(std::string_view name, const TextEncoding& encoding, const char* systemName);

  // As a user knows it: "Windows-1252", "Mac OS Roman".
  std::string_view Name() const { return name_; }
  const TextEncoding& Encoding() const { return encoding_; }
  // The byte from 80 on that the set reads as `codePoint`, by ICU or the system's converter;
  // 0 when none does.
  std::uint8_t HighByteOf(char32_t codePoint) const {
    return codePoint < byteOf_.size() ? byteOf_[codePoint] : 0;
  }

 private:
  std::string_view name_;
  const TextEncoding& encoding_;
  std::array<std::uint8_t, 0x10000>
      byteOf_{};  // every character the sets read is in the first plane
};

// Windows-1252, ISO 8859-1, Mac OS Roman, Windows-1251, CP437 and CP850, in the order a
// diagnosis names them: where two sets read the same bytes alike, the first, more common, is told.
std::span<const MojibakeSet> MojibakeSets();

// The sets that read a UTF-8 lead byte (C2 to F4) as `codePoint`, bit i for MojibakeSets()[i]:
// those it may start mojibake in. From a table made once.
std::uint8_t SetsStartingMojibake(char32_t codePoint);
// Whether any character in [first, last] may start mojibake, from a table of blocks of 64 made
// once.
bool AnyMayStartMojibake(char32_t first, char32_t last);

// The sets that read a UTF-8 continuation byte (80 to BF) as `codePoint`: those a run may hold it
// in after its first character, which the same set must read as a lead byte.
std::uint8_t SetsContinuingMojibake(char32_t codePoint);
// Whether any character in [first, last] may go on a run, from a table of blocks of 64 made once.
bool AnyMayContinueMojibake(char32_t first, char32_t last);

}  // namespace quillet
