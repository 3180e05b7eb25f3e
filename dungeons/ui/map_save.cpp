#include "dungeons/ui/map_save.h"

#include <filesystem>
#include <string>

#include "dungeons/map_document.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"

namespace dungeons {

namespace {

// Writes the map to its file; false, said in a box, when it could not be.
bool CommitMap(TDrawDocument& doc) {
  platform::ForgetSaveFailure();
  if (doc.Commit(true)) return true;
  const std::string cause = platform::LastSaveFailureText();
  platform::Ui().MessageBox("The map could not be saved to " + doc.GetDocPath().string() + "." +
                                (cause.empty() ? "" : " " + cause),
                            "Save Map", platform::MB_OK | platform::MB_ICONERROR);
  return false;
}

}  // namespace

bool SaveMapDocument(TDrawDocument& doc, bool choose) {
  const std::filesystem::path previous = doc.GetDocPath();
  if (!choose && !previous.empty()) return CommitMap(doc);
  platform::SaveAsRequest request;
  request.types = {{"Map Files (v1.00) (*.MPD)", "mpd"}};
  request.holder = &doc;
  request.current = previous.string();
  request.dialog.folder = previous.empty() ? platform::ProgramFolder().string() : previous.parent_path().string();
  request.dialog.fileName = previous.empty() ? (doc.mapTitle ? *doc.mapTitle : std::string("New Map")) + ".mpd"
                                             : previous.filename().string();
  return platform::SaveDocumentAs(request, [&doc, &previous](const std::string& path, std::size_t) {
           doc.SetDocPath(path);
           if (CommitMap(doc)) return true;
           // The map keeps the file it had: an unsaved name is not the map's file.
           doc.SetDocPath(previous);
           return false;
         }).has_value();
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
