// Writing the character text file: a head of numbered lines, then the tagged
// sections. The current layout is the only one written; the places where older
// layouts kept a race index, money, skills and items hold placeholders.
#include <sstream>

#include "character/character.h"
#include "editors/deities.h"
#include "platform/tagged_writer.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/held_class.h"

namespace {

// A value of an ability array; arrays shorter than the configuration's stat list give 0.
int AbilityValue(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

bool character::SaveCharacterFile(const std::filesystem::path& path) {
  std::ostringstream out;
  WriteCharacterFile(out);
  return platform::SaveLegacyTextFile(path, out.str());
}

void character::WriteCharacterFile(std::ostream& out) const {
  platform::WriteLine(out, "107 <character file>");
  out << Name << '~' << HitPoints << '\n';
  ClassLevels.Write(out);
  // Positions 7 and 14 held the race index and the money of older layouts.
  platform::WriteNumberRow(out, {LastLevel, BaseArmorClass, ShieldBonus, RaceSizeModifier, ArmorClass, Reserved, -1,
                                 CurrentClass, Age, Gender, Alignment, Height, Weight, -1, Money, 0, 0, 0, 0,
                                 StoredSkillPoints, LanguagesTaken});
  platform::WriteLine(out, "0");  // no old-style skill entries
  const std::size_t stats = gConfigData ? gConfigData->StatNames.Items.size() : 0;
  for (std::size_t i = 0; i < stats; ++i)
    out << AbilityValue(AbilityScores.Scores, i) << ' ' << AbilityValue(AbilityScores.Adjustments, i) << ' '
        << AbilityValue(AbilityScores.Modifiers, i) << ' ';
  out << '\n';
  platform::WriteLine(out, "0");  // no old-style item entries
  platform::WriteLine(out, "<race>");
  platform::WriteLine(out, Race.Name);
  WriteWeaponProficiencies(out);
  WriteSpells(out);
  WriteFeats(out);
  platform::WriteLine(out, "<starting money>");
  out << StartingMoney << '\n';
  platform::WriteLine(out, "<languages>");
  Languages.Write(out);
  ItemsCarried.Write(out);
  SkillsPicked.Write(out);
  Notes.WriteText(out);
  platform::WriteLine(out, "<profession>");
  platform::WriteLine(out, ProfessionName);
  if (RaceHitPoints > 0) {
    platform::WriteLine(out, "<race hitpoints>");
    // After the figure every reader takes, the racial dice as rolled, which
    // older readers pass over.
    out << RaceHitPoints;
    for (const int roll : RacialHitDieRolls()) out << ' ' << roll;
    out << '\n';
  }
  if (!RaceSkills.Empty()) {
    platform::WriteLine(out, "<race skills>");
    RaceSkills.WriteText(out);
  }
  if (!GeneralAffects.Empty()) {
    platform::WriteLine(out, "<general affects>");
    GeneralAffects.WriteText(out);
  }
  if (!Deity.Name().empty()) {
    platform::WriteLine(out, "<deity>");
    platform::WriteLine(out, Deity.Name());
  }
  // What a template holds out of force is written among them with its mark, so
  // that an earlier reader, which knows no mark, keeps it.
  if (!ClassFeatures.Empty() || !HeldFeatures.Empty()) {
    RGClassFeatures written = ClassFeatures;
    written.CopyFrom(HeldFeatures);
    written.Write(out);
  }
  if (!Coins.Empty()) Coins.Write(out);
  platform::WriteLine(out, "<size>");
  out << Size << '\n';
  CharacterPoints.WriteText(out);
  // Last, and written also when there are none: a file that reaches their end holds a whole character.
  DomainPicks.WriteText(out);
}

void character::WriteWeaponProficiencies(std::ostream& out) const {
  platform::WriteLine(out, "<weapon proficiency>");
  // The granting class's name follows its place, where earlier readers pass over it; the race's has none.
  for (const WeaponProficiencyData& p : WeaponProficiencies) {
    out << p.WeaponName << '\n' << p.Source;
    if (const std::string name = ClassNameForLine(p.Source, p.KeptSource); !name.empty()) out << ' ' << name;
    out << '\n';
  }
  platform::WriteLine(out, "<\\weapon proficiency>");
}

void character::WriteSpells(std::ostream& out) const {
  if (Spells.Empty()) return;
  platform::WriteLine(out, "<spells>");
  // The spell's level and its class's name follow the class's place, where older readers pass over them.
  for (const SpellData& spell : Spells) {
    out << spell.SpellName << '\n' << spell.ClassIndex << ' ' << spell.SpellLevel;
    if (const std::string name = ClassNameForLine(spell.ClassIndex, spell.KeptClass); !name.empty()) out << ' ' << name;
    out << '\n';
  }
  platform::WriteLine(out, "<\\spells>");
}

void character::WriteFeats(std::ostream& out) const {
  platform::WriteLine(out, "<feats>");
  for (const FeatPickedData& feat : FeatsPicked) feat.Write(out);
  platform::WriteLine(out, "<\\feats>");
}
