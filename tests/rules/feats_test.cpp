/*
 * Checks FeatData and FeatsData: the tagged text form and the older untagged one they still read,
 * class and category lookup, duplicate handling in sections, name lookup, SplitFeatChoice and RTF
 * output. Readers and the RTF writer consult the global gConfigData, so each test sets the parts
 * it needs first. Read expects its caller to have taken the opening tag already, as FeatsData does
 * for each feat.
 */
#include "rules/feats.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

// The fixture sets six stat names because the RTF prerequisite line names each nonzero ability
// minimum by its position in StatNames.
class FeatsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  }
};

platform::TaggedReader Reader(const std::string& text) { return platform::TaggedReader(text); }

std::string Written(const FeatData& feat) {
  std::ostringstream out;
  feat.Write(out);
  return out.str();
}

std::string Rtf(const FeatData& feat) {
  std::ostringstream out;
  feat.WriteRtf(out);
  return out.str();
}

std::vector<std::string> Names(const FeatsData& feats) {
  std::vector<std::string> names;
  for (const FeatData& f : feats) names.push_back(f.Name);
  return names;
}

// Builds a feat with a value in every part, so Write emits each optional section. Its category
// "Combat" only resolves to an index when a test puts it in FeatCategories.
FeatData FullFeat() {
  FeatData feat("Weapon Focus");
  feat.MinLevel = 1;
  feat.MinCasterLevel = 2;
  feat.ClassSpecial = kFeatFighterSpecific;
  feat.MinBaseAttack = 3;
  feat.SubFeatKind = kSubFeatProficientWeapon;
  feat.AbilityMinimums = {13, 0, 0, 0, 0, 11};
  feat.MultiSelect = true;
  CharacterRequirement requirement;
  requirement.Name = "Power Attack";
  requirement.Type = kReqFeat;
  feat.Requirements.Add(requirement);
  RGAffect affect("Strength");
  affect.Type = 50;
  affect.Value = 1;
  affect.StackAs = "Standard";
  feat.Affects.Add(affect);
  RGAffect choice("Longsword");
  choice.Type = 49;
  choice.StackAs = "Standard";
  feat.AffectChoices.Add(choice);
  feat.Notes.AddText("Weapon Focus", "You are good with the weapon.", "", false);
  feat.PickList.Add("Longsword");
  feat.PickList.Add("Rapier");
  feat.CategoryGroup = "Combat";
  return feat;
}

TEST_F(FeatsTest, NewFeatDefaults) {
  FeatData feat;
  EXPECT_EQ(feat.Name, "New Feat");
  EXPECT_EQ(feat.CategoryGroup, "None");
  EXPECT_EQ(feat.CategoryIndex, -1);
  EXPECT_EQ(feat.TieClassIndex, -1);
  EXPECT_EQ(feat.Affects.Name, "None");
  EXPECT_EQ(feat.AffectChoices.Name, "None");
  EXPECT_FALSE(feat.MultiSelect);
  // A 300-character name passed to the constructor is cut to kFeatNameWidth characters.
  EXPECT_EQ(FeatData(std::string(300, 'f')).Name.size(), kFeatNameWidth);
}

TEST_F(FeatsTest, TextFormWritesEveryPartInOrderAndReadsBack) {
  gConfigData->FeatCategories = {"General", "Combat"};
  const FeatData feat = FullFeat();
  const std::string text = Written(feat);
  // The fixed lines come first: the name, the five prerequisite numbers, the tie class ("None"
  // while TieClassIndex is -1), six ability minimums each followed by a space, then -1 where the
  // old form keeps its prerequisite-feat count.
  const std::string head =
      "<feat>\nWeapon Focus\n1 2 3 3 4\nNone\n13 0 0 0 0 11 \n-1\n<requirements>\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const char* order[] = {"<\\requirements>", "<multiselect>", "<affects>", "<affects choices>", "<notes>",
                         "<pick list>", "<category>\nCombat\n<\\feat>\n"};
  // Each tag is searched from where the previous one was found, so the loop checks their order,
  // not only that they are present.
  std::size_t at = 0;
  for (const char* part : order) {
    std::size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n" << text;
    at = found;
  }

  auto in = Reader(text);
  ASSERT_EQ(in.ReadLine(), "<feat>");
  FeatData back;
  back.Read(in);
  // Read must stop exactly after "<\feat>" for the reader to be at its end.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(back.Name, feat.Name);
  EXPECT_EQ(back.MinLevel, 1);
  EXPECT_EQ(back.MinCasterLevel, 2);
  EXPECT_EQ(back.ClassSpecial, kFeatFighterSpecific);
  EXPECT_EQ(back.MinBaseAttack, 3);
  EXPECT_EQ(back.SubFeatKind, kSubFeatProficientWeapon);
  EXPECT_EQ(back.AbilityMinimums, feat.AbilityMinimums);
  EXPECT_TRUE(back.MultiSelect);
  EXPECT_EQ(back.Requirements, feat.Requirements);
  EXPECT_EQ(back.Affects.Items, feat.Affects.Items);
  EXPECT_EQ(back.AffectChoices.Items, feat.AffectChoices.Items);
  ASSERT_EQ(back.Notes.Count(), 1);
  EXPECT_EQ(back.Notes[0].Text.substr(0, 29), "You are good with the weapon.");
  EXPECT_EQ(back.PickList, feat.PickList);
  EXPECT_EQ(back.CategoryGroup, "Combat");
  // The index is looked up from the name "Combat" in the two categories set at the top, giving
  // position 1.
  EXPECT_EQ(back.CategoryIndex, 1);
  EXPECT_EQ(Written(back), text);
}

TEST_F(FeatsTest, PlainFeatWritesOnlyItsFixedLines) {
  FeatData feat("Alertness");
  feat.CategoryGroup = "None";
  // With no affects, notes, pick list or multiselect, and a category of "None", the optional
  // sections are left out, but the requirements tags are still written.
  EXPECT_EQ(Written(feat),
            "<feat>\nAlertness\n0 0 0 0 0\nNone\n0 0 0 0 0 0 \n-1\n<requirements>\n<\\requirements>\n<\\feat>\n");
}

TEST_F(FeatsTest, ClassLineNamesTheConfiguredClass) {
  gConfigData->Classes.push_back(class_data("Fighter", "Ftr"));
  // There is no "<feat>" line here, so Read starts at the name. The class line "fighter" matches
  // the configured class regardless of case, and TieClass takes the configured spelling.
  auto in = Reader("Cleave\n0 0 3 1 0 \nfighter\n0 0 0 0 0 0 \n-1\n<\\feat>\n");
  FeatData feat;
  feat.Read(in);
  EXPECT_EQ(feat.TieClass, "Fighter");
  EXPECT_EQ(feat.TieClassIndex, -1);  // the line does not set it
  // Write takes the class from TieClassIndex, not TieClass, so a name that was only read still
  // writes "None".
  EXPECT_NE(Written(feat).find("\nNone\n"), std::string::npos);
  feat.TieClassIndex = 0;
  EXPECT_NE(Written(feat).find("\nFighter\n"), std::string::npos);

  auto unknown = Reader("Cleave\n0 0 3 1 0 \nPaladin\n0 0 0 0 0 0 \n-1\n<\\feat>\n");
  FeatData other;
  other.Read(unknown);
  // A class the configuration lacks leaves TieClass empty rather than keeping the text read.
  EXPECT_EQ(other.TieClass, "");
}

TEST_F(FeatsTest, OldFormListsFeatsAndCountedEntries) {
  // Old untagged form: after the abilities comes a count of prerequisite feat names, then a count
  // of entries that may be tagged bonuses, a multiselect mark or a bare skill name, then tagged
  // requirements until "<\feat>".
  const std::string text =
      "Improved Trip\n"
      "2 0 0 0 0\n"
      "None\n"
      "0 0 0 13 0 0\n"
      "2\n"
      "Expertise\n"
      "Dodge\n"
      "5\n"
      "<bonus>\nHit Points\n2 3\n"
      "<bonus>\nTumble\n1 2 \n"
      "<bonus>\nAny Skill\n0 4\n"
      "<multiselect>\n"
      "Balance\n"
      "<requirement>\nJump\n0\n"
      "<\\feat>\n"
      "NEXT\n";
  auto in = Reader(text);
  FeatData feat;
  feat.Read(in);
  EXPECT_EQ(feat.Name, "Improved Trip");
  EXPECT_EQ(feat.MinLevel, 2);
  EXPECT_EQ(feat.AbilityMinimums[3], 13);
  EXPECT_TRUE(feat.MultiSelect);
  ASSERT_EQ(feat.Requirements.Count(), 4);
  const int types[] = {kReqFeat, kReqFeat, kReqSkill, kReqSkill};
  const int values[] = {0, 0, 1, 1};
  const char* names[] = {"Expertise", "Dodge", "Balance", "Jump"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(feat.Requirements.Items[i].Type, types[i]);
    EXPECT_EQ(feat.Requirements.Items[i].Value, values[i]);
    EXPECT_EQ(feat.Requirements.Items[i].Name, names[i]);
  }
  ASSERT_EQ(feat.Affects.Count(), 3);
  EXPECT_EQ(feat.Affects[0].Type, 20);  // Hit Points
  EXPECT_EQ(feat.Affects[0].Value, 3);
  EXPECT_EQ(feat.Affects[1].Type, 17);  // Skill Mod
  EXPECT_EQ(feat.Affects[1].Name, "Tumble");
  EXPECT_EQ(feat.Affects[2].Type, 22);  // Skill Choice
  EXPECT_EQ(feat.Affects[2].Value, 4);
  EXPECT_EQ(feat.CategoryGroup, "General");  // from the class-special code
  EXPECT_EQ(in.ReadLine(), "NEXT");
}

TEST_F(FeatsTest, FeatWithoutCategoryTakesOneFromItsClassSpecialCode) {
  gConfigData->FeatCategories = {"General", "Metamagic", "Item Creation", "Other"};
  const struct {
    int classSpecial;
    const char* group;
  } cases[] = {{0, "General"}, {1, "Metamagic"}, {2, "General"}, {5, "Item Creation"},
               {7, "Other"},   {8, "Other"},     {9, "General"}};
  for (const auto& c : cases) {
    // The empty line after "<category>" names no category, so Read picks one from the code in the
    // third place of the number line.
    auto in = Reader("Feat\n0 0 " + std::to_string(c.classSpecial) + " 0 0\nNone\n0 0 0 0 0 0\n-1\n<category>\n\n");
    FeatData feat;
    feat.Read(in);
    EXPECT_EQ(feat.CategoryGroup, c.group) << c.classSpecial;
    EXPECT_EQ(feat.CategoryIndex, gConfigData->FeatCategories.IndexOf(c.group));
  }
}

TEST_F(FeatsTest, SectionKeepsTheFirstOfTwoFeatsOfOneName) {
  FeatsData feats;
  FeatData first("Toughness");
  first.MinLevel = 1;
  FeatData second("TOUGHNESS");
  second.MinLevel = 2;
  feats.Add(first);
  feats.Add(second);
  feats.Add(FeatData("Weapon Focus (Longsword)"));
  std::ostringstream out;
  feats.Write(out);
  // The tagged section writes -1 in place of a feat count, followed by each feat's own "<feat>"
  // block.
  EXPECT_EQ(out.str().substr(0, 15), "<feats>\n-1\n<fea");
  EXPECT_EQ(out.str().substr(out.str().size() - 9), "<\\feats>\n");

  auto in = Reader(out.str() + "after\n");
  ASSERT_EQ(in.ReadLine(), "<feats>");
  FeatsData back;
  // The list already holds "Weapon Focus" before reading, so read feats are checked against the
  // feats already there, not only against each other.
  back.Add(FeatData("Weapon Focus"));
  back.Read(in);
  // "Weapon Focus (Longsword)" is found through its base name, so it is dropped too.
  EXPECT_EQ(Names(back), (std::vector<std::string>{"Weapon Focus", "Toughness"}));
  EXPECT_EQ(back[1].MinLevel, 1);
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(FeatsTest, CountedSectionOfOldFiles) {
  // Old section: a feat count ("2 ", with a trailing space) followed by untagged feats with no
  // opening tag. Reading stops after that many and leaves "rest".
  auto in = Reader(
      "2 \n"
      "Dodge\n0 0 0 0 0\nNone\n0 13 0 0 0 0\n-1\n<\\feat>\n"
      "Mobility\n0 0 0 0 0\nNone\n0 13 0 0 0 0\n-1\n<\\feat>\n"
      "rest\n");
  FeatsData feats;
  feats.Read(in);
  EXPECT_EQ(Names(feats), (std::vector<std::string>{"Dodge", "Mobility"}));
  EXPECT_EQ(in.ReadLine(), "rest");
}

TEST_F(FeatsTest, HugeCountsEndAtTheEndOfTheData) {
  // Both the section count and the old prerequisite counts are only bounds.
  auto in = Reader("2000000000\nDodge\n0 0 0 0 0\nNone\n0 0 0 0 0 0\n2000000000\nExpertise\n");
  FeatsData feats;
  feats.Read(in);
  // The data runs out after Dodge's one prerequisite name, so reading ends with one feat holding
  // one requirement instead of looping toward two billion.
  ASSERT_EQ(feats.Count(), 1);
  EXPECT_EQ(feats[0].Requirements.Count(), 1);

  auto entries = Reader("-1\n<feat>\nDodge\n0 0 0 0 0\nNone\n0 0 0 0 0 0\n0\n2000000000\nBalance\n");
  FeatsData more;
  more.Read(entries);
  ASSERT_EQ(more.Count(), 1);
  EXPECT_EQ(more[0].Requirements.Count(), 1);
}

TEST_F(FeatsTest, DamagedNumbersEndTheSection) {
  auto in = Reader("-1\n<feat>\nDodge\n0 x 0 0 0\nNone\n0 0 0 0 0 0\n-1\n<\\feat>\n<feat>\nMobility\n");
  FeatsData feats;
  feats.Read(in);
  // A non-number in Dodge's number line ends the section. At most the damaged feat is kept,
  // Mobility is not added, and the reader is left at its end.
  EXPECT_LE(feats.Count(), 1);
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(FeatsTest, FindByExactAndBaseName) {
  FeatsData feats;
  feats.Add(FeatData("Alertness"));
  feats.Add(FeatData("Weapon Focus"));
  feats.Add(FeatData("Weapon Focus (Longsword)"));
  EXPECT_EQ(feats.Find("Weapon Focus (Longsword)"), feats.At(1));  // the base name comes first
  EXPECT_EQ(feats.Find("weapon focus (Rapier)"), feats.At(1));
  EXPECT_EQ(feats.Find("Weapon Focus (Rapier)", true), nullptr);
  EXPECT_EQ(feats.Find("Weapon Focus (Longsword)", true), feats.At(2));
  // Matching ignores case but not length: a prefix finds nothing, and neither does an empty name
  // or "None". With the exact flag, an unlisted choice such as Rapier finds nothing either.
  EXPECT_EQ(feats.IndexOf("ALERTNESS", true), 0);
  EXPECT_EQ(feats.IndexOf("Alert"), -1);
  EXPECT_EQ(feats.IndexOf(""), -1);
  EXPECT_EQ(feats.IndexOf("None"), -1);
}

TEST_F(FeatsTest, SplitFeatChoiceGivesTheBaseName) {
  const struct {
    const char* text;
    int result;
    const char* base;
  } cases[] = {{"Weapon Focus (Longsword)", 1, "Weapon Focus"},
               {"Skill Focus (Knowledge (arcana))", 1, "Skill Focus"},
               {"Toughness", 0, "Toughness"},
               {"Odd(Choice)", 1, "Odd"},
               {"(Choice)", 1, ""},
               {"", 0, "untouched"},
               {"None", 0, "untouched"}};
  for (const auto& c : cases) {
    std::string base = "untouched";
    EXPECT_EQ(SplitFeatChoice(c.text, base), c.result) << c.text;
    EXPECT_EQ(base, c.base) << c.text;
  }
}

TEST_F(FeatsTest, RtfWithoutPrerequisitesSaysNone) {
  FeatData feat("Run");
  const std::string rtf = Rtf(feat);
  // The prerequisites line is written even when there are none and reads "None."; the default
  // class-special code gives the [General] heading.
  EXPECT_EQ(rtf, "\\b Run \\b0\\i [General] \\i0\\par\nPrerequisites: None. \\par\n \\par\n");
  EXPECT_EQ(RtfProblem(rtf, false), "");
}

TEST_F(FeatsTest, RtfListsEveryPrerequisiteInOrder) {
  FeatData feat = FullFeat();
  // Braces in the name must come out escaped as \{ and \}, or they would open and close RTF
  // groups.
  feat.Name = "Focus {x}";
  CharacterRequirement skill;
  skill.Name = "Ride";
  skill.Type = kReqSkill;
  skill.Value = 4;
  feat.Requirements.Add(skill);
  CharacterRequirement arcane;
  arcane.Type = kReqArcaneSpells;
  feat.Requirements.Add(arcane);
  const std::string rtf = Rtf(feat);
  EXPECT_EQ(rtf.substr(0, rtf.find("\\par\n") + 5), "\\b Focus \\{x\\} \\b0\\i [Combat] \\i0\\par\n");
  // Prerequisites follow a fixed order: ability minimums by stat position, base attack, level,
  // caster level, then the requirements in the order they were added, each in its own wording.
  EXPECT_NE(rtf.find("Prerequisites: Strength 13, Charisma 11, Base Attack +3, Level 1, Caster Level 2, "
                     "Feat: Power Attack, Skill: Ride (Rank 4), "
                     "Spellcasting: Ability to cast First Level Arcane Spells. \\par\n"),
            std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find("You are good with the weapon."), std::string::npos);
  EXPECT_NE(rtf.find("This feat can be taken multiple times. \\par\n \\par\n"), std::string::npos);
  EXPECT_EQ(RtfProblem(rtf, false), "");
}

TEST_F(FeatsTest, RtfCategoryByClassSpecialCode) {
  const struct {
    int classSpecial;
    const char* line;
  } cases[] = {{1, "[Metamagic]"}, {5, "[Item Creation]"}, {7, "[Free]"}, {8, "[Free]"}, {3, "[General]"}};
  for (const auto& c : cases) {
    FeatData feat("Feat");
    feat.ClassSpecial = c.classSpecial;
    EXPECT_NE(Rtf(feat).find(std::string("\\i ") + c.line + " \\i0\\par\n"), std::string::npos) << c.classSpecial;
  }
}

TEST_F(FeatsTest, RtfShowsAbilityWithoutConfiguredNameAsNone) {
  gConfigData->StatNames = {"Strength"};
  FeatData feat("Feat");
  feat.AbilityMinimums = {0, 0, 0, 0, 0, 15};
  EXPECT_NE(Rtf(feat).find("Prerequisites: None 15."), std::string::npos);
}

TEST_F(FeatsTest, ExportRtfWritesADocumentAndReportsFailure) {
  FeatData feat = FullFeat();
  const auto path = TempPath("feat.rtf");
  ASSERT_TRUE(feat.ExportRtf(path));
  const std::string document = ReadBytes(path);
  EXPECT_EQ(RtfProblem(document), "");
  EXPECT_NE(document.find("Weapon Focus"), std::string::npos);
  EXPECT_FALSE(feat.ExportRtf(TempPath("no such folder") / "feat.rtf"));
}

TEST_F(FeatsTest, UpdateCategoryGroupAndChoiceIsWeapon) {
  gConfigData->FeatCategories = {"Other"};
  FeatData feat("Feat");
  feat.ClassSpecial = kFeatFreeNoPick;
  // UpdateCategoryGroup returns the index of the category it chose; for kFeatFreeNoPick that is
  // "Other" at 0.
  EXPECT_EQ(feat.UpdateCategoryGroup(), 0);
  EXPECT_EQ(feat.CategoryGroup, "Other");

  Obj_Data sword("Longsword");
  sword.Kind = kObjectWeapon;
  gConfigData->Objects.push_back(Obj_Data("Rope"));
  gConfigData->Objects.push_back(sword);
  // The choice names an object regardless of case, and only an object of weapon kind counts;
  // "None" and an empty name match nothing.
  EXPECT_TRUE(feat.ChoiceIsWeapon("longsword"));
  EXPECT_FALSE(feat.ChoiceIsWeapon("Rope"));
  EXPECT_FALSE(feat.ChoiceIsWeapon("None"));
  EXPECT_FALSE(feat.ChoiceIsWeapon(""));
  // For these weapon sub-feat kinds, any choice counts as a weapon, even an empty one.
  for (int kind : {kSubFeatExoticWeapon, kSubFeatSmallWeapon, kSubFeatProficientWeapon, kSubFeatMartialWeapon}) {
    feat.SubFeatKind = kind;
    EXPECT_TRUE(feat.ChoiceIsWeapon("")) << kind;
  }
}

TEST_F(FeatsTest, CopyIsDeepAndLooksUpItsCategory) {
  gConfigData->FeatCategories = {"General", "Combat"};
  FeatData source = FullFeat();
  source.CategoryIndex = -1;
  // The copy constructor recomputes CategoryIndex from CategoryGroup, so the source's -1 becomes 1
  // for "Combat".
  FeatData copy(source);
  EXPECT_EQ(copy.CategoryIndex, 1);
  copy.PickList.Add("Dagger");
  copy.Requirements.Items.clear();
  copy.AffectChoices.Clear();
  EXPECT_EQ(source.PickList.Count(), 2);
  EXPECT_EQ(source.Requirements.Count(), 1);
  EXPECT_EQ(source.AffectChoices.Count(), 1);
  source.CategoryGroup.clear();
  FeatData blank(source);
  EXPECT_EQ(blank.CategoryGroup, "None");
  EXPECT_EQ(blank.CategoryIndex, -1);
}

}  // namespace
