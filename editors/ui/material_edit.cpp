/*
 * Shows and renames one material of the configuration. SetMaterial keeps both the pointer and the
 * material's position in the configuration list. BoundMaterial looks the position up again at each
 * use and falls back to the pointer when none was found. A committed name edit is cut to width,
 * checked against the other record names, then stored, and the selected tree item is renamed.
 */
#include "editors/ui/material_edit.h"

#include <QPainter>

#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "editors/class_editing.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"
#include "rules/materials.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kMaterialNameWidth = 127;

}  // namespace

RGMaterialEdit::RGMaterialEdit(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 75, 5, 120, 20, 100)) {
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](platform::qt::WPARAM w, platform::qt::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  AddTabStop(nameEdit_);
}

// The index wins whenever one was found; the pointer is used only for a material absent from the
// list.
RGMaterial* RGMaterialEdit::BoundMaterial() const {
  if (materialIndex_ >= 0) return gConfigData ? gConfigData->Materials.At(materialIndex_) : nullptr;
  return material_;
}

void RGMaterialEdit::SetMaterial(RGMaterial* material) {
  if (!material) return;
  material_ = material;
  materialIndex_ = -1;
  // Without a configuration the index stays -1; if the material is listed more than once, the last
  // match is kept.
  if (gConfigData)
    for (int i = 0; i < gConfigData->Materials.Count(); ++i)
      if (gConfigData->Materials.At(i) == material) materialIndex_ = i;
  nameEdit_->SetText(QString::fromStdString(material->GetName()), false);
  // Clearing the changed flag keeps the loaded name from counting as a user edit.
  nameEdit_->Field()->SetChanged(false);
}

platform::qt::LRESULT RGMaterialEdit::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  if ((lParam >> 16) == 0) return 0;
  RGMaterial* material = BoundMaterial();
  if (!material) return 0;
  const std::string name = CutToField(nameEdit_->GetText().toStdString(), kMaterialNameWidth);
  // Only the name field is checked; a refused name returns before the page is marked edited.
  if (id == kNameId && RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *material, name), material->GetName()))
    return 0;
  MarkPageEdited(*this);
  if (id == kNameId) {
    material->SetName(name);
    if (Owner()) Owner()->RenameSelectedItem(material->GetName());
  }
  return 0;
}

void RGMaterialEdit::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
}
