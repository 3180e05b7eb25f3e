#pragma once
// Error and trace messages of the rules core, the question that asks for a
// creature file, and the marking of the configuration as changed; all shown
// through the ui services.

// Formats the text printf-style (no length limit) and shows it in a message box
// with the caption "Error", the error icon and an OK button; returns the result.
// The format is always a literal: texts from data go in as arguments.
int ErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A trace entry point that does nothing.
void DebugMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Before a feature that needs a creature database: IDYES (6) at once when one is
// loaded. Otherwise asks the formatted text ("No Creature File", Yes/No/Cancel);
// on Yes runs the open-creature-file command and answers IDYES when a database
// is loaded afterwards, IDCANCEL (2) when not. No and Cancel come back unchanged.
int RequireCreatureFile(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sets the configuration's changed flag and tells every open window to refresh
// from it. `window` is the window that made the change; null does nothing.
void MarkConfigChanged(const void* window);
