#include "campaign/ui/campaign_edit.h"

#include <QPainter>

#include "campaign/campaign.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "platform/ui_services.h"

RGCampaignEdit::RGCampaignEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 155, 5, 180, 20,
                                         kNameLimit)) {
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM) {
    return EvEditChanged(static_cast<int>(w));
  });
  AddTabStopWithTip(nameEdit_, QStringLiteral("Name of the current campaign."));
  // Tab from the name field goes back to the tree.
  AddTreeTabStop();
}

void RGCampaignEdit::SetCampaign(Campaign* campaign) {
  if (!campaign) return;
  boundCampaign_ = campaign;
  nameEdit_->SetText(QString::fromStdString(campaign->Name), false);
  update();
}

platform::qt::LRESULT RGCampaignEdit::EvEditChanged(int controlId) {
  if (!Owner() || !boundCampaign_) return 0;
  if (controlId != kNameId) return 0;
  boundCampaign_->Name = nameEdit_->GetText().left(1000).toStdString();
  // The name is part of the campaign: the campaign, not the configuration, has changed.
  Owner()->PageEdited();
  Owner()->SetCaption();
  // Every open window draws the new name.
  platform::Ui().ConfigChanged();
  return 0;
}

void RGCampaignEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
}
