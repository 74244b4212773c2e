#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillet {

// A character set the bytes are likely in, with the evidence: its standard name
// ("windows-1252", "Shift_JIS"), a confidence from 0 to 100, how many byte sequences it cannot
// read, the characters it reads the bytes from 80 on as (the first few distinct ones, "é ü ß"),
// and the language where ICU's detector gives one.
struct LikelyCharset {
  std::string name;
  int confidence = 0;
  std::int64_t invalid = 0;
  std::string reads;
  std::string language;
};

// The sets a file's bytes are likely in, best first, from a sample of them (`whole`: the sample
// is the whole file, so a sequence its end cuts short is ill-formed).
//
// Bytes with a byte-order mark are in its set, and bytes whose every sequence from 80 on is
// well-formed UTF-8 (pure ASCII included) are UTF-8: detectors that sample a few kilobytes get
// those wrong. Otherwise each candidate (the usual legacy sets, and those ICU's detector names)
// reads the sample with ICU's converter; those that read it without an invalid sequence are
// ranked by how much its non-ASCII characters look like words people write (letters of one
// script and case pattern within a word, no controls or signs amid letters), with ICU's
// confidence for the set, whose frequency tables tell the East Asian sets apart. Sets that read
// the sample alike are one candidate, the more common named. Nothing when the evidence is too
// thin: fewer than a handful of bytes from 80 on, or no set reads them cleanly, or two sets that
// read them differently look alike.
std::vector<LikelyCharset> GuessCharsets(std::span<const std::uint8_t> sample, bool whole);

// A candidate's evidence in words: "no invalid characters; reads é ê à; language fr".
std::string EvidenceOf(const LikelyCharset& charset);

}  // namespace quillet
