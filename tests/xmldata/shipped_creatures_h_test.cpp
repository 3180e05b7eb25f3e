// The spellcasting undead of the shipped creature file (a lich wizard and a
// mummy lord cleric), read as the program reads it: their figures as the d20
// rules work them out, their attack lines, their gear, and the spells their
// notes prepare.
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/monster_stats.h"
#include "rules/notes.h"
#include "rules/spell_chart_lookup.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedSpellcastingUndeadTest : public ShippedCreaturesFixture {
 protected:
  // The race's note of that title, empty when there is none.
  std::string NoteOf(const std::string& creature, const char* title) {
    const RGDungeonNote* note = Select(creature).race->Notes.Find(title);
    return note ? note->Text : std::string();
  }
};

// Undead take d12 for every die, class dice too, and count no Constitution.
// Armour class 10 + Dexterity (up to the armour's limit) + natural + armour +
// deflection; grapple base attack + Strength; saves the class's and undead's
// base + ability + resistance. Touch armour class passes by armour (bracers'
// too) and its enhancement, as the file's own statblock figures, checked below,
// have it.
TEST_F(ShippedSpellcastingUndeadTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // 11th-level wizard (BAB 5; Fort 3, Ref 3, Will 7), Str 10 Dex 16 Wis 14, natural +5,
      // bracers of armour +4, ring of protection +1: 10 + 3 + 5 + 4 + 1; touch 10 + 3 + 1;
      // 5 + 0; Fort 3, Ref 3 + 3, Will 7 + 2.
      {"Lich", "11d12", "13", 4, 23, 14, 5, {3, 6, 9}, "+4"},
      // 8 HD mummy (BAB 4; Fort 2, Ref 2, Will 6) and 10th-level cleric (BAB 7; 7, 3, 7),
      // Str 26 Dex 12 Wis 20, natural +10, +2 half-plate (7 + 2, Dexterity up to +0),
      // cloak of resistance +2, Great Fortitude: 10 + 0 + 10 + 9 = 29 (the SRD prints 30,
      // counting Dexterity +1 inside half-plate); touch 10; 11 + 8;
      // Fort 9 + 2 + 2, Ref 5 + 1 + 2, Will 13 + 5 + 2. Eight d12 and ten d8 without
      // Constitution average 52 + 45 = 97: 18d12 (117) - 20.
      {"Mummy Lord", "18d12-20", "15", 4, 29, 10, 19, {13, 8, 20}, "--"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);

  // What the statblock shows: touch without armour and natural armour, flat-footed
  // without Dexterity, initiative Dexterity + Improved Initiative.
  struct Statblock {
    const char* name;
    int touch, flatFooted;
    const char* initiative;
  };
  const Statblock blocks[] = {{"Lich", 14, 20, "+3"}, {"Mummy Lord", 10, 29, "+5"}};
  for (const Statblock& b : blocks) {
    SCOPED_TRACE(b.name);
    Select(b.name);
    xmlNode* stats = ChildElementNamed(db_->CurrentElement(), "Creature-Stats");
    xmlNode* armorClass = ChildElementNamed(stats, "Armor-Class");
    EXPECT_EQ(std::atoi(XmlNodeText(ChildElementNamed(armorClass, "Touch")).c_str()), b.touch);
    EXPECT_EQ(std::atoi(XmlNodeText(ChildElementNamed(armorClass, "Flat-Footed")).c_str()), b.flatFooted);
    EXPECT_EQ(XmlNodeText(ChildElementNamed(stats, "Initiative")), b.initiative);
  }
}

// The lich's touch deals a fixed 1d8+5 as a melee touch on its base attack alone;
// the mummy lord's lone slam adds Strength +8 and Weapon Focus to base attack 11
// and one and a half times Strength to its damage. Neither advances but by class.
TEST_F(ShippedSpellcastingUndeadTest, AttacksAndBands) {
  const std::pair<const char*, const char*> lines[] = {
      {"Lich", "Damaging touch +5 touch (1d8+5)"},
      {"Mummy Lord", "Slam +20 melee (1d6+12)"},
  };
  for (const auto& [name, line] : lines) {
    EXPECT_EQ(Select(name).fullAttackString, line) << name;
    ExpectAllAdvancementBands({name, {"--", "--", "--"}});
  }
}

// The mummy lord wears its +2 half-plate as an item: it allows no Dexterity bonus
// and gives 7 and its enhancement's 2; the lich wears no armour at all, its
// bracers being a bonus.
TEST_F(ShippedSpellcastingUndeadTest, GearIsWornWhereTheRulesHaveIt) {
  character& mummyLord = *Select("Mummy Lord").characterPtr;
  EXPECT_TRUE(mummyLord.ItemsCarried.HasObject("Half-Plate"));
  EXPECT_FALSE(mummyLord.ItemsCarried.HasObject("Full Plate"));
  EXPECT_EQ(mummyLord.GetDexBonusToAC(), 0);
  EXPECT_EQ(mummyLord.GetArmorItemsBonus(), 9);
  // Its possessions as the SRD lists them, and despair and mummy rot at DC 10 + half
  // of its 8 mummy hit dice + Charisma 17's 3.
  const std::string possessions = NoteOf("Mummy Lord", "Possessions");
  for (const char* item : {"+2 half-plate armor", "cloak of resistance +2", "brooch of shielding"})
    EXPECT_NE(possessions.find(item), std::string::npos) << item;
  EXPECT_EQ(possessions.find("periapt"), std::string::npos);
  EXPECT_NE(NoteOf("Mummy Lord", "Save DCs").find("DC 17"), std::string::npos);

  character& lich = *Select("Lich").characterPtr;
  EXPECT_EQ(lich.GetArmorItemsBonus(), 0);
  EXPECT_EQ(lich.GetDexBonusToAC(), 3);
  EXPECT_EQ(lich.GetDeflectionBonus(), 1);
  for (const char* title : {"Possessions", "Save DCs", "Organization"}) {
    EXPECT_FALSE(NoteOf("Lich", title).empty()) << title;
    EXPECT_FALSE(NoteOf("Mummy Lord", title).empty()) << title;
  }
}

namespace {

// One spell level of a prepared list: its label ("0", "1st") and its spells, a
// spell prepared n times written "name (n)", a domain spell marked "*".
struct SpellbookLevel {
  int level = 0;
  std::vector<std::pair<std::string, int>> spells;  // name, times prepared
};

std::string_view SpellbookTrim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.remove_suffix(1);
  return text;
}

// "... . 0: a, b (2); 1st: c*; ..." after the first ". " into levels.
std::vector<SpellbookLevel> SpellbookLevels(const std::string& note) {
  std::vector<SpellbookLevel> levels;
  std::string_view rest(note);
  rest = rest.substr(rest.find(". ") + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find("; ");
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    const std::size_t colon = part.find(':');
    SpellbookLevel level;
    level.level = std::atoi(std::string(part.substr(0, colon)).c_str());
    std::string_view list = part.substr(colon + 1);
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      std::string_view item = SpellbookTrim(list.substr(0, comma));
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      int times = 1;
      if (const std::size_t open = item.find(" ("); open != std::string_view::npos) {
        times = std::atoi(std::string(item.substr(open + 2)).c_str());
        item = item.substr(0, open);
      }
      level.spells.emplace_back(std::string(item), times);
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

// The spells per day of "Wizard 11th level, 4/5/5/5/4/3/1, ..." by level, a
// "6+1" counting the domain slot in.
std::vector<std::pair<int, int>> SpellbookPerDay(const std::string& note) {
  const std::size_t start = note.find(", ") + 2;
  const std::string counts = note.substr(start, note.find(',', start) - start);
  std::vector<std::pair<int, int>> perDay;  // slots, of them domain slots
  std::size_t at = 0;
  while (at <= counts.size()) {
    const std::size_t slash = counts.find('/', at);
    const std::string one = counts.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    const std::size_t plus = one.find('+');
    const int domain = plus == std::string::npos ? 0 : std::atoi(one.c_str() + plus + 1);
    perDay.emplace_back(std::atoi(one.c_str()) + domain, domain);
    if (slash == std::string::npos) break;
    at = slash + 1;
  }
  return perDay;
}

}  // namespace

// The prepared spells fill the day's slots exactly (the wizard's Intelligence 19
// adds one slot at each of the 1st to 4th levels; the mummy lord prepares the
// SRD's 6/7/6/5/5/4, one domain spell of Death or Protection at each level from
// the 1st among them), and each spell is one the rules' spell chart puts at that
// level for the class, a domain spell at that level in one of the two domains.
TEST_F(ShippedSpellcastingUndeadTest, PreparedSpellsFillTheDayFromTheClassList) {
  struct Caster {
    const char* name;
    const char* perDay;
    const char* classText;
    std::vector<const char*> domains;
  };
  const Caster casters[] = {
      {"Lich", "4/5/5/5/4/3/1", "Wiz", {}},
      {"Mummy Lord", "6/6+1/5+1/4+1/4+1/3+1", "Clr", {"Death domain", "Protection domain"}},
  };
  const SpellChartLookup lookup;
  for (const Caster& c : casters) {
    SCOPED_TRACE(c.name);
    const std::string note = NoteOf(c.name, "Spells Prepared");
    ASSERT_NE(note.find(c.perDay), std::string::npos) << note;
    const auto perDay = SpellbookPerDay(note);
    const auto levels = SpellbookLevels(note);
    ASSERT_EQ(levels.size(), perDay.size());
    for (std::size_t l = 0; l < levels.size(); ++l) {
      SCOPED_TRACE(l);
      EXPECT_EQ(levels[l].level, static_cast<int>(l));
      int prepared = 0;
      int domainSpells = 0;
      for (const auto& [spell, times] : levels[l].spells) {
        prepared += times;
        const bool domain = spell.back() == '*';
        const std::string name = domain ? spell.substr(0, spell.size() - 1) : spell;
        if (!domain) {
          EXPECT_EQ(lookup.GetSpellLevel(c.classText, name), levels[l].level) << name;
          continue;
        }
        domainSpells += times;
        bool inDomain = false;
        for (const char* d : c.domains) inDomain = inDomain || lookup.GetSpellLevel(d, name) == levels[l].level;
        EXPECT_TRUE(inDomain) << name;
      }
      EXPECT_EQ(prepared, perDay[l].first);
      EXPECT_EQ(domainSpells, perDay[l].second);
    }
  }
}
