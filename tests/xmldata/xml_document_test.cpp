/*
 * Exercises RGXMLClass, the holder of one parsed XML document, against files the fixture writes
 * into the test's temporary folder. The tests cover opening with and without the root check, the
 * box each failed open shows, first and last XPath matches, counting named children, indented
 * saving and the copy-aside of damaged files, and copying one element over another. Each outcome
 * is read back three ways: through the class's accessors, through the "Error" boxes the fixture
 * collects from the ui stub, and through the bytes left on disk. The short names passed to
 * WriteFile are the same names the documents open and save.
 */
#include "xmldata/xml_document.h"

#include <string>
#include <vector>

#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_xpath.h"

namespace {

// No members of its own; it inherits WriteFile, Errors and the fixture's emptying of the shared
// document slot around each test.
class XmlDocumentTest : public XmlDataTest {};

// Only constructing with openNow set checks the root name: a "Character-File" root is refused with
// no document held. Open accepts the same file and keeps its name, and a "Creatures" root passes
// the constructor's check.
TEST_F(XmlDocumentTest, OpeningAtOnceChecksTheRootWhileOpenDoesNot) {
  WriteFile("Hero.xml", SchemaDoc("Character-File"));
  RGXMLClass atOnce("Hero.xml", true);
  EXPECT_EQ(atOnce.Document(), nullptr);
  // Errors keeps only boxes captioned "Error", so comparing the whole list proves the refused
  // construction showed exactly one.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Document of the wrong type, root node incorrect"});

  RGXMLClass later;
  EXPECT_EQ(later.Open("Hero.xml"), kXmlOpened);
  EXPECT_NE(later.Document(), nullptr);
  EXPECT_EQ(later.FileName(), "Hero.xml");

  WriteFile("Creatures.xml", SchemaDoc("Creatures"));
  RGXMLClass creatures("Creatures.xml", true);
  EXPECT_NE(creatures.Document(), nullptr);
}

// Each kind of failure returns its own code and shows its own box.
TEST_F(XmlDocumentTest, OpenReportsEachFailureInItsOwnWords) {
  WriteFile("NoNs.xml", "<Main-Config/>");
  WriteFile("NoRoot.xml", "<?xml version=\"1.0\"?>\n<!-- nothing here -->\n");
  WriteFile("Good.xml", SchemaDoc("Config"));
  RGXMLClass doc;
  ASSERT_EQ(doc.Open("Good.xml"), kXmlOpened);
  // A failed Open after a good one leaves no document held, so the earlier document is not kept on
  // failure.
  EXPECT_EQ(doc.Open("NoNs.xml"), kXmlNoNamespace);
  EXPECT_EQ(doc.Document(), nullptr);
  EXPECT_EQ(doc.Open("NoRoot.xml"), kXmlNoRoot);
  EXPECT_EQ(doc.Open("Missing.xml"), kXmlUnreadable);
  // The order follows the three calls; two texts end in a newline and the last does not, so the
  // strings must match exactly.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Document of the wrong type, Namespace not found\n",
                                                "empty document\n", "Unable to open file: Missing.xml"}));
  // Opening at construction reports an unreadable file with the same text as Open.
  RGXMLClass missing("Missing.xml", true);
  EXPECT_EQ(Errors().back(), "Unable to open file: Missing.xml");
}

// The names cover an apostrophe, a pair of double quotes, both kinds together, a lone quote of
// each kind and the empty name, so XPathLiteral must pick or combine quotes for each.
TEST_F(XmlDocumentTest, XPathFindsFirstAndLastAndNamesWithAnyQuotes) {
  const std::vector<std::string> names = {"Orc", "Will-o'-wisp", "The \"Big\" One", "Both ' and \" quotes", "'",
                                          "\"", ""};
  std::string inner;
  for (const std::string& name : names) {
    NewSchemaDoc scratch;
    XmlSetText(scratch.root, "Name", name);  // escapes the quotes as the writer does
    std::string text = scratch.Text();
    std::size_t start = text.find("Name=");
    // Cuts from "Name=" up to the element's "/>" and wraps it as a Creature; for "Orc" this builds
    // <vmxml:Creature Name="Orc"/>, keeping the writer's escaping.
    inner += "<vmxml:Creature " + text.substr(start, text.find("/>", start) - start) + "/>";
  }
  WriteFile("Creatures.xml", SchemaDoc("Creatures", inner));
  RGXMLClass doc;
  ASSERT_EQ(doc.Open("Creatures.xml"), kXmlOpened);

  std::string name;
  // Matches follow document order: the last Creature holds the empty name and the first holds
  // "Orc".
  XmlGetAttr(doc.XPathLast("/vmxml:Creatures/vmxml:Creature"), name, "Name");
  EXPECT_EQ(name, "");
  XmlGetAttr(doc.XPathFirst("/vmxml:Creatures/vmxml:Creature"), name, "Name");
  EXPECT_EQ(name, "Orc");
  for (const std::string& wanted : names) {
    // The literal must match exactly the wanted name, including the one holding both quote kinds.
    xmlNode* found = doc.XPathFirst("/vmxml:Creatures/vmxml:Creature[@Name=" + XPathLiteral(wanted) + "]");
    ASSERT_NE(found, nullptr) << wanted;
    XmlGetAttr(found, name, "Name");
    EXPECT_EQ(name, wanted);
  }
  // A name never widens the query.
  EXPECT_EQ(doc.XPathFirst("//vmxml:Creature[@Name=" + XPathLiteral("x' or '1'='1") + "]"), nullptr);
  // A path with no match gives null from both lookups.
  EXPECT_EQ(doc.XPathFirst("/vmxml:Creatures/vmxml:Dragon"), nullptr);
  EXPECT_EQ(doc.XPathLast("/vmxml:Creatures/vmxml:Dragon"), nullptr);
  // An expression that yields a number rather than nodes gives null.
  EXPECT_EQ(doc.XPathFirst("count(//vmxml:Creature)"), nullptr);
  // An expression that fails to compile gives null rather than failing the call.
  EXPECT_EQ(doc.XPathFirst("//vmxml:Creature[@Name="), nullptr);
  // A holder with no document gives null.
  EXPECT_EQ(RGXMLClass().XPathFirst("/*"), nullptr);
}

// Four elements are named Stat: one in the schema namespace, one in none, one in another URI, and
// one whose prefix differs from the schema's only in case. The expected 3 fixes which of these
// CountChildren takes.
TEST_F(XmlDocumentTest, CountChildrenCountsNamedChildrenInTheNamespace) {
  const std::string ns = kSchemaNamespaceUri;
  WriteFile("Count.xml", "<vmxml:Config xmlns:vmxml=\"" + ns + "\" xmlns:o=\"urn:o\">text<vmxml:Stat/><Stat/>"
                         "<o:Stat/><vmxml:Save/><VMXML:Stat xmlns:VMXML=\"urn:x\"/></vmxml:Config>");
  RGXMLClass doc;
  ASSERT_EQ(doc.Open("Count.xml"), kXmlOpened);
  xmlNode* root = xmlDocGetRootElement(doc.Document());
  EXPECT_EQ(RGXMLClass::CountChildren("Stat", FindSchemaNamespace(doc.Document()), root), 3);
  EXPECT_EQ(RGXMLClass::CountChildren("Save", FindSchemaNamespace(doc.Document()), root), 1);
}

// Saving under a new name makes it the held file name, and the copy is written indented two spaces
// per level.
TEST_F(XmlDocumentTest, SavingIsIndentedAndAFailedSaveKeepsTheOldFileAndSaysSo) {
  WriteFile("Keep.xml", SchemaDoc("Config", "<vmxml:Stat Name=\"Strength\"/>"));
  RGXMLClass doc;
  ASSERT_EQ(doc.Open("Keep.xml"), kXmlOpened);
  EXPECT_TRUE(doc.Save("Copy.xml"));
  EXPECT_EQ(doc.FileName(), "Copy.xml");
  EXPECT_NE(ReadBytes(TempPath("Copy.xml")).find("\n  <vmxml:Stat Name=\"Strength\"/>\n"), std::string::npos);

  const std::string before = ReadBytes(TempPath("Keep.xml"));
  // A directory at the target path makes the write fail.
  std::filesystem::create_directories(TempPath("Blocked.xml"));
  EXPECT_FALSE(doc.Save("Blocked.xml"));
  // Missing folders are not created for a save.
  EXPECT_FALSE(doc.Save("No/Such/Folder/File.xml"));
  // A holder with no document writes nothing, not even an empty file.
  EXPECT_FALSE(RGXMLClass().Save("Empty.xml"));
  EXPECT_FALSE(std::filesystem::exists(TempPath("Empty.xml")));
  // None of the failed saves touched the file the document was opened from.
  EXPECT_EQ(ReadBytes(TempPath("Keep.xml")), before);
}

// A file that is not well formed is refused whole and said to be damaged with
// its line and libxml2's words; should a document later be saved under its
// name, the damaged file is copied aside first.
TEST_F(XmlDocumentTest, ADamagedFileIsRefusedWithItsLineAndCopiedAsideBeforeItIsSavedOver) {
  const std::string damaged = "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"" +
                              std::string(kSchemaNamespaceUri) + "\">\n<vmxml:Stat Name=\"Str\">\n";
  WriteFile("Damaged.xml", damaged);
  WriteFile("Whole.xml", SchemaDoc("Config"));
  RGXMLClass doc;
  EXPECT_EQ(doc.Open("Damaged.xml"), kXmlUnreadable);
  EXPECT_EQ(doc.Document(), nullptr);
  // A damaged file raises no "Error" box; its single box is captioned "Reading Files" and gives
  // the full path, line and parser message.
  EXPECT_TRUE(Errors().empty()) << "said once, as damaged";
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Reading Files");
  EXPECT_NE(boxes[0].text.find(TempPath("Damaged.xml").string() +
                               ", line 4: the file is damaged (Premature end of data in tag Stat line 3)"),
            std::string::npos)
      << boxes[0].text;
  // The failed open marks the path for backup and leaves its bytes unchanged.
  EXPECT_TRUE(IsAwaitingBackup(TempPath("Damaged.xml")));
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml")), damaged);

  RGXMLClass whole;
  ASSERT_EQ(whole.Open("Whole.xml"), kXmlOpened);
  // Saving another document under the damaged name first copies the damaged bytes to ".bak", then
  // writes a file that parses.
  ASSERT_TRUE(whole.Save("Damaged.xml"));
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml.bak")), damaged);
  EXPECT_TRUE(ParseXmlFile(TempPath("Damaged.xml")).doc);
  // A second save to the same name makes no ".bak1": the marked bytes were already kept.
  ASSERT_TRUE(whole.Save());
  EXPECT_FALSE(std::filesystem::exists(TempPath("Damaged.xml.bak1")));

  // An older backup is never overwritten.
  WriteFile("Damaged.xml", damaged + "<again>");
  // Reopening the changed file marks it for backup again.
  EXPECT_EQ(doc.Open("Damaged.xml"), kXmlUnreadable);
  // Written since the document saved it there: replaced as the user lets it.
  ui.answers.push_back(platform::IDYES);
  ASSERT_TRUE(whole.Save("Damaged.xml"));
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml.bak")), damaged);
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml.bak1")), damaged + "<again>");

  // Whole.xml was never marked, so saving over it makes no backup.
  ASSERT_TRUE(whole.Save("Whole.xml"));
  EXPECT_FALSE(std::filesystem::exists(TempPath("Whole.xml.bak")));

  // Every name a backup may take is taken: no copy is kept, and the file, whose
  // bytes would then be lost, is not saved over.
  for (int n = 2; n < 100; ++n) WriteFile("Damaged.xml.bak" + std::to_string(n), "earlier " + std::to_string(n));
  // With ".bak" and ".bak1" through ".bak99" all taken, KeepBackupBytes finds no free name and
  // returns empty. The save then refuses, leaving the damaged file and ".bak99" as they were.
  WriteFile("Damaged.xml", damaged + "<third>");
  EXPECT_EQ(doc.Open("Damaged.xml"), kXmlUnreadable);
  EXPECT_TRUE(KeepBackupBytes(TempPath("Damaged.xml"), damaged + "<third>").empty());
  EXPECT_FALSE(whole.Save("Damaged.xml"));
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml")), damaged + "<third>");
  EXPECT_EQ(ReadBytes(TempPath("Damaged.xml.bak99")), "earlier 99");
}

// CopyNodeContents(target, source) fails on a null target. Otherwise the target B becomes a copy
// of A at B's place: the same node pointer, with x instead of y and A's Inner child, still
// followed by C.
TEST_F(XmlDocumentTest, NodeCopyReplacesTheTargetButKeepsItsPlace) {
  WriteFile("Copy.xml", SchemaDoc("Config", "<vmxml:A x=\"1\"><vmxml:Inner/></vmxml:A><vmxml:B y=\"2\">old</vmxml:B>"
                                            "<vmxml:C/>"));
  RGXMLClass doc;
  ASSERT_EQ(doc.Open("Copy.xml"), kXmlOpened);
  xmlNode* a = doc.XPathFirst("//vmxml:A");
  xmlNode* b = doc.XPathFirst("//vmxml:B");
  EXPECT_FALSE(RGXMLClass::CopyNodeContents(nullptr, a));
  ASSERT_TRUE(RGXMLClass::CopyNodeContents(b, a));
  EXPECT_EQ(doc.XPathFirst("//vmxml:B"), nullptr);
  EXPECT_EQ(doc.XPathLast("//vmxml:A"), b);
  // Skips one non-element sibling, should one sit between the copied node and C.
  EXPECT_EQ(b->next->type == XML_ELEMENT_NODE ? b->next : b->next->next, doc.XPathFirst("//vmxml:C"));
  std::string value;
  EXPECT_FALSE(XmlGetAttr(b, value, "y"));
  EXPECT_TRUE(XmlGetAttr(b, value, "x"));
  EXPECT_NE(doc.XPathFirst("//vmxml:A[2]/vmxml:Inner"), nullptr);
}

}  // namespace
