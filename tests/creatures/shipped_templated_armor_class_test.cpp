// Touch and flat-footed armour class of every shipped creature's templated and
// advanced forms, moved from the figures its own record gives by what reaches
// each of them alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "character/character.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_template.h"
#include "tests/creatures/shipped_templates_fixture.h"
#include "xmldata/xml_attr.h"

namespace {

// The figures of a form that touch and flat-footed armour class are made of.
struct ArmorParts {
  int size = 0, dexterity = 0, natural = 0, deflection = 0, dodge = 0, luck = 0;
  long long armor = 0;  // armour and shield
  int total = 0, touch = 0, flatFooted = 0;
  bool uncannyDodge = false;
};

ArmorParts PartsOf(RGCreature& creature) {
  EXPECT_EQ(creature.EnsureCharacterWithFeats(), 1);
  character& c = *creature.characterPtr;
  const CreatureArmorClass& ac = creature.StatblockArmorClass();
  return {c.GetSizeModifier(), c.GetDexBonusToAC(), ac.bonuses[0], ac.bonuses[1], ac.bonuses[2], ac.bonuses[3],
          ac.armor,  ac.total, ac.touch, ac.flatFooted, c.HasFeature("Uncanny Dodge")};
}

int RecordedFigure(xmlNode* armorClass, const char* name) {
  return std::atoi(XmlNodeText(ChildElementNamed(armorClass, name)).c_str());
}

class ShippedTemplatedArmorClassTest : public ShippedTemplatesFixture {};

// A touch attack passes by armour, shield and natural armour and their
// enhancements; caught flat-footed a creature loses its Dexterity bonus and
// dodge bonuses. So a template or more hit dice move touch armour class from
// the record's figure by the size modifier, the Dexterity bonus its armour
// allows and its deflection, dodge and luck bonuses alone, and flat-footed by
// all but the Dexterity bonus (a penalty stays) and dodge; with uncanny dodge
// flat-footed is the total. The Nessian warhound's record gives touch 11
// (10 - 1 size + 2 Dex, its +2 chain shirt barding left out); made half-fiend,
// its Dex 14 + 4 gives 2 more: 13.
TEST_F(ShippedTemplatedArmorClassTest, TemplatedAndAdvancedFormsMoveOnlyByWhatReachesTouchAndFlatFooted) {
  int made = 0;
  std::size_t n = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    xmlNode* recorded = ChildElementNamed(ChildElementNamed(db_->CurrentElement(), "Creature-Stats"), "Armor-Class");
    const int recordedTouch = RecordedFigure(recorded, "Touch");
    const int recordedFlatFooted = RecordedFigure(recorded, "Flat-Footed");
    const bool armoured = RecordedFigure(recorded, "Armor") > 0;
    const std::vector<std::string> offered = TemplatesFor(name);
    RGCreature& base = Select(name);
    const ArmorParts own = PartsOf(base);
    const int ownCode = base.stats->hitDiceCode;
    // One form in turn: the creature advanced, or a template, advanced every
    // other time; every template on a creature whose record counts armour.
    struct Form {
      std::string templateName;
      bool advanced;
    };
    std::vector<Form> forms;
    for (std::size_t k = 0; k <= offered.size(); ++k) {
      if (!armoured && (n + k) % (offered.size() + 1) != 0) continue;
      forms.push_back({k == 0 ? std::string() : offered[k - 1], k == 0 || (n + k) % 2 == 1});
    }
    ++n;
    for (const auto& [t, advanced] : forms) {
      const std::string what =
          (t.empty() ? std::string() : t + " ") + name + (advanced ? ", 3 hit dice more" : "");
      RGCreature& creature = Select(name);
      if (!t.empty() && !ApplyCreatureTemplate(creature, t)) continue;  // a requirement the build decides
      // A zombie doubles the hit dice; 3 more than its own, to 20 at most.
      if (advanced && !SetCreatureHitDice(creature, std::max(creature.stats->hitDiceCode, ownCode) + 3)) continue;
      const ArmorParts form = PartsOf(creature);
      ++made;
      EXPECT_EQ(form.touch, recordedTouch + (form.size - own.size) + (form.dexterity - own.dexterity) +
                                (form.deflection - own.deflection) + (form.dodge - own.dodge) +
                                (form.luck - own.luck))
          << what;
      if (form.uncannyDodge) {
        EXPECT_EQ(form.flatFooted, form.total) << what;
        continue;
      }
      // The record leaves Dexterity out even where uncanny dodge keeps it (the
      // astral deva's), as a form without uncanny dodge does.
      EXPECT_EQ(form.flatFooted,
                recordedFlatFooted + (form.size - own.size) + (std::min(0, form.dexterity) - std::min(0, own.dexterity)) +
                    (form.natural - own.natural) + static_cast<int>(form.armor - own.armor) +
                    (form.deflection - own.deflection) + (form.luck - own.luck))
          << what;
    }
  }
  EXPECT_GT(made, 1000);
  RGCreature& hound = Select("Nessian Warhound");
  ASSERT_TRUE(ApplyCreatureTemplate(hound, "Half-Fiend"));
  EXPECT_EQ(PartsOf(hound).touch, 13);
}

}  // namespace
