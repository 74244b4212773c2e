/*
 * Turns a control's design rect into its distances from the area's edges once, then rebuilds its
 * rect for any later area size. Each axis is worked out on its own, by which of its two edges the
 * control is locked to.
 */
#include "platform/controls/EdgeLocks.h"

#include <algorithm>

namespace quillet {
namespace {

struct Span {
  int start;
  int length;
};

// One axis of LockedRect: `nearDistance` and `farDistance` are the distances to the edges at
// 0 and at `extent`.
Span LockedSpan(int nearDistance, int length, int farDistance, bool lockNear, bool lockFar,
                int extent) {
  // Locked both ways the length stretches but never goes negative: near 10 and far 20 in an extent
  // of 25 give length 0.
  if (lockNear && lockFar) return {nearDistance, std::max(0, extent - nearDistance - farDistance)};
  // Locked to the far edge only: length 50, far 20 and extent 300 give start 230.
  if (lockFar) return {extent - farDistance - length, length};
  return {nearDistance, length};
}

}  // namespace

EdgeDistances DistancesToEdges(const ControlDesign& design, int areaWidth, int areaHeight) {
  return {design.Left, design.Top, areaWidth - design.Left - design.Width,
          areaHeight - design.Top - design.Height};
}

ControlRect LockedRect(const ControlDesign& design, const EdgeDistances& distances, int areaWidth,
                       int areaHeight) {
  const Span across = LockedSpan(distances.Left, design.Width, distances.Right, design.LockLeft,
                                 design.LockRight, areaWidth);
  const Span down = LockedSpan(distances.Top, design.Height, distances.Bottom, design.LockTop,
                               design.LockBottom, areaHeight);
  return {across.start, down.start, across.length, down.length};
}

}  // namespace quillet
