#pragma once
// The one way every document (a character, a campaign, a map, the creature file
// and its exports, the configuration, a rich-text file) is saved under a name the
// user chooses: only the document's own types are offered and the type chosen is
// the type written; a file another window of this copy has open, or that the
// program keeps open as its creature file or rules, is refused before anything
// else is asked; an existing file is replaced only when the user says so; and a
// Save As that fails leaves the document as it was (its writer takes the new
// name only once it is written).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_services.h"

namespace platform {

// A type of file a document is written as: its name in the dialog and its extension.
struct DocumentFileType {
  std::string description;  // "Extensible Markup Language (*.XML)"
  // "XML", without the point, as a name typed without one gets it; empty for
  // a type of any file ("All Files (*.*)"), whose name is kept as typed.
  std::string extension;
  // Further extensions of the same type ("HTM" beside "HTML").
  std::vector<std::string> otherExtensions = {};
};

// The XML document, the one type of most documents (a campaign, a creature file, the rules).
const DocumentFileType& XmlDocumentType();
const std::vector<DocumentFileType>& XmlDocumentTypes();

// The dialog filter that offers these types, and nothing else (patterns in capitals).
std::string FileTypesFilter(const std::vector<DocumentFileType>& types);
// The type a file name is of by its extension (any case); nothing for a name of none of them.
std::optional<std::size_t> FileTypeOf(std::string_view path, const std::vector<DocumentFileType>& types);

// What the user is told of a file another window or the program has open.
std::string AlreadyOpenText(const std::string& path);

// A file the program has open or keeps, and who has it: a window's document,
// or the program itself (its creature file, its rules), or what a document or
// rules set keeps beside its main file (a campaign's maps, a community).
struct HeldFile {
  std::string path;
  const void* holder = nullptr;
  // What the program keeps the file open as ("creature file", "rules"); empty for a window's file.
  std::string as = {};
  // What the file is to what keeps it, said to the user ("part of the rules
  // default35.xml", "the map of the dungeon Keep of the campaign Saga"); empty
  // for a window's file and one the program has open `as` something.
  std::string role = {};
};

// Names the files its owner holds for as long as it lives (a window area lists
// its windows' files, the program its creature file and rules). Files too many
// to list at every Save As (every rules set's sub-files) are looked for by the
// finder instead, given the one path asked about (as ComparablePath spells it).
class HeldFileSource {
 public:
  using Lister = std::function<void(std::vector<HeldFile>& files)>;
  using Finder = std::function<std::optional<HeldFile>(const std::filesystem::path& target)>;
  explicit HeldFileSource(Lister lister, Finder finder = {});
  ~HeldFileSource();
  HeldFileSource(const HeldFileSource&) = delete;
  HeldFileSource& operator=(const HeldFileSource&) = delete;

 private:
  Lister lister_;
  Finder finder_;
  friend std::optional<HeldFile> FileHeldByAnother(const std::string& path, const void* asking);
};

// The file as another than `asking` holds it, whatever the path's spelling;
// nothing when none does, or when `asking` holds it itself (a map window on a
// campaign's map writes its own file).
std::optional<HeldFile> FileHeldByAnother(const std::string& path, const void* asking);
// Why a write to the file is refused: "Already open: <path>" and who holds it.
std::string RefusedFileText(const std::string& path, const HeldFile& held);
// A write to a file another than `asking` holds is refused: true, after a box
// under the caption saying why (RefusedFileText).
bool RefuseFileHeldByAnother(const std::string& path, const void* asking, const std::string& caption);
// The question before a file that exists is replaced, under the caption; true on
// Yes (No is the default).
bool ReplaceExistingFile(const std::string& path, const std::string& caption);

// The file a document is to be saved to, and the type it is written as.
struct SaveAsChoice {
  std::string path;
  std::size_t type = 0;  // index into the document's types
};

// What a document's Save As needs to know of it.
struct SaveAsRequest {
  std::vector<DocumentFileType> types;  // its own types, the first proposed
  const void* holder = nullptr;         // the document itself: its own file is not another's
  std::string current;                  // its file now; empty while it has none
  FileDialogData dialog;                // the folder, the proposed name and the caption
  // A refusal of the document's own, asked after the held files and before the
  // replace question: true when it told the user why the file is not written.
  std::function<bool(const std::string& path)> refuse = {};
};

// Runs the save dialog offering only the request's types; a name of none of them
// gets the chosen type's extension. A file held by another is refused
// ("Already open: <path>"), then the document's own refusal is asked, and an
// existing file other than the document's own is replaced only after Yes.
// Nothing when cancelled or refused.
std::optional<SaveAsChoice> ChooseSaveAsFile(const SaveAsRequest& request);

// Writes a document to the path as the type; false when it was not written (the
// writer has told the user, and the document keeps its name and folder).
using DocumentWriter = std::function<bool(const std::string& path, std::size_t type)>;

// ChooseSaveAsFile, then the writer: the choice written, or nothing.
std::optional<SaveAsChoice> SaveDocumentAs(const SaveAsRequest& request, const DocumentWriter& write);

}  // namespace platform
