// Files from others must not reach past themselves: no external entity, DTD or
// network fetch while parsing, and no reading, writing or folder creation outside
// the confinement of a transform.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <libxml/parser.h>

#include <chrono>
#include <string>

#include "tests/xmldata/xml_test_support.h"
#include "xmldata/transform_watch.h"
#include "xmldata/xml_config.h"

namespace {

// Marker text written into every outside file; finding it in any output means something was read
// from outside.
constexpr char kSecret[] = "TOPSECRET-CONTENT";

class XmlSafetyTest : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    // A folder beside the program folder: outside everything a transform may read.
    outside_ = Folder().parent_path() / (Folder().filename().string() + "-outside");
    std::filesystem::create_directories(outside_);
    std::ofstream(outside_ / "secret.txt") << kSecret;
    std::ofstream(outside_ / "secret.xml") << "<secret>" << kSecret << "</secret>";
    std::ofstream(outside_ / "secret.dtd") << "<!ENTITY leak \"" << kSecret << "\">";
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::error_code ec;
    std::filesystem::remove_all(outside_, ec);
    XmlDataTest::TearDown();
  }
  // Full path of a file in the outside folder, for use inside document texts.
  std::string Outside(const char* name) const { return (outside_ / name).string(); }

  std::filesystem::path outside_;
};

// A listening socket on the loopback; tells whether anything tried to connect.
class Listener {
 public:
  // The zeroed address has port 0, so bind lets the system pick a free loopback port; getsockname
  // reads the chosen port back for Url.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { ::close(fd_); }
  // Address on the listener's port, for documents that try to fetch over the network.
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // A zero timeout makes poll return at once; a queued connection makes the listening socket
  // readable, so a positive result means something connected since construction.
  bool Contacted() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Seven ways out: an external entity by file URL and by plain path, a parameter entity and an
// external subset pulling the DTD, and the same kinds of fetch over http to the listener.
TEST_F(XmlSafetyTest, ExternalEntitiesAndDtdsAreNeitherReadNorFetched) {
  Listener listener;
  const std::string ns = kSchemaNamespaceUri;
  const std::vector<std::string> documents = {
      "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + Outside("secret.txt") + "\">]>"
      "<vmxml:Config xmlns:vmxml=\"" + ns + "\"><vmxml:Stat Name=\"a\">&e;</vmxml:Stat></vmxml:Config>",
      "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + Outside("secret.txt") + "\">]><r>&e;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + Outside("secret.dtd") + "\"> %p;]><r>&leak;</r>",
      "<!DOCTYPE r SYSTEM \"" + Outside("secret.dtd") + "\"><r>&leak;</r>",
      "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + listener.Url("/entity") + "\">]><r>&e;</r>",
      "<!DOCTYPE r SYSTEM \"" + listener.Url("/dtd") + "\"><r>&leak;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + listener.Url("/pe") + "\"> %p;]><r/>",
  };
  // Even with the parser's global default switched to substituting entities.
  for (int substitute : {0, 1}) {
    // The call returns the old global setting, which is restored after the loop so later tests
    // parse with the default.
    int previous = xmlSubstituteEntitiesDefault(substitute);
    for (const std::string& text : documents) {
      WriteFile("in.xml", text);
      XmlParseResult parsed = ParseXmlFile(TempPath("in.xml"));
      ASSERT_TRUE(parsed.doc) << text;
      // Both the written document and the root's text are checked, since an expanded entity could
      // show up in either.
      EXPECT_EQ(XmlDocumentText(parsed.doc.get()).find(kSecret), std::string::npos) << text;
      EXPECT_EQ(XmlNodeText(xmlDocGetRootElement(parsed.doc.get())).find(kSecret), std::string::npos) << text;
      // Any result from -1 up is accepted; this only runs the configuration loader over each
      // document, so the listener check at the end covers its parsing too.
      EXPECT_GE(gXmlConfig.LoadAndClassify("in.xml"), -1);
    }
    xmlSubstituteEntitiesDefault(previous);
  }
  // After both passes, nothing has connected to the listener.
  EXPECT_FALSE(listener.Contacted());
}

// Entities declared inside the document must still expand: "Bob &amp; Al" reads back as "Bob & Al"
// in both attribute and text.
TEST_F(XmlSafetyTest, InternalEntitiesStillReadAndEntityBombsEndQuickly) {
  WriteFile("in.xml", "<!DOCTYPE r [<!ENTITY who \"Bob &amp; Al\">]>" +
                          SchemaDoc("Config", "<vmxml:Stat Name=\"&who;\">&who;</vmxml:Stat>"));
  XmlParseResult parsed = ParseXmlFile(TempPath("in.xml"));
  ASSERT_TRUE(parsed.doc);
  xmlNode* stat = FirstElement(xmlDocGetRootElement(parsed.doc.get()));
  std::string name;
  XmlGetAttr(stat, name, "Name");
  EXPECT_EQ(name, "Bob & Al");
  EXPECT_EQ(XmlNodeText(stat), "Bob & Al");

  // a0 is ten characters and each a1..a11 is ten references to the one before, so a11 would expand
  // to 10 × 10^11 = 10^12 characters.
  std::string bomb = "<!DOCTYPE r [<!ENTITY a0 \"aaaaaaaaaa\">";
  for (int i = 1; i < 12; ++i) {
    bomb += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) bomb += "&a" + std::to_string(i - 1) + ";";
    bomb += "\">";
  }
  bomb += "]><r a=\"&a11;\">&a11;</r>";
  WriteFile("bomb.xml", bomb);
  XmlParseResult exploded = ParseXmlFile(TempPath("bomb.xml"));
  // The parser may refuse the file; if it parses, the value must stay under 100,000,000 bytes, far
  // below the full expansion.
  if (exploded.doc) {
    std::string value;
    XmlGetAttr(xmlDocGetRootElement(exploded.doc.get()), value, "a");
    EXPECT_LT(value.size(), 100000000u);
  }
}

// Transform tests on top of the outside folder; LoadCharacter must run before a transform has a
// document to read.
class XmlTransformTest : public XmlSafetyTest {
 protected:
  // Classifies a small character document into the slot.
  void LoadCharacter() {
    // The test goes on only when the loader returns 6 for this file.
    WriteFile("Hero.xml", SchemaDoc("Character-File", "<vmxml:Name>Aldo &amp; Bo</vmxml:Name>"));
    // Outputs go into Exports, which is created beforehand here.
    std::filesystem::create_directories(TempPath("Exports"));
    ASSERT_EQ(gXmlConfig.LoadAndClassify("Hero.xml"), 6);
  }
  // The body goes into the root template's html body. extra is appended inside the stylesheet's
  // opening tag, after the xsl, schema and exslt common declarations and the exsl extension
  // prefix.
  std::string Stylesheet(const std::string& body, const std::string& extra = "") const {
    return std::string("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                       "xmlns:vmxml=\"") +
           kSchemaNamespaceUri + "\" xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"" +
           extra + "><xsl:template match=\"/\"><html><body>" + body + "</body></html></xsl:template></xsl:stylesheet>";
  }
};

// A transform writes its output, keeps the held document object and takes the output name as its
// file name; the "&" in the name comes out escaped.
TEST_F(XmlTransformTest, AStylesheetTurnsTheHeldDocumentIntoAFile) {
  LoadCharacter();
  WriteFile("Stylesheets/Sheet.xsl", Stylesheet("<p><xsl:value-of select=\"//vmxml:Name\"/></p>"));
  xmlDoc* held = gXmlConfig.Document();
  ASSERT_TRUE(gXmlConfig.TransformToFile("Stylesheets/Sheet.xsl", "Exports/Hero.html"));
  EXPECT_NE(ReadBytes(TempPath("Exports/Hero.html")).find("Aldo &amp; Bo"), std::string::npos);
  EXPECT_EQ(gXmlConfig.Document(), held);
  EXPECT_EQ(gXmlConfig.FileName(), "Exports/Hero.html");

  // Documents beside the program may be read.
  WriteFile("Stylesheets/extra.xml", "<extra>beside</extra>");
  // document('extra.xml') resolves beside the stylesheet, inside the allowed area.
  WriteFile("Stylesheets/Reads.xsl", Stylesheet("<xsl:value-of select=\"document('extra.xml')/extra\"/>"));
  ASSERT_TRUE(gXmlConfig.TransformToFile("Stylesheets/Reads.xsl", "Exports/Reads.html"));
  EXPECT_NE(ReadBytes(TempPath("Exports/Reads.html")).find("beside"), std::string::npos);
}

TEST_F(XmlTransformTest, StylesheetNamesWithBlanksAndPercentSignsLoadAndImport) {
  LoadCharacter();
  // An import names its file as a URI ("Common%20Parts.xsl"); the stylesheet
  // itself is opened by its plain name, which may hold a literal "%41".
  WriteFile("Stylesheets/Common Parts.xsl",
            "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
            "<xsl:template name=\"mark\"><b>shared</b></xsl:template></xsl:stylesheet>");
  // The import goes just after the first '>' of an empty-body Stylesheet. The opening tag is the
  // same whatever the body, so that offset also falls right after the real sheet's opening tag.
  WriteFile("Stylesheets/Sheet %41.xsl",
            Stylesheet("<xsl:call-template name=\"mark\"/>").insert(
                Stylesheet("").find('>') + 1, "<xsl:import href=\"Common%20Parts.xsl\"/>"));
  // "%41" here is part of the plain file name and must not be decoded when the sheet is opened.
  ASSERT_TRUE(gXmlConfig.TransformToFile("Stylesheets/Sheet %41.xsl", "Exports/Hero.html"));
  EXPECT_NE(ReadBytes(TempPath("Exports/Hero.html")).find("shared"), std::string::npos);
}

// Failure comes before any output: no document held, a missing stylesheet, or one that does not
// parse.
TEST_F(XmlTransformTest, NothingIsWrittenWithoutADocumentOrAStylesheet) {
  WriteFile("Stylesheets/Sheet.xsl", Stylesheet("x"));
  // The fixture emptied the slot, so no document is held yet.
  EXPECT_FALSE(gXmlConfig.TransformToFile("Stylesheets/Sheet.xsl", "Out.html"));
  LoadCharacter();
  xmlDoc* held = gXmlConfig.Document();
  EXPECT_FALSE(gXmlConfig.TransformToFile("Stylesheets/Missing.xsl", "Out.html"));
  WriteFile("Stylesheets/Broken.xsl", "<xsl:stylesheet");
  EXPECT_FALSE(gXmlConfig.TransformToFile("Stylesheets/Broken.xsl", "Out.html"));
  // None of the three failures created the output file.
  EXPECT_FALSE(std::filesystem::exists(TempPath("Out.html")));
  // A failed transform leaves the held document in place.
  EXPECT_EQ(gXmlConfig.Document(), held);
}

// Six sheets try to read or write outside: document() by absolute path, by file URL, by a relative
// path climbing out, and over http, plus exsl:document writing beside the test folder or into a
// folder not yet made.
TEST_F(XmlTransformTest, StylesheetsCannotReadWriteOrReachOutside) {
  LoadCharacter();
  Listener listener;
  const std::string written = TempPath("written.html").string();
  const std::vector<std::pair<const char*, std::string>> sheets = {
      {"document() of a file outside", Stylesheet("<xsl:value-of select=\"document('" + Outside("secret.xml") + "')\"/>")},
      {"document() of a file URL", Stylesheet("<xsl:value-of select=\"document('file://" + Outside("secret.xml") + "')\"/>")},
      {"document() of a relative path leading out",
       Stylesheet("<xsl:value-of select=\"document('../../" + outside_.filename().string() + "/secret.xml')\"/>")},
      {"document() over the network", Stylesheet("<xsl:value-of select=\"document('" + listener.Url("/doc") + "')\"/>")},
      {"exsl:document", Stylesheet("<exsl:document href=\"" + written + "\"><x>data</x></exsl:document>")},
      {"exsl:document into a new folder",
       Stylesheet("<exsl:document href=\"" + TempPath("NewFolder/x.html").string() + "\"><x/></exsl:document>")},
  };
  // SCOPED_TRACE puts each case's label on its failures.
  for (const auto& [what, sheet] : sheets) {
    SCOPED_TRACE(what);
    WriteFile("Stylesheets/Bad.xsl", sheet);
    // Each sheet fails and leaves no output of its own.
    EXPECT_FALSE(gXmlConfig.TransformToFile("Stylesheets/Bad.xsl", "Exports/Bad.html"));
    EXPECT_FALSE(std::filesystem::exists(TempPath("Exports/Bad.html")));
  }
  // Checked after the loop: no exsl:document target was written, no folder was made, and the
  // listener was never reached.
  EXPECT_FALSE(std::filesystem::exists(written));
  EXPECT_FALSE(std::filesystem::exists(TempPath("NewFolder")));
  EXPECT_FALSE(listener.Contacted());
}

TEST_F(XmlTransformTest, StylesheetPartsFromOutsideAndTheirEntitiesAreNotRead) {
  LoadCharacter();
  // An import from outside the confinement is refused.
  std::ofstream(outside_ / "part.xsl") << Stylesheet("<xsl:value-of select=\"'imported'\"/>");
  WriteFile("Stylesheets/Imports.xsl",
            "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
            "<xsl:import href=\"" + Outside("part.xsl") + "\"/></xsl:stylesheet>");
  EXPECT_FALSE(gXmlConfig.TransformToFile("Stylesheets/Imports.xsl", "Exports/Imports.html"));
  EXPECT_FALSE(std::filesystem::exists(TempPath("Exports/Imports.html")));

  // An external entity in the stylesheet stays unexpanded.
  WriteFile("Stylesheets/Entity.xsl", "<!DOCTYPE xsl:stylesheet [<!ENTITY e SYSTEM \"" + Outside("secret.txt") +
                                          "\">]>" + Stylesheet("<p>&e;</p>"));
  // The result is not asserted; whether or not the transform writes, the marker must not reach the
  // output.
  gXmlConfig.TransformToFile("Stylesheets/Entity.xsl", "Exports/Entity.html");
  EXPECT_EQ(ReadBytes(TempPath("Exports/Entity.html")).find(kSecret), std::string::npos);
}

// A template calling itself twice at each of 60 levels, and a string doubled 40
// times: each stops at its limit and writes nothing; the program waited for it
// through the ui services, which keep the window going.
TEST_F(XmlTransformTest, RunawayStylesheetsStopAtTheirLimits) {
  // The limits are shared, so a copy is kept and restored once the runaway cases are done.
  LoadCharacter();
  TransformLimits& limits = CurrentTransformLimits();
  const TransformLimits saved = limits;
  // 300 ms of run time, and a cap of 48 << 20 = 50,331,648 bytes.
  limits.time = std::chrono::milliseconds(300);
  limits.bytes = std::size_t{48} << 20;
  const std::string head =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\"><r><xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"60\"/>"
      "<xsl:with-param name=\"s\" select=\"'ab'\"/></xsl:call-template></r></xsl:template>"
      "<xsl:template name=\"t\"><xsl:param name=\"n\"/><xsl:param name=\"s\"/>";
  const std::string call = "<xsl:call-template name=\"t\"><xsl:with-param name=\"n\" select=\"$n - 1\"/>"
                           "<xsl:with-param name=\"s\" select=\"$s\"/></xsl:call-template>";
  // Two calls per level from n = 60 down make about 2^60 calls, which cannot finish in 300 ms, so
  // the time limit stops it.
  WriteFile("Stylesheets/Twice.xsl", head + "<xsl:if test=\"$n &gt; 0\">" + call + call +
                                         "</xsl:if></xsl:template></xsl:stylesheet>");
  // Doubling s while n runs from 60 down to 21 makes 40 doublings of "ab", 2^41 bytes, which
  // passes the byte cap long before that.
  WriteFile("Stylesheets/Doubling.xsl",
            head + "<xsl:choose><xsl:when test=\"$n &gt; 20\"><xsl:call-template name=\"t\">"
                   "<xsl:with-param name=\"n\" select=\"$n - 1\"/><xsl:with-param name=\"s\" select=\"concat($s, $s)\"/>"
                   "</xsl:call-template></xsl:when><xsl:otherwise><xsl:value-of select=\"$s\"/></xsl:otherwise>"
                   "</xsl:choose></xsl:template></xsl:stylesheet>");
  const std::pair<const char*, TransformStop> cases[] = {{"Stylesheets/Twice.xsl", TransformStop::Time},
                                                         {"Stylesheets/Doubling.xsl", TransformStop::Size}};
  for (const auto& [sheet, stop] : cases) {
    // Clearing the recorded calls makes the Wait count per case exactly one.
    ui.calls.clear();
    EXPECT_FALSE(gXmlConfig.TransformToFile(sheet, "Exports/Out.html")) << sheet;
    // The stop reason tells which limit ended the run.
    EXPECT_EQ(gXmlConfig.LastTransformStop(), stop) << sheet;
    EXPECT_FALSE(std::filesystem::exists(TempPath("Exports/Out.html")));
    EXPECT_EQ(ui.CallsOf("Wait").size(), 1u);
  }
  limits = saved;
  // Within the limits the same kind of sheet writes its file.
  WriteFile("Stylesheets/Small.xsl", head + "<xsl:value-of select=\"$n\"/></xsl:template></xsl:stylesheet>");
  EXPECT_TRUE(gXmlConfig.TransformToFile("Stylesheets/Small.xsl", "Exports/Out.html"));
  EXPECT_EQ(gXmlConfig.LastTransformStop(), TransformStop::None);
}

}  // namespace
