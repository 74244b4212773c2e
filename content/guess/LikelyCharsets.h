#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillet {

// A character set the bytes are likely in, with the evidence: its standard name
// ("windows-1252", "Shift_JIS"), a confidence from 0 to 100, how many byte sequences it cannot
// read and where the first starts, the characters it reads the bytes from 80 on as (the first
// few distinct ones, "é ü ß"), the language it reads most like, what the guess rests on when
// the bytes' layout tells the set ("a byte-order mark"), and the set the file declares itself
// in, when it does, with how many sequences that one cannot read.
struct LikelyCharset {
  std::string name;
  int confidence = 0;
  std::int64_t invalid = 0;
  std::int64_t firstInvalid = -1;
  std::string reads;
  std::string language;
  std::string basis;
  bool marked = false;               // told by a byte-order mark
  std::string declared;              // "UTF-8"
  std::string declaredWhere;         // "an XML declaration"
  std::int64_t declaredInvalid = 0;  // of the declared set
};

// From this confidence on, a guess is said as the set the file is in; below it, as candidates.
inline constexpr int kConfident = 90;

// The sets a file's bytes are likely in, best first, from a sample of them (`whole`: the sample
// is the whole file, so a sequence its end cuts short is ill-formed).
//
// The bytes' layout decides first: a byte-order mark, the NUL bytes of UTF-16 and UTF-32, the
// escape sequences of the 7-bit sets, and UTF-8, which text in another set seldom forms: bytes
// whose sequences from 80 on are mostly well-formed UTF-8 are UTF-8, with the others invalid.
// Otherwise each candidate set reads the sample, and those that read it without an invalid
// sequence are ranked by how well the text reads as a language of its script, with the votes
// of uchardet, ICU's detector and the file's own declaration. Sets that read the sample alike
// are one candidate, the more common named. Nothing when a few bytes from 80 on are all there
// is to tell by.
std::vector<LikelyCharset> GuessCharsets(std::span<const std::uint8_t> sample, bool whole);

// "1 invalid character", "312 invalid characters".
std::string InvalidCharacters(std::int64_t count);

// Whether the file declares a set other than this one.
bool DeclaresAnother(const LikelyCharset& charset);

// A candidate's evidence in words: "no invalid characters; reads é ê à; language fr".
std::string EvidenceOf(const LikelyCharset& charset);

}  // namespace quillet
