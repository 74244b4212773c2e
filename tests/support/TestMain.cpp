#include <gtest/gtest.h>
#include <unicode/locid.h>

int main(int argc, char** argv) {
  // Number formatting groups by the user's locale; tests pin one.
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale::getUS(), status);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
