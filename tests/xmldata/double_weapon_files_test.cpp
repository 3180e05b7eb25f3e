// A double weapon is one weapon of two heads, both of one name: bought, saved as
// a document or as a text file and read back, each shipped one is the same
// weapon with both heads as the SRD gives them, and weighs what it weighs once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "xmldata/load_report.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

class DoubleWeaponFilesTest : public ShippedCharacterFilesTest {
 protected:
  // A human fighter 1 with Str 10 (no damage bonus) who bought the weapon.
  static character Buyer(const std::string& weapon) {
    character c = ShippedHuman("Fighter", 1, 10);
    EXPECT_EQ(gear::BuyObject(c, gConfigData->FindObject(weapon, false), true, 1), gear::TradeResult::Done) << weapon;
    return c;
  }

  static std::string Carried(character& c) {
    std::string weight;
    c.GetWeightCarriedText(weight);
    return weight;
  }

  // Each item as a player reads it on the gear page: "name damage critical".
  static std::vector<std::string> Heads(character& c) {
    std::vector<std::string> heads;
    for (int i = 0; i < c.ItemsCarried.Count(); ++i) {
      const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(i)];
      std::string damage;
      c.GetItemStatText(i, damage);
      heads.push_back(item.GetDisplayName() + " " + damage + " " +
                      (item.Object ? item.Object->FormatCritical(0, 0, true) : std::string("no object")));
    }
    return heads;
  }
};

struct DoubleWeapon {
  const char* name;
  std::vector<std::string> heads;
  const char* weight;
};

// The SRD's double weapons for a Medium wielder: dire flail 1d8/1d8 (x2), 10 lb.;
// dwarven urgrosh axe 1d8 (x3) and spear 1d6 (x3), 12 lb.; gnome hooked hammer
// 1d8 (x3) and 1d6 (x4), 6 lb.; orc double axe 1d8/1d8 (x3), 15 lb.; two-bladed
// sword 1d8/1d8 (19-20/x2), 10 lb.; quarterstaff 1d6/1d6 (x2), 4 lb.
const std::vector<DoubleWeapon> kShipped = {
    {"Dire Flail", {"Dire Flail 1d8 (x2)", "Dire Flail(Alt.) 1d8 (x2)"}, "10 lbs."},
    {"Dwarven Urgrosh", {"Dwarven Urgrosh 1d8 (x3)", "Dwarven Urgrosh(Alt.) 1d6 (x3)"}, "12 lbs."},
    {"Gnome Hooked Hammer", {"Gnome Hooked Hammer 1d8 (x3)", "Gnome Hooked Hammer(Alt.) 1d6 (x4)"}, "6 lbs."},
    {"Orc Double Axe", {"Orc Double Axe 1d8 (x3)", "Orc Double Axe(Alt.) 1d8 (x3)"}, "15 lbs."},
    {"Two-Bladed Sword", {"Two-Bladed Sword 1d8 19-20(x2)", "Two-Bladed Sword(Alt.) 1d8 19-20(x2)"}, "10 lbs."},
    {"Quarterstaff", {"Quarterstaff 1d6 (x2)", "Quarterstaff(Alt.) 1d6 (x2)"}, "4 lbs."},
};

TEST_F(DoubleWeaponFilesTest, EveryShippedDoubleWeaponComesBackAsOneWeaponOfTwoHeads) {
  int doubleWeapons = 0;
  for (const Obj_Data& object : gConfigData->Objects) doubleWeapons += object.IsDoubleWeapon() && !object.IsSecondHead();
  EXPECT_EQ(doubleWeapons, static_cast<int>(kShipped.size()));  // the table holds every one shipped
  for (const DoubleWeapon& k : kShipped) {
    for (const bool document : {true, false}) {
      SCOPED_TRACE(std::string(k.name) + (document ? " as a document" : " as a text file"));
      character c = Buyer(k.name);
      EXPECT_EQ(Heads(c), k.heads);
      EXPECT_EQ(Carried(c), k.weight);
      const std::string path = TempPath(document ? "buyer.xml" : "buyer.ch5").string();
      ASSERT_TRUE(Save(c, document, path));
      character back("Read");
      ReadFresh(document, path, back);
      EXPECT_EQ(Heads(back), k.heads);
      EXPECT_EQ(Carried(back), k.weight);
    }
  }
}

// A text file an earlier version wrote does not say which head an item is; it
// put the other head right after the weapon. Read so, the urgrosh has its spear
// again; two urgroshes bought one after the other are two weapons of two heads.
TEST_F(DoubleWeaponFilesTest, AnEarlierTextFileGivesTheSecondHeadBack) {
  character c = Buyer("Dwarven Urgrosh");
  ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject("Dwarven Urgrosh", false), true, 1), gear::TradeResult::Done);
  const std::string path = TempPath("earlier.ch5").string();
  ASSERT_TRUE(Save(c, false, path));
  std::string text = ReadBytes(path);
  // The numbers of each item's first line as an earlier version wrote them.
  for (const char* line : {"1 0 0 0\r\n", "1 0 0 1\r\n"}) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at))
      text.replace(at, std::string(line).size(), "1 0 0\r\n");
  }
  std::ofstream(path, std::ios::binary) << text;
  character back("Read");
  ReadFresh(false, path, back);
  const std::vector<std::string> heads = {"Dwarven Urgrosh 1d8 (x3)", "Dwarven Urgrosh(Alt.) 1d6 (x3)"};
  std::vector<std::string> twice = heads;
  twice.insert(twice.end(), heads.begin(), heads.end());
  EXPECT_EQ(Heads(back), twice);
}

// An earlier version wrote both heads of a double weapon as first heads: a text
// file without the head number, a document without "Second-Head" and with the
// first head's figures stored for the second. Either form, plain or +1/+1, comes
// back as one urgrosh of an axe and a spear, and the user is told how it was read.
TEST_F(DoubleWeaponFilesTest, AnEarlierFileOfEitherFormGivesTheSecondHeadBackAndSaysSo) {
  for (const bool document : {true, false}) {
    for (const int bonus : {0, 1}) {
      SCOPED_TRACE(std::string(document ? "document" : "text file") + (bonus ? ", +1/+1" : ", plain"));
      character c = Buyer("Dwarven Urgrosh");
      for (ItemCarried& head : c.ItemsCarried) {
        head.SetEnhancement(bonus);
        head.Cost = 0;
        head.ComputeCost();
      }
      const std::string path = TempPath(document ? "earlier.xml" : "earlier.ch5").string();
      ASSERT_TRUE(Save(c, document, path));
      std::string text = ReadBytes(path);
      if (document) {
        for (const char* mark : {" Second-Head=\"No\"", " Second-Head=\"Yes\""})
          for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, std::string(mark).size());
        // The second head's stored object becomes the first head's.
        const std::string open = "<vmxml:Object", close = "</vmxml:Object>";
        const std::size_t first = text.find(open), firstEnd = text.find(close, first) + close.size();
        const std::size_t second = text.find(open, firstEnd), secondEnd = text.find(close, second) + close.size();
        ASSERT_NE(second, std::string::npos);
        text.replace(second, secondEnd - second, text.substr(first, firstEnd - first));
      } else {
        // The numbers of each item's first line as an earlier version wrote them.
        for (const std::string magic : {"0", "1"})
          for (const char* head : {" 0\r\n", " 1\r\n"}) {
            const std::string line = "1 0 " + magic + head;
            for (std::size_t at; (at = text.find(line)) != std::string::npos;)
              text.replace(at, line.size(), "1 0 " + magic + "\r\n");
          }
      }
      std::ofstream(path, std::ios::binary) << text;
      character back("Read");
      const LoadReport report;
      ReadFresh(document, path, back);
      ASSERT_EQ(back.ItemsCarried.Count(), 2);
      EXPECT_FALSE(back.ItemsCarried[0].Object.IsSecondHead());
      EXPECT_TRUE(back.ItemsCarried[1].Object.IsSecondHead());
      const std::string shown = bonus ? "+1 Dwarven Urgrosh" : "Dwarven Urgrosh";
      EXPECT_EQ(back.ItemsCarried[0].GetDisplayName(), shown);
      EXPECT_EQ(back.ItemsCarried[1].GetDisplayName(), shown + "(Alt.)");
      EXPECT_EQ(back.ItemsCarried[1].GetEnhancement(), bonus);
      EXPECT_EQ(Carried(back), "12 lbs.");
      const std::vector<ReadProblem> told = report.Problems();
      ASSERT_EQ(told.size(), 1u);
      EXPECT_TRUE(told[0].uncertain);
      EXPECT_NE(told[0].text.find("second head (Dwarven Urgrosh"), std::string::npos) << told[0].text;
    }
  }
}

// A quarterstaff saved while the rules made it of one head comes back as the
// double weapon it is now: its other end is added beside it, masterwork as it
// is, and the user is told.
TEST_F(DoubleWeaponFilesTest, AQuarterstaffOfOneHeadComesBackWithItsOtherEnd) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = ShippedHuman("Wizard", 1, 10);
    ItemCarried staff(gConfigData->ObjectAt(gConfigData->FindObject("Quarterstaff", false)));
    staff.SetMasterwork(true);
    c.ItemsCarried.Add(staff, false);
    ASSERT_TRUE(c.ItemsCarried.AddObjectByName("Dagger", false, false, kMediumSize, 1));
    const std::string path = TempPath(document ? "staff.xml" : "staff.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    character back("Read");
    const LoadReport report;
    ReadFresh(document, path, back);
    EXPECT_EQ(Heads(back), (std::vector<std::string>{"Masterwork Quarterstaff 1d6 (x2)",
                                                     "Masterwork Quarterstaff(Alt.) 1d6 (x2)", "Dagger 1d4 19-20(x2)"}));
    EXPECT_EQ(back.GetEquipmentCost(), 602 * 100) << "600 gp of masterwork, once, and the dagger's 2 gp";
    const std::vector<ReadProblem> told = report.Problems();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("other head was added beside it (Quarterstaff"), std::string::npos) << told[0].text;
  }
}

// Two quarterstaffs of one head each: each gains its own other end, and the
// read names the weapon once.
TEST_F(DoubleWeaponFilesTest, TwoLoneQuarterstaffsAreNamedOnceAsTheyAreMadeWhole) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = ShippedHuman("Wizard", 1, 10);
    const auto staff = gConfigData->ObjectAt(gConfigData->FindObject("Quarterstaff", false));
    c.ItemsCarried.Add(ItemCarried(staff), false);
    c.ItemsCarried.Add(ItemCarried(staff), false);
    const std::string path = TempPath(document ? "staves.xml" : "staves.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    character back("Read");
    const LoadReport report;
    ReadFresh(document, path, back);
    EXPECT_EQ(Heads(back), (std::vector<std::string>{"Quarterstaff 1d6 (x2)", "Quarterstaff(Alt.) 1d6 (x2)",
                                                     "Quarterstaff 1d6 (x2)", "Quarterstaff(Alt.) 1d6 (x2)"}));
    const std::vector<ReadProblem> told = report.Problems();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("(Quarterstaff; saved again"), std::string::npos) << told[0].text;
  }
}

// Under rules without the urgrosh both heads are kept by name and head, and
// written back so: read again under the shipped rules, it has both heads.
TEST_F(DoubleWeaponFilesTest, RulesWithoutTheWeaponKeepBothHeadsForTheFile) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = Buyer("Dwarven Urgrosh");
    const std::string path = TempPath(document ? "kept.xml" : "kept.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    character lacking("Read");
    ReadFresh(document, path, lacking);
    for (int at; (at = gConfigData->FindObjectAny("Dwarven Urgrosh")) >= 0;)
      gConfigData->Objects.erase(gConfigData->Objects.begin() + at);
    // Read again under the rules without it, and saved.
    character kept("Kept");
    if (document) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(path), kXmlCharacter);
      RGXMLCharacter(path).Read(gXmlConfig.TakeDocument(), kept);
    } else {
      ASSERT_TRUE(kept.LoadCharacterFile(path));
    }
    ASSERT_EQ(kept.ItemsCarried.Count(), 2);
    EXPECT_TRUE(kept.ItemsCarried[1].Object.IsSecondHead());
    ASSERT_TRUE(Save(kept, document, path));
    character back("Read");
    ReadFresh(document, path, back);
    EXPECT_EQ(Heads(back), (std::vector<std::string>{"Dwarven Urgrosh 1d8 (x3)", "Dwarven Urgrosh(Alt.) 1d6 (x3)"}));
  }
}

}  // namespace
