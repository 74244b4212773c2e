#pragma once

#include <string>
#include <vector>

#include "content/guess/GuessSample.h"
#include "content/guess/LikelyCharsets.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// What --guess prints of one candidate: "windows-1252<TAB>87<TAB>no invalid characters; reads é
// ê à; language fr".
std::string GuessLine(const LikelyCharset& charset);

// For --check: "; declares Shift_JIS" when the file declares another set than `current`, and
// "; looks like windows-1252" when the best guess, told with confidence, is another set.
// Nothing otherwise.
std::string LooksLike(const std::vector<LikelyCharset>& likely, const std::string& current);

}  // namespace quillet
