#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A file's name or path, as bytes, made fit to show in one line of a title, a message or a
// terminal: UTF-8 stays as it is, bytes that are no UTF-8 show as \xHH, line breaks and tabs as
// \n, \r and \t, a backslash as \\, other control characters as the \xHH of their bytes, and the
// characters that show nothing or change how the text around them reads (format characters such as
// U+200B or U+202E, line and paragraph separators) as \uXXXX. The result is UTF-8.
std::string EscapedName(std::string_view bytes);
// UTF-8 `text` with the characters that EscapedName shows as \uXXXX written as JSON escapes
// them (\uXXXX, a pair of them past U+FFFF), which read back as the same characters: a name in
// JSON that shows as it reads, once its other characters are escaped as JSON escapes them.
std::string HiddenCharactersAsJsonEscapes(std::string_view text);
// Whether `bytes` are well-formed UTF-8, so that EscapedName shows no byte of them as \xHH.
bool IsUTF8(std::string_view bytes);

}  // namespace quillet
