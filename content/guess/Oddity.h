#pragma once

#include <string>

namespace quillet {

// How odd a reading of bytes looks, in points: what a set makes of bytes it was not written in
// costs points, clean text none. Controls, unassigned or private characters; signs wedged
// between letters ("Pol±ka"); a capital after a small letter ("пРИВЕТ"); scripts that clash
// within a word; a Latin word of accented letters alone ("Ïðèâåò").
double Oddity(const std::u32string& text);

}  // namespace quillet
