// Values a file holds that are not numbers: read as the number they begin with,
// and listed once after the load with their file, line, record and field.
#include <gtest/gtest.h>

#include <climits>

#include "tests/xmldata/xml_test_support.h"
#include "xmldata/load_report.h"

namespace {

class LoadReportTest : public XmlDataTest {
 protected:
  // A race sub-file whose Intelligence adjustment holds `value`, on line 3.
  XmlDocPtr RaceFile(const std::string& value) {
    const auto path = WriteFile("Races/RaceMineHalf-Orc.xml",
                                "<?xml version=\"1.0\"?>\n<vmxml:Config xmlns:vmxml=\"" +
                                    std::string(kSchemaNamespaceUri) + "\"><vmxml:Race Name=\"Half-Orc\">\n" +
                                    "<vmxml:StatMod Name=\"Intelligence\" Value=\"" + value +
                                    "\"/><vmxml:CR>1</vmxml:CR></vmxml:Race></vmxml:Config>\n");
    XmlDocPtr doc = ParseXmlFile(path).doc;
    EXPECT_TRUE(doc);
    return doc;
  }

  static xmlNode* Race(xmlDoc* doc) { return xmlFirstElementChild(xmlDocGetRootElement(doc)); }
  static xmlNode* StatMod(xmlDoc* doc) { return xmlFirstElementChild(Race(doc)); }
};

TEST_F(LoadReportTest, ValuesThatAreNoWholeNumbersAreListedWithTheirRecordAndField) {
  struct Case {
    const char* text;
    int readAs;     // XmlAttrToInt's reading
    bool reported;  // the reading is not what the file says
  } const cases[] = {
      {"two", 0, true},
      {"-2", -2, false},
      {"12abc", 12, true},
      {" 5", 0, true},
      {"+5", 0, true},
      {"5 ", 5, false},
      {"-", 0, true},
      {"99999999999", INT_MAX, true},
      {"-2147483648", INT_MIN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui.Reset();
    XmlDocPtr doc = RaceFile(c.text);
    std::vector<ReadProblem> problems;
    {
      const LoadReport report;
      std::string value;
      ASSERT_TRUE(XmlGetNonEmptyAttr(StatMod(doc.get()), value, "Value"));
      EXPECT_EQ(XmlAttrToInt(value), c.readAs);
      problems = report.Problems();
    }
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(problems.size(), c.reported ? 1u : 0u);
    ASSERT_EQ(boxes.size(), c.reported ? 1u : 0u);
    if (!c.reported) continue;
    EXPECT_EQ(problems[0].file, TempPath("Races/RaceMineHalf-Orc.xml").string());
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[0].where, "Race \"Half-Orc\" / StatMod \"Intelligence\" / Value");
    EXPECT_EQ(problems[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "Reading Files");
    EXPECT_NE(boxes[0].text.find(TempPath("Races/RaceMineHalf-Orc.xml").string() +
                                 ", line 3: Race \"Half-Orc\" / StatMod \"Intelligence\" / Value holds \"" + c.text +
                                 "\", which is not a number; it reads as " + std::to_string(c.readAs) + "."),
              std::string::npos)
        << boxes[0].text;
  }
}

// A value read as an element's text is told by the element; the reports of
// reads within reads join the outermost, which alone shows them; nothing is
// noted while no report collects.
TEST_F(LoadReportTest, InnerReportsJoinTheOuterOneAndNoReportNotesNothing) {
  XmlDocPtr doc = RaceFile("two");
  xmlNodeSetContent(xmlNextElementSibling(StatMod(doc.get())), XmlChars("one"));
  std::string value;
  XmlGetNonEmptyAttr(StatMod(doc.get()), value, "Value");
  EXPECT_EQ(XmlAttrToInt(value), 0);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  {
    const LoadReport outer;
    {
      const LoadReport inner;
      XmlGetNonEmptyAttr(StatMod(doc.get()), value, "Value");
      XmlAttrToInt(value);
      XmlAttrToInt(value);  // the same value read twice is one problem
      EXPECT_EQ(inner.Problems().size(), 1u);
    }
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
    EXPECT_EQ(XmlAttrToInt(XmlNodeText(xmlNextElementSibling(StatMod(doc.get())))), 0);
    ASSERT_EQ(outer.Problems().size(), 2u);
    EXPECT_EQ(outer.Problems()[1].where, "Race \"Half-Orc\" / CR");
    EXPECT_FALSE(outer.Damaged());
  }
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
}

}  // namespace
