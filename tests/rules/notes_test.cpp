/*
 * Exercises note records and their collection: building, copying and looking up notes, removing
 * them, writing and reading the tagged text section, printing RTF, formatting time stamps and
 * pasting trees. Most tests build a collection with AddText, AddNote or direct pushes onto Notes,
 * then check it after a round trip through WriteText and ReadText. The read side must rebuild
 * nesting from the parent and group lines the write side emits. Lenient adds report a renamed
 * title through MessageBox, which the fixture's ui records so tests can count and read the calls.
 */
#include "rules/notes.h"

#include <ctime>
#include <sstream>

#include "generators/charts.h"
#include "rules/config_data.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

// Captures WriteText output as one string, so tests can search it or compare two writes byte for
// byte.
std::string Written(const RGDungeonNotes& notes) {
  std::ostringstream out;
  notes.WriteText(out);
  return out.str();
}

// Reads a "<notes>" section whose opening line the caller left out.
RGDungeonNotes ReadSection(const std::string& text) {
  platform::TaggedReader in(text);
  RGDungeonNotes notes;
  notes.ReadText(in);
  return notes;
}

// Reads back what WriteText produced (the section's own first line skipped).
RGDungeonNotes RoundTrip(const RGDungeonNotes& notes) {
  platform::TaggedReader in(Written(notes));
  // WriteText starts the section with its own opening line, but ReadText expects the reader past
  // it, so that line is consumed and checked here.
  EXPECT_EQ(in.ReadLine(), "<notes>");
  RGDungeonNotes back;
  back.ReadText(in);
  return back;
}

// Parent defaults to "None", the same value a fresh note carries.
RGDungeonNote MakeNote(const std::string& title, const std::string& text, const std::string& parent = "None") {
  RGDungeonNote n;
  n.Title = title;
  n.Text = text;
  n.Parent = parent;
  return n;
}

// Builds one raw block as the reader sees it. The body must end in a newline. The data line -1 0 5
// follows the written order MaxLength, Flags, TimeStamp. Parent and group both name the note
// itself, which is how a top-level note is written.
std::string BlockText(const std::string& title, const std::string& body, const std::string& tail = "") {
  return "<note>\n" + title + "\n" + body + "<data>\n-1 0 5\n<parent>\n" + title + "\n<group>\n" + title + "\n" +
         tail + "<\\note>\n";
}

}  // namespace

// The shared fixture gives each test ui, whose CallsOf returns the recorded dialog calls.
class NotesTest : public VellumarTest {};

// ---- records and lookups ----

TEST_F(NotesTest, FreshNoteHasTheDefaults) {
  RGDungeonNote n;
  EXPECT_EQ(n.Title, "New Notes");
  EXPECT_EQ(n.Text, "New Notes");
  EXPECT_EQ(n.Parent, "None");
  EXPECT_EQ(n.Group, "None");
  EXPECT_EQ(n.Chart, "None");
  EXPECT_EQ(n.MaxLength, -1);
  EXPECT_EQ(n.Flags, 0u);
  EXPECT_EQ(n.Heading, 0);
  EXPECT_TRUE(n.OpenContent);
  EXPECT_FALSE(n.Boxed);
  EXPECT_EQ(n.TimeStamp, 1700000000);
  // While Parent is "None", EffectiveParent falls back to the note's own title.
  EXPECT_EQ(n.EffectiveParent(), "New Notes");
  EXPECT_EQ(n.GetChildCount(), 0);
}

TEST_F(NotesTest, CopyIsDeepAndMakesPlacingTitlesExplicit) {
  RGDungeonNote n = MakeNote("Top", "x");
  n.Flags = 4;
  n.OpenContent = false;
  n.ChildNotes().Notes.push_back(MakeNote("Child", "y", "Top"));
  // Copying replaces a Parent or Group of "None" with the note's own title, which is why both read
  // "Top" here.
  RGDungeonNote copy(n);
  EXPECT_EQ(copy.Parent, "Top");
  EXPECT_EQ(copy.Group, "Top");
  EXPECT_EQ(copy.Flags, 4u);
  EXPECT_FALSE(copy.OpenContent);
  ASSERT_EQ(copy.GetChildCount(), 1);
  // Children are duplicated, not shared. Editing the copy's child leaves the original's alone, and
  // the copied child's Owner points at the copy's own child collection.
  copy.GetChild(0)->Text = "changed";
  EXPECT_EQ(n.GetChild(0)->Text, "y");
  EXPECT_EQ(copy.GetChild(0)->Owner, copy.Children.get());
  // GetChild returns nullptr past the last child.
  EXPECT_EQ(copy.GetChild(1), nullptr);
}

TEST_F(NotesTest, LenientAddRenamesAndTellsTheUser) {
  RGDungeonNotes notes;
  RGDungeonNote first = MakeNote("New Note", "a");
  RGDungeonNote second = MakeNote("New Note", "b");
  // A lenient add (last argument false) renames a clash to the next free numbered title and
  // reports it in one MessageBox captioned Error.
  ASSERT_TRUE(notes.AddNote(first, "None", false));
  ASSERT_TRUE(notes.AddNote(second, "None", false));
  ASSERT_EQ(notes.Count(), 2);
  EXPECT_EQ(notes[0].Title, "New Note");
  EXPECT_EQ(notes[1].Title, "New Note 1");
  // The passed note is changed too: its Group takes the title as it was before the rename, while
  // the stored note carries the new title and its Owner is the collection.
  EXPECT_EQ(second.Parent, "None");
  EXPECT_EQ(second.Group, "New Note");
  EXPECT_EQ(notes[1].EffectiveParent(), "New Note 1");
  EXPECT_EQ(notes[1].Owner, &notes);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Correcting note name: New Note is now New Note 1");
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST_F(NotesTest, StrictAddRefusesADuplicate) {
  RGDungeonNotes notes;
  ASSERT_TRUE(notes.AddText("New Note", "a", "None", true));
  // A strict add compares titles without case, so "new note" clashes with "New Note" and is
  // refused without any dialog.
  EXPECT_FALSE(notes.AddText("new note", "b", "None", true));
  EXPECT_EQ(notes.Count(), 1);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(NotesTest, FindIgnoresCaseAndTopOnlySkipsSubNotes) {
  RGDungeonNotes notes;
  notes.AddText("Weather", "w", "None", true);
  notes[0].ChildNotes().Notes.push_back(MakeNote("Rain", "r", "Weather"));
  // Find ignores case and searches sub-notes too, unless its second argument asks for top-level
  // notes only.
  EXPECT_EQ(notes.Find("WEATHER"), &notes[0]);
  EXPECT_NE(notes.Find("rain"), nullptr);
  EXPECT_EQ(notes.Find("rain", true), nullptr);
  EXPECT_EQ(notes.Find("snow"), nullptr);
}

TEST_F(NotesTest, FindInGroupMatchesTheGroupOrTheParent) {
  RGDungeonNotes notes;
  notes.AddText("Top", "", "None", true);
  RGDungeonNote child = MakeNote("Leaf", "", "Top");
  child.Group = "Top";
  ASSERT_TRUE(notes.AddNote(child, "Top", true));
  // The group argument matches a note whose Group or Parent names it, and an empty group matches
  // any note.
  EXPECT_EQ(notes.FindInGroup("Leaf", "Top"), &notes[1]);
  EXPECT_EQ(notes.FindInGroup("Leaf", "Other"), nullptr);
  EXPECT_EQ(notes.FindInGroup("Leaf", ""), &notes[1]);
  // FindMatching returns the stored copy, not the local note that was passed in.
  EXPECT_EQ(notes.FindMatching(child), &notes[1]);
}

TEST_F(NotesTest, MakeUniqueTitleAndMergeFrom) {
  RGDungeonNotes notes;
  notes.AddText("Map", "", "None", true);
  notes.AddText("Map 1", "", "None", true);
  // MakeUniqueTitle appends the first free number: "Map" and "Map 1" are taken, so the result is
  // "Map 2". An empty title yields "New Note 1" even though no "New Note" exists.
  EXPECT_EQ(notes.MakeUniqueTitle("Map", ""), "Map 2");
  EXPECT_EQ(notes.MakeUniqueTitle("", ""), "New Note 1");

  RGDungeonNotes other;
  other.AddText("Map", "dup", "None", true);
  other.AddText("Legend", "new", "None", true);
  // MergeFrom returns 2 here, yet the collection grows only from 2 to 3, because the clashing
  // "Map" adds no note.
  EXPECT_EQ(notes.MergeFrom(other), 2);
  EXPECT_EQ(notes.Count(), 3);
  EXPECT_EQ(notes.Find("Legend")->Text, "new");
}

TEST_F(NotesTest, FlaggedNotes) {
  RGDungeonNotes notes;
  // These flags give the notes N1, N0, N32 and N33.
  for (std::uint32_t flags : {1u, 0u, 32u, 33u}) {
    RGDungeonNote n = MakeNote("N" + std::to_string(flags), "");
    n.Flags = flags;
    notes.AddNote(n, "None", true);
  }
  // Notes with bit 1 set are N1 and N33.
  EXPECT_EQ(notes.CountFlagged(1), 2);
  // The second argument picks the nth match, counting from 0. For bit 32 the matches are N32 then
  // N33, so index 1 is N33 and index 2 is past the end.
  EXPECT_EQ(notes.GetFlagged(32, 1)->Title, "N33");
  EXPECT_EQ(notes.GetFlagged(32, 2), nullptr);
}

TEST_F(NotesTest, GetRootStopsAtTheTopAndOnCycles) {
  RGDungeonNotes notes;
  // Pushing straight onto Notes skips AddNote, so only the Parent fields link A, B and C.
  notes.Notes.push_back(MakeNote("A", ""));
  notes.Notes.push_back(MakeNote("B", "", "A"));
  notes.Notes.push_back(MakeNote("C", "", "B"));
  // GetRoot follows Parent titles upward, from C to B to A.
  EXPECT_EQ(notes.GetRoot(&notes[2]), &notes[0]);
  EXPECT_EQ(notes.GetRoot(&notes[0]), &notes[0]);

  RGDungeonNotes loop;
  // X and Y name each other as parents.
  loop.Notes.push_back(MakeNote("X", "", "Y"));
  loop.Notes.push_back(MakeNote("Y", "", "X"));
  EXPECT_NE(loop.GetRoot(&loop[0]), nullptr);  // returns instead of circling
}

TEST_F(NotesTest, ApplyMaxLengthCutsCharactersNotBytes) {
  RGDungeonNote n = MakeNote("T", "\xC3\xA9t\xC3\xA9 long");
  // At the default MaxLength of -1 the text is left whole. At 3 the cut counts characters, so a
  // multi-byte character counts as one.
  n.ApplyMaxLength();
  EXPECT_EQ(n.Text, "\xC3\xA9t\xC3\xA9 long");
  n.MaxLength = 3;
  n.ApplyMaxLength();
  EXPECT_EQ(n.Text, "\xC3\xA9t\xC3\xA9");
}

// ---- removal ----

TEST_F(NotesTest, RemovingAChildMovesItsChildrenUp) {
  RGDungeonNotes notes;
  notes.Notes.push_back(MakeNote("Top", ""));
  RGDungeonNote mid = MakeNote("Mid", "", "Top");
  mid.Group = "Top";
  notes.Notes.push_back(mid);
  RGDungeonNote leaf = MakeNote("Leaf", "", "Mid");
  leaf.Group = "Mid";
  notes.Notes.push_back(leaf);

  // Removing Mid moves Leaf up: its Parent and Group take Mid's own parent, Top.
  notes.RemoveNote(&notes[1]);
  ASSERT_EQ(notes.Count(), 2);
  EXPECT_EQ(notes[1].Title, "Leaf");
  EXPECT_EQ(notes[1].Parent, "Top");
  EXPECT_EQ(notes[1].Group, "Top");
}

TEST_F(NotesTest, RemovingATopNoteLeavesItsChildrenOnTop) {
  RGDungeonNotes notes;
  notes.Notes.push_back(MakeNote("Top", ""));
  notes.Notes.push_back(MakeNote("Child", "", "Top"));
  // The child's Parent text still names the removed note. With no such note left, GetRoot treats
  // the child as a root.
  notes.RemoveAt(0);
  ASSERT_EQ(notes.Count(), 1);
  EXPECT_EQ(notes[0].Parent, "Top");
  EXPECT_EQ(notes.GetRoot(&notes[0]), &notes[0]);

  notes.RemoveAt(5);  // out of range: nothing
  // A null pointer and a note the collection does not hold are both ignored.
  notes.RemoveNote(nullptr);
  RGDungeonNote stranger;
  notes.RemoveNote(&stranger);
  EXPECT_EQ(notes.Count(), 1);
}

// ---- text section ----

TEST_F(NotesTest, BlankLinesKeepTheirParagraphMark) {
  RGDungeonNotes notes;
  // The written block holds "A \par", an empty line, "B", then one empty line before <data>. The
  // reader turns this back into the original CR LF text. Default chart, content and heading write
  // no lines.
  notes.AddText("T", "A\r\n\r\nB", "None", true);
  std::string text = Written(notes);
  EXPECT_NE(text.find("<note>\nT\nA \\par\n\nB\n\n<data>\n-1 0 1700000000\n<parent>\nT\n<group>\nT\n<\\note>\n"),
            std::string::npos)
      << text;
  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0].Text, "A\r\n\r\nB");  // read back as it was written
  EXPECT_EQ(back[0].Parent, "T");
}

// A note's text comes back as it was typed, through any number of saves: line
// breaks, blank lines and runs of them; only a line break that ends the text is
// the block's own and is not kept.
TEST_F(NotesTest, TextsComeBackAsTyped) {
  // Each pair is the typed text and the text expected after reading. Only the case ending in a
  // single CR LF differs, because it loses that break.
  const std::pair<const char*, const char*> cases[] = {
      {"Broken Hills", "Broken Hills"},
      {"North road\r\nthen east", "North road\r\nthen east"},
      {"A\r\n\r\nB", "A\r\n\r\nB"},
      {"A\r\n\r\n\r\nB", "A\r\n\r\n\r\nB"},
      {"\r\n\r\nAfter two blank lines", "\r\n\r\nAfter two blank lines"},
      {"Ends in a blank line\r\n\r\n", "Ends in a blank line\r\n\r\n"},
      {"Ends in a line break\r\n", "Ends in a line break"},
      {"", ""},
  };
  for (const auto& [typed, read] : cases) {
    RGDungeonNotes notes;
    notes.AddText("T", typed, "None", true);
    RGDungeonNotes back = RoundTrip(notes);
    ASSERT_EQ(back.Count(), 1) << typed;
    EXPECT_EQ(back[0].Text, read) << typed;
    // Ten further cycles check that the text stays stable and that rewriting gives the same bytes.
    for (int cycle = 0; cycle < 10; ++cycle) back = RoundTrip(back);
    EXPECT_EQ(back[0].Text, read) << typed;
    EXPECT_EQ(Written(back), Written(RoundTrip(notes))) << typed;
  }
}

TEST_F(NotesTest, WrittenFieldsReadBack) {
  RGDungeonNotes notes;
  RGDungeonNote n = MakeNote("Hair", "Long\r\n");
  n.Chart = "Colours";
  n.OpenContent = false;
  n.Heading = 3;
  n.Flags = 0xFFFFFFFFu;
  n.MaxLength = 40;
  n.TimeStamp = 1234567;
  notes.AddNote(n, "None", true);
  std::string text = Written(notes);
  EXPECT_NE(text.find("Long\n\n<data>"), std::string::npos) << "a text ending in CR LF leaves one empty line";
  // Optional lines follow the group line in this order: <chart> with its name, <not open content>
  // when OpenContent is false, and <heading> with its number. Then come the note's end tag and the
  // section's end tag.
  EXPECT_NE(text.find("<chart>\nColours\n<not open content>\n<heading>\n3\n<\\note>\n<\\notes>\n"), std::string::npos);

  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 1);
  const RGDungeonNote& b = back[0];
  EXPECT_EQ(b.Title, "Hair");
  EXPECT_EQ(b.Text, "Long");  // the one empty line is the block's own
  EXPECT_EQ(b.Chart, "Colours");
  EXPECT_FALSE(b.OpenContent);
  EXPECT_EQ(b.Heading, 3);
  // All 32 flag bits survive the data line.
  EXPECT_EQ(b.Flags, 0xFFFFFFFFu);
  EXPECT_EQ(b.MaxLength, 40);
  EXPECT_EQ(b.TimeStamp, 1234567);
  EXPECT_EQ(b.Owner, &back);
}

// An empty collection writes not even the section tags.
TEST_F(NotesTest, EmptyCollectionWritesNothing) { EXPECT_EQ(Written(RGDungeonNotes()), ""); }

TEST_F(NotesTest, TagLikeTextLinesStayText) {
  // Lines a reader could take for structure: each must come back exactly.
  const std::string text =
      "<data>\r\n<parent>\r\nSomeone\r\n<\\note>\r\n<\r\n<not open content>\r\n <indented>\r\n  <two>\r\n"
      "<\\notes>\r\n<heading>\r\nend";
  RGDungeonNotes notes;
  notes.AddText("Odd", text, "None", true);
  notes.AddText("After", "still here", "None", true);
  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 2);
  // Every tag-like line must read back as text, even "<\note>" and "<\notes>", and the reader must
  // still find the following note.
  EXPECT_EQ(back[0].Text, text);
  EXPECT_EQ(back[0].Parent, "Odd");
  EXPECT_TRUE(back[0].OpenContent);
  EXPECT_EQ(back[1].Text, "still here");
}

TEST_F(NotesTest, TextWithBareLineFeedsCannotEndTheNoteEarly) {
  RGDungeonNotes notes;
  // Runs of bare LF would look like the empty lines that end a note. They are written so they come
  // back as CR LF breaks, and the next note survives.
  notes.AddText("LF", "one\n\n\n\ntwo", "None", true);
  notes.AddText("Next", "n", "None", true);
  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Text, "one\r\n\r\n\r\n\r\ntwo");
  EXPECT_EQ(back[1].Title, "Next");
}

TEST_F(NotesTest, ThreeEmptyLinesEndTheNote) {
  // The reader ends the note at its third empty line and stops at the section end, so nothing
  // after "<\notes>" becomes a note.
  RGDungeonNotes notes = ReadSection(
      "<note>\nT\nline\n\n\n\n<\\note>\n"  // the note ends at the third empty line
      "<\\notes>\nnot read\n");
  ASSERT_EQ(notes.Count(), 1);
  EXPECT_EQ(notes[0].Text, "line");
}

TEST_F(NotesTest, SectionEndWithoutNoteEndLeavesTheNextLine) {
  // Here "<\notes>" arrives before any note end. It closes both, and the reader leaves the
  // following line for the caller.
  platform::TaggedReader in("<note>\nT\nbody\n<\\notes>\n<table item>\n");
  RGDungeonNotes notes;
  notes.ReadText(in);
  ASSERT_EQ(notes.Count(), 1);
  EXPECT_EQ(notes[0].Text, "body");
  EXPECT_EQ(in.ReadLine(), "<table item>");
}

TEST_F(NotesTest, RepeatedTopTitleNestsUnderTheFirst) {
  // Both blocks claim top level under the title "Dup". The second becomes a child of the first
  // instead of being renamed or dropped.
  RGDungeonNotes notes = ReadSection(BlockText("Dup", "one\n") + BlockText("Dup", "two\n") + "<\\notes>\n");
  ASSERT_EQ(notes.Count(), 1);
  ASSERT_EQ(notes[0].GetChildCount(), 1);
  EXPECT_EQ(notes[0].GetChild(0)->Text, "two");
}

TEST_F(NotesTest, ThreeLevelTreeRoundTrips) {
  RGDungeonNotes notes;
  RGDungeonNote top = MakeNote("World", "w");
  // emplace_back returns a reference into top's children, so mid is filled in place before top is
  // copied into the collection.
  RGDungeonNote& mid = top.ChildNotes().Notes.emplace_back(MakeNote("Realm", "r", "World"));
  mid.ChildNotes().Notes.push_back(MakeNote("City", "c", "Realm"));
  mid.ChildNotes().Notes.push_back(MakeNote("Town", "t"));  // parent "None": held by nesting alone
  notes.Notes.push_back(top);
  notes.Notes.push_back(MakeNote("Other", "o"));

  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Title, "World");
  EXPECT_EQ(back[1].Title, "Other");
  ASSERT_EQ(back[0].GetChildCount(), 1);
  RGDungeonNote* realm = back[0].GetChild(0);
  EXPECT_EQ(realm->Title, "Realm");
  EXPECT_EQ(realm->Text, "r");
  ASSERT_EQ(realm->GetChildCount(), 2);
  EXPECT_EQ(realm->GetChild(0)->Title, "City");
  EXPECT_EQ(realm->GetChild(1)->Title, "Town");
  // Nesting survives the round trip, including a child whose Parent is "None". Each child's Owner
  // is its parent's child collection.
  EXPECT_EQ(realm->GetChild(1)->Owner, realm->Children.get());
  EXPECT_EQ(Written(back), Written(RoundTrip(back)));
}

TEST_F(NotesTest, LinkedNotesNestOnRead) {
  RGDungeonNotes notes;
  notes.AddText("A", "", "None", true);
  RGDungeonNote b = MakeNote("B", "", "A");
  // Strict AddNote with a parent title still stores the note flat, so the count reaches 3. Only
  // reading back nests B under A and C under B.
  ASSERT_TRUE(notes.AddNote(b, "A", true));
  RGDungeonNote c = MakeNote("C", "", "B");
  ASSERT_TRUE(notes.AddNote(c, "B", true));
  ASSERT_EQ(notes.Count(), 3);

  RGDungeonNotes back = RoundTrip(notes);
  ASSERT_EQ(back.Count(), 1);
  ASSERT_EQ(back[0].GetChildCount(), 1);
  ASSERT_EQ(back[0].GetChild(0)->GetChildCount(), 1);
  EXPECT_EQ(back[0].GetChild(0)->GetChild(0)->Title, "C");
}

TEST_F(NotesTest, LongParentChainsNestOnlySoDeep) {
  std::string text;
  // Each of the 200 notes names the previous one as its parent. N0 names itself, as a written top
  // note does.
  const int chain = 200;
  for (int i = 0; i < chain; ++i) {
    std::string title = std::string("N").append(std::to_string(i));
    std::string parent = i == 0 ? title : std::string("N").append(std::to_string(i - 1));
    text += "<note>\n" + title + "\nx\n<parent>\n" + parent + "\n<\\note>\n";
  }
  RGDungeonNotes notes = ReadSection(text + "<\\notes>\n");
  int depth = 0;
  int total = 0;
  const RGDungeonNotes* level = &notes;
  while (level && !level->Empty()) {
    ++depth;
    total += level->Count();
    // The walk descends through the last note at each level, where the chain continues.
    level = level->Notes.back().Children.get();
  }
  EXPECT_EQ(total, chain);
  // Nesting stops at kMaxNoteNesting, but notes past the cap still load. The total stays 200 and
  // the last note can still be found.
  EXPECT_LE(depth, kMaxNoteNesting);
  EXPECT_NE(notes.Find("N199"), nullptr);
}

// A note's parent is the first note of that title in search order: a sub-note
// of an earlier note comes before a later top-level namesake, even when it was
// read after that namesake.
TEST_F(NotesTest, ReadPlacesUnderTheFirstNamesakeInSearchOrder) {
  const std::string child = "<note>\nX\nunder a\n<parent>\nA\n<\\note>\n";
  // Y names its parent as "x". Matching ignores case, and the first match in search order is A's
  // sub-note X, ahead of the top-level X.
  const std::string grandchild = "<note>\nY\ny\n<parent>\nx\n<\\note>\n";
  const std::string orphan = "<note>\nZ\nz\n<parent>\nNobody\n<\\note>\n";
  // A second "A" whose parent does not exist is refused because its title is taken.
  const std::string refused = "<note>\nA\nagain\n<parent>\nNobody\n<\\note>\n";
  RGDungeonNotes notes =
      ReadSection(BlockText("A", "a\n") + BlockText("X", "top\n") + child + grandchild + orphan + refused + "<\\notes>\n");
  // The top level ends as A, X and Z, in that order.
  ASSERT_EQ(notes.Count(), 3);
  EXPECT_EQ(notes[1].GetChildCount(), 0);
  ASSERT_EQ(notes[0].GetChildCount(), 1);
  ASSERT_EQ(notes[0].GetChild(0)->GetChildCount(), 1);
  EXPECT_EQ(notes[0].GetChild(0)->GetChild(0)->Title, "Y");
  // A note whose parent is nowhere joins the top with its titles written out;
  // one whose title is taken already is refused, as a strict add refuses it.
  EXPECT_EQ(notes[2].Title, "Z");
  EXPECT_EQ(notes[2].Parent, "Nobody");
  EXPECT_EQ(notes[2].Group, "Z");
  EXPECT_EQ(notes[2].Owner, &notes);
}

// Twenty thousand sibling notes, each placed after a look-up by title, and
// every second one with a sub-note: read in one pass.
TEST_F(NotesTest, ManySiblingNotesAreReadInOnePass) {
  // Half the notes get a sub-note right after their parent, making 30000 notes in all.
  constexpr int kCount = 20000;
  std::string text;
  for (int i = 0; i < kCount; ++i) {
    const std::string title = "Note " + std::to_string(i);
    text += "<note>\n" + title + "\nx\n<\\note>\n";
    if (i % 2 == 0) text += "<note>\nSub " + title + "\ny\n<parent>\n" + title + "\n<\\note>\n";
  }
  RGDungeonNotes notes = ReadSection(text + "<\\notes>\n");
  ASSERT_EQ(notes.Count(), kCount);
  // Note 19998 is even, so it has a sub-note; Note 19999 is odd and has none.
  EXPECT_EQ(notes[kCount - 2].GetChildCount(), 1);
  EXPECT_EQ(notes[kCount - 1].GetChildCount(), 0);
  // The search ignores case and reaches into sub-notes.
  EXPECT_EQ(notes.Find("sub note 19998"), notes[kCount - 2].GetChild(0));
}

// ---- RTF ----

TEST_F(NotesTest, RtfTextOfOneNote) {
  RGDungeonNote n = MakeNote("Rules", "Line 1\r\nLine 2");
  n.Heading = 3;
  // The output is a space and newline, then the title bold in font 1 at size 24, back to size 20,
  // then each text line ending in \par.
  EXPECT_EQ(n.RtfText(), " \n\\f1\\fs24\\b Rules \\b0\\fs20  \\par \nLine 1 \\par\nLine 2 \\par");
  n.OpenContent = false;
  // A note that is not open content is wrapped in colour 2 and reset with \cf0 before its last
  // \par.
  EXPECT_EQ(n.RtfText(), " \n\\cf2\\f1\\fs24\\b Rules \\b0\\fs20  \\par \nLine 1 \\par\nLine 2 \\cf0 \\par");
}

TEST_F(NotesTest, RtfOfUserTextIsEscaped) {
  RGDungeonNotes notes;
  // Braces and backslashes in titles, text and the heading must be escaped, and non-ASCII
  // characters written as RTF escapes, so RtfProblem reports nothing.
  notes.AddText("Braces {x", "a } b \\ c {d} \xC3\xA9 \xE6\x97\xA5", "None", true);
  std::ostringstream out;
  out << "{\\rtf1 ";
  notes.WriteRtf(out, "Notes {1}", false, 0);
  out << "}";
  EXPECT_EQ(RtfProblem(out.str()), "") << out.str();
  EXPECT_NE(out.str().find("Braces \\{x"), std::string::npos);
  EXPECT_NE(out.str().find("\\'e9 \\u26085?"), std::string::npos);
  // The heading passed to WriteRtf is escaped and printed bold with a colon.
  EXPECT_NE(out.str().find("\\par\\b Notes \\{1\\}: \\b0 \\par\n"), std::string::npos);
}

TEST_F(NotesTest, RtfToTextSelectsByMask) {
  RGDungeonNotes notes;
  std::string out = "untouched";
  // An empty collection returns 0 and leaves the output string untouched.
  EXPECT_EQ(notes.RtfToText(out, "", false, 0), 0);
  EXPECT_EQ(out, "untouched");

  notes.AddText("Plain", "p", "None", true);
  // When only flagged notes are asked for and none match, the result is -1 and the output is again
  // untouched.
  EXPECT_EQ(notes.RtfToText(out, "", true, 1), -1);
  EXPECT_EQ(out, "untouched");

  RGDungeonNote flagged = MakeNote("Hair", "h");
  flagged.Flags = 1;
  notes.AddNote(flagged, "None", true);

  // With false and mask 0, Plain prints but the flagged Hair does not. Each call replaces the
  // output rather than appending to it.
  EXPECT_EQ(notes.RtfToText(out, "", false, 0), 2);
  EXPECT_NE(out.find("Plain"), std::string::npos);
  EXPECT_EQ(out.find("Hair"), std::string::npos);

  // With true and mask 1 only Hair prints, after the bold heading.
  EXPECT_EQ(notes.RtfToText(out, "Looks", true, 1), 2);
  EXPECT_EQ(out.find("Plain"), std::string::npos);
  EXPECT_TRUE(out.starts_with("\\par\\b Looks: \\b0 \\par"));
  EXPECT_NE(out.find("Hair"), std::string::npos);

  // With false and mask 1 both notes print.
  EXPECT_EQ(notes.RtfToText(out, "", false, 1), 2);
  EXPECT_NE(out.find("Plain"), std::string::npos);
  EXPECT_NE(out.find("Hair"), std::string::npos);
}

TEST_F(NotesTest, RtfWalkPrintsLinkedChildrenAfterTheirParent) {
  RGDungeonNotes notes;
  notes.Notes.push_back(MakeNote("Child", "c", "Top"));
  notes.Notes.push_back(MakeNote("Top", "t"));
  notes.Notes.push_back(MakeNote("Grandchild", "g", "Child"));
  notes[2].Group = "Top";  // the group names its grandparent
  notes.Notes.push_back(MakeNote("Stray", "s", "Child"));
  notes[3].Group = "Elsewhere";

  std::string text;
  ASSERT_EQ(notes.RtfToText(text, "", false, 0), 4);
  // In a buffer every linked descendant follows its parent, whatever its group;
  // a child listed before its parent is printed where it stands.
  std::size_t at = 0;
  // Each title must be found at or after the previous match.
  for (const char* title : {"Child", "Grandchild", "Stray", "Top"}) {
    std::size_t next = text.find(std::string("\\b ") + title + " \\b0");
    ASSERT_NE(next, std::string::npos) << title;
    EXPECT_GE(next, at) << title;
    at = next;
  }

  // On a stream, below the first level a note is printed under its parent only
  // when its group names its grandparent; the others follow in list order.
  RGDungeonNotes tree;
  tree.Notes.push_back(MakeNote("Top", "t"));
  tree.Notes.push_back(MakeNote("Stray", "s", "Child"));
  tree[1].Group = "Elsewhere";
  tree.Notes.push_back(MakeNote("Grandchild", "g", "Child"));
  tree[2].Group = "Top";
  tree.Notes.push_back(MakeNote("Child", "c", "Top"));
  std::ostringstream out;
  ASSERT_EQ(tree.WriteRtf(out, "", false, 0), 4);
  std::string s = out.str();
  // Top, Child and Grandchild print in tree order although they are listed in reverse. Stray,
  // whose group names no grandparent, comes last.
  std::size_t top = s.find("\\b Top"), child = s.find("\\b Child"), grand = s.find("\\b Grandchild"),
              stray = s.find("\\b Stray");
  ASSERT_NE(stray, std::string::npos);
  EXPECT_LT(top, child);
  EXPECT_LT(child, grand);
  EXPECT_LT(grand, stray);
}

TEST_F(NotesTest, WriteRtfPrintsTheNotesChart) {
  RGChart chart;
  chart.Name = "Colours";
  chart.AddColumn("Name", "--", 0, 0);
  chart.AddRow("Red");
  gConfigData->Charts.Items.push_back(chart);
  RGDungeonNote n = MakeNote("Hair", "h");
  // The chart is looked up in gConfigData by name without case, so "colours" finds "Colours" and
  // its table rows are printed.
  n.Chart = "colours";
  n.OpenContent = false;
  std::ostringstream out;
  n.WriteRtf(out);
  EXPECT_NE(out.str().find("\\trowd"), std::string::npos);
  EXPECT_NE(out.str().find("Red"), std::string::npos);
  // The table sits inside the closed-content colour, so the output still ends with \cf0 \par.
  EXPECT_TRUE(out.str().ends_with(" \\cf0 \\par \n"));

  n.Chart = "Missing";
  std::ostringstream none;
  n.WriteRtf(none);
  // An unknown chart name prints no table.
  EXPECT_EQ(none.str().find("\\trowd"), std::string::npos);
}

TEST_F(NotesTest, ExportRtfWritesTheNoteAndItsDescendants) {
  RGDungeonNotes notes;
  notes.Notes.push_back(MakeNote("Top", "t"));
  notes.Notes.push_back(MakeNote("Child", "c", "Top"));
  notes[1].Group = "Top";
  notes.Notes.push_back(MakeNote("Other", "o"));
  // Owner is set by hand here, as AddNote sets it.
  notes[0].Owner = &notes;
  auto path = TempPath("Notes.rtf");
  ASSERT_TRUE(notes[0].ExportRtf(path));
  std::string doc = ReadBytes(path);
  EXPECT_EQ(RtfProblem(doc), "") << doc;
  // The exported note's title uses the larger \fs34 size. Its child follows, the unrelated note is
  // left out, and the title appears only once.
  EXPECT_NE(doc.find("\\f1\\fs34\\b Top"), std::string::npos);
  EXPECT_NE(doc.find("\\b Child"), std::string::npos);
  EXPECT_EQ(doc.find("Other"), std::string::npos);
  EXPECT_EQ(doc.find("\\b Top", doc.find("\\b Top") + 1), std::string::npos) << "the note is printed once";

  std::ostringstream with;
  notes[0].WriteRtfWithChildren(with);
  EXPECT_NE(with.str().find("\\b Child"), std::string::npos);

  // A path inside a folder that does not exist makes ExportRtf return false.
  EXPECT_FALSE(notes[0].ExportRtf(TempPath("no/such/folder/Notes.rtf")));
}

// ---- time ----

TEST_F(NotesTest, TimeTexts) {
  std::tm tm{};
  tm.tm_year = 104;
  tm.tm_mon = 2;
  tm.tm_mday = 7;
  tm.tm_hour = 21;
  tm.tm_min = 15;
  // A tm_isdst of -1 lets mktime decide daylight saving, so the stamp matches the local fields set
  // above.
  tm.tm_isdst = -1;
  RGDungeonNote n;
  n.TimeStamp = std::mktime(&tm);
  // FormatTime gives a short month/day/year form with a 12-hour clock. FormatTimeLong follows the
  // ctime layout, trailing newline included.
  EXPECT_EQ(n.FormatTime(), "03/07/04 09:15PM");
  EXPECT_EQ(n.FormatTimeLong(), "Sun Mar  7 21:15:00 2004\n");
  tm.tm_hour = 0;
  tm.tm_min = 5;
  n.TimeStamp = std::mktime(&tm);
  // Hour 0 prints as 12AM.
  EXPECT_EQ(n.FormatTime(), "03/07/04 12:05AM");
}

// ---- pasting ----

TEST_F(NotesTest, PasteTreeCopiesANoteAndItsLinkedChildren) {
  RGDungeonNotes source;
  source.Notes.push_back(MakeNote("Inn", "i"));
  RGDungeonNote room = MakeNote("Room", "r", "Inn");
  room.Group = "Inn";
  source.Notes.push_back(room);
  source.Notes.push_back(MakeNote("Unrelated", "u"));

  RGDungeonNotes target;
  target.AddText("Inn", "already here", "None", true);
  source.ClearWritten();
  // PasteTree copies Inn with its linked child Room. Inn clashes with the existing note, becomes
  // "Inn 1" with one MessageBox, and Room's Parent follows the rename. Unrelated is not copied.
  target.PasteTree(source, source[0], "", "");

  ASSERT_EQ(target.Count(), 3);
  EXPECT_EQ(target[1].Title, "Inn 1");
  EXPECT_EQ(target[2].Title, "Room");
  EXPECT_EQ(target[2].Parent, "Inn 1");
  EXPECT_EQ(target.Find("Unrelated"), nullptr);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
}

TEST_F(NotesTest, AddUnderRefusesATitleAlreadyUnderTheParent) {
  RGDungeonNotes notes;
  notes.AddText("Top", "", "None", true);
  RGDungeonNote a = MakeNote("Leaf", "");
  // AddUnder refuses a second Leaf under the same parent, and it refuses any note under a parent
  // that does not exist.
  EXPECT_TRUE(notes.AddUnder(a, "Top"));
  RGDungeonNote b = MakeNote("Leaf", "");
  EXPECT_FALSE(notes.AddUnder(b, "Top"));
  RGDungeonNote c = MakeNote("Leaf", "");
  EXPECT_FALSE(notes.AddUnder(c, "Nowhere"));
  EXPECT_EQ(notes.Count(), 2);
  // The added note is stored flat at top level, with EffectiveParent naming Top.
  EXPECT_EQ(notes[1].EffectiveParent(), "Top");
}
