#pragma once
// The frame every RTF export shares (font and colour tables, the open-content
// notice, the credit line), the heading formatter, the line-break converters
// and the escaping of texts written into RTF.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/document_save_as.h"

// The standing content notice of every exported document.
extern const char* const kOpenContentNotice;
// The credit line closing every document written through the frame.
extern const char* const kRtfCreditLine;

// Opens a document: font table, colour table, body defaults, the notice, and a
// group for the body that WriteRtfTrailer closes.
std::ostream& WriteRtfHeader(std::ostream& out);
void WriteRtfTrailer(std::ostream& out);

// The font and colour tables with which the table and chart documents begin
// (after "{\rtf1"); their fonts differ from the frame's and they have two colours.
std::ostream& WriteRtfPlainPrologue(std::ostream& out);
// The paragraph of tab stops that ends the table and chart bodies.
extern const char* const kRtfClosingTabStops;

// The one type an RTF export is saved as.
const std::vector<platform::DocumentFileType>& RtfFileTypes();
// The Save As of an RTF export to a new file (it holds none yet): the dialog
// starts in `folder` with `fileName`, and only RTF files are offered. The path
// chosen, or nothing when cancelled or refused.
std::optional<std::string> ChooseRtfExportFile(const std::string& folder, const std::string& fileName);

// Saves a finished RTF document; a relative path is taken in the current folder.
// False when the file could not be written (the old file is then left as it was).
bool SaveRtfDocument(const std::filesystem::path& path, std::string_view rtf);

// "{\rtf1", the body, "}" as a whole file; false when it could not be written.
bool WriteRtfFile(const std::filesystem::path& path, std::string_view body);

// A heading in one of the styles 0 to 5; `text` must already be RTF (see RtfEscape).
// Text that is not open content gets the colour prefix "\cf2". A style outside
// 0 to 5 gives the colour prefix alone.
std::string FormatRtfHeading(std::string_view text, int style, bool openContent);

// Each blank line (CR LF CR LF) keeps a paragraph mark: its first CR LF becomes " \par" LF.
void ParagraphBreaksToRtf(std::string& text);
// Every CR LF becomes " \par" LF.
void LineBreaksToRtf(std::string& text);

// Plain text as RTF: "\", "{" and "}" are escaped, characters beyond ASCII become
// \'xx (Windows-1252) or \uN? (any other character).
std::string RtfEscape(std::string_view text);

// Text that may hold RTF of its own (note bodies): control words (but "\bin" and
// "\uc", which make a reader consume what follows), escaped symbols and groups
// that open with a control word and close within the text are kept;
// every other backslash or brace is escaped and characters beyond ASCII are
// encoded as in RtfEscape, so the text can never unbalance the document.
std::string RtfSanitize(std::string_view text);
