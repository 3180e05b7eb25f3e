// The File > Creature Database commands of the application: open, import
// (merge), save, "save as" and export the creature database, and convert the
// old "monster.res" archive into one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "campaign/open_campaigns.h"
#include "platform/case_fold.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/qt/command_router.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "shell/companion_documents.h"
#include "shell/splash_scope.h"
#include "shell/vellumar_app.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/held_program_files.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCreatureFilter = "Extensible Markup Language (*.XML)|*.XML|All Files (*.*)|*.*";
constexpr const char* kNotCreatureFile = "Not a Creature File";
// What the pick window gives back when nothing is ticked.
constexpr const char* kAnyName = "Any";

platform::FileDialogData CreatureDialog(const std::string& fileName = {}) {
  platform::FileDialogData data;
  data.filter = kCreatureFilter;
  data.defaultExt = "XML";
  data.folder = platform::ToStoredPath(platform::ProgramFolder() / "Creatures");
  data.fileName = fileName;
  return data;
}

// The creature file `path` was classified as, read from the document the XML
// layer holds (parsed again only when none is held).
std::unique_ptr<RGXMLCreatures> TakeCreatureDocument(const std::string& path) {
  auto database = std::make_unique<RGXMLCreatures>(path);
  if (XmlDocPtr doc = gXmlConfig.TakeDocument()) database->Adopt(std::move(doc));
  else database->Open(path);
  return database;
}

// Classifies `path` behind the open splash window; false, said on the splash
// window and the status bar, when it is not a creature file.
bool ClassifyCreatureFile(RGVellumar& app, const std::string& path) {
  gConfigData->ShowProgress("Creatures...", PROGRESS_XML);
  if (gXmlConfig.LoadAndClassify(path) == kXmlCreatures) return true;
  gXmlConfig.TakeDocument();
  gConfigData->ShowProgress(kNotCreatureFile, PROGRESS_XML);
  app.StatusMessage("Unable to open creature file %s", path.c_str());
  return false;
}

// The edits of the current creature go into the document before it is written.
void CommitChanges(RGXMLCreatures& database) {
  if (RGCreature* current = database.CurrentCreature(); current && current->changed) database.CommitCurrent();
}

bool SaveDatabase(RGVellumar& app, RGXMLCreatures& database, const std::string& path) {
  platform::ForgetSaveFailure();
  if (!database.Document() || !database.Save(path)) {
    ErrorMessage("The creature file could not be saved to %s. %s", path.c_str(), platform::LastSaveFailureText().c_str());
    return false;
  }
  database.ClearUnsavedChanges();
  // The names the file now holds reach the encounter tables on disk; a tables
  // file that could not take them is written by the configuration's next save.
  if (!TakeCreatureFileSaveToTables(database.TakeNamesSaved()) && gConfigData)
    gConfigData->MarkChanged("Encounter Tables");
  // Encounters in memory keep the creatures they were rolled for, which the file may hold otherwise now.
  TellKeptCreatureChangesOfCampaigns();
  // What the list shows and the file does not hold is not saved, and is said;
  // the file itself holds all it can.
  if (const std::vector<std::string> lost = database.ListedButNotWritten(); !lost.empty()) {
    std::string names;
    for (const std::string& name : lost) names += (names.empty() ? "" : ", ") + name;
    ErrorMessage("The creature file %s was saved without these creatures, which the creature list shows but the "
                 "file does not hold: %s.",
                 path.c_str(), names.c_str());
    app.StatusMessage("Not every creature listed is in the creature file %s", path.c_str());
    return true;
  }
  app.StatusMessage("Saved creature file %s", path.c_str());
  return true;
}

// The Save As of a creature file: `holder` is the creature file for the
// program's database, the new file for an export.
platform::SaveAsRequest CreatureSaveAs(const std::string& fileName, const void* holder, const std::string& current) {
  platform::SaveAsRequest request;
  request.types = platform::XmlDocumentTypes();
  request.holder = holder;
  request.current = current;
  request.dialog = CreatureDialog(fileName);
  return request;
}

// Asks for a name and saves `database` under it, which becomes the
// configuration's creature file; false when cancelled or nothing was written.
bool SaveDatabaseAs(RGVellumar& app, RGXMLCreatures& database) {
  const platform::SaveAsRequest request =
      CreatureSaveAs(database.FileName(), CreatureFileHolder(), gConfigData->CreatureFilePath);
  return platform::SaveDocumentAs(request, [&app, &database](const std::string& path, std::size_t) {
           CommitChanges(database);
           if (!SaveDatabase(app, database, path)) return false;
           gConfigData->CreatureFilePath = path;
           app.AddRecentFile(path);
           return true;
         }).has_value();
}

}  // namespace

void RGVellumar::RegisterCreatureCommands() {
  auto& r = Responses();
  r.OnCommand(CM_OPENCREATUREFILE, [this] { CmOpenCreatureFile(); });
  r.OnCommand(CM_IMPORTCREATURES, [this] { CmImportCreatures(); });
  r.OnCommand(CM_SAVECREATURES, [this] { CmSaveCreatures(); });
  r.OnEnable(CM_SAVECREATURES, [](platform::qt::CommandEnabler& ce) { ce.Enable(CeSaveCreatures()); });
  r.OnCommand(CM_SAVECREATURESAS, [this] { CmSaveCreaturesAs(); });
  r.OnEnable(CM_SAVECREATURESAS, [](platform::qt::CommandEnabler& ce) { ce.Enable(CeCreatureFileOpen()); });
  r.OnCommand(CM_EXPORTCREATURES, [this] { CmExportCreatures(); });
  r.OnEnable(CM_EXPORTCREATURES, [](platform::qt::CommandEnabler& ce) { ce.Enable(CeCreatureFileOpen()); });
  r.OnCommand(CM_CONVERTCREATURES, [this] { CmConvertCreatures(); });
}

// The menus ask these all the time: a creature file still waiting to be read
// counts as open and unchanged, and is not read for the asking.
bool RGVellumar::CeCreatureFileOpen() {
  return CreatureDatabase.Waiting() || (CreatureDatabase.Opened() && CreatureDatabase.Opened()->CurrentCreature());
}

bool RGVellumar::CeSaveCreatures() {
  const RGXMLCreatures* database = CreatureDatabase.Opened();
  if (!database) return false;
  // Edits no save wrote (it failed, or the user kept the file another copy saved) are still to be saved.
  const RGCreature* current = database->CurrentCreature();
  return (current && current->changed) || database->HasUnsavedChanges();
}

void RGVellumar::CmOpenCreatureFile() {
  // The loaded database stays until another one has been read, so that a
  // cancelled dialog or a wrong file leaves the creatures in use in place.
  // Another file replaces this one's unsaved edits, so they are offered first.
  if (!OfferCreatureFileSave([this] { return CmSaveCreatures(); })) return;
  platform::FileDialogData dialog = CreatureDialog();
  if (!platform::Ui().OpenFileDialog(dialog)) return;
  const std::string path = dialog.fileName;
  SplashScope splash("Loading XML...", PROGRESS_LOADING);
  if (!ClassifyCreatureFile(*this, path)) return;
  OpenCreatureFile(*this, path, false);
  StatusMessage("Opened creature file %s", path.c_str());
}

void RGVellumar::CmImportCreatures() {
  platform::FileDialogData dialog = CreatureDialog();
  if (!platform::Ui().OpenFileDialog(dialog)) return;
  const std::string path = dialog.fileName;
  std::unique_ptr<RGXMLCreatures> imported;
  {
    SplashScope splash("Loading XML...", PROGRESS_LOADING);
    if (!ClassifyCreatureFile(*this, path)) return;
    if (!CreatureDatabase) {
      OpenCreatureFile(*this, path, false);
      StatusMessage("Opened creature file %s", path.c_str());
      return;
    }
    imported = TakeCreatureDocument(path);
  }
  const int answer = platform::Ui().MessageBox("Do you wish to over-write existing creatures of the same name?",
                                               "Over-write Creatures", platform::MB_YESNOCANCEL);
  if (answer == platform::IDCANCEL) {
    StatusMessage("Creature file merge cancelled");
    return;
  }
  SplashScope splash("Merging XML...", PROGRESS_LOADING);
  gConfigData->ShowProgress("Creatures...", PROGRESS_IMPORTING);
  CreatureDatabase->MergeFrom(*imported, answer == platform::IDYES);
  CreatureDatabase->BuildList();
}

bool RGVellumar::CmSaveCreatures() {
  if (!CreatureDatabase) return false;
  CommitChanges(*CreatureDatabase);
  // A database loaded with a configuration or a character may have no path of its own yet.
  const std::string& path =
      gConfigData->CreatureFilePath.empty() ? CreatureDatabase->FileName() : gConfigData->CreatureFilePath;
  return SaveDatabase(*this, *CreatureDatabase, path);
}

bool RGVellumar::CmSaveCreaturesAs() { return CreatureDatabase && SaveDatabaseAs(*this, *CreatureDatabase); }

void RGVellumar::CmExportCreatures() {
  if (!CreatureDatabase) return;
  RGStrings names;
  if (CreatureDatabase->GetNames(names) <= 0) {
    ErrorMessage("No creatures found in current database.");
    return;
  }
  std::vector<std::string> selection = names.Items;
  if (platform::Ui().ListPick(names.Items, selection, "Creatures to Export", true) == platform::IDCANCEL) return;
  // Every name unticked comes back as the pick window's "Any": nothing to export.
  if (selection.empty() || (selection.size() == 1 && platform::EqualsNoCase(selection.front(), kAnyName))) return;
  RGStrings chosen;
  chosen.Items = std::move(selection);
  // The export is a file of its own: never the creature file it is taken from.
  RGXMLCreatures exported;
  const auto exportTo = [this, &exported, &chosen](const std::string& path, std::size_t) {
    // Exporting walks the database's cursor; the creature being edited goes back
    // on its own element afterwards with its unsaved changes.
    std::string editedElement;
    if (xmlNode* element = CreatureDatabase->CurrentElement()) XmlGetAttr(element, editedElement, "Name");
    std::unique_ptr<RGCreature> edited = CreatureDatabase->TakeCurrent();
    CreatureDatabase->ExportSelected(exported, chosen);
    if (edited) {
      if (editedElement.empty() || !CreatureDatabase->SelectByName(editedElement))
        CreatureDatabase->ClearCurrentElement();
      CreatureDatabase->RestoreCurrent(std::move(edited));
    }
    platform::ForgetSaveFailure();
    if (!exported.Save(path)) {
      ErrorMessage("The creature file could not be saved to %s. %s", path.c_str(),
                   platform::LastSaveFailureText().c_str());
      return false;
    }
    AddRecentFile(path);
    StatusMessage("Exported creature file %s", path.c_str());
    return true;
  };
  platform::SaveDocumentAs(CreatureSaveAs("CreatureExport.xml", &exported, {}), exportTo);
}

void RGVellumar::CmConvertCreatures() {
  std::error_code ec;
  if (!fs::is_regular_file(platform::CurrentFolder() / "monster.res", ec)) {
    platform::Ui().MessageBox("No monster.res file to convert to XML.", "Missing File",
                              platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  const std::string target = platform::ToStoredPath(platform::FromStoredPath(gConfigData->ConfigFolder) /
                                                    "Creatures" / ("Creatures" + gConfigData->ConfigName + ".xml"));
  // The converted creatures replace the loaded database only once they are
  // saved, so that a cancelled save leaves the old database and its file alone.
  auto converted = std::make_unique<RGXMLCreatures>(target);
  if (!converted->ConvertMonsterRes(target, false)) return;
  if (!SaveDatabaseAs(*this, *converted)) return;
  InstallCreatureDatabase(converted.release());
  CreatureDatabase->BuildList();
}
