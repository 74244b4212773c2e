/*
 * Picks the encoding to read a file in. Any set other than UTF-8 that SuggestedEncoding gives from
 * the first two bytes is returned at once. Otherwise the bytes go through a GuessSample, ended
 * only when they are the whole file. The likeliest set from GuessCharsets is taken only when its
 * confidence reaches kConfident and the catalogue has it; anything else gives UTF-8.
 */
#include "content/guess/GuessedEncoding.h"

#include "content/guess/GuessSample.h"
#include "content/guess/LikelyCharsets.h"
#include "content/rows/EncodingChoice.h"
#include "platform/text/CharsetCatalogue.h"

namespace quillet {

const TextEncoding& GuessedEncoding(std::string_view firstBytes, bool whole) {
  const TextEncoding& suggested =
      SuggestedEncoding(Text::FromBytes(firstBytes.substr(0, 2), nullptr));
  if (&suggested != &Encodings::UTF8()) return suggested;
  GuessSample sample;
  sample.Add({reinterpret_cast<const std::uint8_t*>(firstBytes.data()), firstBytes.size()});
  if (whole) sample.End();
  const std::vector<LikelyCharset> likely = GuessCharsets(sample.Bytes(), sample.Whole());
  if (likely.empty() || likely.front().confidence < kConfident) return Encodings::UTF8();
  const TextEncoding* named = CharsetCatalogue::Find(likely.front().name);
  return named != nullptr ? *named : Encodings::UTF8();
}

}  // namespace quillet
