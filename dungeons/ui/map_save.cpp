#include "dungeons/ui/map_save.h"

#include <filesystem>
#include <string>

#include "dungeons/map_document.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"

namespace dungeons {

namespace {

// The file the map is saved to, chosen by the user; empty on Cancel.
std::filesystem::path ChooseMapFile(const TDrawDocument& doc) {
  platform::FileDialogData data;
  data.filter = kMapFileFilter;
  data.defaultExt = kMapFileExtension;
  const std::filesystem::path current = doc.GetDocPath();
  data.folder = current.empty() ? platform::ProgramFolder().string() : current.parent_path().string();
  data.fileName = current.empty() ? (doc.mapTitle ? *doc.mapTitle : std::string("New Map")) + ".mpd"
                                  : current.filename().string();
  if (!platform::Ui().SaveFileDialog(data) || data.fileName.empty()) return {};
  return data.fileName;
}

}  // namespace

bool SaveMapDocument(TDrawDocument& doc, bool choose) {
  const std::filesystem::path previous = doc.GetDocPath();
  if (choose || previous.empty()) {
    const std::filesystem::path chosen = ChooseMapFile(doc);
    if (chosen.empty()) return false;
    doc.SetDocPath(chosen);
  }
  platform::ForgetSaveFailure();
  if (doc.Commit(true)) return true;
  const std::string path = doc.GetDocPath().string();
  const std::string cause = platform::LastSaveFailureText();
  // The map keeps the file it had: an unsaved name is not the map's file.
  if (choose || previous.empty()) doc.SetDocPath(previous);
  platform::Ui().MessageBox("The map could not be saved to " + path + "." + (cause.empty() ? "" : " " + cause), "Save Map",
                            platform::MB_OK | platform::MB_ICONERROR);
  return false;
}

bool CanCloseMap(TDrawDocument& doc) {
  if (!doc.IsDirty()) return true;
  const int answer = platform::Ui().MessageBox("This map has been changed.  Do you wish to save it now?",
                                               "Changed Map", platform::MB_YESNOCANCEL);
  if (answer == platform::IDCANCEL) return false;
  if (answer == platform::IDNO) {
    // Not asked again by the document's other windows.
    doc.SetDirty(false);
    return true;
  }
  return SaveMapDocument(doc, false);
}

}  // namespace dungeons
