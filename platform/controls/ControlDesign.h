#pragma once

#include <optional>

#include "platform/text/Text.h"

namespace quillet {

// The design properties every control has, applied as one set in the order of the fields.
// Positions are in points from the top left corner of the window's content area.
struct ControlDesign {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool LockLeft = true;
  bool LockTop = true;
  bool LockRight = false;
  bool LockBottom = false;
  int TabIndex = 0;
  int TabPanelIndex = 0;
  bool TabStop = true;
  std::optional<int> Index;  // none: a single control, not a member of an indexed set
  bool AllowAutoDeactivate = true;
  bool Enabled = true;
  bool Visible = true;
  bool Transparent = false;
  Text Tooltip;
  Text FontName = "System";  // "System": the platform's system font
  double FontSize = 0;       // 0: the font's standard size
  int FontUnit = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

}  // namespace quillet
