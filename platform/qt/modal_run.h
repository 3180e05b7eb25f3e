#pragma once
// Every modal window of the program runs through here. A run blocks the whole
// program, as the program's modal windows always have: nothing behind it starts
// a command, so no change to a document runs inside another. A window closed or
// the program quit from outside while runs are on the stack (a script, the
// session bus, a test) would take the window from under the code that waits on
// the run: that close is put off, every run ends with its Cancel, and the close
// happens once they have all returned.
#include <functional>

class QDialog;
class QObject;
class QWidget;

namespace platform::qt {

// One modal window running, from its show to its answer. The window, when not
// shown yet and not modal already, becomes modal to the whole program; `cancel`
// ends it with its Cancel answer.
class ModalRun {
 public:
  ModalRun(QWidget& window, std::function<void()> cancel);
  ~ModalRun();
  ModalRun(const ModalRun&) = delete;
  ModalRun& operator=(const ModalRun&) = delete;

  // Whether a modal window runs.
  static bool Any();
  // Ends every run not ended yet with its Cancel, the innermost first.
  static void CancelAll();
};

// Runs the dialog modal to the whole program; the answer of its exec().
int RunModal(QDialog& dialog);

// Whether a close or Quit put off (PutOffWhileModal) waits for the runs to
// end: every run is being ended with its Cancel, so a question that answers
// Cancel now was ended by the program, not answered by its user.
bool ClosePutOff();

// While modal windows run: ends them with Cancel, runs `action` from the event
// loop once they have all returned (unless `context` is gone by then) and
// answers true. With none running, answers false: the caller goes on at once.
bool PutOffWhileModal(QObject& context, std::function<void()> action);

}  // namespace platform::qt
