/*
 * Tests deity records, their list and the deity editor's helpers, using the global configuration
 * gConfigData and a ui object whose picker answers are scripted and whose dialog calls are
 * recorded. Round-trip tests write a list with WriteText and feed the text back through a
 * TaggedReader. The test first reads off the opening "<deities>" line itself, and ReadText then
 * consumes lines up to and including the closing list tag. Further tests check that entries stay
 * at fixed addresses while the list grows, how PickDeity maps an answer to an index, which domains
 * OfferedDomains offers, and what AcceptDomainCount reports. SetUp fills three alignment names,
 * and the reader resolves its alignment mask against them.
 */
#include "editors/deities.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class DeitiesTest : public VellumarTest {
 protected:
  // The base SetUp runs first so the configuration exists before its alignment names are replaced.
  // Bit i of a read mask selects name i of this list.
  void SetUp() override {
    VellumarTest::SetUp();
    gConfigData->AlignmentNames = {"Lawful Good", "Lawful Neutral", "Lawful Evil"};
  }
};

// A deity built from a name alone gets "None" for title and weapon, "Any" for races, alignment 0
// and no domains.
TEST_F(DeitiesTest, NewDeityHasItsDefaults) {
  RGDeity deity("Ares");
  EXPECT_EQ(deity.Title, "None");
  EXPECT_EQ(deity.Races, "Any");
  EXPECT_EQ(deity.FavoredWeapon, "None");
  EXPECT_EQ(deity.Alignment, 0);
  EXPECT_TRUE(deity.DomainsAllowed.Empty());
}

TEST_F(DeitiesTest, DeityBlockRoundTrips) {
  RGDeities list;
  // Add returns a reference to the stored record, so edits through d change the listed deity, and
  // d is later compared with what is read back.
  RGDeity& d = list.Add(RGDeity("Tyrvan"));
  d.Title = "The Shield";
  d.Symbol = "A tower";
  d.SymbolFile = "images/tower.png";
  d.TypicalWorshippers = "Guards";
  d.Races = "Human, Dwarf";
  d.FavoredWeapon = "Longsword";
  d.Alignment = 1;
  d.DomainsAllowed.AddUnique("Law");
  d.DomainsAllowed.AddUnique("War");
  d.Notes.AddText("Dogma", "Hold the line.", "", false);
  list.Add(RGDeity("Plain"));

  std::ostringstream out;
  list.WriteText(out);
  const std::string text = out.str();
  // rfind with position 0 can only match at the start, so this checks that the text opens with the
  // first deity's fields in order: name, title, symbol, symbol file, worshippers, races and
  // weapon, then alignment and a second number on one line, then its domain picks.
  EXPECT_EQ(text.rfind("<deities>\n<deity>\nTyrvan\nThe Shield\nA tower\nimages/tower.png\nGuards\nHuman, Dwarf\n"
                       "Longsword\n1 0\n<domain picks>\n<domain pick>\nLaw\n",
                       0),
            0u);
  // A default deity writes "None" for each empty text and "Any" for races. Having no domains and
  // no notes, it writes no picks or notes block, and "<\\deities>" follows its closing tag
  // directly.
  EXPECT_NE(text.find("<deity>\nPlain\nNone\nNone\nNone\nNone\nAny\nNone\n0 0\n<\\deity>\n<\\deities>\n"),
            std::string::npos);

  // The trailing "after" line shows that ReadText stops right after the closing list tag and
  // leaves the next line unread.
  TaggedReader in(text + "after\n");
  in.ReadLine();
  RGDeities back;
  back.ReadText(in);
  EXPECT_EQ(in.ReadLine(), "after");
  ASSERT_EQ(back.Count(), 2);
  const RGDeity& read = *back.At(0);
  // Each pair points at one field of the record read back and the same field of the original, so
  // one loop compares all six text fields.
  for (auto [a, b] : {std::pair{&read.Title, &d.Title}, {&read.Symbol, &d.Symbol}, {&read.SymbolFile, &d.SymbolFile},
                      {&read.TypicalWorshippers, &d.TypicalWorshippers}, {&read.Races, &d.Races},
                      {&read.FavoredWeapon, &d.FavoredWeapon}})
    EXPECT_EQ(*a, *b);
  EXPECT_EQ(read.Alignment, 1);
  EXPECT_EQ(read.DomainsAllowed.Count(), 2);
  EXPECT_EQ(read.Notes.Count(), 1);
}

// An empty text line reads as "None", even for races, whose default is "Any". Mask 5 sets bits 0
// and 2, which gives "Lawful Good" and "Lawful Evil". The "OLD" block matches the existing "Old"
// regardless of case and leaves it untouched, so the count is 2 and the title stays "kept".
TEST_F(DeitiesTest, EmptyTextLinesReadAsNoneAndTheMaskFillsAlignments) {
  RGDeities list;
  list.Add(RGDeity("Old")).Title = "kept";
  TaggedReader in(
      "<deity>\nNew\n\n\n\n\n\n\n-1 5\n<\\deity>\n"
      "<deity>\nOLD\nreplacement\n\n\n\n\n\n0 0\n<\\deity>\n"
      "<\\deities>\n");
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0)->Title, "kept");
  const RGDeity& read = *list.At(1);
  EXPECT_EQ(read.Races, "None");
  EXPECT_EQ(read.FavoredWeapon, "None");
  // The alignment is kept exactly as read, -1 included.
  EXPECT_EQ(read.Alignment, -1);
  EXPECT_EQ(read.AcceptableAlignments.Items, (std::vector<std::string>{"Lawful Good", "Lawful Evil"}));
}

// "stray" is consumed and closes the deity, so the "<notes>" after it is not taken as the deity's
// notes. At list level that "<notes>" line is consumed too and ends the list, leaving "<deity>" as
// the next line.
TEST_F(DeitiesTest, AnUnknownLineEndsTheDeityAndThenTheList) {
  RGDeities list;
  TaggedReader in("<deity>\nA\nt\ns\nf\nw\nr\nx\n0 0\nstray\n<notes>\n<deity>\nB\n");
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_TRUE(list.At(0)->Notes.Empty());
  EXPECT_EQ(in.ReadLine(), "<deity>");
}

// ShareByName finds "Tyrvan" regardless of case and hands out a shared_ptr to the same record the
// list holds.
TEST_F(DeitiesTest, ReferencesStayValidWhileTheListGrows) {
  RGDeity& first = gConfigData->Deities.Add(RGDeity("Tyrvan"));
  auto held = gConfigData->Deities.ShareByName("tyrvan");
  // The weak_ptr tracks the record's lifetime without keeping it alive once held is reset.
  std::weak_ptr<RGDeity> watch = held;
  held.reset();
  for (int i = 0; i < 100; ++i) gConfigData->Deities.Add(RGDeity("Extra " + std::to_string(i)));
  EXPECT_EQ(gConfigData->DeityAt(0), &first);
  EXPECT_EQ(gConfigData->DeityByName("TYRVAN"), &first);
  // With 101 entries, index 101 is one past the end and yields null.
  EXPECT_EQ(gConfigData->DeityAt(101), nullptr);
  // The list alone still keeps the record alive. RemoveAt releases it, so the watch expires.
  EXPECT_FALSE(watch.expired());
  gConfigData->Deities.RemoveAt(0);
  EXPECT_TRUE(watch.expired());
}

// PickDeity offers "Custom" first and then each deity in list order. Answer 0 (Custom) maps to -2,
// -1 stays -1, and answer n maps to deity n-1.
TEST_F(DeitiesTest, PickDeityMapsTheChoice) {
  ui.pickAnswers = {0};
  EXPECT_EQ(PickDeity(), -2);  // only "Custom" without deities
  EXPECT_EQ(ui.CallsOf("InputBox")[0].items, std::vector<std::string>{"Custom"});
  gConfigData->Deities.Add(RGDeity("Tyrvan"));
  gConfigData->Deities.Add(RGDeity("Mirel"));
  // Each PickDeity call consumes the next scripted answer, in order.
  ui.pickAnswers = {-1, 0, 1, 2};
  EXPECT_EQ(PickDeity(), -1);
  EXPECT_EQ(PickDeity(), -2);
  EXPECT_EQ(PickDeity(), 0);
  EXPECT_EQ(PickDeity(), 1);
  auto call = ui.CallsOf("InputBox").back();
  EXPECT_EQ(call.caption, "Selection");
  EXPECT_EQ(call.text, "Select one of the following:");
  EXPECT_EQ(call.flags, 0u);  // unsorted
  EXPECT_EQ(call.items, (std::vector<std::string>{"Custom", "Tyrvan", "Mirel"}));
}

// For a deity, only its allowed names that exist among configured domains are offered, in the
// deity's order, so "Missing" is dropped. Each is marked Chosen when the picks hold it regardless
// of case, which is why "war" ticks War.
TEST_F(DeitiesTest, OfferedDomainsFollowTheDeity) {
  for (const char* name : {"War", "Sun", "Law"}) gConfigData->Domains.Add(RGDomain(name));
  RGDeity& deity = gConfigData->Deities.Add(RGDeity("Tyrvan"));
  deity.DomainsAllowed.AddUnique("Law");
  deity.DomainsAllowed.AddUnique("Missing");
  deity.DomainsAllowed.AddUnique("War");
  RGDomainPicks chosen;
  chosen.AddUnique("war");
  chosen.AddUnique("Sun");

  auto forDeity = OfferedDomains(&deity, chosen);
  ASSERT_EQ(forDeity.size(), 2u);
  EXPECT_EQ(forDeity[0].Name, "Law");
  EXPECT_FALSE(forDeity[0].Chosen);
  EXPECT_EQ(forDeity[1].Name, "War");
  EXPECT_TRUE(forDeity[1].Chosen);

  // With no deity, every configured domain is offered in configuration order: War, Sun, Law.
  auto custom = OfferedDomains(nullptr, chosen);
  ASSERT_EQ(custom.size(), 3u);
  EXPECT_TRUE(custom[1].Chosen);  // Sun, picked for an earlier deity, stays ticked
}

// Only an exact count is accepted. Otherwise one OK box appears: too many uses "may only select",
// too few uses "need to select", and "Domain" is singular for 1. Zero allowed with zero picked
// passes silently.
TEST_F(DeitiesTest, DomainCountMustMatchWhatIsAllowed) {
  struct Case {
    int allowed, picked;
    bool accepted;
    const char* text;
    const char* caption;
  };
  const Case cases[] = {
      {1, 2, false, "You may only select 1 Domain.", "Too many Domains"},
      {2, 1, false, "You need to select 2 Domains.", "Not enough Domains"},
      {2, 3, false, "You may only select 2 Domains.", "Too many Domains"},
      {0, 0, true, nullptr, nullptr},
      {2, 2, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Reset clears the recorded calls so each case sees only its own message boxes.
    ui.Reset();
    EXPECT_EQ(AcceptDomainCount(c.allowed, c.picked), c.accepted) << c.allowed << " / " << c.picked;
    auto boxes = ui.CallsOf("MessageBox");
    if (!c.text) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].flags, platform::MB_OK);
  }
}
