/*
 * Fills dungeon rooms with random contents. A d100 contents roll decides whether a room has a
 * monster, features, treasure and a trap, and each part is then drawn from the dungeon's or the
 * configuration's tables. Feature and monster slots hold d100 rolls or name indexes, with -1
 * meaning empty. Encounter levels come from the room level through a banded d100 table, and the
 * lowest and highest results of that table bound the trap rating. Changing a room's level
 * afterwards keeps its treasure's level and find DC in step.
 */
#include "dungeons/room.h"

#include <algorithm>
#include <climits>

#include "dungeons/dungeon.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/text_utils.h"

// A name's position is the index that AddMajorFeatureByName stores and MajorFeatureName reads
// back.
const std::array<std::string_view, kFeatureNameCount> MajorFeatureNames = {
    "Nothing", "Alcove", "Altar", "Arch", "Arrow Slit (wall) / Murder Hole (ceiling)", "Balcony", "Barrel", "Bed",
    "Bench", "Bookcase", "Brazier", "Cage", "Caldron", "Carpet", "Carving", "Casket", "Catwalk", "Chair",
    "Chandelier", "Charcoal Bin", "Chasm", "Chest", "Chest of drawers", "Chute", "Coat rack", "Collapsed wall",
    "Crate", "Cupboard", "Curtain", "Divan", "Dome", "Door (broken)", "Dung heap", "Evil Symbol", "Fallen Stones",
    "Firepit", "Fireplace", "Font", "Forge", "Fountain", "Furniture", "Furniture (broken)", "Gong", "Hay (pile)",
    "Hole", "Hole (blasted)", "Idol", "Iron bars", "Iron maiden", "Kiln", "Ladder", "Ledge", "Loom",
    "Loose Masonry", "Manacles", "Manger", "Mosaic", "Mound of rubble", "Oven", "Overhang", "Painting",
    "Partialy collapsed ceiling", "Pedestal", "Peephole", "Pillar", "Pillory", "Pit (shallow)", "Platform", "Pool",
    "Portcullis", "Rack", "Ramp", "Recess", "Relief", "Sconce", "Screen", "Shaft", "Shelf", "Shrine",
    "Spinning Wheel", "Stall or pen", "Statue", "Statue (toppled)", "Steps", "Stool", "Stuffed beast",
    "Sunken area", "Table (large)", "Table (small)", "Tapestry", "Throne", "Trash (pile)", "Tripod", "Trough", "Tub",
    "Wall basin", "Wardrobe", "Weapon Rack", "Well", "Winch and pulley", "Workbench",
};

const std::array<std::string_view, kFeatureNameCount> MinorFeatureNames = {
    "Nothing", "Anvil", "Ash", "Backpack", "Bale (straw)", "Bellows", "Belt", "Bits of fur", "Blanket",
    "Bloodstain", "Bones (humanoid)", "Bones (non-humanoid)", "Books", "Boots", "Bottle", "Box", "Branding iron",
    "Broken glass", "Bucket", "Candle", "Candelabra", "Cards (playing cards)", "Chains", "Claw marks", "Cleaver",
    "Clothing", "Cobwebs", "Cold spot", "Corpse (adventurer)", "Corpse (monster)", "Cracks", "Dice",
    "Discarded weapons", "Dishes", "Dripping water", "Drum", "Dust", "Engraving", "Equipment (broken)",
    "Equipment (usable)", "Flask", "Flint and Tinder", "Foodstuffs (spoiled)", "Foodstuffs (edible)", "Fungus",
    "Grinder", "Hook", "Horn", "Hourglass", "Insects", "Jar", "Keg", "Key", "Lamp", "Lantern", "Markings", "Mold",
    "Mud", "Mug", "Musical instrument", "Mysterious stain", "Nest (animal)", "Odor (unidentifiable)", "Oil (fuel)",
    "Oil (Scented)", "Paint", "Paper", "Pillows", "Pipe (smoking pipe)", "Pole", "Pot", "Pottery shard", "Pouch",
    "Puddle (water)", "Rags", "Razor", "Rivulet", "Ropes", "Runes", "Sack", "Scattered stones", "Scorch Marks",
    "Scroll (nonmagical)", "Scroll case (empty)", "Skull", "Slime", "Sound (unexplained)", "Spices", "Spike",
    "Teeth", "Tongs", "Tools", "Torch (stub)", "Tray", "Trophy", "Twine", "Urn", "Utensils", "Whetstone",
    "Wood (scraps)", "Words (scrawled)",
};

namespace {

// Case-insensitive and first match wins; empty or unknown names give -1.
int FindFeature(const std::array<std::string_view, kFeatureNameCount>& table, std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kFeatureNameCount; ++i)
    if (platform::EqualsNoCase(table[static_cast<std::size_t>(i)], name)) return i;
  return -1;
}

std::string_view FeatureName(const std::array<std::string_view, kFeatureNameCount>& table, int index) {
  // Out-of-range indexes, including -1, give an empty view.
  return index >= 0 && index < kFeatureNameCount ? table[static_cast<std::size_t>(index)] : std::string_view();
}

void RollSlots(int* slots, int slotCount, int count) {
  // The first count slots each get a d100 roll and the rest become -1; a count of 0 empties them
  // all.
  for (int i = 0; i < slotCount; ++i) slots[i] = i < count ? RollDice(1, 100) : -1;
}

// Writes into the first empty slot; if none is free, nothing changes, and an unknown name (-1)
// leaves the slots as they were.
void AddByIndex(std::array<int, DungeonRoom::kFeatureSlots>& slots, int index) {
  for (int& slot : slots)
    if (slot == -1) {
      slot = index;
      return;
    }
}

// Clamps rather than wraps when narrowing to int.
int ClampWide(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

int FindMajorFeature(std::string_view name) { return FindFeature(MajorFeatureNames, name); }
int FindMinorFeature(std::string_view name) { return FindFeature(MinorFeatureNames, name); }
std::string_view MajorFeatureName(int index) { return FeatureName(MajorFeatureNames, index); }
std::string_view MinorFeatureName(int index) { return FeatureName(MinorFeatureNames, index); }

// Example: level 10 gives 6 for rolls 1..5, 7 for 6..10, 8 for 11..20, 9 for 21..30, 10 for
// 31..70, 11 for 71..80, 12 for 81..90 and 13 above. Low levels bottom out at 1 or 2, and levels
// 18..20 are capped at 19 or 20.
int DungeonEncounterLevel(int roll, int level) {
  const long long l = level;
  // Rows below the room's level: levels up to the drop give 1, the next level 2.
  auto below = [l](int drop) -> long long {
    // Example for drop 4: levels 1..4 give 1, and levels 5 and 6 both give 2.
    if (l <= drop) return 1;
    if (l == drop + 1) return 2;
    return l - drop;
  };
  long long el;
  if (roll <= 5)
    el = below(4);
  else if (roll <= 10)
    el = below(3);
  else if (roll <= 20)
    el = below(2);
  else if (roll <= 30)
    el = below(1);
  else if (roll <= 70)
    el = l;
  else if (roll <= 80)
    el = (l == 19 || l == 20) ? 19 : l + 1;
  else if (roll <= 90)
    el = l == 1 ? 2 : (l == 19 || l == 20) ? 20 : l + 2;
  else
    el = l == 1 ? 3 : (l >= 18 && l <= 20) ? 20 : l + 3;
  return ClampWide(el);
}

// Rolls 1..18 give a monster only, 19..44 a monster with features, 51..76 features only, and 83 or
// more nothing; the single rolls in between pick the other mixes.
RoomContents RoomContentsFor(int roll) {
  // {monster, features, treasure, trap}
  if (roll <= 18) return {true, false, false, false};
  if (roll <= 44) return {true, true, false, false};
  switch (roll) {
    case 45: return {true, false, true, false};
    case 46: return {true, false, false, true};
    case 47: return {true, true, true, false};
    case 48: return {true, true, false, true};
    case 49: return {true, false, true, true};
    case 50: return {true, true, true, true};
    default: break;
  }
  if (roll <= 76) return {false, true, false, false};
  switch (roll) {
    case 77: return {false, true, true, false};
    case 78: return {false, true, false, true};
    case 79: return {false, true, true, true};
    case 80: return {false, false, true, false};
    case 81: return {false, false, true, true};
    case 82: return {false, false, false, true};
    default: return {};
  }
}

// Notes must exist before Clear, which clears them through the pointer.
DungeonRoom::DungeonRoom() : notes(std::make_shared<RGDungeonNotes>()) { Clear(true); }

void DungeonRoom::RollMajorFeatures(int count) { RollSlots(majorFeatures.data(), kFeatureSlots, count); }
void DungeonRoom::RollMinorFeatures(int count) { RollSlots(minorFeatures.data(), kFeatureSlots, count); }
void DungeonRoom::RollMonsters(int count) { RollSlots(monsterRolls.data(), kMonsterRollSlots, count); }

void DungeonRoom::GenerateEncounter() {
  const int el = DungeonEncounterLevel(RollDice(1, 100), level);
  int num = level;
  // Both are 0 when the encounter level equals the room level; otherwise they carry the room and
  // encounter levels to RollDrawnAt.
  int den = el;
  if (el == level) num = den = 0;

  std::unique_ptr<EncounterData> rolled;
  // The dungeon's own table is tried first, with one retry; only then the configuration's table
  // for the encounter level, also with one retry.
  if (dungeon) {
    if (const RGEncounterTable* table = dungeon->EncounterTable()) {
      rolled = table->RollEncounter();
      if (!rolled) rolled = table->RollEncounter();
    }
  }
  if (!rolled && gConfigData) {
    rolled = gConfigData->RollEncounterTableByLevel(el);
    if (!rolled) rolled = gConfigData->RollEncounterTableByLevel(el);
  }
  // With no result, the room's previous encounter is kept.
  if (!rolled) return;

  rolled->RollDrawnAt(level, num, den);
  encounter = *rolled;
  // The room outlives any table of the configuration: it keeps no link to one.
  encounter.environment = nullptr;
}

void DungeonRoom::Generate(int newNumber) {
  number = newNumber;
  // Levels below 1 are raised before anything is rolled.
  if (level < 1) level = 1;
  // One roll decides all four parts. A trap at level 10 is picked with a rating from 6 to 13, the
  // lowest and highest encounter levels.
  const RoomContents contents = RoomContentsFor(RollDice(1, 100));

  // A trap is one more encounter of the room: its rating lies in the band the
  // room's encounter levels are rolled from.
  if (contents.trap && gConfigData)
    if (const RGTrap* picked = gConfigData->Traps.PickRandom(DungeonEncounterLevel(1, level),
                                                             DungeonEncounterLevel(100, level)))
      trap.CopyFrom(*picked);
  // A fresh treasure replaces any earlier one and is marked generated, so SetLevel will roll it
  // again.
  if (contents.treasure) {
    treasure = NewTreasure();
    treasure->Generate(0, true, true, true);
    treasure->generated = true;
  }
  if (contents.monster) GenerateEncounter();
  // Features are added without emptying the other table.
  if (contents.features) RollFeatures(false);
}

void DungeonRoom::RollFeatures(bool emptyOther) {
  // Rolls 1..40 give minor features, 41..80 major ones and 81..100 both, 1 to 4 each; emptyOther
  // clears whichever table was not rolled.
  const int roll = RollDice(1, 100);
  if (roll <= 40) {
    RollMinorFeatures(RollDice(1, 4));
    if (emptyOther) RollMajorFeatures(0);
  } else if (roll <= 80) {
    if (emptyOther) RollMinorFeatures(0);
    RollMajorFeatures(RollDice(1, 4));
  } else {
    RollMinorFeatures(RollDice(1, 4));
    RollMajorFeatures(RollDice(1, 4));
  }
}

void DungeonRoom::Clear(bool setName) {
  if (setName) name = "Dungeon Room";
  encounter = EncounterData();
  encounter.rolled = false;
  // Counts of 0 set every monster and feature slot to -1.
  RollMonsters(0);
  RollMajorFeatures(0);
  RollMinorFeatures(0);
  notes->Clear();
  // A new treasure at the current level, already carrying its find DC.
  treasure = NewTreasure();
  // A trap is part of what a room was generated with: a room generated again
  // at another level draws its trap anew, or has none.
  trap = RGTrap();
}

std::shared_ptr<RGTreasure> DungeonRoom::NewTreasure() const {
  // Hidden from the start: a treasure without its find DC would read as not hidden.
  auto made = std::make_shared<RGTreasure>(level);
  made->findDc = TreasureFindDc(level);
  return made;
}

// Level plus 20, clamped: level 5 gives 25.
int DungeonRoom::TreasureFindDc(int roomLevel) { return ClampWide(static_cast<long long>(roomLevel) + 20); }

std::string DungeonRoom::NumberedName(int roomNumber) {
  // Numbers count from 0 in code and from 1 in the name, so 0 gives "Room 1"; widening first keeps
  // INT_MAX from overflowing.
  return "Room " + std::to_string(static_cast<long long>(roomNumber) + 1);
}

void DungeonRoom::SetLevel(int newLevel) {
  level = newLevel;
  // A missing or level-fixed treasure is left alone.
  if (!treasure || treasure->levelFixed) return;
  treasure->level = level;
  treasure->findDc = TreasureFindDc(level);
  if (treasure->generated) {
    // A generated treasure is rolled again for the new level, and its flag is set again
    // afterwards.
    treasure->Generate(0, true, true, true);
    treasure->generated = true;
  }
}

void DungeonRoom::SetName(std::string_view text) {
  std::string flat(text);
  // Line breaks become spaces, so the name is one line before CutToField trims it to kNameWidth.
  std::replace_if(flat.begin(), flat.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  name = CutToField(flat, kNameWidth);
}

void DungeonRoom::AddMajorFeatureByName(std::string_view featureName) {
  AddByIndex(majorFeatures, FindMajorFeature(featureName));
}

void DungeonRoom::AddMinorFeatureByName(std::string_view featureName) {
  AddByIndex(minorFeatures, FindMinorFeature(featureName));
}
