#pragma once
// The point type question a grid cell asks (an affect's "Other", a point method
// row's "Other"): what the cell stores is the user's answer, "None" after the
// user's Cancel. A question the program ended, closing a window or quitting
// from outside while it was open, is no answer: nothing is stored or marked.
#include <optional>
#include <string>

class QWidget;

// The point type to store; nothing when the program ended the question.
std::optional<std::string> AskPointType(const QWidget& asker);
