#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <string>

#include "platform/Exceptions.h"
#include "platform/text/QtText.h"
#include "platform/text/Text.h"

namespace quillet {
namespace {

// The group separator of the user's locale, from ICU's locale data.
std::string GroupSeparator() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
  if (U_FAILURE(status)) return ",";
  std::string separator;
  symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(separator);
  return separator;
}

}  // namespace

Text Format(std::int64_t value, const Text& pattern) {
  const std::string shape = pattern.ToUTF8();
  if (shape.find_first_not_of("#0,") != std::string::npos) {
    throw InvalidArgumentException("Unsupported number pattern \"" + shape + "\".");
  }
  const auto minimumDigits = static_cast<std::size_t>(std::count(shape.begin(), shape.end(), '0'));
  std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value)
                                                : static_cast<std::uint64_t>(value));
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  if (shape.find(',') != std::string::npos) {
    const std::string separator = GroupSeparator();
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
      digits.insert(static_cast<std::size_t>(i), separator);
    }
  }
  return Text((value < 0 ? "-" : "") + digits);
}

Text ByteSizeText(std::int64_t bytes) {
  return FromQString(QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat));
}

}  // namespace quillet
