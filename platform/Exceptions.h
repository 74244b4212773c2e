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

class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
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
