// Where an include's href leads. A configuration's reader resolves hundreds of
// includes with the folders' real paths kept between them; it must reach the
// same verdict as a single resolution for every kind of href.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/main_config_paths.h"

namespace {

namespace fs = std::filesystem;

class IncludePathsTest : public ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    Put("Skills/SkillA.xml", SchemaDoc("Config"));
    Put("Top.xml", SchemaDoc("Config"));
    fs::create_directories(folder_ / "Empty");
    WriteFile("Away/Outside.xml", SchemaDoc("Config"));
    fs::create_symlink(folder_ / "Skills" / "SkillA.xml", folder_ / "LinkIn.xml");
    fs::create_symlink(TempPath("Away/Outside.xml"), folder_ / "LinkOut.xml");
    fs::create_directory_symlink(folder_ / "Skills", folder_ / "LinkedSkills");
    fs::create_directory_symlink(TempPath("Away"), folder_ / "LinkedAway");
    ASSERT_EQ(::mkfifo((folder_ / "Pipe.xml").c_str(), 0600), 0);
    platform::SetCurrentFolder(folder_);
    real_ = fs::weakly_canonical(folder_);
  }

  fs::path real_;
};

TEST_F(IncludePathsTest, KeptFolderPathsGiveTheVerdictOfASingleResolution) {
  struct Case {
    std::string href;
    bool missing;
    bool outside;
    std::string leadsTo;  // relative to the real configuration folder; empty when refused
  };
  const std::string absoluteInside = (folder_ / "Skills" / "SkillA.xml").string();
  const std::string absoluteOutside = TempPath("Away/Outside.xml").string();
  const std::vector<Case> cases = {
      {".\\Skills\\SkillA.xml", false, false, "Skills/SkillA.xml"},
      {"Skills/SkillA.xml", false, false, "Skills/SkillA.xml"},
      {"./Skills/./SkillA.xml", false, false, "Skills/SkillA.xml"},
      {"Top.xml", false, false, "Top.xml"},
      {".\\skills\\skilla.XML", false, false, "Skills/SkillA.xml"},  // spelled in another case
      {"Skills\\..\\Top.xml", false, true, ""},
      {"..\\Away\\Outside.xml", false, true, ""},
      {".\\Skills\\Gone.xml", true, false, ""},
      {"", true, false, ""},
      {"Empty", true, false, ""},
      {"Skills\\", true, false, ""},
      {"Pipe.xml", true, false, ""},
      {"LinkIn.xml", false, false, "Skills/SkillA.xml"},
      {"LinkOut.xml", false, true, ""},
      {"LinkedSkills\\SkillA.xml", false, false, "Skills/SkillA.xml"},
      {"LinkedAway\\Outside.xml", false, true, ""},
      {absoluteInside, false, false, "Skills/SkillA.xml"},
      {absoluteOutside, false, true, ""},
  };
  RealFolderPaths known;
  // Twice over, so that the second round meets every folder already known.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.href + " round " + std::to_string(round));
      const IncludeTarget kept = ResolveInclude(c.href, real_, known);
      const IncludeTarget single = ResolveInclude(c.href, real_);
      EXPECT_EQ(kept.missing, c.missing);
      EXPECT_EQ(kept.outside, c.outside);
      EXPECT_EQ(kept.path, c.leadsTo.empty() ? fs::path() : real_ / c.leadsTo);
      EXPECT_EQ(kept.missing, single.missing);
      EXPECT_EQ(kept.outside, single.outside);
      EXPECT_EQ(kept.path, single.path);
    }
  }
}

}  // namespace
