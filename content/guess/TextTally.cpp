#include "content/guess/TextTally.h"

#include <algorithm>
#include <utility>

#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// The tables start this large, enough for the letters and far pairs of most texts, and grow
// as a text needs: clearing them for more would take as long as tallying a short text.
constexpr std::size_t kExpectedDistinct = 256;

// A character's part in the tally: the index of its letter (the boundary's 0 for a character
// between words), or this for a character no text holds.
constexpr std::uint32_t kForeign = ~std::uint32_t{0};

// Pairs of the first letters a text shows, all the pairs of most alphabetic texts, are counted
// in a square without hashing.
constexpr std::uint32_t kNearLetters = 64;

// Marks a letter before them may compose with, as text written decomposed has them (Vietnamese
// in windows-1258): the combining diacritical marks. Their units carry this bit.
constexpr char32_t kFirstMark = 0x0300;
constexpr char32_t kLastMark = 0x036F;
constexpr std::uint32_t kMark = std::uint32_t{1} << 31;

// Non-ASCII characters remembered by their last bits: a text uses few, again and again, and the
// character database need not be asked each time.
constexpr std::size_t kCachedCharacters = 1024;

class Tallying {
 public:
  Tallying(std::size_t length, const FlatTable& paired)
      : paired_(paired),
        letterIndex_(std::min(length, kExpectedDistinct)),
        farPairs_(std::min(length, kExpectedDistinct)) {
    tally_.letters.push_back(U' ');
    tally_.unpaired.push_back(0);
  }

  void Add(char32_t c) {
    const std::uint32_t unit = c < 0x80 ? AsciiUnit(c) : CachedUnit(c);
    if (unit != 0 && unit != kForeign) {
      AddLetter(unit);
      ++tally_.scored;
      return;
    }
    EndWord();
    if (unit == kForeign) {
      ++tally_.foreign;
      ++tally_.scored;
    } else if (c >= 0x80) {
      ++signs_[c];
      ++tally_.scored;
    }
  }

  TextTally Finish() && {
    EndWord();
    for (std::uint32_t pair = 0; pair < nearPairs_.size(); ++pair) {
      if (nearPairs_[pair] != 0) {
        tally_.pairs.push_back({pair / kNearLetters, pair % kNearLetters, nearPairs_[pair]});
      }
    }
    farPairs_.ForEach([this](std::uint64_t key, std::uint32_t count) {
      tally_.pairs.push_back(
          {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), count});
    });
    signs_.ForEach([this](std::uint64_t sign, std::uint32_t count) {
      tally_.signs.push_back({static_cast<char32_t>(sign), count});
    });
    for (std::size_t i = 1; i < tally_.letters.size(); ++i) {
      tally_.scriptLetters[static_cast<int>(LetterScript(tally_.letters[i]))] += letterCounts_[i];
    }
    return std::move(tally_);
  }

 private:
  struct CachedCharacter {
    char32_t codePoint = 0;  // never a non-ASCII one: an empty entry
    std::uint32_t unit = 0;
  };

  std::uint32_t AsciiUnit(char32_t c) {
    if ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') return LetterIndex(c | 0x20);
    const bool foreign = (c < 0x20 && (c < U'\t' || c > U'\r')) || c == 0x7F;
    return foreign ? kForeign : 0;
  }

  std::uint32_t CachedUnit(char32_t c) {
    CachedCharacter& cached = cache_[c % kCachedCharacters];
    if (cached.codePoint != c) {
      const std::uint32_t unit = UnitOf(WordCharacterOf(c));
      const bool mark = unit != 0 && unit != kForeign && c >= kFirstMark && c <= kLastMark;
      cached = {c, mark ? unit | kMark : unit};
    }
    return cached.unit;
  }

  // A letter is counted once the character after it is known: a combining mark may make it
  // another, as it is written composed in the text the statistics come from.
  void AddLetter(std::uint32_t unit) {
    if ((unit & kMark) != 0 && pending_ != 0) {
      const char32_t composed =
          ComposedPair(tally_.letters[pending_], tally_.letters[unit & ~kMark]);
      if (composed != 0) {
        pending_ = LetterIndex(composed);
        return;
      }
    }
    Flush();
    pending_ = unit & ~kMark;
  }

  void Flush() {
    if (pending_ == 0) return;
    ++letterCounts_[pending_];
    Follow(pending_);
    pending_ = 0;
  }

  void EndWord() {
    Flush();
    if (previous_ != 0) Follow(0);
  }

  std::uint32_t UnitOf(const WordCharacter& character) {
    switch (character.kind) {
      case WordCharacterKind::Letter:
        return LetterIndex(character.lowercase);
      case WordCharacterKind::Foreign:
        return kForeign;
      default:
        return 0;
    }
  }

  std::uint32_t LetterIndex(char32_t letter) {
    // Stored one up, so that a new entry's 0 says "not yet seen".
    std::uint32_t& index = letter < 0x80 ? asciiIndex_[letter] : letterIndex_[letter];
    if (index == 0) {
      tally_.letters.push_back(letter);
      tally_.unpaired.push_back(0);
      letterCounts_.push_back(0);
      hasPairs_.push_back(paired_.Find(letter) != 0);
      index = static_cast<std::uint32_t>(tally_.letters.size());
    }
    return index - 1;
  }

  // The unit `next` (a letter, or 0 for the boundary) after the one before.
  void Follow(std::uint32_t next) {
    if (!hasPairs_[previous_] || !hasPairs_[next]) {
      ++tally_.unpaired[next];
    } else if (previous_ < kNearLetters && next < kNearLetters) {
      ++nearPairs_[previous_ * kNearLetters + next];
    } else {
      ++farPairs_[std::uint64_t{previous_} << 32 | next];
    }
    previous_ = next;
  }

  const FlatTable& paired_;
  TextTally tally_;
  std::array<std::uint32_t, 0x80> asciiIndex_{};
  std::array<CachedCharacter, kCachedCharacters> cache_{};
  FlatTable letterIndex_;
  std::vector<std::int64_t> letterCounts_ = {0};
  std::vector<bool> hasPairs_ = {true};
  std::array<std::uint32_t, kNearLetters * kNearLetters> nearPairs_{};
  FlatTable farPairs_;
  FlatTable signs_;
  std::uint32_t previous_ = 0;  // the boundary before the first word
  std::uint32_t pending_ = 0;   // the letter after it, not yet counted; 0 for none
};

}  // namespace

TextTally TallyText(std::u32string_view text, const FlatTable& paired) {
  Tallying tallying(text.size(), paired);
  for (const char32_t c : text) tallying.Add(c);
  return std::move(tallying).Finish();
}

}  // namespace quillet
