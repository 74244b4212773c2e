#include "platform/app/Localization.h"

namespace quillet {

Text LocalizedText(const std::string&, const Text& defaultText, const Text&) {
  return defaultText;
}

}  // namespace quillet
