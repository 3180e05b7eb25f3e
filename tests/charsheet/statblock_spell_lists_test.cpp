// The spell lists of the statblocks, the HTML one made from the saved character
// and the RTF one: a name that holds a comma stays whole.
#include <sstream>
#include <string>

#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "xmldata/character_document.h"

namespace {

class StatblockSpellListsTest : public ShippedDocumentTest {};

// A human cleric 3 (Wis 14) casts 1st- and 2nd-level spells of the SRD's cleric
// list. Its 1st-level names hold no comma and are divided by commas; among its
// 2nd-level names is "Restoration, Lesser", so that list is divided by semicolons.
TEST_F(StatblockSpellListsTest, ANameWithACommaIsKeptWholeBySemicolons) {
  character c("Aldric");
  Make(c, "Human", {10, 10, 12, 10, 14, 10}, "Cleric", 3);
  const std::string firstLevel = "Bane, Bless, Bless Water, Cause Fear";
  const std::string secondLevel = "Resist Energy; Restoration, Lesser; Shatter; Shield Other";

  const std::string path = TempPath("cleric.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(c, path));
  const std::string html = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("cleric.html").string());
  EXPECT_NE(html.find(firstLevel), std::string::npos);
  EXPECT_NE(html.find(secondLevel), std::string::npos);
  EXPECT_EQ(html.find("Resist Energy, Restoration"), std::string::npos);

  std::ostringstream rtf;
  c.WriteStatBlock(rtf, 2);
  EXPECT_NE(rtf.str().find(firstLevel), std::string::npos) << rtf.str();
  EXPECT_NE(rtf.str().find(secondLevel), std::string::npos) << rtf.str();
}

}  // namespace
