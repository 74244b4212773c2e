/*
 * Looks up translated text in compiled Qt translation files from registered folders.
 * AddLocalizationFolder appends to a shared list. TranslatorFor loads one translator per language
 * on its first request, from the first folder that has a file for it. It caches that result, null
 * included, so a folder added later is never consulted for a language already asked for.
 */
#include "platform/app/Localization.h"

#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <vector>

#include "platform/text/QtText.h"

namespace quillet {
namespace {

struct Source {
  QString folder;
  QString application;
};

std::vector<Source>& Sources() {
  static std::vector<Source> sources;
  return sources;
}

// One translator per language, loaded on first use; null where no folder has that language.
const QTranslator* TranslatorFor(const QString& language) {
  static std::map<QString, std::unique_ptr<QTranslator>> translators;
  auto [entry, added] = translators.try_emplace(language);
  if (added) {
    auto translator = std::make_unique<QTranslator>();
    for (const Source& source : Sources()) {
      if (translator->load(QLocale(language), source.application, "_", source.folder)) {
        entry->second = std::move(translator);
        break;
      }
    }
  }
  return entry->second.get();
}

}  // namespace

Text LocalizedText(const std::string& key, const Text& defaultText, const Text& language) {
  // An empty language falls back to the default QLocale's name, such as "de_DE".
  const QString name = language.IsEmpty() ? QLocale().name() : ToQString(language);
  const QTranslator* translator = TranslatorFor(name);
  if (translator == nullptr) return defaultText;
  // For "App.kFileOpen" the context is "App" and the source "kFileOpen"; a key without a dot
  // serves as both.
  const auto dot = key.find('.');
  const std::string context = key.substr(0, dot);
  const std::string source = dot == std::string::npos ? key : key.substr(dot + 1);
  const QString stored = translator->translate(context.c_str(), source.c_str());
  // A null string means no translation; a non-null one made only of blanks stands for the empty
  // text.
  if (stored.isNull()) return defaultText;
  return stored.trimmed().isEmpty() ? Text() : FromQString(stored);
}

void AddLocalizationFolder(const std::filesystem::path& folder, const std::string& application) {
  Sources().push_back({QString::fromStdString(folder.string()), QString::fromStdString(application)});
}

}  // namespace quillet
