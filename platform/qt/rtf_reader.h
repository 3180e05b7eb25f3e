#pragma once
// Fills a text document from RTF through the window-free reader.
#include <string_view>

#include "platform/rtf_document.h"

class QTextDocument;

namespace platform::qt {

// Replaces the document's contents with the RTF's paragraphs and runs; on a
// failed read the document holds what was read before the fault.
RtfReadResult ReadRtfInto(std::string_view rtf, QTextDocument& document);
// The same from a model already read.
void FillTextDocument(const RtfDocument& model, QTextDocument& document);

}  // namespace platform::qt
