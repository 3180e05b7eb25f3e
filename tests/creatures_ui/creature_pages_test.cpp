// The creature editor page, the attacks page and the alignments and
// environment pages on the shipped creatures.
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "campaign/campaign.h"
#include "campaign/tree_menus.h"
#include "charwindow/stats_grid.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/list_window.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "character/affect_types.h"
#include "character/skill_details.h"
#include "creatures/creature.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/creature_attack_page.h"
#include "creatures/ui/creature_environment_pages.h"
#include "creatures/ui/creature_page.h"
#include "rules/program_folders.h"
#include "tests/creatures_ui/creature_window_fixture.h"
#include "xmldata/xml_attr.h"

namespace {

class CreaturePagesTest : public CreatureWindowTest {
 protected:
  void TearDown() override {
    RGXMLCreatures::SetMonsterPicker(nullptr);
    CreatureWindowTest::TearDown();
  }
  // The creature page on the shipped creature of that name, picked with its Pick button.
  RGCreaturePage* CreaturePageOn(const std::string& name) {
    OpenCreatureInformation();
    if (!Click(ItemOfKind(NK_CREATURES))) return nullptr;
    auto* page = Shown<RGCreaturePage>("CreaturePage");
    if (!page) return nullptr;
    PickWith(*page, name);
    return page;
  }
  static void Leave(controls::RGDataEdit& edit, const QString& text, QWidget& next) {
    QLineEdit* field = edit.Field();
    // Focus moves only inside the active window.
    field->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    next.setFocus();
  }
  RGCreature& Current() { return *CreatureDatabase->CurrentCreature(); }
  // An attribute of the first element of that name below the creature's element
  // in the open creature file.
  static std::string Written(const std::string& creature, const char* element, const char* attribute) {
    xmlNode* found = CreatureDatabase->FindByName(creature);
    for (int depth = 0; found && depth < 3 && !XmlNameIs(found, element); ++depth) {
      xmlNode* next = nullptr;
      for (xmlNode* child = found->children; child && !next; child = child->next)
        if (XmlNameIs(child, element) || XmlNameIs(child, "Creature-Stats")) next = child;
      found = next;
    }
    std::string value;
    if (found) XmlGetAttr(found, value, attribute);
    return value;
  }
  // The creature file saved from the menu and opened again.
  std::unique_ptr<RGXMLCreatures> SavedAndReopened() {
    const std::string path = gConfigData->CreatureFilePath;
    app->MainWindow()->Actions().RefreshAll();
    app->MainWindow()->Actions().Run(resources::CM_SAVECREATURES);
    auto reopened = std::make_unique<RGXMLCreatures>(path);
    EXPECT_EQ(reopened->Open(), kXmlOpened);
    return reopened;
  }
  // Shows the page as a person looks at it.
  static void Look(QWidget& page) { page.grab(); }
  // Nothing on the page is cut or drawn over: every text lies inside the page,
  // clear of the controls and of the other texts, a label left of (or above) the
  // field it names; no two controls overlap; every text field shows its whole text.
  static void ExpectNothingCutOrDrawnOver(const QWidget& page, const std::vector<controls::PageLabel>& labels) {
    std::vector<const QWidget*> controls;
    for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisibleTo(&page)) controls.push_back(child);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const controls::PageLabel& label = labels[i];
      SCOPED_TRACE(label.text.toStdString());
      const QRect text = controls::RGCampaignControl::LabelRect(label);
      EXPECT_TRUE(page.rect().contains(text));
      for (const QWidget* control : controls) EXPECT_FALSE(text.intersects(control->geometry())) << control->x();
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(text.intersects(controls::RGCampaignControl::LabelRect(labels[j])))
            << labels[j].text.toStdString();
      if (label.field) {
        EXPECT_TRUE(text.right() < label.field->x() || text.bottom() < label.field->y());
      }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(page.rect().contains(controls[i]->geometry())) << controls[i]->x() << "," << controls[i]->y();
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << controls[i]->x() << "," << controls[i]->y() << " and " << controls[j]->x() << "," << controls[j]->y();
      if (const auto* edit = dynamic_cast<const controls::RGDataEdit*>(controls[i])) {
        const QLineEdit& field = *edit->Field();
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()) + 8, field.width()) << field.text().toStdString();
      }
    }
  }
  static void Send(QWidget* page, unsigned message, int id, int index, int state) {
    platform::qt::SendMessage(page, message, static_cast<platform::qt::WPARAM>(id),
                              static_cast<platform::qt::LPARAM>((state << 16) | index));
  }
};

// Importing the shipped encounter tables (the rules saved with every monster
// line) and rolling an encounter group read creatures by name by the hundred;
// the creature page stays on its creature throughout. Its Speed and Strength
// edited afterwards go into that creature, and every other creature of the file
// is as it was.
TEST_F(CreaturePagesTest, LookUpsByNameLeaveThePageOnItsCreature) {
  const std::string shown = "Colossal Animated Object";
  RGCreaturePage* page = CreaturePageOn(shown);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Current().Name(), shown);
  const auto others = [&shown] {
    std::map<std::string, std::string> texts;
    xmlNode* root = xmlDocGetRootElement(CreatureDatabase->Document());
    for (xmlNode* element = root->children; element; element = element->next) {
      std::string name;
      if (!XmlNameIs(element, "Creature") || !XmlGetAttr(element, name, "Name") || name == shown) continue;
      xmlBufferPtr buffer = xmlBufferCreate();
      xmlNodeDump(buffer, element->doc, element, 0, 0);
      texts[name] = reinterpret_cast<const char*>(xmlBufferContent(buffer));
      xmlBufferFree(buffer);
    }
    return texts;
  };
  const std::map<std::string, std::string> before = others();

  ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
  ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
  app->MainWindow()->Actions().Run(resources::CM_IMPORTCONFIG);
  ASSERT_FALSE(gConfigData->EncounterTables.empty());
  RGAdventureEncounters group;
  group.SetTable(&gConfigData->EncounterTables.front());
  group.Level = gConfigData->EncounterTables.front().encounterLevel;
  ASSERT_TRUE(group.GenerateEncounters(20));
  EXPECT_EQ(Current().Name(), shown);

  Leave(*page->Edit(RGCreaturePage::kSpeedId), QStringLiteral("15 ft."), *page->Edit(RGCreaturePage::kNameId)->Field());
  const std::string strength = "40";
  controls::SendEndLabelEdit(page->StatsGrid()->List(), 0, 1, &strength);
  EXPECT_EQ(page->StatsGrid()->List()->GetCellText(0, 1), "40");
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  ASSERT_TRUE(CreatureDatabase->SelectByName(shown));
  EXPECT_EQ(Current().stats->speed, "15 ft.");
  EXPECT_EQ(Current().abilities[0], 40);
  const std::map<std::string, std::string> after = others();
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [name, text] : before) EXPECT_EQ(after.at(name), text) << name;
}

TEST_F(CreaturePagesTest, ACreatureEditedWithASuggestedAttackIsSavedAndReadBackUnchanged) {
  RGCreaturePage* page = CreaturePageOn("Adult Red Dragon");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Current().Name(), "Adult Red Dragon");
  EXPECT_EQ(page->ListBox(RGCreaturePage::kSizeList)->currentText(), QStringLiteral("Huge"));
  EXPECT_EQ(page->ListBox(RGCreaturePage::kTypeList)->currentText(), QStringLiteral("Dragon"));
  EXPECT_EQ(page->StatsGrid()->List()->RowCount(), gConfigData->StatNames.Count());
  const int attacksBefore = Current().attacks.Count();

  // A new attack from the tree, then a suggested bite for a Huge creature.
  RGTreeItem* creatures = ItemOfKind(NK_CREATURES);
  ASSERT_EQ(creatures->Label(), "Creature: Adult Red Dragon");
  window->Tree()->Responses().RunCommand(CM_TREECOPYITEM);
  ASSERT_EQ(Current().attacks.Count(), attacksBefore + 1);
  RGTreeItem* newAttack = nullptr;
  for (RGTreeItem* item = creatures->FirstChild(); item; item = item->NextSibling())
    if (item->Label() == "New Attack") newAttack = item;
  ASSERT_TRUE(Click(newAttack));
  auto* attackPage = Shown<RGCreatureAttackPage>("CreatureAttackPage");
  ASSERT_NE(attackPage, nullptr);
  ASSERT_NE(attackPage->Attack(), nullptr);
  EXPECT_EQ(attackPage->NameEdit()->GetText(), QStringLiteral("New Attack"));

  ui.pickAnswers = {-1};
  platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kSuggestId);
  EXPECT_EQ(attackPage->Attack()->name, "New Attack");  // Cancel changes nothing
  ASSERT_EQ(attackPage->Attack()->primary, 1);  // a new attack is a primary one
  EXPECT_TRUE(attackPage->PrimaryBox()->isChecked());
  ui.pickAnswers = {9};  // the dragon bites already: a gore of its own name
  platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kSuggestId);
  ASSERT_EQ(ui.CallsOf("InputBox").back().caption, "Selection");
  RGCreatureAttack suggested = *attackPage->Attack();
  EXPECT_EQ(suggested.name, "Gore");
  EXPECT_EQ(suggested.plural, "Gores");
  EXPECT_EQ(suggested.numDice, 2);  // Huge gore: 2d6
  EXPECT_EQ(suggested.sizeDice, 6);
  // A primary gore is a way to attack of its own beside the bite's, made alone:
  // half again Str 33's +11 (a Mohrg's lone slam beside its tongue, 1d6+7 at +5).
  EXPECT_EQ(suggested.modifier, 16);
  EXPECT_EQ(attackPage->NameEdit()->GetText(), QStringLiteral("Gore"));
  EXPECT_EQ(attackPage->DamageDice()->Value(), 2);

  // Ticking and clearing Primary Attack gives the bonus back.
  QTest::mouseClick(attackPage->PrimaryBox(), Qt::LeftButton);
  EXPECT_EQ(attackPage->Attack()->bonus, suggested.bonus - 5);
  QTest::mouseClick(attackPage->PrimaryBox(), Qt::LeftButton);
  EXPECT_EQ(attackPage->Attack()->bonus, suggested.bonus);

  // The creature is written back and the database saved from the menu.
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  EXPECT_EQ(attackPage->Attack(), nullptr);  // hidden: it lets go of the attack
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  EXPECT_NE(Current().Name(), "Adult Red Dragon");

  const std::unique_ptr<RGXMLCreatures> reopened = SavedAndReopened();
  ASSERT_TRUE(reopened->SelectByName("Adult Red Dragon"));
  const RGCreatureAttacks& saved = reopened->CurrentCreature()->attacks;
  ASSERT_EQ(saved.Count(), attacksBefore + 1);
  const int at = saved.FindByName("Gore");
  ASSERT_GE(at, 0);
  EXPECT_EQ(saved.Items[static_cast<std::size_t>(at)], suggested);
}

// Browsing shows each creature's whole hit dice line, and looking at a creature
// changes nothing that is written back when the cursor moves on.
TEST_F(CreaturePagesTest, BrowsingShowsTheWholeHitDiceLineAndWritesNoOtherBonus) {
  OpenCreatureInformation();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Current().Name(), "Aboleth");
  Look(*page);
  EXPECT_EQ(page->HitDiceLabel().toStdString(), "HD: 8d8+40 (76)");  // 8 x 4.5 + 8 x 5 for Con 20
  const int next = RGCreaturePage::kNextId, previous = RGCreaturePage::kPreviousId, first = RGCreaturePage::kFirstId;
  for (int button : {next, previous, next, first}) {
    QTest::mouseClick(page->Button(button), Qt::LeftButton);
    Look(*page);
  }
  ASSERT_EQ(Current().Name(), "Aboleth");
  EXPECT_EQ(page->HitDiceLabel().toStdString(), "HD: 8d8+40 (76)");
  EXPECT_EQ(Written("Aboleth", "Hit-Dice", "HP-Bonus"), "40");

  struct Seen {
    const char* name;
    const char* line;
  };
  const Seen seen[] = {
      {"Ogre", "HD: 4d8+11 (29)"},                       // 18 + 4 x 2 for Con 15 + 3 for Toughness
      {"Clay Golem", "HD: 11d10+30 (90)"},               // 60 + 30 for a Large construct
      {"Colossal Animated Object", "HD: 32d10+80 (256)"}, // 176 + 80 for a Colossal one
  };
  for (const Seen& s : seen) {
    SCOPED_TRACE(s.name);
    PickWith(*page, s.name);
    ASSERT_EQ(Current().Name(), s.name);
    Look(*page);
    EXPECT_EQ(page->HitDiceLabel().toStdString(), s.line);
  }
  QTest::mouseClick(page->Button(RGCreaturePage::kFirstId), Qt::LeftButton);
  EXPECT_EQ(Written("Ogre", "Hit-Dice", "HP-Bonus"), "11");
  EXPECT_EQ(Written("Ogre", "Hit-Dice", "String"), "4d8+11");
  EXPECT_EQ(Written("Colossal Animated Object", "Hit-Dice", "HP-Bonus"), "80");
}

// The creature page on three creatures and the attacks page on a weapon, in
// the window as it opens. The hit dice arrows are captioned for what each
// steps: the number of dice ("Num") and the die ("Die"), not "Size", which
// reads as the creature's size.
TEST_F(CreaturePagesTest, NothingOnTheCreaturePagesIsCutOrDrawnOver) {
  for (const char* name : {"Ogre", "Aboleth", "Clay Golem"}) {
    SCOPED_TRACE(name);
    RGCreaturePage* page = window ? Shown<RGCreaturePage>("CreaturePage") : CreaturePageOn(name);
    ASSERT_NE(page, nullptr);
    PickWith(*page, name);
    ASSERT_EQ(Current().Name(), name);
    ExpectNothingCutOrDrawnOver(*page, page->Labels());
    std::vector<std::string> captions;
    for (const controls::PageLabel& label : page->Labels()) captions.push_back(label.text.toStdString());
    for (const char* caption : {"Num", "Die"})
      EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Size"), captions.end());
  }
  ASSERT_TRUE(Click(Item("Slam")));  // the clay golem's
  auto* attackPage = Shown<RGCreatureAttackPage>("CreatureAttackPage");
  ASSERT_NE(attackPage, nullptr);
  ExpectNothingCutOrDrawnOver(*attackPage, attackPage->Labels());
}

// The ogre made stronger (Str 21 to 25): its greatclub's Attack counts Weapon
// Focus (3 + 7 - 1 + 1 = +10) and its Damage keeps 2d8 with 1.5 x 7 = 10 for two
// hands; the thrown javelin adds Str +7. The attack lines follow, on the page
// and in the saved file.
TEST_F(CreaturePagesTest, AStrongerOgresWeaponSuggestionsAndItsAttackLines) {
  RGCreaturePage* page = CreaturePageOn("Ogre");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Current().Name(), "Ogre");
  const std::string strength = "25";
  controls::SendEndLabelEdit(page->StatsGrid()->List(), 0, 1, &strength);
  ASSERT_EQ(Current().abilities[0], 25);

  auto suggestFor = [&](const char* attack) {
    RGTreeItem* item = Item(attack);
    EXPECT_TRUE(Click(item)) << attack;
    auto* attackPage = Shown<RGCreatureAttackPage>("CreatureAttackPage");
    EXPECT_NE(attackPage, nullptr) << attack;
    if (!attackPage) return RGCreatureAttack("none");
    platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kAttackId);
    platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kDamageId);
    EXPECT_EQ(attackPage->DamageModifier()->Value(), attackPage->Attack()->modifier);
    return *attackPage->Attack();
  };
  const RGCreatureAttack club = suggestFor("Greatclub");
  EXPECT_EQ(club.bonus, 10);
  EXPECT_EQ(club.numDice, 2);
  EXPECT_EQ(club.sizeDice, 8);
  EXPECT_EQ(club.modifier, 10);
  const RGCreatureAttack javelin = suggestFor("Javelin");
  EXPECT_EQ(javelin.bonus, 1);  // 3 - 1 for Dex 8 - 1 for Large
  EXPECT_EQ(javelin.numDice, 1);
  EXPECT_EQ(javelin.sizeDice, 8);
  EXPECT_EQ(javelin.modifier, 7);

  const std::string line = "Greatclub +10 melee (2d8+10) or Javelin +1 ranged (1d8+7)";
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  EXPECT_EQ(page->Edit(RGCreaturePage::kAttackId)->GetText().toStdString(), line);
  EXPECT_EQ(page->Edit(RGCreaturePage::kFullAttackId)->GetText().toStdString(), line);
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  const std::unique_ptr<RGXMLCreatures> reopened = SavedAndReopened();
  ASSERT_TRUE(reopened->SelectByName("Ogre"));
  EXPECT_EQ(reopened->CurrentCreature()->attackString, line);
  EXPECT_EQ(reopened->CurrentCreature()->fullAttackString, line);
  EXPECT_EQ(reopened->CurrentCreature()->stats->hitPointBonus, 11);
}

// A copy of the ogre advanced to 8 HD with Str 25 (+7). A giant's base attack
// is 3/4 of its hit dice: 6. Greatclub 6 + 7 - 1 (Large) + 1 (Weapon Focus) =
// +13, damage 2d8 + 1.5 x 7 = +10 in two hands; a base attack of +6 swings it
// again at +8. Javelin 6 - 1 (Dex 8) - 1 = +4, damage +7, thrown once a round
// without Quick Draw. Grapple 6 + 7 + 4
// (Large) = +17. Saves: good Fortitude 8/2 + 2 + 2 (Con 15) = +8, Reflex 8/3 - 1
// = +1, Will 8/3 = +2. Hit points 8 x 4.5 + 8 x 2 + 3 (Toughness): 8d8+19 (55).
// Skill points (2 - 2 for Int 6, at least 1) x (8 + 3) = 11, at most 8 + 3 = 11
// ranks a skill, feats 1 + 8/3 = 3. Its advancement names no size: it stays Large.
TEST_F(CreaturePagesTest, AnOgreAdvancedTo8HitDiceTakesTheNumbersOfItsType) {
  RGCreaturePage* page = CreaturePageOn("Ogre");
  ASSERT_NE(page, nullptr);
  window->Tree()->Responses().RunCommand(CM_TREECOPYCREATURE);
  ASSERT_EQ(Current().Name(), "Ogre 2");
  for (int step = 0; step < 4; ++step)
    QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  const std::string strength = "25";
  controls::SendEndLabelEdit(page->StatsGrid()->List(), 0, 1, &strength);
  ASSERT_EQ(Current().abilities[0], 25);
  Look(*page);
  EXPECT_EQ(page->HitDiceLabel().toStdString(), "HD: 8d8+19 (55)");

  struct Suggested {
    const char* attack;
    int bonus, dice, sides, modifier;
  };
  for (const Suggested& s : {Suggested{"Greatclub", 13, 2, 8, 10}, Suggested{"Javelin", 4, 1, 8, 7}}) {
    SCOPED_TRACE(s.attack);
    ASSERT_TRUE(Click(Item(s.attack)));
    auto* attackPage = Shown<RGCreatureAttackPage>("CreatureAttackPage");
    ASSERT_NE(attackPage, nullptr);
    platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kAttackId);
    platform::qt::RouteCommand(attackPage, RGCreatureAttackPage::kDamageId);
    EXPECT_EQ(attackPage->Bonus()->GetValue(), s.bonus);
    const RGCreatureAttack& a = *attackPage->Attack();
    EXPECT_EQ(a.bonus, s.bonus);
    EXPECT_EQ(a.numDice, s.dice);
    EXPECT_EQ(a.sizeDice, s.sides);
    EXPECT_EQ(a.modifier, s.modifier);
  }
  const std::string attack = "Greatclub +13 melee (2d8+10) or Javelin +4 ranged (1d8+7)";
  const std::string fullAttack = "Greatclub +13/+8 melee (2d8+10) or Javelin +4 ranged (1d8+7)";
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  EXPECT_EQ(page->Edit(RGCreaturePage::kAttackId)->GetText().toStdString(), attack);
  EXPECT_EQ(page->Edit(RGCreaturePage::kFullAttackId)->GetText().toStdString(), fullAttack);
  EXPECT_EQ(page->ListBox(RGCreaturePage::kSizeList)->currentText(), QStringLiteral("Large"));

  ASSERT_TRUE(Current().EnsureCharacterWithFeats());
  character& ogre = *Current().characterPtr;
  EXPECT_EQ(ogre.GetBaseAttack(), 6);
  EXPECT_EQ(ogre.GetGrapple(), 17);
  EXPECT_EQ(ogre.GetSave(0), 8);
  EXPECT_EQ(ogre.GetSave(1), 1);
  EXPECT_EQ(ogre.GetSave(2), 2);
  EXPECT_EQ(ogre.GetRaceSkillPoints(), 11);
  EXPECT_EQ(RaceSkillRankLimit(ogre), 11);
  EXPECT_EQ(ogre.GetFeatCount(), 3);

  QTest::mouseClick(page->Button(RGCreaturePage::kFirstId), Qt::LeftButton);
  EXPECT_EQ(Written("Ogre 2", "Attack-Bonus", "Base"), "6");
  const std::unique_ptr<RGXMLCreatures> reopened = SavedAndReopened();
  ASSERT_TRUE(reopened->SelectByName("Ogre 2"));
  RGCreature& saved = *reopened->CurrentCreature();
  EXPECT_EQ(saved.stats->hitDiceCode, 10);
  EXPECT_EQ(saved.BaseAttack(), 6);
  EXPECT_EQ(saved.saves, (std::vector<int>{8, 1, 2}));
  EXPECT_EQ(saved.attackString, attack);
  EXPECT_EQ(saved.fullAttackString, fullAttack);
  const int club = saved.attacks.FindByName("Greatclub");
  ASSERT_GE(club, 0);
  EXPECT_EQ(saved.attacks.Items[static_cast<std::size_t>(club)].bonus, 13);
  EXPECT_EQ(saved.attacks.Items[static_cast<std::size_t>(club)].modifier, 10);
  ASSERT_TRUE(saved.BuildCharacter(true));
  EXPECT_EQ(saved.characterPtr->GetGrapple(), 17);
  // The ogre it was copied from keeps its 4 HD and base attack +3.
  ASSERT_TRUE(reopened->SelectByName("Ogre"));
  EXPECT_EQ(reopened->CurrentCreature()->BaseAttack(), 3);
}

// Hit dice added on the page take the ogre's weapons with them at once, with no
// press of Attack on their pages: at 8 HD its base attack is +6, the greatclub
// 6 + 5 (Str 21) - 1 (Large) + 1 (Weapon Focus) = +11 and +6 in a full round, the
// javelin 6 - 1 (Dex 8) - 1 = +4. Both lines show it, and the saved file holds it.
TEST_F(CreaturePagesTest, HitDiceAddedOnThePageMoveTheAttacksAndTheirLinesAtOnce) {
  RGCreaturePage* page = CreaturePageOn("Ogre");
  ASSERT_NE(page, nullptr);
  for (int step = 0; step < 4; ++step)
    QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  const std::string attack = "Greatclub +11 melee (2d8+7) or Javelin +4 ranged (1d8+5)";
  const std::string fullAttack = "Greatclub +11/+6 melee (2d8+7) or Javelin +4 ranged (1d8+5)";
  EXPECT_EQ(page->Edit(RGCreaturePage::kAttackId)->GetText().toStdString(), attack);
  EXPECT_EQ(page->Edit(RGCreaturePage::kFullAttackId)->GetText().toStdString(), fullAttack);
  // Str 21 to 23 (+6): the greatclub in two hands adds 9, the javelin 6.
  const std::string strength = "23";
  controls::SendEndLabelEdit(page->StatsGrid()->List(), 0, 1, &strength);
  const std::string stronger = "Greatclub +12 melee (2d8+9) or Javelin +4 ranged (1d8+6)";
  EXPECT_EQ(page->Edit(RGCreaturePage::kAttackId)->GetText().toStdString(), stronger);

  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  const std::unique_ptr<RGXMLCreatures> reopened = SavedAndReopened();
  ASSERT_TRUE(reopened->SelectByName("Ogre"));
  EXPECT_EQ(reopened->CurrentCreature()->attackString, stronger);
  EXPECT_EQ(reopened->CurrentCreature()->fullAttackString,
            "Greatclub +12/+7 melee (2d8+9) or Javelin +4 ranged (1d8+6)");
  const int club = reopened->CurrentCreature()->attacks.FindByName("Greatclub");
  ASSERT_GE(club, 0);
  EXPECT_EQ(reopened->CurrentCreature()->attacks.Items[static_cast<std::size_t>(club)].bonus, 12);
}

// What the creature page shows of its creature: every drawn number, the
// fields, the size and the ability grid.
std::vector<std::string> PageShows(const RGCreaturePage& page) {
  std::vector<std::string> shown;
  for (const controls::PageLabel& label : page.Labels()) shown.push_back(label.text.toStdString());
  for (int id : {RGCreaturePage::kAttackId, RGCreaturePage::kFullAttackId, RGCreaturePage::kFaceReachId})
    shown.push_back(page.Edit(id)->GetText().toStdString());
  shown.push_back(page.ListBox(RGCreaturePage::kSizeList)->currentText().toStdString());
  const controls::RGListWindow& grid = *page.StatsGrid()->List();
  for (int row = 0; row < grid.RowCount(); ++row)
    shown.push_back(grid.GetCellText(row, 0) + " " + grid.GetCellText(row, 1) + " " + grid.GetCellText(row, 2));
  return shown;
}

testing::AssertionResult Shows(const std::vector<std::string>& shown, const std::string& text) {
  if (std::find(shown.begin(), shown.end(), text) != shown.end()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure() << "\"" << text << "\" is not among:";
  for (const std::string& line : shown) failure << "\n  " << line;
  return failure;
}

// The SRD's owlbear (Large magical beast, 5 HD, CR 4, advancement 6-8 HD Large,
// 9-15 HD Huge) advanced to 11 HD with the arrows: Huge, so Str 21 + 8 = 29,
// Dex 12 - 2 = 10, Con 21 + 4 = 25, natural armor 5 + 3; CR 4 + 6/3 + 1 for
// the size gained = 7; AC 10 - 2 + 0 + 8 = 16; 11d10 (60) + 11 x 7 = 137 hp;
// base attack 11, claw 11 + 9 - 2 = +18 (1d8+9), the bite alone +18 (2d6+9);
// space and reach of a long Huge creature. Its advancement line stays its own.
TEST_F(CreaturePagesTest, AnOwlbearAdvancedTo11HitDiceIsHugeWithTheTablesFigures) {
  RGCreaturePage* page = CreaturePageOn("Owlbear");
  ASSERT_NE(page, nullptr);
  for (int step = 0; step < 6; ++step)
    QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  Look(*page);
  const std::vector<std::string> shown = PageShows(*page);
  for (const char* text : {"CR: 7", "Equip AC: 16", "HD: 11d10+77 (137)", "Huge", "15 ft./10 ft.",
                           "Claw +18 melee (1d8+9) or Bite +18 melee (2d6+9)", "Advancement: Large (6-8)",
                           "Advancement: Huge (9-15)", "Str 29 +9", "Dex 10 +0", "Con 25 +7"})
    EXPECT_TRUE(Shows(shown, text));
}

// The SRD's ogre made Huge in the size list: Str 29, Dex 6, Con 19, natural
// armor 8, size -2; greatclub 3 + 9 - 2 + 1 (Weapon Focus) = +11 with 1.5 x 9
// = 13 (3d8), javelin 3 - 2 - 2 = -1 (2d6+9); AC 10 - 2 - 2 + 8 + 3 (hide) =
// 17; 4d8 (18) + 4 x 4 + 3 (Toughness) = 37 hp; CR 3 + 1 for the size. Made
// Large again it shows, and saves, the ogre of the file.
TEST_F(CreaturePagesTest, AnOgreMadeHugeAndBackReadsAsBefore) {
  RGCreaturePage* page = CreaturePageOn("Ogre");
  ASSERT_NE(page, nullptr);
  const std::vector<std::string> before = PageShows(*page);
  const std::string written = Written("Ogre", "Hit-Dice", "String");
  controls::RGDropDownBox* size = page->ListBox(RGCreaturePage::kSizeList);
  size->setCurrentIndex(6);
  page->EvListCloseUp(RGCreaturePage::kSizeList);
  const std::vector<std::string> huge = PageShows(*page);
  for (const char* text : {"CR: 4", "Equip AC: 17", "HD: 4d8+19 (37)", "Huge", "15 ft./15 ft.",
                           "Greatclub +11 melee (3d8+13) or Javelin -1 ranged (2d6+9)", "Str 29 +9",
                           "Dex 6 -2", "Con 19 +4"})
    EXPECT_TRUE(Shows(huge, text));
  size->setCurrentIndex(5);
  page->EvListCloseUp(RGCreaturePage::kSizeList);
  EXPECT_EQ(PageShows(*page), before);

  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  EXPECT_EQ(Written("Ogre", "Hit-Dice", "String"), written);
  const std::unique_ptr<RGXMLCreatures> reopened = SavedAndReopened();
  ASSERT_TRUE(reopened->SelectByName("Ogre"));
  const RGCreature& saved = *reopened->CurrentCreature();
  EXPECT_FALSE(saved.ownFigures.has_value());
  EXPECT_EQ(saved.stats->faceReach, "10 ft./10 ft.");
  EXPECT_EQ(saved.abilities, (std::vector<int>{21, 8, 15, 6, 10, 7}));
  EXPECT_EQ(saved.attackString, "Greatclub +8 melee (2d8+7) or Javelin +1 ranged (1d8+5)");
}

// The armour class shown and stored is the statblock's, without the Dodge feat
// (it counts against one opponent only): the bodak's 10 + 2 (Dex 15) + 8
// (natural) = 20, not 21.
TEST_F(CreaturePagesTest, TheArmorClassShownAndStoredLeavesDodgeOut) {
  RGCreaturePage* page = CreaturePageOn("Bodak");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Current().Name(), "Bodak");
  Look(*page);
  auto shown = [page] {
    for (const controls::PageLabel& label : page->Labels())
      if (label.text.startsWith(QStringLiteral("Equip AC"))) return label.text.toStdString();
    return std::string();
  };
  EXPECT_EQ(shown(), "Equip AC: 20");
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  EXPECT_EQ(Written("Bodak", "Armor-Class", "Total"), "20");
}

// Moving through the creatures writes no file, and the statblock written back
// on a move follows an edit made while the creature was shown. The Ogre (4 HD
// giant, Con 15) has Fort +6; stepped to 6 HD its good save is 6/2 + 2 + 2.
TEST_F(CreaturePagesTest, MovesWriteNoFileAndWriteBackTheEditedStatblock) {
  const std::filesystem::path byProduct = MakeTempPath("monster.ch5");
  std::filesystem::remove(byProduct);
  std::filesystem::remove(platform::CurrentFolder() / "monster.ch5");
  RGCreaturePage* page = CreaturePageOn("Ogre");
  ASSERT_NE(page, nullptr);
  auto child = [](xmlNode* parent, const char* name) -> xmlNode* {
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
      if (XmlNameIs(c, name)) return c;
    return nullptr;
  };
  // The first save written is Fortitude.
  auto fortitude = [&child] {
    xmlNode* stats = child(CreatureDatabase->FindByName("Ogre"), "Creature-Stats");
    xmlNode* save = child(child(stats, "Saves"), "Save");
    std::string text;
    if (save) XmlGetAttr(save, text, "String");
    return text;
  };
  for (int button : {RGCreaturePage::kNextId, RGCreaturePage::kPreviousId}) {
    QTest::mouseClick(page->Button(button), Qt::LeftButton);
    Look(*page);
  }
  ASSERT_EQ(Current().Name(), "Ogre");
  EXPECT_EQ(fortitude(), "+6");
  for (int step = 0; step < 2; ++step)
    QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  EXPECT_EQ(fortitude(), "+7");
  EXPECT_FALSE(std::filesystem::exists(byProduct));
  EXPECT_FALSE(std::filesystem::exists(platform::CurrentFolder() / "monster.ch5"));
}

TEST_F(CreaturePagesTest, NamesArrowsAndMovesOfTheCreaturePage) {
  RGCreaturePage* page = CreaturePageOn("Adult Red Dragon");
  ASSERT_NE(page, nullptr);
  RGCreature& dragon = Current();
  controls::RGDataEdit& name = *page->Edit(RGCreaturePage::kNameId);
  QWidget& elsewhere = *page->Edit(RGCreaturePage::kSpeedId)->Field();

  // An empty name or the same name in other letters changes nothing.
  Leave(name, QString(), elsewhere);
  Leave(name, QStringLiteral("ADULT RED DRAGON"), elsewhere);
  EXPECT_EQ(dragon.Name(), "Adult Red Dragon");
  // The encounter tables of the configuration that meet the dragon (shipped ones
  // the tree shows) follow its new name.
  const MonsterData* meeting = nullptr;
  for (const RGEncounterTable& table : gConfigData->EncounterTables)
    for (const EncounterData& entry : table.entries)
      for (const MonsterData& monster : entry.monsters)
        if (!meeting && monster.name == "Adult Red Dragon") meeting = &monster;
  ASSERT_NE(meeting, nullptr);
  gConfigData->Changed = false;
  Leave(name, QStringLiteral("Great Red Dragon"), elsewhere);
  EXPECT_EQ(dragon.Name(), "Great Red Dragon");
  EXPECT_EQ(meeting->name, "Great Red Dragon");
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(dragon.race->Name, "Great Red Dragon");
  EXPECT_EQ(ItemOfKind(NK_CREATURES)->Label(), "Creature: Great Red Dragon");
  EXPECT_GE(CreatureDatabase->List()->FindByName("Great Red Dragon"), 0);
  // Texts longer than their fields are cut.
  Leave(*page->Edit(RGCreaturePage::kSpeedId), QString(200, QChar('s')), *name.Field());
  EXPECT_EQ(dragon.stats->speed.size(), 127u);

  // Arrows: hit dice codes and the rating's upper end.
  dragon.stats->hitDiceCode = 2;
  QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(dragon.stats->hitDiceCode, 3);
  EXPECT_EQ(dragon.race->Affects.GetValueOf("Any", kAffectNumMonsterHitDice, "Any"), 1);
  QTest::mouseClick(page->Arrows(RGCreaturePage::kHitDiceArrows)->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(dragon.race->Affects.GetValueOf("Any", kAffectNumMonsterHitDice, "Any"), 2);
  dragon.stats->challengeRating = 100;
  EXPECT_FALSE(page->StepArrow(RGCreaturePage::kCRArrows, 1));
  EXPECT_EQ(dragon.stats->challengeRating, 100);
  dragon.stats->challengeRating = 20;

  // Choosing another type brings its hit die.
  controls::RGDropDownBox* type = page->ListBox(RGCreaturePage::kTypeList);
  type->setCurrentIndex(15);  // Undead
  page->EvListCloseUp(RGCreaturePage::kTypeList);
  EXPECT_EQ(dragon.stats->creatureType, 15);
  EXPECT_EQ(dragon.stats->hitDieSize, 12);
  EXPECT_EQ(dragon.race->CreatureType, 15);

  // Next writes the edited creature back, then shows the next one.
  QTest::mouseClick(page->Button(RGCreaturePage::kNextId), Qt::LeftButton);
  const std::string next = Current().Name();
  EXPECT_NE(next, "Great Red Dragon");
  EXPECT_EQ(page->Edit(RGCreaturePage::kNameId)->GetText().toStdString(), next);
  EXPECT_EQ(ItemOfKind(NK_CREATURES)->Label(), "Creature: " + next);
  ASSERT_TRUE(CreatureDatabase->SelectByName("Great Red Dragon"));
  EXPECT_EQ(Current().stats->creatureType, 15);
  EXPECT_EQ(Current().stats->speed.size(), 127u);
}

TEST_F(CreaturePagesTest, AlignmentAndEnvironmentPagesEditTheCreaturesLists) {
  RGCreaturePage* page = CreaturePageOn("Adult Red Dragon");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Click(Item("Alignments")));
  auto* alignments = Shown<RGCreatureAlignmentsPage>("CreatureAlignmentsPage");
  ASSERT_NE(alignments, nullptr);
  RGCreatureAlignments& list = Current().alignments;
  list.texts = RGStrings{"chaotic evil", "Chaotic Evil", "Lawful Good"};
  list.usually = 1;
  alignments->SetItem(&list);
  EXPECT_EQ(alignments->Frequency()->currentText(), QStringLiteral("Usually"));
  controls::RGCheckList& checks = *alignments->CheckList();
  auto position = [&](const std::string& text) {
    for (int i = 0; i < checks.topLevelItemCount(); ++i)
      if (checks.topLevelItem(i)->text(0).toStdString() == text) return i;
    return -1;
  };
  // Ticking one it has adds no copy; clearing removes every copy.
  Send(alignments, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId, position("Chaotic Evil"), 1);
  EXPECT_EQ(list.texts.Count(), 3);
  Send(alignments, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId, position("Chaotic Evil"), 0);
  EXPECT_EQ(list.texts.Items, std::vector<std::string>{"Lawful Good"});
  Send(alignments, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId, position("Neutral"), 1);
  EXPECT_EQ(list.texts.Items, (std::vector<std::string>{"Lawful Good", "Neutral"}));
  EXPECT_EQ(platform::qt::SendMessage(alignments, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId,
                                      (1 << 16) | 999),
            0);
  ui.Reset();
  Send(alignments, controls::RGM_CHECKCHANGED, 4711, 0, 1);
  EXPECT_EQ(ui.CallsOf("MessageBox").at(0).text, "No valid ID");
  alignments->Frequency()->setCurrentIndex(0);
  alignments->EvFrequencyCloseUp();
  EXPECT_EQ(list.usually, 0);
  EXPECT_EQ(list.always, 0);
  alignments->Frequency()->setCurrentIndex(2);
  alignments->EvFrequencyCloseUp();
  EXPECT_EQ(list.always, 1);

  ASSERT_TRUE(Click(Item("Environment")));
  EXPECT_EQ(alignments->Alignments(), nullptr);  // hidden: bound to nothing
  auto* environment = Shown<RGClimateTerrainPage>("ClimateTerrainPage");
  ASSERT_NE(environment, nullptr);
  RGClimateTerrains& climates = Current().climates;
  ASSERT_EQ(environment->Climates(), &climates);
  climates.Entries.push_back(RGClimateTerrain("Astral Sea", false, true));
  environment->SetItem(&climates);
  EXPECT_EQ(environment->CheckList()->FindItem("Astral Sea"), nullptr);
  QTreeWidgetItem* hill = environment->CheckList()->FindItem("Hill");
  ASSERT_NE(hill, nullptr);
  const int hillAt = environment->CheckList()->indexOfTopLevelItem(hill);
  Send(environment, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId, hillAt, 1);
  EXPECT_TRUE(climates.Has("Hill"));
  Send(environment, controls::RGM_CHECKCHANGED, RGCreatureCheckListPage::kCheckListId, hillAt, 0);
  EXPECT_FALSE(climates.Has("Hill"));
  EXPECT_TRUE(climates.Has("Astral Sea"));
  EXPECT_EQ(Current().changed, 1);
}

}  // namespace
