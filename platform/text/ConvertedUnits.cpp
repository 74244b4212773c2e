#include "platform/text/ConvertedUnits.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <vector>

#include "platform/Exceptions.h"
#include "platform/text/CallbackFailure.h"

namespace quillet {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterHandle = std::unique_ptr<UConverter, ConverterCloser>;

ConverterHandle Open(const TextEncoding& encoding) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterHandle converter(ucnv_open(encoding.ConverterName().c_str(), &status));
  if (U_FAILURE(status)) {
    throw RuntimeException("The character set " + encoding.InternetName() + " is not available.");
  }
  return converter;
}

// Room for what a run of `bytes` may make: a character of two code points takes two bytes or
// more, and the converter writes one U+FFFD for bytes it cannot read.
std::size_t UnitsFor(std::int64_t bytes) { return static_cast<std::size_t>(2 * bytes + 16); }

}  // namespace

struct ConvertedUnits::State {
  ConverterHandle converter;
  std::vector<char16_t> units;
  std::vector<std::int32_t> starts;
  std::vector<std::uint32_t> invalid;
  CallbackFailure failure;  // of the callback, raised once the call returns

  // As PieceReader's callback: each piece that makes no character reads as one U+FFFD, whatever
  // substitute the set has, and is told apart from a U+FFFD the set maps a sequence to.
  static void Report(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                     UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;
    auto* state = static_cast<State*>(const_cast<void*>(context));
    const auto unit = static_cast<std::uint32_t>(args->target - state->units.data());
    if (!state->failure.Run([&] { state->invalid.push_back(unit); }, error)) return;
    const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
  }
};

ConvertedUnits::ConvertedUnits(const TextEncoding& encoding) : state_(std::make_unique<State>()) {
  state_->converter = Open(encoding);
  state_->units.resize(UnitsFor(kMostBytes));
  state_->starts.resize(state_->units.size());
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(state_->converter.get(), &State::Report, state_.get(), nullptr, nullptr,
                      &status);
}

ConvertedUnits::~ConvertedUnits() = default;

UnitsRead ConvertedUnits::Read(const std::uint8_t* begin, const std::uint8_t* end, bool last) {
  State& state = *state_;
  state.invalid.clear();
  UChar* target = state.units.data();
  const char* source = reinterpret_cast<const char*>(begin);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_toUnicode(state.converter.get(), &target, target + UnitsFor(end - begin), &source,
                 reinterpret_cast<const char*>(end), state.starts.data(), last, &status);
  state.failure.RaiseAny();
  const auto count = static_cast<std::size_t>(target - state.units.data());
  status = U_ZERO_ERROR;
  const std::int32_t cut = ucnv_toUCountPending(state.converter.get(), &status);
  // The next call starts afresh at the cut character's first byte, as a set without state
  // allows: ICU does not tell where characters begin in bytes it held from a call before.
  if (cut > 0) ucnv_resetToUnicode(state.converter.get());
  UnitsRead read;
  read.units = std::span<const char16_t>(state.units.data(), count);
  read.starts = std::span<const std::int32_t>(state.starts.data(), count);
  read.invalid = state.invalid;
  read.consumed = (end - begin) - (U_SUCCESS(status) && cut > 0 ? cut : 0);
  return read;
}

std::int64_t UnitsOfPlainConversion(const TextEncoding& encoding,
                                    std::span<const std::uint8_t> bytes) {
  const ConverterHandle converter = Open(encoding);
  std::vector<UChar> units(std::size_t{1} << 16);
  const char* source = reinterpret_cast<const char*>(bytes.data());
  const char* sourceEnd = source + bytes.size();
  std::int64_t made = 0;
  for (UErrorCode status = U_BUFFER_OVERFLOW_ERROR; status == U_BUFFER_OVERFLOW_ERROR;) {
    status = U_ZERO_ERROR;
    UChar* target = units.data();
    ucnv_toUnicode(converter.get(), &target, target + units.size(), &source, sourceEnd, nullptr,
                   true, &status);
    made += target - units.data();
  }
  return made;
}

}  // namespace quillet
