#include "campaign/note_editing.h"

#include <string>

#include "platform/case_fold.h"
#include "rules/notes.h"

void RenameReferences(RGDungeonNotes& owner, std::string_view oldTitle, std::string_view newTitle) {
  for (RGDungeonNote& note : owner) {
    // The renamed note itself still carries the old title when this runs.
    if (note.Title == oldTitle) continue;
    if (platform::EqualsNoCase(note.Parent, oldTitle)) note.Parent = std::string(newTitle);
    if (platform::EqualsNoCase(note.Group, oldTitle)) note.Group = std::string(newTitle);
  }
}
