// Feeds arbitrary bytes to the encounter table, encounter, character list and
// list generator text blocks, then rolls, rates and exports what was read
// (against a creature database whose records take damaged values from the
// data) and checks that writing and reading again settles on the same text
// (from the second writing on: the first may still drop what no block can hold,
// such as a carriage return ending a line).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "chargen/character_lists.h"
#include "chargen/list_generators.h"
#include "creatures/creature_source.h"
#include "creatures/encounter_tables.h"
#include "creatures/encounters.h"
#include "creatures/monster_stats.h"
#include "platform/random.h"
#include "platform/tagged_reader.h"
#include "fuzz/saved_text.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {

// Knows every creature whose name starts with a letter before 'n'; its record
// takes the numbers of the line asking for it.
class FuzzCreatures : public ICreatureSource {
 public:
  bool SelectByName(std::string_view name) override {
    if (name.empty() || name[0] >= 'n') return false;
    has = true;
    record.name = name;
    return true;
  }
  RGMonsterStats* CurrentRecord() override { return has ? &record : nullptr; }
  CreatureCharacterFacts BuildCurrentCharacter() override {
    return {record.naturalArmor, "{a}", "\\b", "", "x", "1d8}", std::array{record.fortSave, -1, 0}, "{N", "\\", ""};
  }
  std::optional<std::string> PickMonster(const void*, std::string_view, const RGClimateTerrains*, bool,
                                         std::string_view name) override {
    return std::string(name);
  }

  // Damaged values for the next look-ups, taken from a monster line.
  void Shape(const MonsterData& line) {
    record.challengeRating = line.challengeRating;
    record.creatureType = line.diceCount;
    record.size = line.diceSides;
    record.alignment = line.modifier;
    // Hit dice stay small here so that many lines of many creatures run fast.
    record.hitDiceCode = std::clamp(line.number, -2, 6);
    record.hitDieSize = line.modifier;
    record.abilities.fill(line.diceSides);
    record.coinsFactor = 0;
    record.goodsFactor = 0;
    record.itemsFactor = 0;
  }

  RGMonsterStats record;
  bool has = false;
};

template <class Block>
std::string TextOf(const Block& block) {
  std::ostringstream out;
  block.WriteText(out);
  return out.str();
}

// Reads a written block back after its opening line, with the CR LF line ends a
// saved file has (so a CR that ends a text survives, as it does in a file).
template <class Block>
Block Reread(const std::string& text) {
  platform::TaggedReader in(AsSavedText(text));
  in.ReadLine(1024);
  Block block;
  block.ReadText(in);
  return block;
}

void Exercise(EncounterData& encounter, FuzzCreatures& creatures) {
  encounter.ComputeEncounterLevel();
  for (const auto& line : encounter.monsters) line.EncounterLevel();
  if (!encounter.monsters.empty()) creatures.Shape(encounter.monsters.front());
  std::string rtf;
  encounter.rolled = true;
  encounter.WriteRtf(rtf);
  encounter.RollMonsterNumbers(encounter.weight, encounter.role);
  encounter.AddNewMonster().PickMonster(nullptr, encounter.encounterLevel, encounter.environment, false);
  encounter.RollTreasure();
}

void CheckSettles(const std::string& first, const std::string& second) {
  if (first == second) return;
  std::fputs("second write:\n", stderr);
  std::fwrite(first.data(), 1, first.size(), stderr);
  std::fputs("\nthird write:\n", stderr);
  std::fwrite(second.data(), 1, second.size(), stderr);
  std::fputs("\n", stderr);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = [] {
    gConfigData = new TConfigData;
    gConfigData->ClimateTerrains.AddDefaults();
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->AlignmentAbbrevs = {"LG", "NG", "CG"};
    return gConfigData;
  }();
  static FuzzCreatures creatures;
  SetLoadedCreatureSource(&creatures);
  creatures.has = false;
  config->CurrentCreature = nullptr;
  platform::SeedRandom(1);

  std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  std::string line;
  int rounds = 0;
  while (in.ReadLine(line, 1024) && ++rounds < 1000) {
    if (IsExactTag(line, "<encounter table>")) {
      RGEncounterTable table;
      table.ReadText(in);
      const std::string first = TextOf(table);
      RGEncounterTable back = Reread<RGEncounterTable>(first);
      const std::string second = TextOf(back);
      CheckSettles(second, TextOf(Reread<RGEncounterTable>(second)));
      table.RollEncounter();
      table.diceSize = std::clamp(table.diceSize, -10, 1000);
      table.FitToDice();
      for (auto& entry : table.entries) Exercise(entry, creatures);
      config->EncounterTables.push_back(std::move(table));
      config->RollEncounterTableByLevel(back.encounterLevel);
      config->CopyEncounterTableById(back.encounterLevel);
    } else if (IsExactTag(line, "<encounter>")) {
      EncounterData encounter;
      encounter.ReadText(in);
      const std::string second = TextOf(Reread<EncounterData>(TextOf(encounter)));
      CheckSettles(second, TextOf(Reread<EncounterData>(second)));
      Exercise(encounter, creatures);
    } else if (IsExactTag(line, "<character list collection>")) {
      RGCharListCollection lists;
      lists.ReadText(in);
      const std::string second = TextOf(Reread<RGCharListCollection>(TextOf(lists)));
      CheckSettles(second, TextOf(Reread<RGCharListCollection>(second)));
      for (const auto& list : lists.lists) {
        list.FindEntry(list.name);
        for (const auto& entry : list.entries) CharacterFileStem(entry.name);
      }
    } else if (IsExactTag(line, "<list gen>")) {
      RGListGen gen;
      gen.ReadText(in);
      const std::string second = TextOf(Reread<RGListGen>(TextOf(gen)));
      CheckSettles(second, TextOf(Reread<RGListGen>(second)));
      config->ListGens.Add(gen);
      config->DuplicateListGen(0, gen.category);
      config->RebuildListGenCategories(true);
    }
  }
  config->EncounterTables.clear();
  config->ListGens.Clear();
  config->CurrentCreature = nullptr;
  SetLoadedCreatureSource(nullptr);
  return 0;
}
