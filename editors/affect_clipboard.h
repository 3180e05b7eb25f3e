#pragma once
// The affects' share of the configuration's one editor clipboard: copies go in,
// copies come out, so no list ever points into another list's affects.
#include <vector>

class RGAffects;
class TConfigData;
struct RGAffect;

// A new list named "None" holding copies (pick lists included) of the affects
// given, in that order, replaces the clipboard's content (kind "affect list").
void CopyAffectsToClipboard(TConfigData& config, const std::vector<const RGAffect*>& affects);
// A copy of the whole list goes to the clipboard (kind "affect list").
void CopyAllAffectsToClipboard(TConfigData& config, const RGAffects& list);
// The affect at the position goes to the clipboard (kind "one affect") and leaves
// the list; false, with nothing changed, for a position outside the list.
bool CutAffectToClipboard(TConfigData& config, RGAffects& list, int position);
// Whether the clipboard holds one affect or an affect list.
bool ClipboardHoldsAffects(const TConfigData& config);
// Appends copies of the clipboard's affect or affects to the list; false when
// the clipboard holds none.
bool PasteAffectsFromClipboard(const TConfigData& config, RGAffects& list);
