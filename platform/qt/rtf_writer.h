#pragma once
// Writes a text document as RTF that the program's own reader reads back:
// paragraphs with their alignment and indents, and runs with their font, size,
// colour and emphasis.
#include <string>

class QTextDocument;

namespace platform::qt {

std::string WriteRtf(const QTextDocument& document);

}  // namespace platform::qt
