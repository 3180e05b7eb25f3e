// Writing the text configuration file, in the order its readers expect.
#include <ostream>
#include <string>

#include "platform/folders.h"
#include "platform/tagged_writer.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"

namespace {

void WriteStringSection(std::ostream& out, std::string_view tag, const RGStrings& list) {
  platform::WriteLine(out, tag);
  list.Write(out);
}

}  // namespace

// The object named active is built from this configuration and lives until the function returns,
// so it spans every section written below.
void TConfigData::WriteTextConfig(std::ostream& out) const {
  ActiveConfiguration active(this);
  platform::WriteLine(out, "<config>");
  // The tag is written only when GraphicalInterface is exactly 1; any other value leaves it out.
  if (GraphicalInterface == 1) platform::WriteLine(out, "<graphical interface>");
  platform::WriteLine(out, "<stat modifier math>");
  // The divisor and the offset share one line under their tag, divisor first, separated by a
  // single space.
  out << StatModDivisor << ' ' << StatModOffset << '\n';
  WriteStringSection(out, "<stat names>", StatNames);
  WriteStringSection(out, "<stat abbrevs>", StatAbbrevs);
  WriteStringSection(out, "<save names>", SaveNames);
  WriteStringSection(out, "<save abbrevs>", SaveAbbrevs);
  WriteStringSection(out, "<save stats>", SaveStats);
  WriteStringSection(out, "<alignment names>", AlignmentNames);
  WriteStringSection(out, "<alignment abbrevs>", AlignmentAbbrevs);
  // An empty list writes nothing at all, not even its tag, so the file never holds a bare
  // "<general affects>" line.
  if (!GeneralAffects.Empty()) {
    platform::WriteLine(out, "<general affects>");
    GeneralAffects.WriteText(out);
  }
  for (const RGSkillClass& skill : Skills) WriteSkill(out, skill);
  CreatureTypes.WriteText(out);
  if (!ListGens.Empty()) ListGens.WriteText(out);
  for (const class_data& data : Classes) WriteClass(out, data);
  for (const race_data& race : Races) WriteRace(out, race);
  CustomPoints.WriteText(out);
  PointBuyTable.WriteText(out);
  PointMethods.WriteText(out);
  // The point methods of each class and then of each race follow the global ones, in the same
  // order as the classes and races written above.
  for (const class_data& data : Classes) data.PointMethods.WriteText(out);
  for (const race_data& race : Races) race.PointMethods.WriteText(out);
  for (const Obj_Data& object : Objects) WriteObject(out, object);
  WriteStringSection(out, "<languages>", Languages);
  Coins.Write(out);
  Feats.Write(out);
  Professions.WriteText(out);
  MagicTables.WriteText(out);
  for (const RGEncounterTable& table : EncounterTables) table.WriteText(out);
  Domains.WriteText(out);
  Deities.WriteText(out);
  SpellGroups.WriteText(out);
  WriteCreditsNotes(out);
  Tables.WriteText(out);
  Charts.WriteText(out);
  // Unlike the collections around it, the spell charts get their tag from here rather than from
  // their own writer.
  platform::WriteLine(out, "<spell charts>");
  SpellCharts.WriteText(out);
  WriteRulesNotes(out);
  platform::WriteLine(out, "<\\endfile>");
}

// An empty path keeps the stored TextConfigPath, and a non-empty one replaces it before saving,
// whether or not the save succeeds. The whole text is built in memory first and then saved in one
// step. WriteSysData runs even when the file save failed, and the result is true only when both
// succeed.
bool TConfigData::WriteTextConfig(std::string_view path) {
  if (!path.empty()) TextConfigPath = path;
  platform::LegacyTextStream out;
  WriteTextConfig(out);
  const bool saved = platform::SaveFileAtomically(platform::ResolvePath(TextConfigPath), out.Bytes());
  const bool settingsSaved = WriteSysData();
  return saved && settingsSaved;
}
