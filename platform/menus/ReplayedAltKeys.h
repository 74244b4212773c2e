#pragma once

#include <QObject>

class QEvent;
class QMenu;

namespace quillet {

// Alt as a screen reader leaves it. Qt on Linux holds each key, hands it to the screen reader,
// and replays it once the screen reader answers, as the program's own event rather than the
// desktop's; a shortcut acts on the desktop's key at once. So the replay of Alt may come after
// what Alt began: after Alt alone has taken the menu bar to the keys, or after Alt+E has opened
// the Edit menu, which the replayed press would close.
class ReplayedAltKeys final : public QObject {
 public:
  // Whether `event` replays the release of Alt (or Meta).
  static bool IsReleaseOfAlt(const QEvent& event);
  // Has `menu` pass over the replay of an Alt pressed before it opened.
  void Watch(QMenu& menu);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  bool pressedInMenu_ = false;  // the desktop's last Alt came while a menu was open
};

}  // namespace quillet
