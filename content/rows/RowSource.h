#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet {

// A file's rows a stretch at a time, for the work that goes through many of them on a thread of
// its own (a find, a count): all of them at once for a file held in memory, or read from the
// file for one read where it is needed.
class RowSource {
 public:
  virtual ~RowSource() = default;

  virtual RowCount Count() const = 0;
  // Rows of no bytes that read as the rows do: their character set and UTF-16 byte order.
  virtual const ContentRows& Reading() const = 0;
  // Rows that hold [from, to), as far as the file goes, with the bytes that tell how they read:
  // FirstRow() <= from and Count() >= to or the file's end. Raises IOException when they cannot
  // be read.
  virtual std::shared_ptr<const ContentRows> RowsFor(RowIndex from, RowIndex to) const = 0;
  // Of the rows RowsFor has given so far, those in [from, to) whose bytes could not be read (a
  // bad sector), as ranges [from, to) in order: their rows hold zeros, which a find or a count
  // leaves out.
  virtual std::vector<std::pair<RowIndex, RowIndex>> Unreadable(RowIndex /*from*/,
                                                                RowIndex /*to*/) const {
    return {};
  }
  // Whether the rows of a stretch are known only once the stretches before it have been asked
  // for, in order from the first row (a file read where it is needed, in a set with state: the
  // converter's state at a byte comes from every byte before it). Work over such rows goes
  // through them from the first on, whatever way it looks.
  virtual bool ReadsInOrder() const { return false; }
};

// The rows of a file held in memory, handed out whole.
class HeldRows final : public RowSource {
 public:
  explicit HeldRows(std::shared_ptr<const ContentRows> rows) : rows_(std::move(rows)) {}

  RowCount Count() const override { return rows_->Count(); }
  const ContentRows& Reading() const override { return *rows_; }
  std::shared_ptr<const ContentRows> RowsFor(RowIndex, RowIndex) const override { return rows_; }

 private:
  std::shared_ptr<const ContentRows> rows_;
};

}  // namespace quillet
