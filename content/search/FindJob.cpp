#include "content/search/FindJob.h"

#include <algorithm>

#include "content/search/RowFinder.h"

namespace quillet {

FindJob::FindJob(std::shared_ptr<const RowSource> rows, FindTarget target, RowIndex start,
                 FindDirection direction)
    : thread_(rows->Count()) {
  thread_.Start([rows = std::move(rows), outcome = outcome_, target = std::move(target), start,
                 direction](JobControl& control) {
    *outcome = Run(*rows, target, start, direction, control);
  });
}

FindOutcome FindJob::Outcome() const {
  if (!Done()) return {};
  if (std::string failure = thread_.Failure(); !failure.empty()) {
    return {std::nullopt, false, false, std::move(failure)};
  }
  return *outcome_;
}

namespace {

// The rows of [from, to) but those whose bytes could not be read: they hold zeros, which are
// nothing to find. In order.
std::vector<std::pair<RowIndex, RowIndex>> ReadableRows(const RowSource& rows, RowIndex from,
                                                        RowIndex to) {
  std::vector<std::pair<RowIndex, RowIndex>> readable;
  for (const auto& [badFrom, badTo] : rows.Unreadable(from, to)) {
    readable.emplace_back(from, badFrom);
    from = badTo;
  }
  readable.emplace_back(from, to);
  return readable;
}

// The first match that starts in [from, to) of a chunk, or with `last` the last one.
std::optional<RowRun> MatchIn(const RowSource& rows, const RowFinder& finder, RowIndex from,
                              RowIndex to, bool last) {
  if (from >= to) return std::nullopt;
  auto readable = ReadableRows(rows, from, to);
  if (last) std::reverse(readable.begin(), readable.end());
  for (const auto& [first, end] : readable) {
    const FindResult result = last ? finder.Backward(end, first) : finder.Forward(first, end);
    if (result.match) return result.match;
  }
  return std::nullopt;
}

// Whether a match depends on how the bytes read as characters: bytes alone are found where they
// lie.
bool ReadsCharacters(const FindTarget& target) {
  return target.kinds != 0 || target.codePoint || !target.foldedText.empty() ||
         !target.exactText.empty();
}

}  // namespace

FindOutcome FindJob::Run(const RowSource& rows, const FindTarget& target, RowIndex start,
                         FindDirection direction, JobControl& control) {
  start = std::clamp<RowIndex>(start, 0, rows.Count());
  if (rows.ReadsInOrder() && ReadsCharacters(target)) {
    return RunInOrder(rows, target, start, direction, control);
  }
  const RowIndex end = rows.Count();
  const bool forward = direction == FindDirection::kForward;
  // The rows past a chunk that a match starting in it may take: its bytes, or a character.
  const RowCount reach = LongestMatch(target);
  // Forward: [start, end) then [0, start); backward: [0, start) then [start, end), each
  // searched from the side the direction leaves from.
  struct Leg {
    RowIndex from, limit;
  };
  const Leg legs[2] = {forward ? Leg{start, end} : Leg{start, 0},
                       forward ? Leg{0, start} : Leg{end, start}};
  for (int leg = 0; leg < 2; ++leg) {
    for (RowIndex at = legs[leg].from; at != legs[leg].limit;) {
      if (control.Stopping()) return {std::nullopt, false, true, {}};
      const RowIndex chunkEnd = forward ? std::min(legs[leg].limit, at + kJobChunkRows)
                                        : std::max(legs[leg].limit, at - kJobChunkRows);
      const RowIndex first = std::min(at, chunkEnd), last = std::max(at, chunkEnd);
      const auto chunk = rows.RowsFor(first, last + reach);
      if (const auto match = MatchIn(rows, RowFinder(*chunk, target), first, last, !forward)) {
        return {match, leg == 1, false, {}};
      }
      control.Advance(last - first);
      at = chunkEnd;
    }
  }
  return {};
}

// The rows are gone through from the first on, the matches on either side of `start` kept:
// forward, the first from `start` on ends the search, else the first before it is found past the
// end; backward, the last before `start`, else the last from it on.
FindOutcome FindJob::RunInOrder(const RowSource& rows, const FindTarget& target, RowIndex start,
                                FindDirection direction, JobControl& control) {
  const bool forward = direction == FindDirection::kForward;
  const RowCount reach = LongestMatch(target);
  std::optional<RowRun> before, after;
  for (RowIndex at = 0; at < rows.Count();) {
    if (control.Stopping()) return {std::nullopt, false, true, {}};
    const RowIndex chunkEnd = std::min(rows.Count(), at + kJobChunkRows);
    const auto chunk = rows.RowsFor(at, chunkEnd + reach);
    const RowFinder finder(*chunk, target);
    const RowIndex split = std::clamp(start, at, chunkEnd);
    if (!forward || !before) {
      if (auto match = MatchIn(rows, finder, at, split, !forward)) before = match;
    }
    if (auto match = MatchIn(rows, finder, split, chunkEnd, !forward)) after = match;
    if (forward && after) return {after, false, false, {}};
    control.Advance(chunkEnd - at);
    at = chunkEnd;
  }
  if (forward) return {before, before.has_value(), false, {}};
  if (before) return {before, false, false, {}};
  return {after, after.has_value(), false, {}};
}

}  // namespace quillet
