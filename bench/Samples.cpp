/*
 * Builds the inputs the benchmarks share. Seeded generators make the same text and bytes on every
 * run, so timings can be compared. The 1 GiB samples are built on their first call and kept for
 * the rest of the program.
 */
#include "bench/Samples.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>

namespace quillet::bench {

std::string MultilingualText(std::size_t size) {
  static const char* const kSentences[] = {
      "The quick brown fox jumps over the lazy dog. ",
      "Größe und Übermaß, façade, naïve café. ",
      "Съешь же ещё этих мягких французских булок. ",
      "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ",
      "いろはにほへと ちりぬるを わかよたれそ。",
      "我能吞下玻璃而不伤身体。",
      "나는 유리를 먹을 수 있어요. ",
      "עטלף אבק נס דרך מזגן שהתפוצץ כי חם. ",
      "ऋषियों को सताने वाले दुष्ट राक्षसों के राजा रावण का सर्वनाश. ",
      "😀🎉🚀 ✓ ✗ → ← ",
      "\tindented line\r\n",
  };
  // The fixed seed gives the same order of sentences on every run; the reserve leaves room for the
  // last sentence to overshoot `size` before the cut.
  std::mt19937 random(7);
  std::string text;
  text.reserve(size + 256);
  while (text.size() < size) text += kSentences[random() % std::size(kSentences)];
  // The cut is by bytes, so it can split a multibyte character, for example leaving only the first
  // byte of a three-byte kana.
  text.resize(size);
  return text;
}

std::string RandomBytes(std::size_t size) {
  std::mt19937_64 random(11);
  std::string bytes(size, '\0');
  // Only whole 8-byte words are filled, so when `size` is not a multiple of 8 the last bytes stay
  // zero: a size of 10 gives 8 random bytes, then 2 zeros.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + i, &word, 8);
  }
  return bytes;
}

const TextEncoding& EncodingNumber(std::int64_t number) {
  // `number` must be 0, 1 or 2, in the order the header gives.
  const TextEncoding* const kSets[] = {&Encodings::UTF8(), &Encodings::UTF16(),
                                       &Encodings::WindowsLatin1()};
  return *kSets[number];
}

const Text& GibibyteOfText() {
  // A function-local static, so the 1 GiB is generated once, on the first call, and then shared.
  static const Text text = Text::FromBytes(MultilingualText(std::size_t{1} << 30), nullptr);
  return text;
}

const Text& GibibyteOfRandomBytes() {
  static const Text bytes = Text::FromBytes(RandomBytes(std::size_t{1} << 30), nullptr);
  return bytes;
}

}  // namespace quillet::bench
