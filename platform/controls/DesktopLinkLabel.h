#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/DesktopControl.h"

class QLabel;

namespace quillet {

// A line of pieces of text, some of them links that the user clicks, or reaches with Tab and
// follows with Enter or Space, such as "3 invalid · 12 invisible".
class DesktopLinkLabel : public DesktopControl {
 public:
  struct Piece {
    quillet::Text text;
    std::string link;  // empty: plain text
  };

  using LinkClickedHandler = std::function<void(DesktopLinkLabel&, const std::string& link)>;

  DesktopLinkLabel();
  void ApplyDesign(const ControlDesign& design) { DesktopControl::ApplyDesign(design); }
  // The line's name for assistive technology, which reads each link as its own object.
  void SetAccessibleName(const Text& name);

  // The pieces, shown one after the other with `separator` between them.
  void SetPieces(const std::vector<Piece>& pieces, const quillet::Text& separator);
  // The text shown, without the links.
  quillet::Text GetText() const { return shown_; }
  // The line wraps between its pieces: the height it takes at `width`, and that of one line. Too
  // small for its pieces, it shows them whole in its tooltip.
  int HeightFor(int width) const;
  int LineHeight() const;
  bool IsTextCut() const;
  void SetLinkClicked(LinkClickedHandler handler) { linkClicked_ = std::move(handler); }
  // Does what a click on the link does.
  void ClickLink(const std::string& link);

 private:
  QLabel& Label() const;

  LinkClickedHandler linkClicked_;
  quillet::Text shown_;
  std::vector<Piece> pieces_;
};

}  // namespace quillet
