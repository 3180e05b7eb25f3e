#pragma once
// Saving a map document from its windows, and the question a changed map asks
// before its window closes.
class TDrawDocument;

namespace dungeons {

// Saves the map to its file; to a file the user chooses when it has none or
// `choose` is set. False when the user cancelled or the file could not be
// written (said in a box); the map then stays changed.
bool SaveMapDocument(TDrawDocument& doc, bool choose);

// A changed map asks "Do you wish to save it now?": Yes saves it (a failed save
// keeps the window open), No lets it go unsaved, Cancel keeps it open and changed.
bool CanCloseMap(TDrawDocument& doc);

}  // namespace dungeons
