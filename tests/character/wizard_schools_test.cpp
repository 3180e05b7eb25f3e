// The wizard's school specialization in the shipped rules: the choice at the
// first wizard level, each specialist's school and the schools it gives up, and
// the spells of a school given up, which are neither offered nor learned.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/rule_choices.h"
#include "character/spell_learning.h"
#include "charsheet/character_exports.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

using Names = std::vector<std::string>;

// The eight schools of arcane magic; universal spells belong to none and are never given up.
const Names kSchools = {"Abjuration",  "Conjuration", "Divination",  "Enchantment",
                        "Evocation",   "Illusion",    "Necromancy",  "Transmutation"};

class SchoolSpecializationTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
    wizard = gConfigData->FindClass("Wizard", false);
    ASSERT_GE(wizard, 0);
  }

  // A human wizard 1 with Intelligence 16; the window's answers to the rules
  // choices of the level, or none at all (the model picks at random).
  character FirstLevelWizard(bool answered) {
    character c("Wizard");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, i == kIntelligence ? 16 : 10);
    ScopedRequestAnswerer window(c, [&c, answered](int kind, void* object) {
      if (!answered) return 0;
      if (kind == kRequestFeatPicks) {
        ResolveFeatChoices(c, *static_cast<FeatPickedData*>(object));
        return 1;
      }
      return AnswerCharacterRequest(c, kind, object);
    });
    SelectClass(c, wizard);
    return c;
  }

  static Names SchoolsWith(character& c, int type) {
    Names schools;
    for (const std::string& school : kSchools)
      if (c.TotalAffectsFor(school, type) > 0) schools.push_back(school);
    return schools;
  }

  int wizard = -1;
};

TEST_F(SchoolSpecializationTest, TheWizardChoosesAtFirstLevelAmongTheSpecialists) {
  const class_data& data = gConfigData->Classes[static_cast<std::size_t>(wizard)];
  const auto feature = std::find_if(data.Features.begin(), data.Features.end(),
                                    [](const RGClassFeature& f) { return f.Name == "School Specialization"; });
  ASSERT_NE(feature, data.Features.end());
  EXPECT_LE(feature->Level, 1);
  ASSERT_EQ(feature->Affects.Count(), 1);
  const RGAffect& pick = feature->Affects[0];
  EXPECT_EQ(pick.Type, kAffectBonusFeat);
  EXPECT_EQ(pick.PickList.Items, (Names{"Universalist", "Abjurer", "Conjurer", "Diviner", "Enchanter", "Evoker",
                                        "Illusionist", "Necromancer", "Transmuter"}));

  // A specialist gets one more spell of its school at each level and gives up two
  // other schools, a diviner one; no wizard may give up divination, and one who
  // does not specialize gives up none.
  struct Case {
    const char* feat;
    const char* school;
    int givenUp;
  };
  const Case cases[] = {{"Universalist", nullptr, 0}, {"Abjurer", "Abjuration", 2},   {"Conjurer", "Conjuration", 2},
                        {"Diviner", "Divination", 1}, {"Enchanter", "Enchantment", 2}, {"Evoker", "Evocation", 2},
                        {"Illusionist", "Illusion", 2}, {"Necromancer", "Necromancy", 2},
                        {"Transmuter", "Transmutation", 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.feat);
    const FeatData* feat = gConfigData->Feats.Find(k.feat, true);
    ASSERT_NE(feat, nullptr);
    EXPECT_EQ(feat->ClassSpecial, kFeatFreeNoPick) << "not a feat to take in a slot";
    Names others = kSchools;
    std::erase(others, "Divination");
    if (k.school) {
      ASSERT_EQ(feat->Affects.Count(), 1);
      EXPECT_EQ(feat->Affects[0].Type, kAffectSchoolBonus);
      EXPECT_EQ(feat->Affects[0].Name, k.school);
      EXPECT_EQ(feat->Affects[0].Value, 1);
      std::erase(others, k.school);
    } else {
      EXPECT_TRUE(feat->Affects.Empty());
    }
    ASSERT_EQ(feat->AffectChoices.Count(), k.givenUp);
    for (const RGAffect& choice : feat->AffectChoices) {
      EXPECT_EQ(choice.Type, kAffectSchoolBarred);
      EXPECT_EQ(choice.Value, 1);
      EXPECT_EQ(choice.PickList.Items, others);
    }
  }
}

// An evoker who gives up enchantment is offered illusion, not enchantment
// again, for the second school, and never divination; the spells of both are
// neither offered nor learned, and evocation and divination stay open.
TEST_F(SchoolSpecializationTest, AnEvokerGivesUpTwoOtherSchoolsAndIsNotOfferedTheirSpells) {
  ui.pickAnswers = {5, 2, 2};  // Evoker; Enchantment; then Illusion of the five left
  character c = FirstLevelWizard(true);
  const auto lists = ui.CallsOf("InputBox");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[1].items,
            (Names{"Abjuration", "Conjuration", "Enchantment", "Illusion", "Necromancy", "Transmutation"}));
  EXPECT_EQ(lists[2].items, (Names{"Abjuration", "Conjuration", "Illusion", "Necromancy", "Transmutation"}));
  EXPECT_EQ(SchoolsWith(c, kAffectSchoolBonus), (Names{"Evocation"}));
  EXPECT_EQ(SchoolsWith(c, kAffectSchoolBarred), (Names{"Enchantment", "Illusion"}));

  SpellLevelFilter all{};
  all.fill(true);
  Names offered;
  for (const LearnableSpell& spell : SpellsToLearn(c, all)) offered.push_back(spell.name);
  auto has = [&](const char* name) { return std::find(offered.begin(), offered.end(), name) != offered.end(); };
  struct Case {
    const char* spell;
    bool open;
  };
  const Case cases[] = {{"Magic Missile", true}, {"Detect Magic", true}, {"Mage Armor", true},
                        {"Sleep", false},        {"Charm Person", false}, {"Silent Image", false}, {"Daze", false}};
  for (const Case& k : cases) EXPECT_EQ(has(k.spell), k.open) << k.spell;
  for (const std::string& name : offered) EXPECT_TRUE(c.IsSpellSchoolAllowed(name)) << name;
}

// A wizard 1 casts 3 cantrips and one 1st-level spell a day, Intelligence 16
// adds a 1st-level bonus spell, and a specialist prepares one more of his school
// at each level he casts: none at a level his Intelligence does not reach.
TEST_F(SchoolSpecializationTest, ASpecialistHasOneMoreSpellAtEachLevelHeCasts) {
  struct Case {
    int specialist;  // position in the pick list
    int intelligence;
    const char* perDay;
  };
  const Case cases[] = {{5, 16, "3+1/2+1"}, {0, 16, "3/2"}, {3, 16, "3+1/2+1"}, {5, 10, "3+1/0"}};
  for (const Case& k : cases) {
    ui.Reset();
    ui.pickAnswers = {k.specialist, 0, 0};
    character c = FirstLevelWizard(true);
    c.SetAbilityScore(kIntelligence, k.intelligence);
    EXPECT_EQ(c.GetSpellCountText(wizard), k.perDay) << k.specialist << ", Int " << k.intelligence;
  }
}

// With nobody to ask, the model picks: whatever it picks, a specialist gives up
// as many schools as the rules say, all of them other than its own and
// divination, and each once.
TEST_F(SchoolSpecializationTest, ARandomSpecialistGivesUpOtherSchoolsEachOnce) {
  int specialists = 0;
  for (int n = 0; n < 60; ++n) {
    character c = FirstLevelWizard(false);
    const Names own = SchoolsWith(c, kAffectSchoolBonus);
    const Names barred = SchoolsWith(c, kAffectSchoolBarred);
    ASSERT_LE(own.size(), 1u);
    const std::size_t expected = own.empty() ? 0 : own[0] == "Divination" ? 1 : 2;
    EXPECT_EQ(barred.size(), expected) << (own.empty() ? "universalist" : own[0]);
    EXPECT_EQ(c.SumAffects(kAffectSchoolBarred, "Any"), static_cast<int>(expected)) << "each school once";
    if (!own.empty()) {
      EXPECT_EQ(std::find(barred.begin(), barred.end(), own[0]), barred.end());
    }
    EXPECT_EQ(std::find(barred.begin(), barred.end(), "Divination"), barred.end());
    specialists += !own.empty();
  }
  EXPECT_GT(specialists, 0);
}

// A wizard who gave up divination while the lists still offered it keeps his
// choice: his file, opened on the rules as they are now, still gives it up, and
// his feats are saved again as they were, in both file forms.
TEST_F(SchoolSpecializationTest, AWizardWhoGaveUpDivinationKeepsHisFile) {
  ui.pickAnswers = {5, 2, 2};  // Evoker; Enchantment; Illusion
  character c = FirstLevelWizard(true);
  // As an earlier version saved him: divination given up in place of illusion.
  FeatPickedData* evoker = c.FeatsPicked.FindByDisplayName("Evoker");
  ASSERT_NE(evoker, nullptr);
  for (RGAffect& affect : evoker->Affects)
    if (affect.Type == kAffectSchoolBarred && affect.Name == "Illusion") affect.Name = "Divination";
  ASSERT_EQ(SchoolsWith(c, kAffectSchoolBarred), (Names{"Divination", "Enchantment"}));

  auto feats = [](const character& who) {
    std::ostringstream text;
    for (const FeatPickedData& pick : who.FeatsPicked) pick.Write(text);
    return text.str();
  };
  for (bool xml : {false, true}) {
    SCOPED_TRACE(xml ? "character document" : "character text file");
    const std::string first = TempPath(xml ? "earlier.xml" : "earlier.ch5").string();
    ASSERT_TRUE(xml ? WriteCharacterDocument(c, first) : c.SaveCharacterFile(first));
    character opened("Opened");
    if (xml) {
      ASSERT_EQ(gXmlConfig.LoadAndClassify(first), kXmlCharacter);
      RGXMLCharacter(first).Read(gXmlConfig.TakeDocument(), opened);
    } else {
      ASSERT_TRUE(opened.LoadCharacterFile(first));
    }
    EXPECT_EQ(SchoolsWith(opened, kAffectSchoolBarred), (Names{"Divination", "Enchantment"}));
    EXPECT_EQ(SchoolsWith(opened, kAffectSchoolBonus), (Names{"Evocation"}));
    EXPECT_EQ(feats(opened), feats(c));
  }
}

}  // namespace
