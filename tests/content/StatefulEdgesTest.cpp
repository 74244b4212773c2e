// The rows of sets with state at every edge where the reader stops and goes on: the stretches
// a read of rows in order keeps and settles, the long ways read a megabyte at a time, the slices
// quillet-dump reads, and the stretches a file read where it is needed is read in. Against ICU's
// reading of the whole file from its start, a character at a time.
#include <gtest/gtest.h>

#include <random>

#include "content/loading/FileRowSource.h"
#include "content/loading/SliceReader.h"
#include "platform/files/BinaryStream.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::ExpectRowsAsRead;
using testing::ReadOneByOne;
using testing::Span;

const char* const kSetsWithState[] = {"HZ",    "ISO-2022-JP", "ISO-2022-KR", "ISO-2022-CN",
                                      "UTF-7", "ibm-930",     "UTF-16LE",    "UTF-32BE"};

// Past a megabyte, so that a read from the start to the end goes a long way, and over many of
// the stretches read in order.
constexpr std::size_t kBytes = (1 << 20) + (200 << 10);

TEST(StatefulEdges, RowsAtEveryEdgeOfTheReaderAreThoseOfAReadFromTheStart) {
  const testing::TempFolder folder;
  std::mt19937 random(42);
  for (const char* name : kSetsWithState) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string set(name);
    // UTF-7's lone surrogates read apart from ICU's one character at a time wherever the rows
    // are read: its text has none planted.
    const std::string bytes = testing::TextIn(encoding, random, kBytes, set != "UTF-7");
    const std::vector<Span> spans = ReadOneByOne(bytes, encoding);

    // In order, as a reader scrolling down and a count go.
    const ContentRows inOrder(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    ExpectRowsAsRead(inOrder, spans, set + " in order");
    // The end first: the long way there is read a megabyte at a time.
    const ContentRows endFirst(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    endFirst.CharacterAt(endFirst.Count() - 1);
    ExpectRowsAsRead(endFirst, spans, set + " end first");

    // In slices, each going on where the one before left the converter, as quillet-dump reads.
    const auto path = folder.Write("text", bytes);
    for (const std::size_t sliceBytes : {std::size_t{65536 + 7}, std::size_t{1} << 20}) {
      ByteSource source = ByteSource::Open(path);
      SliceReader reader(source, sliceBytes);
      std::optional<ReadingStart> start;
      while (std::optional<FileSlice> slice = reader.Next()) {
        const ContentRows rows(std::move(*slice), encoding, SpaceNames{}, start);
        ExpectRowsAsRead(rows, spans, set + " in slices of " + std::to_string(sliceBytes));
        reader.ServedTo(rows.Count());
        start = rows.ReadingStartBetween(rows.Count() - ContentRows::kLookBack, rows.Count());
      }
    }

    // In stretches one after another, as a file read where it is needed is counted: each
    // stretch's own rows.
    const FileRowSource demand(
        std::make_shared<const DemandFile>(BinaryStream::Open(FolderItem(path))), encoding,
        SpaceNames{}, false);
    for (std::int64_t at = 0; at < std::ssize(bytes); at += 100'003) {
      ExpectRowsAsRead(*demand.RowsFor(at, at + 100'003), spans, set + " read where needed", at,
                       at + 100'003);
    }
  }
}

}  // namespace
}  // namespace quillet
