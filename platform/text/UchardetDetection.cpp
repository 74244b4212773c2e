#include "platform/text/UchardetDetection.h"

#include <uchardet/uchardet.h>

#include <memory>

#include "platform/text/CharsetDetection.h"

namespace quillet {
namespace {

struct DetectorDeleter {
  void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

// Names uchardet gives that ICU knows by another.
std::string IcuNameOf(const std::string& name) {
  if (name == "MAC-CENTRALEUROPE") return "x-mac-centraleurroman";
  if (name == "MAC-CYRILLIC") return "x-mac-cyrillic";
  if (name == "ISO-2022-CN") return "ISO-2022-CN";
  if (name == "VISCII") return "";
  return name;
}

}  // namespace

std::string UchardetCharset(std::span<const std::uint8_t> bytes) {
  // Kept per thread: making a detector costs more than running it over a few kilobytes.
  thread_local std::unique_ptr<uchardet, DetectorDeleter> detector(uchardet_new());
  uchardet_reset(detector.get());
  if (uchardet_handle_data(detector.get(), reinterpret_cast<const char*>(bytes.data()),
                           bytes.size()) != 0) {
    return {};
  }
  uchardet_data_end(detector.get());
  const std::string name = IcuNameOf(uchardet_get_charset(detector.get()));
  return name.empty() ? name : StandardCharsetName(name);
}

}  // namespace quillet
