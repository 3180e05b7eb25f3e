/*
 * Builds the one-line texts shown beside the chargen number fields from an RGCharGen; each
 * function only reads the settings and returns an empty string when there is nothing to show.
 */
#include "chargen/chargen_preview.h"

#include "chargen/chargen_settings.h"
#include "rules/text_utils.h"

std::string ChargenRollText(const RGCharGen& settings) {
  // A zero or positive modifier gets a "+" before it, while a negative one prints its own minus: 3
  // dice of 6 with -1 gives "3d6-1", and with 0 gives "3d6+0".
  return FormatToString("You will roll: %dd%d%s%d", settings.NumDice, settings.DieSize,
                        settings.Modifier >= 0 ? "+" : "", settings.Modifier);
}

std::string ChargenRerollText(const RGCharGen& settings) {
  const bool low = settings.MinRoll > 0;
  // A maximum at or above the die size can never be exceeded, so it is not shown.
  const bool high = settings.MaxRoll > 0 && settings.MaxRoll < settings.DieSize;
  if (low && high)
    return FormatToString("Rerolling if less than %d or greater than %d", settings.MinRoll, settings.MaxRoll);
  if (low) return FormatToString("Rerolling if less than %d", settings.MinRoll);
  if (high) return FormatToString("Rerolling if greater than %d", settings.MaxRoll);
  return {};
}

std::string ChargenDiscardText(const RGCharGen& settings) {
  if (settings.Discards == 1) return "Discard the lowest";
  if (settings.Discards >= 2) return FormatToString("Discard the %d lowest", settings.Discards);
  return {};
}

std::string ChargenFeatLevelText(const RGCharGen& settings, int level) {
  std::string feats = "--";
  if (level == 1) {
    // Wide: the base feats come from a file and the window only holds them to 0..20 once opened.
    const long long count = static_cast<long long>(settings.BaseFeats) + (settings.IsFeatLevel(1) ? 1 : 0);
    if (count == 1) feats = "Feat";
    else if (count > 1) feats = FormatToString("Feat (x%2lld)", count);
  } else if (settings.IsFeatLevel(level)) {
    feats = "Feat";
  }
  return FormatToString("L%2d: %s", level, feats.c_str());
}
