#include <gtest/gtest.h>

#include <QLocale>

int main(int argc, char** argv) {
  // Number formatting groups by the user's locale; tests pin one.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
