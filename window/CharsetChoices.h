#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/CharsetCatalogue.h"

namespace quillet {

// The character sets picked in the Other Character Set dialog, the latest first, shared by
// every window. The program keeps no settings: the list starts empty each time it starts.
class PickedCharsets {
 public:
  static PickedCharsets& OfProgram();

  // `info` is an entry of CharsetCatalogue::All(), which lives as long as the program.
  void Add(const CharsetInfo& info);
  const std::vector<const CharsetInfo*>& Latest() const { return latest_; }

 private:
  std::vector<const CharsetInfo*> latest_;
};

// The sets of `sets` that the typed `filter` names, in the order the dialog lists them. A set
// matches when its name or an alias holds the filter, letter case and all but letters and
// digits left out ("shiftjis" holds "Shift_JIS", "8859 2" holds "ISO-8859-2"). First a set
// named exactly so, then the sets picked before (`picked`, the latest first), then the sets
// with a name or alias that starts so, then the others, each group in the order of `sets`.
std::vector<const CharsetInfo*> CharsetsMatching(const std::vector<CharsetInfo>& sets,
                                                 std::string_view filter,
                                                 const std::vector<const CharsetInfo*>& picked);

// "Shift_JIS — also SJIS, MS_Kanji, windows-31j, ...": the set's name and its aliases, those
// that answer `filter` first and the closest of them first, so that the name the user typed
// shows even in a narrow list.
std::string CharsetRowText(const CharsetInfo& info, std::string_view filter);

}  // namespace quillet
