/*
 * Edits one bound profession: a name field and a requirement grid bound to the profession's own
 * requirement list, with Add and Remove buttons. Each change the edit reports marks the
 * configuration edited. A name that NameToStore accepts is carried to references, the record and
 * the selected tree item. Add asks for a requirement and appends it. Remove deletes the grid's
 * selection. Renaming and Add do nothing until SetItem binds a profession.
 */
#include "editors/ui/profession_page.h"

#include <QPainter>
#include <QResizeEvent>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "editors/professions.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/requirement_questions.h"
#include "campaign/ui/selected_item_label.h"
#include "editors/ui/editor_page_support.h"
#include "editors/ui/requirement_grid.h"
#include "editors/ui/requirements_page.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"

namespace {

// The typed text is cut to this prefix by Utf8Prefix before it is checked or stored, independently
// of the edit's own kNameLimit.
constexpr std::size_t kProfessionNameCharacters = 127;

}  // namespace

RGProfessionPage::RGProfessionPage(QWidget* parent, int id, const QString& title, int x, int y, int w, int h)
    : controls::RGCampaignControl(parent, id, title, x, y, w, h),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 120, 20,
                                         kNameLimit)),
      grid_(new RGRequirementGrid(this, -1, 5, 35, 350, 250)),
      addButton_(new controls::RGTextureButton(this, RGRequirementGrid::kAddCommand, QStringLiteral("Add"), 10, 210,
                                               65, 29, 441)),
      removeButton_(new controls::RGTextureButton(this, RGRequirementGrid::kRemoveCommand, QStringLiteral("Remove"),
                                                  130, 210, 65, 29, 441)) {
  // The edit reports its control id in w and a flag in l; EvEditChanged compares l with
  // kEditLeftAfterChange to tell leaving the field from a keystroke.
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  Responses().OnCommand(RGRequirementGrid::kAddCommand, [this] { CmAdd(); });
  Responses().OnCommand(RGRequirementGrid::kRemoveCommand, [this] { CmRemove(); });
}

void RGProfessionPage::SetItem(Profession* profession) {
  if (!profession) return;
  profession_ = profession;
  // The grid is bound before FillRequirements so that the fill reads this profession's list rather
  // than the one shown before.
  grid_->Bind(&profession->Requirements, true);
  FillRequirements();
  nameEdit_->SetText(QString::fromStdString(profession->GetName()), false);
  typedName_.Bind(profession->GetName());
  update();
}

void RGProfessionPage::FillRequirements() { grid_->FillList(); }

platform::qt::LRESULT RGProfessionPage::EvEditChanged(int controlId, platform::qt::LPARAM lParam) {
  // Every keystroke counts, not only leaving the field.
  MarkConfigurationEdited(this);
  // Marking comes before this check, so changes from other controls, or with no profession bound,
  // still mark the configuration.
  if (controlId != kNameId || !profession_) return 0;
  const std::string typed(platform::Utf8Prefix(nameEdit_->GetText().toStdString(), kProfessionNameCharacters));
  // NameToStore is given the typed text, whether the field was just left, and RefuseRecordName's
  // verdict; no result leaves the record untouched.
  const std::optional<std::string> name =
      typedName_.NameToStore(*nameEdit_, typed, lParam == controls::kEditLeftAfterChange,
                             RefuseRecordName(*gConfigData, *profession_, typed));
  if (!name) return 0;
  // References are renamed while profession_->Name still holds the old name, so this has to run
  // before SetName.
  FollowRename(ReferredRecordOf(*gConfigData, *profession_), profession_->Name, *name);
  profession_->SetName(*name);
  // Read back through GetName so the tree item shows the name as the record holds it.
  RenameSelectedTreeItem(this, profession_->GetName());
  return 0;
}

void RGProfessionPage::CmAdd() {
  if (!profession_) return;
  // No answer means nothing is added and nothing is marked edited.
  const std::optional<CharacterRequirement> added = AskProfessionRequirement();
  if (!added) return;
  profession_->Requirements.Add(*added);
  MarkConfigurationEdited(this);
  FillRequirements();
}

void RGProfessionPage::CmRemove() { RemoveSelectedRequirement(*grid_); }

void RGProfessionPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
}

void RGProfessionPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // Each size is kept at least 40 pixels: width 50 gives a grid width of max(40, 30) = 40.
  grid_->setGeometry(5, 50, std::max(40, w - 20), std::max(40, h - 120));
  // Right of the "Name" label; the field keeps clear of the page's right edge.
  nameEdit_->setGeometry(85, 5, std::max(40, w - 20 - 85), 20);
  // Both buttons sit 50 pixels above the bottom edge, under the grid, whose height leaves 120
  // pixels.
  addButton_->setGeometry(5, h - 50, 65, 30);
  removeButton_->setGeometry(105, h - 50, 65, 30);
  update();
}
