/*
 * Checks the dialogs that build one prerequisite or profession requirement from the user's
 * answers. Answers come from the fixture's recording UI: picks, text boxes, tick masks and
 * selections are given in the order they are asked. A pick of -1 or a nullopt text or mask cancels
 * that question. The fixture fills the global configuration in a fixed order, and picks refer to
 * its records by position. Answers that end with a requirement are compared with the expected
 * requirement, and nullopt means the dialog ended without one. The recorded calls are read back to
 * check titles, offered items and error messages.
 */
#include "editors/requirement_questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chargen/custom_points.h"
#include "editors/point_type_pick.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// The pick-list position of a kind in the type list of its editor.
int QuestionKindPosition(int kind, bool forProfessions) {
  // The kind is looked up in the same list the editor offers, so a test can pick a kind without
  // knowing its position.
  const std::vector<int> codes = OfferedRequirementTypes(forProfessions);
  // A kind that is not offered yields the list's size, a position past its end.
  return static_cast<int>(std::find(codes.begin(), codes.end(), kind) - codes.begin());
}

class RequirementQuestionsTest : public VellumarTest {
 protected:
  // Picks are positions in these lists, so the order matters. Races are Human 0 and Dwarf 1;
  // skills are Craft 0 (with sub-skills) and Climb 1. Feats are Alertness 0, Weapon Focus 1
  // (weapon choice) and Lore Mastery 2 (typed choice). Objects are Longsword 0 (a weapon) and Rope
  // 1.
  void SetUp() override {
    VellumarTest::SetUp();
    TConfigData& config = *gConfigData;
    config.Races.emplace_back("Human");
    config.Races.emplace_back("Dwarf");
    config.Classes.emplace_back("Fighter", "Ftr");
    // Fighter's spell is the only spell in the configuration, so pick 0 in the spell case answers
    // "Bless Weapon".
    config.Classes.back().Spells.AddSpell("Bless Weapon", 1);
    RGCustomPoint luck;
    luck.Name = "Luck";
    config.CustomPoints.AddUnique(luck);
    config.StatNames = {"Strength", "Dexterity"};
    config.AlignmentNames = {"Lawful Good", "Neutral Good"};
    config.FeatCategories = {"Combat", "Magic"};
    RGSkillClass craft("Craft");
    craft.HasSubSkills = true;
    config.Skills.push_back(craft);
    config.Skills.emplace_back("Climb");
    config.Feats.Add(FeatData("Alertness"));
    FeatData focus("Weapon Focus");
    focus.SubFeatKind = kSubFeatProficientWeapon;
    config.Feats.Add(focus);
    FeatData lore("Lore Mastery");
    lore.SubFeatKind = kSubFeatMiscellaneous;
    config.Feats.Add(lore);
    Obj_Data sword("Longsword");
    sword.Kind = kObjectWeapon;
    config.Objects.push_back(sword);
    config.Objects.emplace_back("Rope");
  }

  void Picks(std::initializer_list<int> positions) { ui.pickAnswers.assign(positions); }
};

// One dialog run: the kind is passed directly, so picks start with the first question after it.
struct AskedCase {
  const char* what;
  int kind;
  std::vector<int> picks;                         // after the kind
  std::vector<std::optional<std::string>> texts;  // text boxes in order
  // Answers for questions that ask for a set of ticked flags; the mask chosen ends up in the
  // requirement's extra value.
  std::vector<std::optional<std::uint32_t>> masks;
  // nullopt means the run is expected to end without a requirement, whether cancelled or refused.
  std::optional<CharacterRequirement> expected;
};

CharacterRequirement QuestionReq(int kind, std::string name, int value = 0, std::uint32_t extra = 0) {
  return CharacterRequirement::Of(kind, std::move(name), value, extra);
}

// Answers each case's questions from its scripted picks, texts and masks.
template <class Ask>
void CheckAskedCases(platform::RecordingUi& ui, const std::vector<AskedCase>& cases, Ask ask) {
  for (const AskedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the answers and recorded calls left over from the previous case.
    ui.Reset();
    ui.pickAnswers.assign(c.picks.begin(), c.picks.end());
    ui.textAnswers.assign(c.texts.begin(), c.texts.end());
    ui.maskAnswers.assign(c.masks.begin(), c.masks.end());
    EXPECT_EQ(ask(c.kind), c.expected);
  }
}

TEST_F(RequirementQuestionsTest, EachPrerequisiteKindStoresItsAnswers) {
  // The custom points close the list of point types.
  const int luck = static_cast<int>(PointTypeNames(*gConfigData).size()) - 1;
  const std::vector<AskedCase> cases = {
      {"race", kReqRace, {1}, {}, {}, QuestionReq(kReqRace, "Dwarf")},
      {"race cancelled", kReqRace, {-1}, {}, {}, std::nullopt},
      {"skill without sub-skills", kReqSkill, {1, 4}, {}, {}, QuestionReq(kReqSkill, "Climb", 5, 0)},
      {"skill with sub-skills", kReqSkill, {0, 1, 2}, {}, {}, QuestionReq(kReqSkill, "Craft", 2, 3)},
      {"skill rank cancelled", kReqSkill, {1, -1}, {}, {}, std::nullopt},
      {"feat without choice", kReqFeat, {0}, {}, {}, QuestionReq(kReqFeat, "Alertness")},
      {"feat with weapon", kReqFeat, {1, 0}, {}, {}, QuestionReq(kReqFeat, "Weapon Focus (Longsword)")},
      {"feat weapon cancelled", kReqFeat, {1, -1}, {}, {}, QuestionReq(kReqFeat, "Weapon Focus (Any)")},
      {"must-not feat weapon cancelled", kReqMustNotHaveFeat, {1, -1}, {}, {}, std::nullopt},
      {"feat with typed choice", kReqFeat, {2}, {"Dragons"}, {}, QuestionReq(kReqFeat, "Lore Mastery (Dragons)")},
      {"feat typed choice cancelled", kReqFeat, {2}, {std::nullopt}, {}, std::nullopt},
      {"base attack", kReqBaseAttack, {5}, {}, {}, QuestionReq(kReqBaseAttack, "Base Attack Bonus +6", 6)},
      {"arcane level 0", kReqArcaneSpells, {0}, {}, {}, QuestionReq(kReqArcaneSpells, "Ability to cast 0 level arcane spells", 0)},
      {"divine level 9", kReqDivineSpells, {9}, {}, {}, QuestionReq(kReqDivineSpells, "Ability to cast 9 level divine spells", 9)},
      {"alignment", kReqAlignment, {}, {}, {2u}, QuestionReq(kReqAlignment, "Alignment", 0, 2)},
      {"alignment cancelled", kReqAlignment, {}, {}, {std::nullopt}, std::nullopt},
      {"seven divinations", kReqSevenDivinations, {}, {}, {}, QuestionReq(kReqSevenDivinations, "Ability to cast 7 Divinitions")},
      {"any bow", kReqWeaponFocusAnyBow, {}, {}, {}, QuestionReq(kReqWeaponFocusAnyBow, "Weapon Focus (Any Bow except Crossbow)")},
      {"class", kReqClass, {0, 19}, {}, {}, QuestionReq(kReqClass, "Fighter", 20)},
      {"stat", kReqStat, {1, 12}, {}, {}, QuestionReq(kReqStat, "Dexterity", 13)},
      {"third save", kReqSaves, {2, 3}, {}, {}, QuestionReq(kReqSaves, "Will Save", 4)},
      // Without a spell chart the spells of every class are offered.
      {"spell", kReqSpell, {0}, {}, {}, QuestionReq(kReqSpell, "Bless Weapon")},
      {"spell cancelled", kReqSpell, {-1}, {}, {}, std::nullopt},
      {"custom point", kReqCustomPoint, {luck, 199}, {}, {}, QuestionReq(kReqCustomPoint, "Luck", 200)},
      {"built-in point type", kReqCustomPoint, {0, 0}, {}, {}, QuestionReq(kReqCustomPoint, "Hit Points", 1)},
      {"point type cancelled", kReqCustomPoint, {-1}, {}, {}, std::nullopt},
      {"point minimum cancelled", kReqCustomPoint, {luck, -1}, {}, {}, std::nullopt},
      {"special text may be empty", kReqSpecial, {}, {""}, {}, QuestionReq(kReqSpecial, "")},
      {"homeland", kReqHomeland, {}, {"Northmark"}, {}, QuestionReq(kReqHomeland, "Northmark")},
      {"feature", kReqFeature, {}, {"Rage"}, {}, QuestionReq(kReqFeature, "Rage")},
      {"disabled", kReqDisabled, {}, {}, {}, std::nullopt},
      {"feat list", kReqFeatList, {1}, {"Dodge|Mobility"}, {}, QuestionReq(kReqFeatList, "Dodge|Mobility", 2)},
      {"empty feat list", kReqFeatList, {}, {""}, {}, std::nullopt},
      {"character level", kReqCharacterLevel, {69}, {}, {}, QuestionReq(kReqCharacterLevel, "None", 70)},
      {"size", kReqSize, {9}, {}, {}, QuestionReq(kReqSize, "Colossal+")},
      {"spellcasting stat", kReqSpellcastingStat, {14}, {}, {}, QuestionReq(kReqSpellcastingStat, "Spellcasting", 15)},
  };
  CheckAskedCases(ui, cases, AskPrerequisiteOfKind);
}

TEST_F(RequirementQuestionsTest, FeatCategoriesJoinTheTickedOnesOrAny) {
  // The first pick chooses the kind from the full list; the second is the number needed, 2 giving
  // 3.
  ui.pickAnswers = {QuestionKindPosition(kReqFeatCategories, false), 2};
  ui.selectionAnswers = {std::vector<std::string>{"Combat", "Magic"}};
  // The ticked categories are joined with "|".
  EXPECT_EQ(AskPrerequisite(), QuestionReq(kReqFeatCategories, "Combat|Magic", 3));
  ASSERT_EQ(ui.CallsOf("ListPick").size(), 1u);
  EXPECT_EQ(ui.CallsOf("ListPick")[0].text, "Categories");
}

TEST_F(RequirementQuestionsTest, TheKindListsDifferForPrerequisitesAndProfessions) {
  // Cancelling at the kind list stops both dialogs, but each has already shown its list, so the
  // two InputBox calls expose which kinds each dialog offers.
  ui.pickAnswers = {-1};
  EXPECT_EQ(AskPrerequisite(), std::nullopt);
  ui.pickAnswers = {-1};
  EXPECT_EQ(AskProfessionRequirement(), std::nullopt);
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 2u);
  const auto has = [](const std::vector<std::string>& items, const char* name) {
    return std::find(items.begin(), items.end(), name) != items.end();
  };
  EXPECT_TRUE(has(picks[0].items, "Base Attack Bonus"));
  EXPECT_FALSE(has(picks[0].items, "Equipment"));
  EXPECT_TRUE(has(picks[1].items, "Equipment"));
  EXPECT_FALSE(has(picks[1].items, "Base Attack Bonus"));
  // "None" ends the command at once.
  ui.pickAnswers = {QuestionKindPosition(kReqNone, false)};
  EXPECT_EQ(AskPrerequisite(), std::nullopt);
  EXPECT_EQ(ui.CallsOf("InputBox").size(), 3u);
}

TEST_F(RequirementQuestionsTest, EachProfessionKindStoresItsAnswers) {
  // In a profession, skill pick 0 is the random-skill choice. Empty or cancelled text keeps the
  // name "Random Skill", the mask goes to the extra value, and the rank pick is stored plus one.
  // Cancelling the flags or the rank cancels the whole requirement.
  const std::vector<AskedCase> cases = {
      {"random skill, no text", kReqSkill, {0, 1}, {""}, {0u}, QuestionReq(kReqSkill, "Random Skill", 2, 0)},
      {"random skill, cancelled text", kReqSkill, {0, 0}, {std::nullopt}, {5u}, QuestionReq(kReqSkill, "Random Skill", 1, 5)},
      {"random skill with text", kReqSkill, {0, 11}, {"craft"}, {1u}, QuestionReq(kReqSkill, "craft", 12, 1)},
      {"random skill flags cancelled", kReqSkill, {0}, {"craft"}, {std::nullopt}, std::nullopt},
      {"rank cancelled after text and flags", kReqSkill, {0, -1}, {"craft"}, {3u}, std::nullopt},
      {"chosen skill", kReqSkill, {1, 1, 3}, {}, {}, QuestionReq(kReqSkill, "Climb", 4, 0)},
      {"child skill", kReqSkill, {2, 0, 0}, {}, {}, QuestionReq(kReqSkill, "Craft", 1, 0)},
      {"feat", kReqFeat, {1}, {}, {}, QuestionReq(kReqFeat, "Weapon Focus")},
      {"equipment", kReqEquipment, {0, 2}, {}, {}, QuestionReq(kReqEquipment, "Longsword", 3)},
      {"equipment quantity cancelled", kReqEquipment, {1, -1}, {}, {}, QuestionReq(kReqEquipment, "Rope", 1)},
      {"class level cancelled", kReqClass, {0, -1}, {}, {}, QuestionReq(kReqClass, "Fighter", 0)},
      {"class level", kReqClass, {0, 69}, {}, {}, QuestionReq(kReqClass, "Fighter", 70)},
      {"stat", kReqStat, {0}, {}, {}, QuestionReq(kReqStat, "Strength", 0)},
      {"random item, no text", kReqRandomItem, {0}, {""}, {6u}, QuestionReq(kReqRandomItem, "Random Equipment", 0, 6)},
      {"random item at level 70", kReqRandomItem, {70}, {"sword"}, {0u}, QuestionReq(kReqRandomItem, "sword", 70, 0)},
      {"random item level cancelled", kReqRandomItem, {-1}, {"sword"}, {0u}, std::nullopt},
      {"gender", kReqGender, {1}, {}, {}, QuestionReq(kReqGender, "Female", 1)},
      {"deity custom", kReqDeity, {0}, {}, {}, QuestionReq(kReqDeity, "Custom")},
      {"special refused", kReqSpecial, {}, {}, {}, std::nullopt},
      {"random feat refused", kReqRandomFeat, {}, {}, {}, std::nullopt},
  };
  CheckAskedCases(ui, cases, AskProfessionRequirementOfKind);
}

TEST_F(RequirementQuestionsTest, RefusedKindsAndMissingItemsSayWhy) {
  // Each refused kind shows one message box before any question is asked.
  for (int kind : {kReqSpecial, kReqRandomSkill, kReqRandomFeat}) {
    ui.Reset();
    EXPECT_EQ(AskProfessionRequirementOfKind(kind), std::nullopt);
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kProfessionKindNotAllowed);
    EXPECT_EQ(boxes[0].caption, "Invalid Selection");
  }
  ui.Reset();
  // The equipment pick is cancelled; the dialog reports "No Such Item." and ends without a
  // requirement.
  ui.pickAnswers = {-1};
  EXPECT_EQ(AskProfessionRequirementOfKind(kReqEquipment), std::nullopt);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "No Such Item.");
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Error");

  ui.Reset();
  // As a prerequisite, the disabled kind is refused with a message box.
  EXPECT_EQ(AskPrerequisiteOfKind(kReqDisabled), std::nullopt);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Invalid Selection");
}

TEST_F(RequirementQuestionsTest, NumberListsAnswerTheNumberNotItsPlace) {
  // Three calls take the three picks in turn: 0 in 0..9 answers 0, 9 in 1..20 answers 10, and -1
  // cancels.
  ui.pickAnswers = {0, 9, -1};
  EXPECT_EQ(ChooseNumberInRange(0, 9, "Choose spell level"), 0);
  EXPECT_EQ(ChooseNumberInRange(1, 20, "Choose Minimum Level"), 10);
  EXPECT_EQ(ChooseNumberInRange(1, 20, "Choose Minimum Level"), std::nullopt);
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 3u);
  // The offered items are the numbers themselves as text, from the lowest to the highest.
  EXPECT_EQ(picks[0].items.front(), "0");
  EXPECT_EQ(picks[0].items.back(), "9");
  EXPECT_EQ(picks[1].text, "Choose Minimum Level");
}

}  // namespace

// A feat's prerequisites may not ask for the feat itself; names are matched as
// feats are found, case and surrounding blanks aside.
TEST_F(RequirementQuestionsTest, OnlyAFeatAskingForItselfIsRefused) {
  // Alertness and Weapon Focus get no requirements in SetUp, so the two lists hold the same items.
  // The cases differ only in which list object is passed, and that object tells the check which
  // feat owns the requirement.
  TConfigData& config = *gConfigData;
  const CharacterRequirements& alertness = config.Feats.Items[0].Requirements;
  const CharacterRequirements& focus = config.Feats.Items[1].Requirements;
  const CharacterRequirements& climb = config.Skills[1].Requirements;
  struct Case {
    const char* what;
    // Held by reference so that the check receives the feat's own list, not a copy.
    const CharacterRequirements& list;
    CharacterRequirement requirement;
    bool refused;
  } const cases[] = {
      {"the feat itself", alertness, QuestionReq(kReqFeat, "Alertness"), true},
      {"in other capitals with blanks", alertness, QuestionReq(kReqFeat, " aLERTNESS  "), true},
      {"among a list of feats", alertness, QuestionReq(kReqFeatList, "Weapon Focus|alertness", 1), true},
      {"another feat", alertness, QuestionReq(kReqFeat, "Weapon Focus (Any)"), false},
      {"a list without it", alertness, QuestionReq(kReqFeatList, "Weapon Focus|Lore Mastery", 1), false},
      {"another feat's prerequisite", focus, QuestionReq(kReqFeat, "Alertness"), false},
      {"must not have itself", alertness, QuestionReq(kReqMustNotHaveFeat, "Alertness"), false},
      {"a skill's prerequisites", climb, QuestionReq(kReqFeat, "Alertness"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> refusal = RefuseOwnRequirement(config, c.list, c.requirement);
    EXPECT_EQ(refusal.has_value(), c.refused);
    // Every refusal carries the same message.
    if (refusal) {
      EXPECT_EQ(*refusal, "A feat cannot require itself: no character could ever take it.");
    }
  }
}
