#pragma once

#include <filesystem>

#include "platform/text/Text.h"

namespace quillet {

// A reference to a file by its path. It opens nothing by itself.
class FolderItem {
 public:
  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // The file's name without its folder, as UTF-8 text escaped for showing (EscapedName): bytes
  // that are no UTF-8 show as \xHH, a line break as \n.
  Text Name() const;

 private:
  std::filesystem::path path_;
};

}  // namespace quillet
