// A creature file an earlier version wrote back holds, beside each creature it
// showed, what the program works out from the rules: the renewal of the file
// counts such a record as one the user did not change and gives it this
// version's, while a creature the user edited stays theirs.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/creature_file_renewal.h"
#include "xmldata/shipped_forms.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "Creatures.xml";

class CreatureFileRenewalTest : public ShippedCreaturesFixture {
 protected:
  // The creature written back as the program writes a creature it showed
  // (its character built, its record made anew), after the edit when one is given.
  void WriteBack(const std::string& name, const std::function<void(RGCreature&)>& edit = {}) {
    RGCreature& creature = Select(name);
    if (edit) edit(creature);
    creature.changed = 1;
    db_->CommitCurrent();
  }
  // Each creature of a file's bytes by name, as its record's digest.
  static std::map<std::string, std::uint64_t> Records(const std::string& bytes) {
    std::map<std::string, std::uint64_t> records;
    XmlParseResult parsed = ParseXmlMemory(bytes);
    ForEachCreatureRecord(parsed.doc.get(),
                          [&](xmlNode* e, const std::string& name) { records[name] = RecordDigest(e); });
    return records;
  }
  // The body the creature's space and reach are given for; empty when none.
  static std::string FaceReachBody(const std::string& bytes, const std::string& creature) {
    XmlParseResult parsed = ParseXmlMemory(bytes);
    std::string body;
    ForEachCreatureRecord(parsed.doc.get(), [&](xmlNode* e, const std::string& name) {
      if (name == creature)
        XmlGetAttr(ChildElementNamed(ChildElementNamed(e, "Creature-Stats"), "Face-Reach"), body, "Body");
    });
    return body;
  }
};

// The previous version shipped the wolf skeleton without its long body (at 5 HD
// it grows Large and then reaches 10 ft. as a tall creature, where the long one
// reaches 5 ft.). A user of that version looked at the Aboleth, the Achaierai
// and the wolf skeleton, which it wrote back, and edited the Ogre's speed. This
// version's list of shipped forms knows those records for what they are.
TEST_F(CreatureFileRenewalTest, RecordsWrittenBackAfterBeingShownTakeThisVersionsAndEditsStay) {
  const fs::path data(VELLUMAR_SOURCE_DATA);
  xmlNode* wolfReach =
      ChildElementNamed(ChildElementNamed(db_->FindByName("Wolf Skeleton"), "Creature-Stats"), "Face-Reach");
  ASSERT_NE(wolfReach, nullptr);
  ASSERT_EQ(xmlUnsetProp(wolfReach, XmlChars("Body")), 0);
  for (const char* shown : {"Aboleth", "Achaierai", "Wolf Skeleton"}) WriteBack(shown);
  WriteBack("Ogre", [](RGCreature& ogre) { ogre.stats->speed = "50 ft."; });
  const fs::path userFile = TempPath("program/Creatures/Creatures.xml");
  fs::create_directories(userFile.parent_path());
  ASSERT_TRUE(db_->Save(userFile.string()));
  const std::string mine = ReadBytes(userFile);
  ASSERT_EQ(FaceReachBody(mine, "Wolf Skeleton"), "");

  const std::string installed = ReadBytes(data / kFile);
  const CreatureFileRenewal renewal =
      RenewCreatureFile(userFile, mine, installed, ShippedForms::Read(data / kShippedFormsFile), kFile);
  ASSERT_TRUE(renewal.readable);
  EXPECT_EQ(renewal.updated, (std::vector<std::string>{"Aboleth", "Achaierai", "Wolf Skeleton"}));
  EXPECT_EQ(renewal.changed, std::vector<std::string>{"Ogre"});
  EXPECT_TRUE(renewal.own.empty());
  const std::string& renewed = renewal.renewed;
  EXPECT_EQ(FaceReachBody(renewed, "Wolf Skeleton"), "Long");
  std::map<std::string, std::uint64_t> expected = Records(installed);
  expected.at("Ogre") = Records(mine).at("Ogre");
  EXPECT_EQ(Records(renewed), expected);
}

// Which differences from a shipped record leave it the shipped record: those in
// what the program writes anew from the rules, not those in the record's own fields.
TEST_F(CreatureFileRenewalTest, ARecordIsUnchangedWhereItDiffersOnlyInWhatTheProgramWrites) {
  struct Parts {
    std::string cr = "1/4";
    std::string speed = "10 ft., fly 40 ft.";
    std::string attacks = "<vmxml:Attacks String=\"None\" Full-Attack=\"Talons +5 melee (1d4-3)\"/>";
    std::string stats, race, quality;
  };
  const auto file = [](const Parts& p) {
    return "<vmxml:Creatures xmlns:vmxml=\"urn:vellumar:vmxml:1\"><vmxml:Creature Name=\"Owl\">"
           "<vmxml:CR String=\"" + p.cr + "\">2</vmxml:CR><vmxml:Creature-Stats><vmxml:Speed>" + p.speed +
           "</vmxml:Speed>" + p.attacks + p.stats + "</vmxml:Creature-Stats><vmxml:Race Name=\"Owl\">" + p.race +
           "<vmxml:Feature Name=\"Spell resistance 12\"><vmxml:Level>1</vmxml:Level>" + p.quality +
           "</vmxml:Feature></vmxml:Race></vmxml:Creature></vmxml:Creatures>";
  };
  ShippedForms forms;
  forms.AddVersion(kFile, file(Parts{}));
  Parts writtenBack;
  writtenBack.cr = "one quarter";
  writtenBack.attacks = "<vmxml:Attacks String=\"Talons +5 melee (1d4-3)\" Full-Attack=\"Talons +5 melee (1d4-3)\"/>";
  writtenBack.stats = "<vmxml:Initiative>+3</vmxml:Initiative><vmxml:Armor-Class Total=\"17\"/>"
                      "<vmxml:Saves><vmxml:Save Name=\"Will\">2</vmxml:Save></vmxml:Saves>"
                      "<vmxml:Feature Name=\"Low-light vision\"/>";
  writtenBack.race = "<vmxml:Height MaleBase=\"60\" FemaleBase=\"40\" Dice=\"3\" Sides=\"6\"/>"
                     "<vmxml:Age Base=\"15\" Number=\"2\" Dice=\"2\" Sides=\"4\"/><vmxml:Language>Any</vmxml:Language>";
  writtenBack.quality = "<vmxml:Affects><vmxml:Affect Name=\"Any\" TypeNum=\"126\" Value=\"12\"/></vmxml:Affects>"
                        "<vmxml:Display>Spell resistance 12</vmxml:Display>";
  const auto with = [](Parts p, const std::function<void(Parts&)>& change) {
    change(p);
    return p;
  };
  const struct {
    const char* what;
    Parts parts;
    bool unchanged;
  } cases[] = {
      {"as shipped", Parts{}, true},
      {"written back: figures, texts, the attack line left to the program, the race's defaults and the spell "
       "resistance its quality names",
       writtenBack, true},
      {"its speed edited", with(writtenBack, [](Parts& p) { p.speed = "20 ft., fly 40 ft."; }), false},
      {"the full attack line the record gave edited",
       with(writtenBack, [](Parts& p) { p.attacks = "<vmxml:Attacks String=\"None\" Full-Attack=\"Talons +6\"/>"; }),
       false},
      {"a height of the race's own",
       with(writtenBack,
            [](Parts& p) { p.race = "<vmxml:Height MaleBase=\"12\" FemaleBase=\"40\" Dice=\"3\" Sides=\"6\"/>"; }),
       false},
      {"an affect of the quality's own",
       with(writtenBack,
            [](Parts& p) { p.quality = "<vmxml:Affects><vmxml:Affect TypeNum=\"39\" Value=\"2\"/></vmxml:Affects>"; }),
       false},
  };
  for (const auto& c : cases) {
    XmlParseResult parsed = ParseXmlMemory(file(c.parts));
    int records = 0;
    ForEachCreatureRecord(parsed.doc.get(), [&](xmlNode* e, const std::string&) {
      ++records;
      EXPECT_EQ(forms.IsShippedRecord(kFile, e), c.unchanged) << c.what;
    });
    EXPECT_EQ(records, 1) << c.what;
  }
}

}  // namespace
