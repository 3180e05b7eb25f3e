/*
 * Keeps one feat a character took, by name, choice, kind of pick and class, and finds its
 * definition in the feat list of gConfigData, remembering the position between calls. Set derives
 * DisplayName and clears that memory. Write puts a pick out as a "<feat>" block and Read takes one
 * back. FeatsPickedArray and SpellArray find entries by name ignoring case, first in list order.
 */
#include "rules/feat_picks.h"

#include "character/affect_types.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/feats.h"
#include "rules/held_class.h"
#include "rules/pick_character.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kFeatPickLine = 100;

}  // namespace

FeatPickedData::FeatPickedData(std::string_view featName, std::string_view choice, int classIndex, int pickKind) {
  // The constructor takes the class before the kind and Set the reverse; this call swaps them to
  // match.
  Set(featName, choice, pickKind, classIndex);
}

void FeatPickedData::Set(std::string_view featName, std::string_view choice, int pickKind, int classIndex) {
  FeatName = featName;
  Choice = choice;
  // Only "None" exactly means no choice; "none" is shown as a choice.
  DisplayName = Choice == "None" ? FeatName : FeatName + " (" + Choice + ")";
  definition_.reset();
  PickKind = pickKind;
  ClassIndex = classIndex;
}

bool FeatPickedData::IsTemplate() const {
  const FeatData* feat = GetFeatData();
  return feat && feat->ClassSpecial == kFeatTemplate;
}

const FeatData* FeatPickedData::GetFeatData() const {
  if (!gConfigData) return nullptr;
  const FeatsData& feats = gConfigData->Feats;
  // The place found last serves while the feat of the name is still there; a
  // feat not found is looked for again once the list has changed.
  if (definition_) {
    const FeatData* at = feats.At(*definition_);
    // A remembered miss made with 40 feats stands until the count changes. A remembered hit that
    // no longer resolves compares the count with -1, so it is looked up again.
    if (at ? platform::EqualsNoCase(at->Name, FeatName) : definitionMiss_ == feats.Count()) return at;
  }
  definition_ = feats.IndexOf(FeatName, false);
  definitionMiss_ = *definition_ < 0 ? feats.Count() : -1;
  return feats.At(*definition_);
}

bool FeatPickedData::IsListedAsFeat() const {
  // Virtual picks, missing definitions, template feats and feats with any special-quality,
  // special-attack or no-feat-display affect stay out of the feat list.
  if (PickKind == kPickVirtual) return false;
  const FeatData* feat = GetFeatData();
  if (!feat || feat->ClassSpecial == kFeatTemplate) return false;
  for (const RGAffect& affect : feat->Affects)
    if (affect.Type == kAffectSpecialQuality || affect.Type == kAffectSpecialAttack ||
        affect.Type == kAffectNoFeatDisplay)
      return false;
  return true;
}

bool FeatPickedData::IsChosen() const {
  return PickKind == kPickNormal || PickKind == kPickRaceBonus || PickKind == kPickClassBonus ||
         PickKind == kPickAllFree;
}

bool FeatPickedData::IsGiven() const {
  return PickKind == kPickClassFree || PickKind == kPickRaceFree || PickKind == kPickFeatFree ||
         PickKind == kPickVirtual;
}

bool FeatPickedData::IsAvailableTo(PickCharacter& character, bool checkPrerequisites) const {
  // A CharLevel of -1 makes the pick available without checking prerequisites; an unknown feat
  // fails the check.
  if (CharLevel == -1) return true;
  if (character.GetLastLevel() < CharLevel) return false;
  if (!checkPrerequisites) return true;
  const FeatData* feat = GetFeatData();
  return feat && character.CanTakeFeat(*feat);
}

bool FeatPickedData::GetText(std::string& out, bool withoutKindNames, bool withDisplayName) const {
  out = withDisplayName ? DisplayName : std::string();
  bool listed = false;
  for (const RGAffect& affect : Affects) {
    if (affect.Name.empty() || IsNoneText(affect.Name)) continue;
    bool adjustment = affect.Type == kAffectCustomPointAdjustment || affect.Type == kAffectRetiredAdjustment;
    if (adjustment && affect.Value < 1) continue;
    // Names follow in one bracket, as "Name (Kind: A, Kind: B)"; adjustment affects below 1 are
    // left out, and the rest show no kind name.
    out += listed ? ", " : " (";
    listed = true;
    if (!withoutKindNames && !adjustment) {
      out += AffectTypeName(affect.Type);
      out += ": ";
    }
    out += affect.Name;
  }
  if (listed) out += ')';
  return listed;
}

void FeatPickedData::Write(std::ostream& out) const {
  // Texts stay on their line whatever they hold, so the block reads back intact.
  out << "<feat>\n" << StripLineBreaks(FeatName) << '\n' << StripLineBreaks(Choice) << '\n';
  // The class's name follows its place, where earlier readers pass over it.
  out << PickKind << ' ' << ClassIndex;
  if (const std::string name = ClassNameForLine(ClassIndex, KeptClass); !name.empty()) out << ' ' << name;
  out << '\n';
  Affects.WriteText(out);
  if (!IsNoneText(GivenBy)) out << "<given by>\n" << StripLineBreaks(GivenBy) << '\n';
  if (CharLevel >= 0) out << "<char level>\n" << CharLevel << '\n';
  out << "<\\feat>\n";
}

// Reading starts at the name line, so the caller has already taken the "<feat>" line that Write
// puts first.
ClassOnLine FeatPickedData::Read(platform::TaggedReader& in) {
  std::string name = in.ReadLine(kFeatPickLine);
  std::string choice = in.ReadLine(kFeatPickLine);
  int kind = in.ReadInt();
  int place = in.ReadInt();
  // The rest of the number line, the class name if written, goes with the place to ClassOfLine;
  // the result is also returned.
  ClassOnLine held = ClassOfLine(place, in.ReadLine(kClassLineBuffer));
  // Set does not touch Affects, GivenBy or CharLevel, so tags missing from the block leave
  // whatever the object held.
  Set(name, choice, kind, held.position);
  KeptClass = held.kept;
  definition_.reset();

  std::string line;
  while (in.ReadLine(line, kFeatPickLine)) {
    // The block ends at an empty line, the exact end tag or the end of input; other lines are
    // passed over.
    if (line.empty() || IsExactTag(line, "<\\feat>")) break;
    if (IsExactTag(line, "<affects>")) {
      Affects.ReadText(in);
    } else if (IsExactTag(line, "<given by>")) {
      GivenBy = in.ReadLine(kFeatPickLine);
    } else if (IsExactTag(line, "<char level>")) {
      CharLevel = in.ReadInt();
      in.SkipLine();
    }
  }
  return held;
}

FeatPickedData* FeatsPickedArray::FindByDisplayName(std::string_view text) {
  if (text.empty()) return nullptr;
  for (FeatPickedData& pick : Items)
    if (platform::EqualsNoCase(pick.DisplayName, text)) return &pick;
  return nullptr;
}

const FeatPickedData* FeatsPickedArray::FindByDisplayName(std::string_view text) const {
  return const_cast<FeatsPickedArray*>(this)->FindByDisplayName(text);
}

int SpellArray::Find(std::string_view spellName, int classIndex) const {
  if (spellName.empty()) return -1;
  // A classIndex of -1 matches a spell of any class.
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const SpellData& spell = Items[i];
    if ((classIndex == -1 || spell.ClassIndex == classIndex) && platform::EqualsNoCase(spell.SpellName, spellName))
      return static_cast<int>(i);
  }
  return -1;
}
