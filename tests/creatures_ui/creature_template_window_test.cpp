// "Apply template to creature" in the creature information's tree, on the
// shipped rules and creatures, and the monster selection's "Templates" box.
#include <QCheckBox>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>

#include "campaign/tree_menus.h"
#include "charwindow/stats_grid.h"
#include "controls/drop_down_box.h"
#include "creatures/ui/creature_page.h"
#include "creatures/ui/monster_pick.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class CreatureTemplateWindowTest : public CreatureWindowTest {
 protected:
  void TearDown() override {
    RGXMLCreatures::SetMonsterPicker(nullptr);
    CreatureWindowTest::TearDown();
  }
  QString Label(RGCreaturePage& page, const QString& start) {
    page.grab();
    for (const controls::PageLabel& label : page.Labels())
      if (label.text.startsWith(start)) return label.text;
    return {};
  }
};

// The dire wolf (N animal, 6 HD, Int 2) is offered the templates that apply to
// it, and as a celestial creature the page shows a magical beast of CR 3 + 1,
// Int 3, its hit dice, armor class and level adjustment as they were; written
// back, the file holds it so.
TEST_F(CreatureTemplateWindowTest, ATemplateAppliedFromTheTreeShowsOnThePageAndIsKept) {
  OpenCreatureInformation();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  PickWith(*page, "Dire Wolf");
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Dire Wolf");
  ASSERT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 3"));

  // The picker lists the templates sorted; the fifth is the celestial creature.
  const std::vector<std::string> offered = {
      "Black Half-Dragon",  "Blue Half-Dragon",  "Brass Half-Dragon", "Bronze Half-Dragon", "Celestial Creature",
      "Copper Half-Dragon", "Fiendish Creature", "Ghost",             "Gold Half-Dragon",   "Green Half-Dragon",
      "Red Half-Dragon",    "Silver Half-Dragon", "Skeleton",         "White Half-Dragon",  "Zombie"};
  ui.calls.clear();
  ui.pickAnswers = {4};
  window->Tree()->Responses().RunCommand(CM_TREEAPPLYTEMPLATE);
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  std::vector<std::string> listed = picks[0].items;
  std::sort(listed.begin(), listed.end());
  ASSERT_EQ(listed, offered);

  RGCreature& wolf = *CreatureDatabase->CurrentCreature();
  ASSERT_EQ(wolf.Name(), "Dire Wolf");
  EXPECT_EQ(wolf.feats.Items.back(), "Celestial Creature");
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 4"));
  EXPECT_EQ(Label(*page, "Level Adjustment:"), QStringLiteral("Level Adjustment: --"));
  EXPECT_EQ(Label(*page, "Equip AC:"), QStringLiteral("Equip AC: 14"));
  EXPECT_EQ(page->HitDiceLabel(), QStringLiteral("HD: 6d8+18 (45)"));
  EXPECT_EQ(page->ListBox(RGCreaturePage::kTypeList)->currentText(), QStringLiteral("Magical Beast"));
  EXPECT_EQ(wolf.abilities[3], 3);

  // Moved away and back, the creature is read from what was written.
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  PickWith(*page, "Dire Wolf");
  RGCreature& read = *CreatureDatabase->CurrentCreature();
  EXPECT_EQ(read.stats->challengeRating, 9);
  EXPECT_EQ(read.augmentedType, "Animal");
  EXPECT_EQ(read.abilities[3], 3);
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 4"));
  EXPECT_EQ(page->ListBox(RGCreaturePage::kTypeList)->currentText(), QStringLiteral("Magical Beast"));

  // Ticked, the monster selection's "Templates" box keeps the templated
  // creatures: this one, and the file's samples named after their template.
  RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
  pick.show();
  EXPECT_GT(pick.CreatureList()->count(), 200);
  QTest::mouseClick(pick.TemplatesBox(), Qt::LeftButton);
  ASSERT_TRUE(pick.TemplatesBox()->isChecked());
  EXPECT_LT(pick.CreatureList()->count(), 40);
  for (const char* shown : {"Dire Wolf", "Wolf Skeleton", "Lich"})
    EXPECT_EQ(pick.CreatureList()->findItems(QString::fromUtf8(shown), Qt::MatchExactly).size(), 1) << shown;
  EXPECT_TRUE(pick.CreatureList()->findItems(QStringLiteral("Wolf"), Qt::MatchExactly).isEmpty());
}

// A celestial dire wolf advanced to 12 HD on the page, and a dire wolf advanced
// to 12 HD then made celestial, both show CR 7 (3 + 2 for 6 HD added at the
// animal's rate, + 2 for a celestial of 8 HD or more), and keep it written back.
TEST_F(CreatureTemplateWindowTest, ACelestialDireWolfAt12HitDiceShowsCr7InEitherOrder) {
  OpenCreatureInformation();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  auto applyCelestial = [&] {
    ui.pickAnswers = {4};  // the fifth of the sorted list, as above
    window->Tree()->Responses().RunCommand(CM_TREEAPPLYTEMPLATE);
  };
  auto stepHitDice = [&](int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
      auto* arrows = page->Arrows(RGCreaturePage::kHitDiceArrows);
      QTest::mouseClick(steps > 0 ? arrows->UpArrow() : arrows->DownArrow(), Qt::LeftButton);
    }
  };
  PickWith(*page, "Dire Wolf");
  // Advanced first, then templated.
  stepHitDice(6);
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 5"));
  applyCelestial();
  EXPECT_EQ(page->HitDiceLabel(), QStringLiteral("HD: 12d8+36 (90)"));
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 7"));
  // Back to its own 6 HD: the celestial dire wolf of CR 4.
  stepHitDice(-6);
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 4"));
  // Templated first (it is so now), then advanced.
  stepHitDice(6);
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 7"));
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->challengeRating, 12);
  // Moved away and back, the creature is read from what was written.
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  PickWith(*page, "Dire Wolf");
  EXPECT_EQ(Label(*page, "CR:"), QStringLiteral("CR: 7"));
  EXPECT_EQ(CreatureDatabase->CurrentCreature()->stats->challengeRating, 12);
}

}  // namespace
