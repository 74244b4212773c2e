#pragma once

#include <QString>
#include <filesystem>

namespace quillet {

// The path on disk that a path from Qt (a file dialog's choice, a file-open event) stands for.
// Qt holds names as Unicode, so the bytes of a name that is no UTF-8 reach it replaced (caf\xE9
// becomes "caf\uFFFD"); each such part is looked up among the entries of its folder, and the one
// entry that Qt would show under that name gives its bytes back. Without one, the path is as
// Qt encodes it.
std::filesystem::path NativePath(const QString& path);

}  // namespace quillet
