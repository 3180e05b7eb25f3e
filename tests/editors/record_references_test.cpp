/*
 * Exercises the lookups that find, remove and rename the places where a configuration names one
 * record: a feat, skill, class, object, domain, chart, demographics table, race, profession or
 * deity, chosen by kind and position, or a creature chosen by name. Each test builds a TConfigData
 * by hand. It then compares the returned list of place descriptions, and checks the records
 * afterwards. The fixture's helpers build requirements, affects and two shared configurations that
 * several tests reuse. Remove and rename return the same places Find would have listed; a Find run
 * after a removal returns nothing.
 */
#include "editors/record_references.h"

#include <gtest/gtest.h>

#include "character/affect_types.h"
#include "rules/config_data.h"
#include "tests/editors/double_weapon.h"
#include "tests/support/encounter_samples.h"
#include "tests/support/vellumar_test.h"

namespace {

using Places = std::vector<std::string>;

// Fixture with static builders only, so each test owns its TConfigData and no state passes between
// tests.
class RecordReferencesTest : public VellumarTest {
 protected:
  // Count is the field the groups-of-alternatives checks read back through Shape; the name is
  // matched against records the way the lookups match it.
  static CharacterRequirement Req(int type, const char* name, int count = 0) {
    CharacterRequirement r = CharacterRequirement::Of(type, name);
    r.Count = count;
    return r;
  }
  // FromPrevious marks an affect that takes its target from the affect before it; the feat tests
  // give such an affect an empty target.
  static RGAffect Affect(int type, const char* target, bool fromPrevious = false) {
    RGAffect a(target);
    a.Type = type;
    a.FromPrevious = fromPrevious;
    return a;
  }
  // The names and counts of a requirement list, "Name:count" each.
  static std::vector<std::string> Shape(const CharacterRequirements& list) {
    std::vector<std::string> shape;
    // For example, a single feat requirement on "Cleave" with Count 0 gives {"Cleave:0"}.
    for (const CharacterRequirement& r : list) shape.push_back(r.Name + ":" + std::to_string(r.Count));
    return shape;
  }
  // The position returned here is what ReferredRecord carries, so a test keeps working if the feat
  // list is reordered.
  static int FeatAt(const TConfigData& c, const char* name) { return c.Feats.IndexOf(name, true); }

  // A skill, a class and an object, each named in every kind of list that can name it.
  static void NamedInEveryList(TConfigData& c) {
    // The skill's own name is "alchemy", but with Parent "Craft" the lists below name it "Craft
    // (alchemy)". The affect on Climb names it plainly, and the tests expect both spellings to
    // count.
    RGSkillClass alchemy("alchemy");
    alchemy.Parent = "Craft";
    RGSkillClass climb("Climb");
    climb.Synergies = {"Craft (alchemy)", "Jump"};
    climb.Affects.Items = {Affect(kAffectSkillMod, "alchemy")};
    c.Skills = {alchemy, climb};
    // Wizard names the skill, and also Quarterstaff and Dagger as weapons; only Quarterstaff is
    // the object the tests refer to, so Dagger must survive.
    class_data wizard("Wizard", "Wiz");
    wizard.AddClassSkill("Craft (alchemy)");
    wizard.AddWeapon("Quarterstaff");
    wizard.AddWeapon("Dagger");
    c.Classes = {wizard, class_data("Fighter", "Ftr")};
    c.Feats.Items = {FeatData("Spell Mastery")};
    c.Feats.Items[0].Requirements.Add(Req(kReqSkill, "Craft (alchemy)"));
    c.Feats.Items[0].Requirements.Add(Req(kReqClass, "Wizard"));
    // The feat's class line is checked separately from its requirements: removing Wizard clears it
    // to "" with index -1, and renaming keeps index 0.
    c.Feats.Items[0].TieClass = "Wizard";
    c.Feats.Items[0].TieClassIndex = 0;
    race_data elf("Elf");
    elf.FavoredClass = "Wizard";
    c.Races = {elf};
    RGListGen village;
    village.name = "Village";
    // Only the middle row names the class, so the removal test sees the row count drop from 3 to
    // 2.
    village.rows.resize(3);
    village.rows[1].className = "Wizard";
    c.ListGens.Items = {village};
    RGDemographics classes;
    classes.Name = "Town Classes";
    classes.Type = 1;
    // Two entries, so removing Wizard leaves Fighter as the only entry and renaming leaves Fighter
    // untouched.
    classes.Entries.resize(2);
    classes.Entries[0].Name = "Wizard";
    classes.Entries[1].Name = "Fighter";
    c.Demographics.Tables = {classes};
    RGDeity deity("Boccob");
    deity.FavoredWeapon = "Quarterstaff";
    deity.DomainsAllowed.AddUnique("Magic");
    c.Deities.Add(deity);
    Obj_Data staff("Quarterstaff");
    // Quarterstaff sits at position 0, the position the object tests pass.
    c.Objects = {staff, Obj_Data("Dagger")};
    RGMagicSpecials wands;
    wands.name = "Staffs";
    RGMagicSpecial entry;
    entry.name = "Staff of Fire";
    entry.objectName = "Quarterstaff";
    wands.Add(entry);
    // The magic table entry keeps existing after the object goes; only its base object is reset.
    c.MagicTables.Tables = {wands};
    Profession sage;
    sage.Name = "Sage";
    sage.Requirements.Add(Req(kReqEquipment, "Quarterstaff"));
    c.Professions.Items = {sage};

  }
  // A domain, a chart, a demographics table, a race, a profession and a deity,
  // named by deities, notes, communities, list generators and feats.
  static void NamedInNotesAndTables(TConfigData& c) {
    c.Domains.Add(RGDomain("Magic"));
    RGDeity deity("Boccob");
    // Knowledge is added first, so Magic is item 1: the rename test reads DomainsAllowed.Items[1]
    // and the removal test expects one domain left.
    deity.DomainsAllowed.AddUnique("Knowledge");
    deity.DomainsAllowed.AddUnique("Magic");
    c.Deities.Add(deity);
    c.Charts.Items = {RGChart()};
    c.Charts.Items[0].Name = "Weather";
    // The note is created first and then pointed at the chart by name, so the chart is referred to
    // only through this note's Chart field.
    c.GameRules.AddText("Storms", "Wind and rain", "None", false);
    c.GameRules.Notes[0].Chart = "Weather";
    RGDemographics races;
    races.Name = "Town Races";
    races.Type = 2;
    races.Entries.resize(1);
    races.Entries[0].Name = "Elf";
    c.Demographics.Tables = {races};
    RGPopulation town;
    town.Name = "Hommlet";
    // The community names the demographics table, which itself names the race Elf, so one
    // configuration covers both a table being named and a table doing the naming.
    town.RaceDemographic = "Town Races";
    c.Populations.Communities = {town};
    c.Races = {race_data("Elf")};
    RGListGen village;
    village.name = "Village";
    village.rows.resize(1);
    village.rows[0].profession = "Sage";
    village.rows[0].race = "Elf";
    c.ListGens.Items = {village};
    Profession sage;
    sage.Name = "Sage";
    c.Professions.Items = {sage};
    // The feat asks for the deity and the race, so each appears as a feat prerequisite place.
    FeatData devoted("Devoted");
    devoted.Requirements.Add(Req(kReqDeity, "Boccob"));
    devoted.Requirements.Add(Req(kReqRace, "Elf"));
    c.Feats.Items = {devoted};

  }
};

}  // namespace

// Power Attack is named in eight places of four kinds. The places come back grouped by the kind of
// record holding them, classes first, then feats, then objects.
TEST_F(RecordReferencesTest, AFeatIsTakenOutOfEveryPlaceThatNamesIt) {
  TConfigData c;
  c.Feats.Items = {FeatData("Power Attack"), FeatData("Cleave"), FeatData("Great Cleave"), FeatData("Weapon Focus"),
                   FeatData("Dodge")};
  c.Feats.Items[1].Requirements.Add(Req(kReqFeat, "Power Attack"));
  c.Feats.Items[2].Requirements.Add(Req(kReqFeat, "Cleave"));
  // Great Cleave names Power Attack in lower case and also needs Cleave. Matching ignores case,
  // and the record is listed once as a single place.
  c.Feats.Items[2].Requirements.Add(Req(kReqFeat, "power attack"));
  CharacterRequirement anyTwo = Req(kReqFeatList, "Power Attack|Cleave|Dodge");
  // A feat list of three names with Value 3; after the removal it becomes "Cleave|Dodge" with
  // Value 2, so the number asked for shrinks with the list.
  anyTwo.Value = 3;
  c.Feats.Items[4].Requirements.Add(anyTwo);
  class_data fighter("Fighter", "Ftr");
  // "Fighter Bonus" is not a feat in the list, and it stays because it does not name the removed
  // feat.
  fighter.BonusFeats = {"Dodge", "Power Attack", "Fighter Bonus"};
  fighter.AddFreeFeat("Power Attack");
  fighter.Requirements.Add(Req(kReqMustNotHaveFeat, "Power Attack"));
  fighter.AddFeature("Bonus Feat", 0, 0);
  RGAffects& bonus = fighter.Features.Items[0].Affects;
  // The middle affect has no target of its own and takes it from the Power Attack affect before
  // it, so the removal takes out both and leaves only Dodge.
  bonus.Items = {Affect(kAffectBonusFeat, "Power Attack"), Affect(kAffectGiveVirtualFeat, "", true),
                 Affect(kAffectBonusFeat, "Dodge")};
  c.Classes = {fighter};
  Obj_Data sword("Longsword");
  sword.Proficiencies = {"Power Attack", "Martial Weapon Proficiency"};
  c.Objects = {sword};

  const ReferredRecord powerAttack{ReferredKind::Feat, FeatAt(c, "Power Attack")};
  const Places places = {
      "class \"Fighter\": prerequisite",  "class \"Fighter\": free feat",
      "class \"Fighter\": bonus feat",    "class \"Fighter\", feature \"Bonus Feat\": affect",
      "feat \"Cleave\": prerequisite",    "feat \"Great Cleave\": prerequisite",
      "feat \"Dodge\": prerequisite",     "object \"Longsword\": proficiency feat",
  };
  EXPECT_EQ(FindReferences(c, powerAttack), places);
  // Remove returns the same places Find listed, and a second Find then comes back empty.
  EXPECT_EQ(RemoveReferences(c, powerAttack), places);
  EXPECT_TRUE(FindReferences(c, powerAttack).empty());

  EXPECT_TRUE(c.Feats.Items[1].Requirements.Empty());
  // Only the lower-case Power Attack requirement goes; the Cleave one stays with Count 0.
  EXPECT_EQ(Shape(c.Feats.Items[2].Requirements), std::vector<std::string>{"Cleave:0"});
  // Two of three listed feats become the two that are left.
  ASSERT_EQ(c.Feats.Items[4].Requirements.Count(), 1);
  EXPECT_EQ(c.Feats.Items[4].Requirements.Items[0].Name, "Cleave|Dodge");
  EXPECT_EQ(c.Feats.Items[4].Requirements.Items[0].Value, 2);
  const class_data& after = c.Classes[0];
  EXPECT_EQ(after.BonusFeats.Items, (std::vector<std::string>{"Dodge", "Fighter Bonus"}));
  EXPECT_TRUE(after.FreeFeats.Empty());
  EXPECT_TRUE(after.Requirements.Empty());
  // The affect that took its target from the removed one goes with it.
  ASSERT_EQ(after.Features.Items[0].Affects.Count(), 1);
  EXPECT_EQ(after.Features.Items[0].Affects.Items[0].Name, "Dodge");
  EXPECT_EQ(c.Objects[0].Proficiencies.Items, std::vector<std::string>{"Martial Weapon Proficiency"});

  // A feat asked for with its choice is the feat.
  c.Feats.Items[1].Requirements.Add(Req(kReqFeat, "Weapon Focus (Longsword)"));
  EXPECT_EQ(FindReferences(c, {ReferredKind::Feat, FeatAt(c, "Weapon Focus")}),
            Places{"feat \"Cleave\": prerequisite"});
}

// Each case removes the feat "Gone" from one requirement list and compares the Counts of the
// members left. The examples show how a group is repaired when one of its members is dropped.
TEST_F(RecordReferencesTest, AGroupOfAlternativesKeepsTheMembersLeft) {
  struct Case {
    const char* what;
    std::vector<CharacterRequirement> list;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {"a member in the middle: two of three become two of two",
       {Req(kReqFeat, "Dodge", 2), Req(kReqFeat, "Gone", 1), Req(kReqFeat, "Cleave", 0)},
       {"Dodge:2", "Cleave:0"}},
      {"the opening member: the next opens with what is needed",
       {Req(kReqFeat, "Gone", 1), Req(kReqFeat, "Dodge", 1), Req(kReqFeat, "Cleave", 0)},
       {"Dodge:1", "Cleave:0"}},
      {"the closing member: the one before closes",
       {Req(kReqFeat, "Dodge", 1), Req(kReqFeat, "Cleave", 1), Req(kReqFeat, "Gone", 0), Req(kReqFeat, "Alone", 0)},
       {"Dodge:1", "Cleave:0", "Alone:0"}},
      {"one of two alternatives: the other is required alone",
       {Req(kReqFeat, "Gone", 1), Req(kReqFeat, "Dodge", 0)},
       {"Dodge:0"}},
      {"race entries stand outside the group",
       {Req(kReqFeat, "Dodge", 1), Req(kReqRace, "Elf", 0), Req(kReqFeat, "Cleave", 1), Req(kReqFeat, "Gone", 0)},
       {"Dodge:1", "Elf:0", "Cleave:0"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TConfigData c;
    // "Gone" is at position 0, the record removed; "Holder" only carries the case's list.
    c.Feats.Items = {FeatData("Gone"), FeatData("Holder")};
    c.Feats.Items[1].Requirements.Items = k.list;
    RemoveReferences(c, {ReferredKind::Feat, 0});
    EXPECT_EQ(Shape(c.Feats.Items[1].Requirements), k.after);
  }
}

// The three removals run on one configuration in turn, so each sees what the earlier ones left.
// The skill removal empties Spell Mastery's skill requirement, so afterwards the feat's list holds
// only the class requirement.
TEST_F(RecordReferencesTest, SkillsClassesRacesAndObjectsAreFoundWhereverTheyAreNamed) {
  TConfigData c;
  NamedInEveryList(c);
  const ReferredRecord skill{ReferredKind::Skill, 0};
  EXPECT_EQ(RemoveReferences(c, skill),
            (Places{"class \"Wizard\": class skill", "feat \"Spell Mastery\": prerequisite",
                    "skill \"Climb\": synergy", "skill \"Climb\": affect"}));
  EXPECT_TRUE(c.Classes[0].ClassSkills.Empty());
  EXPECT_EQ(c.Skills[1].Synergies.Items, std::vector<std::string>{"Jump"});
  EXPECT_TRUE(c.Skills[1].Affects.Items.empty());

  const ReferredRecord cls{ReferredKind::Class, 0};
  EXPECT_EQ(RemoveReferences(c, cls),
            (Places{"race \"Elf\": favored class", "feat \"Spell Mastery\": prerequisite",
                    "feat \"Spell Mastery\": class line", "list generator \"Village\": row",
                    "demographics table \"Town Classes\": entry"}));
  // A favored class is not removed but set to "Any".
  EXPECT_EQ(c.Races[0].FavoredClass, "Any");
  EXPECT_TRUE(c.Feats.Items[0].Requirements.Empty());
  EXPECT_EQ(c.Feats.Items[0].TieClass, "");
  EXPECT_EQ(c.Feats.Items[0].TieClassIndex, -1);
  // Unlike a favored class or a favored weapon, a list generator row or a demographics entry that
  // names the class is taken out whole.
  EXPECT_EQ(c.ListGens.Items[0].rows.size(), 2u);
  ASSERT_EQ(c.Demographics.Tables[0].Entries.size(), 1u);
  EXPECT_EQ(c.Demographics.Tables[0].Entries[0].Name, "Fighter");

  const ReferredRecord object{ReferredKind::Object, 0};
  EXPECT_EQ(RemoveReferences(c, object),
            (Places{"class \"Wizard\": weapon", "profession \"Sage\": requirement", "deity \"Boccob\": favored weapon",
                    "magic item table \"Staffs\", entry \"Staff of Fire\": base object"}));
  // Only Quarterstaff goes from the class's weapons; Dagger is left as the one weapon.
  EXPECT_EQ(c.Classes[0].Weapons.Count(), 1);
  EXPECT_TRUE(c.Professions.Items[0].Requirements.Empty());
  // Single-name fields such as a favored weapon or a base object are reset to "None" instead of
  // being cleared.
  EXPECT_EQ(c.Deities.At(0)->FavoredWeapon, "None");
  EXPECT_EQ(c.MagicTables.Tables[0].Entries[0].objectName, "None");
}

TEST_F(RecordReferencesTest, ANameAnotherRecordAnswersToIsNoReference) {
  TConfigData c;
  // Two heads of one double weapon share the name Quarterstaff. A name that more than one object
  // answers to is attributed to neither, so no place is found for head 1, and position 2 is
  // outside the list.
  c.Objects = {DoubleWeaponHead("Quarterstaff", false), DoubleWeaponHead("Quarterstaff", true)};
  class_data monk("Monk", "Mnk");
  monk.AddWeapon("Quarterstaff");
  c.Classes = {monk};
  EXPECT_TRUE(FindReferences(c, {ReferredKind::Object, 1}).empty());
  EXPECT_TRUE(FindReferences(c, {ReferredKind::Object, 2}).empty());
  // With the second head gone, the name belongs to object 0 alone and the class's weapon counts as
  // a reference again.
  c.Objects.pop_back();
  EXPECT_EQ(FindReferences(c, {ReferredKind::Object, 0}), Places{"class \"Monk\": weapon"});
}

TEST_F(RecordReferencesTest, DomainsChartsDemographicsProfessionsRacesAndDeities) {
  TConfigData c;
  NamedInNotesAndTables(c);
  // Knowledge stays, leaving one domain.
  EXPECT_EQ(RemoveReferences(c, {ReferredKind::Domain, 0}), Places{"deity \"Boccob\": domain"});
  EXPECT_EQ(c.Deities.At(0)->DomainsAllowed.Count(), 1);
  EXPECT_EQ(RemoveReferences(c, {ReferredKind::Chart, 0}),
            Places{"configuration notes: chart of the note \"Storms\""});
  EXPECT_EQ(c.GameRules.Notes[0].Chart, "None");
  // The community's link is reset to "None", but the table itself still exists and is found below
  // as a place naming the race.
  EXPECT_EQ(RemoveReferences(c, {ReferredKind::Demographics, 0}), Places{"community \"Hommlet\": race demographics"});
  EXPECT_EQ(c.Populations.Communities[0].RaceDemographic, "None");
  EXPECT_EQ(FindReferences(c, {ReferredKind::Race, 0}),
            (Places{"feat \"Devoted\": prerequisite", "list generator \"Village\": row",
                    "demographics table \"Town Races\": entry"}));
  EXPECT_EQ(FindReferences(c, {ReferredKind::Profession, 0}), Places{"list generator \"Village\": row"});
  EXPECT_EQ(FindReferences(c, {ReferredKind::Deity, 0}), Places{"feat \"Devoted\": prerequisite"});
  // A position outside the list names nothing.
  EXPECT_TRUE(FindReferences(c, {ReferredKind::Deity, 1}).empty());
}

// Rename rewrites the places but not the record, so the test renames the feat itself afterwards. A
// Find by the same position then lists the same places under the new name.
TEST_F(RecordReferencesTest, ARenamedFeatIsNamedByItsNewNameWhereverItWasNamed) {
  TConfigData c;
  c.Feats.Items = {FeatData("Power Attack"), FeatData("Cleave"), FeatData("Dodge"), FeatData("Weapon Focus")};
  // The lower-case name is replaced by the new name as given, and Count 1 keeps the requirement's
  // place in its group.
  c.Feats.Items[1].Requirements.Add(Req(kReqFeat, "power attack", 1));
  c.Feats.Items[1].Requirements.Add(Req(kReqFeat, "Dodge", 0));
  CharacterRequirement anyTwo = Req(kReqFeatList, "Dodge|Power Attack|Weapon Focus");
  anyTwo.Value = 2;
  c.Feats.Items[2].Requirements.Add(anyTwo);
  // The choice in parentheses is kept: "Power Attack (Greataxe)" becomes "Mighty Blow (Greataxe)".
  c.Feats.Items[3].Requirements.Add(Req(kReqFeat, "Power Attack (Greataxe)"));
  class_data fighter("Fighter", "Ftr");
  fighter.BonusFeats = {"Dodge", "Power Attack"};
  fighter.AddFreeFeat("Power Attack");
  fighter.AddFeature("Bonus Feat", 0, 0);
  fighter.Features.Items[0].Affects.Items = {Affect(kAffectBonusFeat, "Power Attack"),
                                             Affect(kAffectGiveVirtualFeat, "", true), Affect(kAffectBonusFeat, "Dodge")};
  c.Classes = {fighter};
  Obj_Data axe("Greataxe");
  axe.Proficiencies = {"Power Attack"};
  c.Objects = {axe};

  const ReferredRecord powerAttack{ReferredKind::Feat, FeatAt(c, "Power Attack")};
  const Places places = FindReferences(c, powerAttack);
  EXPECT_EQ(RenameReferences(c, powerAttack, "Mighty Blow"), places);
  c.Feats.Items[0].Name = "Mighty Blow";
  EXPECT_EQ(FindReferences(c, powerAttack), places);

  // The requirement keeps its place in its group of alternatives.
  EXPECT_EQ(Shape(c.Feats.Items[1].Requirements), (std::vector<std::string>{"Mighty Blow:1", "Dodge:0"}));
  EXPECT_EQ(c.Feats.Items[2].Requirements.Items[0].Name, "Dodge|Mighty Blow|Weapon Focus");
  EXPECT_EQ(c.Feats.Items[2].Requirements.Items[0].Value, 2);
  EXPECT_EQ(c.Feats.Items[3].Requirements.Items[0].Name, "Mighty Blow (Greataxe)");
  const class_data& after = c.Classes[0];
  EXPECT_EQ(after.BonusFeats.Items, (std::vector<std::string>{"Dodge", "Mighty Blow"}));
  EXPECT_EQ(after.FreeFeats.Items[0].Name, "Mighty Blow");
  const auto& affects = after.Features.Items[0].Affects.Items;
  EXPECT_EQ(affects[0].Name, "Mighty Blow");
  // The affect that takes its target from the one before keeps its empty name.
  EXPECT_EQ(affects[1].Name, "");
  EXPECT_EQ(affects[2].Name, "Dodge");
  EXPECT_EQ(c.Objects[0].Proficiencies.Items, std::vector<std::string>{"Mighty Blow"});
}

TEST_F(RecordReferencesTest, RenamedSkillsClassesObjectsAndOthersAreFollowed) {
  TConfigData c;
  NamedInEveryList(c);
  // The returned count matches the four places the removal test lists for the same setup.
  EXPECT_EQ(RenameReferences(c, {ReferredKind::Skill, 0}, "poisons").size(), 4u);
  // Where the skill was named with its parent, only the part in parentheses changes; the Climb
  // affect, which named it plainly, gets the bare new name.
  EXPECT_EQ(c.Classes[0].ClassSkills.Items[0].Name, "Craft (poisons)");
  EXPECT_EQ(c.Feats.Items[0].Requirements.Items[0].Name, "Craft (poisons)");
  EXPECT_EQ(c.Skills[1].Synergies.Items, (std::vector<std::string>{"Craft (poisons)", "Jump"}));
  EXPECT_EQ(c.Skills[1].Affects.Items[0].Name, "poisons");

  EXPECT_EQ(RenameReferences(c, {ReferredKind::Class, 0}, "Mage").size(), 5u);
  EXPECT_EQ(c.Races[0].FavoredClass, "Mage");
  EXPECT_EQ(c.Feats.Items[0].Requirements.Items[1].Name, "Mage");
  EXPECT_EQ(c.Feats.Items[0].TieClass, "Mage");
  // The class line keeps index 0 and takes the new name.
  EXPECT_EQ(c.Feats.Items[0].TieClassIndex, 0);
  EXPECT_EQ(c.ListGens.Items[0].rows[1].className, "Mage");
  EXPECT_EQ(c.Demographics.Tables[0].Entries[0].Name, "Mage");
  // Only the Wizard entry is renamed; Fighter stays as it was.
  EXPECT_EQ(c.Demographics.Tables[0].Entries[1].Name, "Fighter");

  EXPECT_EQ(RenameReferences(c, {ReferredKind::Object, 0}, "Staff").size(), 4u);
  EXPECT_EQ(c.Classes[0].Weapons.Items[0].Name, "Staff");
  EXPECT_EQ(c.Classes[0].Weapons.Items[1].Name, "Dagger");
  EXPECT_EQ(c.Professions.Items[0].Requirements.Items[0].Name, "Staff");
  EXPECT_EQ(c.Deities.At(0)->FavoredWeapon, "Staff");
  EXPECT_EQ(c.MagicTables.Tables[0].Entries[0].objectName, "Staff");

  // A second configuration, because the first holds none of the domain, chart and demographics
  // links.
  TConfigData n;
  NamedInNotesAndTables(n);
  EXPECT_EQ(RenameReferences(n, {ReferredKind::Domain, 0}, "Arcana"), Places{"deity \"Boccob\": domain"});
  // Magic was the second domain added, so it is item 1 that changes.
  EXPECT_EQ(n.Deities.At(0)->DomainsAllowed.Items[1].Name, "Arcana");
  RenameReferences(n, {ReferredKind::Chart, 0}, "Storm Chart");
  EXPECT_EQ(n.GameRules.Notes[0].Chart, "Storm Chart");
  RenameReferences(n, {ReferredKind::Demographics, 0}, "Village Races");
  EXPECT_EQ(n.Populations.Communities[0].RaceDemographic, "Village Races");
  EXPECT_EQ(RenameReferences(n, {ReferredKind::Race, 0}, "High Elf").size(), 3u);
  EXPECT_EQ(n.Feats.Items[0].Requirements.Items[1].Name, "High Elf");
  EXPECT_EQ(n.ListGens.Items[0].rows[0].race, "High Elf");
  EXPECT_EQ(n.Demographics.Tables[0].Entries[0].Name, "High Elf");
  RenameReferences(n, {ReferredKind::Profession, 0}, "Scholar");
  EXPECT_EQ(n.ListGens.Items[0].rows[0].profession, "Scholar");
  RenameReferences(n, {ReferredKind::Deity, 0}, "Wee Jas");
  EXPECT_EQ(n.Feats.Items[0].Requirements.Items[0].Name, "Wee Jas");
}

TEST_F(RecordReferencesTest, ARenameLeavesTextsThatNameAnotherRecord) {
  TConfigData c;
  c.Objects = {DoubleWeaponHead("Quarterstaff", false), DoubleWeaponHead("Quarterstaff", true)};
  class_data monk("Monk", "Mnk");
  monk.AddWeapon("Quarterstaff");
  c.Classes = {monk};
  // One head renamed alone: the class's weapon is still the other head.
  EXPECT_TRUE(RenameReferences(c, {ReferredKind::Object, 0}, "Staff").empty());
  EXPECT_EQ(c.Classes[0].Weapons.Items[0].Name, "Quarterstaff");
  // A position outside the list renames nothing.
  EXPECT_TRUE(RenameReferences(c, {ReferredKind::Object, 5}, "Staff").empty());
}

// A creature is referred to by name, not by position. Each encounter entry that names it counts as
// one place, however many of its monster lines carry that name.
TEST_F(RecordReferencesTest, ACreatureIsNamedByTheMonsterLinesOfEncounterTablesUntilRenamedOrTakenOut) {
  TConfigData c;
  RGEncounterTable forest = WolvesAndBearsTable();
  // WolvesAndBearsTable is shared test data; the line added here is entry 2's second Wolf line,
  // which is why both monsters[0] and monsters[2] are read below.
  forest.entries[1].AddNewMonster().name = "Wolf";
  RGEncounterTable plains = forest;
  plains.name = "Plains";
  c.EncounterTables = {forest, plains};

  // Entries are counted from 1 in the place text, so entries[1] reads as "entry 2".
  const Places places = {"encounter table \"Forest\", entry 2: monster line",
                         "encounter table \"Plains\", entry 2: monster line"};
  EXPECT_EQ(FindCreatureReferences(c, "Wolf"), places);
  // Renamed, the lines name it by its new name; then they are taken out.
  EXPECT_EQ(RenameCreatureReferences(c, "Wolf", "Dire Wolf"), places);
  EXPECT_TRUE(FindCreatureReferences(c, "Wolf").empty());
  EXPECT_EQ(c.EncounterTables[0].entries[1].monsters[0].name, "Dire Wolf");
  EXPECT_EQ(c.EncounterTables[0].entries[1].monsters[2].name, "Dire Wolf");
  // Removal matches the name regardless of case. It drops the monster lines but keeps the entry,
  // leaving its Bear line.
  EXPECT_EQ(RemoveCreatureReferences(c, "dire wolf"), places);
  for (const RGEncounterTable& table : c.EncounterTables) {
    ASSERT_EQ(table.entries.size(), 2u);
    ASSERT_EQ(table.entries[1].monsters.size(), 1u);
    EXPECT_EQ(table.entries[1].monsters[0].name, "Bear");
  }
  EXPECT_TRUE(FindCreatureReferences(c, "Dire Wolf").empty());
  // An empty name finds nothing.
  EXPECT_TRUE(FindCreatureReferences(c, "").empty());
}

// A line not yet chosen ("New Monster") names no creature: not the creature
// made from scratch, whose rename or deletion leaves the line as it is.
TEST_F(RecordReferencesTest, ALineNotYetChosenNamesNoCreature) {
  TConfigData c;
  RGEncounterTable forest = WolvesAndBearsTable();
  // A fresh default entry with one new line that no creature has been chosen for yet.
  forest.AddDefaultEntry().AddNewMonster();
  c.EncounterTables = {forest};
  // A copy is taken so the line can be compared whole after the rename and removal attempts.
  const MonsterData unchosen = c.EncounterTables[0].entries[2].monsters[0];
  ASSERT_TRUE(unchosen.IsUnchosen());
  EXPECT_TRUE(FindCreatureReferences(c, "New Monster").empty());
  // A lower-case name is tried as well, to show case-insensitive matching still does not reach an
  // unchosen line.
  EXPECT_TRUE(RenameCreatureReferences(c, "new monster", "Marsh Fiend").empty());
  EXPECT_TRUE(RemoveCreatureReferences(c, "New Monster").empty());
  ASSERT_EQ(c.EncounterTables[0].entries[2].monsters.size(), 1u);
  EXPECT_EQ(c.EncounterTables[0].entries[2].monsters[0], unchosen);
}
