#include "platform/document_save_as.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/folders.h"

namespace platform {

namespace {

std::vector<const HeldFileSource*>& Sources() {
  static std::vector<const HeldFileSource*> sources;
  return sources;
}

std::string ExtensionOf(std::string_view path) {
  const std::string extension = FromStoredPath(path).extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

}  // namespace

const DocumentFileType& XmlDocumentType() {
  static const DocumentFileType type{"Extensible Markup Language (*.XML)", "XML"};
  return type;
}

const std::vector<DocumentFileType>& XmlDocumentTypes() {
  static const std::vector<DocumentFileType> types{XmlDocumentType()};
  return types;
}

std::string FileTypesFilter(const std::vector<DocumentFileType>& types) {
  std::string filter;
  for (const DocumentFileType& type : types) {
    if (!filter.empty()) filter += "|";
    filter += type.description + "|*." + (type.extension.empty() ? "*" : UpperCase(type.extension));
    for (const std::string& other : type.otherExtensions) filter += ";*." + UpperCase(other);
  }
  return filter;
}

std::optional<std::size_t> FileTypeOf(std::string_view path, const std::vector<DocumentFileType>& types) {
  const std::string extension = ExtensionOf(path);
  if (extension.empty()) return std::nullopt;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (EqualsNoCase(extension, types[i].extension)) return i;
    for (const std::string& other : types[i].otherExtensions)
      if (EqualsNoCase(extension, other)) return i;
  }
  return std::nullopt;
}

std::string AlreadyOpenText(const std::string& path) { return "Already open: " + path; }

HeldFileSource::HeldFileSource(Lister lister, Finder finder) : lister_(std::move(lister)), finder_(std::move(finder)) {
  Sources().push_back(this);
}

HeldFileSource::~HeldFileSource() { std::erase(Sources(), this); }

std::optional<HeldFile> FileHeldByAnother(const std::string& path, const void* asking) {
  if (path.empty()) return std::nullopt;
  std::vector<HeldFile> files;
  for (const HeldFileSource* source : Sources())
    if (source->lister_) source->lister_(files);
  // The rules alone hold hundreds of files: the path asked about is worked out once.
  const std::filesystem::path target = ComparablePath(path);
  if (target.empty()) return std::nullopt;
  std::optional<HeldFile> held;
  for (const HeldFile& file : files) {
    if (ComparablePath(file.path) != target) continue;
    // A file the asking document holds itself is its own to write, whoever else names it.
    if (file.holder == asking) return std::nullopt;
    if (!held) held = file;
  }
  if (held) return held;
  // Then what is too much to list, looked for by the one path.
  for (const HeldFileSource* source : Sources())
    if (source->finder_)
      if (std::optional<HeldFile> found = source->finder_(target); found && found->holder != asking) return found;
  return std::nullopt;
}

std::string RefusedFileText(const std::string& path, const HeldFile& held) {
  std::string why;
  if (!held.role.empty())
    why = "This file is " + held.role + ". Choose another file.";
  else if (!held.as.empty())
    why = "Vellumar has this file open as its " + held.as + ". Choose another file.";
  else
    why = "Another window has this file open. Choose another file, or close that window first.";
  return AlreadyOpenText(path) + "\r\n" + why;
}

bool RefuseFileHeldByAnother(const std::string& path, const void* asking, const std::string& caption) {
  const std::optional<HeldFile> held = FileHeldByAnother(path, asking);
  if (!held) return false;
  Ui().MessageBox(RefusedFileText(path, *held), caption, MB_OK | MB_ICONWARNING);
  return true;
}

bool ReplaceExistingFile(const std::string& path, const std::string& caption) {
  return Ui().MessageBox(path + " already exists.\r\nDo you want to replace it?", caption,
                         MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

std::optional<SaveAsChoice> ChooseSaveAsFile(const SaveAsRequest& request) {
  const std::vector<DocumentFileType>& types = request.types;
  if (types.empty()) return std::nullopt;
  FileDialogData dialog = request.dialog;
  // The type proposed is the proposed name's, else the document's file's, else the filter the caller chose.
  const bool filterGiven = dialog.filterIndex >= 1 && dialog.filterIndex <= static_cast<int>(types.size());
  const std::size_t proposed = FileTypeOf(dialog.fileName, types)
                                   .value_or(FileTypeOf(request.current, types)
                                                 .value_or(filterGiven ? static_cast<std::size_t>(dialog.filterIndex - 1) : 0));
  dialog.filter = FileTypesFilter(types);
  dialog.defaultExt = types[proposed].extension;
  dialog.filterIndex = static_cast<int>(proposed) + 1;
  // The file is checked here, before the replace question: a file another
  // window has open is refused, not offered for replacing.
  dialog.askReplace = false;
  if (!Ui().SaveFileDialog(dialog) || dialog.fileName.empty()) return std::nullopt;

  SaveAsChoice choice{dialog.fileName, proposed};
  if (const std::optional<std::size_t> type = FileTypeOf(choice.path, types)) {
    choice.type = *type;
  } else {
    // A name of another kind's type would be that kind's file to every reader:
    // it gets the extension of the type it is written as.
    if (dialog.filterIndex >= 1 && dialog.filterIndex <= static_cast<int>(types.size()))
      choice.type = static_cast<std::size_t>(dialog.filterIndex - 1);
    if (!types[choice.type].extension.empty()) choice.path += "." + types[choice.type].extension;
  }
  if (RefuseFileHeldByAnother(choice.path, request.holder, "Save As")) return std::nullopt;
  if (request.refuse && request.refuse(choice.path)) return std::nullopt;
  std::error_code ec;
  // What stands at the path when it is no file (a folder) is not replaced: the write says why it cannot be.
  if (!SameFile(choice.path, request.current) && std::filesystem::is_regular_file(ResolvePath(choice.path), ec) &&
      !ReplaceExistingFile(choice.path, "Save As"))
    return std::nullopt;
  return choice;
}

std::optional<SaveAsChoice> SaveDocumentAs(const SaveAsRequest& request, const DocumentWriter& write) {
  std::optional<SaveAsChoice> choice = ChooseSaveAsFile(request);
  if (!choice || !write || !write(choice->path, choice->type)) return std::nullopt;
  return choice;
}

}  // namespace platform
