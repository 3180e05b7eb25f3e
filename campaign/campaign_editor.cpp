#include "campaign/campaign_editor.h"

#include <filesystem>

#include "campaign/campaign_reference.h"
#include "editors/pick_chart.h"
#include "generators/communities.h"
#include "platform/case_fold.h"
#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/program_folders.h"
#include "xmldata/creature_database.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

// The question names the parts of the rules edited, when they are known.
std::string ConfigChangedQuestion(const TConfigData& config) {
  std::string parts;
  for (const std::string& part : config.ChangedParts) parts += (parts.empty() ? "" : ", ") + part;
  return "Your configuration (" + (parts.empty() ? std::string("Classes, Spells, Feats, Etc") : parts) +
         ") has changed.\r\nDo you wish to save the configuration file?";
}

constexpr const char* kNoEncounterTables =
    "You have no encounter tables.\r\nPlease generate one.  You can generate one instantly, under Encounter "
    "Tables.\r\n\r\n25 Encounter tables are included.  You can load them with\r\nFile Menu->Config->Import->Choose "
    "the file \"EncounterTables.VMC.\"";

}  // namespace

RGCampaignEditor::RGCampaignEditor(int mode, TConfigData* config, std::unique_ptr<Campaign> campaign)
    : Mode(mode),
      Config(config),
      EditedCampaign(mode == 0 ? std::move(campaign) : nullptr),
      Tree(mode, config, nullptr),
      Commands(Tree),
      transformXml(TransformXmlFile),
      shellOpen(OpenExportedFile) {
  if (Mode == 0) {
    if (EditedCampaign) {
      FileName = EditedCampaign->FileName;
    } else {
      EditedCampaign = std::make_unique<Campaign>(0);
      NewCampaign = true;
    }
  }
  Tree.TheCampaign = EditedCampaign.get();
  Commands.transformXml = [this](const std::string& xml, const std::string& xsl, const std::string& out) {
    return transformXml ? transformXml(xml, xsl, out) : false;
  };
  Commands.shellOpen = [this](const std::string& path) {
    if (shellOpen) shellOpen(path);
  };
  Commands.pickChart = [this] { return Config ? PickChart(*Config) : -1; };
}

const char* RGCampaignEditor::ModeCaption(int mode) {
  switch (mode) {
    case 1: return "Character Configuration";
    case 2: return "Creature Information";
    case 3: return "Table Configuration";
    case 4: return "Treasure Configuration";
    case 5: return "Spell Configuration";
    case 6: return "Notes and Rules Editing";
    default: return "No Campaign";
  }
}

std::string RGCampaignEditor::Caption() const {
  if (Mode != 0) return ModeCaption(Mode);
  std::string caption = !EditedCampaign || EditedCampaign->Name.empty() ? "No Campaign" : EditedCampaign->Name;
  // A campaign kept in a file is known by it too: one opened is not taken for a
  // new one, and two of one name are told apart.
  if (InFile && !FileName.empty()) caption += " - " + platform::FromStoredPath(FileName).filename().string();
  return caption;
}

void RGCampaignEditor::SetUp() {
  const bool configChanged = Config && Config->Changed;
  // The rooms are made before the tree shows them.
  if (EditedCampaign && NewCampaign && EditedCampaign->Dungeons.Count() > 0)
    EditedCampaign->Dungeons.items.front().RegenerateRooms();
  Tree.BuildRoots();
  if (Config) Config->Changed = configChanged;
  Tree.SetUpDone = true;
}

// ---- Saving and closing ----

bool RGCampaignEditor::SaveConfig() { return saveConfig && saveConfig(); }

void RGCampaignEditor::OfferConfigSave() {
  if (!Config || !Config->Changed) return;
  const int answer = platform::Ui().MessageBox(ConfigChangedQuestion(*Config), "Config Save",
                                               platform::MB_YESNO | platform::MB_ICONERROR);
  // Rules not saved (No, or a save that failed) stay marked: they are still
  // unsaved, and Config > Save and closing ask for them again.
  if (answer == platform::IDYES && SaveConfig()) Config->ClearChanged();
}

bool RGCampaignEditor::WriteCampaign(const std::string& path, bool asCopy) {
  platform::ForgetSaveFailure();
  const std::vector<std::filesystem::path> mapsBefore = DungeonMapFiles(*EditedCampaign);
  const bool written =
      asCopy ? SaveCampaignAs(*EditedCampaign, path, InFile || !NewCampaign) : EditedCampaign->WriteXmlFile(path);
  if (!written) {
    const std::string cause = platform::LastSaveFailureText();
    platform::Ui().MessageBox("The campaign could not be saved as " + path + "." + (cause.empty() ? "" : " " + cause),
                              "Save Campaign",
                              platform::MB_OK | platform::MB_ICONERROR);
    return false;
  }
  FileName = path;
  FileData.fileName = path;
  InFile = true;
  if (addRecentFile) addRecentFile(path);
  const std::string status = "Saved campaign file " + path;
  if (statusMessage) statusMessage(status);
  else platform::Ui().StatusText(status);
  CampaignChanged = false;
  NewCampaign = false;
  EditedCampaign->Changed = false;
  if (campaignWritten) campaignWritten(mapsBefore);
  return true;
}

bool RGCampaignEditor::CmSave() {
  if (Mode != 0) return SaveConfig();
  if (!EditedCampaign) return false;
  const bool saved = NewCampaign ? CmSaveAs() : WriteCampaign(FileName);
  OfferConfigSave();
  return saved;
}

bool RGCampaignEditor::CmSaveAs() {
  if (Mode != 0) return saveConfigAs && saveConfigAs();
  if (!EditedCampaign) return false;
  platform::SaveAsRequest request;
  request.types = platform::XmlDocumentTypes();
  request.holder = this;
  request.current = NewCampaign ? std::string() : FileName;
  request.dialog = FileData;
  request.dialog.folder = GetCampaignsFolder();
  // The name proposed is the campaign's; the user sees it and may change it.
  request.dialog.fileName = EditedCampaign->Name + ".XML";
  std::error_code ignored;
  std::filesystem::create_directories(request.dialog.folder, ignored);
  return platform::SaveDocumentAs(request, [this](const std::string& path, std::size_t) {
           return WriteCampaign(path, true);
         }).has_value();
}

bool RGCampaignEditor::CanClose() {
  // The creature window's edits are the creature file's.
  if (Mode == kCreatureMode && !OfferCreatureFileSave(saveCreatures)) return false;
  if (EditedCampaign && IsCampaignChanged()) {
    // Named, and by its file once it has one: several campaigns may ask in turn at Exit.
    const int answer = platform::Ui().MessageBox(
        "Dungeon, Adventure, Weather or other Campaign\r\nInformation of \"" + EditedCampaign->Name +
            "\" has been changed.\r\nDo you want to save this campaign?" + (InFile ? "\r\n\r\n" + FileName : ""),
        "Campaign has changed.", platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDCANCEL) return false;
    // A campaign that was not saved (Save As cancelled, a failed write) keeps the window open.
    if (answer == platform::IDYES && !CmSave()) return false;
  }
  if (!Config || !Config->Changed) return true;
  const int answer = platform::Ui().MessageBox(ConfigChangedQuestion(*Config), "Config Save",
                                               platform::MB_YESNOCANCEL | platform::MB_ICONERROR);
  if (answer == platform::IDCANCEL) return false;
  // After No the window closes; the rules stay marked, so the program's exit asks for them again.
  if (answer == platform::IDYES) {
    if (!SaveConfig()) return false;
    Config->ClearChanged();
  }
  return true;
}

void RGCampaignEditor::CmCreateExport() {
  if (!CeCreateExport()) return;
  if (!RGTreeCommands::RequireCreatures()) return;
  const std::string stylesheet = MakeStylesheetsPath("Campaign Stylesheet 35.XSL");
  const std::string output = CampaignOutputFile(GetExportsFolder(), EditedCampaign->Name, "HTML").string();
  // The export is named after the campaign: a page another campaign of the same
  // name left there is replaced only when the user says so.
  std::error_code ec;
  if (output != lastExport_ && std::filesystem::exists(output, ec) &&
      platform::Ui().MessageBox("The export " + output +
                                    " already exists; it may be another campaign's.\r\nDo you want to replace it?",
                                "Create Export", platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
    return;
  // The campaign is exported as it is now, from memory: its own file is written
  // only when the user saves it.
  const std::string xml = MakeTempPath("Campaign Export.xml");
  std::filesystem::create_directories(GetTempFolder(), ec);
  std::filesystem::create_directories(GetExportsFolder(), ec);
  if (!platform::SaveFileAtomically(xml, EditedCampaign->ExportText())) {
    ErrorMessage("The export could not be prepared in %s.", xml.c_str());
    return;
  }
  if (gXmlConfig.LoadAndClassify(xml) < 0) ErrorMessage("%s is not a Vellumar Expanded XML file.", xml.c_str());
  const bool written = !transformXml || transformXml(xml, stylesheet, output);
  std::filesystem::remove(xml, ec);
  if (!written) return;
  lastExport_ = output;
  // Said at once: the browser may take its time, or find nothing to open the page with.
  if (statusMessage) statusMessage("Exported the campaign to " + output);
  if (shellOpen) shellOpen(output);
}

// ---- Dungeons ----

RGTreeItem* RGCampaignEditor::FindRootOfKind(int kind) {
  RGTreeItem* found = nullptr;
  for (RGTreeItem* top = Tree.Tree.Root()->FirstChild(); top; top = top->NextSibling()) {
    if (RGEditorTree::GetNodeKind(top) == kind) return top;
    for (RGTreeItem* child = top->FirstChild(); child && !found; child = child->NextSibling())
      if (RGEditorTree::GetNodeKind(child) == kind) found = child;
    if (found) return found;
  }
  return nullptr;
}

void RGCampaignEditor::CmNewDungeon() {
  if (!EditedCampaign || !Config) return;
  if (Config->EncounterTables.empty()) {
    platform::Ui().MessageBox(kNoEncounterTables, "No Encounter Tables", platform::MB_OK);
    return;
  }
  if (!RGTreeCommands::RequireCreatures()) return;
  if (!EditedCampaign->AddDungeon("New Dungeon")) return;
  CampaignChanged = true;
  RGTreeItem* branch = Tree.Tree.Selected();
  // The branch rebuilt is always the dungeons item, whatever else is selected.
  if (RGEditorTree::GetNodeKind(branch) != NK_DUNGEONS) branch = FindRootOfKind(NK_DUNGEONS);
  if (branch) Tree.FillDungeons(branch);
}

void RGCampaignEditor::CmDeleteDungeon() {
  RGTreeItem* item = Tree.Tree.Selected();
  if (!EditedCampaign || RGEditorTree::GetNodeKind(item) != NK_DUNGEON) return;
  RGTreeItem* branch = item->Parent();
  const int index = RGEditorTree::GetNodeIndex(item);
  const Dungeon::MapSettings* dungeon = EditedCampaign->GetDungeonName(index);
  if (!dungeon) return;
  // Its rooms go with it and no undo brings them back: Enter keeps it.
  if (platform::Ui().MessageBox("Delete the dungeon \"" + dungeon->name +
                                    "\" with all its rooms? Its map file stays, but the campaign no longer links it.",
                                "Delete Dungeon",
                                platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) != platform::IDYES)
    return;
  // No page stays bound to the dungeon that goes.
  Tree.ReleasePages();
  if (!EditedCampaign->RemoveDungeon(index)) return;
  CampaignChanged = true;
  Tree.FillDungeons(branch);
}

int RGCampaignEditor::EvRefreshDungeons() {
  if (!EditedCampaign) return 0;
  if (RGTreeItem* branch = FindRootOfKind(NK_DUNGEONS)) Tree.FillDungeons(branch);
  return 0;
}

// ---- Other rules put in memory ----

bool RGCampaignEditor::ReleaseRules() {
  if (released_) return false;
  released_ = true;
  releasedShape_ = Tree.Tree.LabelShapeOf();
  Tree.ReleasePages();
  Tree.Tree.Clear();
  Tree.CurrentItemData = nullptr;
  return true;
}

void RGCampaignEditor::ShowRules() {
  if (!released_) return;
  released_ = false;
  const bool configChanged = Config && Config->Changed;
  // Built as at the start, selecting nothing on the way; the selection comes back after.
  Tree.SetUpDone = false;
  Tree.BuildRoots();
  Tree.SetUpDone = true;
  if (Config) Config->Changed = configChanged;
  Tree.Tree.RestoreLabels(releasedShape_);
  releasedShape_ = {};
}

// ---- Selection requests ----

int RGCampaignEditor::SelectObject(const void* object) { return Tree.Tree.SelectNodeByObject(object) ? 1 : 0; }

int RGCampaignEditor::EvSelectNode(const void* object) { return SelectObject(object); }

void RGCampaignEditor::PageEdited() {
  if (EditedCampaign && Tree.SavedWithCampaign(Tree.Tree.Selected())) {
    EditedCampaign->Changed = true;
    return;
  }
  // A part of the creature being edited: the creature file has changed.
  if (Tree.InCreatureBranch(Tree.Tree.Selected())) {
    if (RGCreature* creature = CreatureDatabase.Opened() ? CreatureDatabase.Opened()->CurrentCreature() : nullptr)
      creature->MarkEdited();
    return;
  }
  if (Config) Config->MarkChanged(Tree.PartOf(Tree.Tree.Selected()));
}

int RGCampaignEditor::EvEncounterSelection(int value, const std::string* text) {
  if (!text) return 0;
  if (value == 1) {
    EncounterSelection = 1;
    platform::Ui().MessageBox(
        "Select the Encounter from your Encounter Groups section.\r\nRight-click on the encounter to send it to "
        "the map program.\r\n",
        "Encounter Selection", platform::MB_OK);
    return 1;
  }
  if (value != 2) return 1;
  return SelectNamedRequest(*text);
}

int RGCampaignEditor::SelectNamedRequest(const std::string& text) {
  if (text.empty()) {
    platform::Ui().MessageBox("No Encounter information field", "Invalid Encounter Info",
                              platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  std::string first;
  GetIntercomField(text, 0, first);
  Campaign* campaign = EditedCampaign.get();
  if (platform::EqualsNoCase(first, "Encounter")) {
    if (!campaign) return 0;
    RGAdventureEncounters* group = campaign->EncounterGroups.At(0);
    if (!group) {
      platform::Ui().MessageBox("No Encounter or Encounter Group found.", "No Encounters",
                                platform::MB_OK | platform::MB_ICONERROR);
      return 0;
    }
    if (AdventureEncounter* encounter = group->At(0)) SelectObject(encounter);
    else SelectObject(group);
    return 0;
  }
  if (!campaign || campaign->Name.empty() || !platform::EqualsNoCase(first, campaign->Name)) return 0;
  std::string place, item, part;
  if (!GetIntercomField(text, 1, place)) return 0;
  const bool hasItem = GetIntercomField(text, 2, item);
  const bool hasPart = GetIntercomField(text, 3, part);
  const bool trap = hasPart && platform::EqualsNoCase(part, "Trap");
  const bool treasure = hasPart && platform::EqualsNoCase(part, "Treasure");

  if (platform::EqualsNoCase(place, "Community")) {
    if (!hasItem) return 0;
    // The campaign's own first, as the tree shows them.
    for (RGPopulationCollection* holder : {&campaign->Communities, Config ? &Config->Populations : nullptr}) {
      const int position = holder ? holder->FindByName(item) : -1;
      if (position < 0) continue;
      SelectObject(&holder->Communities[static_cast<std::size_t>(position)]);
      break;
    }
    return 0;
  }
  RGAdventureEncounters* group = campaign->EncounterGroups.FindByName(place);
  Dungeon* dungeon = campaign->FindDungeon(place);
  if (!hasItem) {
    if (group) SelectObject(group);
    else if (dungeon) SelectObject(dungeon);
    return 0;
  }
  if (group) {
    if (AdventureEncounter* encounter = group->FindByName(item)) {
      if (trap) SelectObject(encounter->Trap.get());
      else if (treasure) SelectObject(encounter->Treasure.get());
      else SelectObject(encounter);
      return 0;
    }
    if (AdventureEncounter* firstEncounter = group->At(0)) {
      SelectObject(firstEncounter);
      return 0;
    }
    SelectObject(group);
    return 1;
  }
  if (dungeon) {
    if (DungeonRoom* room = dungeon->FindRoom(item)) {
      if (trap) SelectObject(&room->trap);
      else if (treasure) SelectObject(room->treasure.get());
      else SelectObject(room);
      return 0;
    }
    if (DungeonRoom* firstRoom = dungeon->GetRoom(0)) {
      SelectObject(firstRoom);
      return 0;
    }
    SelectObject(dungeon);
    return 1;
  }
  return 1;
}
