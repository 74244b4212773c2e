#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Whether a name matches one of `globs` as grep's --exclude takes them: a name named by the user
// (`named`) when the whole of it or a part after a '/' matches, a name found in a folder when its
// last part does.
bool ExcludedName(std::string_view name, const std::vector<std::string>& globs, bool named);

// What a walk through a folder finds: a file, or a folder it cannot read and why.
using WalkFound =
    std::function<void(const std::filesystem::path& path, const std::string& failure)>;

// Goes through `folder` and the folders in it, in the order of their names' bytes, as grep -r
// does: each regular file whose name no glob of `excluded` matches is found; folders whose names
// match `excludedDirs` are not gone into; symbolic links, devices, pipes and sockets are passed
// by, so that no link makes a loop.
void WalkFolder(const std::filesystem::path& folder, const std::vector<std::string>& excluded,
                const std::vector<std::string>& excludedDirs, const WalkFound& found);

}  // namespace quillet
