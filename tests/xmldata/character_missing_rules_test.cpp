// A character file naming a class, feat, skill, object or deity that the loaded
// rules lack opens with what it names kept, says which are missing, and is
// saved back naming them as it did: nothing becomes "None" or is dropped.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "character/open_characters.h"
#include "tests/character/cleric_of_veyla_fixture.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

using namespace cleric_of_veyla;

using MissingRulesFileTest = ClericOfVeylaTest;

int Count(const std::string& text, const std::string& pattern) {
  const std::regex re(pattern);
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

TEST_F(MissingRulesFileTest, WhatTheRulesLackIsSaidAndSavedBackAsTheFileHeldIt) {
  struct Format {
    const char* what;
    const char* file;
    std::vector<std::string> names;  // how the file names each record, as patterns
  };
  const Format formats[] = {
      {"character document",
       "anselm.xml",
       {"<vmxml:Level Value=\"1\" Class=\"Cleric\" Caster=\"Cleric\"", "<vmxml:Deity>Veyla</vmxml:Deity>",
        "<vmxml:Feat Name=\"Power Attack\"", "<vmxml:Skill Name=\"Concentration\"", "<vmxml:Item Name=\"Longsword\""}},
      {"text file",
       "anselm.ch5",
       {"<level>\\r?\\nCleric\\r?\\nCleric\\r?\\n", "<deity>\\r?\\nVeyla\\r?\\n", "<feat>\\r?\\nPower Attack\\r?\\n",
        "\\nConcentration\\r?\\n", "<Item Name>\\r?\\nLongsword\\r?\\n"}},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.what);
    ASSERT_TRUE(LoadShippedRules());
    const std::filesystem::path first = TempPath(std::string("first-") + f.file);
    const std::filesystem::path again = TempPath(std::string("again-") + f.file);
    const bool xml = first.extension() == ".xml";
    const auto save = [xml](character& c, const std::filesystem::path& path) {
      if (xml)
        EXPECT_EQ(RGXMLCharacter(path.string()).Write(&c), 0);
      else
        EXPECT_TRUE(c.SaveCharacterFile(path));
    };
    {
      character made("Brother Anselm");
      MakeCleric(made);
      save(made, first);
    }
    const std::string written = ReadBytes(first);
    for (const std::string& name : f.names) ASSERT_GT(Count(written, name), 0) << name;

    // Rules of the user's own without them.
    TakeOutItsOwnRecords();

    character read("");
    if (xml) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(first.string()), kXmlCharacter);
      RGXMLCharacter(first.string()).Read(gXmlConfig.TakeDocument(), read);
    } else {
      ASSERT_TRUE(read.LoadCharacterFile(first));
    }
    EXPECT_EQ(read.MissingRules(), (Names{"deity \"Veyla\"", "class \"Cleric\"", "feat \"Power Attack\"",
                                         "skill \"Concentration\"", "item \"Longsword\""}));
    EXPECT_EQ(ClassName(read.ClassLevels[1].ClassIndex), "Fighter");
    save(read, again);
    const std::string saved = ReadBytes(again);
    for (const std::string& name : f.names) EXPECT_EQ(Count(saved, name), Count(written, name)) << name;
    // No level that had a class has none.
    const std::string noClass = "Level Value=\"\\d+\" Class=\"None\"|<level>\\r?\\nNone";
    EXPECT_EQ(Count(saved, noClass), Count(written, noClass));
  }
}

}  // namespace
