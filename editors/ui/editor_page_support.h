#pragma once
// What the configuration editor pages share beyond the page base: telling the
// window that the record changed, and the list boxes they refill and select
// themselves without taking it for the user's choice.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

struct ReferredRecord;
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

// A name the rules refuse for the record (editors/record_names.h): tells the
// user why and that the record keeps the name `kept`. False, with nothing
// shown, when there is no refusal.
bool TellNameRefused(const std::optional<std::string>& refusal, const std::string& kept);
// The same for a name field: the field then shows the stored name again.
bool RefuseNameInField(controls::RGDataEdit& field, const std::optional<std::string>& refusal,
                       const std::string& stored);

// The record named `oldName` is about to take the name `newName`: the places
// that name it follow (editors/record_references.h) without a question, since
// a renamed feat's prerequisites are meant to follow it; the status line says so.
void FollowRename(const ReferredRecord& record, const std::string& oldName, const std::string& newName);
// The status line's word that `places` places (none: nothing is said) now name
// the record by its new name.
void TellRenamedPlaces(std::size_t places, const std::string& oldName, const std::string& newName);

// A name field whose every keystroke is stored in the record. A name the rules
// refuse is not stored while it is typed; when the field is left on it, the
// user is told and the name from before the typing comes back.
class TypedNameField {
 public:
  // The record is bound: its name is the one to come back to.
  void Bind(const std::string& name) { before_ = name; }
  // The name to store for one notification of the field (`left` when the field
  // was left after a change): the typed text when the rules take it; none while
  // a refused text is typed; the name from before once the field is left on one.
  std::optional<std::string> NameToStore(controls::RGDataEdit& field, const std::string& typed, bool left,
                                         const std::optional<std::string>& refusal);

 private:
  std::string before_;
};

// Refills the list box with the texts and selects again the position selected
// before (none when it is now past the end), silently.
void RefillKeepingSelection(QListWidget& list, const std::vector<std::string>& texts);
// Selects the position (-1 or past the end: none) without the list box telling anyone.
void SelectQuietly(QListWidget& list, int position);
// The selected position; -1 for none.
int SelectedPosition(const QListWidget& list);
