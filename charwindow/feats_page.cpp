/*
 * Runs the feats page: the category box, the available list for the chosen category and the list
 * of feats the character holds. Both lists are rebuilt from gConfigData->Feats and the character
 * whenever the page is entered, the category box closes or a feat is added or removed. Adding goes
 * through AddFeatInFirstSlot by the feat's text. Removing refuses free feats and first confirms
 * that dependent feats go as well. PaintPage draws the slot counters and any overspent pools in
 * the right third, beside the lists.
 */
#include "charwindow/feats_page.h"

#include <QGroupBox>
#include <QPainter>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/feat_choices.h"
#include "character/rule_choices.h"
#include "charwindow/character_window.h"
#include "controls/control_look.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {

QString FeatsText(const std::string& s) { return QString::fromStdString(s); }

// Whether the feat belongs to the category and is one the character may take now.
bool OfferedInCategory(const FeatData& feat, const std::string& category, character& who) {
  // Feats with no category group and feats marked kFeatFreeNoPick are never offered; the group
  // must match case-insensitively.
  return !IsNone(feat.CategoryGroup) && platform::EqualsNoCase(feat.CategoryGroup, category) &&
         feat.ClassSpecial != kFeatFreeNoPick && feat.CanBeTakenBy(who);
}

}  // namespace

RGCharFeats::RGCharFeats(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  const int h = height();
  // These first positions are replaced by resizeEvent, which lays the page out in thirds.
  AvailableFeatsList = new controls::TListFeats(this, kAvailableList, 5, 5, 175, h - 5);
  PickedFeatsList = new controls::RGListCharFeats(this, kPickedList, 185, 5, 275, h - 5);
  PickedFeatsList->setSortingEnabled(true);
  FeatCategoryBox = new controls::RGDropDownBox(this, kCategoryBox, 185, 5, 275);
  FeatCounterFrame = new QGroupBox(this);
  FeatCounterFrame->setGeometry(10, 3, 20, 20);
  AvailableFeatsList->setToolTip(QStringLiteral("List of all available feats"));
  PickedFeatsList->setToolTip(QStringLiteral("The feats you have selected"));
  auto& r = Responses();
  r.OnCommand(kAddFeat, [this] { CmAddSelectedFeat(); });
  r.OnCommand(kRemoveFeat, [this] { CmRemoveSelectedFeat(); });
  r.OnCommand(kReadAboutFeat, [this] { CmReadAboutFeat(); });
  // Closing the category box refills only the lists; the categories stay as they are.
  FeatCategoryBox->onCloseUp = [this] { FillFeatLists(); };
}

void RGCharFeats::EnterPage(PageEntry) {
  FillCategoryBox();
  FillFeatLists();
}

void RGCharFeats::ConfigurationChanged(bool shown) {
  // A hidden page is left alone here.
  if (shown) EnterPage(PageEntry::Command);
}

// ---- Lists ----

bool RGCharFeats::CategoryHasFeats(const std::string& category) const {
  character* c = GetCharacter();
  if (!c || !gConfigData) return false;
  // Stops at the first feat the character may take.
  for (const FeatData& feat : gConfigData->Feats)
    if (OfferedInCategory(feat, category, *c)) return true;
  return false;
}

void RGCharFeats::FillCategoryBox() {
  // The choice is kept by position, not by name: index 2 in a box that now holds two categories
  // becomes -1, and the same index can name a different category once one drops out.
  const int remembered = FeatCategoryBox->currentIndex();
  FeatCategoryBox->clear();
  if (gConfigData)
    for (const std::string& category : gConfigData->FeatCategories)
      if (CategoryHasFeats(category)) FeatCategoryBox->AddString(FeatsText(category));
  if (remembered >= 0) FeatCategoryBox->setCurrentIndex(remembered < FeatCategoryBox->count() ? remembered : -1);
}

void RGCharFeats::FillFeatLists() {
  AvailableFeatsList->clear();
  PickedFeatsList->clear();
  character* c = GetCharacter();
  if (!c || !gConfigData) return;
  if (FeatCategoryBox->count() > 0) {
    // With categories but no choice, the first category is chosen, so the available list is filled
    // from it.
    if (FeatCategoryBox->currentIndex() < 0) FeatCategoryBox->setCurrentIndex(0);
    // Without categories nothing is offered: no feat's category is empty.
    const std::string category = FeatCategoryBox->currentText().toStdString();
    // Counts every feat, skipped ones too, so each item's UserRole holds the feat's index in the
    // whole feat list.
    int position = 0;
    for (const FeatData& feat : gConfigData->Feats) {
      if (OfferedInCategory(feat, category, *c)) {
        auto* item = new QListWidgetItem(FeatsText(feat.Name));
        item->setData(Qt::UserRole, position);
        AvailableFeatsList->addItem(item);
      }
      ++position;
    }
  }
  // A feat a template takes away stays with the character out of force: the
  // page lists the feats held, as the sheets do.
  const std::vector<bool> inForce = c->FeatsInForce();
  for (std::size_t i = 0; i < c->FeatsPicked.Items.size(); ++i) {
    // An empty in-force list means every pick is listed.
    if (!inForce.empty() && !inForce[i]) continue;
    const FeatPickedData& pick = c->FeatsPicked.Items[i];
    // Virtual picks are listed under a "Virtual: " prefix, so their item text differs from the
    // pick's name.
    PickedFeatsList->addItem(pick.PickKind == kPickVirtual ? FeatsText("Virtual: " + pick.DisplayName)
                                                           : FeatsText(pick.DisplayName));
  }
  // The first row of each list is selected, so the add and remove commands have a feat to act on.
  if (AvailableFeatsList->count() > 0) AvailableFeatsList->setCurrentRow(0);
  if (PickedFeatsList->count() > 0) PickedFeatsList->setCurrentRow(0);
  // Repaints the area where the counters are drawn, so the slot counts follow the change.
  InvalidateArea(2 * width() / 3 + 10, 10, 80, 50);
}

// ---- Adding and removing ----

void RGCharFeats::CmAddSelectedFeat() {
  character* c = GetCharacter();
  QListWidgetItem* item = AvailableFeatsList->currentItem();
  if (!c || !item) return;
  const std::string name = item->text().toStdString();
  // Only an Added outcome changes the page; any other outcome leaves the lists and the changed
  // mark as they were.
  if (AddFeatInFirstSlot(*c, name, true, CancelRule::Lenient) != FeatAddOutcome::Added) return;
  MarkChanged();
  FillFeatLists();
  // The categories are rebuilt as well, because a new feat can leave a category with nothing the
  // character may take.
  FillCategoryBox();
}

void RGCharFeats::AddFeatByName(const std::string& featName) {
  character* c = GetCharacter();
  if (!c || featName.empty()) return;
  // The name is cut to 255 characters before it is added, and it is matched with CancelRule::Exact
  // where the page's own add uses CancelRule::Lenient.
  if (AddFeatInFirstSlot(*c, CutToField(featName, 255), false, CancelRule::Exact) != FeatAddOutcome::Added) return;
  MarkChanged();
  // Unlike CmAddSelectedFeat, the category box is not rebuilt here.
  FillFeatLists();
}

void RGCharFeats::ResolveFeatChoices(FeatPickedData& pick) {
  // Hands the pick to the global function of the same name; without a character nothing is asked.
  if (character* c = GetCharacter()) ::ResolveFeatChoices(*c, pick);
}

void RGCharFeats::CmRemoveSelectedFeat() {
  character* c = GetCharacter();
  QListWidgetItem* item = PickedFeatsList->currentItem();
  if (!c || !item) return;
  const std::string text = item->text().toStdString();
  // The removal is matched on the item's text, and a free feat is refused with a message.
  if (c->IsFreeFeat(text)) {
    platform::Ui().MessageBox("You can't remove a free feat!", "Illegal Feat", platform::MB_OK);
    return;
  }
  // The chosen feats that need this one would stand without their prerequisite:
  // they go with it, once the user has seen them named.
  const std::vector<std::string> needing = c->FeatsNeeding(text);
  if (!needing.empty()) {
    std::string question = "These feats need " + text + " and go with it:\r\n";
    for (const std::string& name : needing) question += name + "\r\n";
    question += "\r\nRemove them all?";
    if (platform::Ui().MessageBox(question, "Remove Feat", platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
      return;
  }
  // Marked changed, so that closing asks to keep the removal.
  if (c->RemoveFeatWithDependents(text)) MarkChanged();
  FillCategoryBox();
  FillFeatLists();
}

void RGCharFeats::CmReadAboutFeat() {
  QListWidgetItem* item = AvailableFeatsList->currentItem();
  if (!item || !gConfigData) return;
  const FeatData* feat = gConfigData->Feats.Find(item->text().toStdString());
  if (!feat || feat->Notes.Empty()) return;
  // The feat's notes are written to swap.rtf in the program folder, which each read replaces, and
  // the file is opened in the main window's client only when the export succeeds.
  const std::filesystem::path swap = platform::ProgramFolder() / "swap.rtf";
  if (!feat->ExportRtf(swap)) return;
  if (RGVellumar* app = GetVellumarApp(); app && app->Client()) app->Client()->OpenRtfFile(swap.string());
}

// ---- Layout and counters ----

void RGCharFeats::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  // Left third: the category box over the available list, which starts at y 30; middle third: the
  // picked list; right third: the counter frame.
  FeatCategoryBox->setGeometry(5, 5, w / 3, FeatCategoryBox->height());
  AvailableFeatsList->setGeometry(5, 30, w / 3, h - 30);
  PickedFeatsList->setGeometry(w / 3 + 5, 5, w / 3, h - 5);
  FeatCounterFrame->setGeometry(2 * w / 3 + 7, 0, 85, 60);
}

QString RGCharFeats::CounterText(int row) const {
  character* c = GetCharacter();
  if (!c) return {};
  const FeatSlotsLeft left = CountFeatSlotsLeft(*c);
  // Row 0 is general slots, row 1 race bonus slots and any other row class bonus slots.
  const int value = row == 0 ? left.general : row == 1 ? left.raceBonus : left.classBonus;
  // "%2d" pads to two characters, so 3 is shown as " 3".
  return FeatsText(FormatToString("%2d", value));
}

QString RGCharFeats::OverspentText() const {
  character* c = GetCharacter();
  if (!c) return {};
  QStringList lines;
  for (const auto& [name, value] : c->OverspentCustomPoints())
    lines << QStringLiteral("%1: %2 (overspent)").arg(FeatsText(name)).arg(value);
  return lines.join(QLatin1Char('\n'));
}

void RGCharFeats::PaintPage(QPainter& painter) {
  // The same x as the counter frame and the repainted area.
  const int x = 2 * width() / 3;
  const QString labels[] = {QStringLiteral("Levels:"), QStringLiteral("Race:"), QStringLiteral("Class:")};
  for (int row = 0; row < 3; ++row) {
    DrawLabel(painter, x + 10, 10 + 15 * row, labels[row]);
    // Counters sit 55 pixels right of their labels, on rows at y 10, 25 and 40.
    DrawLabel(painter, x + 65, 10 + 15 * row, CounterText(row));
  }
  // A pool the scores overspend refuses no feat, but the player should see it.
  const QStringList overspent = OverspentText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Overspent lines start at y 70, 15 pixels apart; an empty text gives no lines.
  for (int row = 0; row < overspent.size(); ++row) DrawLabel(painter, x + 10, 70 + 15 * row, overspent[row]);
}
