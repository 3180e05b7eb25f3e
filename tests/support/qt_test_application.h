#pragma once
// The one QApplication of a window test program, on Qt's offscreen platform.
#include <QApplication>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "vellumar_window_test";
  static char* argv[] = {name, nullptr};
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  // VELLUMAR_TEST_ON_SCREEN keeps the platform the environment names (xcb under
  // xvfb-run), so that a person can look at what a test shows.
  if (qEnvironmentVariableIsEmpty("VELLUMAR_TEST_ON_SCREEN")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals (the input devices among
  // them) would otherwise be gone before a static application is destroyed.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
