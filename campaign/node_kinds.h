#pragma once
// The kinds of the items of the campaign editor's tree. The kind of an item
// decides which builder fills it, which page edits it and what its commands do.
#include <string_view>

enum NodeKind : int {
  NK_NONE = -1,  // a plain label that stands for nothing (categories)
  NK_NOTE_GROUP = 2,
  NK_NOTE = 3,
  NK_CAMPAIGN = 4,
  NK_DUNGEONS = 5,
  NK_ADVENTURES = 6,
  NK_CHARACTER_LISTS = 7,
  NK_WEATHER = 8,
  NK_ENCOUNTER_GROUP = 9,
  NK_ENCOUNTER_TABLES = 10,
  NK_ENCOUNTER_TABLE = 11,
  NK_ENCOUNTER_ENTRY = 12,
  NK_CREATURE_TYPES = 14,
  NK_STRING_LIST = 15,
  NK_SKILLS = 16,
  NK_FEATS = 17,
  NK_GEAR = 18,
  NK_CLASSES = 19,
  NK_RACES = 20,
  NK_PROFESSIONS = 21,
  NK_DOMAINS = 22,
  NK_DEITIES = 23,
  NK_MAGIC_ITEM_TABLES = 24,
  NK_GAME_TABLES = 25,
  NK_PROFESSION = 26,
  NK_MAGIC_ITEM_TABLE = 27,
  NK_MAGIC_SPECIAL = 28,
  NK_AFFECTS = 30,
  NK_TABLE_GROUP = 31,
  NK_TABLE = 32,
  NK_ENCOUNTER_GROUPS = 33,
  NK_CHARACTER_LIST = 34,
  NK_ADVENTURE_ENCOUNTER = 35,
  NK_TREASURE = 36,
  NK_SKILL = 37,
  NK_FEAT = 38,
  NK_DOMAIN = 39,
  NK_DEITY = 40,
  NK_OBJECT = 41,
  NK_CLASS = 42,
  NK_CLASS_SKILLS = 44,
  NK_LANGUAGE_PICK = 45,
  NK_CLASS_FEATS = 46,
  NK_BONUS_FEAT_SELECTION = 47,
  NK_SPELL_LIST = 48,
  NK_SPELLS_PER_DAY = 49,
  NK_CLASS_WEAPONS = 50,
  NK_RACE = 51,
  NK_SIZE_AND_SPEED = 52,
  NK_RACE_WEAPONS = 54,
  NK_RACE_NAMES = 55,
  NK_DUNGEON = 56,
  NK_ROOM = 57,
  NK_ROOM_FEATURES = 58,
  NK_TRAP = 59,
  NK_MONSTER = 60,
  NK_ROOM_ENCOUNTER = 61,
  NK_CHARTS = 62,
  NK_CHART = 63,
  NK_CHART_REFERENCE = 64,
  NK_REQUIREMENTS = 65,
  NK_LEVEL_PROGRESS = 66,
  NK_CUSTOM_POINTS = 67,
  NK_POINT_METHODS = 68,
  NK_CLASS_POINT_METHODS = 69,
  NK_SYNERGIES = 70,
  NK_LIST_GENERATION = 72,
  NK_LIST_GENERATOR = 73,
  NK_CURRENCY = 74,
  NK_CREATURES = 75,
  NK_CREATURE_ATTACK = 76,
  NK_CREATURE_ALIGNMENTS = 77,
  NK_CREATURE_ENVIRONMENT = 78,
  NK_FEATURES = 79,
  NK_SPELLS_KNOWN = 80,
  NK_MATERIALS = 81,
  NK_MATERIAL = 82,
  NK_DEMOGRAPHICS = 83,
  NK_DEMOGRAPHIC_TABLE = 84,
  NK_COMMUNITIES = 85,
  NK_COMMUNITY = 86,
};

// False for the kinds whose items keep their list order even when the tree
// sorts alphabetically: notes, encounter tables and entries, adventure
// encounters, rooms, creature attacks, alignments and environment.
bool IsSortableNodeKind(int kind);

// The constant's name ("NK_NOTE_GROUP"); "NK_UNKNOWN" for a number that is no kind.
std::string_view NodeKindName(int kind);

// Whether the number is one of the kinds above.
bool IsKnownNodeKind(int kind);
