#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet::testing {

// The corpus of real files in their real character sets (tests/data/guess-corpus, made by
// tools/make-guess-corpus) and the rules by which a guess of a file's set is counted right on
// it. tools/compare-guessers counts the same way, so that its figures and the test's agree.

// One file of the corpus, as its MANIFEST.tsv row says: its true set (as ICU names it), its
// language, and the part it is in: "tune" (the rules may be tuned on it) or "heldout" (it only
// measures).
struct CorpusFile {
  std::string name;
  std::string charset;
  std::string language;
  std::string part;
  std::string bytes;
};

// The files `folder`'s MANIFEST.tsv names, with their bytes.
std::vector<CorpusFile> ReadGuessCorpus(const std::string& folder);

// The longest start of `bytes` of at most `size` bytes that ends where a character of `charset`
// ends: a file of that size as it would have been written whole.
std::string CutAtCharacter(const std::string& bytes, std::size_t size, const std::string& charset);

// `bytes` without what they say about their own set: an XML encoding, an HTML or MIME charset,
// a CSS @charset, an Emacs, Python or vim coding line, a spelling dictionary's SET line. A
// byte-order mark stays: it is part of the bytes of UTF-16 and UTF-32.
std::string WithoutDeclarations(const std::string& bytes);

// Whether the set named `guess` (any name ICU knows) reads `bytes` to exactly the text `truth`
// reads them to, with as many invalid sequences (none, but in UTF-8 with bad bytes planted). A
// byte-order mark at the start is not text: the sets that take it as one and those that read it
// as U+FEFF agree. So ISO-8859-1 and windows-1252 are both right on a file without bytes
// 80-9F, and no guess is right where ICU has no converter of its name.
bool ReadsAlike(const std::string& guess, const std::string& truth, const std::string& bytes);

}  // namespace quillet::testing
