/*
 * Compares each rolled encounter line that keeps a creature with the creature file's record of the
 * same name, and words the differences for the user. KeptCreatureChanges reads both through the
 * loaded creature source, whose current record each select call moves, so the kept creature and
 * the file's creature must be read one after the other. NewKeptCreatureChanges filters those texts
 * against the ones already told, and TellKeptCreatureChanges shows them in one message box.
 * KeepsCreatures asks only the encounter data, so it can answer before any creature file is open.
 */
#include "creatures/kept_creatures.h"

#include <algorithm>
#include <optional>

#include "creatures/creature_source.h"
#include "creatures/encounters.h"
#include "creatures/monster_stats.h"
#include "platform/ui_services.h"

namespace {

constexpr std::size_t kMostChangesShown = 10;

// The figures a kept creature and the file's are told apart by.
struct ShownFigures {
  std::string hitDice;
  int challengeRating = -1;
  bool operator==(const ShownFigures&) const = default;
  std::string Text() const { return "HD " + hitDice + " and CR " + ChallengeRatingText(challengeRating); }
};

// Reads whatever record the source selected last, so the caller must select first; empty when
// nothing is selected.
std::optional<ShownFigures> CurrentFigures(ICreatureSource& source) {
  const RGMonsterStats* record = source.CurrentRecord();
  if (!record) return std::nullopt;
  return ShownFigures{record->HitDiceText(), record->challengeRating};
}

}  // namespace

std::vector<std::string> KeptCreatureChanges(const std::vector<PlacedEncounter>& encounters) {
  std::vector<std::string> changes;
  ICreatureSource* source = LoadedCreatureSource();
  if (!source) return changes;
  for (const PlacedEncounter& placed : encounters) {
    if (!placed.encounter) continue;
    for (const MonsterData& line : placed.encounter->monsters) {
      // Lines with no creature rolled (number below 1) or nothing kept are skipped; the kept
      // creature must be selected before CurrentFigures, which reads the source's current record.
      if (line.number < 1 || line.keptCreature.empty() || !line.SelectShownCreature(*source)) continue;
      const std::optional<ShownFigures> kept = CurrentFigures(*source);
      // Selecting by name replaces the current record, so the kept figures must already be copied
      // out; a name the file no longer holds gives no change line.
      if (!kept || !source->SelectByName(line.name)) continue;
      const std::optional<ShownFigures> now = CurrentFigures(*source);
      // Only a different hit dice text or challenge rating counts; other edits of the file's
      // creature go untold.
      if (!now || *now == *kept) continue;
      changes.push_back(line.name + " in " + placed.place + ": rolled with " + kept->Text() +
                        "; the creature file now has " + now->Text() + ".");
    }
  }
  return changes;
}

std::vector<std::string> NewKeptCreatureChanges(const std::vector<PlacedEncounter>& encounters,
                                                std::vector<std::string>& told) {
  std::vector<std::string> changes;
  for (std::string& change : KeptCreatureChanges(encounters)) {
    // Texts are matched whole, so the same creature in the same place, changed again to other
    // figures, is told once more.
    if (std::find(told.begin(), told.end(), change) != told.end()) continue;
    told.push_back(change);
    changes.push_back(std::move(change));
  }
  return changes;
}

bool KeepsCreatures(const std::vector<PlacedEncounter>& encounters) {
  return std::any_of(encounters.begin(), encounters.end(), [](const PlacedEncounter& placed) {
    return placed.encounter && std::any_of(placed.encounter->monsters.begin(), placed.encounter->monsters.end(),
                                           [](const MonsterData& line) {
                                             return line.number > 0 && !line.keptCreature.empty();
                                           });
  });
}

void TellKeptCreatureChanges(std::string_view owner, const std::vector<std::string>& changes) {
  if (changes.empty()) return;
  std::string text = "The encounters of " + std::string(owner) +
                     " keep the creatures they were rolled for, with the hit points rolled on them. The creature "
                     "file holds these creatures with other figures now:\r\n";
  for (std::size_t i = 0; i < changes.size() && i < kMostChangesShown; ++i) text += "\r\n" + changes[i];
  if (changes.size() > kMostChangesShown)
    text += "\r\nand " + std::to_string(changes.size() - kMostChangesShown) + " more.";
  text += "\r\n\r\nRoll an encounter again to meet its creatures as the creature file has them now.";
  platform::Ui().MessageBox(text, "Encounters Keep Their Creatures", platform::MB_OK | platform::MB_ICONINFORMATION);
}
