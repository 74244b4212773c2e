#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace quillet::testing {

// `utf8` in UTF-16, high byte first where `bigEndian`; a surrogate's own three bytes (ED A0 80 to
// ED BF BF) stand for that unit alone, paired or not. None for other ill-formed UTF-8.
std::optional<std::string> UTF16Of(std::string_view utf8, bool bigEndian);

// UTF-16 text of several scripts (after an FF FE mark where not `bigEndian`, which tells the rows
// to read it low byte first), with now and then units that a scan stops at, often where it goes
// from one vector, block or chunk of units to the next, or a few units short of it or past it:
// unpaired high and low surrogates, pairs cut by those edges, invisible and bidi characters,
// byte-order marks, controls and units of any value; and now and then a lone last byte.
std::string UTF16Mix(std::mt19937& random, std::size_t size, bool bigEndian);

// Calls `check` with the UTF-16 scans and counts on each set of vector instructions they can use
// here, named, then leaves them on the widest.
void WithEachUnitVectors(const std::function<void(const std::string& vectors)>& check);

}  // namespace quillet::testing
