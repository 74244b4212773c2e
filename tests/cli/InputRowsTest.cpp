// A file read a slice at a time in a set read through its converter reads as from its start:
// each slice goes on where the one before stopped, with the converter's state there.
#include <gtest/gtest.h>

#include "cli/InputRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

TEST(InputRows, SlicesOfSetsReadThroughTheirConverterReadAsTheWholeFile) {
  const testing::TempFolder folder;
  std::mt19937 random(7);
  for (const char* name : {"Shift_JIS", "GB18030", "ISO-2022-JP", "ibm-930", "UTF-7", "HZ"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    // Over two slices and a half. UTF-7 without planted bytes: ICU hands out a surrogate they
    // leave alone as a character, and flags it when read a character at a time.
    const bool utf7 = std::string_view(name) == "UTF-7";
    const std::string bytes = testing::TextIn(encoding, random, std::size_t{5} << 19, !utf7);
    const auto spans = testing::ReadOneByOne(bytes, encoding);
    const auto path = folder.Write("text", bytes);
    for (const std::int64_t from : {std::int64_t{0}, std::int64_t{(1 << 20) + 1}}) {
      ByteSource source = ByteSource::Open(path);
      DumpOptions options;
      options.encoding = &encoding;
      InputRows input(source, options);
      input.SkipTo(from);
      RowIndex next = -1;
      while (std::optional<ContentRows> rows = input.Next()) {
        // Every row is served once, in order, from a row at or before the first one asked for.
        EXPECT_EQ(rows->FirstRow(), next < 0 ? std::min<RowIndex>(rows->FirstRow(), from) : next)
            << name;
        next = rows->Count();
        testing::ExpectRowsAsRead(*rows, spans, name);
      }
      EXPECT_EQ(next, static_cast<RowIndex>(bytes.size())) << name;
    }
  }
}

}  // namespace
}  // namespace quillet
