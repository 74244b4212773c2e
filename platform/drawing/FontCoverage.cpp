#include "platform/drawing/FontCoverage.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <unordered_map>

#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Every family is looked at, as Qt's fallback looks further than the list's font; the answer is
// kept, as the same character's tooltip is asked for again and again.
bool AnyFontDraws(char32_t codePoint) {
  static std::unordered_map<char32_t, bool> known;
  const auto [answer, asked] = known.try_emplace(codePoint, false);
  if (asked) {
    const QStringList families = QFontDatabase::families();
    answer->second =
        std::any_of(families.begin(), families.end(), [codePoint](const QString& family) {
          return QFontMetrics(QFont(family)).inFontUcs4(codePoint);
        });
  }
  return answer->second;
}

}  // namespace

std::vector<char32_t> CodePointsNoFontDraws(const Text& text) {
  std::vector<char32_t> undrawn;
  for (const char32_t codePoint : ToQString(text).toUcs4()) {
    if (!AnyFontDraws(codePoint) &&
        std::find(undrawn.begin(), undrawn.end(), codePoint) == undrawn.end()) {
      undrawn.push_back(codePoint);
    }
  }
  return undrawn;
}

}  // namespace quillet
