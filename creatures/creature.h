#pragma once
// A creature of the creature database as the program works with it: its
// statistics record, natural attacks, alignments, environments, skills and
// feats, the race built for it and the character that stands for it; the texts
// computed from them; and the light list of every creature of the open database.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/character.h"
#include "creatures/climate_terrain.h"
#include "creatures/creature_own_figures.h"
#include "creatures/full_attack_rules.h"
#include "creatures/monster_stats.h"
#include "rules/race_data.h"
#include "rules/rg_strings.h"

// How many hands hold a manufactured weapon: as the weapon is made to be held,
// or one or two where the creature holds it otherwise (a centaur's longsword in both).
enum class AttackHands : std::uint8_t { ByWeapon, One, Two };

struct RGCreatureAttack {
  explicit RGCreatureAttack(std::string attackName = "New Attack") : name(std::move(attackName)) {}

  std::string name;
  std::string plural = "Plural";
  int bonus = 0;
  int number = 1;
  int numDice = -1;
  int sizeDice = -1;
  int modifier = 0;
  std::uint8_t primary = 0;
  std::uint8_t ranged = 0;
  std::uint8_t touch = 0;
  std::string other = "None";
  // Facts of how the attack is wielded, which its figures follow when the
  // creature changes: the hands that hold its weapon, and a composite bow's
  // Strength rating (-1 not known yet: the bow was made for the Strength the
  // creature had when its attacks were first noted).
  AttackHands hands = AttackHands::ByWeapon;
  int mighty = -1;

  bool operator==(const RGCreatureAttack&) const = default;
};

class RGCreatureAttacks {
 public:
  // Position of the first attack of that name (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;
  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }

  std::vector<RGCreatureAttack> Items;

  bool operator==(const RGCreatureAttacks&) const = default;
};

struct RGCreatureAlignments {
  RGStrings texts;
  std::uint8_t usually = 0;
  std::uint8_t always = 0;

  bool operator==(const RGCreatureAlignments&) const = default;
};

// The armor class of a creature's statblock, as its character without feats has
// it (as encounters show the creature): a Dodge feat counts against one chosen
// opponent only, and statblocks leave it out.
struct CreatureArmorClass {
  static constexpr std::array<const char*, 4> kBonusNames = {"Natural", "Deflection", "Dodge", "Luck"};

  CreatureArmorClass() = default;
  explicit CreatureArmorClass(character& c);
  // Takes out the dodge bonus of the feats the character holds (those a
  // template gave, a vampire's Dodge), which the statblock leaves out too.
  void LeaveOutFeatDodge(character& c);

  int total = 0;
  std::array<int, 4> bonuses{};
  long long armor = 0;  // worn armor and armor affects; 0 lets the record's equipment armor stand
  int dexterity = 0;
  int flatFooted = 0;
  int touch = 0;
};

// The bit of a race feature's flags that marks a special quality or attack a
// template gives the creature at its hit dice; its own features lack it.
inline constexpr std::uint32_t kFeatureGivenByTemplate = 1u << 16;

class RGCreature {
 public:
  RGCreature() = default;
  // Copies are deep; a copy has no character until it builds one.
  RGCreature(const RGCreature& other);
  RGCreature& operator=(const RGCreature& other);
  ~RGCreature();

  // Attack lines; each returns the number of attacks written. The single-attack
  // line offers every way to attack with a standard action, the full attack
  // line every way to attack in a full round, as the full attack rules give them.
  int AttackText(std::string& out) const;
  int FullAttackText(std::string& out) const;
  // What the attack rules need to know of the creature.
  AttackerFigures Attacker() const;
  // The base attack the creature's race gives it (the rules engine's figure for
  // a creature without class levels); without a race its type's at its hit dice.
  int BaseAttack() const;
  // Which stored attack lines read as the attacks give them: those the reader
  // filled in do, a line typed on the creature page need not.
  struct LinesFollowingAttacks {
    bool attack = false;
    bool fullAttack = false;
  };
  LinesFollowingAttacks AttackLinesFollowing() const;
  // After the attacks changed: the lines that followed them are written again.
  void RewriteAttackLines(LinesFollowingAttacks following);
  // Takes the creature's figures as those its attack records were made with.
  void NoteAttackFigures();
  // After its figures changed (hit dice, Strength, Dexterity, size, feats): each
  // attack record moves by what the rules give it more or less, and the lines
  // that followed the attacks follow them. (The size change gives the dice.)
  void FollowAttackFigures();
  // "4d8+11": the hit dice with the stored hit point bonus, as the record holds it.
  void HitDiceText(std::string& out) const;
  // Band 0, 1 or 2 of the advancement: "Medium-size (5-8)", "Large (4)" for one
  // die, "--" when empty.
  // The line is the creature's own: advanced or resized, it reads as before.
  void AdvancementText(int band, std::string& out);
  void LevelAdjustmentText(std::string& out);

  void ApplyDefaultSaves();
  void SyncNaturalAttacks();
  void SetAttack(std::string_view attackName, std::string_view plural, std::string_view other, int bonus, int number,
                 int numDice, int sizeDice, int modifier, bool primary);
  // Appends "New Attack", a primary natural attack at the figures the creature
  // has now (base attack, size, Strength or Dexterity as the rules choose), so
  // that both attack lines show it so and it follows the creature's later
  // changes from there; the lines that followed the attacks follow it.
  RGCreatureAttack& AddNewAttack();
  // The damage modifier the attack rules give an attack of the creature (one
  // of its list, or one taken as joining it last) for its Strength and its way
  // of attacking, whether it deals dice yet or not: half again the Strength
  // bonus for a natural weapon made alone, all of it beside others, half for a
  // secondary attack, a penalty whole.
  int RuledDamageModifier(const RGCreatureAttack& attack) const;
  void AttacksFromCharacter();
  // The race's features become its character's; the special qualities and
  // attacks its feats give (a template's) join them, marked given by a
  // template, each name once: a feature of its own of the name stays its own.
  void CopyFeaturesToRace();
  void AddStandardFeature(std::string_view featureName);
  // Size -1: the creature's own size.
  void MakeDragon(int size);
  void SetDragonAttacks(int size);

  // Makes or refreshes the character from the race and abilities (with the
  // creature's feats when asked). It stays in memory: showing or writing back a
  // creature writes no file. 0 without a race or with a race of empty name.
  int BuildCharacter(bool withFeats);
  // The race a character made from the creature takes (New Character >
  // Creature, a character file naming it): its race with the creature's level
  // adjustment, unless the race holds one, and, where the race adjusts no
  // ability, the adjustments by which the creature's scores differ from an
  // ordinary 10 or 11. Null without a race.
  std::unique_ptr<race_data> CharacterRace() const;
  // The character with the creature's feats, built only when the last build
  // lacked the feats or the creature was edited since: the creature shown and
  // then written back is built once. 0 as BuildCharacter.
  int EnsureCharacterWithFeats();
  // The statblock armor class of the last built character.
  const CreatureArmorClass& StatblockArmorClass() const { return statblockArmorClass_; }
  // The armor class shown for the creature, the one its file stores: the
  // statblock's, the character built again first when the creature was edited
  // since. 0 without a race to build it from.
  int ShownArmorClass();
  // Every edit of the creature's data goes through here: the creature is written
  // back, and its character no longer stands for it until built again.
  // The attacks follow the edited figures.
  void MarkEdited() {
    changed = 1;
    edited = true;
    DropCharacter();
    FollowAttackFigures();
  }
  // The character object stays (pages may hold it) but is built again when next needed.
  void DropCharacter() { characterBuilt_ = CharacterBuilt::None; }
  // Gives the statistics record the creature's scores of the six standard
  // abilities, which encounters roll hit points and show abilities from.
  void CopyScoresToRecord();

  // The Constitution score with affects the creature was read or edited with
  // (the record's own without scores); -1 for none.
  int ConstitutionScore() const;

  // The statistics' name; empty without statistics.
  std::string Name() const { return stats ? stats->name : std::string(); }

  // The "Damage-Reduction" field of the creature file: the figures the built
  // character's affects give by the configured damage categories, else the
  // figure the file gave that the rules cannot compute, else "None".
  std::string DamageReductionText();
  // The figure the creature file gave, once its race is read: kept unless the
  // race holds damage reduction affects on configured categories, from which
  // the rules compute the figure (and an affect taken away takes it along).
  void KeepDamageReductionText(std::string text);

  std::unique_ptr<RGMonsterStats> stats;
  std::unique_ptr<race_data> race;
  RGCreatureAttacks attacks;
  RGCreatureAlignments alignments;
  RGClimateTerrains climates;
  RGStrings skills;
  RGStrings feats;
  std::string augmentedType = "None";
  std::string subType = "None";
  std::string attackString = "None";
  std::string fullAttackString = "None";
  std::vector<int> abilities;  // one per configured ability, -1 unset; empty until read
  std::vector<int> saves;      // one per configured save; empty until read
  std::unique_ptr<character> characterPtr;
  // To be written back into its record; only an edit sets it, so that a
  // creature only shown keeps its record as read.
  std::uint8_t changed = 0;
  // Edited since it was read or written back: the creature file has work to save.
  bool edited = false;
  int levelAdjustment = -1;
  // Kept from the first advancement or size change until the creature is back
  // at its own hit dice and size.
  std::optional<CreatureOwnFigures> ownFigures;
  // Long (true) or tall, where neither its type nor its space and reach show
  // it: a templated creature keeps its base creature's body (a wolf skeleton
  // is long, as a wolf is). Unset: as its type has it.
  std::optional<bool> longBodied;

 private:
  // The creature's scores are its scores with every affect: the file holds them
  // so. After its templates were taken, the character's base scores move so
  // that what the templates add is not counted twice.
  void HoldStoredScores(character& c) const;

  enum class CharacterBuilt : std::uint8_t { None, WithoutFeats, WithFeats };
  CharacterBuilt characterBuilt_ = CharacterBuilt::None;
  CreatureArmorClass statblockArmorClass_;
  std::string keptDamageReduction_;
  std::optional<AttackerFigures> attackFigures_;  // those the attack records were made with
  // The Strength share each attack record was found to hold, and the damage it
  // held it with: kept while that damage stands, so that a creature made so
  // small that every share gives one figure grows back with its own.
  struct HeldShare {
    std::string attack;
    StrengthShare share = StrengthShare::None;
    int modifier = 0;
  };
  std::vector<HeldShare> heldShares_;
};

// The light list of every creature of the open database.
class RGCreatures {
 public:
  explicit RGCreatures(int capacity = 0) { Items.reserve(static_cast<std::size_t>(capacity) + 1); }

  // -1 for an empty text; else the first creature with statistics whose name
  // equals the text ignoring case; -1 when none.
  int FindByName(std::string_view text) const;
  // Appends a light copy of every "Creature" of the open creature database.
  void LoadFromDatabase();

  int Count() const { return static_cast<int>(Items.size()); }
  std::size_t Capacity() const { return Items.capacity(); }
  void Add(const RGCreature& creature) { Items.push_back(std::make_unique<RGCreature>(creature)); }
  void RemoveAt(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
  }
  void Clear() { Items.clear(); }
  RGCreature* At(int index) { return index >= 0 && index < Count() ? Items[index].get() : nullptr; }

  std::vector<std::unique_ptr<RGCreature>> Items;
};

// The text of a list in the creature texts: parts split at ",", leading blanks
// removed, up to the first part equal to "None" (ignoring case).
std::vector<std::string> SplitCreatureList(std::string_view text);
