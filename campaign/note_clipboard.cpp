// Copy and paste of notes in the editor tree.
#include "campaign/note_clipboard.h"

#include <cstddef>

#include "campaign/tree_commands.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

// The note is looked up by address in the owner's list, so only a note that is itself an element
// there is copied with its collection; otherwise, or with no owner, just the note is copied and
// Owner() stays null.
void RGNoteClipboard::Copy(const RGDungeonNote& note, const RGDungeonNotes* owner) {
  Clear();
  if (owner) {
    for (std::size_t i = 0; i < owner->Notes.size(); ++i)
      if (&owner->Notes[i] == &note) position_ = static_cast<int>(i);
  }
  if (position_ >= 0) {
    // The whole collection is deep-copied so the note's children come along, and position_ locates
    // the note inside that copy.
    owner_ = std::make_unique<RGDungeonNotes>(*owner);
  } else {
    loose_ = std::make_unique<RGDungeonNote>(note);
  }
}

void RGNoteClipboard::Clear() {
  owner_.reset();
  loose_.reset();
  position_ = -1;
}

RGDungeonNote* RGNoteClipboard::Note() {
  // position_ is checked against the copy's count before use; after Clear both pointers are empty
  // and the result is null.
  if (owner_ && position_ >= 0 && position_ < owner_->Count()) return &(*owner_)[static_cast<std::size_t>(position_)];
  return loose_.get();
}

RGNoteClipboard& NoteClipboard() {
  // Made on first use and kept until the program ends, so every window shares it.
  static RGNoteClipboard clipboard;
  return clipboard;
}

bool RGCampaignTree::RefillNoteItem(RGTreeItem* noteItem, bool select) {
  auto* note = static_cast<RGDungeonNote*>(RGEditorTree::GetNodeObject(noteItem));
  if (RGEditorTree::GetNodeKind(noteItem) != NK_NOTE || !note) return false;
  if (!Tree.DeleteChildren(noteItem)) return false;
  const int index = RGEditorTree::GetNodeIndex(noteItem);
  if (!IsNone(note->Chart)) Insert(noteItem, note, NK_CHART_REFERENCE, note->Chart, 26, 26, index);
  RGTreeItem* last = note->GetChildCount() > 0 ? AddNoteItems(note->Children.get(), noteItem, 0) : nullptr;
  if (select) Tree.Select(last ? last : noteItem);
  return true;
}

namespace {

void NoteBox(const char* text, const char* caption = "") { platform::Ui().MessageBox(text, caption, platform::MB_OK); }

}  // namespace

void RGTreeCommands::CmCopyNote() {
  RGDungeonNote* note = editedNote ? editedNote() : nullptr;
  if (!note || !tree_.Config) return;
  // The note's own record of its collection, or else the collection of the
  // selected item that stands for it.
  const RGDungeonNotes* owner = note->Owner;
  RGTreeItem* selected = tree_.Tree.Selected();
  if (!owner && RGEditorTree::GetNodeKind(selected) == NK_NOTE && RGEditorTree::GetNodeObject(selected) == note)
    owner = NoteCollectionOfItem(selected);
  NoteClipboard().Copy(*note, owner);
  // The configuration keeps a pointer into the clipboard's copy; CmPasteNote pastes only while the
  // two still agree.
  tree_.Config->CopiedNote = NoteClipboard().Note();
}

void RGTreeCommands::CmPasteNote() {
  const CommandScope scope(*this);
  if (!tree_.Config) return;
  TConfigData& config = *tree_.Config;
  RGNoteClipboard& clipboard = NoteClipboard();
  // The configuration forgets the note when it is emptied; the clipboard then holds nothing.
  RGDungeonNote* remembered = clipboard.Note();
  if (!remembered || config.CopiedNote != remembered) {
    NoteBox("Nothing to paste.");
    return;
  }
  RGDungeonNotes* owner = clipboard.Owner();
  // A note copied without a collection leaves Owner() null, so it can't be pasted.
  if (!owner) {
    NoteBox("No valid parent notes.");
    return;
  }
  RGTreeItem* item = tree_.Tree.Selected();
  RGNodeData* data = RGEditorTree::GetNodeData(item);
  if (!data) return;
  if (data->kind == NK_NOTE_GROUP) {
    auto* target = static_cast<RGDungeonNotes*>(data->object);
    if (!target) {
      NoteBox("Note location error.");
      return;
    }
    owner->ClearWritten();
    // Adding may move the notes the other items of the group point at: the
    // group's items are all made again.
    ReleasePages();
    target->PasteTree(*owner, *remembered, "", "");
    // Pasting into a group leaves the clipboard as it is, so the same note can be pasted again.
    tree_.FillNotes(target, item, 0, true);
    MarkConfigChanged();
    return;
  }
  if (data->kind != NK_NOTE) {
    NoteBox("Note location error.");
    return;
  }
  RGDungeonNotes* notes = NoteCollectionOfItem(item);
  if (!notes || data->index < 0 || data->index >= notes->Count()) {
    NoteBox("Note location error.");
    return;
  }
  RGDungeonNote& target = (*notes)[static_cast<std::size_t>(data->index)];
  if (platform::EqualsNoCase(target.Title, remembered->Title)) {
    NoteBox("Please do not paste a note into itself.", "Note placement");
    return;
  }
  // A note with no parent is grouped under its own title: Parent none and Title "Keys" give
  // "Keys".
  std::string group = IsNone(remembered->Parent) ? remembered->Title : remembered->Parent;
  if (group.empty()) group = "None";
  const std::string title = remembered->Title;
  // The copy is changed, not the clipboard's note; it goes under the target and is grouped as the
  // target's effective parent.
  RGDungeonNote copy(*remembered);
  copy.Parent = target.Title;
  copy.Group = target.EffectiveParent();
  owner->ClearWritten();
  ReleasePages();
  target.ChildNotes().PasteTree(*owner, copy, title, group);
  tree_.RefillNoteItem(item, true);
  // Pasting under a note empties both the clipboard and the configuration's pointer, so the next
  // paste finds nothing.
  clipboard.Clear();
  config.CopiedNote = nullptr;
  MarkConfigChanged();
}
