/*
 * Finds the character set a file names for itself within its first kLookedAt bytes, lowercased so
 * that every key matches in any case. DeclaredCharsetOf reads each kind of declaration in a fixed
 * order: XML, CSS @charset, HTML meta, Vim modeline, then coding cookies. NameAt and NameAfter cut
 * the name out after a key, and IcuName turns editor spellings into set names. The first
 * declaration whose name StandardCharsetName turns into a non-empty one is returned, with where it
 * was found.
 */
#include "content/guess/Declarations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/text/CharsetDetection.h"

namespace quillet {
namespace {

// Browsers look for a meta tag in the first 1,024 bytes; the other declarations come earlier.
constexpr std::size_t kLookedAt = 1024;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

// The set's name that starts at `from` in `text` (past spaces and one opening quote).
std::string_view NameAt(std::string_view text, std::size_t from) {
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
  // Only one opening quote is skipped; the closing quote is no name character, so it ends the
  // name: `"utf-8"` gives utf-8.
  if (from < text.size() && (text[from] == '"' || text[from] == '\'')) ++from;
  std::size_t end = from;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  // Empty when no name character stands at `from`, which callers take as no declaration.
  return text.substr(from, end - from);
}

// The name after the first `key` in `text`.
std::string_view NameAfter(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  // A missing key gives an empty view, so that kind of declaration is passed over.
  return at == std::string_view::npos ? std::string_view() : NameAt(text, at + key.size());
}

// Emacs and Vim give a set's name with a line-end style, or by a name of their own.
std::string IcuName(std::string_view declared) {
  std::string name = Lowered(declared);
  // Strips a line-end style, so "utf-8-unix" becomes "utf-8" before the table is searched.
  for (const std::string_view ending : {"-unix", "-dos", "-mac"}) {
    if (name.ends_with(ending)) name.resize(name.size() - ending.size());
  }
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kEditorNames{{
      {"latin-1", "ISO-8859-1"},
      {"iso-latin-1", "ISO-8859-1"},
      {"latin-2", "ISO-8859-2"},
      {"iso-latin-2", "ISO-8859-2"},
      {"latin-9", "ISO-8859-15"},
      {"cyrillic-koi8", "KOI8-R"},
      {"japanese-iso-8bit", "EUC-JP"},
      {"japanese-shift-jis", "Shift_JIS"},
      {"chinese-iso-8bit", "GB2312"},
      {"korean-iso-8bit", "EUC-KR"},
      {"iso-2022-7bit", "ISO-2022-JP"},
      {"chinese-big5", "Big5"},
  }};
  for (const auto& [editor, icu] : kEditorNames) {
    if (name == editor) return std::string(icu);
  }
  if (name.starts_with("prefer-utf-8") || name == "utf-8-emacs") return "UTF-8";
  // Any other name goes on lowercased, for StandardCharsetName to judge.
  return name;
}

// Where a declaration's name starts in the first two lines, as Emacs and Python read them.
std::string_view InFirstLines(std::string_view text, std::string_view key) {
  std::size_t end = text.find('\n');
  // `end` is the second line feed, or npos; substr(0, npos) takes all the text, so a text of under
  // two lines is searched whole. For "a\nb\nc", end is 3 and "a\nb" is searched.
  if (end != std::string_view::npos) end = text.find('\n', end + 1);
  return NameAfter(text.substr(0, end), key);
}

std::string_view HtmlMeta(std::string_view lowered) {
  for (std::size_t at = lowered.find("<meta"); at != std::string_view::npos;
       at = lowered.find("<meta", at + 1)) {
    const std::size_t close = lowered.find('>', at);
    const std::string_view tag =
        lowered.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
    const std::size_t charset = tag.find("charset");
    if (charset == std::string_view::npos) continue;
    // 7 is the length of "charset". Skipping spaces and '=' reads both `charset="x"` and
    // `content="text/html; charset=x"`.
    std::size_t from = charset + 7;
    while (from < tag.size() && (tag[from] == ' ' || tag[from] == '=')) ++from;
    const std::string_view name = NameAt(tag, from);
    // A meta tag whose charset gives no name is passed over for the next one.
    if (!name.empty()) return name;
  }
  return {};
}

}  // namespace

std::optional<DeclaredCharset> DeclaredCharsetOf(std::span<const std::uint8_t> bytes) {
  const std::string lowered = Lowered(
      {reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kLookedAt)});
  const std::string_view head = lowered;
  struct Found {
    std::string_view name;
    const char* where;
  };
  // The array's order is the order of precedence, because the loop below returns the first usable
  // entry.
  const Found found[] = {
      {head.starts_with("<?xml") ? NameAfter(head.substr(0, head.find("?>")), "encoding=")
                                 : std::string_view(),
       "an XML declaration"},
      {head.starts_with("@charset") ? NameAt(head, 8) : std::string_view(), "a CSS @charset"},
      {HtmlMeta(head), "an HTML meta tag"},
      {NameAfter(head, "fileencoding="), "a Vim modeline"},
      {NameAfter(head, "fenc="), "a Vim modeline"},
      {InFirstLines(head, "coding:"), "a coding: line"},
      {InFirstLines(head, "coding="), "a coding= line"},
  };
  for (const Found& declaration : found) {
    if (declaration.name.empty()) continue;
    // A name StandardCharsetName does not know does not end the search; the next declaration is
    // tried.
    const std::string name = StandardCharsetName(IcuName(declaration.name));
    if (!name.empty()) return DeclaredCharset{name, declaration.where};
  }
  return std::nullopt;
}

}  // namespace quillet
