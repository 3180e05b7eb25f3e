#pragma once
// The one QApplication of a window test program, on Qt's offscreen platform.
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/intercom.h"

// Whether a thread of Qt's pool is still among the process's threads.
inline bool PooledThreadsLeft() {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.rfind("Thread (pooled)", 0) == 0) return true;
  }
  return false;
}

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
  // keeps idle; one ending while the leak checker stops every thread at exit
  // crashes the checker. Registered after the checker's own exit handler, this
  // runs before it: it ends them, and waits until the system has taken each
  // away, since a joined thread still runs its last steps after the join.
  std::atexit([] {
    QThreadPool::globalInstance()->waitForDone();
    while (PooledThreadsLeft()) ::sched_yield();
  });
  return *app;
}
