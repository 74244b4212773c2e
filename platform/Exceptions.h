#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillet {

// The named failures the platform raises. Each carries a message meant for the user.
class RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string Message() const { return what(); }
};

class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// An IOException about one file, which keeps apart what was done, the file's path and the
// system's reason, so that a program can say them in its own way.
class FileException : public IOException {
 public:
  FileException(const std::string& what, std::filesystem::path path, std::string reason)
      : IOException(what + " " + path.string() + ": " + reason),
        path_(std::move(path)),
        reason_(std::move(reason)) {}
  const std::filesystem::path& Path() const { return path_; }
  // "No such file or directory"
  const std::string& Reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::string reason_;
};

class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

}  // namespace quillet
