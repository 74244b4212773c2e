/*
 * Walks a folder tree depth first, handing each regular file, and each folder or entry it cannot
 * read with the reason, to a callback. Names are tested against shell globs through fnmatch. Each
 * folder's entries are read in full and sorted by their names' bytes before any is handled or gone
 * into. A failure to list a folder ends that folder only; a failure on one entry is told for it,
 * and the walk goes on.
 */
#include "cli/FolderWalk.h"

#include <fnmatch.h>

#include <algorithm>
#include <system_error>

namespace quillet {

bool ExcludedName(std::string_view name, const std::vector<std::string>& globs, bool named) {
  const std::string whole(name);
  const auto matches = [&](const char* suffix) {
    return std::any_of(globs.begin(), globs.end(), [&](const std::string& glob) {
      return ::fnmatch(glob.c_str(), suffix, 0) == 0;
    });
  };
  // With no '/' rfind gives npos, and npos + 1 wraps to 0, so the whole name is matched; "a/b.txt"
  // matches against "b.txt".
  if (!named) return matches(whole.c_str() + (whole.rfind('/') + 1));
  if (matches(whole.c_str())) return true;
  for (std::size_t slash = whole.find('/'); slash != std::string::npos;
       slash = whole.find('/', slash + 1)) {
    // A '/' at the end or followed by another '/' is passed by, so "a//b" tries "b" but never
    // "/b".
    if (slash + 1 < whole.size() && whole[slash + 1] != '/' && matches(whole.c_str() + slash + 1)) {
      return true;
    }
  }
  return false;
}

void WalkFolder(const std::filesystem::path& folder, const std::vector<std::string>& excluded,
                const std::vector<std::string>& excludedDirs, const WalkFound& found) {
  std::error_code error;
  std::vector<std::filesystem::directory_entry> entries;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    entries.push_back(*it);
  }
  if (error) {
    found(folder, error.message());
    return;
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.path().filename().native() < b.path().filename().native();
  });
  // The kinds of the entries come with their names, most of the time: no entry is asked about on
  // its own, which costs as much as reading a small file.
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().native();
    // Links are tested first: is_directory and is_regular_file follow links, so without this test
    // a link to a folder would be gone into.
    const bool link = entry.is_symlink(error);
    const bool folder = !error && !link && entry.is_directory(error);
    const bool file = !error && !link && !folder && entry.is_regular_file(error);
    if (error) {
      found(entry.path(), error.message());
    } else if (folder) {
      if (!ExcludedName(name, excludedDirs, false)) {
        WalkFolder(entry.path(), excluded, excludedDirs, found);
      }
    } else if (file && !ExcludedName(name, excluded, false)) {
      found(entry.path(), "");
    }
  }
}

}  // namespace quillet
