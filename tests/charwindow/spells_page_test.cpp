// The spells page on the shipped rules: a wizard 5 learns spells of the levels his
// slots reach and no higher, up to a limit of spells known where the class sets
// one, and keeps them in the file.
#include <QCheckBox>
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/rule_choices.h"
#include "charwindow/feats_page.h"
#include "charwindow/spells_page.h"
#include "controls/drag_lists.h"
#include "platform/qt/command_router.h"
#include "tests/charwindow/character_pages_fixture.h"
#include "tests/shell_services/recording_launcher.h"

namespace {

using Names = std::vector<std::string>;

class SpellsPageTest : public CharacterPagesTest {
 protected:
  RGCharSpells* Spells(RGCharacterMDIChild* window) {
    ShowPage(window, charwindow::CM_SPELLSPAGE);
    return dynamic_cast<RGCharSpells*>(window->Page(charwindow::kSpellsPage));
  }
  static void Tick(RGCharSpells* page, int level) {
    page->SpellLevelChecks[static_cast<std::size_t>(level)]->click();
    Settle();
  }
  // The domains a cleric made next asks for: War and Good.
  static void PickWarAndGoodDomains() {
    InstallDomainSelection([](character& who) {
      who.DomainPicks.AddUnique("War");
      who.DomainPicks.AddUnique("Good");
      return true;
    });
  }
  static bool Offers(RGCharSpells* page, const char* spell) {
    return !page->AvailableSpellsList->findItems(QString::fromLatin1(spell), Qt::MatchExactly).isEmpty();
  }
  static void DoubleClick(QListWidget* list, const char* spell) {
    const auto found = list->findItems(QString::fromLatin1(spell), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << spell;
    list->setCurrentItem(found[0]);
    emit list->itemDoubleClicked(found[0]);
    Settle();
  }
};

// A human wizard 5 with Int 16 casts spells of levels 0 to 3. His spellbook
// holds 3 + 3 (Int) first-level spells and 2 for each later level: 14 spells
// besides the cantrips, which the page counts down as he learns them.
TEST_F(SpellsPageTest, AWizardLearnsSpellsUpToTheLevelsHisSlotsReach) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Wizard", {10, 14, 12, 16, 12, 10}, 5);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  RGCharSpells* page = Spells(window);
  ASSERT_NE(page, nullptr);
  // Each Advance asked for the two spells of its level, and the first offered was taken.
  EXPECT_EQ(c.CountSpells(c.CurrentClass), 4 * 2);
  EXPECT_EQ(page->TotalLabel(), QStringLiteral("Total: 8 (6 left to learn)   "));
  // From here the page's own learning, from a book without spells.
  c.Spells.Clear();

  // Nothing ticked: empty lists, the labels still there.
  EXPECT_EQ(page->AvailableSpellsList->count(), 0);
  EXPECT_EQ(page->KnownSpellsList->count(), 0);
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells")) << "the wizard's spells known are not limited";
  EXPECT_EQ(page->TotalLabel(), QStringLiteral("Total: None (14 left to learn)"));

  for (int level = 0; level <= 4; ++level) Tick(page, level);
  for (const char* spell : {"Light", "Magic Missile", "Sleep", "Fireball"}) EXPECT_TRUE(Offers(page, spell)) << spell;
  for (const char* spell : {"Animate Dead", "Arcane Eye", "Bestow Curse"})
    EXPECT_FALSE(Offers(page, spell)) << spell << ": a fourth-level spell is beyond a wizard 5";

  window->SetChanged(false);
  DoubleClick(page->AvailableSpellsList, "Magic Missile");
  DoubleClick(page->AvailableSpellsList, "Fireball");
  EXPECT_EQ(Entries(page->KnownSpellsList), (Names{"Fireball", "Magic Missile"})) << "sorted";
  EXPECT_FALSE(Offers(page, "Magic Missile"));
  EXPECT_EQ(page->TotalLabel(), QStringLiteral("Total: 2 (12 left to learn)   "));
  EXPECT_TRUE(window->Changed());

  // Where the class limits the spells known: one more first-level spell, then none.
  gConfigData->ClassAt(c.CurrentClass)->SetSpellsKnown(1, 4, 2);
  page->Refresh();
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells (1 remaining)"));
  DoubleClick(page->AvailableSpellsList, "Sleep");
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells (0 remaining)"));
  EXPECT_FALSE(Offers(page, "Shield")) << "the limit is reached";
  EXPECT_TRUE(Offers(page, "Light"));

  // A known spell double clicked is forgotten and offered again.
  DoubleClick(page->KnownSpellsList, "Sleep");
  EXPECT_TRUE(Offers(page, "Shield"));
  EXPECT_TRUE(Offers(page, "Sleep"));
  DoubleClick(page->AvailableSpellsList, "Shield");

  // Unticking a level hides its spells from both lists.
  Tick(page, 3);
  EXPECT_EQ(Entries(page->KnownSpellsList), (Names{"Magic Missile", "Shield"}));
  EXPECT_FALSE(Offers(page, "Lightning Bolt"));

  gConfigData->ClassAt(c.CurrentClass)->SetSpellsKnown(1, 4, -1);
  RGCharacterMDIChild* reopened = SaveCloseAndReopen(window, "Spellwright");
  ASSERT_NE(reopened, nullptr);
  character& again = *reopened->GetCharacter();
  Names known;
  for (const SpellData& spell : again.Spells) known.push_back(spell.SpellName + "/" + std::to_string(spell.SpellLevel));
  std::sort(known.begin(), known.end());
  EXPECT_EQ(known, (Names{"Fireball/3", "Magic Missile/1", "Shield/1"}));
  RGCharSpells* shown = Spells(reopened);
  EXPECT_EQ(shown->TotalLabel(), QStringLiteral("Total: 3 (11 left to learn)   "));
}

// A sorcerer 1 knows four cantrips and two first-level spells, and is offered
// no cantrip once he knows four.
TEST_F(SpellsPageTest, ASorcererLearnsAsManySpellsAsHisTableAllows) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Sorcerer", {10, 14, 12, 10, 12, 16}, 1);
  ASSERT_NE(window, nullptr);
  RGCharSpells* page = Spells(window);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->LevelLabel(0), QStringLiteral("Level 0 Spells (4 remaining)"));
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells (2 remaining)"));
  EXPECT_EQ(page->LevelLabel(2), QStringLiteral("Level 2 Spells"));
  Tick(page, 0);
  ASSERT_GT(page->AvailableSpellsList->count(), 4);
  for (int i = 0; i < 4; ++i) {
    QListWidgetItem* first = page->AvailableSpellsList->item(0);
    page->AvailableSpellsList->setCurrentItem(first);
    emit page->AvailableSpellsList->itemDoubleClicked(first);
    Settle();
  }
  EXPECT_EQ(page->KnownSpellsList->count(), 4);
  EXPECT_EQ(page->LevelLabel(0), QStringLiteral("Level 0 Spells (0 remaining)"));
  EXPECT_EQ(page->AvailableSpellsList->count(), 0);
}

// A sorcerer knows, of spell levels 0 to 3, 7/5/3/2 spells at level 7 and 7/4/2/1
// at level 6 (the sorcerer's spells known table). Reduce takes back what level 7
// gave: the last spell learned of levels 1, 2 and 3. A level the table no longer
// allows as many spells shows how many are too many.
TEST_F(SpellsPageTest, ReducingASorcererForgetsTheSpellsTheLevelGave) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Sorcerer", {10, 14, 12, 10, 12, 16}, 7);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  ASSERT_EQ(c.LastLevel, 6);
  const int atSeven[] = {7, 5, 3, 2};
  const int atSix[] = {7, 4, 2, 1};
  RGCharSpells* page = Spells(window);
  std::vector<std::string> lastLearned;
  for (int level = 0; level <= 3; ++level) {
    Tick(page, level);
    for (int i = 0; i < atSeven[level]; ++i) {
      QListWidgetItem* first = page->AvailableSpellsList->item(0);
      ASSERT_NE(first, nullptr) << level;
      lastLearned.push_back(first->text().toStdString());
      page->AvailableSpellsList->setCurrentItem(first);
      emit page->AvailableSpellsList->itemDoubleClicked(first);
      Settle();
    }
    Tick(page, level);
    EXPECT_EQ(page->LevelLabel(level).toStdString(), "Level " + std::to_string(level) + " Spells (0 remaining)");
  }
  const std::size_t known = c.Spells.Items.size();

  ShowPage(window, charwindow::CM_MAINPAGE);
  window->MainPage()->ReduceButton->click();
  Settle();
  ASSERT_EQ(c.LastLevel, 5);
  page = Spells(window);
  for (int level = 0; level <= 3; ++level) {
    EXPECT_EQ(c.CountKnownAtLevel(c.CurrentClass, level), atSix[level]) << level;
    EXPECT_EQ(page->LevelLabel(level).toStdString(), "Level " + std::to_string(level) + " Spells (0 remaining)");
  }
  EXPECT_EQ(c.Spells.Items.size(), known - 3);
  // The last spell learned of each level 1 to 3 is the one forgotten.
  std::size_t last = 0;
  for (int level = 0; level <= 3; ++level) {
    last += static_cast<std::size_t>(atSeven[level]);
    const bool forgotten = level > 0;
    EXPECT_EQ(c.Spells.Find(lastLearned[last - 1], c.CurrentClass) < 0, forgotten) << lastLearned[last - 1];
  }

  // A table that allows fewer shows the level overfilled.
  class_data& sorcerer = *gConfigData->ClassAt(c.CurrentClass);
  const int allowed = sorcerer.SpellsKnown(1, 5);
  sorcerer.SetSpellsKnown(1, 5, 2);
  page->Refresh();
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells (2 too many)"));
  sorcerer.SetSpellsKnown(1, 5, 3);
  page->Refresh();
  EXPECT_EQ(page->LevelLabel(1), QStringLiteral("Level 1 Spells (1 too many)"));
  sorcerer.SetSpellsKnown(1, 5, allowed);
}

// A cleric 3 (Wis 16) of the War and Good domains casts the cleric spells and
// the domains' spells of the levels he reaches without learning them: they show
// beside the spells he knows, with his spells per day, and are not forgotten.
TEST_F(SpellsPageTest, AClericsListAndDomainSpellsShowAmongHisSpells) {
  StartShown();
  PickWarAndGoodDomains();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Cleric", {10, 10, 12, 10, 16, 12}, 3);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetCharacter()->DomainPicks.Count(), 2);
  RGCharSpells* page = Spells(window);
  for (int level = 0; level < 10; ++level) Tick(page, level);
  const Names shown = Entries(page->KnownSpellsList);
  const auto holds = [&](const char* name) { return std::find(shown.begin(), shown.end(), name) != shown.end(); };
  for (const char* spell : {"Aid (Good domain)", "Magic Weapon (War domain)", "Protection from Evil (Good domain)",
                            "Spiritual Weapon (War domain)", "Cure Minor Wounds", "Bless", "Aid", "Hold Person"})
    EXPECT_TRUE(holds(spell)) << spell;
  EXPECT_FALSE(holds("Prayer")) << "third-level spells are beyond a cleric 3";
  EXPECT_EQ(page->AvailableSpellsList->count(), 0) << "a cleric learns nothing";
  EXPECT_EQ(page->PerDayLabel(), QStringLiteral("Spells per day: 4/3+1/2+1 (caster level 3)"));

  window->SetChanged(false);
  const int count = page->KnownSpellsList->count();
  DoubleClick(page->KnownSpellsList, "Magic Weapon (War domain)");
  DoubleClick(page->KnownSpellsList, "Bless");
  EXPECT_EQ(page->KnownSpellsList->count(), count);
  EXPECT_FALSE(window->Changed());
  Tick(page, 0);
  Tick(page, 2);
  const Names first = Entries(page->KnownSpellsList);
  EXPECT_NE(std::find(first.begin(), first.end(), "Bless"), first.end());
  EXPECT_EQ(std::find(first.begin(), first.end(), "Aid"), first.end());
  EXPECT_EQ(std::find(first.begin(), first.end(), "Spiritual Weapon (War domain)"), first.end());
}

// A wizard made an evoker when he takes his first level gives up enchantment
// and illusion: their spells are not offered, evocation's are, the feats page
// shows the specialist, and so it stays in the file.
TEST_F(SpellsPageTest, AnEvokerIsNotOfferedTheSpellsOfTheSchoolsHeGaveUp) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  RGCharMain& main = *window->MainPage();
  Choose(main.RaceBox, "Human");
  RouteRequestsToTheWindows();
  ui.pickAnswers = {5, 2, 2};  // Evoker; Enchantment; Illusion of the five schools left
  Choose(main.ClassBox, "Wizard");
  for (int i = 0; i < 6; ++i) TypeScore(main.StatsGrid, i, i == 3 ? QStringLiteral("16") : QStringLiteral("10"));
  ui.pickAnswers.clear();
  ui.characterWindow = nullptr;
  Settle();
  const auto lists = ui.CallsOf("InputBox");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[2].items, (Names{"Abjuration", "Conjuration", "Illusion", "Necromancy", "Transmutation"}));

  auto check = [&](RGCharacterMDIChild* shown) {
    RGCharSpells* page = Spells(shown);
    ASSERT_NE(page, nullptr);
    Tick(page, 0);
    Tick(page, 1);
    struct Case {
      const char* spell;
      bool offered;
    };
    const Case cases[] = {{"Magic Missile", true}, {"Detect Magic", true}, {"Sleep", false},
                          {"Charm Person", false}, {"Silent Image", false}, {"Daze", false}};
    for (const Case& k : cases) EXPECT_EQ(Offers(page, k.spell), k.offered) << k.spell;
    ShowPage(shown, charwindow::CM_FEATSPAGE);
    const Names feats = Entries(dynamic_cast<RGCharFeats*>(shown->Page(charwindow::kFeatsPage))->PickedFeatsList);
    EXPECT_NE(std::find(feats.begin(), feats.end(), "Evoker"), feats.end());
  };
  check(window);
  RGCharacterMDIChild* reopened = SaveCloseAndReopen(window, "Evoker");
  ASSERT_NE(reopened, nullptr);
  check(reopened);
}

TEST_F(SpellsPageTest, ACharacterWithoutSpellsShowsEmptyListsAndExportsFromTheButton) {
  StartShown();
  RGCharacterMDIChild* window = NewWindow();
  ASSERT_NE(window, nullptr);
  RGCharSpells* page = Spells(window);
  for (int level = 0; level < 10; ++level) Tick(page, level);
  EXPECT_EQ(page->AvailableSpellsList->count(), 0);
  EXPECT_EQ(page->TotalLabel(), QStringLiteral("Total: None"));
  EXPECT_TRUE(page->PerDayLabel().isEmpty());
  // The button runs the window's spell sheet export, which reads the character
  // in the window: one never saved is not asked a file for.
  ui.Reset();
  RecordingLauncher launcher(ui);
  page->SpellsExportButton->click();
  Settle();
  EXPECT_TRUE(ui.fileDialogs.empty());
  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(launcher.opened[0].target).filename(), "New_Character Spellsheet.HTML");
  EXPECT_TRUE(window->Untitled());
}

// A cleric 20 (Wis 18) casts spells of ten levels, each with its domain spell:
// his per-day line is far longer than the half page beside the lists, and at
// the window's own width it wraps inside the page instead of running off it.
TEST_F(SpellsPageTest, TheLongestPerDayLineStaysInsideThePage) {
  StartShown();
  PickWarAndGoodDomains();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Cleric", {10, 10, 12, 10, 18, 12}, 1);
  ASSERT_NE(window, nullptr);
  character& c = *window->GetCharacter();
  for (int level = 1; level < 20; ++level) ASSERT_TRUE(c.AddLevel(c.CurrentClass));
  RGCharSpells* page = Spells(window);
  ASSERT_NE(page, nullptr);
  page->Refresh();
  const QString line = page->PerDayLabel();
  ASSERT_EQ(line.count(QLatin1Char('/')), 9) << line.toStdString();
  ASSERT_TRUE(line.endsWith(QStringLiteral("(caster level 20)"))) << line.toStdString();
  const QRect drawn = page->PerDayRect();
  EXPECT_TRUE(page->rect().contains(drawn)) << drawn.right() << " of " << page->width() << ": " << line.toStdString();
  EXPECT_GT(drawn.height(), QFontMetrics(page->font()).height()) << "the line wraps";
}

}  // namespace
