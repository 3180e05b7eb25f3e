// The MDI client's campaign and configuration editor windows: New Campaign,
// the six editors of the Configuration menu and campaign files opened.
#include <QMdiSubWindow>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "creatures/kept_creatures.h"
#include "character/open_characters.h"
#include "chargen/ui/chargen_settings_window.h"
#include "chargen/ui/equipment_wizard.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

using namespace resources;

void RGMDIClient::RegisterCampaignCommands() {
  auto& r = Responses();
  r.OnCommand(CM_NEWCAMPAIGN, [this] { CmNewCampaign(); });
  const std::pair<int, int> editors[] = {{CM_EDITCHARACTERCONFIG, 1}, {CM_EDITCREATURES, 2}, {CM_EDITTABLES, 3},
                                         {CM_EDITTREASURE, 4},        {CM_EDITSPELLS, 5},    {CM_EDITNOTESRULES, 6}};
  for (auto [id, mode] : editors) r.OnCommand(id, [this, mode = mode] { CmEditConfiguration(mode); });
}

TCampaignMDIChild* RGMDIClient::OpenCampaignWindow(int mode, const std::string& title,
                                                   std::unique_ptr<Campaign> campaign) {
  auto* window = new TCampaignMDIChild(nullptr, mode, title, std::move(campaign));
  window->Editor().Commands.equipmentWizard = [window](Obj_Data& object) { return RunAddEquipmentWizard(window, object); };
  window->SetupWindow();
  QMdiSubWindow* frame = OpenChild(window, 1001);
  window->PlaceWindow(*frame);
  return window;
}

void RGMDIClient::CmNewCampaign() {
  EditCharGenSettings(this, false);
  OpenCampaignWindow(0, "New Campaign", nullptr);
  app_.RepaintMainWindow();
}

void RGMDIClient::CmEditConfiguration(int mode) {
  EditCharGenSettings(this, false);
  OpenCampaignWindow(mode, "New Campaign", nullptr);
  app_.RepaintMainWindow();
}

TCampaignMDIChild* RGMDIClient::OpenCampaign(std::unique_ptr<Campaign> campaign) {
  // Titled by the file the campaign was read from, however it was opened.
  const std::string title = campaign ? campaign->FileName : std::string();
  TCampaignMDIChild* window = OpenCampaignWindow(0, title, std::move(campaign));
  window->Editor().InFile = true;
  window->SetCaption();
  return window;
}

void RGMDIClient::OpenCampaignFile(const std::string& path) {
  auto campaign = std::make_unique<Campaign>(0);
  // The campaign's communities are its own: the rules stay as they are.
  campaign->Files = gXmlConfig.HeldFile();
  campaign->ReadXml(gXmlConfig.Document());
  campaign->FileName = path;
  campaign->GiveDungeonsOwnMaps(false);
  const RGCampaignEditor& editor = OpenCampaign(std::move(campaign))->Editor();
  app_.StatusMessage("Loaded campaign %s", path.c_str());
  // The tables it names that the rules lack are kept by name and said.
  TellMissingRules({{editor.Caption(), editor.EditedCampaign->MissingEncounterTables(), true}});
  // Its encounters keep the creatures they were rolled for, which the creature
  // file (read now when it waits) may hold otherwise since.
  Campaign& opened = *editor.EditedCampaign;
  const std::vector<PlacedEncounter> met = opened.EncountersMet();
  if (KeepsCreatures(met)) CreatureDatabase.get();
  TellKeptCreatureChanges("the campaign \"" + opened.Name + "\"",
                          NewKeptCreatureChanges(met, opened.KeptCreatureChangesTold));
  if (platform::FileSetSave::WasCutOff(platform::ResolvePath(path)))
    platform::Ui().MessageBox("The last save of the campaign " + path +
                                  " was cut off before it ended: some of its community files may be from that save "
                                  "and the rest from the one before. Check its communities and save it again.",
                              "Vellumar", platform::MB_OK | platform::MB_ICONWARNING);
}

void RGMDIClient::OpenOldCampaignFile(const std::string& path) {
  platform::Ui().MessageBox(
      "Please note:\r\nYou can edit Classes/Races and other Configuration information\r\nby using File -> "
      "Editors.\r\n",
      "Campaign Editting.", platform::MB_OK);
  OpenCampaignWindow(0, path, nullptr);
}
