/*
 * Text is a shared byte buffer, an offset, a byte count and a character set; Middle and
 * DefineEncoding make views of the same buffer. With no set, each byte counts as a character.
 * Counting in characters walks the bytes with the set's DecodeNext, conversion decodes each
 * character and encodes it into a new buffer, and equality compares case-folded code points.
 */
#include "platform/text/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>

namespace quillet {
namespace {

std::shared_ptr<const ByteBuffer> CopyOf(std::string_view bytes) {
  // Empty bytes get no buffer; ByteData then points at a static zero byte, so Bytes() stays a
  // valid empty view.
  if (bytes.empty()) return nullptr;
  auto buffer = ByteBuffer::Allocate(bytes.size());
  std::memcpy(buffer->Data(), bytes.data(), bytes.size());
  return buffer;
}

std::u32string FoldedCodePoints(const Text& text) {
  // Raw bytes are read as UTF-8 here. u_foldCase maps one code point to one, so "ABC" equals
  // "abc".
  const Text utf8 = text.ConvertEncoding(Encodings::UTF8());
  const std::uint8_t* p = utf8.ByteData();
  const std::uint8_t* end = p + utf8.ByteCount();
  std::u32string folded;
  while (p < end) {
    folded.push_back(
        static_cast<char32_t>(u_foldCase(Encodings::UTF8().DecodeNext(p, end), U_FOLD_CASE_DEFAULT)));
  }
  return folded;
}

}  // namespace

Text::Text(std::string_view utf8)
    : Text(CopyOf(utf8), 0, static_cast<std::int64_t>(utf8.size()), &Encodings::UTF8()) {}

Text Text::FromBuffer(std::shared_ptr<const ByteBuffer> buffer, std::int64_t offset,
                      std::int64_t count) {
  return Text(std::move(buffer), offset, count, nullptr);
}

Text Text::FromBytes(std::string_view bytes, const TextEncoding* encoding) {
  return Text(CopyOf(bytes), 0, static_cast<std::int64_t>(bytes.size()), encoding);
}

const std::uint8_t* Text::ByteData() const {
  static const std::uint8_t kNone = 0;
  return buffer_ ? buffer_->Data() + offset_ : &kNone;
}

std::string_view Text::Bytes() const {
  return {reinterpret_cast<const char*>(ByteData()), static_cast<std::size_t>(count_)};
}

std::int64_t Text::ByteOffsetOfCharacter(std::int64_t character) const {
  // Clamped to the bytes: -3 gives 0, past the end gives the byte count.
  if (encoding_ == nullptr) return std::min(std::max<std::int64_t>(character, 0), count_);
  const std::uint8_t* begin = ByteData();
  const std::uint8_t* end = begin + count_;
  const std::uint8_t* p = begin;
  // The walk stops at the end, so a character past it gives the byte count.
  for (std::int64_t i = 0; i < character && p < end; ++i) encoding_->DecodeNext(p, end);
  return p - begin;
}

std::int64_t Text::Length() const {
  if (encoding_ == nullptr) return count_;
  const std::uint8_t* p = ByteData();
  const std::uint8_t* end = p + count_;
  std::int64_t characters = 0;
  for (; p < end; ++characters) encoding_->DecodeNext(p, end);
  return characters;
}

Text Text::Middle(std::int64_t start, std::int64_t count) const {
  if (start < 0 || count <= 0) return Text(nullptr, 0, 0, encoding_);
  const std::int64_t from = ByteOffsetOfCharacter(start);
  // The count is measured from start on, in a view ending where the text does: for UTF-8 "héllo",
  // Middle(1, 2) starts at byte 1 and takes three bytes, "él".
  const Text rest(buffer_, offset_ + from, count_ - from, encoding_);
  return Text(buffer_, offset_ + from, rest.ByteOffsetOfCharacter(count), encoding_);
}

std::uint32_t Text::Asc() const {
  if (count_ == 0) return 0;
  const std::uint8_t* p = ByteData();
  if (encoding_ == nullptr) return *p;
  // For UTF-16 this is the first 16-bit unit, little-endian, with no pairing of surrogates.
  if (encoding_->GetKind() == TextEncoding::Kind::UTF16 && count_ >= 2) return p[0] | (p[1] << 8);
  return encoding_->DecodeNext(p, p + count_);
}

Text Text::DefineEncoding(const TextEncoding* encoding) const {
  return Text(buffer_, offset_, count_, encoding);
}

Text Text::ConvertEncoding(const TextEncoding& encoding) const {
  // Raw bytes are not converted, only labelled with the set.
  if (encoding_ == nullptr) return DefineEncoding(&encoding);
  std::string converted;
  converted.reserve(static_cast<std::size_t>(count_));
  const std::uint8_t* p = ByteData();
  const std::uint8_t* end = p + count_;
  while (p < end) encoding.Encode(encoding_->DecodeNext(p, end), converted);
  return FromBytes(converted, &encoding);
}

std::string Text::ToUTF8() const {
  return std::string(ConvertEncoding(Encodings::UTF8()).Bytes());
}

Text operator+(const Text& a, const Text& b) {
  // The result takes the first text's set, or the second's where the first is empty.
  const TextEncoding* encoding = a.IsEmpty() ? b.encoding_ : a.encoding_;
  // Bytes of another character set are converted first; bytes of the same set join as they
  // are, even where they are no whole character on their own (half a surrogate pair).
  const bool convert = encoding != nullptr && b.encoding_ != nullptr && b.encoding_ != encoding;
  // Where either side has no set, the bytes join unconverted.
  const Text second = convert ? b.ConvertEncoding(*encoding) : b;
  std::string joined(a.Bytes());
  joined.append(second.Bytes());
  return Text::FromBytes(joined, encoding);
}

bool operator==(const Text& a, const Text& b) { return FoldedCodePoints(a) == FoldedCodePoints(b); }

Text Str(std::int64_t value) { return Text(std::to_string(value)); }

Text ToHex(std::uint64_t value, int minimumDigits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  // Padded on the left: ToHex(0xAB, 4) gives "00AB", and zero gives "0" through the do-while.
  if (static_cast<int>(digits.size()) < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  return Text(digits);
}

}  // namespace quillet
