#pragma once
// For start-up measurements only: with the environment variable
// VELLUMAR_EXIT_WHEN_DRAWN set, the program ends at once, without tearing
// anything down, when its main window has been drawn for the first time, so a
// benchmark can time a whole start as a process. Unset, nothing changes.
class QWidget;

// True when the variable is set (to anything but empty).
bool ExitWhenDrawnRequested();
// Ends the process with exit code 0 once `window` has been painted and the
// events queued by then have run.
void ExitOnceDrawn(QWidget& window);
