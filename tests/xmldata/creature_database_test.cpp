/*
 * Tests the XML creature database (RGXMLCreatures): converting a monster archive into a document,
 * moving a cursor over creatures, finding names, and committing edits, new creatures, copies and
 * deletions back to the document and its list. It also covers merging, exporting, reading a
 * creature element field by field, and writing attacks, alignments and damage reduction. Anonymous
 * helpers build a sample record and read creature documents through libxml2. The fixture installs
 * each database it builds as the global one and clears it at teardown, so the global never
 * outlives a test.
 */
#include "xmldata/creature_database.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "character/affect_types.h"
#include "creatures/creature_editing.h"
#include "tests/creatures/creature_fixture.h"
#include "creatures/encounters.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"
#include "xmldata/record_archive.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_namespace.h"

namespace {

// Builds a record with fixed figures. Its attack, damage and feat texts are comma lists that
// include "None" entries. The conversion test expects these texts to yield two Attack elements,
// with the first damage entry on the first attack, and one Feat.
RGMonsterStats Stats(const std::string& name) {
  RGMonsterStats m;
  m.name = name;
  m.creatureType = 1;
  m.hitDiceCode = 5;
  m.hitDieSize = 8;
  m.abilities = {12, 14, 12, 2, 12, 6};
  m.speed = "40 ft.";
  m.attackText = "Bite, 2 claws, None, x";
  m.damageText = "Trip, Rake";
  m.feats = "Alertness, None";
  m.skills = "Listen +4";
  return m;
}

// Returns the Name attribute of each Creature element directly under the root, in document order.
// A root-less document gives an empty list. Creature elements with no Name are skipped.
std::vector<std::string> Names(xmlDoc* doc) {
  std::vector<std::string> names;
  xmlNode* root = xmlDocGetRootElement(doc);
  for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
    std::string name;
    if (XmlNameIs(n, "Creature") && XmlGetAttr(n, name, "Name")) names.push_back(name);
  }
  return names;
}

// Counts only direct children with the given name, not deeper descendants. A null parent counts 0.
int CountNamed(xmlNode* parent, const char* name) {
  int count = 0;
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (XmlNameIs(n, name)) ++count;
  return count;
}

// Returns the first direct child with the name, or null. A null parent also gives null, so chained
// calls such as Child(Child(x, a), b) yield null at the first missing step instead of
// dereferencing it.
xmlNode* Child(xmlNode* parent, const char* name) {
  for (xmlNode* n = parent ? parent->children : nullptr; n; n = n->next)
    if (XmlNameIs(n, name)) return n;
  return nullptr;
}

// Serializes the whole document so that a before/after comparison catches any change anywhere in
// it. The explicit size keeps the copy exact rather than stopping at the first null byte. The
// buffer is owned by XmlCharsPtr, so it is released after the string is built.
std::string DocText(xmlDoc* doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc, &text, &size);
  XmlCharsPtr owned(text);
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

}  // namespace

// Builds on CreatureTest, which supplies Folder() (where archives and converted files live) and
// the recorded ui calls. Databases from Database and DatabaseOf are allocated here and handed to
// InstallCreatureDatabase; the fixture itself never deletes them.
class CreatureDatabaseTest : public CreatureTest {
 protected:
  // Uninstalling runs before the base teardown so no test leaves a database installed for the next
  // one. The last test shows that after this call LoadedCreatureSource() and CreatureDatabase are
  // both null.
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    CreatureTest::TearDown();
  }
  // The open database holding the named creatures, in order, with its list built.
  RGXMLCreatures& Database(const std::vector<std::string>& names) {
    // NewDocument gives the database an empty root before any record is added. Adding to a
    // database without a document fails with an "empty document" error, as
    // AddingToADocumentWithoutRootFails shows.
    auto* db = new RGXMLCreatures("Creatures.xml");
    db->NewDocument();
    InstallCreatureDatabase(db);
    for (const auto& name : names) {
      RGMonsterStats m = Stats(name);
      // EXPECT rather than ASSERT, so a refused name (for instance a duplicate) is reported with
      // its name while the remaining names are still added.
      EXPECT_TRUE(db->AddMonsterStats(m)) << name;
    }
    // The list is built after all adds, so it holds every name. An empty name vector still gets a
    // built list, which BuildingTheListKeepsTheCursorsCreature relies on.
    db->BuildList();
    return *db;
  }
  // The open database of the creature elements written, as a file of them reads.
  static RGXMLCreatures& DatabaseOf(const std::string& creatureElements) {
    // The text is wrapped in a "Creatures" schema document and adopted as parsed. Unlike Database,
    // this calls no BuildList.
    auto* db = new RGXMLCreatures;
    db->Adopt(ParseXmlMemory(SchemaDoc("Creatures", creatureElements)).doc);
    InstallCreatureDatabase(db);
    return *db;
  }
  // Writes "monster.res" in the test folder, the file ConvertMonsterRes reads; the tests never
  // pass it a path. Each tuple is a record name, a record type and its raw body. The path is
  // returned so a test can damage the written file.
  std::filesystem::path WriteArchive(const std::vector<std::tuple<std::string, int, std::string>>& records) {
    const auto path = Folder() / "monster.res";
    CResFile archive;
    EXPECT_TRUE(archive.Open(path, "w"));
    for (const auto& [name, type, body] : records)
      EXPECT_TRUE(archive.AddRecord(name, type, new ResBlob(body.begin(), body.end()),
                                    static_cast<std::uint32_t>(body.size()), true, 0));
    EXPECT_TRUE(archive.Save());
    return path;
  }
  // Turns the record's packed bytes into a string so it can serve as an archive body and be
  // overwritten byte by byte.
  static std::string Packed(const RGMonsterStats& m) {
    auto bytes = m.Pack();
    return std::string(bytes.begin(), bytes.end());
  }
  // Collects the text of every message box captioned "Error" among the recorded ui calls. Tests
  // clear ui.calls first when they need the count for one step only.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.calls)
      if (call.kind == "MessageBox" && call.caption == "Error") texts.push_back(call.text);
    return texts;
  }
};

// Three records go in: a creature of type 1, a type 0 record, and a creature whose size is set to
// 9. Only the first comes out, and no error is shown, so both others are dropped without a
// message.
TEST_F(CreatureDatabaseTest, ConvertingTheArchiveKeepsCreatureRecordsOnly) {
  RGMonsterStats huge = Stats("Too Big");
  huge.size = 9;
  WriteArchive({{"Wolf", 1, Packed(Stats("Wolf"))}, {"Notes", 0, "not a creature"}, {"Too Big", 1, Packed(huge)}});
  RGXMLCreatures db;
  // A successful conversion writes the named XML file into the same folder, which the test checks
  // at its end.
  ASSERT_TRUE(db.ConvertMonsterRes("Converted.xml", true));
  EXPECT_EQ(Names(db.Document()), std::vector<std::string>{"Wolf"});
  xmlNode* stats = Child(db.FindByName("Wolf"), "Creature-Stats");
  ASSERT_EQ(CountNamed(stats, "Attack"), 2);
  xmlNode* first = Child(stats, "Attack");
  std::string value;
  XmlGetAttr(first, value, "Name");
  EXPECT_EQ(value, "Bite");
  XmlGetAttr(first, value, "Other");
  EXPECT_EQ(value, "Trip");
  XmlGetAttr(first->next, value, "Name");
  EXPECT_EQ(value, "2 claws");
  EXPECT_EQ(CountNamed(stats, "Feat"), 1);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Converted.xml"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CreatureDatabaseTest, DamagedArchivesAreRefusedWithAMessage) {
  std::string unterminated = Packed(Stats("Wolf"));
  // Fills 127 bytes from byte 4 with 'A'. Per the case label, this leaves the name without its
  // end.
  std::memset(unterminated.data() + 4, 'A', 127);
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string, int, std::string>> records;
  };
  // Both records keep type 1, so each is refused for its body alone: a body of a size other than a
  // packed record, or a name that never ends.
  const Case cases[] = {
      {"body of another size", {{"Wolf", 1, "short body"}}},
      {"name without its end", {{"Wolf", 1, unterminated}}},
  };
  for (const Case& c : cases) {
    // Cleared per case so that exactly one error is counted for each damaged archive.
    ui.calls.clear();
    WriteArchive(c.records);
    RGXMLCreatures db;
    // A refused archive gives false, one error and a document with no creatures, whatever the
    // case.
    EXPECT_FALSE(db.ConvertMonsterRes("Out.xml", false)) << c.what;
    EXPECT_EQ(Errors().size(), 1u) << c.what;
    EXPECT_TRUE(Names(db.Document()).empty()) << c.what;
  }
  // A file cut short no longer opens; it is reported and left as it was.
  const auto path = WriteArchive({{"Wolf", 1, Packed(Stats("Wolf"))}});
  std::string bytes = ReadBytes(path);
  // Dropping the last 10 bytes makes the archive fail to open. The final check shows the failed
  // conversion leaves the file byte for byte as it was.
  bytes.resize(bytes.size() - 10);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ui.calls.clear();
  RGXMLCreatures db;
  EXPECT_FALSE(db.ConvertMonsterRes("Out.xml", false));
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(ReadBytes(path), bytes);
}

// With no monster.res present, conversion still succeeds. It creates the archive with no records,
// which the test expects to be exactly 24 bytes long, and yields no creatures.
TEST_F(CreatureDatabaseTest, AMissingArchiveIsCreatedEmpty) {
  RGXMLCreatures db;
  EXPECT_TRUE(db.ConvertMonsterRes("Out.xml", false));
  EXPECT_EQ(std::filesystem::file_size(Folder() / "monster.res"), 24u);
  EXPECT_TRUE(Names(db.Document()).empty());
}

// Per ReadingTheElement, the bool chooses a light reading (no race, no attacks) over the full one.
// Moving past either end fails and drops the current element.
TEST_F(CreatureDatabaseTest, CursorMoves) {
  RGXMLCreatures& db = Database({"Ant", "Bat", "Cat"});
  ASSERT_TRUE(db.SelectFirst(false));
  EXPECT_EQ(*db.GetCurrentName(), "Ant");
  EXPECT_FALSE(db.SelectPrevious(false));
  EXPECT_EQ(db.CurrentElement(), nullptr);
  ASSERT_TRUE(db.SelectByName("Cat"));
  EXPECT_FALSE(db.SelectNext(true));
  EXPECT_EQ(db.CurrentElement(), nullptr);
  // After a failed SelectNext the element is gone but the current name is kept, so the next Select
  // starts again from it.
  EXPECT_EQ(*db.GetCurrentName(), "Cat");  // the creature stays
  ASSERT_TRUE(db.SelectByName("Bat"));
  ASSERT_TRUE(db.SelectNext(true));
  EXPECT_EQ(*db.GetCurrentName(), "Cat");
  EXPECT_FALSE(db.SelectByName("Dog"));
}

TEST_F(CreatureDatabaseTest, NamesWithQuotesAreFoundAndPassed) {
  RGXMLCreatures& db = Database({"Ant", "Hell's \"Hound\"", "Cat"});
  // A name holding both quote characters is found and still serves as the start for next and
  // previous.
  ASSERT_TRUE(db.SelectByName("Hell's \"Hound\""));
  ASSERT_TRUE(db.SelectNext(false));
  EXPECT_EQ(*db.GetCurrentName(), "Cat");
  ASSERT_TRUE(db.SelectPrevious(false));
  EXPECT_EQ(*db.GetCurrentName(), "Hell's \"Hound\"");
  // The quote-and-condition text is matched as a literal name and finds nothing; it is not read as
  // a condition that would match every creature.
  EXPECT_EQ(db.FindByName("x' or '1'='1"), nullptr);
}

// Two creatures differ only in case. An exact spelling wins; otherwise the first match in the
// document is returned.
TEST_F(CreatureDatabaseTest, NamesAreFoundWithoutRegardToCaseTheExactSpellingFirst) {
  RGXMLCreatures* db = &DatabaseOf("<vmxml:Creature Name=\"wolf\"/><vmxml:Creature Name=\"Wolf\"/>"
                                    "<vmxml:Creature Name=\"Bat\"/>");
  const std::vector<std::string> names = Names(db->Document());
  ASSERT_EQ(names.size(), 3u);
  xmlNode* lower = xmlFirstElementChild(xmlDocGetRootElement(db->Document()));
  xmlNode* upper = xmlNextElementSibling(lower);
  EXPECT_EQ(db->FindByName("wolf"), lower);
  EXPECT_EQ(db->FindByName("Wolf"), upper);
  EXPECT_EQ(db->FindByName("WOLF"), lower);  // no exact spelling: the first in the file
  // A case-insensitive selection reports the name as stored ("Bat"), not as asked.
  ASSERT_TRUE(db->SelectByName("bAT"));
  EXPECT_EQ(*db->GetCurrentName(), "Bat");
  // Next and previous start from the creature the current name finds.
  ASSERT_TRUE(db->SelectByName("Wolf"));
  // Selecting "Wolf" lands on the second element. Next from there is Bat, previous twice walks
  // back through "Wolf" to "wolf", so stepping follows document order from the exact match.
  ASSERT_TRUE(db->SelectNext(false));
  EXPECT_EQ(*db->GetCurrentName(), "Bat");
  ASSERT_TRUE(db->SelectPrevious(false));
  EXPECT_EQ(*db->GetCurrentName(), "Wolf");
  ASSERT_TRUE(db->SelectPrevious(false));
  EXPECT_EQ(*db->GetCurrentName(), "wolf");
}

// Lookups answer for the document as it is after every edit: a renamed, deleted,
// added or replaced creature is found under its new name only.
TEST_F(CreatureDatabaseTest, LookupsFollowEveryEditOfTheDocument) {
  RGXMLCreatures& db = Database({"Ant", "Bat", "Cat"});
  ASSERT_TRUE(db.SelectByName("Bat"));
  // A rename sets both the stats name and the race name, and changed = 1 so CommitCurrent writes
  // the creature back.
  db.CurrentCreature()->stats->name = "Bird";
  db.CurrentCreature()->race->Name = "Bird";
  db.CurrentCreature()->changed = 1;
  db.CommitCurrent();
  // After the commit the old name finds nothing. The new one is found case-insensitively and is
  // the current element.
  EXPECT_EQ(db.FindByName("Bat"), nullptr);
  ASSERT_NE(db.FindByName("bird"), nullptr);
  EXPECT_EQ(db.FindByName("bird"), db.CurrentElement());
  ASSERT_TRUE(db.SelectNext(false));
  EXPECT_EQ(*db.GetCurrentName(), "Cat");

  ASSERT_TRUE(db.SelectByName("Bird"));
  // Bird sits between Ant and Cat, so deletion moves the cursor to the previous creature, Ant, as
  // DeletingPicksANeighbour also checks.
  ASSERT_EQ(db.DeleteCurrent(), 1);
  EXPECT_EQ(db.FindByName("Bird"), nullptr);
  EXPECT_EQ(*db.GetCurrentName(), "Ant");
  ASSERT_TRUE(db.SelectNext(false));
  EXPECT_EQ(*db.GetCurrentName(), "Cat");

  // The new creature is stored as "New Monster" and found by a lowercase spelling.
  ASSERT_EQ(db.NewCreature(), 1);
  EXPECT_EQ(db.FindByName("new monster"), db.CurrentElement());
  RGMonsterStats dog = Stats("Dog");
  ASSERT_TRUE(db.AddMonsterStats(dog));
  // A second add of the same name is refused. New creatures are appended after the existing ones
  // in the resulting order.
  EXPECT_FALSE(db.AddMonsterStats(dog));
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Cat", "New Monster", "Dog"}));

  // Adopting a replacement document drops every name of the old one; lookups answer from the new
  // document at once.
  db.Adopt(ParseXmlMemory(SchemaDoc("Creatures", "<vmxml:Creature Name=\"Eel\"/>")).doc);
  EXPECT_EQ(db.FindByName("Ant"), nullptr);
  EXPECT_EQ(db.FindByName("Eel"), xmlFirstElementChild(xmlDocGetRootElement(db.Document())));
}

// What a creature written back holds reaches the light list the pickers
// filter, as a new reading of the file would give it: a creature made a
// celestial one shows its new challenge rating and the template in its feats.
TEST_F(CreatureDatabaseTest, TheLightListFollowsTheCreatureWrittenBack) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  ASSERT_TRUE(db.SelectByName("Bat"));
  // The creature is given a new challenge rating, the template among its feats and an augmented
  // type, then committed.
  RGCreature& bat = *db.CurrentCreature();
  bat.stats->challengeRating = 9;
  bat.feats = RGStrings{"Alertness", "Celestial Creature"};
  bat.augmentedType = "Animal";
  bat.changed = 1;
  db.CommitCurrent();
  // The list entry shows the committed values without a rebuild. BuildList afterwards reads the
  // same values back from the document.
  const RGCreature& listed = *db.List()->At(db.List()->FindByName("Bat"));
  EXPECT_EQ(listed.stats->challengeRating, 9);
  EXPECT_EQ(listed.feats, (RGStrings{"Alertness", "Celestial Creature"}));
  EXPECT_EQ(listed.augmentedType, "Animal");
  db.BuildList();
  const RGCreature& read = *db.List()->At(db.List()->FindByName("Bat"));
  EXPECT_EQ(read.stats->challengeRating, 9);
  EXPECT_EQ(read.feats, (RGStrings{"Alertness", "Celestial Creature"}));
}

TEST_F(CreatureDatabaseTest, DeletingPicksANeighbour) {
  struct Case {
    const char* deleted;
    const char* current;
  };
  // Each case pairs the deleted name with the expected new current creature. The first deleted
  // moves to the next one; the last and the middle move to the previous one.
  for (const Case& c : {Case{"Ant", "Bat"}, Case{"Cat", "Bat"}, Case{"Bat", "Ant"}}) {
    RGXMLCreatures& db = Database({"Ant", "Bat", "Cat"});
    ASSERT_TRUE(db.SelectByName(c.deleted));
    ASSERT_EQ(db.DeleteCurrent(), 1) << c.deleted;
    EXPECT_EQ(*db.GetCurrentName(), c.current) << c.deleted;
    // Deletion removes the creature from both the list (FindByName gives -1) and the document.
    EXPECT_EQ(db.List()->Count(), 2);
    EXPECT_EQ(db.List()->FindByName(c.deleted), -1);
    EXPECT_EQ(Names(db.Document()).size(), 2u);
  }
  RGXMLCreatures& only = Database({"Ant"});
  ASSERT_TRUE(only.SelectByName("Ant"));
  // The only creature cannot be deleted: DeleteCurrent returns 0 and the document keeps it.
  EXPECT_EQ(only.DeleteCurrent(), 0);
  EXPECT_EQ(Names(only.Document()), std::vector<std::string>{"Ant"});
}

// A new creature leaves the one in hand as it was edited: a new creature
// named and given a type is kept under its name, and the next new one is a
// creature of its own.
TEST_F(CreatureDatabaseTest, ANewCreatureKeepsTheEditsOfTheOneInHand) {
  RGXMLCreatures& db = Database({"Ant"});
  ASSERT_EQ(db.NewCreature(), 1);
  RGCreature& first = *db.CurrentCreature();
  first.stats->name = "Marsh Fiend";
  first.race->Name = "Marsh Fiend";
  // The list entry still named "New Monster" is renamed as well, so the list matches the creature
  // in hand.
  db.List()->At(db.List()->FindByName("New Monster"))->stats->name = "Marsh Fiend";
  first.stats->creatureType = 12;  // Outsider
  first.changed = 1;
  // The second NewCreature writes the edited creature in hand to the document under its new name
  // before adding another "New Monster".
  ASSERT_EQ(db.NewCreature(), 1);
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Marsh Fiend", "New Monster"}));
  EXPECT_EQ(*db.GetCurrentName(), "New Monster");
  ASSERT_TRUE(db.SelectByName("Marsh Fiend"));
  // Reselecting shows the creature type set before the second NewCreature was kept.
  EXPECT_EQ(db.CurrentCreature()->stats->creatureType, 12);
}

// A creature made from scratch is counted by its character before it is named:
// its race is its own, of its name. A humanoid of 8 HD has base attack
// 3/4 x 8 = +6; so has one kept by an earlier version under the race "new
// race", of which a character counts nothing.
TEST_F(CreatureDatabaseTest, ANewCreaturesCharacterCountsItsHitDiceBeforeItIsNamed) {
  RGXMLCreatures& db = Database({"Ant"});
  ASSERT_EQ(db.NewCreature(), 1);
  RGCreature& made = *db.CurrentCreature();
  // A new creature's race carries the creature's own name.
  EXPECT_EQ(made.race->Name, "New Monster");
  ASSERT_TRUE(made.BuildCharacter(false));
  // The hit dice are set once. Each race name below must give the same base attack: 3/4 of 8 HD is
  // +6.
  ASSERT_TRUE(SetCreatureHitDice(made, 8 + 2));
  for (const char* race : {"New Monster", "new race"}) {
    SCOPED_TRACE(race);
    made.race->Name = race;
    ASSERT_TRUE(made.BuildCharacter(false));
    EXPECT_EQ(made.characterPtr->GetBaseAttack(), 6);
    // Building the character must not rename the stored race, whichever name it held.
    EXPECT_EQ(made.race->Name, race) << "the record's race stays as held";
  }
}

TEST_F(CreatureDatabaseTest, NewAndCopiedCreaturesAreNotDoubled) {
  RGXMLCreatures& db = Database({"Ant"});
  ASSERT_EQ(db.NewCreature(), 1);
  // A second NewCreature while "New Monster" is held adds no second one; the document still has a
  // single "New Monster".
  ASSERT_EQ(db.NewCreature(), 1);
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "New Monster"}));
  EXPECT_EQ(*db.GetCurrentName(), "New Monster");
  ASSERT_EQ(db.CurrentCreature()->abilities.size(), 6u);
  // A creature made from scratch gets six ability scores; the one at index 3 is 11.
  EXPECT_EQ(db.CurrentCreature()->abilities[3], 11);

  // Every copy keeps a name of its own, so that none replaces another in the
  // file: a copy of the original, a copy of that copy, another of the original.
  ASSERT_TRUE(db.SelectByName("Ant"));
  // The first copy of Ant is "Ant 2". The copy of that copy strips the number, finds 2 taken and
  // takes "Ant 3". A further copy of Ant gets "Ant 4".
  ASSERT_EQ(db.CopyCurrent(), 1);
  ASSERT_EQ(db.CopyCurrent(), 1);
  ASSERT_TRUE(db.SelectByName("Ant"));
  ASSERT_EQ(db.CopyCurrent(), 1);
  const std::vector<std::string> all{"Ant", "New Monster", "Ant 2", "Ant 3", "Ant 4"};
  EXPECT_EQ(Names(db.Document()), all);
  RGStrings listed;
  db.GetNames(listed);
  // GetNames lists the same names in the same order as the document.
  EXPECT_EQ(listed.Items, all);
  EXPECT_EQ(*db.GetCurrentName(), "Ant 4");
  // The copy's race is renamed with it, and every listed creature has its element, as
  // ListedButNotWritten reports none.
  EXPECT_EQ(db.GetCurrentRace()->Name, "Ant 4");
  EXPECT_TRUE(db.ListedButNotWritten().empty());
}

TEST_F(CreatureDatabaseTest, ACopysNameIsOneNoCreatureHas) {
  // Names already taken include "wolf 2" in another case, a numbered name and a name that is only
  // a number.
  RGXMLCreatures& db = Database({"Wolf", "wolf 2", "Hydra 5", "12"});
  struct Case {
    std::string original, copy;
  };
  // Worked cases: "Wolf" skips "wolf 2" because names compare without case, giving "Wolf 3".
  // "Hydra 5" drops its number and takes the lowest free one, 2. "12" is kept whole. An empty name
  // becomes "Copied Creature 2".
  for (const Case& c : {Case{"Wolf", "Wolf 3"}, Case{"Hydra 5", "Hydra 2"}, Case{"12", "12 2"},
                        Case{"Ogre", "Ogre 2"}, Case{"", "Copied Creature 2"}})
    EXPECT_EQ(db.CopyName(c.original), c.copy) << c.original;
  // A name at the field's full length gives up its end to the number.
  const std::string copy = db.CopyName(std::string(126, 'x'));
  // 126 x's plus " 2" would be 128 characters. Two x's are dropped so the copy stays 126 long.
  EXPECT_EQ(copy, std::string(124, 'x') + " 2");
}

TEST_F(CreatureDatabaseTest, ListEntriesTheFileDoesNotHoldAreNamed) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  EXPECT_TRUE(db.ListedButNotWritten().empty());
  ASSERT_TRUE(db.SelectByName("Bat"));
  // Listed twice over one element, and listed without any.
  db.List()->Add(*db.CurrentCreature());
  db.CurrentCreature()->stats->name = "Cat";
  db.List()->Add(*db.CurrentCreature());
  EXPECT_EQ(db.ListedButNotWritten(), (std::vector<std::string>{"Bat", "Cat"}));
}

TEST_F(CreatureDatabaseTest, WritingPlacesTheCreatureByName) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  ASSERT_TRUE(db.SelectByName("Ant"));
  db.CurrentCreature()->stats->name = "Zebra";
  // Clearing the element makes the write add a new "Zebra" element rather than replace Ant's, so
  // Ant stays in the document.
  db.ClearCurrentElement();
  xmlNode* root = xmlDocGetRootElement(db.Document());
  db.WriteCreature(FindSchemaNamespace(db.Document()), root, false);
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Bat", "Zebra"}));
  ASSERT_TRUE(db.SelectByName("Bat"));
  db.CurrentCreature()->stats->speed = "90 ft.";
  db.CurrentCreature()->changed = 1;
  // Committing an edit of Bat rewrites it in place: the order stays Ant, Bat, Zebra and the new
  // speed reads back.
  db.CommitCurrent();
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Bat", "Zebra"}));
  ASSERT_TRUE(db.SelectByName("Bat"));
  EXPECT_EQ(db.CurrentCreature()->stats->speed, "90 ft.");
}

TEST_F(CreatureDatabaseTest, ACopyIntoAnEncounterLeavesTheDatabaseAlone) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  ASSERT_TRUE(db.SelectByName("Bat"));
  const std::string before = DocText(db.Document());
  NewSchemaDoc encounter("Encounters");
  xmlNode* monster = XmlAddChild(encounter.root, encounter.ns, "Monster");
  // The true argument writes the current creature under another document's Monster node. The
  // database's own document must stay byte-identical, and its cursor must stay on Bat.
  db.WriteCreature(encounter.ns, monster, true);
  EXPECT_EQ(DocText(db.Document()), before);
  EXPECT_EQ(CountNamed(monster, "Creature"), 1);
  EXPECT_EQ(db.CurrentElement(), db.FindByName("Bat"));
}

// A rolled monster line written through the open database carries its creature's
// whole element, as the database itself holds it, and leaves the database alone.
TEST_F(CreatureDatabaseTest, ARolledMonsterLineCarriesItsWholeCreature) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  MonsterData line;
  line.name = "Bat";
  // number = 2 gives two Hit-Points elements in either mode. Only the rolled mode embeds the
  // Creature element.
  line.number = 2;
  for (bool rolled : {false, true}) {
    SCOPED_TRACE(rolled);
    NewSchemaDoc encounter("Encounters");
    gXmlConfig.WriteMonster(line, encounter.ns, encounter.root, rolled);
    xmlNode* monster = Child(encounter.root, "Monster");
    EXPECT_EQ(CountNamed(monster, "Hit-Points"), 2);
    ASSERT_EQ(CountNamed(monster, "Creature"), rolled ? 1 : 0);
    if (!rolled) continue;
    xmlNode* creature = Child(monster, "Creature");
    std::string name;
    XmlGetAttr(creature, name, "Name");
    EXPECT_EQ(name, "Bat");
    EXPECT_NE(Child(creature, "Creature-Stats"), nullptr);
    EXPECT_NE(Child(creature, "Race"), nullptr);
    // The element is the one the database writes for the creature itself.
    ASSERT_TRUE(db.SelectByName("Bat"));
    // Committing with changed = 1 rewrites Bat's element, so the embedded copy is compared with
    // the form the database itself writes now.
    db.CurrentCreature()->changed = 1;
    db.CommitCurrent();
    xmlBuffer* embedded = xmlBufferCreate();
    xmlBuffer* own = xmlBufferCreate();
    xmlNodeDump(embedded, encounter.doc.get(), creature, 0, 0);
    xmlNodeDump(own, db.Document(), db.FindByName("Bat"), 0, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlBufferContent(embedded))),
              std::string(reinterpret_cast<const char*>(xmlBufferContent(own))));
    // Both buffers come from xmlBufferCreate and are freed here.
    xmlBufferFree(embedded);
    xmlBufferFree(own);
  }
  EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Bat"}));
}

TEST_F(CreatureDatabaseTest, MergingAddsNewCreaturesAndOverwritesOnlyWhenAsked) {
  for (bool overwrite : {false, true}) {
    RGXMLCreatures& db = Database({"Ant", "Bat"});
    RGXMLCreatures other;
    other.NewDocument();
    // The other database holds Bat too, with a different speed, between two new names.
    for (const char* name : {"Cat", "Bat", "Dog"}) {
      RGMonsterStats m = Stats(name);
      m.speed = "5 ft.";
      ASSERT_TRUE(other.AddMonsterStats(m));
    }
    // New names are appended after the existing ones and reach the list (4 entries). Existing Bat
    // keeps its place and takes the other's speed only when overwrite is true.
    ASSERT_EQ(db.MergeFrom(other, overwrite), 1);
    EXPECT_EQ(Names(db.Document()), (std::vector<std::string>{"Ant", "Bat", "Cat", "Dog"}));
    EXPECT_EQ(db.List()->Count(), 4);
    ASSERT_TRUE(db.SelectByName("Bat"));
    EXPECT_EQ(db.CurrentCreature()->stats->speed, overwrite ? "5 ft." : "40 ft.");
  }
}

TEST_F(CreatureDatabaseTest, ExportingSkipsNamesNoLongerHeld) {
  RGXMLCreatures& db = Database({"Ant", "Bat", "Cat"});
  RGXMLCreatures target;
  xmlNode* bat = db.FindByName("Bat");
  // Bat's node is unlinked and freed straight from libxml2, behind the database.
  xmlUnlinkNode(bat);
  xmlFreeNode(bat);
  // A document edited behind the database's back is handed to it again.
  db.Adopt(db.Release());
  // Names are requested in lowercase. The missing one is skipped; the target gets Ant and Cat in
  // that order and a list of 2.
  EXPECT_EQ(db.ExportSelected(target, RGStrings{"cat", "bat", "ant"}), 1);
  EXPECT_EQ(Names(target.Document()), (std::vector<std::string>{"Ant", "Cat"}));
  EXPECT_EQ(target.List()->Count(), 2);
}

TEST_F(CreatureDatabaseTest, WithoutAListNothingChanges) {
  RGXMLCreatures db;
  db.NewDocument();
  RGStrings names;
  // With a document but no built list, each call refuses: -1 from GetNames and ExportSelected, 0
  // from the others.
  EXPECT_EQ(db.GetNames(names), -1);
  EXPECT_EQ(db.NewCreature(), 0);
  EXPECT_EQ(db.CopyCurrent(), 0);
  EXPECT_EQ(db.DeleteCurrent(), 0);
  RGXMLCreatures other;
  EXPECT_EQ(db.MergeFrom(other, true), 0);
  EXPECT_EQ(db.ExportSelected(other, names), -1);
}

TEST_F(CreatureDatabaseTest, BuildingTheListKeepsTheCursorsCreature) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  ASSERT_TRUE(db.SelectByName("Ant"));
  const RGCreature* ant = db.CurrentCreature();
  // Rebuilding returns the count and keeps the cursor on the same creature object.
  EXPECT_EQ(db.BuildList(), 2);
  EXPECT_EQ(db.CurrentCreature(), ant);
  RGXMLCreatures& empty = Database({});
  EXPECT_EQ(empty.BuildList(), 0);
  // An empty list still reserves room for at least 500 entries.
  EXPECT_GE(empty.List()->Capacity(), 500u);
}

TEST_F(CreatureDatabaseTest, AddingToADocumentWithoutRootFails) {
  RGXMLCreatures db;
  RGMonsterStats m = Stats("Ant");
  // A database that never got a document refuses the add and shows exactly this error text.
  EXPECT_FALSE(db.AddMonsterStats(m));
  EXPECT_EQ(Errors(), std::vector<std::string>{"empty document\n"});
  RGXMLCreatures& open = Database({"Ant"});
  // Here the document exists, but "Ant" is already held, so the add is refused as a duplicate.
  EXPECT_FALSE(open.AddMonsterStats(m));  // the name is taken
}

TEST_F(CreatureDatabaseTest, ReadingTheElement) {
  const std::string creature =
      "<vmxml:Creature Name=\"Wolf\" Source=\"Woods\"><vmxml:CR>6</vmxml:CR>"
      "<vmxml:Climate-Terrain Name=\"Forest\" Climate=\"No\" Land=\"Yes\"/>"
      "<vmxml:Type>Animal</vmxml:Type><vmxml:Sub-Type>Pack</vmxml:Sub-Type>"
      "<vmxml:Level-Adjustment Value=\"2\"/>"
      "<vmxml:Creature-Stats><vmxml:Hit-Dice NumHitDice=\"2\" SizeHitDice=\"8\" HP-Bonus=\"4\"/>"
      "<vmxml:Size>Medium-size</vmxml:Size>"
      "<vmxml:Treasure Money=\"x\" Goods=\"-1\"/>"
      "<vmxml:Ability-Scores><vmxml:Strength>13</vmxml:Strength><vmxml:Stat Name=\"Wisdom\" Value=\"12\"/>"
      "<vmxml:Luck>3</vmxml:Luck></vmxml:Ability-Scores>"
      "<vmxml:Saves><vmxml:Save Name=\"Reflex\">5</vmxml:Save></vmxml:Saves>"
      "<vmxml:Attack Name=\"Bite\" Bonus=\"3\" NumDice=\"1\" SizeDice=\"6\" Modifier=\"1\" Primary=\"Yes\"/>"
      "<vmxml:Attack Name=\"Bite\" Bonus=\"9\"/>"
      "<vmxml:Alignments Always=\"Yes\"><vmxml:Alignment>Neutral</vmxml:Alignment>"
      "<vmxml:Alignment>neutral</vmxml:Alignment></vmxml:Alignments>"
      "</vmxml:Creature-Stats><vmxml:Race Name=\"Wolf\"/></vmxml:Creature>";
  RGXMLCreatures* db = &DatabaseOf(creature);
  ASSERT_TRUE(db->SelectFirst(false));
  const RGCreature& full = *db->CurrentCreature();
  // Full reading: Money="x" is not a number and leaves nothing, while Goods="-1" becomes the goods
  // factor.
  EXPECT_EQ(full.stats->hitDiceCode, 4);
  EXPECT_EQ(full.stats->goodsFactor, -1);
  // Scores are read from a named element (Strength) or a Stat with Name and Value (Wisdom, index
  // 4). The unknown Luck is ignored, and scores not given are -1.
  EXPECT_EQ(full.abilities, (std::vector<int>{13, -1, -1, -1, 12, -1}));
  // Only Reflex is given, so it fills index 1 and the other saves are -1.
  EXPECT_EQ(full.saves, (std::vector<int>{-1, 5, -1}));
  // The second attack repeats the name Bite and is dropped. The first builds "Bite +3 melee
  // (1d6+1)" from its bonus, dice and modifier.
  ASSERT_EQ(full.attacks.Count(), 1);
  EXPECT_EQ(full.attacks.Items[0].bonus, 3);
  EXPECT_EQ(full.attackString, "Bite +3 melee (1d6+1)");
  // "Neutral" and "neutral" count as one alignment, and Always="Yes" sets always to 1.
  EXPECT_EQ(full.alignments.texts.Count(), 1);
  EXPECT_EQ(full.alignments.always, 1);
  ASSERT_NE(full.race, nullptr);

  // The light reading has no race and no attacks and keeps the default hit-dice code. It still
  // reads the CR, source, type (Animal as 1), sub-type, level adjustment and climates.
  ASSERT_TRUE(db->SelectFirst(true));
  const RGCreature& light = *db->CurrentCreature();
  EXPECT_EQ(light.race, nullptr);
  EXPECT_EQ(light.stats->challengeRating, 6);
  EXPECT_EQ(light.stats->source, "Woods");
  EXPECT_EQ(light.stats->creatureType, 1);
  EXPECT_EQ(light.subType, "Pack");
  EXPECT_EQ(light.levelAdjustment, 2);
  EXPECT_TRUE(light.climates.Has("Forest"));
  EXPECT_EQ(light.stats->hitDiceCode, RGMonsterStats().hitDiceCode);
  EXPECT_TRUE(light.attacks.Empty());
}

// The first alignment a creature lists is its own, which its character takes
// (templates for good or evil creatures ask after it); a creature listing none
// keeps the record's neutral.
TEST_F(CreatureDatabaseTest, TheFirstAlignmentListedIsTheCreaturesOwn) {
  const std::string creatures =
      "<vmxml:Creature Name=\"Ogre\"><vmxml:Creature-Stats>"
      "<vmxml:Alignments Usually=\"Yes\"><vmxml:Alignment Abbrev=\"CE\">Chaotic Evil</vmxml:Alignment>"
      "<vmxml:Alignment>Lawful Evil</vmxml:Alignment></vmxml:Alignments>"
      "</vmxml:Creature-Stats><vmxml:Race Name=\"Ogre\"/></vmxml:Creature>"
      "<vmxml:Creature Name=\"Blob\"><vmxml:Creature-Stats/><vmxml:Race Name=\"Blob\"/></vmxml:Creature>";
  RGXMLCreatures* db = &DatabaseOf(creatures);
  ASSERT_TRUE(db->SelectByName("Ogre"));
  RGCreature& ogre = *db->CurrentCreature();
  // Ogre's first listed alignment, Chaotic Evil, gives 8 both on the record and on the built
  // character. Blob lists none and keeps 4.
  EXPECT_EQ(ogre.stats->alignment, 8);
  ASSERT_EQ(ogre.BuildCharacter(false), 1);
  EXPECT_EQ(ogre.characterPtr->Alignment, 8);
  ASSERT_TRUE(db->SelectByName("Blob"));
  EXPECT_EQ(db->CurrentCreature()->stats->alignment, 4);
}

TEST_F(CreatureDatabaseTest, ASizeWordSpelledOtherwiseIsReadByItsFirstLetter) {
  const std::pair<const char*, int> cases[] = {
      {"Medium-size", 4}, {"Medium", 4}, {"huge", 6}, {"Colossal+", 9}, {"", -1}};
  for (const auto& [word, size] : cases) {
    const std::string creature =
        std::string("<vmxml:Creature Name=\"Wolf\"><vmxml:Creature-Stats><vmxml:Size>") + word +
        "</vmxml:Size></vmxml:Creature-Stats><vmxml:Race Name=\"Wolf\"/></vmxml:Creature>";
    RGXMLCreatures* db = &DatabaseOf(creature);
    ASSERT_TRUE(db->SelectFirst(false)) << word;
    EXPECT_EQ(db->CurrentCreature()->stats->size, size) << word;
  }
}

TEST_F(CreatureDatabaseTest, AWrittenCreatureReadsBack) {
  RGXMLCreatures& db = Database({"Wolf"});
  ASSERT_TRUE(db.SelectByName("Wolf"));
  RGCreature& wolf = *db.CurrentCreature();
  wolf.attacks.Items = {Attack("Bite", 3, 1, 1, 6, 1, true)};
  wolf.alignments.texts = RGStrings{"Neutral"};
  wolf.feats = RGStrings{"Track"};
  wolf.changed = 1;
  db.CommitCurrent();
  // The Alignment element written for "Neutral" carries the abbreviation "N".
  xmlNode* alignment = Child(Child(Child(db.FindByName("Wolf"), "Creature-Stats"), "Alignments"), "Alignment");
  std::string abbrev;
  XmlGetAttr(alignment, abbrev, "Abbrev");
  EXPECT_EQ(abbrev, "N");
  ASSERT_TRUE(db.SelectByName("Wolf"));
  const RGCreature& again = *db.CurrentCreature();
  // Attacks and feats read back as written, and the speed not edited is unchanged.
  EXPECT_EQ(again.attacks.Items, (std::vector<RGCreatureAttack>{Attack("Bite", 3, 1, 1, 6, 1, true)}));
  EXPECT_EQ(again.feats.Items, std::vector<std::string>{"Track"});
  EXPECT_EQ(again.stats->speed, "40 ft.");
}

// How an attack is wielded where its figures need it (a longsword in both
// hands, a composite bow's Strength rating) is written with the attack and read
// back; an attack of an earlier file, without them, reads as before, and a
// damaged rating is held to a Strength's.
TEST_F(CreatureDatabaseTest, HowAnAttackIsWieldedIsKeptInTheFile) {
  RGXMLCreatures& db = Database({"Centaur"});
  ASSERT_TRUE(db.SelectByName("Centaur"));
  RGCreature& centaur = *db.CurrentCreature();
  RGCreatureAttack sword = Attack("Longsword", 7, 1, 2, 6, 6, true);
  sword.hands = AttackHands::Two;
  // The bow is ranged and takes a Strength rating of 4. The sword is wielded in two hands. The
  // hoof has neither.
  RGCreatureAttack bow = Attack("Composite Longbow", 5, 1, 2, 6, 4, true, "Plural", "ranged");
  bow.mighty = 4;
  const RGCreatureAttack hoof = Attack("Hoof", 3, 2, 1, 6, 2, false);
  centaur.attacks.Items = {sword, bow, hoof};
  centaur.changed = 1;
  db.CommitCurrent();
  xmlNode* stats = Child(db.FindByName("Centaur"), "Creature-Stats");
  std::vector<std::pair<std::string, std::string>> written;
  for (xmlNode* n = stats->children; n; n = n->next) {
    if (!XmlNameIs(n, "Attack")) continue;
    std::string hands, mighty;  // empty where not written
    XmlGetAttr(n, hands, "Hands");
    XmlGetAttr(n, mighty, "Mighty");
    written.emplace_back(hands, mighty);
  }
  // Hands is written only for the sword and Mighty only for the bow; the hoof gets neither
  // attribute.
  EXPECT_EQ(written, (std::vector<std::pair<std::string, std::string>>{{"Two", ""}, {"", "4"}, {"", ""}}));
  ASSERT_TRUE(db.SelectByName("Centaur"));
  EXPECT_EQ(db.CurrentCreature()->attacks.Items, (std::vector<RGCreatureAttack>{sword, bow, hoof}));

  // The Club attack has neither attribute. The Rock attack has a Hands value outside the known
  // ones and a rating far above any Strength.
  const std::string earlier =
      "<vmxml:Creature Name=\"Ogre\"><vmxml:Creature-Stats>"
      "<vmxml:Attack Name=\"Club\" Bonus=\"8\" NumDice=\"2\" SizeDice=\"6\" Modifier=\"7\" Primary=\"Yes\"/>"
      "<vmxml:Attack Name=\"Rock\" Hands=\"Three\" Mighty=\"99999\" Primary=\"Yes\"/>"
      "</vmxml:Creature-Stats><vmxml:Race Name=\"Ogre\"/></vmxml:Creature>";
  RGXMLCreatures& old = DatabaseOf(earlier);
  ASSERT_TRUE(old.SelectFirst(false));
  const std::vector<RGCreatureAttack>& read = old.CurrentCreature()->attacks.Items;
  ASSERT_EQ(read.size(), 2u);
  // Missing or unknown Hands read as ByWeapon. A missing rating reads -1, and 99999 is held to
  // 1000.
  EXPECT_EQ(read[0].hands, AttackHands::ByWeapon);
  EXPECT_EQ(read[0].mighty, -1);
  EXPECT_EQ(read[1].hands, AttackHands::ByWeapon);
  EXPECT_EQ(read[1].mighty, 1000);
}

TEST_F(CreatureDatabaseTest, DamageReductionNamesThatAreNoElementNamesAreLeftOut) {
  // "Cold Iron" contains a space and so cannot be an XML element name.
  gConfigData->DamageCategories = RGStrings{"Magic", "Cold Iron"};
  RGXMLCreatures& db = Database({"Golem"});
  ASSERT_TRUE(db.SelectByName("Golem"));
  for (const char* category : {"Magic", "Cold Iron"}) {
    RGAffect dr(category);
    dr.Type = kAffectDamageReduction;
    dr.Value = 5;
    dr.StackAs = "Standard";
    db.CurrentCreature()->race->Affects.Add(dr);
  }
  db.CurrentCreature()->changed = 1;
  db.CommitCurrent();
  xmlNode* dr = Child(Child(db.FindByName("Golem"), "Creature-Stats"), "Damage-Reduction");
  ASSERT_NE(dr, nullptr);
  // Only the Magic element is written, with the value 5 as its text. Cold Iron is left out without
  // failing the commit.
  EXPECT_EQ(XmlNodeText(Child(dr, "Magic")), "5");
  EXPECT_EQ(CountNamed(dr, "Cold Iron"), 0);
}

// The field is what the creature's affects give by the configured categories.
// The figure the file gave stays only where the rules cannot compute it: no
// affect holds it (a file written by hand), or its affect names a category the
// configuration lacks. An affect taken away takes its figure with it.
TEST_F(CreatureDatabaseTest, ADamageReductionFigureTheRulesCannotComputeIsKept) {
  const struct {
    const char* inFile;
    // The race affect's value on "magic"; 0 adds none.
    int affect;  // the race's "Damage Reduction" on "magic", 0 for none
    std::vector<std::string> categories;
    bool affectRemoved;  // after reading, before writing back
    const char* written;
  } cases[] = {
      {"5/magic", 0, {"magic"}, false, "5/magic"},
      {"5/magic", 10, {"magic"}, false, "10/magic"},
      {"10/magic", 10, {}, false, "10/magic"},
      {"10/magic", 10, {"silver"}, false, "10/magic"},
      {"10/magic", 10, {"magic"}, true, "None"},
      {"None", 0, {"magic"}, false, "None"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inFile << " " << c.affect << " " << c.categories.size() << c.affectRemoved);
    // Each case starts from a fresh database. The first commit writes the field from the affect.
    // The String attribute is then overwritten by hand, and the configured categories are swapped
    // before the creature is read again.
    RGXMLCreatures& db = Database({"Golem"});
    ASSERT_TRUE(db.SelectByName("Golem"));
    if (c.affect) {
      RGAffect dr("magic");
      dr.Type = kAffectDamageReduction;
      dr.Value = c.affect;
      dr.StackAs = "Standard";
      db.CurrentCreature()->race->Affects.Add(dr);
    }
    db.CurrentCreature()->MarkEdited();
    db.CommitCurrent();
    auto field = [&db] { return Child(Child(db.FindByName("Golem"), "Creature-Stats"), "Damage-Reduction"); };
    xmlSetProp(field(), XmlChars("String"), XmlChars(c.inFile));
    // Later cases: with affect 10 and "magic" configured, the figure is computed as "10/magic",
    // replacing the hand-written 5. With no categories, or only "silver", the file's figure stays.
    // Removing the affect gives "None".
    gConfigData->DamageCategories.Items = c.categories;

    // Reselecting reads the creature back from the edited element, so the commit below sees the
    // hand-written figure.
    ASSERT_TRUE(db.SelectByName("Golem"));
    RGCreature& golem = *db.CurrentCreature();
    if (c.affectRemoved) {
      std::erase_if(golem.race->Affects.Items, [](const RGAffect& a) { return a.Type == kAffectDamageReduction; });
      golem.MarkEdited();
    }
    golem.changed = 1;
    db.CommitCurrent();
    std::string written;
    XmlGetAttr(field(), written, "String");
    EXPECT_EQ(written, c.written);
  }
}

TEST_F(CreatureDatabaseTest, TheOpenDatabaseIsTheSourceEncountersAndCharactersUse) {
  RGXMLCreatures& db = Database({"Ant", "Bat"});
  // The installed database's Lookup() is the source that encounters and characters reach through
  // LoadedCreatureSource.
  ICreatureSource* source = LoadedCreatureSource();
  ASSERT_EQ(source, &db.Lookup());
  ASSERT_TRUE(source->SelectByName("Bat"));
  ASSERT_NE(source->CurrentRecord(), nullptr);
  EXPECT_EQ(source->CurrentRecord()->name, "Bat");
  ASSERT_NE(source->GetCurrentRace(), nullptr);
  EXPECT_EQ(source->GetCurrentRace()->Name, "Bat");
  // For Bat, the built character facts give special qualities of "None".
  const CreatureCharacterFacts facts = source->BuildCurrentCharacter();
  EXPECT_EQ(facts.specialQualities, "None");
  // With no window to show, picking a monster returns false, as a Cancel would.
  EXPECT_FALSE(source->PickMonster(nullptr, "Monster Selection", nullptr, false, "Ant"));  // no window: Cancel
  InstallCreatureDatabase(nullptr);
  EXPECT_EQ(LoadedCreatureSource(), nullptr);
  EXPECT_EQ(CreatureDatabase, nullptr);
}
