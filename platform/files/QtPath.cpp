/*
 * Maps a path that Qt gives back to the bytes on disk. If the path as Qt encodes it exists, it is
 * used as is. Otherwise it is rebuilt part by part, and each missing part is replaced by the one
 * folder entry whose decoded name equals it.
 */
#include "platform/files/QtPath.h"

#include <QFile>
#include <optional>

namespace quillet {
namespace {

// symlink_status, so a link whose target is gone still counts; an error reads as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

QString ShownName(const std::filesystem::path& name) {
  return QFile::decodeName(QByteArray::fromStdString(name.native()));
}

// The one entry of `folder` that Qt shows as `name`; nullopt when none or several.
std::optional<std::filesystem::path> EntryShownAs(const std::filesystem::path& folder,
                                                  const std::filesystem::path& name) {
  const QString shown = ShownName(name);
  std::optional<std::filesystem::path> match;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path entryName = entry.path().filename();
    if (ShownName(entryName) != shown) continue;
    // A second match makes the name ambiguous.
    if (match) return std::nullopt;
    match = entryName;
  }
  return match;
}

}  // namespace

std::filesystem::path NativePath(const QString& path) {
  const std::filesystem::path encoded = QFile::encodeName(path).toStdString();
  if (Exists(encoded)) return encoded;
  std::filesystem::path found = encoded.root_path();
  for (const std::filesystem::path& part : encoded.relative_path()) {
    if (Exists(found / part)) {
      found /= part;
    } else if (const auto entry = EntryShownAs(found.empty() ? "." : found, part)) {
      found /= *entry;
    } else {
      return encoded;
    }
  }
  return found;
}

}  // namespace quillet
