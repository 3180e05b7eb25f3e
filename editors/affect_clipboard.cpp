/*
 * Puts copies of affects on the configuration's clipboard under one of two kinds, one affect or an
 * affect list, and appends copies back to a list on paste. The paste path reads through a pointer
 * it holds itself, so the append never depends on the clipboard slot staying put.
 */
#include "editors/affect_clipboard.h"

#include <memory>

#include "character/affects.h"
#include "rules/config_data.h"

void CopyAffectsToClipboard(TConfigData& config, const std::vector<const RGAffect*>& affects) {
  auto copy = std::make_shared<RGAffects>();
  copy->Name = "None";
  for (const RGAffect* affect : affects)
    if (affect) copy->Add(*affect);
  config.SetClipboard(CLIP_AFFECTS, std::move(copy));
}

void CopyAllAffectsToClipboard(TConfigData& config, const RGAffects& list) {
  config.SetClipboard(CLIP_AFFECTS, std::make_shared<RGAffects>(list));
}

bool CutAffectToClipboard(TConfigData& config, RGAffects& list, int position) {
  if (position < 0 || position >= list.Count()) return false;
  // The copy is taken before RemoveAt; taken after, it would read whatever affect then sits at
  // that position, or read past the list's end.
  auto cut = std::make_shared<RGAffect>(list[static_cast<std::size_t>(position)]);
  list.RemoveAt(position);
  config.SetClipboard(CLIP_AFFECT, std::move(cut));
  return true;
}

bool ClipboardHoldsAffects(const TConfigData& config) {
  return config.ClipboardItem && (config.ClipboardKind == CLIP_AFFECT || config.ClipboardKind == CLIP_AFFECTS);
}

bool PasteAffectsFromClipboard(const TConfigData& config, RGAffects& list) {
  if (!ClipboardHoldsAffects(config)) return false;
  // The clipboard keeps its own object while the list grows: pasting a list into
  // itself, or twice, copies from a list that nothing else changes.
  std::shared_ptr<void> held = config.ClipboardItem;
  if (config.ClipboardKind == CLIP_AFFECT)
    list.Add(*static_cast<const RGAffect*>(held.get()));
  else
    list.Append(*static_cast<const RGAffects*>(held.get()));
  return true;
}
