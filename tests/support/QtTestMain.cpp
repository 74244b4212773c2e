/*
 * The entry point for tests that need Qt: it picks the offscreen platform unless QT_QPA_PLATFORM
 * is already set, creates the QApplication before any test builds a widget, and pins the Qt and
 * ICU default locales to US English.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
  // Must be set before QApplication is constructed, which reads it to choose the platform plugin.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  // Number formatting groups by the user's locale; tests pin one.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale::getUS(), status);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
