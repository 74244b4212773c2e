#pragma once

#include <string>

namespace quillet::testing {

// Text in other sets made with the C library's iconv, a converter of its own, so that what the
// program reads back is checked against another implementation than the one it decodes with.

// `utf8` converted to the set iconv calls `set`; characters the set lacks are left out.
std::string IconvFromUTF8(const std::string& utf8, const char* set);

// Mojibake: the bytes of `utf8` read as characters of `set` and written as UTF-8, `times` times
// over. A byte the set leaves undefined reads as the C1 control of its value, as Windows reads it.
std::string MadeMojibake(std::string utf8, const char* set, int times);

}  // namespace quillet::testing
