/*
 * Tests domain records, their list, the domain picks stored with a deity, and the configuration's
 * domain lookups. Round trips write with WriteText and read back through a TaggedReader, after the
 * test itself reads off the opening list tag. ReadText consumes up to and including the closing
 * tag, or the first line it does not recognise at list level. SetUp fills five alignment names,
 * and a read mask selects among them by bit. A pick resolves its name to a configured domain when
 * asked, keeps that link while the domain stays listed even if renamed, and searches by name again
 * once it is removed.
 */
#include "editors/domains.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class DomainsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->AlignmentNames = {"Lawful Good", "Lawful Neutral", "Lawful Evil", "Neutral Good", "Neutral"};
  }
  // Renders a list to a string, both to compare with expected text and to feed back to a reader.
  static std::string Written(const RGDomains& list) {
    std::ostringstream out;
    list.WriteText(out);
    return out.str();
  }
};

// New domains get placeholder texts and empty alignments, spells and notes. A pick made without a
// name gets its own placeholder.
TEST_F(DomainsTest, NewRecordsHaveTheirDefaults) {
  RGDomain domain("War");
  EXPECT_EQ(domain.GrantedPowers, "No Granted Powers");
  EXPECT_EQ(domain.GrantedPowersSummary, "None");
  EXPECT_EQ(domain.Affects.Name, "None");
  EXPECT_TRUE(domain.AcceptableAlignments.Empty() && domain.Spells.Empty() && domain.Notes.Empty());
  EXPECT_EQ(RGDomainPick().Name, "New Domain Pick");
}

TEST_F(DomainsTest, DomainBlockRoundTripsItsTextsNotesAndAffects) {
  RGDomains list;
  RGDomain& war = list.Add(RGDomain("War"));
  war.GrantedPowersSummary = "Martial weapon and focus";
  war.GrantedPowers = "Free proficiency with the deity's weapon.";
  war.Number = 7;
  war.AcceptableAlignments = {"Lawful Good"};
  war.Spells.AddSpell("Magic Weapon", 1);
  war.Notes.AddText("Symbol", "A sword", "", false);
  RGAffect affect("Will");
  affect.Type = kAffectSaveModifier;
  affect.StackAs = "Sacred";
  affect.Value = 1;
  war.Affects.Add(affect);
  list.Add(RGDomain("Sun"));

  std::string text = Written(list);
  // The text opens with name and summary, then the number and the alignment mask on one line ("7
  // 0"), then the granted powers between their own tags, then the notes.
  EXPECT_EQ(text.rfind("<domain list>\n<domain>\nWar\nMartial weapon and focus\n7 0\n<granted>\n"
                       "Free proficiency with the deity's weapon.\n<\\granted>\n<notes>\n",
                       0),
            0u);
  // Affects are written after the notes block.
  EXPECT_NE(text.find("<\\notes>\n<affects>\n"), std::string::npos);
  // Sun has no notes or affects and writes neither block, but its granted block still appears with
  // the default text. The summary's default is written as "None".
  EXPECT_NE(text.find("<domain>\nSun\nNone\n0 0\n<granted>\nNo Granted Powers\n<\\granted>\n<\\domain>\n"
                      "<\\domain list>\n"),
            std::string::npos);

  TaggedReader in(text + "after\n");
  in.ReadLine();
  RGDomains back;
  back.ReadText(in);
  EXPECT_EQ(in.ReadLine(), "after");
  ASSERT_EQ(back.Count(), 2);
  const RGDomain& read = *back.At(0);
  EXPECT_EQ(read.Name, "War");
  EXPECT_EQ(read.GrantedPowers, war.GrantedPowers);
  EXPECT_EQ(read.GrantedPowersSummary, war.GrantedPowersSummary);
  EXPECT_EQ(read.Number, 7);
  EXPECT_EQ(read.Notes.Count(), 1);
  ASSERT_EQ(read.Affects.Count(), 1);
  EXPECT_EQ(read.Affects[0].Name, "Will");
  EXPECT_EQ(read.Affects[0].Type, kAffectSaveModifier);
  EXPECT_EQ(read.Affects[0].Value, 1);
  // Not carried by the text form.
  EXPECT_TRUE(read.AcceptableAlignments.Empty());
  EXPECT_TRUE(read.Spells.Empty());
}

// Each line inside the granted block replaces the one before, so "second" is kept. Mask 5 sets
// bits 0 and 2, giving "Lawful Good" and "Lawful Evil", and the blank after "3 5" does not disturb
// the numbers. "<DOMAIN>" matches regardless of case, and its "sun" block leaves the existing Sun
// unchanged.
TEST_F(DomainsTest, ReaderKeepsTheLastGrantedLineAndTheFirstDomainOfAName) {
  RGDomains list;
  list.Add(RGDomain("Sun")).GrantedPowersSummary = "kept";
  TaggedReader in(
      "<domain>\nLaw\nOrder\n3 5 \n<granted>\nfirst\nsecond\n<\\granted>\nstray\n<\\domain>\n"
      "<DOMAIN>\nsun\nreplacement\n0 0\n<\\domain>\n"
      "<\\domain list>\n");
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0)->GrantedPowersSummary, "kept");
  const RGDomain& law = *list.At(1);
  EXPECT_EQ(law.GrantedPowers, "second");
  EXPECT_EQ(law.Number, 3);
  EXPECT_EQ(law.AcceptableAlignments.Items, (std::vector<std::string>{"Lawful Good", "Lawful Evil"}));
  // The stray line does not stop the reading: the reader still reaches the closing list tag and
  // the end of the input.
  EXPECT_TRUE(in.AtEnd());
}

// At list level, a line that is neither a domain block nor the closing tag ends the list.
TEST_F(DomainsTest, AnyOtherLineEndsTheList) {
  RGDomains list;
  TaggedReader in("<domain>\nA\nx\n0 0\n<\\domain>\n<deities>\n");
  list.ReadText(in);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(in.AtEnd());  // the line that ended it is consumed
}

// An empty picks list still writes its opening and closing tags. AddUnique compares names
// regardless of case and returns false when it adds nothing.
TEST_F(DomainsTest, PicksRoundTripAndSkipDuplicates) {
  RGDomainPicks picks;
  std::ostringstream empty;
  picks.WriteText(empty);
  EXPECT_EQ(empty.str(), "<domain picks>\n<\\domain picks>\n");
  EXPECT_TRUE(picks.AddUnique("War"));
  EXPECT_FALSE(picks.AddUnique("war"));
  picks.AddUnique("Sun");
  std::ostringstream out;
  picks.WriteText(out);
  EXPECT_EQ(out.str(), "<domain picks>\n<domain pick>\nWar\n<\\domain pick>\n<domain pick>\nSun\n<\\domain pick>\n"
                       "<\\domain picks>\n");
  // "WAR" repeats War regardless of case and adds nothing. Reading stops after the closing picks
  // tag, so the following "<domain pick>" stays unread.
  TaggedReader in("<domain pick>\nWar\n<\\domain pick>\n<domain pick>\nWAR\nx\n<domain pick>\nLaw\n<\\domain pick>\n"
                  "<\\domain picks>\n<domain pick>\nAfter\n");
  RGDomainPicks back;
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.Items[1].Name, "Law");
  EXPECT_EQ(in.ReadLine(), "<domain pick>");
  // Remove matches regardless of case and returns whether a pick was removed, so a second removal
  // of Law returns false.
  EXPECT_TRUE(back.Remove("LAW"));
  EXPECT_FALSE(back.Remove("Law"));
  EXPECT_EQ(back.Count(), 1);
}

TEST_F(DomainsTest, PickResolvesItsDomainAndSurvivesListChanges) {
  RGDomainPick pick("Sun");
  EXPECT_EQ(pick.GetDomain(), nullptr);
  EXPECT_EQ(pick.GetDomain(), nullptr);  // asks again each time
  gConfigData->Domains.Add(RGDomain("Law"));
  // The pick named "Sun" finds the domain stored as "SUN", since the lookup ignores case.
  gConfigData->Domains.Add(RGDomain("SUN"));
  RGDomain* sun = pick.GetDomain();
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(gConfigData->DomainByName("sun"), sun);
  // Growing the list keeps the found domain; renaming it keeps the link.
  for (int i = 0; i < 100; ++i) gConfigData->Domains.Add(RGDomain("Extra " + std::to_string(i)));
  sun->Name = "Sunlight";
  EXPECT_EQ(pick.GetDomain(), sun);
  // Removing it drops the link; the pick finds a domain of its name again, if any.
  gConfigData->Domains.RemoveAt(gConfigData->Domains.IndexOf(sun));
  EXPECT_EQ(pick.GetDomain(), nullptr);
  RGDomain& again = gConfigData->Domains.Add(RGDomain("Sun"));
  EXPECT_EQ(pick.GetDomain(), &again);
  // After ClearAll no domain named Sun is left, so the pick resolves to nothing.
  gConfigData->ClearAll();
  EXPECT_EQ(pick.GetDomain(), nullptr);
}

// Positions outside the list, on either side, give null, as do an empty name and an unknown name.
TEST_F(DomainsTest, ConfigurationLookupsByPositionAndName) {
  gConfigData->Domains.Add(RGDomain("Law"));
  EXPECT_EQ(gConfigData->DomainAt(0)->Name, "Law");
  EXPECT_EQ(gConfigData->DomainAt(1), nullptr);
  EXPECT_EQ(gConfigData->DomainAt(-1), nullptr);
  EXPECT_EQ(gConfigData->DomainByName(""), nullptr);
  EXPECT_EQ(gConfigData->DomainByName("Chaos"), nullptr);
}

// Entries keep their addresses as the list grows, yet copying the list duplicates the records, so
// renaming in the copy leaves the original alone.
TEST_F(DomainsTest, CopiesOfTheListAreDeep) {
  RGDomains list;
  list.Add(RGDomain("Law"));
  RGDomains copy = list;
  copy.At(0)->Name = "Chaos";
  EXPECT_EQ(list.At(0)->Name, "Law");
}
