/*
 * Formats integers and byte sizes as text, with the grouping and decimal separators taken from
 * ICU's symbols for the default locale, or ASCII ones where ICU cannot build them. Format accepts
 * only patterns made of #, 0 and commas.
 */
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <string>

#include "platform/Exceptions.h"
#include "platform/text/Text.h"

namespace quillet {
namespace {

// A separator of the user's locale, from ICU's locale data; `fallback` where it has none.
std::string LocaleSymbol(icu::DecimalFormatSymbols::ENumberFormatSymbol symbol,
                         const char* fallback) {
  UErrorCode status = U_ZERO_ERROR;
  // The symbols are built anew on each call, so a changed default locale counts from the next
  // call.
  const icu::DecimalFormatSymbols symbols(icu::Locale::getDefault(), status);
  if (U_FAILURE(status)) return fallback;
  std::string text;
  symbols.getConstSymbol(symbol).toUTF8String(text);
  return text;
}

}  // namespace

Text Format(std::int64_t value, const Text& pattern) {
  const std::string shape = pattern.ToUTF8();
  if (shape.find_first_not_of("#0,") != std::string::npos) {
    throw InvalidArgumentException("Unsupported number pattern \"" + shape + "\".");
  }
  // Each 0 in the pattern is a digit always shown, so "000" with 7 gives "007".
  const auto minimumDigits = static_cast<std::size_t>(std::count(shape.begin(), shape.end(), '0'));
  // The magnitude is taken through unsigned negation so that the lowest int64 value fits; the sign
  // comes back at the end.
  std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value)
                                                : static_cast<std::uint64_t>(value));
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  if (shape.find(',') != std::string::npos) {
    const std::string separator(DigitGroupSeparator().Bytes());
    // Separators go in from the right every three digits, each to the left of the last: 1234567
    // gives 1234,567 and then 1,234,567.
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
      digits.insert(static_cast<std::size_t>(i), separator);
    }
  }
  return Text((value < 0 ? "-" : "") + digits);
}

Text DigitGroupSeparator() {
  return Text(LocaleSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, ","));
}

Text ByteSizeText(std::int64_t bytes) {
  if (bytes < 1000) return Str(bytes) + Text(" bytes");
  static constexpr const char* kUnits[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  // Tenths of the largest unit of powers of 1000 that keeps the number below 1000, rounded:
  // 266.9 MB, 14.2 GB.
  const auto amount = static_cast<std::uint64_t>(bytes);
  std::uint64_t tenth = 100;
  int unit = 0;
  // For 266,900,000 bytes, kB tenths are 2,669,000, too many, so the step moves to MB: 2669
  // tenths, 266.9 MB. Rounding may carry to the next unit: 999,990 bytes gives 1.0 MB.
  while (unit < 5 && (amount + tenth / 2) / tenth >= 10000) {
    tenth *= 1000;
    ++unit;
  }
  const std::uint64_t tenths = (amount + tenth / 2) / tenth;
  const std::string decimal = LocaleSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, ".");
  return Text(std::to_string(tenths / 10) + decimal + std::to_string(tenths % 10) + " " +
              kUnits[unit]);
}

}  // namespace quillet
