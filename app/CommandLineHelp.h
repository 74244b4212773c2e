#pragma once

namespace quillet {

// What `quillet --help` and `quillet --version` print, and what follows an unknown option.
extern const char* const kQuilletHelp;
extern const char* const kQuilletVersion;
extern const char* const kQuilletTryHelp;

}  // namespace quillet
