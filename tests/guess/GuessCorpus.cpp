/*
 * Loads the guess corpus from a folder and holds the rules a guess is scored by. ReadGuessCorpus
 * reads the folder's tab-separated MANIFEST.tsv and then every file it names. CutAtCharacter trims
 * a file to a character boundary. WithoutDeclarations strips what the bytes say about their own
 * set. ReadsAlike compares two sets' readings of the same bytes. CutAtCharacter and ReadsAlike
 * both decode through ConvertWith, whose last argument chooses between reading the bytes as a
 * whole file and reading them as only a start.
 */
#include "tests/guess/GuessCorpus.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/text/CharsetDetection.h"

namespace quillet::testing {
namespace {

// Reads in binary mode so no line-ending translation alters the bytes. A path that cannot be
// opened throws, and an empty file gives "".
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Empty fields between two tabs are kept, but a trailing tab adds no empty last field, and an
// empty line gives no fields at all.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// A view of the string's own storage, valid only while that string lives unchanged; every caller
// passes a local that outlives the conversion.
std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Drops at most one leading U+FEFF, so a set that keeps the mark as text compares equal to one
// that consumes it.
std::u32string WithoutMark(std::u32string text) {
  if (!text.empty() && text.front() == U'\uFEFF') text.erase(0, 1);
  return text;
}

}  // namespace

std::vector<CorpusFile> ReadGuessCorpus(const std::string& folder) {
  std::istringstream manifest(FileBytes(folder + "/MANIFEST.tsv"));
  std::string line;
  // The first line is dropped unconditionally as the header, so a manifest holding only a header
  // yields no files.
  std::getline(manifest, line);  // the column names
  std::vector<CorpusFile> files;
  while (std::getline(manifest, line)) {
    const std::vector<std::string> fields = Fields(line);
    // A blank line in the middle of the manifest counts as a short row and throws; fields past the
    // fourth are ignored.
    if (fields.size() < 4) throw std::runtime_error("short manifest row: " + line);
    files.push_back(
        {fields[0], fields[1], fields[2], fields[3], FileBytes(folder + "/" + fields[0])});
  }
  return files;
}

std::string CutAtCharacter(const std::string& bytes, std::size_t size, const std::string& charset) {
  // Where a cut splits a character (or an escape sequence), reading the bytes as a whole file
  // finds it cut short, while reading them as a start leaves it out: step back until both agree.
  for (std::size_t length = std::min(size, bytes.size()); length > 0; --length) {
    // Example in UTF-8: the bytes 61 C3 A9 with size 2 give "a\xC3". The whole reading finds the
    // C3 cut short while the start reading leaves it out, so they differ. Length 1, "a", agrees
    // and is returned.
    const std::string start = bytes.substr(0, length);
    const auto whole = ConvertWith(charset, Span(start), true);
    const auto part = ConvertWith(charset, Span(start), false);
    // A missing result from either reading is taken as ICU lacking a converter of that name.
    if (!whole || !part) throw std::runtime_error("ICU cannot read " + charset);
    if (whole->text == part->text && whole->invalid == part->invalid) return start;
  }
  // Reached when size is 0, the bytes are empty, or no length down to 1 agrees.
  return {};
}

std::string WithoutDeclarations(const std::string& bytes) {
  // A declared name, quoted or bare.
  static const std::string name = R"((?:"[-\w.:]*"|'[-\w.:]*'|[-\w.:]+))";
  // Built once, and icase covers every alternative. For `<?xml version="1.0"
  // encoding='Shift_JIS'?>` the match takes the quoted name with it, leaving `<?xml version="1.0"
  // ?>`.
  static const std::regex declarations(R"((?:en)?coding\s*[:=]\s*)" +
                                           name +  // XML, Emacs, Python, vim's fileencoding
                                           R"(|scriptencoding\s+[-\w.]+)"  // vim
                                           R"(|charset\s*=\s*)" +
                                           name +                     // HTML, MIME
                                           R"(|@charset\s+)" + name,  // CSS
                                       std::regex::icase);
  // Case-sensitive, and without multiline mode ^ matches only the start of the input, hence the
  // (^|\n).
  static const std::regex setLine(R"((^|\n)SET[ \t]+[-\w.]+)");  // hunspell's .aff
  // "$1" puts back the newline the SET match swallowed, so "PFX\nSET UTF-8\n" becomes "PFX\n\n".
  return std::regex_replace(std::regex_replace(bytes, declarations, ""), setLine, "$1");
}

bool ReadsAlike(const std::string& guess, const std::string& truth, const std::string& bytes) {
  // An empty guess is wrong without any conversion.
  if (guess.empty()) return false;
  const auto guessed = ConvertWith(guess, Span(bytes), true);
  const auto real = ConvertWith(truth, Span(bytes), true);
  // An unknown name on either side fails the comparison, as does any difference in invalid counts.
  return guessed && real && guessed->invalid == real->invalid &&
         WithoutMark(guessed->text) == WithoutMark(real->text);
}

}  // namespace quillet::testing
