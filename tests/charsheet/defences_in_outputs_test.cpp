// Damage reduction and spell resistance as every output of a character shows
// them: the printed sheet, the HTML sheet, the HTML statblock and the RTF one. Figures from
// the SRD's monk (Perfect Self: DR 10/magic at 20th; Diamond Soul: SR monk
// level + 10) and barbarian (DR 5/- at 19th).
#include <sstream>
#include <string>
#include <vector>

#include "tests/charsheet/shipped_characters.h"
#include "tests/support/character_outputs.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/character_document.h"

namespace {

// The damage categories the reductions name come with the shipped rule updates.
class DefencesInOutputsTest : public ShippedDocumentTest {
 protected:
  void SetUp() override {
    ShippedDocumentTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};

TEST_F(DefencesInOutputsTest, DamageReductionAndSpellResistanceInEveryOutput) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    const char* reduction;
    const char* resistance;  // the statblock and printed sheet leave out a resistance of 0
  } cases[] = {
      {"monk 20", {{"Monk", 20}}, "10/magic", "30"},
      {"monk 13", {{"Monk", 13}}, "", "23"},
      {"barbarian 19", {{"Barbarian", 19}}, "5/-", ""},
      {"monk 20, barbarian 19", {{"Monk", 20}, {"Barbarian", 19}}, "5/-, 10/magic", "30"},
      {"fighter 5", {{"Fighter", 5}}, "", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c(k.what);
    Build(c, {12, 14, 12, 10, 14, 10}, k.levels);
    const std::string path = TempPath("defences.xml").string();
    ASSERT_TRUE(WriteCharacterDocument(c, path));
    const std::string statblock = TransformWithShipped(path, ShippedSheet::Statblock, TempPath("b.html").string());
    const std::string sheet = TransformWithShipped(path, ShippedSheet::Sheet, TempPath("s.html").string());
    const OutputFigures printed = PrintedSheetFigures(c);
    const OutputFigures block = StatblockFigures(statblock);
    const OutputFigures html = HtmlSheetFigures(sheet);

    EXPECT_EQ(printed.damageReduction, k.reduction);
    EXPECT_EQ(printed.spellResistance, k.resistance);
    EXPECT_EQ(block.damageReduction, k.reduction);
    EXPECT_EQ(block.spellResistance, k.resistance);
    EXPECT_EQ(html.damageReduction, k.reduction);
    EXPECT_EQ(html.spellResistance, *k.resistance ? k.resistance : "0");
    // The RTF statblock's long forms close with the same figures.
    std::string figures = *k.reduction ? std::string("DR ") + k.reduction : "";
    if (*k.resistance) figures += (figures.empty() ? "SR " : ", SR ") + std::string(k.resistance);
    for (int form : {2, 3, 4}) {
      std::ostringstream rtf;
      c.WriteStatBlock(rtf, form);
      const std::size_t at = rtf.str().find("\\par Special Qualities: ");
      if (figures.empty()) {
        EXPECT_EQ(at, std::string::npos) << form;
      } else {
        EXPECT_NE(rtf.str().find("\\par Special Qualities: " + figures + " \\par "), std::string::npos)
            << form << rtf.str();
      }
    }
    // The barbarian's feature that names its reduction is not a second entry beside the figure.
    for (const std::string& entry : block.abilities) EXPECT_EQ(entry.rfind("Damage Reduction", 0), std::string::npos) << entry;
  }
}

}  // namespace
