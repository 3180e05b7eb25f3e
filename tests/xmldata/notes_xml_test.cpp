/*
 * Tests how note trees pass through XML. WriteNotes fills a fresh schema document, and ReadBack
 * parses the written text and hands the first element under the root to ReadNotes. Notes are
 * placed under the note that their Parent element names, compared without regard to case, or they
 * nest inside a Notes element. Bad attributes fall back to defaults, and reading appends to
 * whatever the tree already holds. Other tests cover twenty thousand siblings, the named trees
 * kept in the configuration, and the cap that kMaxNoteNesting puts on depth.
 */
#include "xmldata/notes_xml.h"

#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"

namespace {

class NotesXmlTest : public XmlDataTest {
 protected:
  // Reads the "Notes" element under the root of a written or given document into `notes`.
  void ReadBack(const std::string& text, RGDungeonNotes& notes) {
    XmlDocPtr doc = ParseXmlMemory(text).doc;
    ASSERT_TRUE(doc);
    // The namespace comes from the parsed document, so the vmxml prefix resolves. The first
    // element under the root is the Notes element that each test builds.
    ReadNotes(doc.get(), notes, FindSchemaNamespace(doc.get()), FirstElement(xmlDocGetRootElement(doc.get())));
  }
};

RGDungeonNote MakeNote(const std::string& title, const std::string& body) {
  RGDungeonNote note;
  note.Title = title;
  note.Text = body;
  return note;
}

// Only child counts are compared, not the children themselves, and Owner is not compared at all;
// the callers check the children level by level.
void ExpectSameFields(const RGDungeonNote& a, const RGDungeonNote& b) {
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_EQ(a.Chart, b.Chart);
  EXPECT_EQ(a.MaxLength, b.MaxLength);
  EXPECT_EQ(a.Flags, b.Flags);
  EXPECT_EQ(a.TimeStamp, b.TimeStamp);
  EXPECT_EQ(a.Heading, b.Heading);
  EXPECT_EQ(a.OpenContent, b.OpenContent);
  EXPECT_EQ(a.Boxed, b.Boxed);
  EXPECT_EQ(a.GetChildCount(), b.GetChildCount());
}

TEST_F(NotesXmlTest, AThreeLevelTreeReadsBackWithItsNestingAndFields) {
  RGDungeonNotes tree;
  // The body holds CRLF pairs, angle brackets, an ampersand and quotes, so escaping must survive
  // the round trip.
  RGDungeonNote top = MakeNote("Kingdom", "Line one\r\n\r\nLine <two> & \"three\"");
  top.Chart = "Weather";
  // This is written as the signed value -2147483643, because 0x80000005 read as a 32-bit int is
  // -2147483648 + 5.
  top.Flags = 0x80000005u;
  top.TimeStamp = 4102444800;  // past the 32-bit range of seconds
  top.Heading = 2;
  top.MaxLength = 500;
  top.OpenContent = false;
  top.Boxed = true;
  RGDungeonNote middle = MakeNote("City", "Walled");
  RGDungeonNote bottom = MakeNote("Inn", "");
  // A chart of "none" is not written at all, and the note reads back with the chart "None".
  bottom.Chart = "none";
  middle.ChildNotes().Notes.push_back(bottom);
  top.ChildNotes().Notes.push_back(middle);
  tree.Notes.push_back(top);
  tree.Notes.push_back(MakeNote("Second", "x"));

  NewSchemaDoc written;
  // The count returned covers top-level notes only: 2, not the 4 notes in the tree.
  EXPECT_EQ(WriteNotes(tree, written.ns, written.root), 2);
  const std::string text = written.Text();
  EXPECT_EQ(text.find("<vmxml:Chart>none"), std::string::npos);
  // Attributes come in the order Title, MaxLen, Flags, Time, Heading. OpenContent and Boxed follow
  // as Yes/No child elements.
  EXPECT_NE(text.find("<vmxml:Note Title=\"Kingdom\" MaxLen=\"500\" Flags=\"-2147483643\" Time=\"4102444800\" "
                      "Heading=\"2\"><vmxml:OpenContent>No</vmxml:OpenContent><vmxml:Boxed>Yes</vmxml:Boxed>"),
            std::string::npos)
      << text;

  RGDungeonNotes back;
  ReadBack(text, back);
  ASSERT_EQ(back.Count(), 2);
  ExpectSameFields(back[0], top);
  ASSERT_EQ(back[0].GetChildCount(), 1);
  ExpectSameFields(*back[0].GetChild(0), tree[0].Children->Notes[0]);
  ASSERT_EQ(back[0].GetChild(0)->GetChildCount(), 1);
  const RGDungeonNote& inn = *back[0].GetChild(0)->GetChild(0);
  EXPECT_EQ(inn.Title, "Inn");
  EXPECT_EQ(inn.Chart, "None");
  EXPECT_EQ(inn.Text, "");
  // Each read note's Owner points at the Children container of its parent note.
  EXPECT_EQ(inn.Owner, back[0].GetChild(0)->Children.get());
  ExpectSameFields(back[1], tree[1]);
}

TEST_F(NotesXmlTest, NotesArePlacedUnderTheNoteTheirParentNames) {
  // Two notes titled "Gods", a "Thor" whose parent is lower case and whose MaxLen and Time are
  // bad, two "Loose" notes with an absent parent, and a Note in a foreign namespace that must be
  // ignored.
  const std::string doc = SchemaDoc(
      "Config",
      "<vmxml:Notes>"
      "<vmxml:Note Title=\"Gods\"><vmxml:Body>a</vmxml:Body></vmxml:Note>"
      "<vmxml:Note Title=\"Gods\"><vmxml:Body>b</vmxml:Body></vmxml:Note>"
      "<vmxml:Note Title=\"Thor\" MaxLen=\"x\" Time=\"\"><vmxml:Parent>gods</vmxml:Parent><vmxml:OpenContent/>"
      "</vmxml:Note>"
      "<vmxml:Note Title=\"Loose\"><vmxml:Parent>Nobody</vmxml:Parent></vmxml:Note>"
      "<vmxml:Note Title=\"Loose\"><vmxml:Parent>Nobody</vmxml:Parent></vmxml:Note>"
      "<other:Note xmlns:other=\"urn:o\" Title=\"Foreign\"/>"
      "</vmxml:Notes>");
  RGDungeonNotes notes;
  ReadBack(doc, notes);
  // The second "Gods" finds the first by its own title.
  ASSERT_EQ(notes.Count(), 2);
  EXPECT_EQ(notes[0].Title, "Gods");
  ASSERT_EQ(notes[0].GetChildCount(), 2);
  // The first child is the second "Gods", the one with body "b", nested under its namesake.
  EXPECT_EQ(notes[0].GetChild(0)->Text, "b");
  const RGDungeonNote& thor = *notes[0].GetChild(1);
  EXPECT_EQ(thor.Title, "Thor");
  EXPECT_FALSE(thor.OpenContent);  // an empty element clears the flag
  // A MaxLen that does not parse reads as -1.
  EXPECT_EQ(thor.MaxLength, -1);
  EXPECT_EQ(thor.TimeStamp, 1700000000);  // made now; no time in the file
  // A note whose parent is nowhere goes to the top once.
  EXPECT_EQ(notes[1].Title, "Loose");
  // With no OpenContent element, the flag keeps its default of true.
  EXPECT_TRUE(notes[0].OpenContent);
}

// Twenty thousand sibling notes and a sub-note for every second one, placed in
// one pass; a later top-level namesake of a sub-note does not take its children.
TEST_F(NotesXmlTest, ManySiblingNotesArePlacedInOnePass) {
  // Even-numbered notes each get a "Sub" note. The top level ends with kCount plain notes plus the
  // late "Sub Note 0", whose parent "Elsewhere" does not exist, so the count is kCount + 1.
  constexpr int kCount = 20000;
  std::string inner = "<vmxml:Notes>";
  for (int i = 0; i < kCount; ++i) {
    const std::string title = "Note " + std::to_string(i);
    inner += "<vmxml:Note Title=\"" + title + "\"/>";
    if (i % 2 == 0) inner += "<vmxml:Note Title=\"Sub " + title + "\"><vmxml:Parent>" + title + "</vmxml:Parent></vmxml:Note>";
  }
  inner += "<vmxml:Note Title=\"Sub Note 0\"><vmxml:Parent>Elsewhere</vmxml:Parent></vmxml:Note>"
           "<vmxml:Note Title=\"Leaf\"><vmxml:Parent>sub note 0</vmxml:Parent></vmxml:Note></vmxml:Notes>";
  RGDungeonNotes notes;
  ReadBack(SchemaDoc("Config", inner), notes);
  ASSERT_EQ(notes.Count(), kCount + 1);
  // Index kCount - 2 is "Note 19998", which is even, so it has its one sub-note.
  EXPECT_EQ(notes[kCount - 2].GetChildCount(), 1);
  EXPECT_EQ(notes[kCount].Title, "Sub Note 0");
  EXPECT_EQ(notes[kCount].GetChildCount(), 0);
  // "Leaf" names "sub note 0" and lands under the earlier sub-note of Note 0, not under the later
  // top-level namesake.
  ASSERT_EQ(notes[0].GetChild(0)->GetChildCount(), 1);
  EXPECT_EQ(notes[0].GetChild(0)->GetChild(0)->Title, "Leaf");
}

TEST_F(NotesXmlTest, NamedTreesCarryRtfBodiesAndEffectiveTitles) {
  RGDungeonNotes rules;
  rules.Notes.push_back(MakeNote("Combat", "First\r\n\r\nSecond"));
  RGDungeonNote grapple = MakeNote("Grapple", "Hold");
  grapple.Parent = "Combat";
  grapple.Chart = "Grapple Chart";
  rules.Notes.push_back(grapple);
  NewSchemaDoc written;
  // Each named tree is written as a Notes element whose Type attribute is the name. An empty tree
  // becomes an empty element.
  WriteNamedNotes("GameRules", rules, written.ns, written.root);
  WriteNamedNotes("Tips", RGDungeonNotes(), written.ns, written.root);
  const std::string text = written.Text();
  EXPECT_NE(text.find("<vmxml:Notes Type=\"GameRules\">"), std::string::npos) << text;
  // A CRLF pair is written as " \par" plus a newline. A top-level note writes its own title as
  // both Parent and Group.
  EXPECT_NE(text.find("<vmxml:Body>First \\par\n\nSecond</vmxml:Body><vmxml:Parent>Combat</vmxml:Parent>"
                      "<vmxml:Group>Combat</vmxml:Group>"),
            std::string::npos);
  EXPECT_NE(text.find("<vmxml:Body>Hold\n</vmxml:Body><vmxml:Parent>Combat</vmxml:Parent><vmxml:Group>Grapple"
                      "</vmxml:Group><vmxml:Chart>Grapple Chart</vmxml:Chart>"),
            std::string::npos);
  // Named trees leave out the Boxed element.
  EXPECT_EQ(text.find("Boxed"), std::string::npos);
  EXPECT_NE(text.find("<vmxml:Notes Type=\"Tips\"/>"), std::string::npos);
  // Converting the body for writing leaves the note's own text unchanged.
  EXPECT_EQ(rules[0].Text, "First\r\n\r\nSecond");

  RGDungeonNotes& tree = *NamedNotesTree("GameRules");
  // "Combat" names itself as its parent and still ends up at the top, with "Grapple" as its only
  // child.
  ReadBack(text, tree);
  ASSERT_EQ(tree.Count(), 1);
  ASSERT_EQ(tree[0].GetChildCount(), 1);
  EXPECT_EQ(tree[0].GetChild(0)->Title, "Grapple");
  // Reading the same file again nests each note under its namesake.
  ReadBack(text, tree);
  ASSERT_EQ(tree.Count(), 1);
  // Reading appends to the existing tree. The new "Combat" finds the old one by name, and the new
  // "Grapple" also lands there, giving three children: Grapple, Combat, Grapple.
  EXPECT_EQ(tree[0].GetChildCount(), 3);
  EXPECT_EQ(tree[0].GetChild(1)->Title, "Combat");

  EXPECT_EQ(NamedNotesTree("StatBlocks"), &gConfigData->CustomStatblocks);
  EXPECT_EQ(NamedNotesTree("Credits"), &gConfigData->Credits);
  // Tree names are matched with case, so "tips" finds nothing.
  EXPECT_EQ(NamedNotesTree("tips"), nullptr);
}

TEST_F(NotesXmlTest, DeepChainsAndNestingStayBounded) {
  // Each note names the one before as its parent.
  std::string chain;
  for (int i = 0; i < 300; ++i)
    chain += "<vmxml:Note Title=\"n" + std::to_string(i + 1) + "\"><vmxml:Parent>n" + std::to_string(i) +
             "</vmxml:Parent></vmxml:Note>";
  RGDungeonNotes notes;
  ReadBack(SchemaDoc("Config", "<vmxml:Notes><vmxml:Note Title=\"n0\"/>" + chain + "</vmxml:Notes>"), notes);
  int depth = 0;
  // The walk follows only the first note of each level, which is where the chain hangs.
  for (const RGDungeonNotes* level = &notes; level && !level->Empty(); level = level->Notes.front().Children.get())
    ++depth;
  EXPECT_LE(depth, kMaxNoteNesting);
  // Find searches beneath the top level, and the last link is kept even though the nesting is
  // capped.
  EXPECT_NE(notes.Find("n300"), nullptr);

  std::string nested = "<vmxml:Note Title=\"deep\"/>";
  // This builds 100 levels of Note elements wrapped in Notes elements, with "deep" innermost at
  // level 101.
  for (int i = 0; i < 100; ++i) nested = "<vmxml:Note Title=\"d" + std::to_string(i) + "\"><vmxml:Notes>" + nested +
                                         "</vmxml:Notes></vmxml:Note>";
  RGDungeonNotes deep;
  ReadBack(SchemaDoc("Config", "<vmxml:Notes>" + nested + "</vmxml:Notes>"), deep);
  EXPECT_NE(deep.Find("d99"), nullptr);
  // Notes nested past the cap are not read.
  EXPECT_EQ(deep.Find("deep"), nullptr);
}

}  // namespace
