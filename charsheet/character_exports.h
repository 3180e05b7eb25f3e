#pragma once
// What the character window turns its character into: the statblock, sheet and
// spell sheet HTML documents (the shipped stylesheets applied to the character
// document) and the RTF statblock file. The window lends the writing of its
// character and the opening of a rich-text window; every question goes
// through the ui services.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/document_save_as.h"
#include "platform/ui_services.h"

class character;

// The shared file dialog's filter, which the RTF export gives back to the
// shared dialog data when it ends.
extern const char* const kCharacterFileFilter;
constexpr const char* kCharacterFileExt = "XML";

// The types a character is saved as: the XML document, then the old text file.
const std::vector<platform::DocumentFileType>& CharacterFileTypes();

enum class HtmlExport { Statblock, Sheet, Spellsheet };

struct HtmlExportPaths {
  std::filesystem::path stylesheet;
  std::filesystem::path output;
  std::filesystem::path folder;  // made before the transform; empty when none is
};

// A character name as a file name ("Character" for a name that leaves nothing).
std::string ExportFileStem(std::string_view name);

// The stylesheet, output file and output folder of an export below the program
// folder; stored folders whose case differs from ours are found as they are.
HtmlExportPaths HtmlExportPathsFor(HtmlExport kind, const std::filesystem::path& programFolder,
                                   std::string_view characterName);

// Writes the character's document for an export to read (the character window
// writes it apart from the player's file): its path, or nothing when it was not
// written (the writer has told the user).
using CharacterSaver = std::function<std::optional<std::string>()>;

// Writes the character's document to `path`; false, with the user told, when it
// could not be written (the old file is then left whole).
bool WriteCharacterDocument(character& who, const std::string& path);
// The position in CharacterFileTypes() of the old text form.
constexpr std::size_t kCharacterTextFileType = 1;
// Writes the character as the type (a position in CharacterFileTypes()): the
// XML document or the old text form, whatever the path's extension. False,
// with the user told, when it could not be written.
bool WriteCharacterFileAs(character& who, const std::string& path, std::size_t type);
// Asked before the character is written in the old text form, under the
// caption: true when that form keeps all of it, or when the user, told what it
// cannot hold, answers Yes.
bool AcceptTextFileLosses(const character& who, const std::string& path, const std::string& caption);

// Has `save` write the character where it says (a scratch file: the player's
// own file is not touched), makes the output folder, classifies the written
// file and applies the export's stylesheet to it, then opens the output. The output's
// path when it was written; nothing when the save did not happen or the
// transform wrote nothing.
std::optional<std::filesystem::path> ExportCharacterHtml(character& who, HtmlExport kind, const CharacterSaver& save);

// Opens an RTF file in the program's rich-text window.
using RtfViewer = std::function<void(const std::string& path)>;

// The RTF statblock: the form, the file and (for the custom form) the statblock
// are asked for first; only then is the file written, whole or not at all. The
// dialog data is the application's shared file-dialog data: the dialog runs on
// a copy and the data takes the copy over at the end with the character filter.
// The written file's path, or nothing.
std::optional<std::string> ExportRtfStatblock(character& who, platform::FileDialogData& shared,
                                              const RtfViewer& view);
