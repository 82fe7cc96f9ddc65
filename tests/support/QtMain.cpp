// main() of the tests that need the application object: on Qt's offscreen
// platform with the tests' screen unless a display is chosen.
#include <gtest/gtest.h>

#include <QByteArray>

#include "Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral(OFFSCREEN));
  Application->Initialize();
  return RUN_ALL_TESTS();
}
