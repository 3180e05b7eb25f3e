#pragma once
// The one QApplication of a window test program, on Qt's offscreen platform.
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/intercom.h"

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "vellumar_window_test";
  static char* argv[] = {name, nullptr};
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  // VELLUMAR_TEST_ON_SCREEN keeps the platform the environment names (xcb under
  // xvfb-run), so that a person can look at what a test shows.
  if (qEnvironmentVariableIsEmpty("VELLUMAR_TEST_ON_SCREEN")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Each test program has a mailbox of its own: on the user's shared one, test
  // programs run side by side (or the program under Xvfb) would take each
  // other's messages for a map program's.
  static const platform::IntercomPlace place{"/vellumar-window-test-" + std::to_string(::getpid()),
                                             "/tmp/vlm-window-test-" + std::to_string(::getpid())};
  platform::SetIntercomPlace(place);
  std::atexit([] {
    ::shm_unlink(place.sharedName.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(place.socketFolder, ignored);
  });
  // Kept to the end of the process: Qt's own globals (the input devices among
  // them) would otherwise be gone before a static application is destroyed.
  static QApplication* app = new QApplication(argc, argv);
  // The application is never destroyed, so nothing stops the threads Qt's pool
  // keeps idle; one expiring while the leak checker stops every thread at exit
  // crashes the checker. Registered after the checker's own exit handler, this
  // runs before it and joins them.
  std::atexit([] { QThreadPool::globalInstance()->waitForDone(); });
  return *app;
}
