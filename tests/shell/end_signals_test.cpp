// The system's end signals: the first asks the program to end as Quit does; a
// second, of the same kind or another (a logout sends SIGHUP, then SIGTERM),
// ends it at once, as it would have without the program's catching them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "shell/end_signals.h"

namespace {

struct SignalPair {
  int first;
  int second;
};

// A process of its own catches the signals and is sent the two: whether it
// lived past the first, and what ended it.
struct SignalsOutcome {
  bool livedPastFirst = false;
  int endedBy = 0;  // the signal that ended it; 0 when it ended by itself
};

SignalsOutcome SendBoth(const SignalPair& pair) {
  SignalsOutcome outcome;
  int told[2];
  if (::pipe(told) != 0) return outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(told[0]);
    EndSignals caught;
    ::raise(pair.first);
    const char alive = 1;
    [[maybe_unused]] const ssize_t written = ::write(told[1], &alive, 1);
    ::raise(pair.second);
    ::_exit(0);
  }
  ::close(told[1]);
  char alive = 0;
  outcome.livedPastFirst = child > 0 && ::read(told[0], &alive, 1) == 1;
  ::close(told[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status)) outcome.endedBy = WTERMSIG(status);
  return outcome;
}

TEST(EndSignalsTest, ASecondSignalOfAnyKindEndsTheProgramAtOnce) {
  for (const SignalPair pair : {SignalPair{SIGHUP, SIGTERM}, SignalPair{SIGTERM, SIGHUP}, SignalPair{SIGINT, SIGTERM},
                                SignalPair{SIGTERM, SIGTERM}}) {
    SCOPED_TRACE(std::string(::strsignal(pair.first)) + ", then " + ::strsignal(pair.second));
    const SignalsOutcome outcome = SendBoth(pair);
    EXPECT_TRUE(outcome.livedPastFirst);
    EXPECT_EQ(outcome.endedBy, pair.second);
  }
}

}  // namespace
