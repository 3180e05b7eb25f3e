// The feats page on the shipped rules: the feat slots a fighter fills in their
// order until none is left, free feats that stay, the choices a feat asks when
// the rules take it, and the feats kept in the file.
#include <QGroupBox>
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "chargen/custom_points.h"
#include "charwindow/main_page.h"
#include "charwindow/feats_page.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "platform/qt/command_router.h"
#include "rules/vocabulary.h"
#include "shell/window_messages.h"
#include "tests/charwindow/character_pages_fixture.h"

namespace {

class FeatsPageTest : public CharacterPagesTest {
 protected:
  RGCharFeats* Feats(RGCharacterMDIChild* window) {
    ShowPage(window, charwindow::CM_FEATSPAGE);
    return dynamic_cast<RGCharFeats*>(window->Page(charwindow::kFeatsPage));
  }
  // Chooses the feat's category and double clicks the feat in the available list;
  // false when the page does not offer it.
  static bool Take(RGCharFeats* page, const std::string& feat) {
    const FeatData* definition = gConfigData->Feats.Find(feat, true);
    if (!definition) return false;
    if (page->FeatCategoryBox->findText(QString::fromStdString(definition->CategoryGroup)) < 0) return false;
    Choose(page->FeatCategoryBox, QString::fromStdString(definition->CategoryGroup));
    const auto found = page->AvailableFeatsList->findItems(QString::fromStdString(feat), Qt::MatchExactly);
    if (found.isEmpty()) return false;
    page->AvailableFeatsList->setCurrentItem(found[0]);
    emit page->AvailableFeatsList->itemDoubleClicked(found[0]);
    Settle();
    return true;
  }
  static std::vector<std::string> Counters(RGCharFeats* page) {
    return {page->CounterText(0).toStdString(), page->CounterText(1).toStdString(), page->CounterText(2).toStdString()};
  }
  static int Taken(const character& c, int pickKind) {
    return static_cast<int>(std::count_if(c.FeatsPicked.begin(), c.FeatsPicked.end(),
                                          [&](const FeatPickedData& f) { return f.PickKind == pickKind; }));
  }
};

// A human fighter 4: general feats at levels 1 and 3 (a feat every third level, as
// the settings of the character generation give it), the human's bonus feat, and
// fighter bonus feats at levels 1, 2 and 4.
TEST_F(FeatsPageTest, AFighterTakesExactlyTheFeatsHisSlotsAllow) {
  StartShown();
  gConfigData->CharGen.LevelsBetweenFeats = 3;
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 14, 14, 10, 12, 8}, 4);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  window->SetChanged(false);
  RGCharFeats* page = Feats(window);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Counters(page), (std::vector<std::string>{" 2", " 1", " 3"}));
  ASSERT_GT(page->FeatCategoryBox->count(), 0);
  EXPECT_EQ(page->FeatCategoryBox->currentIndex(), 0);

  // General slots first, then the race's, then the class's.
  ASSERT_TRUE(Take(page, "Power Attack"));
  EXPECT_EQ(Taken(c, kPickNormal), 1);
  EXPECT_TRUE(window->Changed());
  ASSERT_TRUE(Take(page, "Cleave"));
  EXPECT_EQ(Taken(c, kPickNormal), 2);
  ASSERT_TRUE(Take(page, "Dodge"));
  EXPECT_EQ(Taken(c, kPickRaceBonus), 1);
  EXPECT_EQ(Counters(page), (std::vector<std::string>{" 0", " 0", " 3"}));
  ASSERT_TRUE(Take(page, "Improved Initiative"));
  ASSERT_TRUE(Take(page, "Combat Reflexes"));
  ASSERT_TRUE(Take(page, "Blind-Fight"));
  EXPECT_EQ(Taken(c, kPickClassBonus), 3);
  EXPECT_EQ(Counters(page), (std::vector<std::string>{" 0", " 0", " 0"}));

  // No slot is left: the page offers nothing more, and a request by name takes nothing.
  const int held = c.FeatsPicked.Count();
  EXPECT_FALSE(Take(page, "Alertness"));
  page->AddFeatByName("Alertness");
  EXPECT_EQ(c.FeatsPicked.Count(), held);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << "a full set of slots is refused without a word";

  // Free feats of the class stay.
  const auto freeOnes = page->PickedFeatsList->findItems(QStringLiteral("Armor Proficiency (Heavy)"), Qt::MatchExactly);
  ASSERT_EQ(freeOnes.size(), 1);
  page->PickedFeatsList->setCurrentItem(freeOnes[0]);
  platform::qt::RouteCommand(page->PickedFeatsList, RGCharFeats::kRemoveFeat);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "You can't remove a free feat!");
  EXPECT_EQ(boxes[0].caption, "Illegal Feat");
  EXPECT_TRUE(c.HasFeat("Armor Proficiency (Heavy)", false));

  // A feat taken away opens its slot again.
  const auto dodge = page->PickedFeatsList->findItems(QStringLiteral("Dodge"), Qt::MatchExactly);
  ASSERT_EQ(dodge.size(), 1);
  page->PickedFeatsList->setCurrentItem(dodge[0]);
  emit page->PickedFeatsList->itemDoubleClicked(dodge[0]);
  Settle();
  EXPECT_FALSE(c.HasFeat("Dodge", false));
  EXPECT_EQ(Counters(page), (std::vector<std::string>{" 0", " 1", " 0"}));
  ASSERT_TRUE(Take(page, "Alertness"));
  EXPECT_EQ(Taken(c, kPickRaceBonus), 1);

  std::vector<std::string> feats;
  for (const FeatPickedData& pick : c.FeatsPicked) feats.push_back(pick.DisplayName);
  RGCharacterMDIChild* reopened = SaveCloseAndReopen(window, "Brawler");
  ASSERT_NE(reopened, nullptr);
  std::vector<std::string> again;
  for (const FeatPickedData& pick : reopened->GetCharacter()->FeatsPicked) again.push_back(pick.DisplayName);
  std::sort(feats.begin(), feats.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, feats);
  RGCharFeats* shown = Feats(reopened);
  EXPECT_EQ(Counters(shown), (std::vector<std::string>{" 0", " 0", " 0"}));
}

// The rules ask the feats page for the choices of a feat they just took (request
// kind 3): here the affect choices of a feat given a list of two skills.
// With the point-buy pool switched on (Ability Points, 25 points): a fighter
// whose typed scores 16, 13, 14, 10, 12, 8 cost 10 + 5 + 6 + 2 + 4 + 0 = 27 is 2
// points over, sees so on the feats page and is offered feats all the same; one
// bought for exactly 25 (16, 14, 13, 10, 10, 8: 10 + 6 + 5 + 2 + 2 + 0) whose
// fourth level raises Strength to 17 is not charged for it.
TEST_F(FeatsPageTest, AnOverspentPointPoolBlocksNoFeat) {
  StartShown();
  RGCustomPoint* pool = gConfigData->CustomPoints.At(gConfigData->CustomPoints.FindByName("Ability Points"));
  ASSERT_NE(pool, nullptr);
  pool->Flags |= RGCustomPoint::kActivated;
  struct Case {
    std::vector<int> scores;
    int level;
    int strength;
    const char* statPoints;
    const char* overspent;
  };
  const Case cases[] = {
      {{16, 13, 14, 10, 12, 8}, 1, 16, "-2", "Ability Points: -2 (overspent)"},
      {{16, 14, 13, 10, 10, 8}, 4, 17, "0", ""},
  };
  for (const Case& k : cases) {
    // Every pick list answers its first entry: the fourth level raises Strength.
    RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", k.scores, k.level);
    ASSERT_NE(window, nullptr);
    character& c = *window->GetCharacter();
    EXPECT_EQ(c.GetAbilityScore(kStrength, false), k.strength) << k.level;
    EXPECT_EQ(ValueOf(window->MainPage()->LevelGrid, "Stat Points"), k.statPoints) << k.level;
    RGCharFeats* page = Feats(window);
    EXPECT_EQ(page->OverspentText().toStdString(), k.overspent) << k.level;
    EXPECT_GT(page->FeatCategoryBox->count(), 0) << k.level;
    ASSERT_TRUE(Take(page, "Power Attack")) << k.level;
    EXPECT_EQ(Taken(c, kPickNormal), 1) << k.level;
  }
}

TEST_F(FeatsPageTest, TheChoicesOfAFeatJustTakenAreAskedOnTheFeatsPage) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 14, 14, 10, 12, 8}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  FeatData& alertness = *gConfigData->Feats.Find("Alertness", true);
  RGAffect choice("None");
  choice.Type = kAffectSkillMod;
  choice.Value = 2;
  choice.StackAs = "Standard";
  choice.PickList = RGStrings{"Listen", "Spot"};
  alertness.AffectChoices.Name = "Senses";
  alertness.AffectChoices.Add(choice);
  RGCharFeats* page = Feats(window);
  RouteRequestsToTheWindows();

  ui.pickAnswers = {-1, 1};  // Cancel is refused, then Spot
  ASSERT_TRUE(Take(page, "Alertness"));
  ui.characterWindow = nullptr;
  const FeatPickedData* taken = nullptr;
  for (const FeatPickedData& pick : c.FeatsPicked)
    if (pick.FeatName == "Alertness") taken = &pick;
  ASSERT_NE(taken, nullptr);
  ASSERT_EQ(taken->Affects.Count(), 1);
  EXPECT_EQ(taken->Affects[0].Name, "Spot");
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].caption, "Skill Mod [2] (From Senses)");
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Listen", "Spot"}));
  int refusals = 0;
  for (const auto& box : ui.CallsOf("MessageBox"))
    if (box.text == "Sorry, this selection is not optional." && box.caption == "Invalid Selection") ++refusals;
  EXPECT_EQ(refusals, 1);
}

TEST_F(FeatsPageTest, AFeatWithAWeaponChoiceAsksForTheWeaponAndAVirtualFeatIsOnlyShown) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 14, 14, 10, 12, 8}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  c.AddVirtualFeat("Track", "None", "Test");
  RGCharFeats* page = Feats(window);
  ui.Reset();
  ui.pickAnswers = {0};
  ASSERT_TRUE(Take(page, "Weapon Focus"));
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].caption, "Selection");
  ASSERT_FALSE(picks[0].items.empty());
  EXPECT_TRUE(c.HasFeat("Weapon Focus (" + picks[0].items[0] + ")", false));
  EXPECT_FALSE(page->PickedFeatsList->findItems(QStringLiteral("Virtual: Track"), Qt::MatchExactly).isEmpty());

  // A cancelled weapon takes nothing.
  const int held = c.FeatsPicked.Count();
  ui.Reset();
  Take(page, "Weapon Focus");
  EXPECT_EQ(c.FeatsPicked.Count(), held);
}

// A class whose free feats hold "Martial Weapon Proficiency" gives every martial
// weapon: taking the class asks for no weapon, and later levels neither ask nor
// add the feat again.
TEST_F(FeatsPageTest, AClassesMartialWeaponProficiencyAsksNothingAndCoversEveryMartialWeapon) {
  StartShown();
  const int weapons[] = {gConfigData->FindObject("Longsword", false), gConfigData->FindObject("Glaive", false),
                         gConfigData->FindObject("Kukri", false)};
  for (int weapon : weapons) ASSERT_GE(weapon, 0);
  struct Case {
    const char* cls;
    const char* alignment;
  };
  const Case cases[] = {
      {"Fighter", "Neutral"}, {"Ranger", "Neutral"}, {"Paladin", "Lawful Good"}, {"Barbarian", "Chaotic Good"}};
  for (const Case& k : cases) {
    RGCharacterMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr) << k.cls;
    RGCharMain& main = *window->MainPage();
    Choose(main.RaceBox, "Human");
    Choose(main.AlignmentBox, k.alignment);
    ui.Reset();
    RouteRequestsToTheWindows();
    ui.pickAnswers.assign(40, 0);
    Choose(main.ClassBox, k.cls);
    main.AdvanceButton->click();
    main.AdvanceButton->click();
    ui.characterWindow = nullptr;
    character& c = *window->GetCharacter();
    ASSERT_EQ(c.LastLevel, 2) << k.cls;
    for (const auto& pick : ui.CallsOf("InputBox")) EXPECT_NE(pick.caption, "Selection") << k.cls;
    std::vector<std::string> martial;
    for (const FeatPickedData& pick : c.FeatsPicked)
      if (pick.FeatName == "Martial Weapon Proficiency") martial.push_back(pick.DisplayName);
    EXPECT_EQ(martial, std::vector<std::string>{"Martial Weapon Proficiency"}) << k.cls;
    for (int weapon : weapons) EXPECT_TRUE(c.IsProficientWith(weapon)) << k.cls << " " << weapon;
    ui.answers = {platform::IDNO};
    Client().activeSubWindow()->close();
    Settle();
  }
}

// Taking a feat away takes the chosen feats that needed it, once the user agrees
// to the list the question names; a feat nothing needs goes without a question.
TEST_F(FeatsPageTest, RemovingAFeatTakesTheFeatsThatNeedItAfterNamingThem) {
  StartShown();
  gConfigData->CharGen.LevelsBetweenFeats = 3;
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 14, 14, 10, 12, 8}, 4);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharFeats* page = Feats(window);
  for (const char* feat : {"Power Attack", "Cleave", "Great Cleave", "Dodge"}) ASSERT_TRUE(Take(page, feat)) << feat;
  auto remove = [&](const char* feat) {
    const auto found = page->PickedFeatsList->findItems(QString::fromLatin1(feat), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << feat;
    page->PickedFeatsList->setCurrentItem(found[0]);
    platform::qt::RouteCommand(page->PickedFeatsList, RGCharFeats::kRemoveFeat);
    Settle();
  };
  auto held = [&](std::vector<std::string> feats) {
    std::vector<std::string> have;
    for (const std::string& feat : feats)
      if (c.HasFeat(feat, false)) have.push_back(feat);
    return have;
  };
  const std::vector<std::string> chain = {"Power Attack", "Cleave", "Great Cleave"};

  // Refused: everything stays.
  ui.Reset();
  ui.answers = {platform::IDNO};
  remove("Power Attack");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "These feats need Power Attack and go with it:\r\nCleave\r\nGreat Cleave\r\n\r\nRemove them all?");
  EXPECT_EQ(boxes[0].caption, "Remove Feat");
  EXPECT_EQ(held(chain), chain);

  // A feat in the middle of the chain takes only what comes after it.
  ui.Reset();
  ui.answers = {platform::IDYES};
  window->SetChanged(false);
  remove("Cleave");
  boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("\r\nGreat Cleave\r\n"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(held(chain), std::vector<std::string>{"Power Attack"});
  EXPECT_TRUE(window->Changed());
  EXPECT_TRUE(page->PickedFeatsList->findItems(QStringLiteral("Great Cleave"), Qt::MatchExactly).isEmpty());

  // Nothing needs Dodge: no question.
  ui.Reset();
  remove("Dodge");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_FALSE(c.HasFeat("Dodge", false));
}

// A rogue 6 who took Improved Initiative and Iron Will becomes a skeleton: the
// page lists the feats in force, the template's Improved Initiative once and
// none of the rogue's own, which come back when the template goes.
TEST_F(FeatsPageTest, ASkeletonListsTheTemplatesFeatOnceAndTheRoguesFeatsComeBackWhenItGoes) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Rogue", {12, 14, 12, 12, 10, 10}, 6);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharFeats* page = Feats(window);
  for (const char* feat : {"Improved Initiative", "Iron Will"}) ASSERT_TRUE(Take(page, feat)) << feat;
  auto listed = [&](const char* feat) {
    return page->PickedFeatsList->findItems(QString::fromLatin1(feat), Qt::MatchExactly).size();
  };

  ui.answers = {platform::IDNO};
  ASSERT_TRUE(c.TakeTemplate("Skeleton"));
  page->FillFeatLists();
  EXPECT_EQ(listed("Improved Initiative"), 1);
  EXPECT_EQ(listed("Iron Will"), 0);
  EXPECT_EQ(listed("Skeleton"), 1);

  ASSERT_TRUE(c.RemoveFeatWithDependents("Skeleton"));
  page->FillFeatLists();
  EXPECT_EQ(listed("Improved Initiative"), 1);
  EXPECT_EQ(listed("Iron Will"), 1);
  EXPECT_EQ(listed("Skeleton"), 0);
}

}  // namespace
