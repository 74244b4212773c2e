#pragma once

#include <stdexcept>
#include <string>

namespace quillet {

// The named failures the platform raises. Each carries a message meant for the user.
class RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string Message() const { return what(); }
};

// A failure of input or output. Its message says what failed on which file; its reason is the
// system's reason alone ("Permission denied"), for a message that names the file its own way.
class IOException : public RuntimeException {
 public:
  explicit IOException(const std::string& message) : RuntimeException(message), reason_(message) {}
  IOException(const std::string& message, std::string reason)
      : RuntimeException(message), reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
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
