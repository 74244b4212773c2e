#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillet {

// A file's path as a message shows it: bytes that are no UTF-8 as \xHH, control characters
// escaped as in a TSV cell, so that a name can neither break the line nor drive the terminal.
std::string ShownPath(const std::filesystem::path& path);

// "quillet-dump: NAME: reason", a line for standard error.
std::string FileMessage(const std::filesystem::path& path, std::string_view reason);

}  // namespace quillet
