#pragma once
// Edits of a note that reach beyond the note itself.
#include <string_view>

class RGDungeonNotes;

// After a note of the collection was renamed from `oldTitle` to `newTitle`:
// every other note of the collection (by its own title) whose parent or group
// title is the old one (ignoring case) names the new one instead.
void RenameReferences(RGDungeonNotes& owner, std::string_view oldTitle, std::string_view newTitle);
