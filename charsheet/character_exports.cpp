/*
 * Turns a character into its export files and its saved forms. The HTML exports have a saver
 * supplied by the caller write the character document. They then apply one of three shipped
 * stylesheets, found by HtmlExportPathsFor below the program folder, and open the result. The RTF
 * statblock asks for the form, the file and, for the custom form, the statblock before anything is
 * written. It runs the file dialog on a copy of the shared dialog data and hands the copy back
 * with the character filter. Each write clears the platform's last save failure first, so a
 * failure message describes that write alone.
 */
#include "charsheet/character_exports.h"

#include <sstream>
#include <system_error>
#include <vector>

#include "character/character.h"
#include "character/text_file_losses.h"
#include "platform/text_file.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/rtf.h"
#include "xmldata/character_document.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"

namespace fs = std::filesystem;

// Captions and patterns alternate between '|' separators; GiveBack puts this filter back on the
// shared dialog data after an RTF export.
const char* const kCharacterFileFilter =
    "Extensible Markup Language (*.XML)|*.XML|All Vellumar Files (*.*)|*.XML;*.CH5;*.VMC;*.CFG;*.CMP;*.MPD|"
    "Character Files (v1.03) (*.CH5)|*.CH5|Map Files (v1.00) (*.MPD)|*.MPD|Campaign Files (v1.00) (*.CMP)|*.CMP||"
    "All Files (*.*)|*.*";

namespace {

// Far below the 255 bytes a file name may have, leaving room for the suffixes.

constexpr int kCustomForm = 5;
// With this many custom statblocks the form is not asked: the custom one is meant.
constexpr int kCustomStatblocksToSkipTheForm = 3;
// What a text file would lose is listed up to this many lines, the rest counted.
constexpr std::size_t kLossesListed = 12;

// Where one HTML export reads its stylesheet and writes its output, relative to the program
// folder; makeFolder says whether the output folder is created before the transform.
struct HtmlExportFiles {
  const char* folder;      // the stylesheet's folder
  const char* stylesheet;
  const char* outputFolder;
  const char* suffix;      // after the character's name
  bool makeFolder;
};

// Statblock and Spellsheet share the Stylesheets folder and the Exports output, which is created.
// Sheet reads from and writes to Character Sheets and does not create it. A value outside the
// switch falls through to the statblock files.
const HtmlExportFiles& FilesOf(HtmlExport kind) {
  static const HtmlExportFiles kStatblock{"Stylesheets", "Character Statblock 35.XSL", "Exports", "", true};
  static const HtmlExportFiles kSheet{"Character Sheets", "Character Sheet.XSL", "Character Sheets", "", false};
  static const HtmlExportFiles kSpells{"Stylesheets", "Character Spellsheet.XSL", "Exports", " Spellsheet", true};
  switch (kind) {
    case HtmlExport::Sheet:
      return kSheet;
    case HtmlExport::Spellsheet:
      return kSpells;
    case HtmlExport::Statblock:
      break;
  }
  return kStatblock;
}

// The path goes through the stored form so that the platform's resolution of stored folders
// applies to paths built here.
fs::path Resolved(const fs::path& path) { return platform::ResolvePath(platform::ToStoredPath(path)); }

// Where a character's dialog data ends after the RTF export: the character filter again.
void GiveBack(platform::FileDialogData& shared, platform::FileDialogData dialog) {
  // Only the filter and extension are reset; the folder and file name chosen during the export
  // stay in the shared data for the next dialog.
  dialog.filter = kCharacterFileFilter;
  dialog.defaultExt = kCharacterFileExt;
  shared = std::move(dialog);
}

}  // namespace

std::string ExportFileStem(std::string_view name) { return SafeOutputStem(name, "Character"); }

HtmlExportPaths HtmlExportPathsFor(HtmlExport kind, const fs::path& programFolder, std::string_view characterName) {
  const HtmlExportFiles& files = FilesOf(kind);
  HtmlExportPaths paths;
  paths.stylesheet = Resolved(programFolder / files.folder / files.stylesheet);
  const fs::path outputFolder = Resolved(programFolder / files.outputFolder);
  // Example: a Spellsheet whose stem is Mira gives "Mira Spellsheet.HTML" in the resolved Exports
  // folder; the statblock and sheet add no suffix.
  paths.output = outputFolder / (ExportFileStem(characterName) + files.suffix + ".HTML");
  // Left empty for Sheet, which ExportCharacterHtml reads as no folder to make.
  if (files.makeFolder) paths.folder = outputFolder;
  return paths;
}

bool WriteCharacterDocument(character& who, const std::string& path) {
  RGXMLCharacter document(path);
  // Cleared first so LastSaveFailureText below reports this write's failure, not an earlier one.
  platform::ForgetSaveFailure();
  if (document.Write(&who) == 0) return true;
  ErrorMessage("Unable to save %s. %s", path.c_str(), platform::LastSaveFailureText().c_str());
  return false;
}

const std::vector<platform::DocumentFileType>& CharacterFileTypes() {
  static const std::vector<platform::DocumentFileType> types{
      platform::XmlDocumentType(), {"Character Files (v1.03) (*.CH5)", "CH5"}};
  return types;
}

bool WriteCharacterFileAs(character& who, const std::string& path, std::size_t type) {
  // Any type other than the text-file position, an out-of-range one included, writes the XML
  // document.
  if (type != kCharacterTextFileType) return WriteCharacterDocument(who, path);
  platform::ForgetSaveFailure();
  if (who.SaveCharacterFile(platform::FromStoredPath(path))) return true;
  ErrorMessage("Unable to save %s. %s", path.c_str(), platform::LastSaveFailureText().c_str());
  return false;
}

bool AcceptTextFileLosses(const character& who, const std::string& path, const std::string& caption) {
  const std::vector<std::string> lost = TextFileLosses(who);
  if (lost.empty()) return true;
  std::string text = "A character file (v1.03) has no place for all this character holds. Saved as " +
                     fs::path(path).filename().string() + ", it loses:\n";
  // At most kLossesListed lines are shown: with 15 losses, twelve are listed and "and 3 more"
  // follows.
  for (std::size_t i = 0; i < lost.size() && i < kLossesListed; ++i) text += "\n- " + lost[i];
  if (lost.size() > kLossesListed) text += "\n- and " + std::to_string(lost.size() - kLossesListed) + " more";
  text += "\n\nSave it in that form all the same?";
  // No is the default button, so pressing Enter declines the text form.
  return platform::Ui().MessageBox(text, caption, platform::MB_YESNO | platform::MB_ICONWARNING |
                                                      platform::MB_DEFBUTTON2) == platform::IDYES;
}

std::optional<fs::path> ExportCharacterHtml(character& who, HtmlExport kind, const CharacterSaver& save) {
  // An empty saver counts as a refused save, and an empty path is treated like no path.
  const std::optional<std::string> saved = save ? save() : std::nullopt;
  if (!saved || saved->empty()) return std::nullopt;

  const HtmlExportPaths paths = HtmlExportPathsFor(kind, platform::ProgramFolder(), who.Name);
  // A failure to create the folder is not reported here; the transform below decides whether the
  // export produced anything.
  if (!paths.folder.empty()) {
    std::error_code ec;
    fs::create_directories(paths.folder, ec);
  }
  // A file that does not classify is reported, but the transform is still attempted.
  if (gXmlConfig.LoadAndClassify(*saved) < 0)
    ErrorMessage("%s is not a Vellumar Expanded XML file.", saved->c_str());
  // An output that was not written now is not opened: an older one of the same
  // name would look like the result.
  if (!TransformXmlFile(*saved, paths.stylesheet.string(), paths.output.string())) return std::nullopt;
  OpenExportedFile(paths.output.string());
  return paths.output;
}

std::optional<std::string> ExportRtfStatblock(character& who, platform::FileDialogData& shared, const RtfViewer& view) {
  platform::UiServices& ui = platform::Ui();
  RGDungeonNotes& customs = gConfigData->CustomStatblocks;

  // With kCustomStatblocksToSkipTheForm or more custom statblocks, the form question is skipped
  // and the custom form is used.
  int form = kCustomForm;
  if (customs.Count() < kCustomStatblocksToSkipTheForm) {
    const int answer = ui.ExportType();
    if (answer == platform::IDCANCEL) return std::nullopt;
    // The dialog's answers are offset by 10: an answer of 12 is form 2. Anything outside 0 to
    // kCustomForm ends the export before the file dialog.
    form = answer - 10;
    if (form < 0 || form > kCustomForm) return std::nullopt;
    if (form == kCustomForm && customs.Empty()) {
      ui.MessageBox("No Stat Blocks found.", "", platform::MB_OK);
      return std::nullopt;
    }
  }

  // The dialog works on a copy, and shared changes only through GiveBack, so every return after
  // the file dialog passes through it.
  platform::FileDialogData dialog = shared;
  const std::optional<std::string> chosen = ChooseRtfExportFile(dialog.folder, ExportFileStem(who.Name) + ".rtf");
  if (!chosen) {
    GiveBack(shared, dialog);
    return std::nullopt;
  }
  dialog.fileName = *chosen;
  // The chosen file's folder is remembered so that the next dialog opens there.
  dialog.folder = platform::StoredFolderOf(*chosen);

  // The custom statblock is chosen before anything is written, so that a
  // cancelled choice leaves an existing file as it was.
  const RGDungeonNote* custom = nullptr;
  if (form == kCustomForm) {
    std::vector<std::string> titles;
    for (const RGDungeonNote& note : customs) titles.push_back(note.Title);
    // The picked index is offset by 10 like the form. A value outside the title list ends the
    // export before any file is written.
    const int picked = ui.InputBox(1003, titles, "Statblock Selection", "Select one of the following:", false) - 10;
    if (picked < 0 || picked >= static_cast<int>(titles.size())) {
      GiveBack(shared, dialog);
      return std::nullopt;
    }
    // Titles were pushed in the notes' iteration order, so the picked index names the same note in
    // Notes.
    custom = &customs.Notes[static_cast<std::size_t>(picked)];
  }

  // The whole document is built in memory and written in one call, after every question has been
  // answered.
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  if (custom)
    who.WriteNoteParagraph(rtf, custom);
  else
    who.WriteStatBlock(rtf, form);
  rtf << "\n \\par";
  WriteRtfTrailer(rtf);

  const std::string path = dialog.fileName;
  platform::ForgetSaveFailure();
  if (!SaveRtfDocument(path, rtf.str())) {
    ErrorMessage("Unable to save %s. %s", path.c_str(), platform::LastSaveFailureText().c_str());
    GiveBack(shared, dialog);
    return std::nullopt;
  }
  const std::string question = "Character Statblock File " + path + " exported.\r\nWould you like to view/edit this file now?";
  // The viewer is optional; without one, answering Yes does nothing more.
  if (ui.MessageBox(question, "Export Complete", platform::MB_YESNO) == platform::IDYES && view) view(path);
  GiveBack(shared, dialog);
  return path;
}
