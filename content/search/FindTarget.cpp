#include "content/search/FindTarget.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "content/rows/UTF8Sequences.h"
#include "platform/text/CaseFolding.h"

namespace quillet {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == ',' || c == ':' || c == '-'; }

// The bytes of one character in the set of `rows`, or nothing when the set has none for it.
std::optional<std::string> BytesOfCharacter(char32_t codePoint, const ContentRows& rows) {
  const TextEncoding& encoding = rows.Encoding();
  std::string bytes;
  encoding.Encode(codePoint, bytes);
  // A set without the character gives its substitute: it must read back as the character.
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (encoding.DecodeNext(p, p + bytes.size()) != codePoint) return std::nullopt;
  if (encoding.GetKind() == TextEncoding::Kind::UTF16 && rows.BigEndian()) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  }
  return bytes;
}

}  // namespace

std::optional<std::string> BytesOfHex(std::string_view typed) {
  std::string bytes;
  int high = -1;  // the first digit of a byte, while its second is awaited
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (high < 0 && IsSpace(c)) continue;
    // "0x" before a byte, as C writes it.
    if (high < 0 && c == '0' && i + 1 < typed.size() && (typed[i + 1] | 0x20) == 'x') {
      ++i;
      continue;
    }
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<char>(high << 4 | digit));
      high = -1;
    }
  }
  if (high >= 0 || bytes.empty()) return std::nullopt;
  return bytes;
}

// Whatever form the code point was copied in: the window's and quillet-dump's "200B", Unicode's
// "U+200B", C's "0x200B", and the escapes "\u200B" and "\U0000200B" of most languages.
std::optional<char32_t> CodePointOf(std::string_view typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == typed.npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  for (const std::string_view prefix : {"u+", "0x", "\\u"}) {
    const bool prefixed =
        typed.size() > prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), typed.begin(), [](char lower, char given) {
          return lower == std::tolower(static_cast<unsigned char>(given));
        });
    if (prefixed) {
      typed.remove_prefix(prefix.size());
      break;
    }
  }
  const std::string_view digits = typed;
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size() || value > 0x10FFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

std::int64_t LongestMatch(const FindTarget& target) {
  // No character takes more than four bytes, nor does the escape sequence before it in a set
  // with state.
  constexpr std::int64_t kCharacterRows = 8;
  const auto characters =
      static_cast<std::int64_t>(std::max(target.foldedText.size(), target.exactText.size()));
  return std::max<std::int64_t>(
      {static_cast<std::int64_t>(target.bytes.size()), kCharacterRows * characters, 4});
}

std::optional<std::u32string> CodePointsOf(std::string_view utf8) {
  std::u32string codePoints;
  const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const DecodedSequence sequence = UTF8SequenceAt(p, end);
    if (sequence.problem != IllFormed::kNone) return std::nullopt;
    codePoints += sequence.codePoint;
    p += sequence.length;
  }
  return codePoints;
}

std::optional<std::u32string> FoldedTextOf(std::string_view utf8) {
  std::optional<std::u32string> folded = CodePointsOf(utf8);
  if (folded) std::transform(folded->begin(), folded->end(), folded->begin(), FoldedCase);
  return folded;
}

std::optional<std::string> BytesOfText(std::string_view utf8, const ContentRows& rows) {
  std::string bytes;
  const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const DecodedSequence sequence = UTF8SequenceAt(p, end);
    if (sequence.problem != IllFormed::kNone) return std::nullopt;
    const auto character = BytesOfCharacter(sequence.codePoint, rows);
    if (!character) return std::nullopt;
    bytes += *character;
    p += sequence.length;
  }
  return bytes;
}

}  // namespace quillet
