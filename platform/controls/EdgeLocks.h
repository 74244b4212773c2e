#pragma once

#include "platform/controls/ControlDesign.h"

namespace quillet {

// A control's place in its window's content area, in points.
struct ControlRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

// How far a control's sides are from the four edges of the content area.
struct EdgeDistances {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The distances of the rect of `design` from the edges of an area of the given size.
EdgeDistances DistancesToEdges(const ControlDesign& design, int areaWidth, int areaHeight);

// Where the control of `design` goes in an area of the given size: it keeps its distance to
// every edge it is locked to, stretching between two opposite ones and otherwise keeping its
// size; locked to neither of two opposite edges it stays where its design puts it.
ControlRect LockedRect(const ControlDesign& design, const EdgeDistances& distances, int areaWidth,
                       int areaHeight);

}  // namespace quillet
