// A skeleton or zombie holds out of force the class features it takes, with the
// choices they carry: a wizard's school and the schools he gave up, a ranger's
// favored enemies and combat style with the feats that follow it, a monk's bonus
// feats. When the template goes (on the feats page, or by Reduce with the level
// it came at), each comes back as chosen, with no question asked and nothing
// drawn at random; so too after the character was saved under the template in
// either file form and read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"
#include "tests/character/standard_affect.h"
#include "tests/xmldata/shipped_character_files_fixture.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kSchools = {"Abjuration", "Conjuration", "Divination", "Enchantment",
                          "Evocation",  "Illusion",    "Necromancy", "Transmutation"};

// What the choices of a class made of the character.
struct Chosen {
  Strings features;  // as the sheets list them, choices with them
  Strings feats;     // in force
  Strings schoolsGivenUp;
  Strings schoolsSpecialized;
  bool operator==(const Chosen&) const = default;
};

void PrintTo(const Chosen& c, std::ostream* os) {
  for (const auto& [label, list] : {std::pair{"features", &c.features},
                                    {"feats", &c.feats},
                                    {"given up", &c.schoolsGivenUp},
                                    {"specialized", &c.schoolsSpecialized}}) {
    *os << label << ':';
    for (const std::string& s : *list) *os << " [" << s << ']';
    *os << "; ";
  }
}

Chosen ChosenOf(character& c) {
  Chosen chosen;
  chosen.features = ListedFeatures(c);
  chosen.feats = c.ListedFeatTexts();
  for (const std::string& school : kSchools) {
    if (c.TotalAffectsFor(school, kAffectSchoolBarred) > 0) chosen.schoolsGivenUp.push_back(school);
    if (c.TotalAffectsFor(school, kAffectSchoolBonus) > 0) chosen.schoolsSpecialized.push_back(school);
  }
  return chosen;
}

// The player's answers: each pick list takes the first of the wanted texts it
// holds that the list of choices has not taken yet. Every question is counted.
class Player {
 public:
  explicit Player(Strings wanted) : wanted_(std::move(wanted)) {}

  int Answer(character& who, int kind, void* object) {
    ++asked;
    if (kind == kRequestAffectPicks) {
      RGAffects& list = *static_cast<RGAffects*>(object);
      Strings taken;
      for (RGAffect& affect : list.Items) {
        if (affect.PickList.Empty()) continue;
        affect.Name = Pick(affect.PickList, taken);
        affect.PickList.Clear();
      }
      return 1;
    }
    if (kind == kRequestFeatPicks) {
      FeatPickedData& pick = *static_cast<FeatPickedData*>(object);
      const FeatData* definition = pick.GetFeatData();
      if (!definition) return 1;
      Strings taken;
      for (const RGAffect& choice : definition->AffectChoices) {
        if (choice.PickList.Empty()) continue;
        RGAffect copy = choice.CopyWithoutPickList();
        copy.Name = Pick(choice.PickList, taken);
        pick.Affects.Add(copy);
      }
      return 1;
    }
    return AnswerCharacterRequest(who, kind, object);
  }

  int asked = 0;

 private:
  std::string Pick(const RGStrings& offered, Strings& taken) const {
    for (const std::string& want : wanted_)
      if (offered.Find(want) && std::find(taken.begin(), taken.end(), want) == taken.end()) {
        taken.push_back(want);
        return want;
      }
    ADD_FAILURE() << "no wanted choice among " << offered[0] << "...";
    return offered[0];
  }
  Strings wanted_;
};

class TemplateHeldChoicesTest : public ShippedCharacterFilesTest {
 protected:
  // A human (or one of the race) of the class with 14 in every ability (16
  // Intelligence for a wizard), its levels taken as the window's Advance takes
  // them, the player answering every choice.
  static character Built(const char* cls, int levels, Player& player, const char* race = "Human") {
    character c(cls);
    c.SetRace(*gConfigData->RaceByName(race));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, i == kIntelligence ? 16 : 14);
    const int index = gConfigData->FindClass(cls, false);
    ScopedRequestAnswerer answers(c, [&](int kind, void* object) { return player.Answer(c, kind, object); });
    c.CurrentClass = index;
    for (int level = 0; level < levels; ++level) {
      EXPECT_TRUE(c.AddLevel(index));
      c.AddClassFreeFeats(index);
    }
    return c;
  }

  // A new character read from the file the character was saved to; any question
  // the read asks is counted.
  void SavedAndRead(character& c, bool document, Player& player, character& into) {
    const std::string path = TempPath(document ? "held.xml" : "held.ch5").string();
    ASSERT_TRUE(document ? WriteCharacterDocument(c, path) : c.SaveCharacterFile(path));
    ScopedRequestAnswerer answers(into, [&](int kind, void* object) { return player.Answer(into, kind, object); });
    Read(document, path, into);
  }

  static void Reduce(character& c) {
    c.RemoveSkillRanksAtLevel(c.LastLevel + 1);
    c.RemoveLevel(-1);
    c.RemoveUnavailableFeats();
  }
};

TEST_F(TemplateHeldChoicesTest, AFeaturesChoiceComesBackAsChosenWhenTheTemplateGoes) {
  const struct {
    const char* cls;
    int levels;
    Strings wanted;
    Chosen expected;  // as built, before the template
  } cases[] = {
      // A conjurer who gave up enchantment and necromancy (SRD: two schools besides
      // divination); his 1st level gives Scribe Scroll.
      {"Wizard",
       2,
       {"Conjurer", "Enchantment", "Necromancy"},
       {{"Extra Feat", "Extra Skill Points", "Summon Familiar", "Scribe Scroll", "School Specialization"},
        {"Scribe Scroll", "Conjurer"},
        {"Enchantment", "Necromancy"},
        {"Conjuration"}}},
      // Favored enemies undead (1st) and giants (5th); archery at 2nd, which gives
      // Rapid Shot and at 6th Manyshot.
      {"Ranger",
       7,
       {"Undead", "Giant", "Rapid Shot", "Manyshot"},
       {{}, {"Track", "Endurance", "Rapid Shot", "Manyshot"}, {}, {}}},
      // Stunning Fist at 1st level, Deflect Arrows at 2nd (SRD monk bonus feats).
      {"Monk", 3, {"Stunning Fist", "Deflect Arrows", "Combat Reflexes"}, {{}, {"Stunning Fist", "Deflect Arrows"}, {}, {}}},
  };
  // Removal by the feats page or by Reduce; kept in memory, or saved under the
  // template as a document or a text file and read back first.
  const char* files[] = {"memory", "a document", "a text file"};
  for (const auto& k : cases) {
    Player player(k.wanted);
    character built = Built(k.cls, k.levels, player);
    const Chosen asBuilt = ChosenOf(built);
    // The choices were made as wanted (the features' own texts are checked whole
    // for the wizard, whose listing the choices do not show).
    for (const std::string& feat : k.expected.feats)
      EXPECT_TRUE(std::any_of(asBuilt.feats.begin(), asBuilt.feats.end(),
                              [&](const std::string& held) { return held.starts_with(feat); }))
          << feat;
    if (!k.expected.features.empty()) {
      EXPECT_EQ(asBuilt.features, k.expected.features);
    }
    EXPECT_EQ(asBuilt.schoolsGivenUp, k.expected.schoolsGivenUp);
    EXPECT_EQ(asBuilt.schoolsSpecialized, k.expected.schoolsSpecialized);
    character reducedBare = built;
    Reduce(reducedBare);
    const Chosen asReduced = ChosenOf(reducedBare);

    for (const char* undead : {"Skeleton", "Zombie"}) {
      for (const bool byReduce : {false, true}) {
        for (int file = 0; file < 3; ++file) {
          SCOPED_TRACE(std::string(k.cls) + " made a " + undead + ", kept in " + files[file] + ", taken away by " +
                       (byReduce ? "Reduce" : "the feats page"));
          character c = built;
          ui.answers = {platform::IDNO};
          ASSERT_TRUE(c.TakeTemplate(undead));
          // Out of force while the template holds: no feature, no school.
          const Chosen templated = ChosenOf(c);
          EXPECT_TRUE(templated.features.empty());
          EXPECT_TRUE(templated.schoolsGivenUp.empty());
          EXPECT_TRUE(templated.schoolsSpecialized.empty());
          Player reader(k.wanted);
          character held("Loaded Character");
          if (file > 0) {
            SavedAndRead(c, file == 1, reader, held);
            EXPECT_TRUE(ChosenOf(held).features.empty());
            EXPECT_TRUE(held.BroughtUpToDate.empty());
          } else {
            held = c;
          }
          // Every choice comes back as it was made: nobody is asked, and nothing is drawn.
          Player nobody({});
          ScopedRequestAnswerer answers(held, [&](int kind, void* object) { return nobody.Answer(held, kind, object); });
          if (byReduce) {
            Reduce(held);
          } else {
            ASSERT_TRUE(held.RemoveFeatWithDependents(undead));
          }
          ASSERT_FALSE(held.HasFeat(undead, false));
          EXPECT_EQ(nobody.asked, 0);
          EXPECT_EQ(ChosenOf(held), byReduce ? asReduced : asBuilt);
        }
      }
    }
  }
}

// A race taken while a skeleton holds gives, when the template goes, what that
// race gives, and nothing of the race before: a human conjurer 2 made a
// skeleton, then a gnome, is a gnome conjurer 2 once the template is taken
// away, the school as chosen and no question asked; so too after a save under
// the template in either file form.
TEST_F(TemplateHeldChoicesTest, ARaceTakenUnderTheTemplateIsWholeWhenItGoes) {
  Player player({"Conjurer", "Enchantment", "Necromancy"});
  const character human = Built("Wizard", 2, player);
  character gnome = Built("Wizard", 2, player, "Gnome");
  const Chosen asGnome = ChosenOf(gnome);
  const char* files[] = {"memory", "a document", "a text file"};
  for (int file = 0; file < 3; ++file) {
    SCOPED_TRACE(std::string("kept in ") + files[file]);
    character c = human;
    ui.answers = {platform::IDNO};
    ASSERT_TRUE(c.TakeTemplate("Skeleton"));
    // Nobody is there to answer: a pick list offered fails the test.
    Player nobody({});
    ScopedRequestAnswerer asked(c, [&](int kind, void* object) { return nobody.Answer(c, kind, object); });
    c.SetRace(*gConfigData->RaceByName("Gnome"));
    character held("Loaded Character");
    if (file > 0) SavedAndRead(c, file == 1, nobody, held);
    else held = c;
    ScopedRequestAnswerer answers(held, [&](int kind, void* object) { return nobody.Answer(held, kind, object); });
    ASSERT_TRUE(held.RemoveFeatWithDependents("Skeleton"));
    EXPECT_EQ(ChosenOf(held), asGnome);
  }
}

// A template of the user's own rules that takes every feature ("No Features")
// holds the race's with the classes' from the moment it is taken, as the read
// of a file holds them: a human conjurer 2 under it lists no feature, a file
// saved so reads back with nothing to change, and every feature is back as
// chosen once it goes.
TEST_F(TemplateHeldChoicesTest, ATemplateTakingEveryFeatureHoldsTheRacesWithTheClasses) {
  FeatData hollow("Hollow");
  hollow.ClassSpecial = kFeatTemplate;
  hollow.Affects.Add(StandardAffect("None", kAffectNoFeatures, 1));
  gConfigData->Feats.Add(hollow);
  Player player({"Conjurer", "Enchantment", "Necromancy"});
  character wizard = Built("Wizard", 2, player);
  const Chosen asBuilt = ChosenOf(wizard);
  ASSERT_FALSE(asBuilt.features.empty());
  const char* files[] = {"memory", "a document", "a text file"};
  for (int file = 0; file < 3; ++file) {
    SCOPED_TRACE(std::string("kept in ") + files[file]);
    character c = wizard;
    ASSERT_TRUE(c.TakeTemplate("Hollow"));
    EXPECT_TRUE(ListedFeatures(c).empty());
    character held("Loaded Character");
    if (file > 0) {
      Player nobody({});
      SavedAndRead(c, file == 1, nobody, held);
      EXPECT_TRUE(ListedFeatures(held).empty());
      EXPECT_TRUE(held.BroughtUpToDate.empty());
    } else {
      held = c;
    }
    ASSERT_TRUE(held.RemoveFeatWithDependents("Hollow"));
    EXPECT_EQ(ChosenOf(held), asBuilt);
  }
}

// What a skeleton holds out of force is written in the elements an earlier
// release's reader knows (which passes over an attribute it does not know and
// drops an element it does not know), each with the mark "In-Force" "No": the
// rogue's own feats, its ranks, the language it learned and its class features.
// Written back by such a release, without the marks, it is all still there: the
// template taken away, the rogue 6 is whole.
TEST_F(TemplateHeldChoicesTest, WhatATemplateHoldsIsInTheElementsAnEarlierReaderKeeps) {
  character rogue = ShippedRogueSix({"Iron Will", "Improved Initiative", "Weapon Finesse"}, {"Hide", "Tumble"});
  const Chosen asRogue = ChosenOf(rogue);
  const int hide = gConfigData->FindSkill("Hide");
  ui.answers = {platform::IDNO};
  ASSERT_TRUE(rogue.TakeTemplate("Skeleton"));
  const std::string path = TempPath("bones.xml").string();
  ASSERT_TRUE(WriteCharacterDocument(rogue, path));
  const std::string written = ReadBytes(path);
  EXPECT_EQ(written.find("Suppressed-"), std::string::npos);
  const auto marked = [&](const std::string& element, const std::string& name) {
    const std::regex held("<vmxml:" + element + " Name=\"" + name + "\"[^>]*In-Force=\"No\"");
    return std::regex_search(written, held);
  };
  for (const char* feat : {"Iron Will", "Improved Initiative", "Weapon Finesse"}) EXPECT_TRUE(marked("Feat", feat)) << feat;
  // The template's own Improved Initiative is in force.
  EXPECT_TRUE(std::regex_search(written, std::regex("<vmxml:Feat Name=\"Improved Initiative\"[^>]*Given-By=\"Skeleton\"")));
  for (const char* skill : {"Hide", "Tumble"}) EXPECT_TRUE(marked("Skill", skill)) << skill;
  EXPECT_TRUE(marked("Language", "Elven"));
  for (const char* feature : {"Trapfinding", "Evasion", "Uncanny Dodge", "Extra Feat"})
    EXPECT_TRUE(marked("Feature", feature)) << feature;

  // Saved again by a release that knows no mark.
  AsAnEarlierReleaseWroteIt(path);
  character back("Loaded Character");
  Read(true, path, back);
  EXPECT_TRUE(ChosenOf(back).features.empty());
  EXPECT_EQ(back.GetSkillRanks(hide, true), 0.0f);
  ASSERT_TRUE(back.RemoveFeatWithDependents("Skeleton"));
  EXPECT_EQ(ChosenOf(back), asRogue);
  EXPECT_EQ(back.GetSkillRanks(hide, true), 9.0f);
  EXPECT_EQ(back.Languages.Items, Strings{"Elven"});
}

}  // namespace
