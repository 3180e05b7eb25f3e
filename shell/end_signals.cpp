#include "shell/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the event loop: writing to a pipe is one of
// the few things a signal handler may safely do.
int gPipe[2] = {-1, -1};
bool gCaught[std::size(kEndSignals)] = {};

void Caught(int) {
  const int saved = errno;
  // The end is asked for once: a second signal, of any of these kinds (a
  // logout sends SIGHUP, then SIGTERM), ends the program at once.
  struct sigaction system {};
  system.sa_handler = SIG_DFL;
  sigemptyset(&system.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    if (gCaught[i]) ::sigaction(kEndSignals[i], &system, nullptr);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals() {
  if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    gPipe[0] = gPipe[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    struct sigaction before {};
    if (::sigaction(kEndSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    gCaught[i] = ::sigaction(kEndSignals[i], &action, nullptr) == 0;
  }
}

EndSignals::~EndSignals() {
  notifier_.reset();
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    if (gCaught[i]) {
      std::signal(kEndSignals[i], SIG_DFL);
      gCaught[i] = false;
    }
  for (int& end : gPipe)
    if (end >= 0) {
      ::close(end);
      end = -1;
    }
}

void EndSignals::Listen(std::function<void()> end) {
  if (gPipe[0] < 0 || notifier_) return;
  end_ = std::move(end);
  notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    std::function<void()> end;
    end.swap(end_);
    if (end) end();
  });
}
