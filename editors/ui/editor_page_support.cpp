/*
 * Shared helpers of the editor pages: marking the configuration edited through the nearest page's
 * window or the global flag, loading fields without a change report, refusing names and following
 * renames, and refilling or selecting list boxes with their signals blocked. TypedNameField keeps
 * the name to restore across the keystroke notifications of one name field.
 */
#include "editors/ui/editor_page_support.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>

#include "controls/campaign_control.h"
#include "controls/data_edit.h"
#include "editors/record_references.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

// With neither an owner nor a loaded configuration, nothing is marked.
void MarkPageEdited(controls::RGCampaignControl& page) {
  if (controls::CampaignOwner* owner = page.Owner())
    owner->PageEdited();
  else if (gConfigData)
    gConfigData->Changed = true;
}

void MarkConfigurationEdited(QWidget* from) {
  // Pages without an owner are passed over. Only when no parent page has one is the global flag
  // set. A null start goes straight to the flag.
  for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
    auto* page = dynamic_cast<controls::RGCampaignControl*>(widget);
    if (page && page->Owner()) {
      MarkPageEdited(*page);
      return;
    }
  }
  if (gConfigData) gConfigData->Changed = true;
}

void MarkOnUnusedNotifications(controls::RGCampaignControl& page, std::initializer_list<unsigned> messages) {
  for (unsigned message : messages)
    page.Responses().OnMessage(message, [&page](platform::qt::WPARAM, platform::qt::LPARAM) {
      MarkPageEdited(page);
      return platform::qt::LRESULT{0};
    });
}

void LoadEditQuietly(controls::RGDataEdit& edit, const std::string& text) {
  edit.SetText(QString::fromStdString(text), false);
  // The flag is cleared after the load, so the field does not count the record's own text as the
  // user's change.
  edit.Field()->SetChanged(false);
}

bool TellNameRefused(const std::optional<std::string>& refusal, const std::string& kept) {
  if (!refusal) return false;
  // For example, the refusal "Taken." with kept "Axe" shows: Taken. The name stays "Axe".
  platform::Ui().MessageBox(*refusal + " The name stays \"" + kept + "\".", "Name",
                            platform::MB_OK | platform::MB_ICONWARNING);
  return true;
}

bool RefuseNameInField(controls::RGDataEdit& field, const std::optional<std::string>& refusal,
                       const std::string& stored) {
  if (!TellNameRefused(refusal, stored)) return false;
  LoadEditQuietly(field, stored);
  return true;
}

void FollowRename(const ReferredRecord& record, const std::string& oldName, const std::string& newName) {
  if (!gConfigData || oldName == newName) return;
  // Characters hold deities, objects and feats by name: theirs take the new one too.
  if (const std::optional<HeldRuleKind> held = HeldRuleKindOf(record.kind)) RenameHeldRules(*held, oldName, newName);
  // The size of RenameReferences' result is the count the status line reports.
  TellRenamedPlaces(RenameReferences(*gConfigData, record, newName).size(), oldName, newName);
}

void TellRenamedPlaces(std::size_t places, const std::string& oldName, const std::string& newName) {
  if (places == 0) return;
  // For example, 1 gives 1 place that named "A" now names "B"; 3 gives 3 places that named "A" now
  // name "B".
  platform::Ui().StatusText(std::to_string(places) + (places == 1 ? " place that named \"" : " places that named \"") +
                            oldName + (places == 1 ? "\" now names \"" : "\" now name \"") + newName + "\"");
}

std::optional<std::string> TypedNameField::NameToStore(controls::RGDataEdit& field, const std::string& typed,
                                                      bool left, const std::optional<std::string>& refusal) {
  if (!refusal) {
    // before_ moves only when the field is left, so a later refusal brings back the last name
    // accepted on leaving, not a name from one of the keystrokes in between.
    if (left) before_ = typed;
    return typed;
  }
  if (!left) return std::nullopt;
  // Names accepted while typing may already be in the record, so returning before_ makes the
  // caller store it again. For example, bound to "Axe", typing stores "Axes"; leaving on a refused
  // text shows and returns "Axe".
  RefuseNameInField(field, refusal, before_);
  return before_;
}

void RefillKeepingSelection(QListWidget& list, const std::vector<std::string>& texts) {
  // The position is read before the clear, which empties the selection. For example, with row 4
  // selected and three new texts, nothing ends up selected.
  const int selected = SelectedPosition(list);
  const QSignalBlocker quiet(list);
  list.clear();
  for (const std::string& text : texts) list.addItem(QString::fromStdString(text));
  SelectQuietly(list, selected);
}

void SelectQuietly(QListWidget& list, int position) {
  const QSignalBlocker quiet(list);
  if (position < 0 || position >= list.count()) {
    list.setCurrentRow(-1);
    list.clearSelection();
    return;
  }
  list.setCurrentRow(position);
}

int SelectedPosition(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.row(selected.first());
}
