// Weapon proficiency choices, weapon lists by kind and feat sub-choices, answered
// by scripted users.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/weapon_choices.h"
#include "tests/character/rule_choice_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Each test gets its own character, made only after RuleChoiceTest::SetUp has run; Hero() hands
// out a reference to it, which stays valid for the whole test.
class WeaponChoicesTest : public RuleChoiceTest {
 protected:
  // Proficient with every weapon without a proficiency list, and familiar with
  // the Gnome Hooked Hammer (a martial weapon).
  void SetUp() override {
    RuleChoiceTest::SetUp();
    // A fresh character for each test, so proficiencies and feats taken in one test never carry
    // into the next.
    hero_ = std::make_unique<character>();
    // This familiarity is why the Gnome Hooked Hammer shows in the exotic, martial and proficient
    // lists below, while the other exotic weapons stay out of the proficient one.
    hero_->GeneralAffects.Add(Affect("Gnome Hooked Hammer", kAffectWeaponFamiliarity, 1));
  }
  character& Hero() { return *hero_; }

 private:
  std::unique_ptr<character> hero_;
};

// One row per choice kind: the kind constant and the exact list, in order, that the pick box must
// show.
struct KindCase {
  int kind;
  Names offered;
};

TEST_F(WeaponChoicesTest, WeaponsOfEachKindAreOfferedUnsortedAndTheChoiceIsNamed) {
  character& c = Hero();
  // The Quarterstaff's second head and the Rope are never offered; the Kukri and
  // the exotic weapons need proficiency feats the character lacks.
  const std::vector<KindCase> cases = {
      {kChooseSmallWeapon, {"Dagger", "Rapier", "Claw"}},
      {kChooseNaturalWeapon, {"Claw"}},
      {kChooseExoticWeapon, {"Bastard Sword", "Spiked Chain", "Gnome Hooked Hammer"}},
      {kChooseMartialWeapon, {"Rapier", "Longsword", "Gnome Hooked Hammer", "Kukri"}},
      {kChooseProficientWeapon, {"Dagger", "Rapier", "Longsword", "Claw", "Gnome Hooked Hammer"}},
  };
  for (const KindCase& k : cases) {
    ui.Reset();
    // Answering with the last position (2 for a list of three) means the returned text must equal
    // offered.back(), so a list with a wrong length or order fails on the name as well as on the
    // items.
    ui.pickAnswers = {static_cast<int>(k.offered.size()) - 1};
    std::string text;
    EXPECT_TRUE(ChooseWeaponOfKind(c, k.kind, text)) << k.kind;
    EXPECT_EQ(text, k.offered.back()) << k.kind;
    ASSERT_EQ(PickLists().size(), 1u);
    const platform::UiCall box = PickLists()[0];
    EXPECT_EQ(box.items, k.offered) << k.kind;
    EXPECT_EQ(box.caption, "Selection");
    EXPECT_EQ(box.text, "Select one of the following:");
    EXPECT_EQ(box.flags, 0u) << "unsorted";
  }
}

TEST_F(WeaponChoicesTest, CancelledWeaponChoiceAnswersCancel) {
  character& c = Hero();
  std::string text = "untouched";
  // No pick answer is scripted, so the list comes back cancelled: the call returns false and
  // overwrites the text with "CANCEL".
  EXPECT_FALSE(ChooseWeaponOfKind(c, kChooseMartialWeapon, text));
  EXPECT_EQ(text, "CANCEL");
}

TEST_F(WeaponChoicesTest, SmallWeaponListTakesTheRapierOnlyByItsWholeNameForFeats) {
  character& c = Hero();
  // A weapon whose name begins with "Rapier" agrees with it by the lenient compare
  // of the class-feature keyword, not in the feat's weapon list.
  Obj_Data elven("Rapier, Elven");
  elven.Kind = kObjectWeapon;
  elven.ValueCount = kWeaponValueCount;
  // With size code 3 the weapon is listed among the small weapons. Appended to the shared object
  // list, it comes last in that list.
  elven.Values[kWeaponSizeCode] = 3;
  gConfigData->Objects.push_back(elven);

  std::string text;
  ChooseWeaponOfKind(c, kChooseSmallWeapon, text);
  EXPECT_EQ(PickLists()[0].items, (Names{"Dagger", "Rapier", "Claw", "Rapier, Elven"}));

  ui.Reset();
  // Position 1 of Dagger, Rapier, Claw is Rapier, so the feat's list holds the whole name while
  // the elven rapier stays out.
  ui.pickAnswers = {1};
  EXPECT_EQ(ChooseFeatWeapon(*gConfigData->Feats.Find("Weapon Finesse"), c), "Rapier");
  const platform::UiCall box = PickLists()[0];
  EXPECT_EQ(box.items, (Names{"Dagger", "Rapier", "Claw"}));
  EXPECT_EQ(box.caption, "Weapon Selection");
  EXPECT_EQ(box.text, "Select a weapon for Weapon Finesse:");
  EXPECT_EQ(box.flags, 1u) << "sorted";
}

TEST_F(WeaponChoicesTest, FeatWeaponListsFollowTheFeatsSelectionKind) {
  character& c = Hero();
  const std::vector<std::pair<std::string, Names>> cases = {
      {"Exotic Weapon Proficiency", {"Bastard Sword", "Spiked Chain", "Gnome Hooked Hammer"}},
      {"Weapon Focus", {"Dagger", "Rapier", "Longsword", "Claw", "Gnome Hooked Hammer"}},
      {"Martial Weapon Proficiency", {"Rapier", "Longsword", "Gnome Hooked Hammer", "Kukri"}},
  };
  for (const auto& [feat, offered] : cases) {
    ui.Reset();
    // No pick answer is scripted after the reset, so every call cancels; only the offered list is
    // checked.
    EXPECT_EQ(ChooseFeatWeapon(*gConfigData->Feats.Find(feat), c), "CANCEL") << feat;
    EXPECT_EQ(PickLists().at(0).items, offered) << feat;
  }
}

TEST_F(WeaponChoicesTest, RaceWeaponChoiceIsAskedUntilAButtonIsPicked) {
  character& c = Hero();
  for (int i = 1; i <= 11; ++i) c.Race.AddWeaponChoice("Weapon " + std::to_string(i));
  ui.choiceAnswers = {2, 10, 13};  // Cancel, OK without a button, the third button
  EXPECT_TRUE(ChooseWeaponProficiency(&c));

  // Three dialogs for three answers: Cancel and an OK with no button each reopen the choice
  // instead of ending it.
  const auto asked = ui.CallsOf("RadioChoice");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].text, "Select a Weapon Proficiency");
  EXPECT_EQ(asked[0].items.size(), 10u) << "only the first ten choices get a button";
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << "asked again without a message";
  ASSERT_EQ(c.WeaponProficiencies.size(), 1u);
  EXPECT_EQ(c.WeaponProficiencies[0].WeaponName, "Weapon 3");
  // Removing race proficiencies takes away exactly this one, which shows its source is the race.
  EXPECT_EQ(c.RemoveRaceWeaponProficiencies(), 1) << "a race proficiency";
}

TEST_F(WeaponChoicesTest, WeaponProficiencyWithoutCharacterOrChoicesAsksNothing) {
  character& c = Hero();
  // A null character and a character whose race has no weapon choices both return false before any
  // dialog opens.
  EXPECT_FALSE(ChooseWeaponProficiency(nullptr));
  EXPECT_FALSE(ChooseWeaponProficiency(&c));
  EXPECT_TRUE(ui.CallsOf("RadioChoice").empty());
  EXPECT_TRUE(c.WeaponProficiencies.empty());
}

TEST_F(WeaponChoicesTest, ClassWeaponChoiceBecomesAProficiencyOfTheCurrentClass) {
  character& c = Hero();
  // These choices go into the shared fighter class data, and CmWeaponProficiency reads them
  // through CurrentClass.
  gConfigData->Classes[kFighter].AddWeaponChoice("Longsword");
  gConfigData->Classes[kFighter].AddWeaponChoice("Rapier");
  c.CurrentClass = kFighter;
  // 2 cancels, then 12 takes the second button, Rapier, as 13 took the third in the race test.
  ui.choiceAnswers = {2, 12};
  CmWeaponProficiency(c);
  EXPECT_EQ(ui.CallsOf("RadioChoice").size(), 2u);
  ASSERT_EQ(c.WeaponProficiencies.size(), 1u);
  EXPECT_EQ(c.WeaponProficiencies[0].WeaponName, "Rapier");
  // The proficiency is credited to the class index, not to the race.
  EXPECT_EQ(c.WeaponProficiencies[0].Source, kFighter);
}

TEST_F(WeaponChoicesTest, SkillChoiceOffersSkillsWithARankByDisplayName) {
  character& c = Hero();
  GiveRanks(c, 0, 2.0f);   // Climb
  GiveRanks(c, 1, 0.5f);   // Spellcraft: half a rank is not enough
  GiveRanks(c, 2, 1.0f);   // Knowledge (Arcana)
  // Only Climb and Knowledge (Arcana) reach a whole rank, so position 1 is Knowledge (Arcana),
  // listed by its display name.
  ui.pickAnswers = {1};
  EXPECT_EQ(ChooseFeatSelection("Skill Focus", c), "Knowledge (Arcana)");
  const platform::UiCall box = PickLists().at(0);
  EXPECT_EQ(box.items, (Names{"Climb", "Knowledge (Arcana)"}));
  EXPECT_EQ(box.caption, "Skill Selection");
  EXPECT_EQ(box.text, "Select a skill for Skill Focus:");
}

TEST_F(WeaponChoicesTest, SkillChoiceWithoutRanksOpensAnEmptyList) {
  character& c = Hero();
  // Even with no skill to offer, one list is opened, and its empty answer comes back as "CANCEL".
  EXPECT_EQ(ChooseFeatSkill(c, "Pick one:"), "CANCEL");
  ASSERT_EQ(PickLists().size(), 1u);
  EXPECT_TRUE(PickLists()[0].items.empty());
}

TEST_F(WeaponChoicesTest, FeatSelectionByKind) {
  character& c = Hero();
  struct Case {
    std::string feat;
    std::vector<std::optional<std::string>> typed;  // answers of the text entry
    std::vector<int> picks;
    std::string answer;
  };
  // The 70-character entry comes back cut to 60, matching the 60 in the text entry's flags checked
  // below; an empty entry and a closed entry both give "CANCEL", and a feat with no selection kind
  // gives "None" without asking.
  const std::vector<Case> cases = {
      {"Alertness", {}, {}, "None"},
      {"Weapon Focus (Longsword)", {}, {2}, "Longsword"},  // the base feat's weapon list
      {"Spell Focus", {}, {1}, "Evocation"},
      {"Spell Focus", {}, {}, "CANCEL"},
      {"Favored Enemy", {"Orcs"}, {}, "Orcs"},
      {"Favored Enemy", {""}, {}, "CANCEL"},
      {"Favored Enemy", {std::nullopt}, {}, "CANCEL"},
      {"Favored Enemy", {std::string(70, 'x')}, {}, std::string(60, 'x')},
      {"No Such Feat", {}, {}, "CANCEL"},
  };
  for (const Case& k : cases) {
    ui.Reset();
    ui.textAnswers.assign(k.typed.begin(), k.typed.end());
    ui.pickAnswers.assign(k.picks.begin(), k.picks.end());
    EXPECT_EQ(ChooseFeatSelection(k.feat, c), k.answer) << k.feat;
  }
  ui.Reset();
  ChooseFeatSelection("Favored Enemy", c);
  const auto typed = ui.CallsOf("InputText");
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].caption, "Sub-Feat Selection");
  EXPECT_EQ(typed[0].text, "Enter Text:");
  EXPECT_EQ(typed[0].flags, 60u);
  ui.Reset();
  ChooseFeatSelection("Spell Focus", c);
  // Spell Focus offers these two schools, so pick 1 above answered Evocation.
  EXPECT_EQ(PickLists().at(0).items, (Names{"Abjuration", "Evocation"}));
  EXPECT_EQ(PickLists().at(0).caption, "Selection");
}

TEST_F(WeaponChoicesTest, FeatIsTakenWithItsSelectionUnlessCancelled) {
  character& c = Hero();
  // A null character and an empty feat name are refused; Weapon Focus with no scripted pick is
  // cancelled and adds nothing.
  EXPECT_FALSE(AddFeatWithSelection(nullptr, "Alertness"));
  EXPECT_FALSE(AddFeatWithSelection(&c, ""));
  EXPECT_FALSE(AddFeatWithSelection(&c, "Weapon Focus")) << "Cancel takes nothing";
  EXPECT_FALSE(c.HasFeat("Weapon Focus", true));

  // Position 2 of the proficient list is Longsword, and the feat is stored with its selection in
  // parentheses.
  ui.pickAnswers = {2};
  EXPECT_TRUE(AddFeatWithSelection(&c, "Weapon Focus"));
  EXPECT_TRUE(c.HasFeat("Weapon Focus (Longsword)", true));
  EXPECT_TRUE(AddFeatWithSelection(&c, "Alertness"));
  EXPECT_TRUE(c.HasFeat("Alertness", true));
  // The two boxes are the cancelled and the answered Weapon Focus.
  EXPECT_EQ(ui.CallsOf("InputBox").size(), 2u) << "a feat without a selection asks nothing";
}

}  // namespace
