/*
 * Builds the editor pages for one domain and one deity of the configuration, and registers them
 * with the page host under "DomainEdit" and "DeityEdit". SetItem binds a record and loads every
 * field; after that, each edit message, tick and drop-down choice writes straight into the bound
 * record. A rename is checked first, then passed on to the records that refer to the old name,
 * then stored, and the editor tree's selected item is relabelled. The helpers in the anonymous
 * namespace hold what the two pages share: the field builder, the alignment tick list and the
 * store that marks a change only when text really differs.
 */
#include "editors/ui/domain_deity_pages.h"

#include <QPainter>
#include <string>
#include <vector>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "editors/deities.h"
#include "editors/domains.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/rg_strings.h"

namespace {

constexpr int kDomainDeityFieldWidth = 180;
constexpr int kDomainDeityFieldHeight = 20;
// The tree shows at most this many characters of a renamed item.
constexpr int kDomainDeityTreeLabelWidth = 60;
// Entry 0 is "None"; the deity's stored Alignment is its entry here minus one, so "None" is stored
// as -1 and "Lawful Good" as 0.
constexpr const char* kDeityAlignmentChoices[] = {
    "None",         "Lawful Good", "Lawful Neutral", "Lawful Evil",     "Neutral Good",
    "Neutral",      "Neutral Evil", "Chaotic Good",  "Chaotic Neutral", "Chaotic Evil"};

controls::RGDataEdit* MakeDomainDeityField(QWidget* page, int id, int x, int y, int limit) {
  // Every field is built with "None" as both of its starting texts and a fixed size; `limit` is
  // passed to RGDataEdit as given.
  return new controls::RGDataEdit(page, id, QStringLiteral("None"), QStringLiteral("None"), x, y,
                                  kDomainDeityFieldWidth, kDomainDeityFieldHeight, limit);
}

std::string DomainDeityFieldText(const controls::RGDataEdit* field) { return field->GetText().toStdString(); }

// The selected tree item of the page's window shows the record's new name.
void DomainDeityRenameTreeItem(QWidget* page, const QString& text) {
  TCampaignMDIChild* window = CampaignWindowOf(page);
  if (!window) return;
  RGEditorTree& tree = window->Editor().Tree.Tree;
  // The label is cut to the first 60 characters; with no selected tree item nothing changes.
  if (tree.Selected()) tree.SetLabel(tree.Selected(), text.left(kDomainDeityTreeLabelWidth).toStdString());
}

// Every alignment name of the configuration, ticked when the record accepts it.
void FillDomainDeityAlignments(controls::RGCheckList& list, const RGStrings& accepted) {
  list.DeleteAllItems();
  if (!gConfigData) return;
  // With no configuration loaded the list stays empty.
  for (const std::string& name : gConfigData->AlignmentNames)
    list.AddItem(name, accepted.IndexOf(name) >= 0 ? controls::kTicked : controls::kUnticked, nullptr, 0);
}

// A tick adds the item's alignment name to the record's list, an untick removes it.
void ToggleDomainDeityAlignment(const controls::RGCheckList& list, RGStrings& accepted, platform::qt::LPARAM lParam) {
  // The low 16 bits of lParam give the item's position and the high 16 bits its new tick state.
  const auto item = list.GetItem(static_cast<int>(lParam & 0xFFFF));
  if (!item) return;
  const bool present = accepted.IndexOf(item->text) >= 0;
  if (((lParam >> 16) & 0xFFFF) == controls::kTicked) {
    // The presence check keeps the name from being added twice or removed when it is absent.
    if (!present) accepted.Add(item->text);
  } else if (present) {
    accepted.Remove(item->text);
  }
}

// A field that reports its text again unchanged stores nothing new and marks nothing.
void StoreDomainDeityText(QWidget* page, std::string& field, std::string text) {
  // A text equal to the stored one returns before anything is written or marked.
  if (field == text) return;
  field = std::move(text);
  MarkConfigurationEdited(page);
  // Both the page's owner and the configuration are told about the change, through
  // MarkConfigurationEdited and MarkConfigChanged.
  MarkConfigChanged(page);
}

}  // namespace

// ---- Domain page ----

RGDomainEdit::RGDomainEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      name_(MakeDomainDeityField(this, kNameId, 155, 5, 50)),
      granted_(MakeDomainDeityField(this, kGrantedId, 155, 25, 1000)),
      summary_(MakeDomainDeityField(this, kSummaryId, 155, 45, 80)),
      alignments_(new controls::RGCheckList(this, kAlignmentListId, 5, 70, 150, 200)) {
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED,
              [this](controls::WPARAM w, controls::LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  r.OnMessage(controls::RGM_CHECKCHANGED,
              [this](controls::WPARAM w, controls::LPARAM l) { return EvCheckChanged(static_cast<int>(w), l); });
  AddTabStopWithTip(name_, QStringLiteral("Name of the Domain."));
  AddTabStop(granted_);
  AddTabStop(summary_);
  AddTabStopWithTip(alignments_, QStringLiteral("Acceptable alignments for this Domain."));
  AddTreeTabStop();
}

void RGDomainEdit::SetItem(RGDomain* domain) {
  // Null leaves the page bound to the record it already shows.
  if (!domain) return;
  domain_ = domain;
  // The texts are set with false as the second argument, so that loading a record is not handled
  // as a user edit.
  name_->SetText(QString::fromStdString(domain->Name), false);
  // The name's check state is reset to the record's stored name.
  typedName_.Bind(domain->Name);
  granted_->SetText(QString::fromStdString(domain->GrantedPowers), false);
  summary_->SetText(QString::fromStdString(domain->GrantedPowersSummary), false);
  FillDomainDeityAlignments(*alignments_, domain->AcceptableAlignments);
  update();
}

platform::qt::LRESULT RGDomainEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  if (!domain_) return 0;
  switch (controlId) {
    case kNameId: {
      const std::string typed = DomainDeityFieldText(name_);
      const std::optional<std::string> name =
          typedName_.NameToStore(*name_, typed, lParam == controls::kEditLeftAfterChange,
                                 RefuseRecordName(*gConfigData, *domain_, typed));
      if (!name) return 0;
      // The references follow the rename before the new name is stored, because FollowRename still
      // needs the old name from the record.
      FollowRename(ReferredRecordOf(*gConfigData, *domain_), domain_->Name, *name);
      StoreDomainDeityText(this, domain_->Name, *name);
      // The tree shows the field's text, cut to 60 characters.
      DomainDeityRenameTreeItem(this, name_->GetText());
      break;
    }
    case kGrantedId: StoreDomainDeityText(this, domain_->GrantedPowers, DomainDeityFieldText(granted_)); break;
    case kSummaryId: StoreDomainDeityText(this, domain_->GrantedPowersSummary, DomainDeityFieldText(summary_)); break;
    default: return 0;
  }
  return 0;
}

platform::qt::LRESULT RGDomainEdit::EvCheckChanged(int listId, platform::qt::LPARAM lParam) {
  if (listId != kAlignmentListId) {
    // Any other list raises a "No valid ID" message box and changes nothing.
    platform::Ui().MessageBox("No valid ID", "", platform::MB_OK);
    return 0;
  }
  if (!domain_) return 0;
  // `edit` lives until the method returns, so it spans the toggle that follows.
  const WatchedEdit edit(this, domain_->AcceptableAlignments);
  ToggleDomainDeityAlignment(*alignments_, domain_->AcceptableAlignments, lParam);
  return 0;
}

void RGDomainEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  // The labels are drawn at fixed positions to the left of the fields built in the constructor.
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  DrawLabel(painter, 5, 35, QStringLiteral("Granted Powers"));
  DrawLabel(painter, 5, 55, QStringLiteral("Granted Powers Summary"));
}

// ---- Deity page ----

RGDeityEdit::RGDeityEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      name_(MakeDomainDeityField(this, kNameId, 155, 10, 50)),
      symbol_(MakeDomainDeityField(this, kSymbolId, 155, 40, 50)),
      worshippers_(MakeDomainDeityField(this, kWorshippersId, 155, 70, 50)),
      races_(MakeDomainDeityField(this, kRacesId, 155, 100, 50)),
      selectWeapon_(new controls::RGButton(this, kSelectWeaponId, 0, QStringLiteral("Select"), 155, 120, 65, 20)),
      alignmentBox_(new controls::RGDropDownBox(this, kAlignmentBoxId, 155, 155, 150, 50)),
      domains_(new controls::RGCheckList(this, kDomainListId, 155, 180, 150, 110)),
      alignments_(new controls::RGCheckList(this, kAlignmentListId, 5, 5, 140, 250)) {
  // The domain list keeps its items sorted.
  domains_->Sorted = true;
  for (const char* choice : kDeityAlignmentChoices) alignmentBox_->AddString(QString::fromLatin1(choice));
  // The alignment is stored only when the drop-down closes, not on each change of its selection.
  alignmentBox_->onCloseUp = [this] { EvAlignmentCloseUp(); };
  auto& r = Responses();
  r.OnMessage(controls::RGM_EDITCHANGED,
              [this](controls::WPARAM w, controls::LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  r.OnMessage(controls::RGM_CHECKCHANGED,
              [this](controls::WPARAM w, controls::LPARAM l) { return EvCheckChanged(static_cast<int>(w), l); });
  r.OnCommand(kSelectWeaponId, [this] { CmSelectWeapon(); });
  AddTabStop(name_);
  AddTabStop(symbol_);
  AddTabStop(worshippers_);
  AddTabStop(races_);
  AddTabStopWithTip(selectWeapon_, QStringLiteral("Select the Deities favored weapon."));
  AddTabStopWithTip(alignments_, QStringLiteral("Acceptable alignments for this Deity."));
  AddTabStopWithTip(alignmentBox_, QStringLiteral("Use this to select the Deities alignment."));
  AddTabStopWithTip(domains_, QStringLiteral("List of Domains preferred by this Deity."));
  AddTreeTabStop();
}

void RGDeityEdit::SetItem(RGDeity* deity) {
  if (!deity) return;
  deity_ = deity;
  name_->SetText(QString::fromStdString(deity->Name), false);
  typedName_.Bind(deity->Name);
  symbol_->SetText(QString::fromStdString(deity->Symbol), false);
  worshippers_->SetText(QString::fromStdString(deity->TypicalWorshippers), false);
  races_->SetText(QString::fromStdString(deity->Races), false);
  // Stored Alignment -1 selects "None"; a value that falls outside the ten entries leaves the box
  // with no selection.
  const int entry = deity->Alignment + 1;
  alignmentBox_->setCurrentIndex(entry >= 0 && entry < alignmentBox_->count() ? entry : -1);
  domains_->DeleteAllItems();
  if (gConfigData)
    for (const RGDomain& domain : gConfigData->Domains)
      domains_->AddItem(domain.Name, deity->DomainsAllowed.Find(domain.Name) ? controls::kTicked : controls::kUnticked,
                        nullptr, 0);
  FillDomainDeityAlignments(*alignments_, deity->AcceptableAlignments);
  update();
}

platform::qt::LRESULT RGDeityEdit::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  if (!deity_) return 0;
  if (controlId == kNameId) {
    const std::string typed = DomainDeityFieldText(name_);
    const std::optional<std::string> name = typedName_.NameToStore(
        *name_, typed, lParam == controls::kEditLeftAfterChange, RefuseRecordName(*gConfigData, *deity_, typed));
    if (!name) return 0;
    FollowRename(ReferredRecordOf(*gConfigData, *deity_), deity_->Name, *name);
    StoreDomainDeityText(this, deity_->Name, *name);
    DomainDeityRenameTreeItem(this, name_->GetText());
    return 0;
  }
  std::string* field = nullptr;
  const controls::RGDataEdit* edit = nullptr;
  switch (controlId) {
    // Each case picks the record field and the control it is read from, so the code below handles
    // all three the same way.
    case kSymbolId: field = &deity_->Symbol, edit = symbol_; break;
    case kWorshippersId: field = &deity_->TypicalWorshippers, edit = worshippers_; break;
    case kRacesId: field = &deity_->Races, edit = races_; break;
    default: return 0;
  }
  const std::string text = DomainDeityFieldText(edit);
  // An emptied field is stored as "None".
  StoreDomainDeityText(this, *field, text.empty() ? "None" : text);
  return 0;
}

platform::qt::LRESULT RGDeityEdit::EvCheckChanged(int listId, platform::qt::LPARAM lParam) {
  if (listId == kAlignmentListId) {
    if (!deity_) return 0;
    const WatchedEdit edit(this, deity_->AcceptableAlignments);
    ToggleDomainDeityAlignment(*alignments_, deity_->AcceptableAlignments, lParam);
    return 0;
  }
  // Ticks from any list other than the two alignment and domain lists raise a "No valid ID"
  // message box.
  if (listId != kDomainListId) {
    platform::Ui().MessageBox("No valid ID", "", platform::MB_OK);
    return 0;
  }
  if (!deity_) return 0;
  const auto item = domains_->GetItem(static_cast<int>(lParam & 0xFFFF));
  if (!item) return 0;
  // The deity's allowed domains gain or lose the item's name; AddUnique is used on a tick.
  if (((lParam >> 16) & 0xFFFF) == controls::kTicked) deity_->DomainsAllowed.AddUnique(item->text);
  else deity_->DomainsAllowed.Remove(item->text);
  MarkPageEdited(*this);
  return 0;
}

void RGDeityEdit::EvAlignmentCloseUp() {
  // Nothing is stored when no entry is selected.
  if (!deity_ || alignmentBox_->currentIndex() < 0) return;
  const WatchedEdit edit(this, deity_->Alignment);
  // Entry 0 ("None") is stored as -1, entry 1 as 0, and so on.
  deity_->Alignment = alignmentBox_->currentIndex() - 1;
}

void RGDeityEdit::CmSelectWeapon() {
  if (!gConfigData) return;
  std::vector<std::string> weapons;
  // Only objects of the weapon kind are offered, in the configuration's order.
  for (const Obj_Data& object : gConfigData->Objects)
    if (object.Kind == kObjectWeapon) weapons.push_back(object.Name);
  const int answer = platform::Ui().InputBox(1003, weapons, "Selection", "Select one of the following:", false);
  // The answer is read as ten past the chosen position; any answer that does not land inside the
  // list leaves the deity unchanged.
  const int chosen = answer - 10;
  if (!deity_ || chosen < 0 || chosen >= static_cast<int>(weapons.size())) return;
  const std::string& name = weapons[static_cast<std::size_t>(chosen)];
  const WatchedEdit edit(this, deity_->FavoredWeapon);
  // An unnamed weapon is stored as "None".
  deity_->FavoredWeapon = name.empty() ? "None" : name;
  // Repaints so the "Preferred Weapon" label shows the new choice.
  update();
}

void RGDeityEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 155, 4, QStringLiteral("Name"));
  DrawLabel(painter, 155, 34, QStringLiteral("Symbol"));
  DrawLabel(painter, 155, 64, QStringLiteral("Typical Worshippers"));
  DrawLabel(painter, 155, 94, QStringLiteral("Races"));
  // With no deity bound the label shows "None".
  const QString weapon = QString::fromStdString(deity_ ? deity_->FavoredWeapon : std::string("None"));
  DrawLabel(painter, 230, 128, QStringLiteral("Preferred Weapon: %1").arg(weapon));
  DrawLabel(painter, 155, 145, QStringLiteral("Deity Alignment"));
}

void RegisterDomainDeityPages(RGPageHost& host) {
  host.Register<RGDomainEdit>(
      "DomainEdit", [](QWidget* pane) { return new RGDomainEdit(pane, 919); },
      [](RGDomainEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGDomain>(0)); });
  host.Register<RGDeityEdit>(
      "DeityEdit", [](QWidget* pane) { return new RGDeityEdit(pane, 919); },
      [](RGDeityEdit& page, const PageArgs& args) { page.SetItem(args.Object<RGDeity>(0)); });
}
