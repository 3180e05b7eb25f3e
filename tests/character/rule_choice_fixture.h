/*
 * Sets up a small rules configuration on top of VellumarTest's gConfigData and gives the
 * rule-choice tests helpers that write straight into a character. SetUp pushes skills, six
 * classes, weapons, a rope, feats, feat categories and two spell groups, in an order the tests
 * rely on. The enum positions below match that push order, so adding or moving an entry in SetUp
 * shifts every index the tests use. GiveLevels, GiveRanks and Affect build characters and affects
 * without going through the model's level-up path. PickLists and NotOptionalCount read back what
 * the recording ui was asked.
 */
#pragma once
// A small configuration for the rules choices: skills, six classes of every
// spellcasting kind, weapons of each proficiency class and size, feats of each
// selection kind, a feat category and two spell groups. The user's answers are
// scripted on the recording ui.
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class RuleChoiceTest : public VellumarTest {
 protected:
  // Class positions.
  enum : int { kFighter, kWizard, kCleric, kSorcerer, kPsion, kTheurge };
  // Object positions.
  enum : int { kDagger, kRapier, kLongsword, kBastardSword, kSpikedChain, kClaw, kHookedHammer, kKukri, kRope,
               // kRope sits between the weapons at index 8, and kStaffHead is the quarterstaff
               // pushed last, the one flagged as a second head.
               kStaffHead };

  void SetUp() override {
    // The base SetUp runs first so that gConfigData is in place before anything is pushed into it.
    VellumarTest::SetUp();
    TConfigData& config = *gConfigData;
    config.Skills.push_back(Skill("Climb", "None"));
    config.Skills.push_back(Skill("Spellcraft", "None"));
    config.Skills.push_back(Skill("Arcana", "Knowledge"));

    // The pairs are pushed in the order of the class enum, and the number goes into SpellKind as
    // it is. The short name is the first three letters, e.g. "Mystic Theurge" gives "Mys".
    const std::vector<std::pair<std::string, int>> classes = {
        {"Fighter", 0}, {"Wizard", 1}, {"Cleric", 2}, {"Sorcerer", 3}, {"Psion", 5}, {"Mystic Theurge", 4}};
    for (const auto& [name, kind] : classes) {
      class_data data(name, name.substr(0, 3));
      data.SpellKind = kind;
      config.Classes.push_back(data);
    }

    //            name             proficiency size  proficiencies
    AddWeapon("Dagger", 0, 1, {});
    AddWeapon("Rapier", 1, 3, {});
    AddWeapon("Longsword", 1, 3, {});
    // A proficiency string names the feat that grants the weapon, so it must match a feat name
    // added below, such as "Exotic Weapon Proficiency".
    AddWeapon("Bastard Sword", 2, 3, {"Exotic Weapon Proficiency"});
    AddWeapon("Spiked Chain", 2, 4, {"Exotic Weapon Proficiency"});
    AddWeapon("Claw", 0, 0, {});
    AddWeapon("Gnome Hooked Hammer", 1, 3, {});
    AddWeapon("Kukri", 1, 2, {"Martial Weapon Proficiency"});
    // The rope is a plain object with no weapon kind or values, which keeps it out of every weapon
    // list.
    Obj_Data rope("Rope");
    config.Objects.push_back(rope);
    AddWeapon("Quarterstaff", 0, 3, {});
    // The flag is set through back() after the push, so it lands on the quarterstaff's own stored
    // copy.
    config.Objects.back().Values[kWeaponFlags] = kFlagSecondHead;

    // The feat order is the configuration order that feat pick lists follow, so reordering these
    // lines changes which index a scripted answer selects.
    AddFeat("Alertness", kSubFeatNone);
    AddFeat("Favored Enemy", kSubFeatMiscellaneous);
    AddFeat("Exotic Weapon Proficiency", kSubFeatExoticWeapon);
    AddFeat("Weapon Finesse", kSubFeatSmallWeapon);
    AddFeat("Weapon Focus", kSubFeatProficientWeapon);
    AddFeat("Skill Focus", kSubFeatSkillSelection);
    AddFeat("Spell Focus", kSubFeatSpellSchool);
    AddFeat("Martial Weapon Proficiency", kSubFeatMartialWeapon);
    AddFeat("Power Attack", kSubFeatNone, "Fighter Bonus");
    AddFeat("Cleave", kSubFeatNone, "Fighter Bonus");
    AddFeat("Epic Prowess", kSubFeatNone, "Epic");
    // Count() - 1 is Epic Prowess, added just before, so "Epic" is a category whose only feat no
    // test character can take.
    config.Feats[config.Feats.Count() - 1].MinLevel = 21;  // no character here reaches it
    config.FeatCategories = RGStrings{"Fighter Bonus", "Epic"};

    RGSpellGroup abjuration;
    abjuration.Name = "Abjuration";
    RGSpellGroup evocation;
    evocation.Name = "Evocation";
    config.SpellGroups.Add(abjuration);
    config.SpellGroups.Add(evocation);
  }

  // Levels of the classes in order, written straight into the level slots.
  static void GiveLevels(character& c, const std::vector<int>& classes) {
    // Only ClassIndex is written, and only for the first classes.size() slots. classes must not be
    // empty, because back() is read. For example, {kFighter, kFighter} gives LastLevel 1 and
    // CurrentClass kFighter.
    for (std::size_t i = 0; i < classes.size(); ++i) c.ClassLevels[i].ClassIndex = classes[i];
    c.LastLevel = static_cast<int>(classes.size()) - 1;
    c.CurrentClass = classes.back();
  }

  static void GiveRanks(character& c, int skill, float ranks) {
    SkillPick pick;
    pick.Skill = skill;
    // Ranks are a float, so a test can give half ranks.
    pick.TotalRanks = ranks;
    c.SkillsPicked.Add(pick);
  }

  static RGAffect Affect(const std::string& target, int type, int value, std::vector<std::string> picks = {},
                         bool fromPrevious = false) {
    RGAffect a(target);
    a.Type = type;
    a.Value = value;
    // Every affect made here stacks as "Standard". picks is taken by value, so its strings can be
    // moved into the pick list.
    a.StackAs = "Standard";
    a.FromPrevious = fromPrevious;
    for (std::string& p : picks) a.PickList.Add(std::move(p));
    return a;
  }

  // Every pick list the ui showed: caption and items.
  std::vector<platform::UiCall> PickLists() const { return ui.CallsOf("InputBox"); }
  // Only a box with exactly this text and caption counts, and that box is the refusal shown when a
  // mandatory pick is cancelled.
  int NotOptionalCount() const {
    int n = 0;
    for (const auto& call : ui.CallsOf("MessageBox"))
      if (call.text == "Sorry, this selection is not optional." && call.caption == "Invalid Selection") ++n;
    return n;
  }

 private:
  static RGSkillClass Skill(const std::string& name, const std::string& parent) {
    RGSkillClass skill;
    skill.Name = name;
    skill.Parent = parent;
    return skill;
  }

  // Each weapon is appended to Objects, so its position is the order of the AddWeapon calls and
  // the Rope push.
  static void AddWeapon(const std::string& name, int proficiency, int size, std::vector<std::string> proficiencies) {
    Obj_Data weapon(name);
    weapon.Kind = kObjectWeapon;
    weapon.ValueCount = kWeaponValueCount;
    weapon.Values[kWeaponProficiency] = proficiency;
    weapon.Values[kWeaponSizeCode] = size;
    for (std::string& p : proficiencies) weapon.Proficiencies.Add(std::move(p));
    gConfigData->Objects.push_back(weapon);
  }

  static void AddFeat(const std::string& name, int subFeatKind, const std::string& category = "None") {
    FeatData feat(name);
    feat.SubFeatKind = subFeatKind;
    // Free for all: the character may take any of them without an open slot.
    feat.ClassSpecial = kFeatFreeForAll;
    feat.CategoryGroup = category;
    gConfigData->Feats.Add(feat);
  }
};
