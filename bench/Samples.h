#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/Text.h"

namespace quillet::bench {

// Sentences in several scripts, one after another in a random order, up to `size` bytes.
std::string MultilingualText(std::size_t size);
// Bytes from a seeded generator.
std::string RandomBytes(std::size_t size);

// The character sets benchmarks are run in, by number: UTF-8, UTF-16, Windows-1252.
const TextEncoding& EncodingNumber(std::int64_t number);

// 1 GiB of each, made once.
const Text& GibibyteOfText();
const Text& GibibyteOfRandomBytes();

}  // namespace quillet::bench
