// The running program tells the user when a campaign's encounters keep ogres
// the creature file has advanced since they were rolled: at the campaign's
// opening, or when the creature file is saved with the change while the
// campaign is open; each change once.
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "creatures/creature_editing.h"
#include "resources/command_ids.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

constexpr char kCaption[] = "Encounters Keep Their Creatures";

class KeptCreaturesProgramTest : public ShellTest {
 protected:
  // "Marches.XML": the group "Forest" met three ogres, rolled on the creature
  // file's ogre as it is now.
  std::string WriteOgresCampaign() {
    Campaign campaign(0);
    campaign.Name = "Marches";
    RGAdventureEncounters group;
    group.Name = "Forest";
    AdventureEncounter& encounter = group.Encounters.emplace_back();
    encounter.Name = "Encounter #1";
    MonsterData& ogres = encounter.monsters.emplace_back();
    ogres.name = "Ogre";
    ogres.diceCount = 1;
    ogres.diceSides = 1;
    ogres.modifier = 2;
    encounter.RollMonsterNumbers(0, 0);
    encounter.rolled = true;
    campaign.EncounterGroups.Add(std::move(group));
    fs::create_directories(TempPath("Campaigns"));
    const fs::path path = TempPath("Campaigns/Marches.XML");
    EXPECT_TRUE(campaign.WriteXmlFile(path));
    return path.string();
  }
  // The creature file's ogre taken to 8 HD (8d8+19, CR 4), as its page does it.
  static void AdvanceTheOgre() {
    ASSERT_TRUE(CreatureDatabase->SelectByName("Ogre"));
    RGCreature& ogre = *CreatureDatabase->CurrentCreature();
    ASSERT_EQ(ogre.BuildCharacter(true), 1);
    ASSERT_TRUE(SetCreatureHitDice(ogre, 8 + 2));
  }
  std::vector<platform::UiCall> Told() const {
    std::vector<platform::UiCall> told;
    for (const auto& call : ui.CallsOf("MessageBox"))
      if (call.caption == kCaption) told.push_back(call);
    return told;
  }
};

TEST_F(KeptCreaturesProgramTest, TheUserIsToldAtTheOpeningOrWhenTheCreatureFileIsSaved) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  const std::string path = WriteOgresCampaign();
  const std::string expected =
      "Ogre in encounter group \"Forest\", Encounter #1: rolled with HD 4d8+11 and CR 3; the creature file now has HD "
      "8d8+19 and CR 4.";

  // Changed before the campaign opens: said as it opens.
  AdvanceTheOgre();
  ui.Reset();
  ui.fileAnswers = {path};
  Run(CM_FILEOPEN);
  ASSERT_NE(ActiveEditor(), nullptr);
  std::vector<platform::UiCall> told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].text.find("The encounters of the campaign \"Marches\" keep the creatures they were rolled for"),
            std::string::npos)
      << told[0].text;
  EXPECT_NE(told[0].text.find(expected), std::string::npos) << told[0].text;
  // Saving the creature file with the change says nothing again.
  ui.Reset();
  Run(CM_SAVECREATURES);
  EXPECT_TRUE(Told().empty());
}

TEST_F(KeptCreaturesProgramTest, AChangeSavedWhileTheCampaignIsOpenIsToldOnce) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  const std::string path = WriteOgresCampaign();
  ui.fileAnswers = {path};
  Run(CM_FILEOPEN);
  ASSERT_NE(ActiveEditor(), nullptr);
  EXPECT_TRUE(Told().empty()) << "the creature file holds the ogres as rolled";

  AdvanceTheOgre();
  ui.Reset();
  Run(CM_SAVECREATURES);
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_NE(Told()[0].text.find("rolled with HD 4d8+11 and CR 3; the creature file now has HD 8d8+19 and CR 4."),
            std::string::npos)
      << Told()[0].text;
  ui.Reset();
  CreatureDatabase->CurrentCreature()->MarkEdited();
  Run(CM_SAVECREATURES);
  EXPECT_TRUE(Told().empty());
}

}  // namespace
