#pragma once

#include <string>

#include "cli/KindCheck.h"

namespace quillet {

// One SARIF 2.1.0 log of what --check found in all the inputs, for code-scanning tools: a rule
// per kind, and a result per finding with where it lies in lines, columns (characters, as
// "unicodeCodePoints" says) and bytes.
class SarifLog {
 public:
  // The findings of the input at `path` (empty for standard input), named `name` in messages.
  void Add(const std::string& path, const std::string& name, const CheckedInput& checked, bool all);
  // The whole log, results in the order they were added.
  std::string Text() const;

 private:
  std::string results_;
};

// `path` as a URI reference: relative stays relative, absolute becomes a file URI, and every byte
// but the unreserved ones and '/' is percent-encoded, so that any name survives the trip.
std::string PathUri(const std::string& path);

}  // namespace quillet
