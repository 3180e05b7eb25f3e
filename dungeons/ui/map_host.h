#pragma once
// What the map windows ask of the program around them: the application's floor
// list, the campaign editor's selection, and the other views of a document.
// Without a host the views work alone: no floor is chosen and nothing is told.
class QWidget;
class TDrawDocument;

namespace dungeons {

class MapViewHost {
 public:
  virtual ~MapViewHost() = default;

  // Refills the application's floor list with the floor texts and picks "None".
  virtual void FillFloorList() = 0;
  // The floor picked in the floor list (its position - 1); -1 for "None" or none.
  virtual int ChosenFloor() const = 0;
  // Tells every window that the campaign object was picked on a map
  // (message 1035, lParam the object).
  virtual void SelectCampaignObject(void* object) = 0;
  // Opens the document's line list in a window of its own.
  virtual void OpenLineList(TDrawDocument& doc) = 0;
  // True when the document is shown in a view besides `view`.
  virtual bool HasOtherView(const TDrawDocument& doc, const QWidget* view) const = 0;
};

}  // namespace dungeons
