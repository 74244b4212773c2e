#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/ByteBuffer.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

// The program's text value: bytes with an optional character set. A value is never changed in
// place; copies and slices share the bytes, so the bytes of a large file exist once.
//
// Without a character set every byte is one character. With one, characters are the set's
// code points (for UTF-16, Asc reports the first 16-bit unit as it is, surrogates included).
class Text {
 public:
  Text() = default;
  // UTF-8 text, the form of every literal in the program.
  Text(const char* utf8) : Text(std::string_view(utf8)) {}
  Text(std::string_view utf8);
  Text(const std::string& utf8) : Text(std::string_view(utf8)) {}

  // `count` bytes from `offset` of a shared buffer, with no character set.
  static Text FromBuffer(std::shared_ptr<const ByteBuffer> buffer, std::int64_t offset,
                         std::int64_t count);
  // A copy of `bytes`, tagged with `encoding` (nullptr for none).
  static Text FromBytes(std::string_view bytes, const TextEncoding* encoding);

  const TextEncoding* Encoding() const { return encoding_; }
  std::string_view Bytes() const;
  const std::uint8_t* ByteData() const;
  std::int64_t ByteCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // Number of characters.
  std::int64_t Length() const;
  // The characters from `start` (0-based); past the end gives empty text, a count running
  // past the end stops there. Neither fails.
  Text Middle(std::int64_t start, std::int64_t count) const;
  // The code of the first character, 0 for empty text.
  std::uint32_t Asc() const;

  Text DefineEncoding(const TextEncoding* encoding) const;
  // The same characters in `encoding`. Text without a character set keeps its bytes and
  // takes the new tag, since there is nothing to convert from.
  Text ConvertEncoding(const TextEncoding& encoding) const;

  // The UTF-8 form, for handing text to the user interface or a stream.
  std::string ToUTF8() const;

  friend Text operator+(const Text& a, const Text& b);
  // Equality ignores letter case (Unicode simple case folding).
  friend bool operator==(const Text& a, const Text& b);

 private:
  Text(std::shared_ptr<const ByteBuffer> buffer, std::int64_t offset, std::int64_t count,
       const TextEncoding* encoding)
      : buffer_(std::move(buffer)), offset_(offset), count_(count), encoding_(encoding) {}
  std::int64_t ByteOffsetOfCharacter(std::int64_t character) const;

  std::shared_ptr<const ByteBuffer> buffer_;
  std::int64_t offset_ = 0;
  std::int64_t count_ = 0;
  const TextEncoding* encoding_ = nullptr;
};

// Integer to decimal text: plain digits, a minus sign where negative, no grouping.
Text Str(std::int64_t value);
// Integer to hexadecimal text with upper-case letters, no prefix, at least `minimumDigits`.
Text ToHex(std::uint64_t value, int minimumDigits = 0);
// A whole number written by a pattern of '#', '0' and ',': '0' asks for a digit even where it
// would lead, ',' for grouping by threes with the user's group separator. Other patterns
// raise InvalidArgumentException.
Text Format(std::int64_t value, const Text& pattern);
// The separator Format groups digits with in the user's locale: "," in English.
Text DigitGroupSeparator();
// An amount of memory or data in the user's locale, in decimal units with one decimal: "14.2 GB".
Text ByteSizeText(std::int64_t bytes);

}  // namespace quillet
