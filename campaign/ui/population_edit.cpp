/*
 * Edits one community on its page. The constructor lays out the name field, the three drop-downs,
 * the population spinner and the buttons, and wires their messages and commands. SetItem binds a
 * community, or a page-owned one when given null, refills the class and race lists from the
 * configured demographics tables and the size list from kCommunitySizes, and selects the names the
 * community stores. Closing the size list sets the wealth limit and proposes a population, and
 * Generate writes the chosen names back and fills the rolls that the grid shows one row per roll.
 * Save writes the file through the collection that holds the community, and Export saves first and
 * then turns the file into HTML.
 */
#include "campaign/ui/population_edit.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/selected_item_label.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "generators/communities.h"
#include "generators/community_sizes.h"
#include "generators/demographics.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"

namespace {

// These values are both the column positions given to InsertColumn and the cases SortByColumn
// switches on, so the two must stay in the same order.
enum PopulationColumn : int { kCountColumn, kClassColumn, kRaceColumn, kLevelColumn };

// A table's Type must equal one of these values to appear in the class or race list; they also
// index kDemographicTypeNames for the message in TellWhatGenerateLacks.
constexpr int kDemographicClassType = 1;
constexpr int kDemographicRaceType = 2;

// Where the labels "Race" and "Population" stand: 5 pixels right of the class list.
int PopulationSecondColumn(int listWidth) { return 75 + listWidth + 5; }

void FillDemographicList(controls::RGDropDownBox& list, int type) {
  list.clear();
  // With no configuration loaded the list stays empty, which TellWhatGenerateLacks reports as a
  // missing table of that type.
  if (!gConfigData) return;
  for (const RGDemographics& table : gConfigData->Demographics.Tables)
    if (table.Type == type) list.AddString(QString::fromStdString(table.Name));
}

// Selects the entry whose text equals the name exactly; no selection otherwise.
void SelectExactly(controls::RGDropDownBox& list, const std::string& name) {
  // findText gives -1 when nothing matches, and index -1 clears the selection; a name that differs
  // only in case is not matched.
  list.setCurrentIndex(list.findText(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

// ---- The grid ----

RGPopulationGrid::RGPopulationGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {}

void RGPopulationGrid::SetupWindow() {
  auto* list = List();
  list->SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list->InsertColumn(kCountColumn, "Number", 50);
  list->InsertColumn(kClassColumn, "Class", 80);
  list->InsertColumn(kRaceColumn, "Race", 80);
  list->InsertColumn(kLevelColumn, "Level", 50);
  // The headings fit whatever font the desktop gives the header.
  for (int column : {kCountColumn, kClassColumn, kRaceColumn, kLevelColumn}) list->WidenColumnToFit(column, "");
  SetTooltip("The population of the community.");
}

int RGPopulationGrid::RowToIndex(int row) {
  // Without a bound community every row maps to -1.
  return community_ ? RecordOfRow(row, static_cast<int>(community_->Rolls.size())) : -1;
}

void RGPopulationGrid::AddRowFor(int index) {
  const RGPopulationRoll& group = community_->Rolls[static_cast<std::size_t>(index)];
  // The row carries the roll's index as its data, so RowToIndex still finds the right roll after
  // the rows are reordered by a sort.
  const int row = List()->AddRow(std::to_string(group.Count), index);
  List()->SetCellText(kClassColumn, row, group.Class);
  List()->SetCellText(kRaceColumn, row, group.Race);
  List()->SetCellText(kLevelColumn, row, std::to_string(group.Level));
}

void RGPopulationGrid::Refresh() {
  Create();
  List()->DeleteAllItems();
  if (!community_) return;
  // Rows are rebuilt from Rolls only here, so changes to the rolls appear in the grid only once
  // Refresh is called.
  for (int i = 0; i < static_cast<int>(community_->Rolls.size()); ++i) AddRowFor(i);
}

void RGPopulationGrid::SortByColumn(int column, bool ascending) {
  if (!community_) return;
  const auto& groups = community_->Rolls;
  // larger returns -1 when a is greater, so an ascending sort lists larger numbers first: counts 5
  // and 2 compare as -1, and 5 comes before 2.
  auto larger = [](int a, int b) { return a == b ? 0 : (a > b ? -1 : 1); };
  auto compare = [&](int a, int b) {
    const RGPopulationRoll& x = groups[static_cast<std::size_t>(a)];
    const RGPopulationRoll& y = groups[static_cast<std::size_t>(b)];
    switch (column) {
      case kCountColumn: return larger(x.Count, y.Count);
      // Class and race names compare without regard to case.
      case kClassColumn: return platform::CompareNoCase(x.Class, y.Class);
      case kRaceColumn: return platform::CompareNoCase(x.Race, y.Race);
      case kLevelColumn: return larger(x.Level, y.Level);
      default: return 0;
    }
  };
  SortRecordRows(column, static_cast<int>(groups.size()), ascending, compare, [this](int group) { AddRowFor(group); });
  // descending_ holds the reverse of the sort just made, and the next column click passes it as
  // `ascending`. The first click therefore sorts with ascending false, and each later click flips
  // the direction. The flag is shared by all columns, not kept per column.
  descending_ = !ascending;
}

void RGPopulationGrid::EvColumnClick(const controls::NMLISTVIEW& info) { SortByColumn(info.iSubItem, descending_); }

// ---- The page ----

RGPopulationEdit::RGPopulationEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      grid_(new RGPopulationGrid(this, -1, 5, 90, 530, 160)),
      classList_(new controls::RGDropDownBox(this, kClassListId, 75, 30, 150, 50)),
      raceList_(new controls::RGDropDownBox(this, kRaceListId, 265, 30, 150, 50)),
      sizeList_(new controls::RGDropDownBox(this, kSizeListId, 75, 55, 150, 50)),
      population_(new controls::RGSpinner(this, &populationValue_, kPopulationId, QStringLiteral("Population"), 295,
                                          55, 85, 25, 0)),
      generateButton_(new controls::RGButton(this, kGenerateId, 0, QStringLiteral("&Generate"), 5, 250, 65, 25)),
      exportButton_(new controls::RGButton(this, kExportId, 0, QStringLiteral("E&xport"), 85, 250, 65, 25)),
      randomButton_(new controls::RGButton(this, kRandomId, 0, QStringLiteral("&Random"), 465, 5, 65, 20)),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 365, 20, 128)) {
  population_->SetRange(0, 99999999);
  population_->notifying = true;
  // Choosing a size takes effect when its list closes, through EvSizeClosed.
  sizeList_->onCloseUp = [this] { EvSizeClosed(); };
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // The population field is the target of the next Generate, kept in no record.
  r.OnMessage(controls::RGM_SPINCHANGED, [](controls::WPARAM, controls::LPARAM) { return controls::LRESULT{0}; });
  r.OnCommand(kGenerateId, [this] { CmGenerate(); });
  r.OnCommand(kRandomId, [this] { CmRandom(); });
  r.OnCommand(kExportId, [this] { CmExport(); });
  r.OnCommand(kSaveCommand, [this] { CmSave(); });
  AddTabStop(nameEdit_);
  AddTabStopWithTip(classList_, QStringLiteral("Highest Level Locals table"));
  AddTabStopWithTip(raceList_, QStringLiteral("Race table"));
  AddTabStopWithTip(sizeList_, QStringLiteral("Size table"));
  AddTreeTabStop();
}

RGPopulationEdit::~RGPopulationEdit() = default;

void RGPopulationEdit::SetItem(RGPopulation* community) {
  // A null binding makes a fresh page-owned community each time, replacing any earlier one. Holder
  // returns null for it, so Save writes it without a collection.
  if (!community) {
    ownCommunity_ = std::make_unique<RGPopulation>();
    community = ownCommunity_.get();
  }
  community_ = community;
  grid_->SetCommunity(community);
  grid_->Refresh();
  nameEdit_->SetText(QString::fromStdString(community->Name), false);
  FillDemographicList(*classList_, kDemographicClassType);
  FillDemographicList(*raceList_, kDemographicRaceType);
  sizeList_->clear();
  // The size list is rebuilt in kCommunitySizes order, and its current index is what
  // CommunitySizeAt is given.
  for (const CommunitySize& size : kCommunitySizes) sizeList_->AddString(QString::fromUtf8(size.name.data(), size.name.size()));
  // The lists are filled before they are selected from; a stored name that no longer matches a
  // table or size leaves its list without a selection.
  SelectExactly(*classList_, community->ClassDemographic);
  SelectExactly(*raceList_, community->RaceDemographic);
  SelectExactly(*sizeList_, community->CommunitySize);
  ShowCount();
  update();
}

void RGPopulationEdit::ShowCount() {
  const int members = community_->GetCount();
  // An empty community shows kEmptyPopulation (120) rather than 0, so Generate has a target to
  // work toward.
  population_->SetValue(members == 0 ? kEmptyPopulation : members, true);
}

platform::qt::LRESULT RGPopulationEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Edits are acted on only when the high word of lParam is nonzero and a community is bound.
  if ((lParam >> 16) == 0 || !community_) return 0;
  // The name is cut to its first 127 characters before it is checked and stored.
  const std::string name = nameEdit_->GetText().left(127).toStdString();
  const RGPopulationCollection* holder = Holder();
  // Only the name field is checked, and only when a holder exists, so a page-owned community takes
  // any name. A refused name returns before anything is marked edited.
  if (controlId == kNameId && holder &&
      RefuseNameInField(*nameEdit_, RefuseCommunityName(*holder, *community_, name), community_->Name))
    return 0;
  // Any other field that reaches this point marks the configuration edited without storing a
  // value.
  MarkConfigurationEdited(this);
  if (controlId == kNameId) {
    community_->Name = name;
    RenameSelectedTreeItem(this, community_->Name);
  }
  return 0;
}

void RGPopulationEdit::EvSizeClosed() {
  if (!community_) return;
  const CommunitySize* size = CommunitySizeAt(sizeList_->currentIndex());
  // When no size is selected, or the index matches no size, the population shows 0 and the wealth
  // limit stays as it was.
  if (!size) {
    population_->SetValue(0, true);
    return;
  }
  // The WatchedEdit is made before the assignment and lasts to the end of the function, so it
  // surrounds the change it watches.
  const WatchedEdit edit(this, community_->WealthLimit);
  community_->WealthLimit = size->wealthLimit;
  // The proposed population replaces whatever the spinner held; no record keeps it until Generate
  // uses it.
  population_->SetValue(size->population, true);
}

void RGPopulationEdit::CmGenerate() {
  if (!community_) return;
  // Each name is cut to 127 characters, as the name field is.
  const std::string className = classList_->SelectedText().left(127).toStdString();
  const std::string raceName = raceList_->SelectedText().left(127).toStdString();
  const std::string sizeName = sizeList_->SelectedText().left(127).toStdString();
  const CommunitySize* size = CommunitySizeAt(sizeList_->currentIndex());
  // All three names must be non-empty and the size index must resolve; otherwise the community is
  // left unchanged and the message lists each missing choice.
  if (!className.empty() && !raceName.empty() && !sizeName.empty() && size) {
    // The names are stored even when Generate returns false, and the configuration is marked
    // edited either way.
    community_->ClassDemographic = className;
    community_->RaceDemographic = raceName;
    community_->CommunitySize = sizeName;
    // The rest shared out by weight rounds down: the field shows the inhabitants
    // generated, the number the community file keeps and shows when read again.
    if (community_->Generate(className, raceName, size->levelModifier, population_->GetValue())) ShowCount();
    MarkConfigurationEdited(this);
  } else {
    TellWhatGenerateLacks(className.empty(), raceName.empty(), sizeName.empty() || !size);
  }
  // The grid is rebuilt in both branches, so it always shows the rolls as they now stand.
  grid_->Refresh();
}

void RGPopulationEdit::TellWhatGenerateLacks(bool noClass, bool noRace, bool noSize) const {
  std::string text = "The community is generated from a class table, a race table and a size.";
  auto table = [&](bool missing, const controls::RGDropDownBox& list, const char* type) {
    if (!missing) return;
    const std::string kind = type;
    // An empty list means no table of that type is configured, so the message says where to add
    // one; otherwise a table exists and was just not chosen.
    if (list.count() == 0)
      text += "\r\nThere is no " + kind + " table: add a table under Demographics and give it the type " + kind +
              ".";
    else
      text += "\r\nChoose the " + kind + " table.";
  };
  table(noClass, *classList_, kDemographicTypeNames[kDemographicClassType]);
  table(noRace, *raceList_, kDemographicTypeNames[kDemographicRaceType]);
  // noSize covers both an empty size text and a text whose index gives no CommunitySize.
  if (noSize) text += "\r\nChoose the community's size.";
  platform::Ui().MessageBox(text, "Generate Community", platform::MB_OK | platform::MB_ICONWARNING);
}

void RGPopulationEdit::CmRandom() {
  if (!community_) return;
  std::string name;
  const int made = community_->MakeName(name);
  // MakeName has three outcomes here: a missing rule file is reported on this page, any other
  // failure returns silently, and only kNamed changes the name.
  if (made == RGPopulation::kNoRuleFile) {
    platform::Ui().MessageBox("No name can be made: the name rule file \"Towns and Cities.rul\" is not in the "
                              "NameRules folder.",
                              "Random Name", platform::MB_OK | platform::MB_ICONWARNING);
    return;
  }
  // A generator that cannot be started has said so itself.
  if (made != RGPopulation::kNamed) return;
  const WatchedEdit edit(this, community_->Name);
  community_->Name = name;
  nameEdit_->SetText(QString::fromStdString(name), false);
  // The community's item in the tree shows the name it now has.
  RenameSelectedTreeItem(this, name);
}

RGPopulationCollection* RGPopulationEdit::Holder() const {
  if (!community_ || community_ == ownCommunity_.get()) return nullptr;
  // Inside a campaign window the window's tree finds the collection, which may be null. Outside
  // any window, the rules' Populations collection is used.
  if (TCampaignMDIChild* window = CampaignWindowOf(const_cast<RGPopulationEdit*>(this)))
    return window->Editor().Tree.CommunitiesHolding(community_);
  return gConfigData ? &gConfigData->Populations : nullptr;
}

bool RGPopulationEdit::CmSave() {
  if (!community_) return false;
  // Its file is one no other community of its campaign (or of the rules) has.
  RGPopulationCollection* holder = Holder();
  // The page-owned community is written with null arguments to WriteXml.
  if (!holder) return community_->WriteXml(nullptr, nullptr);
  TCampaignMDIChild* window = CampaignWindowOf(this);
  const Campaign* campaign = window ? window->Editor().EditedCampaign.get() : nullptr;
  // The campaign is null when the page is outside a window, and the folder then comes from the
  // holder alone.
  return holder->WriteCommunityFile(*community_, CommunitiesFolderOf(*holder, campaign));
}

void RGPopulationEdit::CmExport() {
  // Export stops when saving fails, so the transform always reads the file just written.
  if (!CmSave()) return;
  const std::filesystem::path program = platform::ProgramFolder();
  const std::string stylesheet = (program / "Stylesheets" / "Community Table.XSL").string();
  // The name may come from a rule file: it is made safe before it names a file.
  const std::filesystem::path exports = program / "Exports";
  const std::string output = (exports / (SafeOutputStem(community_->Name, "Community") + ".HTML")).string();
  std::error_code ec;
  // Errors creating the folder stay in ec and are not reported; a folder that already exists is
  // not an error.
  std::filesystem::create_directories(exports, ec);
  // The file check only warns; the transform is attempted whatever the check returns.
  if (gXmlConfig.LoadAndClassify(community_->FilePath) < 0)
    ErrorMessage("%s is not a Vellumar Expanded XML file.", community_->FilePath.c_str());
  TCampaignMDIChild* window = CampaignWindowOf(this);
  RGTreeCommands* commands = window ? &window->Editor().Commands : nullptr;
  // Inside a window, the tree commands both transform and open the file; outside one, the free
  // functions do.
  const bool written = commands ? commands->transformXml(community_->FilePath, stylesheet, output)
                                : TransformXmlFile(community_->FilePath, stylesheet, output);
  if (!written) return;
  if (commands) commands->shellOpen(output);
  else OpenExportedFile(output);
}

void RGPopulationEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 13, QStringLiteral("Name"));
  DrawLabel(painter, 5, 40, QStringLiteral("Class"));
  // Labels follow the class list's current width, so they move when resizeEvent narrows the lists.
  const int secondColumn = PopulationSecondColumn(classList_->width());
  DrawLabel(painter, secondColumn, 40, QStringLiteral("Race"));
  DrawLabel(painter, 5, 65, QStringLiteral("Size"));
  DrawLabel(painter, secondColumn, 65, QStringLiteral("Population"));
}

void RGPopulationEdit::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The grid takes the page's width less 20 and height less 140, leaving room for the Generate and
  // Export buttons at h - 50.
  grid_->setGeometry(5, 90, w - 20, h - 140);
  nameEdit_->setGeometry(75, 5, w - 185, 20);
  randomButton_->setGeometry(w - 85, 5, 65, 20);
  // The drop-downs give up width on a narrow page so that the race list and the
  // population stay inside it; from 550 pixels on they have their full 150.
  const int listWidth = std::clamp((w - 20 - 75 - 40) / 2, 80, 150);
  // From (w - 135) / 2 clamped: at w = 300 the lists are 82 wide, at w = 250 they stop at 80. At
  // width 150 secondColumn is 230, which puts the race list at 265 and the population at 295, as
  // the constructor does.
  const int secondColumn = PopulationSecondColumn(listWidth);
  classList_->setGeometry(75, 30, listWidth, classList_->height());
  raceList_->setGeometry(secondColumn + 35, 30, listWidth, raceList_->height());
  sizeList_->setGeometry(75, 55, listWidth, sizeList_->height());
  generateButton_->setGeometry(5, h - 50, 65, 25);
  exportButton_->setGeometry(85, h - 50, 65, 25);
  population_->setGeometry(secondColumn + 65, 55, 85, 25);
  update();
}
