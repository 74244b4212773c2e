#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "content/compare/PlacedCharacters.h"

namespace quillet {

// The characters of one side of a comparison from where it has got to, read ahead as far as
// asked: a comparison looks a few characters or lines ahead where the sides stop agreeing, and
// holds no more than that.
class CharacterWindow {
 public:
  explicit CharacterWindow(PlacedCharacters& characters) : characters_(characters) {}

  // Whether it holds `count` characters or more; it reads them in when the file has them.
  bool Holds(std::size_t count);
  std::size_t Held() const { return held_.size(); }
  const PlacedCharacter& operator[](std::size_t i) const { return held_[i]; }
  // Where the first character lies, or at the end where the next would.
  TextPlace Front();
  // The code points of `count` characters from `first`, which it holds.
  std::u32string CodePoints(std::size_t first, std::size_t count) const;
  // Leaves the first `count` characters behind.
  void Drop(std::size_t count);

  // Whether character `i` is a carriage return or a line feed.
  bool LineEndAt(std::size_t i);
  // How many characters from `i` read as one where texts are compared: a line end (CRLF as
  // one), or a character and the marks normalization may join to it. 0 at the end.
  std::size_t UnitAt(std::size_t i);
  // How many characters from `i` on, up to `limit`, are each `of`.
  template <typename Predicate>
  std::size_t RunOf(std::size_t i, std::size_t limit, Predicate&& of) {
    std::size_t count = 0;
    while (count < limit && Holds(i + count + 1) && of(held_[i + count].codePoint)) ++count;
    return count;
  }

 private:
  PlacedCharacters& characters_;
  std::deque<PlacedCharacter> held_;
};

}  // namespace quillet
