/*
 * Recomputes the figures of a recorded stat block that follow from its other figures, and lists
 * every figure whose recorded value differs. RecomputeStatBlock builds a StatBlockCheck over the
 * block, which it holds by reference. Run calls the hit dice, base attack and grapple, save,
 * armour class, attack and skill checks in that order. Each check appends to found_ through
 * Compare or Add. Figures that depend on a creature type read the global gConfigData and fall back
 * to fixed rules when it is null; the skill check is skipped entirely without it. The free
 * functions at the end give per-type base attack, skill points and good saves, and the checks use
 * them too.
 */
#include "creatures/stat_block_check.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "character/affect_types.h"
#include "creatures/creature_types.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/skill.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

using platform::EqualsNoCase;

// A negative score means the creature lacks the ability and gives 0. Without a configuration the
// standard formula applies: a score of 15 gives 7 - 5 = +2, and 8 gives 4 - 5 = -1.
int BlockScoreModifier(int score) {
  if (score < 0) return 0;
  return gConfigData ? gConfigData->StatModifier(score) : score / 2 - 5;
}

// Keeps a reference to the block, so the block must outlive the checker; RecomputeStatBlock builds
// and runs one checker per call.
class StatBlockCheck {
 public:
  explicit StatBlockCheck(const RecordedStatBlock& block) : b_(block) {}

  // found_ is handed over by move, so a checker's list is taken once, at the end of its single
  // run.
  std::vector<FigureDisagreement> Run() {
    CheckHitDice();
    CheckBaseAttackAndGrapple();
    CheckSaves();
    CheckArmorClass();
    CheckAttacks();
    CheckSkills();
    return std::move(found_);
  }

 private:
  void Add(std::string field, const std::string& recorded, const std::string& recomputed) {
    found_.push_back({std::move(field), recorded, recomputed});
  }
  // Sums arrive as long long so that large recorded figures cannot overflow. With sign set, both
  // values are clamped to int and formatted by SignedText; otherwise they are printed with
  // std::to_string. Equal values add nothing.
  void Compare(std::string field, long long recorded, long long recomputed, bool sign = false) {
    if (recorded != recomputed)
      Add(std::move(field), sign ? SignedText(ClampToInt(recorded)) : std::to_string(recorded),
          sign ? SignedText(ClampToInt(recomputed)) : std::to_string(recomputed));
  }

  // Indexes abilities by the ability constant; an absent ability (-1) gives a modifier of 0.
  int Mod(int ability) const { return BlockScoreModifier(b_.abilities[static_cast<std::size_t>(ability)]); }
  bool HasScore(int ability) const { return b_.abilities[static_cast<std::size_t>(ability)] >= 0; }
  // Codes above 3 count code - 2 dice, capped at kMaxHitDiceCode - 2, so a code of 10 gives 8
  // dice. Every code of 3 or less counts as a single die.
  int HitDice() const { return b_.hitDiceCode > 3 ? std::min(b_.hitDiceCode, RGMonsterStats::kMaxHitDiceCode) - 2 : 1; }
  // Matches the whole feat text without regard to case, so "Skill Focus (Hide)" does not count as
  // "Skill Focus".
  bool HasFeat(std::string_view feat) const {
    return std::any_of(b_.feats.begin(), b_.feats.end(), [&](const std::string& f) { return EqualsNoCase(f, feat); });
  }
  // The row that gives hit dice, base attack, saves and skill points: the type
  // the creature had before a template augmented it, else its own.
  int DiceTypeIndex() const {
    // The configuration has a row named "None" of its own: it names no type here.
    if (!gConfigData || b_.augmentedType.empty() || EqualsNoCase(b_.augmentedType, "None")) return b_.creatureType;
    // An augmented type name that the configuration does not know falls back to the creature's own
    // type.
    const int augmented = gConfigData->CreatureTypes.FindByName(b_.augmentedType);
    return augmented >= 0 ? augmented : b_.creatureType;
  }
  const RGCreatureType* DiceTypeRow() const {
    // Null without a configuration or for a negative type index; every caller checks for null
    // before reading the row.
    return gConfigData && DiceTypeIndex() >= 0 ? gConfigData->CreatureTypes.At(DiceTypeIndex()) : nullptr;
  }
  // A humanoid of one hit die, and a native outsider of one built like it, trades
  // the die for a 1st-level warrior's: d8, full base attack, a good Fortitude save
  // only and 2 + Int skill points a level.
  bool IsFirstLevelWarrior() const {
    const RGCreatureType* row = DiceTypeRow();
    // Only a single hit die qualifies, which means any hit dice code of 3 or less.
    if (!row || HitDice() != 1) return false;
    return EqualsNoCase(row->name, "Humanoid") || (EqualsNoCase(row->name, "Outsider") && HasSubType("Native"));
  }
  // Splits the subtype list with SplitCreatureList and compares each entry whole, without regard
  // to case.
  bool HasSubType(std::string_view name) const {
    for (const std::string& part : SplitCreatureList(b_.subTypes))
      if (EqualsNoCase(part, name)) return true;
    return false;
  }

  void CheckHitDice() {
    // Each Toughness entry in the feat list is counted, so a feat taken twice counts twice.
    const int toughness = static_cast<int>(
        std::count_if(b_.feats.begin(), b_.feats.end(), [](const std::string& f) { return EqualsNoCase(f, "Toughness"); }));
    const long long bonus =
        static_cast<long long>(HitPointBonusFor(b_.hitDiceCode, b_.hitDieSize, b_.size, b_.creatureType,
                                                b_.abilities[kConstitution], toughness)) +
        b_.raceHitPoints;
    // The bonus is the rules' bonus for the dice, size, type, Constitution and Toughness, plus the
    // race's own hit points.
    Compare("hit point bonus", b_.hitPointBonus, bonus);
    const int stored = b_.hitPointBonus;
    // Built from the recorded bonus rather than the recomputed one, so this reports only a text
    // that disagrees with the block's own figures. With a count text of "8", a d8 and a bonus of
    // 40 the text is "8d8+40"; a bonus of -2 gives "8d8-2", and 0 gives "8d8".
    const std::string text = HitDiceCountText(b_.hitDiceCode) + "d" + std::to_string(b_.hitDieSize) +
                             (stored > 0 ? "+" : "") + (stored != 0 ? std::to_string(stored) : "");
    if (text != b_.hitDiceText) Add("hit dice", b_.hitDiceText, text);
    // Checked only when the type row names a die size above zero.
    if (const RGCreatureType* row = DiceTypeRow(); row && row->hitDie > 0)
      Compare("hit die", b_.hitDieSize, row->hitDie);
  }

  void CheckBaseAttackAndGrapple() {
    // A first-level warrior is held to the full progression (1) whatever its type row says. No
    // row, no base attack check.
    if (const RGCreatureType* row = DiceTypeRow())
      Compare("base attack", b_.baseAttack, TypeBaseAttack(IsFirstLevelWarrior() ? 1 : row->baseAttack, HitDice()),
              true);
    // Without Strength a creature cannot grapple; its block shows no figure to check.
    if (HasScore(kStrength))
      Compare("grapple", b_.grapple,
              static_cast<long long>(b_.baseAttack) + GrappleSizeModifier(b_.size) + Mod(kStrength) +
                  (HasFeat("Improved Grapple") ? 4 : 0),
              true);
    Compare("initiative", b_.initiative, Mod(kDexterity) + (HasFeat("Improved Initiative") ? 4 : 0), true);
  }

  // A temporary RGMonsterStats works out the base saves from the abilities, the hit dice and a
  // good-save mask; the mask 1u (Fortitude only) is used for a first-level warrior.
  void CheckSaves() {
    RGMonsterStats stats;
    stats.abilities = b_.abilities;
    stats.hitDiceCode = b_.hitDiceCode;
    stats.goodSaves = IsFirstLevelWarrior() ? 1u : TypeGoodSaves(DiceTypeIndex(), b_.subTypes);
    stats.ComputeSaves();
    const std::array<int, 3> base = {stats.fortSave, stats.reflexSave, stats.willSave};
    const std::array<const char*, 3> feats = {"Great Fortitude", "Lightning Reflexes", "Iron Will"};
    const std::array<const char*, 3> names = {"save Fortitude", "save Reflex", "save Will"};
    // The three arrays line up with saves' order of Fortitude, Reflex and Will; each matching feat
    // adds 2.
    for (std::size_t i = 0; i < 3; ++i)
      Compare(names[i], b_.saves[i], static_cast<long long>(base[i]) + (HasFeat(feats[i]) ? 2 : 0), true);
  }

  void CheckArmorClass() {
    const RecordedStatBlock::ArmorClassParts& ac = b_.armorClass;
    // Reported once here; the sums below use the recorded modifier, so a wrong Dexterity does not
    // also show up in every total.
    Compare("armour class Dexterity", ac.dexterity, Mod(kDexterity), true);
    // Dexterity counts only up to the armour's limit: a +4 modifier under a limit of 2 adds 2.
    const int dexterity = std::min(ac.dexterity, ac.maxDexterity);
    const long long touch = 10LL + SizeModifier(b_.size) + dexterity + ac.deflection + ac.dodge + ac.luck;
    const long long total = touch + ac.natural + ac.armor;
    Compare("armour class", ac.total, total);
    Compare("touch armour class", ac.touch, touch);
    // Caught flat-footed a creature loses a Dexterity bonus (never a penalty) and its dodge bonuses.
    Compare("flat-footed armour class", ac.flatFooted, total - std::max(dexterity, 0) - ac.dodge);
  }

  void CheckAttacks() {
    AttackerFigures attacker;
    attacker.baseAttack = b_.baseAttack;
    attacker.size = b_.size;
    attacker.strength = b_.abilities[kStrength];
    attacker.dexterity = b_.abilities[kDexterity];
    attacker.creatureType = b_.creatureType;
    attacker.subTypes = b_.subTypes;
    attacker.feats = b_.feats;
    // The result is indexed in step with b_.attacks; rolled and damaged say whether the rules give
    // that attack's bonus and damage at all.
    const std::vector<RuleFigures> rules = RecordFiguresByRules(attacker, b_.attacks);
    for (std::size_t at = 0; at < b_.attacks.size(); ++at) {
      const RGCreatureAttack& attack = b_.attacks[at];
      if (rules[at].rolled) Compare("attack " + attack.name, attack.bonus, rules[at].bonus, true);
      if (rules[at].damaged) Compare("damage " + attack.name, attack.modifier, rules[at].damage, true);
    }
  }

  struct SkillEntry {
    std::string name;
    int total = 0;
    // Counted this many times when skill points are added up.
    int count = 1;  // "Knowledge (any two)" stands for two skills
    int skill = -1;  // position in the configured skills
    // Ranks are long long because the total has several bonuses taken off it before it is checked.
    long long ranks = 0;
  };

  // Help that holds only at times (Bluff when acting in character, nature lore
  // above ground) is shown beside a total, not in it.
  static bool IsConditionalSynergy(std::string_view helper, std::string_view helped) {
    return (EqualsNoCase(helper, "Bluff") && EqualsNoCase(helped, "Disguise")) ||
           (EqualsNoCase(helper, "Knowledge (nature)") && EqualsNoCase(helped, "Survival"));
  }

  static bool ReadSkill(const std::string& text, SkillEntry& entry) {
    // Looks for the first blank followed by a sign and a digit. "Move Silently +12" gives the name
    // "Move Silently" and a total of 12, and "Listen -2" gives -2. Text with no such sign returns
    // false, and the caller skips it.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      if (text[i - 1] != ' ' || (text[i] != '+' && text[i] != '-') || text[i + 1] < '0' || text[i + 1] > '9') continue;
      entry.name = text.substr(0, i - 1);
      long long value = 0;
      for (std::size_t j = i + 1; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
        value = std::min<long long>(value * 10 + (text[j] - '0'), 1000000);
      entry.total = ClampToInt(text[i] == '-' ? -value : value);
      static constexpr std::array<std::string_view, 5> kAny = {"(any one)", "(any two)", "(any three)", "(any four)",
                                                               "(any five)"};
      // A name ending in "(any two)" sets count to 2; the suffix is compared without regard to
      // case.
      for (std::size_t n = 0; n < kAny.size(); ++n)
        if (entry.name.size() >= kAny[n].size() &&
            EqualsNoCase(std::string_view(entry.name).substr(entry.name.size() - kAny[n].size()), kAny[n]))
          entry.count = static_cast<int>(n) + 1;
      return true;
    }
    return false;
  }

  static int FindSkillFor(const std::string& name) {
    if (!gConfigData) return -1;
    int at = gConfigData->FindSkillByDisplayName(name);
    if (at < 0) at = gConfigData->FindSkillByBaseName(name);
    // The last try uses the first word, so "Craft or Knowledge" looks up "Craft". A name with no
    // blank repeats the first lookup.
    if (at < 0) at = gConfigData->FindSkillByDisplayName(name.substr(0, name.find(' ')));  // "Craft or Knowledge"
    return at;
  }

  // What the creature's feats add to a skill: their skill affects, and a choice
  // made for the skill ("Skill Focus (Hide)").
  long long FeatSkillBonus(const RGSkillClass& skill, const std::string& shown) const {
    long long total = 0;
    for (const std::string& text : b_.feats) {
      const FeatData* feat = gConfigData->Feats.Find(text);
      if (!feat) continue;
      const std::size_t open = text.find(" (");
      // Takes what lies between " (" and the last character: "Skill Focus (Hide)" gives "Hide".
      // Feats without a parenthesis have no choice.
      const std::string choice = open == std::string::npos ? std::string() : text.substr(open + 2, text.size() - open - 3);
      for (const RGAffect& affect : feat->Affects) {
        if (affect.Type == kAffectSkillMod &&
            (EqualsNoCase(affect.Name, skill.Name) || EqualsNoCase(affect.Name, skill.GetDisplayName())))
          total += affect.Value;
        if (affect.Type == kAffectSkillChoice && !choice.empty() &&
            (EqualsNoCase(choice, shown) || EqualsNoCase(choice, skill.GetDisplayName())))
          total += affect.Value;
      }
    }
    return total;
  }

  // Movement the rules tie to a skill: a climb or swim speed gives +8, and
  // Jump is measured against the land speed.
  long long SpeedSkillBonus(const RGSkillClass& skill) const {
    auto hasMode = [this](std::string_view mode) {
      // A mode counts only as a whole word at the start or after a blank, followed by a digit. In
      // "40 ft., swim 30 ft." swim matches; "swim speed" does not. The search is case-sensitive.
      const std::string text = std::string(mode) + " ";
      for (std::size_t at = b_.speed.find(text); at != std::string::npos; at = b_.speed.find(text, at + 1)) {
        const std::size_t digit = at + text.size();
        if ((at == 0 || b_.speed[at - 1] == ' ') && digit < b_.speed.size() && b_.speed[digit] >= '0' &&
            b_.speed[digit] <= '9')
          return true;
      }
      return false;
    };
    if (EqualsNoCase(skill.Name, "Swim") && hasMode("swim")) return 8;
    if (EqualsNoCase(skill.Name, "Climb") && hasMode("climb")) return 8;
    if (EqualsNoCase(skill.Name, "Jump")) {
      // The land speed the creature has out of armour: "30 ft. in banded mail (base 40 ft.)".
      const std::size_t base = b_.speed.find("base ");
      std::string_view text = b_.speed;
      if (base != std::string::npos) text.remove_prefix(base + 5);
      int land = 0;
      for (char c : text) {
        if (c < '0' || c > '9') break;
        land = std::min(land * 10 + (c - '0'), 100000);
      }
      return JumpSpeedModifier(land);
    }
    return 0;
  }

  // Works back from each shown total to the ranks behind it. The steps are: take off the key
  // ability modifier, add back the armour check penalty (twice for Swim), and add back Hide's size
  // bonus. For a Small creature, a grapple modifier of -4 means Hide +4, so 4 is taken off. Feat
  // and speed bonuses are then removed.
  void CheckSkills() {
    if (!gConfigData) return;
    std::vector<SkillEntry> entries;
    for (const std::string& text : b_.skills) {
      SkillEntry entry;
      if (!ReadSkill(text, entry)) continue;
      entry.skill = FindSkillFor(entry.name);
      long long ranks = entry.total;
      if (const RGSkillClass* skill = entry.skill >= 0 ? &gConfigData->Skills[static_cast<std::size_t>(entry.skill)]
                                                       : nullptr) {
        // Only key ability indexes 0 to 5 are taken to name an ability.
        if (skill->KeyAbility >= 0 && skill->KeyAbility < 6) ranks -= Mod(skill->KeyAbility);
        if (skill->ArmorCheck) ranks += EqualsNoCase(skill->Name, "Swim") ? 2LL * b_.armorCheckPenalty : b_.armorCheckPenalty;
        // Hiding is easier the smaller the creature, by as much as grappling is harder.
        if (EqualsNoCase(skill->Name, "Hide")) ranks += GrappleSizeModifier(b_.size);
        ranks -= FeatSkillBonus(*skill, entry.name) + SpeedSkillBonus(*skill);
      }
      entry.ranks = ranks;
      entries.push_back(entry);
    }
    // Five ranks in a skill give +2 to the skills it helps. A helper's ranks are
    // settled from its total, less any help it has itself, in a second pass.
    std::vector<long long> raw;
    for (const SkillEntry& entry : entries) raw.push_back(entry.ranks);
    // Each pass starts again from raw, so help is taken off only once. The first pass judges
    // helpers by their raw ranks; the second judges them by ranks that already have their own help
    // removed. If Tumble shows 9 and Balance shows 7, with no other bonuses, Balance's ranks
    // become 5.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<long long> helped(entries.size(), 0);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].skill < 0) continue;
        const RGSkillClass& skill = gConfigData->Skills[static_cast<std::size_t>(entries[i].skill)];
        for (const std::string& helper : skill.Synergies)
          for (const SkillEntry& other : entries)
            if (!IsConditionalSynergy(helper, skill.GetDisplayName()))
              if (EqualsNoCase(other.name, helper) && other.ranks >= 5) helped[i] += 2;
      }
      for (std::size_t i = 0; i < entries.size(); ++i) entries[i].ranks = raw[i] - helped[i];
    }
    // Without Intelligence a creature has no skill points: what its skills show
    // beyond its abilities is racial, and there are no ranks to hold to a limit.
    const bool ranked = HasScore(kIntelligence);
    // The most ranks a skill may have, hit dice + 3: 7 for 4 hit dice. The same factor multiplies
    // the points per die in the budget, following the d20 rule of four times the points at the
    // first die.
    const int cap = HitDice() + 3;
    long long spent = 0;
    for (const SkillEntry& entry : entries) {
      // Negative ranks are reported even for a creature without Intelligence.
      if (entry.ranks < 0) Add("ranks " + entry.name, std::to_string(entry.ranks), "0 or more");
      if (ranked && entry.ranks > cap)
        Add("ranks " + entry.name, std::to_string(entry.ranks), "at most " + std::to_string(cap));
      spent += std::max<long long>(entry.ranks, 0) * entry.count;
    }
    if (!ranked) return;
    const RGCreatureType* row = DiceTypeRow();
    const int typePoints = IsFirstLevelWarrior() ? 2 : TypeSkillPointsPerHitDie(row ? row->name : "");
    // Never less than 1 a die: a warrior's 2 with an Intelligence modifier of -2 still gives 1.
    const long long perDie = std::max<long long>(typePoints + Mod(kIntelligence), 1);
    // For example, 4 hit dice at 2 + 1 points a die give a budget of 3 × 7 = 21.
    const long long budget = perDie * cap;
    if (spent > budget) Add("skill points", std::to_string(spent), "at most " + std::to_string(budget));
  }

  const RecordedStatBlock& b_;
  std::vector<FigureDisagreement> found_;
};

}  // namespace

std::vector<FigureDisagreement> RecomputeStatBlock(const RecordedStatBlock& block) { return StatBlockCheck(block).Run(); }

// Widened to long long before multiplying. 7 dice give 21 / 4 = 5 at three quarters and 3 at half;
// any progression other than 0 and 2 counts as full.
int TypeBaseAttack(int progression, int hitDice) {
  const long long hd = hitDice;
  if (progression == 0) return ClampToInt(3 * hd / 4);
  if (progression == 2) return ClampToInt(hd / 2);
  return ClampToInt(hd);
}

int TypeBaseAttackAt(int creatureType, int hitDice) {
  const RGCreatureType* row = gConfigData && creatureType >= 0 ? gConfigData->CreatureTypes.At(creatureType) : nullptr;
  constexpr int kHalf = 2;
  // Without a configuration row the progression is half (2).
  return TypeBaseAttack(row ? row->baseAttack : kHalf, hitDice);
}

int TypeSkillPointsPerHitDie(std::string_view typeName) {
  static constexpr std::array<std::pair<std::string_view, int>, 3> kAbove = {
      {{"Undead", 4}, {"Dragon", 6}, {"Fey", 6}}};
  for (const auto& [name, points] : kAbove)
    if (EqualsNoCase(name, typeName)) return points;
  // Matching is case-insensitive. An empty or unknown name gives 2.
  return EqualsNoCase(typeName, "Outsider") ? 8 : 2;
}

// Only a value of exactly 1 in a row's good-save column counts. The result is 0 without a
// configuration or a row. For an elemental, the subtypes "Air, Extraplanar" add the Reflex bit.
unsigned TypeGoodSaves(int creatureType, std::string_view subTypes) {
  unsigned bits = 0;
  const RGCreatureType* row = gConfigData && creatureType >= 0 ? gConfigData->CreatureTypes.At(creatureType) : nullptr;
  if (!row) return bits;
  if (row->goodFort == 1) bits |= 1u;
  if (row->goodRef == 1) bits |= 2u;
  if (row->goodWill == 1) bits |= 4u;
  if (EqualsNoCase(row->name, "Elemental")) {
    for (const std::string& part : SplitCreatureList(subTypes)) {
      if (EqualsNoCase(part, "Air") || EqualsNoCase(part, "Fire")) bits |= 2u;
      if (EqualsNoCase(part, "Earth") || EqualsNoCase(part, "Water")) bits |= 1u;
    }
  }
  return bits;
}
