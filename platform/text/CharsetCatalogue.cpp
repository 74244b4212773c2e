#include "platform/text/CharsetCatalogue.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/Exceptions.h"
#include "platform/text/Text.h"
#include "platform/text/UnicodeConverterTypes.h"

namespace quillet {
namespace {

struct CatalogueEntry {
  CharsetInfo info;
  std::string converterName;
  UConverterType type;
  std::unique_ptr<TextEncoding> made;  // for sets other than the five, once asked for
};

// Sets where no byte can be read without what came before it. Besides escape sequences and
// shifts: ICU reads UTF-16 and UTF-32 a unit at a time from the start and never falls back in
// step with the characters after a stray byte, and the converters that take their byte order
// from a mark at the start (or require one there) read the rest in the order it set.
bool IsStateful(UConverterType type) {
  if (UnicodeUnitBytes(type) > 0) return true;
  switch (type) {
    case UCNV_EBCDIC_STATEFUL:
    case UCNV_ISO_2022:
    case UCNV_HZ:
    case UCNV_SCSU:
    case UCNV_ISCII:
    case UCNV_UTF7:
    case UCNV_BOCU1:
    case UCNV_IMAP_MAILBOX:
    case UCNV_COMPOUND_TEXT:
      return true;
    default:
      return false;
  }
}

bool IsSingleByte(UConverterType type) {
  return type == UCNV_SBCS || type == UCNV_LATIN_1 || type == UCNV_US_ASCII;
}

bool ReadsAsEbcdic(UConverter* converter) {
  UErrorCode status = U_ZERO_ERROR;
  UChar read[4];
  const int32_t length = ucnv_toUChars(converter, read, 4, "\xC1\x40", 2, &status);
  ucnv_reset(converter);
  return U_SUCCESS(status) && length == 2 && read[0] == u'A' && read[1] == u' ';
}

// The converter ICU gives for a name, by its own rules.
std::string ConverterNameOf(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  const char* converterName = ucnv_getAlias(name, 0, &status);
  return U_SUCCESS(status) && converterName != nullptr ? converterName : name;
}

// The name users know, by the standards in order of how widely their names are met.
std::string CommonName(const char* converterName) {
  for (const char* standard : {"MIME", "IANA", "WINDOWS", "JAVA"}) {
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getStandardName(converterName, standard, &status);
    if (U_SUCCESS(status) && name != nullptr && ConverterNameOf(name) == converterName) {
      return name;
    }
  }
  return converterName;
}

bool SameName(std::string_view a, std::string_view b) {
  return ucnv_compareNames(std::string(a).c_str(), std::string(b).c_str()) == 0;
}

// Only the aliases that lead to this converter: ICU lists a few names under several converters
// ("Shift_JIS" under two IBM tables) and gives one of them for the name.
std::vector<std::string> Aliases(const char* converterName, const std::string& name) {
  std::vector<std::string> aliases;
  UErrorCode status = U_ZERO_ERROR;
  const uint16_t count = ucnv_countAliases(converterName, &status);
  for (uint16_t i = 0; i < count; ++i) {
    status = U_ZERO_ERROR;
    const char* alias = ucnv_getAlias(converterName, i, &status);
    if (U_FAILURE(status) || alias == nullptr || Text(alias) == Text(name)) continue;
    if (i > 0 && ConverterNameOf(alias) != converterName) continue;
    const auto same = [alias](const std::string& other) { return Text(alias) == Text(other); };
    if (std::none_of(aliases.begin(), aliases.end(), same)) aliases.emplace_back(alias);
  }
  return aliases;
}

const TextEncoding* OneOfTheFive(const std::string& converterName) {
  for (const TextEncoding* encoding :
       {&Encodings::ISOLatin1(), &Encodings::MacRoman(), &Encodings::UTF8(), &Encodings::UTF16(),
        &Encodings::WindowsLatin1()}) {
    if (ConverterNameOf(encoding->InternetName().c_str()) == converterName) return encoding;
  }
  return nullptr;
}

class Catalogue {
 public:
  Catalogue() {
    const int32_t count = ucnv_countAvailable();
    for (int32_t i = 0; i < count; ++i) Add(ucnv_getAvailableName(i));
    std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return ucnv_compareNames(a->info.name.c_str(), b->info.name.c_str()) < 0;
    });
    for (const auto& entry : entries_) infos_.push_back(entry->info);
  }

  const std::vector<CharsetInfo>& Infos() const { return infos_; }

  const TextEncoding* Find(std::string_view name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const CharsetInfo& info = entries_[i]->info;
      const auto same = [name](const std::string& other) { return SameName(name, other); };
      if (same(info.name) || std::any_of(info.aliases.begin(), info.aliases.end(), same)) {
        return &EncodingAt(i);
      }
    }
    return nullptr;
  }

  const TextEncoding& EncodingAt(std::size_t index) {
    CatalogueEntry& entry = *entries_[index];
    if (const TextEncoding* five = OneOfTheFive(entry.converterName)) return *five;
    const std::lock_guard lock(mutex_);
    if (!entry.made) entry.made = std::make_unique<TextEncoding>(Make(entry));
    return *entry.made;
  }

  std::size_t IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->info.name == name) return i;
    }
    throw InvalidArgumentException("No character set is named " + std::string(name) + ".");
  }

 private:
  void Add(const char* converterName) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(converterName, &status);
    if (U_FAILURE(status)) return;
    const UConverterType type = ucnv_getType(converter);
    const bool ebcdic = ReadsAsEbcdic(converter);
    ucnv_close(converter);
    std::string name = CommonName(converterName);
    // Two converters may claim one standard name; the second keeps its own.
    const auto taken = [&name](const auto& entry) { return SameName(entry->info.name, name); };
    if (std::any_of(entries_.begin(), entries_.end(), taken)) name = converterName;
    auto entry = std::make_unique<CatalogueEntry>();
    // The five are read without their converters.
    const bool stateful = IsStateful(type) && OneOfTheFive(converterName) == nullptr;
    entry->info = {name, Aliases(converterName, name), stateful, ebcdic};
    entry->converterName = converterName;
    entry->type = type;
    entries_.push_back(std::move(entry));
  }

  static TextEncoding Make(const CatalogueEntry& entry) {
    if (IsSingleByte(entry.type)) return TextEncoding(entry.info.name, entry.converterName.c_str());
    return TextEncoding::ThroughConverter(entry.info.name, entry.converterName,
                                          entry.info.stateful);
  }

  std::vector<std::unique_ptr<CatalogueEntry>> entries_;
  std::vector<CharsetInfo> infos_;
  std::mutex mutex_;
};

Catalogue& TheCatalogue() {
  // Never destroyed: a count or a find still running on its thread as the program exits goes on
  // reading its sets.
  static Catalogue& catalogue = *new Catalogue;
  return catalogue;
}

}  // namespace

const std::vector<CharsetInfo>& CharsetCatalogue::All() { return TheCatalogue().Infos(); }

const TextEncoding* CharsetCatalogue::Find(std::string_view name) {
  return TheCatalogue().Find(name);
}

const TextEncoding& CharsetCatalogue::EncodingOf(const CharsetInfo& info) {
  Catalogue& catalogue = TheCatalogue();
  return catalogue.EncodingAt(catalogue.IndexOf(info.name));
}

const CharsetInfo& CharsetCatalogue::InfoOf(const TextEncoding& encoding) {
  Catalogue& catalogue = TheCatalogue();
  return catalogue.Infos()[catalogue.IndexOf(encoding.InternetName())];
}

}  // namespace quillet
