#pragma once
// What the configuration editor pages share beyond the page base: telling the
// window that the record changed, and the list boxes they refill and select
// themselves without taking it for the user's choice.
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

class QListWidget;
class QWidget;
namespace controls {
class RGCampaignControl;
class RGDataEdit;
}

// The one way an edit of a page counts: the page stored an edit into the
// configuration, and its window marks what holds the record changed; a page
// without a window sets the configuration's flag itself.
void MarkPageEdited(controls::RGCampaignControl& page);
// The same from a control on a page (or the page itself), or from a window the
// page opened: the nearest page up the parents marks it.
void MarkConfigurationEdited(QWidget* from);

// Watches values of the bound record through one gesture: when it ends with any
// of them different, the page counts as edited; a gesture that leaves them as
// they were (a list closed on the entry it showed, a pick cancelled) marks nothing.
template <class... T>
class WatchedEdit {
 public:
  explicit WatchedEdit(QWidget* from, T&... values) : from_(from), now_(values...), was_(values...) {}
  WatchedEdit(const WatchedEdit&) = delete;
  WatchedEdit& operator=(const WatchedEdit&) = delete;
  ~WatchedEdit() {
    if (now_ != was_) MarkConfigurationEdited(from_);
  }

 private:
  QWidget* from_;
  std::tuple<T&...> now_;
  std::tuple<std::remove_const_t<T>...> was_;
};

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
