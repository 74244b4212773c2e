#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// A character set: how bytes become Unicode code points and back. The five the program uses
// come from the catalogue `Encodings`; they live as long as the program.
//
// Decoding never fails. What each set yields for bytes that carry no character:
// - single-byte sets: every byte has an entry in the set's table built from ICU's converter;
//   a byte the set leaves undefined gets what ICU maps it to (Windows-1252 81, 8D, 8F, 90 and
//   9D become the C1 controls of the same value), and U+FFFD if ICU has nothing for it.
// - UTF-8: each maximal ill-formed subsequence (a stray continuation byte, a truncated or
//   overlong sequence, a surrogate or a value past U+10FFFF) becomes one U+FFFD, as ICU does.
// - UTF-16 (low byte first): an unpaired surrogate, and a final unit of a single byte,
//   become U+FFFD.
// - sets read through their converter (multi-byte and stateful ones): what ICU's converter
//   yields, U+FFFD for bytes it maps to nothing.
class TextEncoding {
 public:
  enum class Kind { SingleByte, UTF8, UTF16, Converter };

  // The single-byte set with ICU converter `icuName` and standard name `internetName`.
  TextEncoding(std::string internetName, const char* icuName);
  // UTF-8 or UTF-16.
  TextEncoding(std::string internetName, Kind kind);
  // A set read through ICU's converter `icuName`, a character at a time.
  static TextEncoding ThroughConverter(std::string internetName, std::string icuName,
                                       bool stateful);

  const std::string& InternetName() const { return internetName_; }
  Kind GetKind() const { return kind_; }
  // The name of the set's ICU converter; empty for UTF-8 and UTF-16.
  const std::string& ConverterName() const { return converterName_; }
  // Escape sequences or shifts change how the bytes after them read.
  bool Stateful() const { return stateful_; }
  // Whether every byte 00 to 7F is the ASCII character of its value wherever it stands: true
  // for UTF-8, ASCII-based single-byte sets and EUC sets; false for UTF-16, EBCDIC, sets whose
  // second bytes may be ASCII (Shift_JIS, Big5, GB18030) and sets with state.
  bool AsciiBytesAreCharacters() const { return asciiBytesAreCharacters_; }
  // For a set read through its converter without state: the bytes that start a character
  // whatever comes before them (see BytesThatStartAPiece). None for the other sets.
  const std::array<bool, 256>& PieceStarts() const { return pieceStarts_; }
  // The offset of the last of `bytes` that starts a character whatever comes before it (see
  // PieceStarts): reading from there reads as from the file's start. None when none does.
  std::optional<std::size_t> LastPieceStart(std::span<const std::uint8_t> bytes) const;
  // In ISO-2022-JP and -JP-1, whose converter's state is set by an escape sequence alone: the
  // offset of the last of `bytes` that follows a sequence designating ASCII, JIS X 0201 or JIS X
  // 0208 (the kDesignationBytes before it) and starts no escape sequence itself. Reading from
  // there with a converter that read that sequence reads as from the file's start. None when no
  // byte does, or in other sets.
  std::optional<std::size_t> LastPlaceAfterDesignation(std::span<const std::uint8_t> bytes) const;
  static constexpr std::size_t kDesignationBytes = 3;

  // Decodes the code point that starts at `p` and advances `p` past the bytes it took.
  // Requires p < end.
  char32_t DecodeNext(const std::uint8_t*& p, const std::uint8_t* end) const;

  // Appends the bytes of `codePoint` in this set. A code point the set cannot hold becomes
  // the set's substitute: U+FFFD in the Unicode sets, 0x1A (SUB) in the single-byte ones.
  void Encode(char32_t codePoint, std::string& out) const;
  // The bytes of UTF-8 `text` in this set, as one text: a set with state shifts only where the
  // text needs it. Characters the set cannot hold become its substitute.
  std::string EncodeText(std::string_view utf8) const;

 private:
  std::string internetName_;
  Kind kind_;
  std::string converterName_;
  bool stateful_ = false;
  bool asciiBytesAreCharacters_ = false;
  std::array<bool, 256> pieceStarts_{};
  std::array<char32_t, 256> toUnicode_{};
  std::vector<std::pair<char32_t, std::uint8_t>> fromUnicode_;  // sorted by code point
};

// The catalogue of character sets.
struct Encodings {
  static const TextEncoding& ISOLatin1();
  static const TextEncoding& MacRoman();
  static const TextEncoding& UTF8();
  static const TextEncoding& UTF16();
  static const TextEncoding& WindowsLatin1();
};

}  // namespace quillet
