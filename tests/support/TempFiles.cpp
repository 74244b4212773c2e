/*
 * TempFolder creates a new folder under the system temporary directory when constructed, writes
 * files into it on request, and removes the folder and everything in it when destroyed.
 */
#include "tests/support/TempFiles.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace quillet::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the string's buffer then holds the name of the folder
  // it created.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added back first so remove_all can enter folders a test made unreadable;
  // errors are ignored so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const auto file = path_ / name;
  // An existing file of the same name is overwritten; a failure to write is not reported.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

}  // namespace quillet::testing
