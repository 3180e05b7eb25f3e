#pragma once
// The file dialogs' filter: "Description|*.A;*.B|...|" pairs as the program
// stores them, turned into Qt's "Description (*.A *.B);;..." form.
#include <QString>
#include <string>

namespace platform::qt {

QString QtFileFilter(const std::string& filter);

}  // namespace platform::qt
