#pragma once
// The one QApplication of a window test program, on Qt's offscreen platform.
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/intercom.h"

// Whether a thread besides the main one is still among the process's threads.
// An ending thread may stay listed a moment after its name can no longer be
// read, so any entry counts, whatever it is called.
inline bool OtherThreadsLeft() {
  const std::string main = std::to_string(::getpid());
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    if (task.path().filename() != main) return true;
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
  // away, since a joined thread still runs its last steps after the join. A
  // thread that never ends is no danger to the checker; a few seconds bound the
  // wait for one.
  std::atexit([] {
    QThreadPool::globalInstance()->waitForDone();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (OtherThreadsLeft() && std::chrono::steady_clock::now() < deadline) ::sched_yield();
  });
  return *app;
}
