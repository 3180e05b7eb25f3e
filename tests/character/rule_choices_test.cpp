// The picks of affects, their keywords and the character model's requests,
// answered by scripted users.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/cancellable_change.h"
#include "character/choice_prompts.h"
#include "character/rule_choices.h"
#include "tests/character/rule_choice_fixture.h"

namespace {

using Names = std::vector<std::string>;

class RuleChoicesTest : public RuleChoiceTest {
 protected:
  void TearDown() override {
    // One test makes a local character the active request character, and clearing it here keeps
    // that pointer from outliving the character.
    SetActiveRequestCharacter(nullptr);
    RuleChoiceTest::TearDown();
  }

  // The list name is what a pick caption may cite. The affects are moved in, in order, so list[i]
  // is the i-th affect given.
  static RGAffects ListOf(const std::string& name, std::vector<RGAffect> affects) {
    RGAffects list;
    list.Name = name;
    for (RGAffect& a : affects) list.Add(std::move(a));
    return list;
  }
};

TEST_F(RuleChoicesTest, SingleEntryIsTakenWithoutAskingAndPassedToFollowers) {
  character c;
  // The second affect has no picks and comes from the previous one, so it takes whatever name the
  // first affect is given.
  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb"}),
                                   Affect("None", kAffectClassSkill, 1, {}, true)});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  EXPECT_TRUE(PickLists().empty());
  EXPECT_EQ(list[0].Name, "Climb");
  EXPECT_TRUE(list[0].PickList.Empty());
  EXPECT_EQ(list[1].Name, "Climb") << "a from-previous affect follows the one before it";
}

TEST_F(RuleChoicesTest, SeveralEntriesAreAskedWithTheTypeValueAndListName) {
  // The list name is added to the caption in parentheses unless it is "None". The type name and
  // value come first either way, e.g. "Skill Mod [2]".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Racial Traits", "Skill Mod [2] (From Racial Traits)"},
      {"None", "Skill Mod [2]"},
  };
  for (const auto& [listName, caption] : cases) {
    character c;
    ui.Reset();
    ui.pickAnswers = {1};
    RGAffects list = ListOf(listName, {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
    EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
    ASSERT_EQ(PickLists().size(), 1u);
    EXPECT_EQ(PickLists()[0].caption, caption);
    EXPECT_EQ(PickLists()[0].text, "Select one of the following:");
    EXPECT_EQ(PickLists()[0].items, (Names{"Climb", "Spellcraft"}));
    EXPECT_EQ(PickLists()[0].flags, 0u) << "unsorted";
    EXPECT_EQ(list[0].Name, "Spellcraft");
  }
}

TEST_F(RuleChoicesTest, CancelOfAMandatoryPickIsRefusedAndAskedAgain) {
  character c;
  // -1 is Cancel: it is refused with one box and asked again, and the 0 then picks Climb, which
  // makes two pick lists.
  ui.pickAnswers = {-1, 0};
  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  EXPECT_EQ(PickLists().size(), 2u);
  EXPECT_EQ(NotOptionalCount(), 1);
  EXPECT_EQ(list[0].Name, "Climb");
}

// A specialist's schools given up are each asked by what it asks.
TEST_F(RuleChoicesTest, SchoolsGivenUpAreAskedByWhichOneEachIs) {
  const Names schools{"Abjuration", "Evocation"};
  const std::vector<std::pair<int, Names>> cases = {
      {1, {"Choose a school to give up"}},
      {2, {"Choose the first school to give up", "Choose the second school to give up"}},
  };
  for (const auto& [barred, captions] : cases) {
    character c;
    ui.Reset();
    std::vector<RGAffect> affects{Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})};
    // Each barred-school affect offers both spell groups. The caption depends on how many schools
    // are given up: one asks for "a school", while two ask for the first and the second.
    for (int i = 0; i < barred; ++i) affects.push_back(Affect("None", kAffectSchoolBarred, 1, schools));
    RGAffects list = ListOf("None", affects);
    // The first 0 answers the skill pick and the rest answer the schools, so with one barred
    // school the last answer is left unused.
    ui.pickAnswers = {0, 0, 1};
    EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
    Names asked;
    for (const auto& call : PickLists()) asked.push_back(call.caption);
    Names expected{"Skill Mod [2]"};
    expected.insert(expected.end(), captions.begin(), captions.end());
    EXPECT_EQ(asked, expected) << barred;
  }
}

// Inside a change the user may call off (a level added), Cancel of a demanded
// choice is not refused: it ends every question and the character is as it was.
TEST_F(RuleChoicesTest, CancelInAChangeTheUserMayCallOffPutsTheCharacterBack) {
  struct Case {
    std::vector<int> answers;
    bool stands;
    int questions;
    std::size_t requests;  // sent to the windows
    int classLevels;       // after the change
  };
  // {0,1} answers both questions, so the change stands with two levels and sends one request. In
  // {-1,0} the first Cancel ends the change before the request, leaving one question. In {0,-1}
  // the request goes out, the second question is cancelled, and the level added is undone.
  const Case cases[] = {{{0, 1}, true, 2, 1, 2}, {{-1, 0}, false, 1, 0, 1}, {{0, -1}, false, 2, 1, 1}};
  for (const Case& k : cases) {
    character c;
    GiveLevels(c, {kFighter});
    ui.Reset();
    ui.pickAnswers = {k.answers.begin(), k.answers.end()};
    RGAffects first = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
    RGAffects second = ListOf("None", {Affect("None", kAffectSkillMod, 1, {"Climb", "Spellcraft"})});
    // The steps run in order, and the result is true only if no choice inside them was cancelled.
    const bool stands = ChangeUnlessCancelled(c, {
        [&] { GiveLevels(c, {kFighter, kFighter}); },
        [&] {
          ChooseClassFeaturePick(c, &first);
          // A called-off change asks the windows nothing more.
          c.SendCharacterRequest(kRequestAffectPicks, &second);
        },
        [&] { ChooseClassFeaturePick(c, &second); },
    });
    const std::string what = std::to_string(k.answers[0]) + "," + std::to_string(k.answers[1]);
    EXPECT_EQ(stands, k.stands) << what;
    EXPECT_EQ(static_cast<int>(PickLists().size()), k.questions) << what;
    EXPECT_EQ(NotOptionalCount(), 0) << what;
    EXPECT_EQ(ui.CallsOf("CharacterRequest").size(), k.requests) << what;
    // LastLevel is zero-based, so one more than it is the number of class levels.
    EXPECT_EQ(c.LastLevel + 1, k.classLevels) << what;
  }
  // Outside such a change the same Cancel is refused again, and a change nested
  // in another calls off the outer one too.
  character c;
  ui.Reset();
  ui.pickAnswers = {-1, 0};
  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  EXPECT_EQ(NotOptionalCount(), 1);
  ui.Reset();
  // This single Cancel is the only answer. Because it falls inside a nested change, it is not
  // refused, and it calls off both changes.
  ui.pickAnswers = {-1};
  bool innerStands = true;
  list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
  const bool outerStands = ChangeUnlessCancelled(c, {
      [&] { GiveLevels(c, {kWizard}); },
      [&] { innerStands = ChangeUnlessCancelled(c, {[&] { ChooseClassFeaturePick(c, &list); }}); },
  });
  EXPECT_FALSE(innerStands);
  EXPECT_FALSE(outerStands);
  // The outer change's GiveLevels is undone, so LastLevel is back to the fresh character's -1.
  EXPECT_EQ(c.LastLevel, -1);
  EXPECT_EQ(NotOptionalCount(), 0);
}

// Whether a change was called off is the change's own: a change of another
// character run inside it (a second window answering while the first waits)
// and cancelled there takes back only its own character, and leaves nothing
// behind for the questions and changes that come after it.
TEST_F(RuleChoicesTest, ACancelledChangeInsideAnotherCharactersChangeLeavesNothingBehind) {
  character hero;
  character other;
  ui.Reset();
  // -1 cancels the other character's pick, 0 gives the hero Climb, and 1 is left over for the pick
  // made after both changes.
  ui.pickAnswers = {-1, 0, 1};
  RGAffects othersPick = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
  RGAffects herosPick = ListOf("None", {Affect("None", kAffectSkillMod, 1, {"Climb", "Spellcraft"})});
  bool otherStands = true;
  const bool heroStands = ChangeUnlessCancelled(hero, {
      [&] { GiveLevels(hero, {kFighter}); },
      [&] {
        otherStands = ChangeUnlessCancelled(other, {
            [&] { GiveLevels(other, {kWizard}); },
            [&] { ChooseClassFeaturePick(other, &othersPick); },
        });
      },
      [&] { ChooseClassFeaturePick(hero, &herosPick); },
  });
  EXPECT_FALSE(otherStands);
  EXPECT_EQ(other.LastLevel, -1);
  EXPECT_TRUE(heroStands);
  EXPECT_EQ(hero.LastLevel, 0);
  EXPECT_EQ(herosPick[0].Name, "Climb");
  EXPECT_EQ(PickLists().size(), 2u);
  // Nothing is left marked as called off, and with no change running, CallOffChoices has nothing
  // to call off and returns false.
  EXPECT_FALSE(ChoicesCalledOff());
  EXPECT_FALSE(CallOffChoices()) << "no change runs any more";

  // The next change asks its questions and stands.
  RGAffects nextPick = ListOf("None", {Affect("None", kAffectSkillMod, 3, {"Climb", "Spellcraft"})});
  EXPECT_TRUE(ChangeUnlessCancelled(other, {[&] { GiveLevels(other, {kWizard}); },
                                            [&] { ChooseClassFeaturePick(other, &nextPick); }}));
  EXPECT_EQ(nextPick[0].Name, "Spellcraft");
  EXPECT_EQ(other.LastLevel, 0);
}

TEST_F(RuleChoicesTest, UserInterfaceThatOnlyCancelsDoesNotHoldTheProgram) {
  // Without a window every pick list answers Cancel: the mandatory question ends
  // unanswered after a bounded number of tries instead of asking forever.
  character c;
  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"})});
  // With no scripted answers the ui answers Cancel, so the pick list is shown kMaxRefusals times
  // and the affect keeps the name "None".
  EXPECT_FALSE(ChooseClassFeaturePick(c, &list));
  EXPECT_EQ(static_cast<int>(PickLists().size()), kMaxRefusals);
  EXPECT_EQ(list[0].Name, "None");
}

TEST_F(RuleChoicesTest, AnswerOutsideThePickListEndsTheWholeOperation) {
  character c;
  ui.pickAnswers = {7};  // a text the list does not hold
  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Climb", "Spellcraft"}),
                                   Affect("None", kAffectSkillMod, 1, {"Climb", "Spellcraft"})});
  EXPECT_FALSE(ChooseClassFeaturePick(c, &list));
  EXPECT_EQ(PickLists().size(), 1u) << "the second affect is not asked";
  // A null list gives false without asking anything.
  EXPECT_FALSE(ChooseClassFeaturePick(c, nullptr));
}

TEST_F(RuleChoicesTest, GiveFeatPicksLeaveOutFeatsTheCharacterCannotTake) {
  character c;
  ui.pickAnswers = {0};
  // Epic Prowess is left out because of its MinLevel of 21. Cleave stays in, so the offered list
  // has two entries and the answer 0 picks the unknown feat.
  RGAffects list = ListOf("None", {Affect("None", kAffectGiveFeatIfRequirements, 1,
                                          {"Epic Prowess", "Homebrew Feat", "Cleave"})});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  ASSERT_EQ(PickLists().size(), 1u);
  EXPECT_EQ(PickLists()[0].items, (Names{"Homebrew Feat", "Cleave"})) << "a feat the rules lack is offered";
  EXPECT_EQ(list[0].Name, "Homebrew Feat");
}

TEST_F(RuleChoicesTest, PreviousArcaneOffersArcaneClassesOnCasterLevelAndASkillOtherwise) {
  character c;
  // Of these three levels, only the arcane classes are offered: Wizard and Sorcerer, not Cleric.
  // The answer 1 then selects Sorcerer.
  GiveLevels(c, {kWizard, kCleric, kSorcerer});
  ui.pickAnswers = {1};
  RGAffects caster = ListOf("None", {Affect("$previousarcane", kAffectCasterLevelMod, 1)});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &caster));
  ASSERT_EQ(PickLists().size(), 1u);
  EXPECT_EQ(PickLists()[0].items, (Names{"Wizard", "Sorcerer"}));
  EXPECT_EQ(caster[0].Name, "Sorcerer");

  ui.Reset();
  ui.pickAnswers = {0};
  // With a skill-modifier type, the same keyword opens the skill picker instead, and the answer 0
  // there is Climb.
  RGAffect skill = Affect("$previousarcane", kAffectSkillMod, 1);
  EXPECT_TRUE(ResolvePickKeyword(c, skill));
  ASSERT_EQ(PickLists().size(), 1u);
  EXPECT_EQ(PickLists()[0].caption, "Skill Selection");
  EXPECT_EQ(skill.Name, "Climb");
}

TEST_F(RuleChoicesTest, CasterLevelPickListStillTakesASpellcastingClass) {
  character c;
  GiveLevels(c, {kFighter, kCleric});
  // The list is given with the keyword, but only Cleric is a divine class among the character's
  // levels, so it is taken and the list is cleared.
  RGAffects list = ListOf("None", {Affect("$previousdivine", kAffectCasterLevelMod, 1, {"Wizard", "Cleric"})});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  EXPECT_TRUE(PickLists().empty()) << "the only divine class is taken";
  EXPECT_EQ(list[0].Name, "Cleric");
  EXPECT_TRUE(list[0].PickList.Empty());
}

TEST_F(RuleChoicesTest, UnknownKeywordIsReportedInABoxAndTheStatusBar) {
  character c;
  RGAffect affect = Affect("$foo", kAffectSkillMod, 1);
  // The keyword is reported twice, in a box and in the status bar, and the affect keeps its target
  // unchanged.
  EXPECT_FALSE(ResolvePickKeyword(c, affect));
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Unknown pick string: $foo");
  EXPECT_EQ(boxes[0].caption, "Error");
  const auto status = ui.CallsOf("StatusText");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].text, "Unknown pick string: $foo");
  EXPECT_EQ(affect.Name, "$foo");
}

TEST_F(RuleChoicesTest, KeywordsResolveOnlyUnlistedTargets) {
  character c;
  // A plain name, a keyword that already has a list, and a "None" bonus-feat target are each left
  // alone, and none of them reaches the ui.
  RGAffect named = Affect("Climb", kAffectSkillMod, 1);
  EXPECT_FALSE(ResolvePickKeyword(c, named));
  RGAffect listed = Affect("$skill", kAffectSkillMod, 1, {"Climb", "Spellcraft"});
  EXPECT_FALSE(ResolvePickKeyword(c, listed)) << "the caller offers the list";
  RGAffect plain = Affect("None", kAffectBonusFeat, 1);
  EXPECT_FALSE(ResolvePickKeyword(c, plain));
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(RuleChoicesTest, SkillKeywordAsksThePickerUntilASkillIsChosen) {
  character c;
  // Two Cancels at the skill picker are simply asked again with no refusal box. The 2 then picks
  // Arcana, the third skill.
  ui.pickAnswers = {-1, -1, 2};
  RGAffect affect = Affect("$SKILL", kAffectSkillMod, 2);
  EXPECT_TRUE(ResolvePickKeyword(c, affect));
  EXPECT_EQ(PickLists().size(), 3u);
  EXPECT_EQ(NotOptionalCount(), 0) << "the skill picker comes back without a message";
  EXPECT_EQ(affect.Name, "Arcana");
}

TEST_F(RuleChoicesTest, OkayFeatOffersTakeableFeatsInConfigurationOrder) {
  character c;
  // The Cancel is refused once, and the 8 picks Power Attack. The list has ten of the eleven
  // feats, because Epic Prowess is left out.
  ui.pickAnswers = {-1, 8};
  RGAffect affect = Affect("$okayfeat", kAffectBonusFeat, 1);
  EXPECT_TRUE(ResolvePickKeyword(c, affect));
  ASSERT_EQ(PickLists().size(), 2u);
  EXPECT_EQ(PickLists()[0].caption, "Bonus Feat [1]");
  EXPECT_EQ(PickLists()[0].items,
            (Names{"Alertness", "Favored Enemy", "Exotic Weapon Proficiency", "Weapon Finesse", "Weapon Focus",
                   "Skill Focus", "Spell Focus", "Martial Weapon Proficiency", "Power Attack", "Cleave"}));
  EXPECT_EQ(NotOptionalCount(), 1);
  EXPECT_EQ(affect.Name, "Power Attack");
}

TEST_F(RuleChoicesTest, GiveFeatTypeWithoutTargetAsksLikeOkayFeat) {
  character c;
  ui.pickAnswers = {0};
  // A "None" target with the give-feat type opens the same takeable-feat list, with its caption
  // built from the type name and the value.
  RGAffect affect = Affect("None", kAffectGiveFeatIfRequirements, 1);
  EXPECT_TRUE(ResolvePickKeyword(c, affect));
  EXPECT_EQ(PickLists().at(0).caption, "Give Feat if Requirements [1]");
  EXPECT_EQ(affect.Name, "Alertness");
}

TEST_F(RuleChoicesTest, FeatCategoryTargetIsPickedFromTheCategory) {
  character c;
  ui.pickAnswers = {-1, 1};
  // The target matches the "Fighter Bonus" category despite the lower case. After a refused
  // Cancel, the 1 picks Cleave.
  RGAffect affect = Affect("fighter bonus", kAffectBonusFeat, 1);
  EXPECT_TRUE(ResolvePickKeyword(c, affect));
  ASSERT_EQ(PickLists().size(), 2u);
  EXPECT_EQ(PickLists()[0].items, (Names{"Power Attack", "Cleave"}));
  EXPECT_EQ(NotOptionalCount(), 1);
  EXPECT_EQ(affect.Name, "Cleave");
}

TEST_F(RuleChoicesTest, FeatCategoryWithoutQualifyingFeatEndsWithoutAName) {
  // The picker answers that no feat qualifies: that is no choice, not a feat named
  // by whatever the name held, and not a refusal to ask about again.
  character c;
  // Epic's only feat needs level 21, so nothing is offered. Resolving fails, yet the surrounding
  // pick still succeeds and keeps the name.
  RGAffect affect = Affect("Epic", kAffectBonusFeat, 1);
  EXPECT_FALSE(ResolvePickKeyword(c, affect));
  EXPECT_EQ(affect.Name, "Epic");
  EXPECT_TRUE(ui.calls.empty());

  RGAffects list = ListOf("None", {affect});
  EXPECT_TRUE(ChooseClassFeaturePick(c, &list));
  EXPECT_EQ(list[0].Name, "Epic");
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(RuleChoicesTest, MandatoryChoicesWithNothingToChooseEndWithoutAsking) {
  // With no skills and no feats, each mandatory choice has nothing to offer and must end without
  // opening any window.
  gConfigData->Skills.clear();
  gConfigData->Feats.Clear();
  character c;
  const std::vector<RGAffect> affects = {
      Affect("$skill", kAffectSkillMod, 1),       Affect("None", kAffectSkillMod, 1),
      Affect("None", kAffectClassSkill, 1),       Affect("None", kAffectClassSkillOrMod, 1),
      Affect("None", kAffectSkillRanks, 1),       Affect("$okayfeat", kAffectBonusFeat, 1),
      Affect("None", kAffectGiveFeatIfRequirements, 1),
  };
  // Each affect is copied into the loop variable, so a failed resolution cannot change the next
  // case.
  for (RGAffect affect : affects) {
    EXPECT_FALSE(ResolvePickKeyword(c, affect)) << affect.Name << " " << affect.Type;
    EXPECT_TRUE(ui.calls.empty()) << affect.Name << " " << affect.Type;
  }
}

TEST_F(RuleChoicesTest, WeaponKeywordsAskForTheirWeaponKind) {
  character c;
  ui.pickAnswers = {0};
  RGAffect natural = Affect("$naturalweapon", kAffectBonusFeat, 1);
  EXPECT_TRUE(ResolvePickKeyword(c, natural));
  EXPECT_EQ(PickLists().at(0).items, Names{"Claw"});
  EXPECT_EQ(natural.Name, "Claw");

  // The one scripted answer was used by the natural weapon, so this pick is cancelled. Unlike a
  // mandatory list pick, this Cancel is not refused.
  RGAffect exotic = Affect("$exoticweapon", kAffectBonusFeat, 1);
  EXPECT_FALSE(ResolvePickKeyword(c, exotic)) << "Cancel leaves the affect unresolved";
  EXPECT_EQ(exotic.Name, "$exoticweapon");
  EXPECT_EQ(NotOptionalCount(), 0);
}

TEST_F(RuleChoicesTest, RequestsAreAnsweredByKind) {
  character c;
  c.Race.AddWeaponChoice("Longsword");
  ui.choiceAnswers = {11};
  // The race's weapon choice is answered through the scripted radio choice, and the chosen weapon
  // is recorded as a proficiency.
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestWeaponChoice, nullptr), 1);
  ASSERT_EQ(c.WeaponProficiencies.size(), 1u);
  EXPECT_EQ(c.WeaponProficiencies[0].WeaponName, "Longsword");

  // A feat whose choice is left open comes as its definition, as the profession build sends it.
  ui.pickAnswers = {2};
  // The open choice is filled in as "Weapon Focus (weapon)", and the request answers 1. A null
  // feat answers 0 without asking.
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestFeatChoice, gConfigData->Feats.Find("Weapon Focus")), 1);
  EXPECT_TRUE(c.HasFeat("Weapon Focus (Longsword)", true));
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestFeatChoice, nullptr), 0);

  RGAffects list = ListOf("None", {Affect("None", kAffectSkillMod, 2, {"Spellcraft"})});
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestAffectPicks, &list), 1);
  EXPECT_EQ(list[0].Name, "Spellcraft");
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestAffectPicks, nullptr), 0);

  FeatPickedData taken;
  // An unknown request kind such as 99 also answers 0.
  EXPECT_EQ(AnswerCharacterRequest(c, kRequestFeatPicks, &taken), 0) << "the model resolves a taken feat itself";
  EXPECT_EQ(AnswerCharacterRequest(c, 99, &list), 0);
}

TEST_F(RuleChoicesTest, ModelRequestsReachTheActiveCharacter) {
  character c;
  // The window routes each request to the active character. Until one is set, SendCharacterRequest
  // returns false and nothing is asked.
  ui.characterWindow = [](int kind, void* object) { return RouteCharacterRequest(kind, object) != 0; };
  ui.pickAnswers = {1};
  FeatData* focus = gConfigData->Feats.Find("Weapon Focus");
  EXPECT_FALSE(c.SendCharacterRequest(kRequestFeatChoice, focus)) << "no active character";
  EXPECT_TRUE(PickLists().empty());

  // From here on, requests reach c and the scripted answer 1 fills in the focus. TearDown clears
  // this pointer again.
  SetActiveRequestCharacter(&c);
  EXPECT_EQ(ActiveRequestCharacter(), &c);
  EXPECT_TRUE(c.SendCharacterRequest(kRequestFeatChoice, focus));
  EXPECT_TRUE(c.HasFeat("Weapon Focus (Rapier)", true));

  // A race with weapon choices asks for one when it is set.
  race_data elf("Elf");
  elf.AddWeaponChoice("Longsword");
  elf.AddWeaponChoice("Rapier");
  ui.choiceAnswers = {12};
  // Setting a race that has weapon choices asks one radio choice, and the answer becomes a weapon
  // proficiency.
  c.SetRace(elf);
  ASSERT_EQ(ui.CallsOf("RadioChoice").size(), 1u);
  EXPECT_TRUE(c.HasWeaponProficiency("Rapier"));
}

}  // namespace
