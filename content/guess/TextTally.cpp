#include "content/guess/TextTally.h"

#include <algorithm>
#include <utility>

#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// Texts longer than this seldom have more distinct letters or pairs: the tables start at it.
constexpr std::size_t kExpectedDistinct = 4096;

WordCharacter ClassifiedCharacter(char32_t c) {
  // ASCII, most of most texts, without the character database.
  if (c >= 0x80) return WordCharacterOf(c);
  if ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') return {WordCharacterKind::Letter, c | 0x20};
  const bool foreign = (c < 0x20 && (c < U'\t' || c > U'\r')) || c == 0x7F;
  return {foreign ? WordCharacterKind::Foreign : WordCharacterKind::Between, c};
}

class Tallying {
 public:
  Tallying(std::size_t length, const FlatTable& paired)
      : paired_(paired),
        letterIndex_(std::min(length, kExpectedDistinct)),
        pairs_(std::min(length, kExpectedDistinct)) {
    tally_.letters.push_back(U' ');
    tally_.unpaired.push_back(0);
  }

  void Add(char32_t c) {
    const WordCharacter character = ClassifiedCharacter(c);
    if (character.kind == WordCharacterKind::Letter) {
      Follow(LetterIndex(character.lowercase));
      ++tally_.scored;
      return;
    }
    if (previous_ != 0) Follow(0);
    if (character.kind == WordCharacterKind::Foreign) {
      ++tally_.foreign;
      ++tally_.scored;
    } else if (c >= 0x80) {
      ++signs_[c];
      ++tally_.scored;
    }
  }

  TextTally Finish() && {
    if (previous_ != 0) Follow(0);
    pairs_.ForEach([this](std::uint64_t key, std::uint32_t count) {
      tally_.pairs.push_back(
          {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key), count});
    });
    signs_.ForEach([this](std::uint64_t sign, std::uint32_t count) {
      tally_.signs.push_back({static_cast<char32_t>(sign), count});
    });
    for (std::size_t i = 1; i < tally_.letters.size(); ++i) {
      tally_.scriptLetters[static_cast<int>(ScriptOf(tally_.letters[i]))] += letterCounts_[i];
    }
    return std::move(tally_);
  }

 private:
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
    ++letterCounts_[index - 1];
    return index - 1;
  }

  // The unit `next` (a letter, or 0 for the boundary) after the one before.
  void Follow(std::uint32_t next) {
    if (hasPairs_[previous_] && hasPairs_[next]) {
      ++pairs_[std::uint64_t{previous_} << 32 | next];
    } else {
      ++tally_.unpaired[next];
    }
    previous_ = next;
  }

  const FlatTable& paired_;
  TextTally tally_;
  std::array<std::uint32_t, 0x80> asciiIndex_{};
  FlatTable letterIndex_;
  std::vector<std::int64_t> letterCounts_ = {0};
  std::vector<bool> hasPairs_ = {true};
  FlatTable pairs_;
  FlatTable signs_;
  std::uint32_t previous_ = 0;  // the boundary before the first word
};

}  // namespace

TextTally TallyText(std::u32string_view text, const FlatTable& paired) {
  Tallying tallying(text.size(), paired);
  for (const char32_t c : text) tallying.Add(c);
  return std::move(tallying).Finish();
}

}  // namespace quillet
