/*
 * Edits the feat at a position of the configuration: its name, special requirement category,
 * sub-feat kind with an item-category pick list, and multiple selection. SetItem binds the record
 * and loads the controls. Each control's notification then writes straight into the bound
 * FeatData; the lists and the check box do so through WatchedEdit, so unchanged values mark
 * nothing. The name is trimmed, checked and renamed along its references only on the notifications
 * that pass the lParam test in EvEditChanged.
 */
#include "editors/ui/feat_edit.h"

#include <QGroupBox>
#include <QPainter>

#include "campaign/ui/selected_item_label.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"

namespace {
constexpr int kFeatNameEditLimit = 100;
}  // namespace

RGFeatEdit::RGFeatEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Feats"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 45, 5, 180, 20,
                                         kFeatNameEditLimit)),
      categoryList_(new controls::RGDropDownBox(this, kCategoryListId, 10, 40, 150, 50)),
      // The second list sits a little lower than a Windows list would, so that the
      // taller drop-down above it leaves its label room.
      subFeatList_(new controls::RGDropDownBox(this, kSubFeatListId, 10, 88, 150, 50)),
      multipleBox_(new controls::RGCheckBox(this, kMultipleSelectId, QStringLiteral("Multiple Select"), 10, 200, 150,
                                            15)) {
  // The group box frames the lists and the check box; lower() keeps it beneath the controls that
  // were created before it.
  auto* group = new QGroupBox(this);
  group->setGeometry(3, 17, 160, 217);
  group->lower();
  // The list positions are the stored ClassSpecial and SubFeatKind values, so the order of each
  // word table sets what each stored number means.
  for (std::string_view word : kFeatClassSpecialWords)
    categoryList_->AddString(QString::fromUtf8(word.data(), static_cast<int>(word.size())));
  for (std::string_view word : kSubFeatKindWords)
    subFeatList_->AddString(QString::fromUtf8(word.data(), static_cast<int>(word.size())));
  // Both lists go to one handler, which rereads both of them.
  categoryList_->onCloseUp = [this] { EvListClosed(); };
  subFeatList_->onCloseUp = [this] { EvListClosed(); };
  Responses().OnCommand(kMultipleSelectId, [this] { CmMultipleSelect(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  // No control of this page reports it.
  MarkOnUnusedNotifications(*this, {controls::RGM_SPINCHANGED});

  AddTabStopWithTip(nameEdit_, QStringLiteral("Enter the name of the Feat"));
  AddTabStopWithTip(subFeatList_, QStringLiteral("How this Feat relates to multiple-choosing"));
  AddTabStopWithTip(categoryList_, QStringLiteral("Select the sort of class restrictions this feat has"));
  AddTabStopWithTip(multipleBox_, QStringLiteral("This feat may be selected multiple times"));
  AddTreeTabStop();
}

void RGFeatEdit::SetItem(int position) {
  // feat_ takes the result even when it is null, so later notifications do nothing while the
  // controls keep their old text.
  feat_ = gConfigData->FeatAt(position);
  if (!feat_) return;
  LoadEditQuietly(*nameEdit_, feat_->Name);
  // A stored value outside the list shows no selection rather than a wrong entry.
  categoryList_->setCurrentIndex(feat_->ClassSpecial >= 0 && feat_->ClassSpecial < categoryList_->count()
                                     ? feat_->ClassSpecial
                                     : -1);
  subFeatList_->setCurrentIndex(feat_->SubFeatKind >= 0 && feat_->SubFeatKind < subFeatList_->count()
                                    ? feat_->SubFeatKind
                                    : -1);
  multipleBox_->setChecked(feat_->MultiSelect);
  update();
}

platform::qt::LRESULT RGFeatEdit::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  if (!feat_) return 0;
  // Every keystroke marks the configuration; the name is taken once the field is left.
  MarkPageEdited(*this);
  // Only a name-field notification whose lParam has nonzero upper 16 bits goes on to take the
  // name.
  if ((lParam >> 16) == 0 || id != kNameId) return 0;
  // Blanks around a name are no part of it: the feat is found by it without them.
  const std::string typed = CutToField(nameEdit_->GetText().toStdString(), kFeatNameWidth);
  // For example, "  Dodge " becomes "Dodge", and the field is reloaded to show the trimmed text.
  const std::string name(TrimBlanks(typed));
  // On a refusal the field shows the stored name again and the feat keeps that name.
  if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *feat_, name), feat_->Name)) return 0;
  if (name != typed) LoadEditQuietly(*nameEdit_, name);
  // This is called before the assignment, since it needs the old name to find the places that name
  // the feat.
  FollowRename(ReferredRecordOf(*gConfigData, *feat_), feat_->Name, name);
  feat_->Name = name;
  RenameSelectedTreeItem(this, feat_->Name);
  MarkConfigChanged(this);
  return 0;
}

void RGFeatEdit::EvListClosed() {
  if (!feat_) return;
  // The values are compared when the function returns, on either path. A closed list that kept its
  // entry, or a pick that changed nothing, therefore marks nothing.
  const WatchedEdit edit(this, feat_->ClassSpecial, feat_->SubFeatKind, feat_->PickList);
  feat_->ClassSpecial = categoryList_->currentIndex();
  feat_->SubFeatKind = subFeatList_->currentIndex();
  if (feat_->SubFeatKind != kSubFeatItemFromCategory) return;
  // The pick works on a copy of the categories and is given the feat's PickList items, which the
  // watch above compares afterwards.
  std::vector<std::string> categories = gConfigData->ObjectCategories.Items;
  platform::Ui().ListPick(categories, feat_->PickList.Items, "Feats", true);
}

void RGFeatEdit::CmMultipleSelect() {
  if (!feat_) return;
  const WatchedEdit edit(this, feat_->MultiSelect);
  feat_->MultiSelect = multipleBox_->isChecked();
}

void RGFeatEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  DrawLabel(painter, 10, 30, QStringLiteral("Special Requirements"));
  DrawLabel(painter, 10, 78, QStringLiteral("Sub-Feat Selection"));
}
