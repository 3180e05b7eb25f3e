/*
 * Abstract page holding a list and Add and Remove buttons; a subclass supplies FillList, CmAdd and
 * CmRemove, which the button commands call.
 */
#include "editors/ui/pick_list_page.h"

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drag_lists.h"
#include "editors/ui/editor_page_support.h"

RGPickListPage::RGPickListPage(QWidget* parent, int id, const Texts& texts)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      listBox_(new controls::RGListClassFeatures(this, kListId, 5, 40, 250, 150)),
      addButton_(new controls::RGButton(this, kAddId, controls::kNoKey, texts.add, 10, 210, 60, 30)),
      removeButton_(new controls::RGButton(this, kRemoveId, controls::kNoKey, texts.remove, 130, 210, 60, 30)) {
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  // No control of this page reports these.
  MarkOnUnusedNotifications(*this, {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED});
  AddTabStopWithTip(listBox_, texts.listTip);
  AddTabStopWithTip(addButton_, texts.addTip);
  AddTabStopWithTip(removeButton_, texts.removeTip);
  AddTreeTabStop();
}

void RGPickListPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The layout follows the page size. At 550 by 300 the list is 530 by 220, and both buttons sit
  // at y 250, 20 above the bottom edge.
  listBox_->setGeometry(5, 5, w - 20, h - 80);
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(105, h - 50, 65, 30);
  update();
}
