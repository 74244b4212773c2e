#pragma once

#include <string>
#include <vector>

#include "content/guess/GuessSample.h"
#include "content/guess/LikelyCharsets.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// Adds the bytes of a slice of rows (those of its rows, not the bytes before and after them that
// it holds) to a sample.
void AddToSample(const ContentRows& rows, GuessSample& sample);

// What --guess prints of one candidate: "windows-1252<TAB>87<TAB>no invalid characters; reads é
// ê à; language fr".
std::string GuessLine(const LikelyCharset& charset);

// ", looks like windows-1252" for --check, when the best guess is another set than `current`
// (as its standard name says it); nothing otherwise.
std::string LooksLike(const std::vector<LikelyCharset>& likely, const std::string& current);

}  // namespace quillet
