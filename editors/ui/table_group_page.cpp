/*
 * Page that shows and renames one random-table group. SetGroup loads the group's name into the
 * field. A change message from the field stores the new name, unless the record-name check refuses
 * it, and renames the selected tree item to match.
 */
#include "editors/ui/table_group_page.h"

#include <QPainter>
#include <QResizeEvent>

#include "campaign/ui/selected_item_label.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "generators/random_tables.h"
#include "rules/config_data.h"

RGTableGroupPage::RGTableGroupPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Table Group"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 200, 20, 100)) {
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  AddTabStop(nameEdit_);
  AddTreeTabStop();
}

void RGTableGroupPage::SetGroup(RGTableGroup* group) {
  if (!group) return;
  group_ = group;
  nameEdit_->SetText(QString::fromStdString(group->Name), false);
  update();
}

platform::qt::LRESULT RGTableGroupPage::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Only changes from the name field are handled, and only when lParam's high word is nonzero and
  // a group is bound.
  if (controlId != kNameId || (lParam >> 16) == 0 || !group_) return 0;
  const std::string name = nameEdit_->GetText().toStdString();
  // When the name is refused, nothing is marked or stored and the group keeps its old name.
  if (RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *group_, name), group_->Name)) return 0;
  MarkPageEdited(*this);
  group_->Name = name;
  RenameSelectedTreeItem(this, group_->Name);
  return 0;
}

void RGTableGroupPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 13, QStringLiteral("Group Name:"));
}

void RGTableGroupPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  nameEdit_->setGeometry(85, 5, width() - 20, 20);
}
