#pragma once

#include <cstdint>
#include <optional>

#include "cli/DumpOptions.h"
#include "content/loading/SliceReader.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// The window's names of spaces, without a translation.
extern const SpaceNames kDumpSpaceNames;

// The rows of an input read a slice at a time, in the character set the options name or else the
// one the window would suggest, and UTF-16 in the byte order the name fixes or else the one its
// byte-order mark says.
class InputRows {
 public:
  // Reads the first bytes of `source`, which must outlive this.
  InputRows(ByteSource& source, const DumpOptions& options);
  // The same, reading into `buffer` (from SliceBuffer), which the next input may reuse once
  // this and its rows are gone.
  InputRows(ByteSource& source, const DumpOptions& options, std::shared_ptr<ByteBuffer> buffer);
  static std::shared_ptr<ByteBuffer> SliceBuffer();

  const TextEncoding& Encoding() const { return encoding_; }
  bool LowByteFirst() const { return lowByteFirst_; }
  // The set's standard name, UTF-16 with its byte order: UTF-16LE, UTF-16BE.
  std::string CharsetName() const;

  // Moves on so that the next rows begin at or before row `position`, without reading the bytes
  // before their look-back where the input can be moved through. In a set read through its
  // converter a byte's character may depend on any byte before it: reading starts at the last
  // byte before the row that starts a character whatever precedes it (in ISO-2022-JP, that
  // follows an escape sequence that sets the converter's whole state), where one lies near and
  // the input can be read back; else at the input's start.
  void SkipTo(std::int64_t position);
  // Whether the input is binary as grep judges it (see BinaryContent.h); asked before the first
  // rows.
  bool Binary();
  // The rows of the next slice, or none after the last; they are gone at the next call.
  std::optional<ContentRows> Next();
  // Whether the input had given all it had for now when the last rows were read.
  bool Settled() const { return reader_.Settled(); }
  // Raises the read failure the last rows end at, when row `last` of them depends on the bytes
  // that could not be read: its character is the last of the rows, cut short by the failure as
  // by a file's end.
  void RaiseFailureBehind(const ContentRows& rows, RowIndex last) {
    if (!reader_.EndsAtFailure() || rows.Count() <= rows.FirstRow()) return;
    const CharacterSpan cut = rows.CharacterAt(rows.Count() - 1);
    if (cut.invalid && last >= cut.first) reader_.RaiseFailure();
  }

 private:
  // Where reading from `position` on may start in a set read through its converter, found by
  // reading back from it, with the converter's state there; none where the input is a stream or
  // no such place lies near, and no reader where the input ends before `position`.
  std::optional<ReadingStart> StartBefore(std::int64_t position);

  // Where reading goes on in the slice after `rows`, the last handed out.
  void GoOnAfter(const ContentRows& rows);

  ByteSource& source_;
  SliceReader reader_;
  const TextEncoding& encoding_;
  bool lowByteFirst_;
  // Where reading goes on in the next slice, in a set read through its converter.
  std::optional<ReadingStart> start_;
  // The last rows handed out in such a set, which share its reading with their holder.
  std::optional<ContentRows> last_;
};

}  // namespace quillet
