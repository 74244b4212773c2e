#pragma once

#include <string>
#include <vector>

#include "cli/KindCheck.h"
#include "cli/OutputFormats.h"

namespace quillet {

// "3 invalid, first at byte 12 (a truncated sequence)", or with --all one character's
// "invalid at byte 12 (a truncated sequence)".
std::string FindingMessage(const Finding& finding, const CheckedInput& checked, bool all);

// What --check prints of one input named `file` (as messages show it) in a format read line by
// line: as compilers write errors, "FILE:LINE:COLUMN: 3 invalid, first at byte 37035001 (a
// truncated sequence)"; as GitHub workflow commands, "::error file=FILE,line=…,col=…::…"; or as
// JSON Lines, one object per finding. With --all, a line per character, and a note for each kind
// with more characters than were listed.
std::string CheckLines(const std::string& file, const CheckedInput& checked, DumpFormat format,
                       bool all);

// The notes of kinds with characters --all did not list, for formats whose output only findings
// may take: "quillet-dump: FILE: 1200 more invalid not listed ...".
std::string UnlistedNotes(const std::string& file, const CheckedInput& checked);

// `text` as a GitHub workflow command's message, or the value of one of its properties (which
// also escapes ':' and ','): its bytes never end the command or start another.
std::string GithubEscaped(std::string_view text, bool property);

}  // namespace quillet
