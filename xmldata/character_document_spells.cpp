// The "Spells" element of the character document: per casting class the spells
// per day with their save DCs and the spells castable at each level, each with
// its spell-chart row; then the spells the character's domains grant.
#include <algorithm>
#include <string>

#include "character/character.h"
#include "generators/charts.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/spell_chart_lookup.h"
#include "rules/text_utils.h"
#include "xmldata/character_document.h"
#include "xmldata/xml_attr.h"

namespace {

enum CasterKind : int { kArcanePrepared = 1, kDivinePrepared = 2, kArcaneLearned = 3 };

const char* CasterTypeText(int kind) {
  switch (kind) {
    case kArcanePrepared:
      return "Arcane - Prepared";
    case kDivinePrepared:
      return "Divine";
    case kArcaneLearned:
      return "Arcane - Learned";
    default:
      return "Other";  // kinds without a caster type of their own
  }
}

const char* SpellElementName(int kind) {
  if (kind == kArcanePrepared || kind == kArcaneLearned) return "Arcane-Spell";
  return kind == kDivinePrepared ? "Divine-Spell" : "Other-Spell";
}

// The ability whose modifier the kind's spell DCs add; -1 for none.
int DcAbility(int kind) {
  switch (kind) {
    case kArcanePrepared:
      return 3;
    case kDivinePrepared:
      return 4;
    case kArcaneLearned:
      return 5;
    default:
      return -1;
  }
}

}  // namespace

void RGXMLCharacter::WriteSpellChart(std::string_view spellName, xmlNs* ns, xmlNode* spell) {
  const RGChart* chart = SpellChartLookup().FindChartWithSpell(spellName);
  if (!chart) return;
  const int row = chart->FindRow(spellName);
  if (row < 0) return;
  xmlNode* e = XmlAddChild(spell, ns, "Chart");
  XmlSetText(e, "Name", chart->Name);
  const RGStrings& cells = chart->Rows[static_cast<std::size_t>(row)];
  for (int column = 0; column < chart->ColumnCount(); ++column) {
    xmlNode* cell = XmlAddChild(e, ns, "Cell");
    XmlSetText(cell, "Name", chart->Columns[static_cast<std::size_t>(column)].Name);
    // A row shorter than the chart shows its missing cells as empty.
    XmlSetText(cell, "Value", column < cells.Count() ? cells[static_cast<std::size_t>(column)] : std::string());
  }
}

void RGXMLCharacter::WriteSpells(character& c, xmlNs* ns, xmlNode* spells) {
  xmlNode* daily = XmlAddChild(spells, ns, "Daily-Spells");
  const auto writeSpell = [&](xmlNode* perDay, int kind, const std::string& name, int classIndex) {
    const class_data* from = gConfigData->ClassAt(classIndex);
    xmlNode* e = XmlAddChild(perDay, ns, SpellElementName(kind));
    XmlSetText(e, "Name", name);
    XmlSetText(e, "Class", from ? from->Name : "None");
    XmlSetText(e, "Abbrev", from ? from->Abbreviation : "None");
    WriteSpellChart(name, ns, e);
  };

  for (int j = 0; j < gConfigData->ClassCount(); ++j) {
    const class_data& cls = gConfigData->Classes[static_cast<std::size_t>(j)];
    const int casterLevel = c.GetCasterLevel(j, false);
    if (casterLevel <= 0) continue;
    // Caster levels past the table (from high levels or affects) use its last row.
    const int row = std::clamp(casterLevel - 1, 0, kClassLevels - 1);
    const int kind = cls.SpellKind;
    xmlNode* e = XmlAddChild(daily, ns, "Daily-Spell");
    XmlSetText(e, "Class", cls.Name);
    XmlSetText(e, "Abbrev", cls.Abbreviation);
    // The stylesheets print this plus one as the caster level, which for a ranger
    // or paladin is half the class level the table is read at.
    XmlSetInt(e, "Caster-Level", c.GetCasterLevel(j, true) - 1);
    XmlSetText(e, "Caster-Type", CasterTypeText(kind));
    const int dc = c.GetSpellSaveDC(0, j);
    XmlSetText(e, "Save-DC", FormatToString("save DC %d + spell level", dc));
    XmlSetInt(e, "DC-Val", dc);
    XmlSetText(e, "Spell-Count", c.GetSpellCountText(j));

    const int ability = DcAbility(kind);
    const int modifier = ability >= 0 ? c.GetAbilityModifier(ability, true) : 0;
    for (int level = 0; level < kSpellLevels; ++level) {
      const int n = cls.SpellsPerDay(level, row);
      if (n == -1) continue;
      xmlNode* perDay = XmlAddChild(e, ns, "Per-Day");
      XmlSetInt(perDay, "Level", level);
      XmlSetText(perDay, "Level-String", FormatOrdinal(level));
      // With bonus spells; a domain or specialist slot is its own attribute, so "Number" stays a number.
      XmlSetInt(perDay, "Number", c.GetSpellsPerDay(level, j, -1, true));
      if (const int domain = c.GetDomainSpellSlots(level, j); domain > 0) XmlSetInt(perDay, "Domain", domain);
      if (const int school = c.GetSchoolSpellSlots(level, j); school > 0) XmlSetInt(perDay, "School", school);
      XmlSetInt(perDay, "DC", 10 + level + modifier);
      if (kind != kDivinePrepared) {
        for (const SpellData& spell : c.Spells)
          if (spell.ClassIndex == j && spell.SpellLevel == level) writeSpell(perDay, kind, spell.SpellName, j);
        continue;
      }
      for (const ClassSpellInfo& entry : cls.Spells)
        if (entry.Level == level && c.CanLearnSpellNamed(entry.SpellName, j, -1))
          writeSpell(perDay, kind, entry.SpellName, j);
      for (int i = 0; i < gConfigData->ClassCount(); ++i) {
        if (i == c.CurrentClass || !c.HasClass(i)) continue;
        for (const ClassSpellInfo& entry : gConfigData->Classes[static_cast<std::size_t>(i)].Spells)
          if (entry.Level == level && c.CanLearnSpell(&entry, -1) && c.CanLearnSpellNamed(entry.SpellName, i, -1))
            writeSpell(perDay, kind, entry.SpellName, i);
      }
    }
  }

  // A spell of a class the loaded rules lack, kept by the class's name, and one
  // known in a class that casts nothing now (its levels dropped by a skeleton's
  // template), which the daily spells leave out: as the reader takes it back.
  for (const SpellData& spell : c.Spells) {
    const class_data* from = gConfigData->ClassAt(spell.ClassIndex);
    const bool keptByName = spell.ClassIndex < 0 && !spell.KeptClass.empty();
    const bool castsNothing =
        from && from->SpellKind != kDivinePrepared && c.GetCasterLevel(spell.ClassIndex, false) <= 0;
    if (!keptByName && !castsNothing) continue;
    xmlNode* e = XmlAddChild(spells, ns, "Spell");
    XmlSetText(e, "Name", spell.SpellName);
    XmlSetText(e, "Class", keptByName ? spell.KeptClass : from->Name);
    XmlSetInt(e, "Level", spell.SpellLevel);
  }

  // The domain spells of the levels the character casts, with the class that casts them.
  for (const DomainSpell& spell : c.GetDomainSpells()) {
    xmlNode* e = XmlAddChild(spells, ns, "Domain-Spell");
    XmlSetText(e, "Domain-Name", spell.domain);
    XmlSetText(e, "Name", spell.name);
    XmlSetInt(e, "Level", spell.level);
    const class_data* from = gConfigData->ClassAt(spell.classIndex);
    XmlSetText(e, "Class", from ? from->Name : "None");
  }
}
