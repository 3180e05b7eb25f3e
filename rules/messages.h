#pragma once
// Error and trace messages of the rules core, shown through the ui services.

// Formats the text printf-style (no length limit) and shows it in a message box
// with the caption "Error", the error icon and an OK button; returns the result.
// The format is always a literal: texts from data go in as arguments.
int ErrorMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A trace entry point that does nothing.
void DebugMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
