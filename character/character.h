#pragma once
// The in-memory character (player character or creature) and the rules that are
// computed on it from the one configuration. The record's fields live in
// CharacterRecord; `character` adds the rules and answers the narrow interfaces
// through which affects, points, classes and the character's own records see it.
//
// The operations are split by concern over several source files:
//   character.cpp            construction, clearing, copies, character requests
//   character_affects.cpp    affect sums over the character's sources
//   character_abilities.cpp  ability scores and modifiers, size, face and reach
//   character_levels.cpp     class level queries, skill points, features
//   character_vitals.cpp     saves, creature type, hit points, character level, CR
//   character_custom_points.cpp  custom point values and point types
//   character_qualities_and_attacks.cpp  special qualities and attacks of feats and items
//   character_feats.cpp      feat slots, adding, granting and removing feats
//   character_feature_lists.cpp  features and feats as the sheets list them
//   character_skills.cpp     skill status, ranks, skill points, race skill ranks
//   character_languages.cpp  language points and learning languages
//   character_weapon_proficiencies.cpp  weapon proficiencies and their givers
//   character_caster_queries.cpp  caster level, turning and features asked by prerequisites
//   character_attacks.cpp    grapple, monk attacks, weapon attack and damage bonuses
//   character_armor_class.cpp  armour class, its parts and its breakdown text
//   character_speed_money.cpp  armour penalties, speed, item prices and starting money
//   character_race.cpp       replacing the race
//   character_take_level.cpp  taking a class level during random generation
//   character_weapon_queries.cpp  proficiency, light weapons, weapon ability and criticals
//   character_items.cpp      buying, selling and upgrading items, magic items, treasure
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/affect_subject.h"
#include "character/affects.h"
#include "character/held_deity.h"
#include "character/open_characters.h"
#include "character/natural_attack_role.h"
#include "character/weapon_handling.h"
#include "chargen/character_points.h"
#include "chargen/point_character.h"
#include "editors/domains.h"
#include "rules/class_data.h"
#include "rules/class_features.h"
#include "rules/class_levels.h"
#include "rules/coins.h"
#include "rules/feat_picks.h"
#include "rules/item_carried.h"
#include "rules/name_lists.h"
#include "rules/notes.h"
#include "rules/pick_character.h"
#include "rules/race_data.h"
#include "rules/rg_strings.h"
#include "rules/skill_pick.h"
#include "rules/spell_sorts.h"
#include "rules/vocabulary.h"

class RGDeity;
class RGSkillClass;
class RGTreasure;

// A spell a chosen domain grants: its name, its level in the domain, the domain
// and the class (position in the configuration) whose slots cast it.
struct DomainSpell {
  std::string name;
  int level = 0;
  std::string domain;
  int classIndex = -1;
};
// How lists and sheets show a domain spell: "Magic Weapon (War domain)".
std::string DomainSpellLabel(std::string_view spell, std::string_view domain);

// The armour class in the parts a sheet shows it in; they add up to the total.
struct ArmorClassParts {
  int total = 0;
  int base = 0;     // 10; 0 where a Defense point type stands for the armour class
  int armor = 0;    // worn armour or bracers, the better
  int shield = 0;
  int dex = 0;      // as far as armour and load let it count
  int size = 0;
  int natural = 0;  // with an amulet's enhancement
  int misc = 0;     // all the rest: deflection, dodge, luck, a monk's, a class's
};

// The kinds of decision the model asks the active character window for.
enum CharacterRequestKind : int {
  kRequestWeaponChoice = 1,  // no object: pick one of the race's weapon proficiency choices
  kRequestFeatChoice = 2,    // a FeatData whose choice is left open
  kRequestFeatPicks = 3,     // the FeatPickedData being added
  kRequestAffectPicks = 4,   // the RGAffects list whose pick lists want targets
};

// What a character holds: what was chosen, rolled or bought for it, and a few cached results.
struct CharacterRecord {
  // The longest name a character keeps.
  static constexpr std::size_t kNameWidth = 129;

  std::string Name;
  std::string ProfessionName = "None";
  int HitPoints = 0;
  ::ClassLevels ClassLevels{kLevelSlots};  // always kLevelSlots entries; 0..LastLevel are taken
  int LastLevel = -1;
  int BaseArmorClass = 10;
  int ShieldBonus = 0;
  int Speed = 30;
  int ArmorClass = 10;
  int Reserved = 0;
  int Experience = 0;
  int RaceHitPoints = 0;
  // Each racial hit die as it was rolled, before Constitution: RaceHitPoints is
  // worked from them at the Constitution the character has. Read from a file
  // beside the figure; see RacialHitDieRolls.
  std::vector<int> RaceHitDieRolls;
  race_data Race{"new race"};  // the character's own copy of its race
  int CurrentClass = -1;
  // The current class by its name while the loaded rules lack it (CurrentClass -1).
  std::string KeptCurrentClass;
  int Age = 0;
  int Gender = 0;  // 0 male, 1 female
  int Alignment = -1;
  // The alignment by its name while the loaded rules lack it (Alignment -1).
  std::string KeptAlignment;
  int Height = 0;  // inches
  int Weight = 0;  // pounds
  int StoredMoney = -1;
  int Money = 0;
  int StartingMoney = 0;
  int StoredSkillPoints = 0;
  ::SkillsPicked SkillsPicked;
  ::AbilityScores AbilityScores;
  FeatsPickedArray FeatsPicked;
  ::ItemsCarried ItemsCarried;
  RGStrings Languages;
  int LanguagePoints = 0;
  int LanguagesTaken = 0;
  std::vector<WeaponProficiencyData> WeaponProficiencies;
  SpellArray Spells;
  int RaceHitDice = 0;
  // The hit dice a template leaves that drops the dice of class levels ("No
  // class levels": a skeleton's, a zombie's): the racial dice, else one, as the
  // template multiplies them; 0 without such a template. Worked out with the
  // racial hit dice (UpdateRaceHitDice); the class levels stay as they are.
  int TemplateHitDice = 0;
  // A creature of a fraction of one hit die (1/4, 1/2), which its racial hit
  // dice count as one: a formula of its levels ("HD + 5") counts none whole.
  bool FractionOfAHitDie = false;
  int LevelAdjustment = 0;
  int RaceSizeModifier = 0;
  int Size = kMediumSize;
  bool IsNpc = false;
  int NpcHitPointCount = 0;
  RGIntArray NpcHitPoints;
  RGDungeonNotes Notes;
  HeldDeity Deity;
  RGDomainPicks DomainPicks;
  RGAffects RaceSkills;
  RGCharacterPoints CharacterPoints;
  RGClassFeatures ClassFeatures;
  // The race and class features a template or rule takes while it holds (each
  // marked kFeatureHeldOutOfForce), kept with their choices for when it goes.
  RGClassFeatures HeldFeatures;
  RGCoins Coins;
  RGSpellSorts SpellSorts;
  RGAffects GeneralAffects;
};

class character;
class Obj_Data;
class TextFileDoubts;
struct CharacterFileRead;
// The iterative attack text: "+10/+5". Step 6 with the base attack, step 4
// with the monk base attack; mode 1 adds an extra attack at 2 less.
void FormatAttackBonuses(int base, int total, std::string& out, int step, int mode);
// Position of the first skill whose name equals the text exactly, case counting; -1 when none.
int FindSkillIndexExact(std::string_view name);
// The hit die stepped up once per "Increase HD" point of the character, on any
// target: the racial hit dice's step.
int StepHitDie(character& c, int sides);

class character : public CharacterRecord,
                  public AffectSubject,
                  public PointCharacter,
                  public ClassRulesCharacter,
                  public PickCharacter {
 public:
  explicit character(std::string_view name = {});
  // A copy is a character of its own: its custom points answer to it.
  character(const character& other);
  character& operator=(const character& other);
  ~character() override;

  // Empties the lists for reuse; name, profession, scalars and scores stay.
  void Clear();

  // Asks the active character window (through the ui services); false when none answered.
  bool SendCharacterRequest(int kind, void* object);

  // ---- The rules' records held by name (character_rules_binding.cpp) ----
  // Notes the names of the classes and skills held by their places, while the
  // rules those are places in are still in memory.
  void ReleaseRules();
  // Every class, skill and alignment held by place becomes the one of its name in
  // the rules now loaded (deities, objects and feats follow their names of
  // themselves); one they lack is kept by its name, to be written back as read,
  // and is the one of that name again once rules that have it come. The figures
  // the character keeps (hit points, armour class) are worked again on the rules
  // now loaded. Returns MissingRules().
  std::vector<std::string> RebindRules();
  // What the character holds that the loaded rules lack, worded for the user
  // ("class "Monk"", "feat "Cleave""), each once.
  std::vector<std::string> MissingRules() const;
  // Whether the character holds the record of that kind and name.
  bool HoldsRule(HeldRuleKind kind, std::string_view name) const;
  // A character the user keeps (a character window's, a character list's) is
  // named to the user when the rules lack what it holds; one a creature or an
  // encounter made for itself is not. A copy is not kept until it is marked.
  void SetKeptByUser(bool kept) { keptByUser_ = kept; }
  bool IsKeptByUser() const { return keptByUser_; }
  // The deity, objects and feats of the old name take the new one, and so do the
  // choices of feats that name the object or skill (Weapon Focus (Longsword), Skill Focus (Climb)).
  void RenameHeldRule(HeldRuleKind kind, std::string_view oldName, std::string_view newName);

  // ---- Affect sums (character_affects.cpp) ----
  // While one lives, each affect sum of the character is worked out once and
  // shared: a statblock or a sheet page asks for the same sums many times and
  // changes nothing that they count meanwhile.
  class SharedTotals {
   public:
    explicit SharedTotals(character& c);
    ~SharedTotals();
    SharedTotals(const SharedTotals&) = delete;
    SharedTotals& operator=(const SharedTotals&) = delete;

   private:
    character& c_;
    bool owner_ = false;
  };
  int SumAffects(int type, std::string_view bonusName);
  int TotalAffects(int type) override;
  int SumAffectsFor(std::string_view target, int type, std::string_view bonusName, bool excludeRace) override;
  int TotalAffectsFor(std::string_view target, int type) override;
  int SumFeatAffects(int type, std::string_view target, int featLevel, std::string_view bonusName);
  int SumItemAffect(const ItemCarried& item, int type, bool add);
  int GetItemAffect(const ItemCarried& item, int type);
  // One line per contributing source; 0 for an unknown bonus name or an empty target.
  int ListAffectSources(RGStrings& list, std::string_view target, int type, std::string_view bonusName);
  bool ClassLevelHasAffectType(int type, int classLevel);
  // The n-th special quality (mode 0), special attack (1) or either (-1) that
  // feats give, as text or as a feature; false past the end
  // (character_qualities_and_attacks.cpp).
  bool GetFeatSpecialAbilityText(int n, std::string& out, int mode);
  bool GetFeatSpecialAbility(int n, RGClassFeature& feature, int mode);
  // The n-th special ability of the equipped magic items; false past the end.
  bool GetItemSpecialAbilityText(int n, std::string& out);
  static bool UsesEffectiveClassLevel(int type);
  // Domain picks count for targeted sums only while "Domain Pick" affects allow domains.
  bool CanPickDomains();

  // ---- Abilities and size (character_abilities.cpp) ----
  int RollAbilities();
  int SetDefaultAbilities();
  int RemoveRaceAdjustments();
  void ApplyRaceAdjustments(int ignored = 0);
  void SwapAbilities(int a, int b);
  int GetNthHighestAbility(int n);
  int AbilityCount() const { return AbilityScores.Count(); }
  int SetAbilityScore(int ability, int score);
  int GetAbilityScore(int ability, bool withAffects) override;
  int GetAbilityModifier(int ability, bool withAffects) override;
  int GetAbilityScoreByName(std::string_view name, bool withAffects);
  int GetAbilityModifierByName(std::string_view name, bool withAffects);
  // A creature without the ability (a skeleton's Constitution) has no score and
  // a modifier of 0; every output shows it as kNoAbilityText.
  bool LacksAbility(int ability);
  static constexpr std::string_view kNoAbilityText = "-";
  // The score with affects as every output shows it: "-" for an ability the
  // character lacks, else the number.
  std::string GetAbilityScoreText(int ability);
  // The modifier with affects as the ability grids show it: "-" for an ability
  // the character lacks, else signed ("+0", "+2", "-1").
  std::string GetAbilityModifierText(int ability);
  int GetBaseAbilityScore(int ability);
  // The score rolled or set for the ability, without the race's adjustment,
  // whatever affects make of it (a template that takes it away or sets it):
  // what a file keeps, so that the score is there again once they are gone.
  int GetRolledAbilityScore(int ability);
  int GetBaseAbilityModifier(int ability);
  int GetBaseAbilityScoreByName(std::string_view name);
  int GetBaseAbilityModifierByName(std::string_view name);
  bool IntModifierChanged(int newModifier, int oldModifier);
  // Every fourth character level, racial hit dice counted, raises one ability by one.
  static constexpr int kLevelsPerAbilityIncrease = 4;
  // Whether the class level in that slot is such a character level.
  bool LevelRaisesAbility(int levelPosition) const;
  // Raises the ability by one as the increase of the level in that slot and keeps
  // it there, so that losing the level lowers it again; nothing for a slot not
  // taken or an ability the character lacks.
  void RaiseAbilityAtLevel(int levelPosition, int ability);
  // Takes back the increase the level in that slot raised, with the language
  // point a higher Intelligence gave.
  void TakeBackAbilityIncrease(int levelPosition);
  // The increases of the levels taken that raised the ability.
  int CountLevelIncreases(int ability) const;
  // Adds the levels' increases to scores just rolled or set back to their base.
  void ReapplyLevelIncreases();
  // The score as rolled or bought: without race adjustments and level increases.
  int GetBoughtAbilityScore(int ability) override;
  int GetSize() override;
  int GetSizeModifier();
  // The size name of the effective size; empty below Fine, "Colossal+" above it.
  std::string GetSizeName();
  int GetFaceWidth();
  int GetFaceHeight();
  int GetReach();

  // ---- Class levels and features (character_levels.cpp) ----
  int GetClassLevels(int classIndex) override;
  int GetNonEpicClassLevels(int classIndex);
  int GetLastLevelOfClass(int classIndex);
  int GetPrimaryClass();
  int GetHighestSpellLevel(int selector);
  int GetClassLevelText(std::string& out, bool fullNames);
  const class_data* GetCurrentClassData() const;
  // The points a level of the class gives with today's Intelligence.
  int GetSkillPointsForLevel(int classIndex, bool firstLevel);
  // The ability's modifier with its affects but without its enhancement bonuses,
  // with the score lowered by that many points (the increases of later levels).
  int GetLastingAbilityModifier(int ability, int lowered);
  // The Intelligence modifier skill points count: without enhancement bonuses.
  int GetSkillPointIntelligenceModifier();
  // The points the level in that slot gave: by its own Intelligence modifier.
  int SkillPointsOfLevel(int level);
  // Whether the class level at that position is the character's first hit die,
  // which takes four times the skill points.
  bool IsFirstHitDie(int level) const;
  void RecalculateSkillPoints() override;
  int GetLevelSkillPointsLeft(int level);
  int RemoveRaceFeatures();
  void AddRaceFeatures();
  void RemoveClassFeatures(int classIndex);
  void AddClassFeatures(int classIndex, int level);
  void RebuildFeatures();
  void RemoveUnqualifiedRaceFeatures();
  void RemoveUnqualifiedClassFeatures(int classIndex);
  // 0 when a level of the class (-1 current) may be added; 1 every level slot
  // is taken, 2 or 4 the class's maximum is reached, 3 no class, 5
  // (kLevelClassLeft) a paladin or monk has since taken a level of another class.
  static constexpr int kLevelClassLeft = 5;
  int CanAddLevel(int classIndex);
  // Whether a level of another class follows the first level of the class.
  bool LeftClass(int classIndex) const;
  // Takes a level of the class into the next slot with its hit points, skill
  // points, general affects, custom points and features, or takes the last level
  // back. The class (-1 current) is not made current.
  bool AddLevel(int classIndex);
  bool RemoveLevel(int classIndex) override;
  // Random targets for the pick lists of an affect list, of one affect.
  void ResolvePickLists(RGAffects& list);
  void ResolvePickList(RGAffect& affect);

  // ---- Saves, hit points, character level, challenge rating (character_vitals.cpp) ----
  int GetSave(int save);
  // The base save: the classes' progression (a creature type's where a template
  // replaces them) and the base saves of racial hit dice; no ability, no bonus.
  int GetSaveBase(int save);
  int GetSaveAbilityModifier(int save);
  // What the save holds besides its base and ability: bonuses of items, feats,
  // races, luck and the rest, so that base, ability and misc add up to the save.
  int GetSaveMisc(int save);
  // The save's bonuses of one type ("Racial", "Resistance") that its base does
  // not hold already: a race with hit dice gives its own in the base.
  int GetSaveBonusOfType(int save, std::string_view bonus);
  // The misc part without the racial and resistance bonuses: base, ability,
  // these and those two add up to the save.
  int GetSaveOtherBonuses(int save);
  int GetBaseAttack();
  int GetCreatureType();
  bool IsUndead();
  bool IsAugmented();
  const std::string& GetRaceSubType() const { return Race.SubType; }
  bool IsOrdinary();
  int RollHitPoints();
  int CalcHitPoints(int constitutionModifier);
  int RollHitPointsUnstored();
  void AddHitPointsToLastLevel(int amount);
  int GetHitDiceText(std::string& out);
  int GetLifePointValue();
  int GetDefensePointValue();
  // Works out the racial hit dice and the dice a template leaves (TemplateHitDice).
  void UpdateRaceHitDice();
  // A creature of one hit die or less replaces that die with its class levels:
  // while the character has class levels, its race's hit die, base attack and
  // base saves (the race's "Num Monster HD", "Size Monster HD", "Base Attack"
  // and its save modifiers on a save's name) are held out of force.
  bool RacialDieGivesWay() const;
  // Whether the race's affects of the type on the target (empty: any) are held out of force so.
  bool RaceAffectGivesWay(int type, std::string_view target) const;
  // The racial hit dice worked out again once the class levels changed: a racial
  // die that gives way to the first class level goes with its roll, and one back
  // from under the last class level is rolled again (its hit points added).
  void RecountRacialDice();
  int GetRaceHitDice() const { return RaceHitDice; }
  // The racial hit dice as rolled, when they are what gave RaceHitPoints (a
  // file keeps them beside it); empty otherwise.
  std::span<const int> RacialHitDieRolls() const;
  // The sides of the racial hit dice as the affects make them (12 for the undead).
  int GetRacialHitDie();
  void UpdateLevelAdjustment();
  int GetLevelAdjustment() const { return LevelAdjustment; }
  int GetCharacterLevel(bool withLevelAdjustment) const;
  bool IsEpic() const { return GetCharacterLevel(true) > 20; }

  // ---- What a template takes away and gives back (character_template_losses.cpp) ----
  // A skeleton or zombie drops the hit dice of class levels, loses its feats and
  // skills and most of its special abilities; the character keeps its levels,
  // feats and ranks for when the template goes, while every figure is the template's.
  // Whether a template drops the class levels' hit dice of a character that has class levels.
  bool ClassLevelsDropped() const { return TemplateHitDice > 0 && LastLevel >= 0; }
  // The hit dice the figures count (base attack, saves, hit points, challenge
  // rating, the levels of affects): the racial dice and class levels, or those a
  // template that drops the class levels' dice leaves.
  int GetHitDice() const { return ClassLevelsDropped() ? TemplateHitDice : GetCharacterLevel(false); }
  // Whether a template the character holds takes its feats away ("No Feats").
  bool FeatsTakenAway() const;
  // Per entry of FeatsPicked whether it is in force (character_feats_in_force.cpp):
  // while a template takes the feats away, only the templates, the feats they
  // give (and those give) and the classes' weapon and armour proficiencies are;
  // in medium or heavy armour the feats a ranger's combat style gives (and
  // those give) are not. Empty when every entry is.
  std::vector<bool> FeatsInForce() const;
  // Whether the armour worn is medium or heavy, by its own category.
  bool WearsMediumOrHeavyArmor() const;
  // Whether a template takes the skills away ("No Skills"): the character has no
  // ranks, while the ranks bought stay with their levels.
  bool SkillsTakenAway();
  // The alignment the outputs give: a template that leaves a mindless undead (a
  // skeleton, a zombie) makes it always neutral evil while it holds; otherwise,
  // and once it goes, the character's own (Alignment), which it never changes.
  int ShownAlignment();
  // Gives back, as they were chosen, the features held out of force that nothing
  // takes away now (a template gone); then gives, each with the feats it gives,
  // the race and class features the race and the levels held give that the
  // character lacks altogether, as an earlier release left a character whose
  // template it took away, never one held under another name at the same level.
  // The features given, as the user reads them.
  std::vector<std::string> RestoreFeatures();
  // Holds out of force (in HeldFeatures) the features of the source (race,
  // class, or 0 for both) that a template or rule takes now.
  void HoldFeaturesTakenAway(int source);
  // Whether a template or rule the character holds takes the feature away now.
  bool FeatureTakenAway(const RGClassFeature& feature);
  // Moves the features read with the held mark into HeldFeatures.
  void SeparateHeldFeatures();
  int GetChallengeRating();
  int GetBonusHitPoints();
  int GetLevelHitDie(int level);
  // The die of each hit die as a roll takes it: each class level's in order,
  // then the racial dice's when the character has any.
  std::vector<int> HitDieSizes();
  bool AddGeneralAffects(int characterLevel);
  bool RemoveGeneralAffects(int characterLevel);
  int GetDamageReduction(std::string_view category);
  int GetSpellResistance();
  bool GetDamageReductionText(std::string& out);

  // ---- Custom points and point types (character_custom_points.cpp) ----
  int UpdateCustomPoints();
  int RollCustomPoint(std::string_view name, int first);
  int ResetCustomPoints(int first);
  int GetCustomPointValue(std::string_view name) override;
  int AdjustCustomPoint(std::string_view name, int amount);
  int GetCustomPointForClass(std::string_view name, int classIndex);
  int GetPointTypeValue(std::string_view name, std::string_view className) override;
  // The custom points in force that are below 0, each with its value: spent (by
  // the scores a point-buy pays for, say) beyond what the character has.
  std::vector<std::pair<std::string, int>> OverspentCustomPoints();

  // ---- Feats (character_feats.cpp) ----
  int GetFeatCount();
  int GetRaceBonusFeatCount();
  // The bonus feat slots of the class (-1 the current one), counted by its own levels.
  int GetClassBonusFeatCount(int classIndex);
  int CountFeatsTaken(int classIndex, int pickKind) const;
  // The level index of the earliest slot of the kind (general, race bonus, or
  // class bonus of the class) that no feat fills; LastLevel when every one is filled.
  int OpenFeatSlotLevel(int pickKind, int classIndex);
  // "Name (Choice)" or "Name"; the choice "Any" matches every choice of the feat.
  bool HasFeat(std::string_view text, bool includeVirtual);
  bool HasFeatIndex(int featIndex, bool includeVirtual);
  // Whether a pick (not virtual) of the feat is held, in force or not: a feat
  // taken once is not taken again while armour or a template holds it out of force.
  bool HoldsFeatIndex(int featIndex) const;
  bool HasFeatForSkillGroup(std::string_view featName, std::string_view group, bool includeVirtual);
  bool HasVirtualFeat(std::string_view displayName) const;
  bool IsFreeFeat(std::string_view displayName) const;
  // The one way a feat enters the list; false when nothing was added.
  bool AddFeat(std::string_view name, std::string_view choice, int classIndex, int pickKind, std::string_view source);
  bool AddFeatByText(std::string_view text, int classIndex, int pickKind, std::string_view source);
  bool AddRaceFreeFeat(std::string_view text, std::string_view source);
  bool AddVirtualFeat(std::string_view name, std::string_view choice, std::string_view source);
  // A chosen feat goes into the first open slot; false when none is open.
  bool TakeFeat(std::string_view name, std::string_view choice, std::string_view source);
  bool TakeFeatByText(std::string_view text, std::string_view source);
  // Takes a template as TakeFeatByText does, keeping the stored hit point rolls;
  // when it makes a hit die larger (a lich's d12s), asks the player whether to
  // roll them again (No, the default, keeps them).
  bool TakeTemplate(std::string_view text);
  int AddClassFreeFeats(int classIndex);
  void AddFeatGrantedFeats(bool onlyLast);
  void AddFeatGrantedFeatsAtLevel(int level, int classIndex);
  void ResolveFeatPicks(FeatPickedData& entry);
  int RemoveFeats(int classIndex, int pickKind);
  int RemoveClassFreeFeats(int classIndex);
  int RemoveRaceFreeFeats();
  int RemoveFeatGrantedFeats();
  bool RemoveFeat(std::string_view displayName);
  bool RemoveFeatExact(std::string_view displayName, int pickKind, int classIndex, std::string_view source, int level);
  int RemoveFeatsGivenBy(std::string_view source, int level);
  int RemoveUnavailableFeats();
  // ---- What feats give to carry (character_feat_items.cpp) ----
  // Gives the items the feat's "Give Item" affects name that the character
  // carries none of, free, each marked as the feat's (ItemCarried::GivenBy); with
  // `only`, just the objects it names. The display names of the items given.
  std::vector<std::string> GiveFeatItems(const FeatPickedData& entry, const std::vector<std::string>* only = nullptr);
  // Adds the object free, `quantity` of it; when the loaded rules lack it,
  // nothing is added and a character the user keeps is said to lack it.
  bool GiveObject(std::string_view name, int quantity, std::string_view giver);
  // What ties feats together (character_feat_ties.cpp).
  // A class's free feat that names a weapon group bare ("Martial Weapon
  // Proficiency" in the class's free feats) covers every weapon of the group:
  // it takes no weapon as its choice.
  bool GivesWholeWeaponGroup(const FeatPickedData& pick) const;
  // Gives such feats read from a file their whole group back (a choice stored
  // with one drops it) and keeps one entry of each; the number of entries mended.
  int RestoreWholeGroupProficiencies();
  // The chosen feats (general, bonus and free-for-all picks) whose prerequisites
  // hold now and would fail without the feat of that display name, also through
  // one another (Great Cleave through Cleave), in the list's order.
  std::vector<std::string> FeatsNeeding(std::string_view displayName);
  // Removes the feat and the feats FeatsNeeding names; false when the character
  // has no feat of that name.
  bool RemoveFeatWithDependents(std::string_view displayName);
  // Splits "Name (Choice)"; false for "None". A whole text that names a feat is the name.
  static bool SplitFeatText(std::string_view text, std::string& name, std::string& choice);

  // ---- Skills and race skill ranks (character_skills.cpp) ----
  // 0 not allowed, 1 class skill, 2 cross-class skill; over all level slots for the status.
  int GetSkillClassStatus(int skill);
  bool IsCrossClassSkill(int skill);
  int ClassSkillHook(int skill, int classIndex);
  float GetSkillRanks(int skill, bool withAffects);
  bool HasFractionalRanks(int skill);
  bool HasSkillGroupRanks(int skill, int minimum, int count);
  float GetMaxSkillRanks(int skill);
  int GetUnspentSkillPoints();
  int GetSpentSkillPoints();
  int GetUnspentClassSkillPoints(int classIndex);
  int GetPointsSpentAtLevel(int level);
  int GetLevelSkillPointsBalance(int level);
  // Takes points from the class's levels in order; false when they did not suffice.
  bool SpendSkillPoints(int count, int classIndex);
  int FindLevelForSkillPoints(int classIndex, bool raise);
  // Buys (raise) or sells one step of ranks at the level that pays for it.
  bool CanRaiseSkill(int skill, int classIndex, bool raise);
  // Moves one step toward the target; 1 when a step was taken or none was needed.
  int AddSkillRanks(int skill, float target, int classIndex);
  // Steps toward the target until it is reached or passed, or a step is refused
  // (the points run out, the level's limit is met); the steps taken.
  int StepSkillRanksToward(int skill, float target, int classIndex);
  void ResetSkillPoints();
  void RemoveSkillRanksAtLevel(int level);
  int GetSkillModifier(int skill, int ranks);
  // The check penalty the skill takes, positive; 0 for a skill armour does not hinder.
  int GetSkillCheckPenalty(int skill);
  int GetSkillMiscModifier(int skill);
  bool SkillMatchesFilter(int filter, int skill);
  int PickRandomSkill(int filter, std::string_view names, std::string_view parent);
  // The racial dice's skill points: by the creature type, four times at the first die.
  int GetRaceSkillPoints();
  int GetRaceSkillRanksSpent();
  int GetRaceSkillPointsLeft();
  int GetRaceSkillRanks(std::string_view name);
  int GetRaceSkillRanksAt(int skill);
  void SetRaceSkillRanks(std::string_view name, int ranks);
  void SetRaceSkillRanksAt(int skill, int ranks);
  int GetSkillAffectBonus(std::string_view name);
  bool IsClassSkillByAffect(std::string_view name);
  const race_data& GetRace() const { return Race; }

  // ---- Feature and feat lists (character_feature_lists.cpp) ----
  int CountClassFeatures();
  // The n-th listed feature (from 0); each name is listed once, and features
  // marked "No Feat Display" or out of use (CanUseFeature) never. Category -1 is any.
  const RGClassFeature* GetNthClassFeature(int n, bool classFeaturesOnly, int category);
  // False for a feature the character holds but cannot use yet: a bardic music
  // ability without the Perform ranks it asks.
  bool CanUseFeature(const RGClassFeature& feature);
  // The text the outputs give the feature at the position of ClassFeatures: its
  // present step's; a bardic music ability out of use shows as the Bardic
  // Music it is part of, so that a list of texts shows it no more.
  std::string GetListedFeatureText(int position);
  bool GetClassFeatureText(int n, bool classFeaturesOnly, int category, std::string& out);
  // How every output names a feature: the count of a stacking name ("Sneak
  // Attack +4d6"), its sub-note and its uses a day ("Lay on Hands (5 hp/day)").
  std::string GetFeatureText(const RGClassFeature& feature);
  // How the sheets list a feat: "Stunning Fist (5/day)".
  std::string GetFeatText(const FeatPickedData& pick);
  // The feats the sheets and statblocks list, each text once: two classes that
  // both give Martial Weapon Proficiency keep a pick each, the lists name it once.
  std::vector<std::string> ListedFeatTexts();
  // " (4/day)", " (5 hp/day)" for a feature or feat used so many times a day; empty for others.
  std::string GetDailyUsesText(std::string_view name);
  const std::string* GetRaceFeatureText(int n) const;
  int GetRaceFeatureCount() const;
  const FeatPickedData* GetNthFeat(int n) const;
  // Feats of the category, feats of no category included.
  const FeatPickedData* GetNthFeatInCategory(int n, std::string_view category) const;
  // Limit -1 is none.
  int CountFeatsInCategory(std::string_view category, int limit) const;

  // ---- Languages (character_languages.cpp) ----
  // Stores and returns the unspent language points; a recount forgets every learned language.
  int CalcLanguagePoints(bool recount);
  int CountLanguageSkillPoints();
  bool HasIntelligenceLanguagesLeft();
  bool LearnLanguage(std::string_view name);
  bool ForgetLanguage(std::string_view name);
  // Forgets the languages learned last while the language points are below 0
  // (after ranks of "Speak Language" were taken away); the number forgotten.
  int ForgetLanguagesBeyondPoints();
  bool KnowsLanguage(std::string_view name);
  bool IsRaceLanguage(std::string_view name);
  bool CanLearnLanguage(std::string_view name);
  // Spends the language points left on languages the character may learn, each
  // drawn at random from those open to it (first its race's and classes' own, as
  // the points of Intelligence ask); the number learned.
  int LearnBonusLanguages();
  // Whether the character has no Intelligence score (a skeleton, a zombie): a
  // mindless creature speaks no language, while those it learned stay with it.
  bool LanguagesTakenAway();
  // The configured languages, in their order, that the character speaks: those
  // it learned or knows by affects, and those of its race; none while they are
  // taken away.
  std::vector<std::string> GetSpokenLanguages();

  // ---- Weapon proficiencies (character_weapon_proficiencies.cpp) ----
  bool HasWeaponProficiency(std::string_view weapon) const;
  // Source -1 is the current class, -2 the race.
  bool AddWeaponProficiency(std::string_view weapon, int source);
  int RemoveClassWeaponProficiencies(int classIndex);
  int AddClassWeaponProficiencies(int classIndex);
  int RemoveRaceWeaponProficiencies();
  int AddRaceWeaponProficiencies();

  // ---- Caster queries the prerequisites ask (character_caster_queries.cpp) ----
  int GetCasterLevel(int classIndex, bool halve);
  int GetSpellStatBonus();
  bool HasFeature(std::string_view name);
  int GetFeatureClassLevel(std::string_view name);
  int GetTurnUndeadLevel();

  // ---- Spellcasting and known spells (character_spells.cpp; the spell lines and
  // sheets are SpellChartLookup's, character_spell_lines.cpp). Class -1 is the
  // current class; a caster level of -1 is computed. ----
  // With -1: whether some class with levels gives first-level spells at them.
  bool CanCastSpells(int classIndex);
  // -1 when the class gives none at that level; with the bonus, spells the
  // spell stat adds, and 0 when the stat is too low for the level.
  int GetSpellsPerDay(int spellLevel, int classIndex, int casterLevel, bool withBonus);
  // Whether the class's spell stat reaches the spell level (10 plus the level); true without a spell stat.
  bool SpellStatReaches(int spellLevel, int classIndex);
  // -1 below a score of 10.
  static int GetBonusSpells(int spellLevel, int score);
  int GetSpellSaveDC(int spellLevel, int classIndex);
  bool HasSpells();
  // False for a spell of a group that "School: Barred" affects bar and
  // "School: Added" affects do not add back.
  bool IsSpellSchoolAllowed(std::string_view spell);
  // A spell of an alignment opposed to the character's or its deity's (an [Evil]
  // spell of a good one, a [Lawful] spell of a chaotic one), which a divine
  // caster cannot cast.
  bool IsSpellOfOpposedAlignment(std::string_view spell);
  bool CanCastSpell(const ClassSpellInfo* entry, int classIndex);
  bool CanCastSpellPick(const SpellData& spell);
  bool IsOnClassSpellList(int position, int classIndex);
  // False too for a spell level the spell stat does not reach.
  bool CanLearnSpell(const ClassSpellInfo* entry, int classIndex);
  // -1 when the class sets no limit.
  int GetSpellsKnownLeft(int classIndex, int spellLevel);
  // An arcane class without a spells-known table keeps a spellbook (the wizard).
  bool KeepsSpellbook(int classIndex) const;
  // The spells the spellbook class's levels add that the character has not
  // learned yet: 3 plus the spell stat's modifier at its first level, 2 at each
  // later level (the cantrips come whole, and are not counted); -1 for a class
  // that keeps no spellbook (profession_spells.cpp).
  int GetSpellbookSpellsLeft(int classIndex);
  // Learns the 2 spells a new level of a spellbook class adds, of levels it can
  // cast, at random as a built character's (profession_spells.cpp).
  void LearnNewSpellbookSpells(int classIndex);
  // How many spells of the level the class knows beyond its table's limit; 0 when
  // within it or the class sets none.
  int GetSpellsKnownOver(int classIndex, int spellLevel);
  bool CanLearnSpellNamed(std::string_view name, int classIndex, int casterLevel);
  // Whether the class's spell list is open to the character: its current class,
  // or one that "Spell List" affects of feats taken in the current class name.
  bool HasClass(int classIndex);
  // -1 when absent.
  int GetSpellLevel(std::string_view name, int classIndex);
  void AddSpell(std::string_view name, int spellLevel, int classIndex);
  void RemoveSpell(std::string_view name, int classIndex);
  void RemoveInvalidSpells();
  // Forgets, in every class, the spells known beyond the table's limit of their
  // level, the last learned first: those a lost level gave.
  void ForgetSpellsBeyondKnown();
  int CountSpells(int classIndex) const;
  int CountKnownAtLevel(int classIndex, int spellLevel) const;
  // Appends to the groupings without emptying them first; true when anything was appended.
  bool BuildSpellSorts();
  bool HasSpellSorts() const;
  void ClearSpellSorts();
  int GetSpellSortCount();
  // "Wiz1 Sleep", the long form with the chart's range, duration and summary; false past the end.
  bool GetSpellText(int line, std::string& out, bool longForm);
  bool CanCastNamedSpell(std::string_view name);
  int CountCastableSpellsInGroup(std::string_view group);
  // The domain spell slot (1) of each spell level from 1 that a divine class
  // casts, when that class gives the character its domains; 0 otherwise.
  int GetDomainSpellSlots(int spellLevel, int classIndex);
  // The specialist's slots (1) of each spell level the class casts, from the
  // "School: Bonus" affects of the feats and features the class gave; 0 otherwise.
  int GetSchoolSpellSlots(int spellLevel, int classIndex);
  // Spells per day of one spell level with bonus spells and the domain or
  // specialist slot ("4", "3+1"); empty when the class has none of that level.
  std::string GetSpellsPerDayText(int spellLevel, int classIndex);
  // The spells per day of every spell level the class has, joined by "/" ("4/3+1/2+1").
  std::string GetSpellCountText(int classIndex);
  // The spells the chosen domains grant at the spell levels that have a domain
  // slot, in pick order and then in each domain's list order, each with the
  // divine class that casts it; empty while the character may pick no domains.
  std::vector<DomainSpell> GetDomainSpells();

  // ---- Attacks (character_attacks.cpp) ----
  // Initiative: the Dexterity modifier with affects plus the "Initiative"
  // affects (Improved Initiative), which are its misc part.
  int GetInitiative();
  int GetInitiativeMisc();
  // What worn armour and shield take off every attack roll (a positive number):
  // the check penalty of each worn without its proficiency (unless the caller
  // vouches for it) and a tower shield's 2.
  int GetArmorAttackPenalty(bool proficientWithArmor);
  // What every attack roll takes besides base attack, ability and size: the
  // attack affects on every weapon, less the armour's penalty (that of armour
  // worn without its proficiency unless the caller vouches for it).
  int GetAttackMisc(bool proficientWithArmor = false);
  int GetGrapple();
  bool HasMonkClass();
  int CountMonkLevels();
  int GetMonkBaseAttack();
  // How the weapon at the position is held for the character's size and the
  // size it was made for (a weapon wielded as another, as that one); light for
  // anything but a weapon.
  WeaponHandling GetWeaponHandling(int position);
  // -2 on attacks for each size between the character's and the size the weapon
  // at the position was made for; 0 for natural attacks and anything but a weapon.
  int GetWeaponSizePenalty(int position);
  bool NeedsTwoHands(int position);
  bool CanWieldOneHanded(int position);
  // The equip state a newly handed-out item takes (character_hands.cpp): its
  // kind's usual state while the hands it needs are free, else carried (0).
  int EquipStateForFreeHands(int position);
  // Equips the item at the position as the gear grid's Equipped column does:
  // whatever held a hand the new state takes is put down (state 0), so two hands
  // hold no more than a weapon each, a weapon in both, or a weapon and a shield.
  // A buckler leaves its hand free.
  void EquipInHands(int position, int state);
  // Takes out of the hands, in list order, every item whose hands an earlier
  // one holds; the names of the items now carried.
  std::vector<std::string> FitHandsToTwo();
  // The hands holding no weapon and no shield but a buckler: 0 to 2.
  int FreeHands() const;
  // A buckler is strapped on and the weapon at the position, in the equip state
  // (-1 its own), is wielded with its arm: in the off hand or with both hands.
  // Bows and crossbows are never hindered.
  bool WieldsBesideBuckler(int position, int equipState);
  // The weapon at the position, in the equip state (-1 its own), is swung with
  // both hands: gripped so, or one only two hands can swing (a greatsword) while
  // it is carried, not wielded, as its attack lines list it.
  bool SwungInBothHands(int position, int equipState);
  // After the weapon at the position changed size: held in one hand where it now
  // takes two, it is gripped with both; too large to wield, it is put away.
  void RegripWeapon(int position);
  bool IsLightForWielder(int position);
  // The weapon at the position, in the equip state (-1 its own), fights as the
  // off hand's of two weapons: dual-wielded there, or carried there beside a
  // weapon in the main hand.
  bool StrikesAsOffHand(int position, int equipState) const;
  // The equip state a single attack with the weapon at the position is made in:
  // both hands on a weapon gripped so, else the main hand, without the penalties
  // of two weapons; -1 (as its role has it) for a natural weapon.
  int SingleAttackState(int position) const;
  int GetWeaponEnhancementBonus(int position);
  // Equip state -1 is the item's own, where a natural weapon strikes as its role
  // has it; 0 for anything but a weapon. A monster fights with the weapons of its
  // entry as one proficient with them.
  // A natural weapon's figures are those of the full attack asked for.
  int GetWeaponAttackBonus(int position, int equipState, bool proficient = false,
                           NaturalFigures figures = NaturalFigures::AsCarried);
  // Position -1 is unarmed (Strength alone); equip state -1 is the item's own, as
  // for the attack bonus.
  int GetWeaponDamageBonus(int position, int equipState = -1, NaturalFigures figures = NaturalFigures::AsCarried);
  // The role of the natural weapon at the position in the full attack
  // (character_natural_attacks.cpp): secondary where it strikes beside a wielded
  // weapon (as carried), else as what gave it names it, or the lone natural
  // attack. None for anything else, a natural weapon held back too.
  NaturalAttackRole GetNaturalAttackRole(int position, NaturalFigures figures = NaturalFigures::AsCarried);
  // How many of the natural weapon's attacks at the position a full attack makes
  // beside the manufactured weapons wielded, as secondary attacks: all of a bite;
  // a claw, slam or touch only from a hand the gear leaves free, a claw only
  // beside a natural weapon that needs no hand. 0 for the rest, which strike
  // instead of the weapons, and for all of a character of single actions.
  int NaturalStrikesBesideWeapons(int position);
  // Those strikes as a full attack names them ("Claw", one of two claws); empty
  // where none strikes beside the weapons.
  std::string NaturalStrikesBesideWeaponsName(int position);
  // One of the natural weapon at the position as an attack action strikes with
  // it ("Claw", one of two): a primary or lone one, at its figures without
  // weapons. Empty for a secondary one, which no attack action uses alone.
  std::string NaturalAttackActionName(int position);
  // A natural weapon the character got otherwise (bought, say) while a feat or
  // template gives its body the same one (a half-dragon's claws): it is kept,
  // out of force, and strikes again once that goes.
  bool NaturalWeaponHeldBack(int position) const;
  // Whether the carried item is a weapon the character fights with: a natural
  // weapon held back is not.
  bool FightsWith(int position) const;
  // Position of the n-th carried weapon (from 0) the character fights with: a
  // natural weapon held back is passed over; -1 when there is none.
  int FindNthWeapon(int n) const;
  // A manufactured weapon (an unarmed strike too) is wielded in a hand or both.
  bool WieldsWeapon() const;
  // The character takes a single action a round (a zombie): no full attack.
  bool TakesSingleActionsOnly();
  // A natural weapon that touches (a lich's): its object says so, or the affect
  // that gives its dice (kNaturalDiceTouch). It adds no Strength to damage.
  bool IsNaturalTouchAttack(int position);
  int GetDamageSizeShift(std::string_view objectName);
  // False (and "None") without a "Monk Attack" affect on the name, or while
  // armour, a shield or a medium or heavy load keeps the monk from it.
  bool GetFlurryAttackText(int base, int other, std::string_view name, std::string& out);

  // ---- Attack lines of weapons (character_weapon_texts.cpp) ----
  // The full attack of the weapon at the position in the equip state (-1 the
  // item's own): its bonuses with the further attacks the base attack gives, a
  // monk's flurry with an unarmed strike or a monk weapon, one bonus for a
  // natural attack; empty for anything but a weapon.
  std::string GetWeaponAttackText(int position, int equipState = -1);
  // The bonuses of the weapon's full attack with the further attacks the base
  // attack gives, or its one bonus for a natural weapon or a crossbow that
  // shoots once a round.
  std::string GetIterativeAttackText(int position, int equipState = -1);
  // A crossbow whose reload takes more than a free action: one shot a round.
  bool ShootsOnceARound(int position);
  // The damage of the weapon at the position: a monk's unarmed strike deals the
  // monk's unarmed damage; otherwise as the item's stat text.
  std::string GetWeaponDamageText(int position, NaturalFigures figures = NaturalFigures::AsCarried);
  // A monk fights unarmed whatever else it carries: true when the character has
  // a monk's combat bonuses and carries no unarmed strike.
  bool LacksUnarmedStrike();
  // A copy of a character that lacks it carrying the configuration's unarmed
  // strike, sized for it, as its last item; nothing when it lacks none or the
  // rules have none. The outputs list the strike from it without changing the gear.
  std::optional<character> CopyWithUnarmedStrike();

  // ---- Armour class (character_armor_class.cpp) ----
  // Computes and stores ShieldBonus and ArmorClass.
  int CalcArmorClass();
  // The cached BaseArmorClass, recomputed and stored with the flag.
  int CalcBaseArmorClass(bool recompute);
  int GetNaturalArmorBonus();
  int GetClassArmorBonus();
  int GetDeflectionBonus();
  int GetArmorAffectBonus();
  int GetArmorItemsBonus();
  // The armour bonus that counts: the better of worn armour's and the affects'.
  int GetArmorBonus();
  // Writes "armor [name]" of the worn armour (empty without); out may be null.
  int GetArmorBonusText(std::string* out);
  // The shield bonus that counts: the better of the shield's and the affects'.
  int GetShieldBonus();
  int GetShieldBonusText(std::string& out);
  // The Dexterity bonus that counts, within the limits of armour and load.
  int GetDexBonusToAC();
  int GetMaxDexBonus();
  // Dodge bonuses: of bonus type "Dodge", or of another counted type aimed at
  // "Dodge" (the Dodge feat's, a race's).
  int GetDodgeBonus();
  // Both from the armour class of the last CalcArmorClass.
  int GetFlatFootedAC();
  int GetTouchAC();
  int GetSympatheticArmorBonus();
  // No armour worn, no shield, a light load: what a monk's armour class bonus
  // and flurry of blows ask.
  bool MonkUnhindered();
  int GetMonkArmorBonus();
  // Recomputes the armour class and writes "(+2 dex, +4 armor [Chain Shirt])" or nothing.
  void GetArmorClassText(std::string& out);
  // Recomputes the armour class and gives it in parts.
  ArmorClassParts GetArmorClassParts();

  // ---- Race (character_race.cpp) ----
  // Replaces the race copy and redoes what it gives; the same race (by name) keeps
  // race feats, proficiencies, skills, items, age, height and weight.
  bool SetRace(const race_data& race);
  // The age group of the current class; 0 without one.
  int GetAgeCategory();
  // Height and weight rolled for the race and gender (RollHeight, then
  // RollWeightForHeight of that height); a race without the data leaves 0.
  // `keepSet` rolls only the one that is 0, a weight for the height kept.
  void RollHeightAndWeight(bool keepSet);
  // Items of unsized objects take the character's size; returns the item count.
  int ResizeItems();

  // ---- Random generation (character_take_level.cpp) ----
  // 1 when taken; -1 no such class, -2 its requirements are not met, -3 the
  // level to replace could not be removed.
  int TakeClassLevel(int classIndex, bool replace);
  // Whether a level slot holds a class other than the current one.
  bool IsMulticlass();
  // The first level whose experience is above the character's; 1 when none.
  int GetNextLevelForExperience() const;

  // ---- Armour penalties, speed and money (character_speed_money.cpp) ----
  // Configuration object index of the worn armour / equipped shield; -1 none.
  int GetArmorMaxDex() const;
  int GetShieldMaxDex() const;
  int GetArmorCheckPenalty();
  int GetSpellFailure();
  // Weight of one of the item in tenths of a pound, as this character carries it:
  // a weapon as the size it was made for, armour, shields, clothing and goods
  // made to fit as the character's size (GetSize), and the item's material.
  int GetItemWeight(const ItemCarried& item);
  // The weight of the item and its quantity, "1 1/2 lb.", as every output lists it.
  std::string GetItemWeightText(const ItemCarried& item);
  // Weight of everything carried, in tenths of a pound.
  int GetCarriedLoad();
  // The same in fine units (kFineWeightPerTenth to the tenth), so parts of a pound add up exactly.
  std::int64_t GetFineCarriedLoad();
  // Carrying capacity (rules/experience_and_loads.h) for the character's
  // Strength and size, both as affects change them.
  int GetLoadLimit(int loadKind);
  // The load carried against the Strength the sheets show: kLoadLight,
  // kLoadMedium, kLoadHeavy, or kOverloaded above the heavy load.
  int GetLoadKind();
  // What a medium (3, +3) or heavy load (6, +1) sets as armour would: the check
  // penalty, positive, and the Dexterity limit; a light load sets none (0, kNoDexLimit).
  int GetLoadCheckPenalty();
  int GetLoadMaxDex();
  // Speed in feet with armour and load; a non-zero out-argument receives the
  // Dexterity limit, respectively the check penalty, of armour and load.
  int GetSpeed(int& maxDex, int& checkPenalty);
  int GetSpeedInArmor(int position);
  // The speed without armour or load, with the speed affects: the speed the
  // Jump skill is measured against.
  int GetBaseLandSpeed();
  int GetItemPrice(int position);
  int GetEquipmentCost();
  int GetWealth() const;
  int GetCoinCount(int unitValue) const;
  void SetCoinsFromMoney();
  // Copper pieces a level index (-1 the last) brings; index 0 rolls the class's gold once.
  int GetStartingMoneyForLevel(int level);
  // Raises the money to the wealth of the character's effective character level
  // (a monster's racial dice and level adjustment count); at ECL 1 the class's gold.
  void UpdateStartingMoney();

  // ---- Weapon queries (character_weapon_queries.cpp) ----
  // What a weapon's ability gives when no ability applies to it.
  static constexpr int kNoWeaponStat = -20;
  bool IsProficientWith(int objectIndex);
  // Proficient with the carried item's object, or with the weapon it is wielded
  // as (a sun blade: a bastard sword or a short sword); in the equip state given
  // (-1 the item's own) two hands make a bastard sword or a dwarven waraxe a
  // martial weapon.
  bool IsProficientWithItem(const ItemCarried& item, int equipState = -1);
  bool IsLightWeapon(int objectIndex);
  bool HasWeaponFocus(int objectIndex);
  bool HasWeaponFocusForItem(const ItemCarried& item);
  bool HasWeaponFamiliarity(std::string_view objectName);
  int GetWeaponStatModifier(std::string_view displayName, bool melee);
  int GetWeaponStatModifierAt(int position, bool melee);
  int GetCriticalRangeBonus(const ItemCarried& item);
  int GetCriticalRangeBonusAt(int position);
  int GetCriticalMultiplierBonus(const ItemCarried& item);
  int GetCriticalMultiplierBonusAt(int position);

  // ---- Items, treasure, the remaining weapon queries and NPC hit points
  // (character_items.cpp, character_weapon_queries.cpp, character_levels.cpp) ----
  // The damage dice of a weapon ("1d8+3") or "+N" of armour and shields; false for anything else.
  bool GetItemStatText(int position, std::string& out, NaturalFigures figures = NaturalFigures::AsCarried);
  // Adds an item of the object (free when the flag is 1) and pays the price of the last item appended.
  void AddItem(int objectIndex, int free, int quantity, bool withTwin);
  // Pays the item's price back, removes it with a double weapon's other head;
  // returns the count of attachments resolved afterwards.
  int SellItem(int position);
  // Makes the item masterwork and pays for it: 1; -1 no item, -2 no object, -3 not affordable.
  int BuyItem(int position);
  // Adds the magic item as a carried item, paid unless free; false when nothing is
  // left of it or the purse cannot pay.
  bool AddMagicItem(const RGMagicItem& magicItem, bool free);
  // Coins into the purse (when asked), gems and art as coin items, then the magic
  // items; false at the first magic item that is not added.
  bool AddTreasure(const RGTreasure& treasure, bool free, bool takeCoins);
  // The character's size less the weapon's size code less 1; 0 without an object.
  int GetWeaponSizeStep(int objectIndex);
  // What chosen feats whose choice is the name give to attack, respectively damage.
  int GetFeatAttackModifier(std::string_view name) const;
  int GetFeatDamageModifier(std::string_view name) const;
  int GetWeaponStatModifierForItem(const ItemCarried& item, bool melee);
  // -1 without "Improved Critical (name)"; else the code of the type (0-5), -1 for another.
  int GetImprovedCriticalCode(std::string_view weaponName, int type);
  // The hit points an NPC's entries hold: none, one set, one more (-1 rolls it).
  void RollNpcHitPoints();
  bool SetNpcHitPoints(int position, int value);
  void AddNpcHitPoints(int value);

  // ---- The remaining interface answers ----
  bool CanCharacterTake(std::string_view featName) override;
  int ClassLevelCount() override { return LastLevel + 1; }
  int CurrentClassLevelCount() override;
  std::vector<std::string> CustomPointsInForce() override;
  int SumAffectsFor(std::string_view target, int type) override;
  int SkillPointsSpent(int skillPosition) override;
  int GetLastLevel() override { return LastLevel; }
  int GetCurrentClass() override { return CurrentClass; }
  void SetCurrentClass(int classIndex) override { CurrentClass = classIndex; }
  int GetLevelClass(int level) override;
  int GetSkillClassKind(int classIndex, int skill, bool useAffects) override;
  ::SkillsPicked& GetSkillsPicked() override { return SkillsPicked; }
  bool CanTakeFeat(const FeatData& feat) override;

 private:
  // Class -1 is the current class.
  int ResolveClass(int classIndex) const { return classIndex == -1 ? CurrentClass : classIndex; }
  // The fast movement (monk's, barbarian's) that the worn armour at that
  // position (-1 none) and the load allow, by the affects for Small speeds or not.
  long long FastMovement(int armor, int load, bool small);
  // A speed after the third-speed affects, rounded down to 5 feet.
  int RoundedSpeed(long long speed);
  // Whether the character has a race other than the placeholder of a new character.
  bool HasRealRace() const;
  int ClassFeatureLevelLimit(const RGClassFeature& feature, int type);
  long long SaveProgression(int save);
  // Calls visit(list, level limit) for every affect list an untargeted sum reads.
  template <class Visit>
  void VisitSumSources(int type, const Visit& visit);
  // The sum `work` gives, kept for its query while SharedTotals lives.
  template <class Work>
  int Shared(char kind, std::string_view target, int type, std::string_view bonus, bool flag, const Work& work);
  // The sums kept by a SharedTotals; a copy of the character keeps none.
  struct SharedSums;
  struct SharedSumsSlot {
    SharedSumsSlot() = default;
    SharedSumsSlot(const SharedSumsSlot&) {}
    SharedSumsSlot& operator=(const SharedSumsSlot&) { return *this; }
    SharedSums* sums = nullptr;
  };
  SharedSumsSlot sharedSums_;
  // The names of the classes, skills and alignments of the rules in memory at
  // ReleaseRules, by place; empty when the rules were not released.
  std::vector<std::string> releasedClasses_;
  std::vector<std::string> releasedSkills_;
  std::vector<std::string> releasedAlignments_;
  bool released_ = false;
  // What the character lacked of the rules released: said already, not again.
  std::vector<std::string> missingBeforeRelease_;
  bool keptByUser_ = false;
  // The hit points and armour class worked again on the loaded rules.
  void RecomputeFigures();
  // The feat choices naming the object or skill of the old name take the new one.
  void RenameFeatChoices(HeldRuleKind kind, std::string_view oldName, std::string_view newName);
  // Links of the list of every character in memory.
  character* previousInMemory_ = nullptr;
  character* nextInMemory_ = nullptr;
  void Enlist();
  void Delist();
  friend std::vector<CharacterMissingRules> RebindCharacters();
  friend void ReleaseRulesOfCharacters();
  friend std::vector<std::string> CharactersUsing(HeldRuleKind, std::string_view);
  friend void RenameHeldRules(HeldRuleKind, std::string_view, std::string_view);
  // SumFeatAffects, worked out.
  int FeatAffectsAtLevel(int type, std::string_view target, int featLevel, std::string_view bonusName);
  // GetSkillClassKind once the skill's prerequisites hold.
  int SkillClassKind(const RGSkillClass& definition, int classIndex, int skill, bool useAffects);
  // The kind the work gives, kept for the class and skill while sums are shared.
  int SharedSkillClassKind(int classIndex, int skill, bool useAffects, const std::function<int()>& work);
  int RollOneAbility();
  int FillAbilities(const std::function<int()>& baseScore);
  void RollRacialHitDice(int dieSize, int constitutionModifier);
  // The racial hit points with the Constitution modifier as it now stands: each
  // racial die's roll with the modifier, at least 1 a die.
  int RacialHitPointsFor(int constitutionModifier);
  // The racial hit points as they stand count the Constitution modifier given:
  // the rolls kept with them stand where they give them, else the figure is
  // shared out over the dice as their rolls.
  void KeepRacialHitPointsAt(int constitutionModifier);
  // The racial dice that are rolled one by one (all but past a bound no creature nears).
  std::size_t RolledRacialDice() const;
  long long RacialHitPointsOfRolls(int constitutionModifier) const;
  int RacialDieSize(bool withModifiers);
  // The divine class that gives the domains and has a domain slot at the
  // spell level; -1 when none does.
  int DomainCasterClass(int spellLevel);
  int ClassDieSize(int level);
  int AbilityTypeOf(int ability) const;
  const std::string* StatName(int ability) const;
  bool FeatureSuppressed(const RGClassFeature& definition);
  int SkillPointsWithModifier(int classIndex, bool firstLevel, long long intelligenceModifier);
  // The level's Intelligence modifier, worked out once for a level a file kept none of.
  int LevelIntelligenceModifier(int level);
  int ReadLevelIntelligenceModifier(int level);
  // Changes the Intelligence modifier of the levels from `first` on, and the
  // points they have left with it.
  void ShiftLevelIntelligence(int first, int change);
  // A language point for each point of Intelligence modifier above 0 gained; one less for each lost.
  void ChangeLanguagePointsForIntelligence(int newModifier, int oldModifier);
  // Gives the character its copy of a class's feature definition, gained at that character level.
  void GrantClassFeature(const RGClassFeature& definition, int classIndex, int charLevel);
  // The class features of the levels held that the character lacks (one held of
  // the name and level is kept, with its choices), given now; with `withFeats`
  // each also gives the feats it gives. The features given.
  std::vector<RGClassFeature> GiveMissingClassFeatures(bool withFeats);
  // The race features up to the character level that the character lacks, with their feats.
  std::vector<RGClassFeature> GiveMissingRaceFeatures();
  // Gives the feats a feature just given gives, tied to the level it came with.
  void GiveFeaturesFeats(const RGClassFeature& feature);
  // Puts the features in the order a character built level by level holds them.
  void OrderRestoredFeatures();
  // Moves the features `moves` picks, in their order, into HeldFeatures marked
  // as held out of force (`hold`), or back among those in force, unmarked; each
  // is moved before the next is tested. Those moved.
  std::vector<RGClassFeature> MoveFeatures(bool hold, const std::function<bool(const RGClassFeature&)>& moves);
  // Takes from both lists, one at a time, the features that are lost, with the feats they gave.
  void EraseLostFeatures(const std::function<bool(const RGClassFeature&)>& lost);
  // Takes one feature of the level from `held`; false when none is of that level.
  static bool TakeFeatureOfLevel(std::vector<const RGClassFeature*>& held, int level);
  // "the feature "Sneak Attack" of Rogue level 3", "the feature "Extra Feat" of the race Human".
  std::string FeatureOrigin(const RGClassFeature& feature) const;
  // Whether a feat a feature gave waits with that feature, held out of force.
  bool GivenByHeldFeature(const FeatPickedData& pick) const;
  bool restoringFeatures_ = false;
  // ---- Choices of a class feature (character_feature_picks.cpp) ----
  // Leaves in the pick lists of a feature being granted only what the earlier
  // choices allow: no sub-note the character holds under the feature's name, and
  // on a later step of a feature the entry paired with the earlier step's choice.
  void NarrowFeaturePicks(RGClassFeature& feature, int classIndex);
  // Whether a feature of that name the character holds carries that sub-note.
  bool HoldsFeatureChoice(std::string_view feature, std::string_view choice) const;
  // The position in the affect's pick list that pairs with the choice made for an
  // earlier step of the feature (of the same class); -1 when there is none.
  int EarlierStepChoice(const RGClassFeature& feature, int classIndex, int position) const;
  // The character level at which the character reached that level of the class; the next one when it has not.
  int CharacterLevelOfClassLevel(int classIndex, int classLevel) const;
  std::vector<int> FeatSlotLevels(int pickKind, int classIndex);
  bool PointTypeForStat(std::string_view name, std::string_view className, int& value);
  int RollHitPointsImpl(bool store);
  // The die of the hit dice a template that drops class levels leaves, and what
  // they give without racial dice.
  int TemplateDie();
  long long TemplateDiceHitPoints(int constitutionModifier);
  void RecomputeHitPoints();
  bool ChooseFeatSlot(const FeatData* feat, int& pickKind, int& classIndex);
  void GiveFeatureFeats(const RGAffects& affects, int classIndex, int pickKind, std::string_view source);
  // The feats an entry's affects give: at exactly a level, or (level -1) once reached.
  void GrantFeatsOf(const FeatPickedData& entry, int exactLevel);
  // What goes with the feats removed (the entries taken out): the racial hit
  // dice and level adjustment follow, the items they gave go, and the rolls are
  // brought within the hit dice left, which a character the user keeps is told.
  void FollowFeatsRemoved(const std::vector<FeatPickedData>& removed);
  // Removes the first feat `isIt` holds true of with the feats it gave (at the level; -1 any).
  bool RemoveFeatAndWhatItGave(std::string_view displayName, int level,
                               const std::function<bool(const FeatPickedData&)>& isIt);
  // Marks the items from the position on that the entry's affects name
  // (given, or natural weapons its attacks add) as the entry's.
  void MarkItemsGivenBy(const FeatPickedData& entry, int from);
  // An earlier version's file marks no item as given: the first free, unmarked
  // item of each kind the entry gives (and the race does not) is taken as its.
  void AdoptEarlierGivenItems(const FeatPickedData& entry);
  // Whether the race gives the object to carry ("Give Item").
  bool GivenByRace(std::string_view object) const;
  // Takes away the items marked as given by a feat the character no longer
  // holds; a feat still held that gives one of them gives it again.
  void TakeItemsOfFeatsGone();
  // A feat's display name changed: what it gave names it by the new one.
  void FollowFeatRenamed(std::string_view before, std::string_view after);
  // Brings each stored hit point roll above its level's die within it, while
  // the loaded rules hold every record the character names; the changes, worded
  // for the user.
  std::vector<std::string> FitHitPointRollsToDice();
  const ItemCarried* CarriedAt(int position) const;
  // The object of the carried item at the position when it is a weapon.
  const Obj_Data* WeaponAt(int position) const;
  int WeaponStatModifier(int position, bool melee);
  int WealthAt(int index) const;
  int RollStartingGold();
  // Gives (or takes back) a level's money; a negative amount moves the other way.
  void MoveLevelMoney(int amount, bool give);
  // The effective character levels whose wealth the purse was given: all of
  // them once the character has class levels; before, those of its racial dice
  // from ECL 2 (SetRace gives them), none at ECL 1.
  int WealthLevelsHeld() const;
  // Copper pieces the effective character levels from `held` up to `reached`
  // bring, each its step of the wealth table.
  int WealthBetweenLevels(int held, int reached);
  int EquippedWithObject(int state) const;
  // Armour value and enhancement of the first item with an object in the state.
  int ArmorPartOf(int state);
  // The Dexterity limit of the worn armour (which must be there).
  int ArmorMaxDex();
  int LevelsOfClassesWith(std::string_view feature);
  // The Dexterity limit of worn armour and load together; kNoDexLimit without either.
  int DexLimit();
  bool MonkArmorApplies();

 public:
  // ---- Character text file (character_text_file_write.cpp, character_text_file_read.cpp) ----
  // Writes the character in the current layout; false (the old file kept) when it could not be saved.
  bool SaveCharacterFile(const std::filesystem::path& path);
  void WriteCharacterFile(std::ostream& out) const;
  // Reads a character file of any layout; false, the character unchanged, when
  // it cannot be opened, and false when it ends before a whole character (said
  // as a damaged file is; the character then holds what was read of it, to be
  // dropped). What an earlier version's file could not tell for sure is said.
  bool LoadCharacterFile(const std::filesystem::path& path);
  CharacterFileRead ReadCharacterFile(platform::TaggedReader& in);
  // Section writers; the readers run after the section's opening line and consume its closing line.
  void WriteWeaponProficiencies(std::ostream& out) const;
  void ReadWeaponProficiencies(platform::TaggedReader& in, TextFileDoubts& doubts);
  void WriteSpells(std::ostream& out) const;
  void ReadSpells(platform::TaggedReader& in, TextFileDoubts& doubts);
  void WriteFeats(std::ostream& out) const;
  void ReadFeats(platform::TaggedReader& in, TextFileDoubts& doubts);
  // Completes a character read from a file: default notes, race adjustments,
  // speed, custom points, features, stored figures brought up to date, armour
  // class and skill points.
  void FinishLoading();
  // What reading the character brought up to date with the rules now loaded,
  // worded for the user; empty when the file's figures all stood.
  std::vector<std::string> BroughtUpToDate;
  // Empties the lists a character file fills.
  void ClearFileLists();

  // ---- Descriptive notes and log (character_notes.cpp) ----
  void SetDefaultHair();
  void SetDefaultEyes();
  void SetDefaultHomeland();
  void SetHomeland(std::string_view text);
  void SetDefaultPlayer();
  // The text of the first note of the category; null when there is none.
  const std::string* GetHair();
  const std::string* GetEyes();
  const std::string* GetHomeland();
  const std::string* GetPlayer();
  // The race's name as shown to the user; empty while the character still holds
  // the placeholder race of a new character (no race chosen yet).
  std::string ShownRaceName() const;
  void AddCustomNote();
  void AddLogEntry();
  // Removes the note of that title, wherever it lies; false when there is none.
  bool DeleteNote(std::string_view title);
  void RenumberLogEntries();

 private:
  // The completion shared by the file reader and FinishLoading.
  void CompleteLoadedCharacter();
  // Figures an earlier version stored that the rules now give otherwise
  // (character_stored_figures.cpp): a magic item made before its entries gave
  // anything takes what they give; a feat held gives the items it gives that
  // the character lacks; a hit point roll above its level's die is brought
  // within it. Each is noted in BroughtUpToDate. Only the hit point rolls are
  // fitted while the loaded rules lack a record the character names.
  void BringStoredFiguresUpToDate();
  // What an earlier version stored of a creature's race beside class levels,
  // made whole by today's rules (earlier_racial_dice.cpp): the hit points of a
  // racial die that gives way to the class levels, the ability increases it
  // brought a level early, the skill ranks beyond the most the class levels
  // allow without it, the four times skill points a first class level took
  // after racial dice. The changes, worded for the user.
  std::vector<std::string> BringEarlierRacialDiceUpToDate();
  // Takes the ranks of each skill beyond the most the character's levels allow
  // off its last levels, their points left to spend there; the skills trimmed,
  // worded for the user ("Climb 5 is 4"), empty when none was.
  std::string TrimRanksToMostOfHitDice();
  // The racial die's hit points and rolls gone, as a die that gives way to the
  // first class level leaves them.
  void ForgetRacialHitPoints();
  // The level's ranks fitted to `points`, the points they leave kept as the level's own.
  void FitLevelSkillPoints(int level, int points);
  // The part of it that waits while the rules lack a record the character names.
  void BringRecordsUpToDate();
  // Gives a template held the feats it gives that the character lacks, and holds
  // out of force the features it takes; each noted in BroughtUpToDate.
  void GiveTemplatesWhatTheyTake();
  // Replaces the first note of the category by a new one with the text.
  void ReplaceDescriptiveNote(std::uint32_t category, std::string_view title, std::string_view text);
  const std::string* DescriptiveText(std::uint32_t category);
  // Sets the race a "<race>" section names, asking for a creature file when the configuration lacks it.
  void SetRaceFromFile(std::string_view name);

  int SumChosenFeatAffect(std::string_view name, int type) const;
  int grant_depth_ = 0;  // nesting of feats that give feats
  // The racial hit points RaceHitDieRolls last gave; a figure set apart from
  // them (a file's, read) is shared out over the dice again.
  std::optional<int> racialRollsFigure_;
  // The feats the profession being built names; empty outside a build.
  std::vector<std::string> professionFeats_;

 public:
  // ---- Keyword templates and statblocks (keyword_template.cpp, template_keywords*.cpp, statblocks.cpp) ----
  // The value of one marker's inner text ("WeaponAttack 1"); nothing for an empty text.
  std::optional<std::string> EvaluateKeyword(std::string_view marker);
  // The text with every "@|...|@" marker replaced by its value.
  std::string ExpandTemplate(std::string_view text);
  // The expanded text of a note (a custom statblock) and "\par "; nothing for no note.
  void WriteNoteParagraph(std::ostream& out, const RGDungeonNote* note);
  // Expands a whole file into another; false when either could not be read or written.
  bool ExpandTemplateFile(const std::filesystem::path& input, const std::filesystem::path& output);
  // The statblock of a form (0 to 4) as RTF, with the spell line, and the notes for form 3.
  void WriteStatBlock(std::ostream& out, int form);
  // The statblock of a form (0 to 3) into the buffer, with the notes for form 3.
  void FormatStatBlock(std::string& buffer, int form);

 public:
  // ---- Professions, random equipment and weight carried (profession_build.cpp,
  // profession_build_skills.cpp, random_equipment.cpp) ----
  // Builds the character from the profession named ProfessionName, taking that
  // many class levels (none for a negative number): 0 when built, 1 when no
  // profession has the name (the character is then unchanged). A character that
  // has class levels keeps them, its race, scores, alignment and deity, and gets
  // the levels on top. A profession
  // without a Gender requirement rolls the gender, unless the caller keeps the
  // one already chosen. Every fourth character level the build reaches raises
  // an ability by one: the first the profession's Stat requirements name, else
  // the class's spellcasting ability, else the character's best.
  int BuildFromProfession(int levels, bool keepGender = false);
  // Only the equipment, random items and money of the profession: 0, or 1 as above.
  int ApplyProfession();
  // The configuration's deity of that name, stored in Deity; none (clearing it) when absent.
  RGDeity* SetDeity(std::string_view name);
  // Whether fewer domains are picked than the "Domain Pick" affects allow.
  bool HasDomainPicksLeft();
  // Fills the domain picks left with a deity's domains, as a profession naming
  // the deity gives them: the character's own deity, or without one the first
  // deity of the configuration that accepts its alignment (every alignment when
  // the deity lists none), which becomes its deity.
  void PickDomainsOfADeity();
  // The skill with the most ranks (with affect ranks; the first wins a tie); -1 when none has any.
  int GetBestSkill();
  // Adds at most one random item the filter describes; true when one was added.
  bool AddRandomEquipment(std::string_view filterName, std::uint32_t mask);
  // Whether a carried item's object is clothing.
  virtual bool HasClothing();
  // Writes the weight carried ("2 1/2 lbs.") and returns it in tenths of a pound.
  int GetWeightCarriedText(std::string& out);

 private:
  // The equipment, random items and money steps shared by the two profession operations.
  void EquipFromProfession(const CharacterRequirements& requirements);
  // Keeps of the items from that position on those the purse can pay for, in
  // order, after the amount it still owes; the others are put back.
  void KeepAffordableGear(int first, int alreadyDue);
  // Spends skill points over the profession's Skill requirements, rewriting the
  // names of the skills it picks at random so later passes raise the same skill.
  void DistributeProfessionSkills(CharacterRequirements& requirements);
  // Adds that many levels to a character that has levels, in the classes the
  // profession names for the character levels reached.
  void AddProfessionLevelsOnTop(const CharacterRequirements& requirements, int levels);
  // Takes each Feat requirement's feat, asking the character window where the build cannot choose.
  void TakeProfessionFeats(const CharacterRequirements& requirements);
  // Takes the feat with the choice the build settles, or asks the character window for it.
  void TakeProfessionFeat(const FeatData& feat, const CharacterRequirements& requirements);
  // Learns the spells of every arcane class the character has levels in
  // (profession_spells.cpp): a class with a spells-known table up to it, any
  // other as a spellbook that grows level by level.
  void LearnProfessionSpells();
  // Learns a spell of that level of the class's list, chosen at random among those
  // it may still learn; false when there is none.
  bool LearnRandomSpell(int classIndex, int spellLevel);
  // The highest spell level the class casts at the character's present level and
  // spell stat; -1 none.
  int HighestLearnableSpellLevel(int classIndex);
  int SpellStatModifierAtSlot(int classIndex, int slot, int last);
  // Gives the deity's domains, in its order, while domain picks are left.
  void PickDeityDomains();
  // The ability a profession build raises at every fourth level; -1 when none can be.
  int ProfessionKeyAbility(const CharacterRequirements& requirements);
  // Raises the ability by one for each fourth character level above `levelsBefore` reached.
  void RaiseAbilityForLevels(int ability, int levelsBefore);
  // Adds a magic item the roll fills, up to ten attempts, keeping the first whose
  // name the filter admits (the last attempt is kept whatever it is).
  void AddRolledMagicItem(std::string_view filterName, const std::function<bool(RGMagicItem&)>& roll);
};
