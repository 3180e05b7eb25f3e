#pragma once
// What the configuration editor pages share beyond the page base: telling the
// window that the record changed, and the list boxes they refill and select
// themselves without taking it for the user's choice.
#include <initializer_list>
#include <string>
#include <vector>

class QListWidget;
class QWidget;
namespace controls {
class RGCampaignControl;
class RGDataEdit;
}

// The page stored an edit into the configuration: its window marks what holds the record changed.
void MarkPageEdited(controls::RGCampaignControl& page);
// The same from a control on a page (or the page itself): the nearest page with
// a window marks it; without a window the configuration's flag is set directly.
void MarkConfigurationEdited(QWidget* from);

// Answers the control messages no control of the page sends by only marking the
// record changed, as every page of the editor does.
void MarkOnUnusedNotifications(controls::RGCampaignControl& page, std::initializer_list<unsigned> messages);

// Shows the record's text in the field without telling the page, and without
// leaving the field marked as changed by the user.
void LoadEditQuietly(controls::RGDataEdit& edit, const std::string& text);

// Refills the list box with the texts and selects again the position selected
// before (none when it is now past the end), silently.
void RefillKeepingSelection(QListWidget& list, const std::vector<std::string>& texts);
// Selects the position (-1 or past the end: none) without the list box telling anyone.
void SelectQuietly(QListWidget& list, int position);
// The selected position; -1 for none.
int SelectedPosition(const QListWidget& list);
