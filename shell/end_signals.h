#pragma once
// The system asks a program to end with a signal: SIGTERM at a shutdown or a
// logout, SIGHUP when its terminal or session goes, SIGINT for Ctrl+C. Left to
// the signal, the program would die on the spot, and the files its start wrote
// without waiting for the disk would stay unsettled (see start_files.h). Caught
// here, the signal waits until the event loop can act on it; the program then
// ends as Quit ends it, without a question (no one may be there to answer).
#include <functional>
#include <memory>

class QSocketNotifier;

class EndSignals {
 public:
  // Catches the signals from now on; a signal the program was started with
  // ignored (nohup) stays ignored.
  EndSignals();
  // Gives the signals back to the system.
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // From the event loop on, the first signal caught (also one caught before)
  // calls `end`. A second signal, of the same kind or another of these, ends
  // the program at once, as it would have without this: a program that does
  // not end is not held up.
  void Listen(std::function<void()> end);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> end_;
};
