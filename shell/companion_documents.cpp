/*
 * Loads the companion rule files and reports each load in the status bar. The encounter, spell and
 * community loaders wrap their reading in an RGVellumar::RulesChange of kind Add and call Done
 * once reading returns. Encounter tables and creatures use the document gXmlConfig already holds
 * when it has one. After encounter tables load, only the tables added by that read are checked for
 * creature names missing from the creature database.
 */
#include "shell/companion_documents.h"

#include <memory>

#include "creatures/missing_creatures.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "shell/vellumar_app.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_namespace.h"

void OpenEncounterTablesFile(RGVellumar& app, const std::string& path, bool status) {
  // A window still showing the replaced tables keeps its own reference to them.
  auto tables = std::make_shared<RGXMLEncounterTables>(path);
  // A document already parsed by gXmlConfig is taken over; without one the tables open the file at
  // path themselves.
  if (XmlDocPtr doc = gXmlConfig.TakeDocument()) tables->Adopt(std::move(doc));
  else tables->Open(path);
  // The count before reading marks where the new tables start, so the missing-creature check
  // covers only them.
  const std::size_t before = gConfigData->EncounterTables.size();
  {
    RGVellumar::RulesChange change(app, RGVellumar::RulesChangeKind::Add);
    tables->Read();
    change.Done();
  }
  gEncounterTablesXml = tables;
  gConfigData->EncounterTablesPath = path;
  if (status) app.StatusMessage("Loaded encounter file %s", path.c_str());
  TellTablesMissingCreatures(before);
}

void TellTablesMissingCreatures(std::size_t first) {
  // The creature file waiting to be read is read now: it is what the names are checked against.
  if (!gConfigData || !CreatureDatabase) return;
  TellMissingCreatures(MissingCreatures(gConfigData->EncounterTables, first), "Their lines will not be rolled.");
}

void OpenCreatureFile(RGVellumar& app, const std::string& path, bool status) {
  gConfigData->ShowProgress("Creatures...", 2);
  // Any document gXmlConfig holds is handed over to the creature database.
  OpenCreatureDatabase(path, gXmlConfig.TakeDocument());
  RGVellumar::PrepareCreatureDatabase();
  if (status) app.StatusMessage("Loaded creature file %s", path.c_str());
}

void OpenSpellsFile(RGVellumar& app, const std::string& path, bool status) {
  {
    RGVellumar::RulesChange change(app, RGVellumar::RulesChangeKind::Add);
    gXmlConfig.ReadSpellChartFile(path);
    change.Done();
  }
  if (status) app.StatusMessage("Loaded spell file %s", path.c_str());
}

void OpenCommunityFile(RGVellumar& app, const std::string& path) {
  // The populations are read only when a document is held, but the status message is shown either
  // way.
  if (xmlDoc* doc = gXmlConfig.Document()) {
    RGVellumar::RulesChange change(app, RGVellumar::RulesChangeKind::Add);
    gConfigData->Populations.ReadXml(doc, FindSchemaNamespace(doc), nullptr);
    change.Done();
  }
  app.StatusMessage("Loaded community %s", path.c_str());
}

void CannotOpenYet(RGVellumar& app, const std::string& path, const char* what) {
  // Reports in both the status bar and a message box.
  app.StatusMessage("%s cannot be opened yet: %s", what, path.c_str());
  platform::Ui().MessageBox(std::string(what) + " cannot be opened in this version of Vellumar yet:\n" + path,
                            "Open File", platform::MB_OK | platform::MB_ICONINFORMATION);
}
