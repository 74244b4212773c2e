#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillet {

// ICU's view of bytes whose character set is unknown: what its detector guesses, and what any of
// its converters reads.

// One guess of ICU's detector: the set's standard name ("windows-1252", "Shift_JIS"), its
// confidence from 0 to 100, and the language when the detector gives one ("fr", "ja").
struct DetectedCharset {
  std::string name;
  int confidence = 0;
  std::string language;
};

// ICU's detector (ucsdet_detectAll) over `bytes`, best first; nothing when it guesses nothing.
std::vector<DetectedCharset> DetectCharsets(std::span<const std::uint8_t> bytes);

// `bytes` read by the ICU converter of `name` (any name or alias ICU knows): the code points,
// each byte sequence it cannot read (ill-formed, or of no character) as U+FFFD, and how many
// those were. `whole`: the bytes end where the file does, so a sequence cut short at their end
// counts; else it is left out. None when ICU has no converter of that name.
struct ConvertedText {
  std::u32string text;
  std::int64_t invalid = 0;
};
std::optional<ConvertedText> ConvertWith(const std::string& name,
                                         std::span<const std::uint8_t> bytes, bool whole);

// The name a set goes by on the internet (its MIME or IANA name: "windows-1252", "Shift_JIS",
// "EUC-KR"), or ICU's own name for one without; empty when ICU knows no such set.
std::string StandardCharsetName(const std::string& name);

// The Unicode script of a character, as a number that only says which characters share one;
// common characters (digits, punctuation) and marks that take their neighbours' have their own.
int ScriptOf(char32_t codePoint);
// Whether a script number is that of the common or inherited characters.
bool IsCommonScript(int script);

}  // namespace quillet
