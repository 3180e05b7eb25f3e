// The drawing view's commands on the map's objects: pen, colour and floor of a
// line, turning and placing things, bringing a line to the front, random
// dungeons, references, labels and the background picture.
#include <QMenu>

#include "campaign/campaign.h"
#include "campaign/reference_choice.h"
#include "dungeons/map_queries.h"
#include "dungeons/random_map.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_host.h"
#include "dungeons/ui/map_view.h"
#include "platform/ui_services.h"
#include "rules/dice.h"

namespace dungeons {

namespace {

using platform::qt::CommandEnabler;

// Description and pattern pairs separated by "|", in the form the platform's open dialog takes;
// the first pair lists every accepted extension.
constexpr const char* kBackgroundFilter =
    "All Graphic Files (*.*)|*.BMP;*.JPG;*.PNG;*.DIB;|JPEG Interchange Format (*.JPG)|*.JPG|"
    "Portable Network Graphic (*.PNG)|*.PNG|Windows Bitmap (*.BMP)|*.BMP|Windows DIB (*.DIB)|*.DIB";

}  // namespace

void TDrawView::RegisterObjectCommands() {
  auto& r = Responses();
  r.OnCommand(CM_MAPPENSIZE, [this] { CmPenSize(); });
  r.OnCommand(CM_MAPPENCOLOR, [this] { CmPenColor(); });
  r.OnCommand(CM_MAPFLOOR, [this] { CmDungeonFloor(); });
  // Each turn id captures its own value, so one CmRotate serves all three, and each is offered
  // only while a thing is selected.
  for (int id : {CM_MAPROTATE90, CM_MAPROTATEBACK90, CM_MAPROTATE180}) {
    r.OnCommand(id, [this, id] { CmRotate(id); });
    r.OnEnable(id, [this](CommandEnabler& ce) { ce.Enable(IsThingSelected()); });
  }
  r.OnCommand(CM_MAPPLACETHING, [this] { CmPlaceThing(); });
  r.OnCommand(CM_MAPBACKGROUND, [this] { CmBackgroundImage(); });
  r.OnCommand(CM_MAPMOVETOTOP, [this] { CmMoveToTop(); });
  r.OnCommand(CM_MAPRANDOMDUNGEON, [this] { CmRandomDungeon(); });
  r.OnCommand(CM_MAPSETUPREFERENCE, [this] { CmSetupReference(); });
  r.OnCommand(CM_MAPEDITLABEL, [this] { CmEditLabel(); });
  for (int id : {CM_MAPMOVETOTOP, CM_MAPEDITLABEL})
    r.OnEnable(id, [this](CommandEnabler& ce) { ce.Enable(IsLineSelected()); });
  // A map whose campaign has closed offers it still, to say why it cannot.
  r.OnEnable(CM_MAPSETUPREFERENCE, [this](CommandEnabler& ce) {
    // Enabled with a line selected and either an open campaign or a kept campaign caption; the
    // caption case lets CmSetupReference explain why nothing can be set.
    ce.Enable(IsLineSelected() && (doc_.campaign || !doc_.campaignCaption.empty()));
  });
}

// A dialog that was cancelled changes nothing: the map's undo keeps the edit before it.
void TDrawView::CmPenSize() {
  // A selected line is edited as a copy: the dialog changes the copy, its bounds are recomputed,
  // and ModifyLine stores it at the line's index as an undoable change.
  if (IsLineSelected()) {
    const int index = LineIndexOfSelected();
    TLine changed = *static_cast<TLine*>(selected_);
    if (!QueryPenSize(changed)) return;
    changed.UpdateBounds();
    doc_.ModifyLine(changed, index);
    return;
  }
  // With no line selected, the chosen size becomes the default for new lines: the working line,
  // the document's penSize (narrowed to 16 bits) and its current line all take it.
  if (!QueryPenSize(workingLine_)) return;
  doc_.penSize = static_cast<std::int16_t>(workingLine_.penSize);
  doc_.currentLine->SetPenSize(doc_.penSize);
}

void TDrawView::CmPenColor() {
  if (IsLineSelected()) {
    const int index = LineIndexOfSelected();
    TLine changed = *static_cast<TLine*>(selected_);
    if (!QueryPenColor(changed)) return;
    doc_.ModifyLine(changed, index);
    return;
  }
  // Without a selection the colour becomes the document's penColor and the current line's pen,
  // with 0 passed as the size.
  if (!QueryPenColor(workingLine_)) return;
  doc_.penColor = workingLine_.penColor;
  doc_.currentLine->SetPen(doc_.penColor, 0);
}

void TDrawView::CmDungeonFloor() {
  if (IsLineSelected()) {
    const int index = LineIndexOfSelected();
    TLine changed = *static_cast<TLine*>(selected_);
    if (!QueryFloor(true, changed)) return;
    changed.UpdateBounds();
    doc_.ModifyLine(changed, index);
    return;
  }
  // No line selected: the thing-type dialog runs on the selected thing, or on the throwaway `none`
  // when there is none; only a real thing, edited in place, marks the map changed and is redrawn.
  auto* thing = IsThingSelected() ? static_cast<TThing*>(selected_) : nullptr;
  TThing none;
  if (!QueryThingType(thing != nullptr, thing ? *thing : none) || !thing) return;
  doc_.SetDirty(true);
  InvalidateObject(*thing);
}

// Turns by whole degrees and wraps around: +90 from 300 gives 390, which is 360 or more, so d -
// 270 = 30; -90 from 45 gives 315; 180 from 90 gives 270. An unknown id changes nothing.
void TDrawView::CmRotate(int id) {
  if (!IsThingSelected()) return;
  auto* thing = static_cast<TThing*>(selected_);
  const TRect before = ThingBox(*thing);
  const int d = AngleToDegrees(thing->angle);
  int n = d;
  switch (id) {
    case CM_MAPROTATE90:
      n = d + 90;
      if (n >= 360) n = d - 270;
      break;
    case CM_MAPROTATEBACK90:
      n = d - 90;
      if (n < 0) n = d + 270;
      break;
    case CM_MAPROTATE180:
      n = d - 180;
      if (n < 0) n = d + 180;
      break;
    default:
      return;
  }
  thing->angle = DegreesToAngle(n);
  ThingTurned(*thing, before);
}

// The old place is repainted grown by 10 units and the thing redrawn at its new bounds, so no
// trace is left where it lay.
void TDrawView::ThingTurned(TThing& thing, const TRect& before) {
  thing.UpdateBounds();
  // A turned thing is a change of the map like any other.
  doc_.SetDirty(true);
  TRect old = before;
  old.Inflate(10);
  RepaintRect(old);
  InvalidateObject(thing);
}

void TDrawView::CmFractalize() {
  // A selected thing also gets a random angle from RollDice(1, 360); the fractal setting for new
  // boxes, lines and polygons flips in every case.
  if (selected_ && selected_->isThing && !IsLineSelected()) {
    auto* thing = static_cast<TThing*>(selected_);
    const TRect before = ThingBox(*thing);
    thing->angle = DegreesToAngle(RollDice(1, 360));
    ThingTurned(*thing, before);
  }
  fractalize_ = !fractalize_;
}

// The new 20 by 20 door goes at the window's top-left map point, or at the selected line's
// top-left corner, where it takes that line's room number instead of -1.
void TDrawView::CmPlaceThing() {
  TThing thing;
  thing.type = kThingDoor;
  thing.width = 20;
  thing.height = 20;
  thing.roomNumber = -1;
  thing.side = 0;
  TPoint position = ScrollOrigin();
  if (IsLineSelected()) {
    const auto* line = static_cast<TLine*>(selected_);
    position = {line->bounds.left, line->bounds.top};
    thing.roomNumber = line->roomNumber;
  }
  thing.SetPosition(position);
  thing.UpdateBounds();
  doc_.AddThing(thing);
  // AddThing appends, so the placed thing is the last in the list.
  if (TThing* placed = doc_.GetThing(doc_.ThingCount() - 1)) InvalidateObject(*placed);
}

void TDrawView::CmMoveToTop() {
  // Only a line can go to the front of the lines.
  const int index = LineIndexOfSelected();
  // Only when GetLine finds a line at the index; 0x7FFFFFFF means nothing suitable is selected.
  // The pointer is cleared without DropSelection before the lines are reordered.
  if (doc_.GetLine(index)) {
    selected_ = nullptr;
    selectionIsLine_ = selectionIsThing_ = false;
    doc_.BringLineToFront(index);
  }
  // Selects the line now at index 0; SelectLine ignores null when the map has no lines.
  SelectLine(doc_.GetLine(0));
}

void TDrawView::CmRandomDungeon() {
  TPoint topLeft{0, 0};
  // The dungeon fills the whole page, or, with a line selected, the bounds of that line, which it
  // replaces.
  TPoint bottomRight{doc_.pageWidth, doc_.pageHeight};
  const bool inLine = IsLineSelected();
  // Replacing a whole drawing is asked first; a selected line shows where the dungeon goes instead.
  if (!inLine && doc_.LineCount() > 0 &&
      platform::Ui().MessageBox("Random Dungeon replaces everything drawn on this map.\r\n"
                                "(To fill only one area, select a line around it first.)\r\n\r\n"
                                "Replace the whole map?",
                                "Random Dungeon", platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
    return;
  // The whole map before the dungeon is the undo record: Undo brings it back.
  const int index = inLine ? LineIndexOfSelected() : -1;
  if (inLine) {
    const TRect bounds = selected_->bounds;
    topLeft = {bounds.left, bounds.top};
    bottomRight = {bounds.right, bounds.bottom};
    // The removed line is not touched again.
    selected_ = nullptr;
    selectionIsLine_ = selectionIsThing_ = false;
  } else {
    ClearSelection();
  }
  // Taken before any line or thing is removed, so the record holds the map as it was.
  doc_.KeepWholeMapForUndo();
  if (inLine) {
    doc_.lines.erase(doc_.lines.begin() + index);
    doc_.NotifyViews(vnMapDelete, index);
  } else {
    doc_.lines.clear();
    doc_.things.clear();
  }
  // Only the right and bottom of gMapExtent are put back after generation; its left and top keep
  // what GenerateRandomDungeon leaves.
  const TRect saved = gMapExtent;
  GenerateRandomDungeon(doc_, topLeft, bottomRight, gridStep_, 65, 30, 70);
  gMapExtent.right = saved.right;
  gMapExtent.bottom = saved.bottom;
  // The new dungeon is a change of the map: it asks to be saved, and every view shows it.
  doc_.SetDirty(true);
  doc_.NotifyViews(vnMapRevert, 1);
  RepaintAll();
}

void TDrawView::CmSetupReference() {
  if (!IsLineSelected()) return;
  // Without an open campaign only the closed campaign's name can be reported; with no caption
  // either, it returns silently.
  if (!doc_.campaign) {
    if (!doc_.campaignCaption.empty())
      platform::Ui().MessageBox("The campaign \"" + doc_.campaignCaption +
                                    "\" is closed.\r\nOpen it and send this dungeon to the map again to set up "
                                    "references.",
                                "Setup Reference", platform::MB_OK | platform::MB_ICONINFORMATION);
    return;
  }
  RGCampaignReference reference;
  EditReference(reference, *doc_.campaign);
  // A kind of zero or less leaves the line unchanged; otherwise the copy takes kind, link and
  // group and is stored through ModifyLine.
  if (reference.kind <= 0) return;
  const int index = LineIndexOfSelected();
  TLine changed = *static_cast<TLine*>(selected_);
  changed.SetReference(reference.kind, reference.link, reference.group);
  doc_.ModifyLine(changed, index);
}

void TDrawView::CmEditLabel() {
  if (!IsLineSelected()) return;
  std::string text;
  // A cancelled or empty entry keeps the old label; while anything is selected, its bounds are
  // repainted either way.
  if (platform::Ui().InputText("Label", "Enter Reference Label:", text, 30) && !text.empty()) {
    const int index = LineIndexOfSelected();
    TLine changed = *static_cast<TLine*>(selected_);
    changed.label = text;
    doc_.ModifyLine(changed, index);
  }
  if (selected_) RepaintRect(selected_->bounds);
}

void TDrawView::NotifyReference() {
  if (!doc_.campaign || !IsLineSelected() || !host_) return;
  const auto* line = static_cast<TLine*>(selected_);
  if (!line->reference) return;
  const RGReferenceTarget target = line->reference->Resolve(*doc_.campaign);
  // The first of dungeon, room, group and encounter that is set goes to the host, else the table;
  // a null result sends nothing.
  void* object = target.dungeon ? static_cast<void*>(target.dungeon)
                 : target.room   ? static_cast<void*>(target.room)
                 : target.group  ? static_cast<void*>(target.group)
                 : target.encounter ? static_cast<void*>(target.encounter)
                                    : static_cast<void*>(target.table);
  if (object) host_->SelectCampaignObject(object);
}

void TDrawView::CmBackgroundImage() {
  platform::FileDialogData data;
  data.filter = kBackgroundFilter;
  data.defaultExt = "png";
  if (!platform::Ui().OpenFileDialog(data) || data.fileName.empty()) return;
  // The picture's path is kept with the map and shown in the caption.
  doc_.SetBackground(data.fileName);
  doc_.SetDirty(true);
  UpdateCaption();
  RepaintAll();
}

}  // namespace dungeons
