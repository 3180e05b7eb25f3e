// What the user keeps must not change by being kept: a creature database, a
// campaign with notes and rolled encounters, and a character, each saved and
// opened again ten times on the shipped rules and creatures, come back to the
// very bytes of their first save; what was typed in comes back as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/character_document.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_globals.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCycles = 10;

// Where two texts part, with a little of both around it, for a failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at < 200 ? 0 : at - 200;
  return "first:\n" + a.substr(from, 400) + "\n---- then:\n" + b.substr(from, 400);
}

// Texts as a user types them: one line, lines, a paragraph break, a trailing blank
// line, a line that looks like a tag.
const char* const kNoteTexts[] = {"Broken Hills", "North road\r\nthen east", "The fen.\r\n\r\nRain at dusk.",
                                  "Ends in a blank line\r\n\r\n", "<not a tag>\r\nkept"};

class SaveCyclesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig((fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true));
    gConfigData->SetConfigFolder(TempPath("default.vmc").string());
    fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "Creatures.xml", TempPath("Creatures.xml"));
    OpenDatabase();
    ui.calls.clear();
  }

  // The creature file opened as the program opens it; building a creature's
  // character leaves a file in the current folder, which stays the test's.
  void OpenDatabase() {
    const std::string path = TempPath("Creatures.xml").string();
    ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCreatures);
    RGXMLCreatures* database = OpenCreatureDatabase(path, gXmlConfig.TakeDocument());
    ASSERT_GT(database->BuildList(), 0);
    platform::SetCurrentFolder(Folder());
  }

  // Saves with `save`, then `cycles` times opens the file again and saves it;
  // every save must give the bytes of the first.
  void ExpectStable(const fs::path& path, const std::function<void()>& save, const std::function<void()>& reopen) {
    save();
    const std::string first = ReadBytes(path);
    ASSERT_FALSE(first.empty());
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
      reopen();
      save();
      const std::string again = ReadBytes(path);
      ASSERT_TRUE(again == first) << path.filename() << " changed at save " << cycle + 1 << "\n"
                                  << FirstDifference(first, again);
    }
    for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.text;
  }

  static std::vector<int> AbilitiesOf(const std::string& name) {
    EXPECT_TRUE(CreatureDatabase->SelectByName(name)) << name;
    return CreatureDatabase->CurrentCreature()->abilities;
  }
};

// The armor class total a creature's element shows.
std::string ArmorClassOf(const std::string& name) {
  xmlNode* creature = CreatureDatabase->FindByName(name);
  for (xmlNode* stats = creature ? creature->children : nullptr; stats; stats = stats->next) {
    if (!XmlNameIs(stats, "Creature-Stats")) continue;
    for (xmlNode* ac = stats->children; ac; ac = ac->next) {
      std::string total;
      if (XmlNameIs(ac, "Armor-Class") && XmlGetAttr(ac, total, "Total")) return total;
    }
  }
  return {};
}

// Creatures rewritten from their records, as the creature pages do on a change:
// those with Dodge and every tenth one of the file. Rewritten, a creature keeps
// the scores and armor class of its statblock, whatever the number of saves.
TEST_F(SaveCyclesTest, ACreatureDatabaseWhoseCreaturesAreRewritten) {
  const fs::path path = TempPath("Creatures.xml");
  RGStrings listed;
  ASSERT_GT(CreatureDatabase->GetNames(listed), 0);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < listed.Items.size(); ++i) {
    ASSERT_TRUE(CreatureDatabase->SelectByName(listed[i]));
    if (i % 10 == 0 || CreatureDatabase->CurrentCreature()->feats.IndexOf("Dodge") >= 0) names.push_back(listed[i]);
  }
  struct Statblock {
    std::vector<int> abilities;
    std::string armorClass;
  };
  std::vector<Statblock> shipped;
  for (const std::string& name : names) shipped.push_back({AbilitiesOf(name), ArmorClassOf(name)});
  // The Dodge creatures of the SRD are among them: a destrachan is AC 18.
  ASSERT_NE(std::find(names.begin(), names.end(), "Destrachan"), names.end());
  EXPECT_EQ(ArmorClassOf("Destrachan"), "18");

  auto save = [&] {
    for (const std::string& name : names) {
      ASSERT_TRUE(CreatureDatabase->SelectByName(name)) << name;
      CreatureDatabase->CurrentCreature()->changed = 1;
      CreatureDatabase->CommitCurrent();
    }
    ASSERT_TRUE(CreatureDatabase->Save(path.string()));
  };
  ExpectStable(path, save, [&] { OpenDatabase(); });
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(AbilitiesOf(names[i]), shipped[i].abilities) << names[i];
    EXPECT_EQ(ArmorClassOf(names[i]), shipped[i].armorClass) << names[i];
  }
}

// A campaign with a note tree, encounters rolled on shipped creatures (hit points,
// treasure) and encounter notes.
TEST_F(SaveCyclesTest, ACampaignWithNotesAndRolledEncounters) {
  const fs::path path = TempPath("Fen.xml");
  auto campaign = std::make_unique<Campaign>();
  campaign->Name = "Shadows of the Fen";
  for (const char* text : kNoteTexts) campaign->Notes.AddText(std::string("Note ") + text[0], text, "None", false);
  RGAdventureEncounters road;
  road.Name = "Road";
  road.Level = 3;
  road.Notes->AddText("Weather", kNoteTexts[2], "None", false);
  for (const char* creature : {"Ogre", "Centaur", "Bat"}) {
    AdventureEncounter encounter;
    encounter.Name = std::string("Meeting ") + creature;
    encounter.encounterLevel = 3;
    encounter.treasureLevel = 3;
    encounter.notes = kNoteTexts[1];
    encounter.Notes->AddText("Ambush", kNoteTexts[3], "None", false);
    MonsterData& line = encounter.AddNewMonster();
    line.name = creature;
    line.diceCount = 1;
    line.diceSides = 4;
    encounter.RollMonsterNumbers(0, 0);
    encounter.RollTreasure();
    encounter.rolled = true;
    road.AddEncounter(encounter);
  }
  campaign->EncounterGroups.Add(road);
  // The monsters' hit points as rolled when the encounters were made.
  std::vector<std::vector<int>> rolled;
  for (const AdventureEncounter& e : campaign->EncounterGroups.Groups[0].Encounters) {
    ASSERT_EQ(e.monsters.size(), 1u);
    ASSERT_EQ(static_cast<int>(e.monsters[0].hitPoints.size()), e.monsters[0].number);
    rolled.push_back(e.monsters[0].hitPoints);
  }

  ExpectStable(
      path, [&] { ASSERT_TRUE(campaign->WriteXmlFile(path)); },
      [&] {
        XmlParseResult parsed = ParseXmlFile(path);
        ASSERT_TRUE(parsed.doc);
        campaign = std::make_unique<Campaign>();
        campaign->ReadXml(parsed.doc.get());
      });

  for (std::size_t i = 0; i < std::size(kNoteTexts); ++i) {
    ASSERT_NE(campaign->Notes.Find(std::string("Note ") + kNoteTexts[i][0]), nullptr) << i;
    EXPECT_EQ(campaign->Notes.Find(std::string("Note ") + kNoteTexts[i][0])->Text, kNoteTexts[i]) << i;
  }
  const RGAdventureEncounters& back = campaign->EncounterGroups.Groups[0];
  ASSERT_EQ(back.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const AdventureEncounter& e = back.Encounters[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.monsters[0].hitPoints, rolled[static_cast<std::size_t>(i)]) << e.Name;
    EXPECT_EQ(e.notes, kNoteTexts[1]) << e.Name;
    ASSERT_NE(e.Notes->Find("Ambush"), nullptr);
    EXPECT_EQ(e.Notes->Find("Ambush")->Text, kNoteTexts[3]);
  }
  EXPECT_EQ(back.Notes->Find("Weather")->Text, kNoteTexts[2]);
}

// A character with gear and notes, in its document and in its text file.
TEST_F(SaveCyclesTest, ACharacterInBothItsFiles) {
  auto build = [](character& c) {
    c.Name = "Urzag";
    c.SetRace(*gConfigData->RaceByName("Half-Orc"));
    c.RemoveRaceAdjustments();
    const std::vector<int> scores = {15, 12, 14, 10, 10, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.ApplyRaceAdjustments();
    const int fighter = gConfigData->FindClass("Fighter", false);
    for (int i = 0; i < 3; ++i) {
      c.CurrentClass = fighter;
      ASSERT_TRUE(c.AddLevel(fighter));
      c.AddClassFreeFeats(fighter);
    }
    c.AddItem(gConfigData->FindObject("Greataxe", false), 1, 1, false);
    c.AddItem(gConfigData->FindObject("Chain Shirt", false), 1, 1, false);
    c.ItemsCarried.SetEquipState(0, kEquipTwoHands);
    c.ItemsCarried.SetEquipState(1, kEquipWornArmor);
    c.SetHomeland(kNoteTexts[0]);
    c.AddCustomNote();
    c.Notes.Find("Custom Note")->Text = kNoteTexts[2];
    // Its figures worked out, as the character window has them before a save.
    c.FinishLoading();
  };
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "character document" : "character text file");
    const fs::path path = TempPath(document ? "urzag.xml" : "urzag.ch5");
    auto who = std::make_unique<character>();
    build(*who);
    auto save = [&] {
      if (document) {
        RGXMLCharacter writer(path.string());
        ASSERT_EQ(writer.Write(who.get()), 0);
      } else {
        ASSERT_TRUE(who->SaveCharacterFile(path));
      }
    };
    auto reopen = [&] {
      who = std::make_unique<character>();
      if (document) {
        ASSERT_EQ(gXmlConfig.LoadAndClassify(path.string()), kXmlCharacter);
        RGXMLCharacter reader;
        reader.Read(gXmlConfig.TakeDocument(), *who);
      } else {
        ASSERT_TRUE(who->LoadCharacterFile(path));
      }
    };
    ExpectStable(path, save, reopen);
    EXPECT_EQ(*who->GetHomeland(), kNoteTexts[0]);
    ASSERT_NE(who->Notes.Find("Custom Note"), nullptr);
    EXPECT_EQ(who->Notes.Find("Custom Note")->Text, kNoteTexts[2]);
  }
}

}  // namespace
