/*
 * Finds, takes out or renames every place in the configuration that names one record of a given
 * kind, and does the same for a creature's monster lines in the encounter tables. A ReferredRecord
 * (kind and list position, found by address) drives one ReferenceWalk over all lists in a fixed
 * order. Each holder that names the record adds one line such as `class "Fighter": bonus feat` to
 * the result, in walk order and without repeats. A text counts only when it answers to the record
 * and to no other record of its kind. Find leaves the data as it is; Remove and Rename edit it in
 * the same pass that lists the places.
 */
#include "editors/record_references.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "character/affect_types.h"
#include "creatures/encounter_tables.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"

namespace {

// Wraps the text in double quotes; the text itself is not escaped.
std::string Quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  return quoted.append(1, '"').append(text).append(1, '"');
}

// The record that names the one looked for, worded only once a place is found:
// its kind and name ("feat "Cleave""), and the part of it that holds the place
// (", feature "Bonus Feat"").
struct Owner {
  // Each Owner keeps string_views of names it does not own, so the strings it views must outlive
  // it, as `shown` does in Skill.
  const char* kind;
  std::string_view name = {};
  const char* part = nullptr;
  std::string_view partName = {};

  // A copy of this owner with a part added: Owner{"feat", "Cleave"}.Part("feature", "Bonus
  // Feat").Text() gives `feat "Cleave", feature "Bonus Feat"`.
  Owner Part(const char* partKind, std::string_view partNamed) const { return {kind, name, partKind, partNamed}; }
  // An empty name leaves only the kind, as in "general affects"; a null part leaves out the part.
  std::string Text() const {
    std::string text = kind;
    if (!name.empty()) text.append(" ").append(Quote(name));
    if (part) text.append(", ").append(part).append(" ").append(Quote(partName));
    return text;
  }
};

// The parts of a "List of Feats" name: split at every "|", each losing the "|"s before it.
std::vector<std::string> FeatListParts(std::string_view text) {
  // Empty parts are dropped: "A||B|" gives {"A", "B"}. The loop runs while start <= size so the
  // text after the last bar is still read.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t bar = text.find(kFeatListSeparator, start);
    const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

// The feat's name, or the feat with its choice: the name, blanks, then "(".
bool NamesFeat(std::string_view feat, std::string_view text) {
  // A match of equal length is decided here, so the size test below only turns away texts that are
  // shorter than the name or of equal length.
  if (platform::EqualsNoCase(feat, text)) return true;
  if (text.size() <= feat.size() || !platform::StartsWithNoCase(text, feat)) return false;
  // "Weapon Focus (Longsword)" and "Weapon Focus  (x)" name the feat "Weapon Focus"; "Weapon
  // Focused" and "Weapon Focus  " do not, since the first character after the blanks must be "(".
  const std::size_t open = text.find_first_not_of(' ', feat.size());
  return open != std::string_view::npos && text[open] == '(';
}

// One walk over every place a record of the configuration can be named; it
// notes each place that names the record and, when asked, takes it out.
class ReferenceWalk {
 public:
  // Find sets neither remove_ nor rename_, so a Find walk reads only.
  enum class Action { Find, Remove, Rename };

  // The new name is copied into newName_, so the caller's view need not outlive the walk.
  ReferenceWalk(TConfigData& config, const ReferredRecord& record, Action action, std::string_view newName = {})
      : c_(config), record_(record), remove_(action == Action::Remove), rename_(action == Action::Rename),
        newName_(newName) {}

  std::vector<std::string> Run() {
    // A position outside its list, such as the -1 that ReferredRecordOf gives for a record it
    // cannot find, yields no places and changes nothing.
    if (record_.position < 0 || record_.position >= ListCount(record_.kind)) return {};
    // The record itself goes, and with it whatever it names.
    for (std::size_t i = 0; i < c_.Classes.size(); ++i)
      if (!IsRecord(ReferredKind::Class, i)) Class(c_.Classes[i]);
    // Each list skips the record's own entry through IsRecord, so a record never counts as naming
    // itself.
    for (std::size_t i = 0; i < c_.Races.size(); ++i)
      if (!IsRecord(ReferredKind::Race, i)) Race(c_.Races[i]);
    for (std::size_t i = 0; i < c_.Feats.Items.size(); ++i)
      if (!IsRecord(ReferredKind::Feat, i)) Feat(c_.Feats.Items[i]);
    for (std::size_t i = 0; i < c_.Skills.size(); ++i)
      if (!IsRecord(ReferredKind::Skill, i)) Skill(c_.Skills[i]);
    for (std::size_t i = 0; i < c_.Objects.size(); ++i) {
      if (!IsRecord(ReferredKind::Object, i)) Object(c_.Objects[i]);
      // A weapon's own proficiency feats name it as their choice; they follow its new name.
      else if (rename_)
        FeatChoices(c_.Objects[i].Proficiencies, Owner{"object", c_.Objects[i].Name}, "proficiency feat");
    }
    // Professions are only searched through their requirements.
    for (std::size_t i = 0; i < c_.Professions.Items.size(); ++i) {
      Profession& profession = c_.Professions.Items[i];
      if (!IsRecord(ReferredKind::Profession, i))
        Requirements(profession.Requirements, Owner{"profession", profession.Name}, "requirement");
    }
    // Deities and domains sit in lists read through Count and At, which give pointers.
    for (int i = 0; i < c_.Deities.Count(); ++i)
      if (!IsRecord(ReferredKind::Deity, static_cast<std::size_t>(i))) Deity(*c_.Deities.At(i));
    for (int i = 0; i < c_.Domains.Count(); ++i)
      if (!IsRecord(ReferredKind::Domain, static_cast<std::size_t>(i)))
        Affects(c_.Domains.At(i)->Affects, Owner{"domain", c_.Domains.At(i)->Name});
    // Materials, general affects, standard features, magic tables, list generators, demographics,
    // communities and the notes are never the record itself, so they are walked without a skip.
    for (RGMaterial& material : c_.Materials.Items) Affects(material.Affects, Owner{"material", material.Name});
    Affects(c_.GeneralAffects, Owner{"general affects"});
    for (RGClassFeature& feature : c_.StandardFeatures.Items) {
      Affects(feature.Affects, Owner{"standard feature", feature.Name});
      Notes(feature.Notes, Owner{"standard feature", feature.Name});
    }
    for (RGMagicSpecials& table : c_.MagicTables.Tables) MagicTable(table);
    for (RGListGen& generator : c_.ListGens.Items) ListGenerator(generator);
    for (RGDemographics& table : c_.Demographics.Tables) Demographics(table);
    for (RGPopulation& community : c_.Populations.Communities) Community(community);
    for (RGDungeonNotes* notes : {&c_.Credits, &c_.GameRules, &c_.Hazards, &c_.CreatureNotes, &c_.Tips,
                                  &c_.SpellNotes, &c_.CustomStatblocks})
      Notes(*notes, Owner{"configuration notes"});
    return places_;
  }

 private:
  // The size of the list the record's kind lives in; it bounds both the position check in Run and
  // the search for rival records in Names.
  int ListCount(ReferredKind kind) const {
    switch (kind) {
      case ReferredKind::Feat: return c_.Feats.Count();
      case ReferredKind::Skill: return c_.SkillCount();
      case ReferredKind::Class: return c_.ClassCount();
      case ReferredKind::Race: return c_.RaceCount();
      case ReferredKind::Object: return c_.ObjectCount();
      case ReferredKind::Profession: return c_.Professions.Count();
      case ReferredKind::Domain: return c_.Domains.Count();
      case ReferredKind::Deity: return c_.Deities.Count();
      case ReferredKind::Chart: return c_.Charts.Count();
      case ReferredKind::Demographics: return c_.Demographics.Count();
    }
    // Reached only for a kind the switch does not list; such a record then has no valid position
    // and Run yields nothing.
    return 0;
  }

  // Whether the record at the position of the record's kind answers to the
  // text, as the rules look such a text up.
  bool AnswersTo(int position, std::string_view text) const {
    // Feats accept a choice after the name, and a skill with a parent also answers to its display
    // name. Every other kind needs the name itself, compared without regard to case.
    const auto i = static_cast<std::size_t>(position);
    switch (record_.kind) {
      case ReferredKind::Feat: return NamesFeat(c_.Feats.Items[i].Name, text);
      case ReferredKind::Skill: {
        const RGSkillClass& skill = c_.Skills[i];
        return platform::EqualsNoCase(skill.Name, text) ||
               (skill.HasParent() && platform::EqualsNoCase(skill.GetDisplayName(), text));
      }
      case ReferredKind::Class: return platform::EqualsNoCase(c_.Classes[i].Name, text);
      case ReferredKind::Race: return platform::EqualsNoCase(c_.Races[i].Name, text);
      case ReferredKind::Object: return platform::EqualsNoCase(c_.Objects[i].Name, text);
      case ReferredKind::Profession: return platform::EqualsNoCase(c_.Professions.Items[i].Name, text);
      case ReferredKind::Domain: return platform::EqualsNoCase(c_.Domains.At(position)->Name, text);
      case ReferredKind::Deity: return platform::EqualsNoCase(c_.Deities.At(position)->Name, text);
      case ReferredKind::Chart: return platform::EqualsNoCase(c_.Charts.Items[i].Name, text);
      case ReferredKind::Demographics: return platform::EqualsNoCase(c_.Demographics.Tables[i].Name, text);
    }
    return false;
  }

  // The text names the record, and no other record of its kind would take its
  // place. Many places name it in the same words: each text is looked up once.
  bool Names(std::string_view text) {
    // Only texts that answer to the record reach the cache, and the cache is keyed by the exact
    // text, case included.
    if (!AnswersTo(record_.position, text)) return false;
    const auto [known, added] = names_.try_emplace(std::string(text), true);
    if (!added) return known->second;
    // When another record also answers, the text is ambiguous and is not counted. A feat "Weapon
    // Focus" and a feat "Weapon Focus (Longsword)" both answer to "Weapon Focus (Longsword)", so
    // that text names neither for this walk. The loop stops at the first rival.
    for (int other = 0; other < ListCount(record_.kind) && known->second; ++other)
      if (other != record_.position && AnswersTo(other, text)) known->second = false;
    return known->second;
  }

  bool Is(ReferredKind kind) const { return record_.kind == kind; }
  bool IsRecord(ReferredKind kind, std::size_t position) const {
    return Is(kind) && static_cast<int>(position) == record_.position;
  }

  // The text with the record's new name in place of its name: a feat keeps
  // its choice, a skill named with its parent keeps the parent.
  std::string Renamed(std::string_view text) const {
    // The suffix is cut at the name's length; this is valid because AnswersTo matched the name as
    // a prefix, case aside.
    const auto i = static_cast<std::size_t>(record_.position);
    if (Is(ReferredKind::Feat)) {
      const std::string& name = c_.Feats.Items[i].Name;
      // Renaming "Weapon Focus" to "Weapon Mastery" turns "Weapon Focus (Longsword)" into "Weapon
      // Mastery (Longsword)".
      if (!platform::EqualsNoCase(name, text) && text.size() > name.size())
        return newName_ + std::string(text.substr(name.size()));
    } else if (Is(ReferredKind::Skill)) {
      const RGSkillClass& skill = c_.Skills[i];
      // A skill text that is not its plain name was its display name, so "Craft (Alchemy)" becomes
      // "Craft (Brewing)" when Alchemy is renamed Brewing.
      if (skill.HasParent() && !platform::EqualsNoCase(skill.Name, text)) return skill.Parent + " (" + newName_ + ")";
    }
    return newName_;
  }
  void Rename(std::string& text) const { text = Renamed(text); }

  void Found(const Owner& holder, std::string_view what) {
    // found_ keeps each place listed once even when several entries of one holder name the record.
    std::string place = holder.Text().append(": ").append(what);
    if (found_.insert(place).second) places_.push_back(std::move(place));
  }

  // A single field: when it names the record it goes back to `none`.
  void Field(std::string& field, const char* none, const Owner& holder, std::string_view what) {
    // `none` is the list's value for "no choice", such as "None" or "Any".
    if (!Names(field)) return;
    Found(holder, what);
    if (remove_) field = none;
    if (rename_) Rename(field);
  }

  // Entries of a list of names (or of records with a name) that name the record.
  template <class List, class NameOf>
  void Entries(List& items, NameOf nameOf, const Owner& holder, std::string_view what) {
    // Names caches its answers, so the repeated tests below reuse the results of the first scan.
    const auto named = [&](auto& item) { return Names(nameOf(item)); };
    // The place is noted once for the whole list, however many entries name the record.
    if (std::none_of(items.begin(), items.end(), named)) return;
    Found(holder, what);
    if (remove_) items.erase(std::remove_if(items.begin(), items.end(), named), items.end());
    if (rename_)
      for (auto& item : items)
        if (named(item)) Rename(nameOf(item));
  }
  // Feats named with the record as their choice: "Exotic Weapon Proficiency (Bastard Sword)".
  void FeatChoices(RGStrings& list, const Owner& holder, std::string_view what) {
    // The choice starts just after the first "(" and is read only when the text ends in ")". An
    // empty text stops at the find, before back() is read.
    const auto choiceAt = [](std::string_view text) {
      const std::size_t open = text.find('(');
      return open == std::string_view::npos || text.back() != ')' ? std::string_view::npos : open + 1;
    };
    const auto named = [&](const std::string& text) {
      const std::size_t at = choiceAt(text);
      // For "Exotic Weapon Proficiency (Bastard Sword)" the choice tested is "Bastard Sword",
      // without the closing bracket.
      return at != std::string_view::npos && Names(std::string_view(text).substr(at, text.size() - at - 1));
    };
    if (std::none_of(list.Items.begin(), list.Items.end(), named)) return;
    Found(holder, what);
    if (remove_) std::erase_if(list.Items, named);
    if (rename_)
      for (std::string& text : list.Items)
        if (named(text)) text = text.substr(0, choiceAt(text)) + newName_ + ")";
  }
  void Strings(RGStrings& list, const Owner& holder, std::string_view what) {
    Entries(list.Items, [](std::string& s) -> std::string& { return s; }, holder, what);
  }
  void NameList(ClassSkillsData& list, const Owner& holder, std::string_view what) {
    Entries(list.Items, [](ClassSkillInfo& s) -> std::string& { return s.Name; }, holder, what);
  }

  // The requirement kinds whose name is a record of the kind looked for.
  bool RequirementNames(const CharacterRequirement& requirement) {
    // A requirement names a record only when its type matches the kind looked for, so a skill
    // requirement never matches a feat of the same name. Feat and must-not-have-feat both name
    // feats.
    switch (requirement.Type) {
      case kReqFeat:
      case kReqMustNotHaveFeat: return Is(ReferredKind::Feat) && Names(requirement.Name);
      case kReqSkill: return Is(ReferredKind::Skill) && Names(requirement.Name);
      case kReqClass: return Is(ReferredKind::Class) && Names(requirement.Name);
      case kReqRace: return Is(ReferredKind::Race) && Names(requirement.Name);
      case kReqEquipment: return Is(ReferredKind::Object) && Names(requirement.Name);
      case kReqDeity: return Is(ReferredKind::Deity) && Names(requirement.Name);
      default: return false;
    }
  }

  void Requirements(CharacterRequirements& list, const Owner& holder, std::string_view what) {
    // Most lists name nothing that goes: they are passed over without building anything.
    const auto names = [this](const CharacterRequirement& r) {
      // A feat list is tested part by part only while a feat is looked for; for other kinds it
      // goes to RequirementNames, which refuses it.
      if (r.Type != kReqFeatList || !Is(ReferredKind::Feat)) return RequirementNames(r);
      for (const std::string& part : FeatListParts(r.Name))
        if (Names(part)) return true;
      return false;
    };
    if (std::none_of(list.Items.begin(), list.Items.end(), names)) return;
    // Renaming removes nothing, so it skips the drop marks and the group recount below.
    if (rename_) {
      Found(holder, what);
      for (CharacterRequirement& requirement : list.Items) RenameIn(requirement);
      return;
    }
    // Find also builds the marks, only to tell whether anything is named; only Remove applies
    // them.
    std::vector<bool> drop(list.Items.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
      CharacterRequirement& requirement = list.Items[i];
      if (requirement.Type == kReqFeatList && Is(ReferredKind::Feat)) {
        std::vector<std::string> parts = FeatListParts(requirement.Name);
        // After remove_if, parts holds first the parts that do not name the record and then the
        // named ones, starting at kept.
        const auto kept = std::remove_if(parts.begin(), parts.end(), [this](const std::string& p) { return Names(p); });
        if (kept == parts.end()) continue;
        any = true;
        parts.erase(kept, parts.end());
        // When every part named the record, the whole requirement goes, as with any other named
        // requirement.
        if (parts.empty()) {
          drop[i] = true;
        } else if (remove_) {
          std::string joined;
          // Renaming requires nothing; removing Mobility from "Dodge|Mobility|Spring Attack" with
          // Value 3 gives "Dodge|Spring Attack" and caps Value at 2. A single part left keeps its
          // Value.
          for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(1, kFeatListSeparator)) + part;
          requirement.Name = joined;
          if (parts.size() > 1) requirement.Value = std::min(requirement.Value, static_cast<int>(parts.size()));
        }
      } else if (RequirementNames(requirement)) {
        drop[i] = any = true;
      }
    }
    if (!any) return;
    Found(holder, what);
    if (remove_) RemoveKeepingGroups(list, drop);
  }

  void RenameIn(CharacterRequirement& requirement) {
    if (requirement.Type != kReqFeatList || !Is(ReferredKind::Feat)) {
      if (RequirementNames(requirement)) Rename(requirement.Name);
      return;
    }
    // Rejoining also drops the empty parts FeatListParts skipped, so "A||B" comes back as "A|B".
    std::vector<std::string> parts = FeatListParts(requirement.Name);
    if (std::none_of(parts.begin(), parts.end(), [this](const std::string& p) { return Names(p); })) return;
    std::string joined;
    for (std::string& part : parts) {
      if (Names(part)) Rename(part);
      joined += (joined.empty() ? "" : std::string(1, kFeatListSeparator)) + part;
    }
    requirement.Name = joined;
  }

  // Removes the marked requirements. A group of alternatives (an entry whose
  // count is above 0 opens it, the member whose count is 0 closes it; race
  // entries stand outside) that lost members is counted again over those left.
  static void RemoveKeepingGroups(CharacterRequirements& list, const std::vector<bool>& drop) {
    // Only Count and the drop marks shape the groups; the entries' kinds and names play no part
    // except that race entries are passed over.
    auto& items = list.Items;
    struct Group {
      std::vector<std::size_t> members;
      int needed = 1;
      bool closed = true;
      bool lost = false;
    };
    std::vector<Group> groups;
    bool open = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].Type == kReqRace) continue;
      if (!open) {
        // An entry whose Count is 0 or below forms a closed group of one, while a Count above 0
        // opens a group that needs that many of its members. The needed count is at least 1.
        groups.push_back(Group{{}, std::max(items[i].Count, 1), items[i].Count <= 0, false});
        open = items[i].Count > 0;
      } else if (items[i].Count <= 0) {
        open = false;
        groups.back().closed = true;
      }
      // Entries after an unclosed opener belong to its group until one with Count 0 or below
      // closes it, or the list ends with the group still open.
      groups.back().members.push_back(i);
      groups.back().lost = groups.back().lost || drop[i];
    }
    for (Group& group : groups) {
      // A group of one has nothing to recount; when it is dropped, its entry simply goes.
      if (!group.lost || group.members.size() < 2) continue;
      std::vector<std::size_t> left;
      for (std::size_t i : group.members)
        if (!drop[i]) left.push_back(i);
      // Group A(2), B(1), C(0) losing B leaves A with min(2, 2) = 2 and C last with 0, so the
      // group stays closed. Losing B and C leaves A alone with 0. A group that loses every member
      // is left empty and is skipped.
      for (std::size_t k = 0; k < left.size(); ++k) {
        int& count = items[left[k]].Count;
        if (left.size() == 1)
          count = 0;
        else if (k == 0)
          count = std::min(group.needed, static_cast<int>(left.size()));
        else
          count = (k + 1 < left.size() || !group.closed) ? 1 : 0;
      }
    }
    std::size_t at = 0;
    // The predicate reads the marks through a running index, one per element as remove_if passes
    // over the list.
    items.erase(std::remove_if(items.begin(), items.end(), [&](const CharacterRequirement&) { return drop[at++]; }),
                items.end());
  }

  // The kind of record the affect's type takes as its target.
  bool AffectTargets(const RGAffect& affect) const {
    // The affect types whose Name is a record's name: bonus and given feats, skill changes and
    // class skills, and the object of sympathetic AC.
    switch (affect.Type) {
      case kAffectBonusFeat:
      case kAffectGiveVirtualFeat:
      case kAffectGiveFeatIfRequirements: return Is(ReferredKind::Feat);
      case kAffectSkillMod:
      case kAffectClassSkill:
      case kAffectClassSkillOrMod:
      case kAffectSkillRanks: return Is(ReferredKind::Skill);
      case kAffectSympatheticAC: return Is(ReferredKind::Object);
      default: return false;
    }
  }

  void Affects(RGAffects& affects, const Owner& holder) {
    auto& items = affects.Items;
    if (std::none_of(items.begin(), items.end(), [this](const RGAffect& a) { return AffectTargets(a); })) return;
    std::vector<bool> drop(items.size(), false);
    bool any = false;
    std::size_t source = 0;  // the affect whose target the following ones take over
    for (std::size_t i = 0; i < items.size(); ++i) {
      // An affect marked FromPrevious takes its target from the last one that is not marked; the
      // first affect is always its own source.
      if (!items[i].FromPrevious || i == 0) source = i;
      // With [bonus feat "Dodge", FromPrevious, skill mod "Climb"] and Dodge looked for, the first
      // two are marked: the second because its source is. The third is its own source and is not
      // marked.
      if (drop[source] || (AffectTargets(items[i]) && Names(items[source].Name))) drop[i] = any = true;
    }
    if (!any) return;
    Found(holder, "affect");
    // The target is held by the affect the others take it from.
    if (rename_) {
      // Only sources hold the name, so marked followers are renamed through their source. A source
      // appears once for each marked affect it feeds.
      std::vector<std::size_t> sources;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].FromPrevious || i == 0) source = i;
        if (drop[i] && Names(items[source].Name)) sources.push_back(source);
      }
      for (std::size_t i : sources)
        if (Names(items[i].Name)) Rename(items[i].Name);
    }
    std::size_t at = 0;
    if (remove_)
      items.erase(std::remove_if(items.begin(), items.end(), [&](const RGAffect&) { return drop[at++]; }), items.end());
  }

  void Notes(RGDungeonNotes& notes, const Owner& holder) {
    // Notes can name only charts.
    if (!Is(ReferredKind::Chart)) return;
    for (RGDungeonNote& note : notes.Notes) {
      Field(note.Chart, "None", holder, "chart of the note " + Quote(note.Title));
      // Child notes are walked with the same holder, so a nested note's place reads as its
      // owner's.
      if (note.Children) Notes(*note.Children, holder);
    }
  }

  void Features(RGClassFeatures& features, const Owner& holder) {
    for (RGClassFeature& feature : features.Items) {
      // The feature's name goes in the place as its part, beside its class or race.
      Affects(feature.Affects, holder.Part("feature", feature.Name));
      Notes(feature.Notes, holder.Part("feature", feature.Name));
    }
  }

  void Class(class_data& cls) {
    const Owner holder{"class", cls.Name};
    Requirements(cls.Requirements, holder, "prerequisite");
    if (Is(ReferredKind::Feat)) {
      NameList(cls.FreeFeats, holder, "free feat");
      Strings(cls.BonusFeats, holder, "bonus feat");
    }
    if (Is(ReferredKind::Skill)) NameList(cls.ClassSkills, holder, "class skill");
    if (Is(ReferredKind::Object)) {
      NameList(cls.Weapons, holder, "weapon");
      NameList(cls.WeaponChoices, holder, "weapon choice");
    }
    Features(cls.Features, holder);
    Notes(cls.Notes, holder);
  }

  void Race(race_data& race) {
    const Owner holder{"race", race.Name};
    // A race whose favored class is the record goes back to "Any" on removal.
    if (Is(ReferredKind::Class)) Field(race.FavoredClass, "Any", holder, "favored class");
    if (Is(ReferredKind::Object)) {
      NameList(race.Weapons, holder, "weapon");
      NameList(race.WeaponChoices, holder, "weapon choice");
    }
    Features(race.Features, holder);
    Affects(race.Affects, holder);
    Notes(race.Notes, holder);
  }

  void Feat(FeatData& feat) {
    const Owner holder{"feat", feat.Name};
    Requirements(feat.Requirements, holder, "prerequisite");
    // Removal clears the class line and sets its index to -1; renaming rewrites only the name and
    // leaves the index alone.
    if (Is(ReferredKind::Class) && Names(feat.TieClass)) {
      Found(holder, "class line");
      if (remove_) {
        feat.TieClass.clear();
        feat.TieClassIndex = -1;
      }
      if (rename_) Rename(feat.TieClass);
    }
    Affects(feat.Affects, holder);
    Affects(feat.AffectChoices, holder);
    Notes(feat.Notes, holder);
  }

  void Skill(RGSkillClass& skill) {
    // The skill is shown by its display name; `shown` stays alive for the Owner that views it.
    const std::string shown = skill.GetDisplayName();
    const Owner holder{"skill", shown};
    Requirements(skill.Requirements, holder, "prerequisite");
    if (Is(ReferredKind::Skill)) Strings(skill.Synergies, holder, "synergy");
    Affects(skill.Affects, holder);
    Notes(skill.Notes, holder);
  }

  void Object(Obj_Data& object) {
    const Owner holder{"object", object.Name};
    // Proficiencies name feats directly, and objects only as the choice in a feat's brackets.
    if (Is(ReferredKind::Feat)) Strings(object.Proficiencies, holder, "proficiency feat");
    if (Is(ReferredKind::Object)) FeatChoices(object.Proficiencies, holder, "proficiency feat");
    Affects(object.Affects, holder);
    Notes(object.Notes, holder);
  }

  void Deity(RGDeity& deity) {
    const Owner holder{"deity", deity.Name};
    if (Is(ReferredKind::Object)) Field(deity.FavoredWeapon, "None", holder, "favored weapon");
    if (Is(ReferredKind::Domain))
      Entries(deity.DomainsAllowed.Items, [](RGDomainPick& pick) -> std::string& { return pick.Name; },
              holder, "domain");
  }

  void MagicTable(RGMagicSpecials& table) {
    for (RGMagicSpecial& entry : table.Entries) {
      // Each magic table entry is its own holder, so one place is listed for each entry that names
      // the record.
      const Owner holder = Owner{"magic item table", table.name}.Part("entry", entry.name);
      if (Is(ReferredKind::Object)) Field(entry.objectName, "None", holder, "base object");
      Affects(entry.affects, holder);
    }
  }

  void ListGenerator(RGListGen& generator) {
    const auto rowNames = [this](const RGListGenItem& row) {
      switch (record_.kind) {
        case ReferredKind::Class: return Names(row.className);
        case ReferredKind::Race: return Names(row.race);
        case ReferredKind::Profession: return Names(row.profession);
        default: return false;
      }
    };
    if (std::none_of(generator.rows.begin(), generator.rows.end(), rowNames)) return;
    Found(Owner{"list generator", generator.name}, "row");
    if (rename_)
      for (RGListGenItem& row : generator.rows) {
        // This runs only after rowNames matched something, which needs a class, race or profession
        // kind, so the last branch is taken only for a profession.
        std::string& field = Is(ReferredKind::Class) ? row.className : Is(ReferredKind::Race) ? row.race : row.profession;
        if (Names(field)) Rename(field);
      }
    if (remove_)
      generator.rows.erase(std::remove_if(generator.rows.begin(), generator.rows.end(), rowNames), generator.rows.end());
  }

  void Demographics(RGDemographics& table) {
    // Type 1 tables hold class entries and type 2 tables race entries; other types are never
    // searched.
    const bool classes = table.Type == 1 && Is(ReferredKind::Class);
    const bool races = table.Type == 2 && Is(ReferredKind::Race);
    if (classes || races)
      Entries(table.Entries, [](RGDemographic& entry) -> std::string& { return entry.Name; },
              Owner{"demographics table", table.Name}, "entry");
  }

  void Community(RGPopulation& community) {
    if (!Is(ReferredKind::Demographics)) return;
    const Owner holder{"community", community.Name};
    // A community's class and race demographics go back to "None" when they name the table.
    Field(community.ClassDemographic, "None", holder, "class demographics");
    Field(community.RaceDemographic, "None", holder, "race demographics");
  }

  TConfigData& c_;
  ReferredRecord record_;
  bool remove_;
  bool rename_;
  std::string newName_;
  // The result of Run, in the order the walk found the places.
  std::vector<std::string> places_;
  // The places already listed, used by Found to keep the result free of repeats.
  std::unordered_set<std::string> found_;
  std::unordered_map<std::string, bool> names_;  // texts that name the record, or another as well
};

// The monster lines of the encounter tables that name the creature: each entry
// holding one is listed once, and its lines are taken out or renamed when asked.
std::vector<std::string> CreatureLines(TConfigData& config, std::string_view creature, bool remove,
                                       const std::string* newName = nullptr, const std::string* keepAs = nullptr) {
  // An empty creature name yields no places and changes nothing.
  std::vector<std::string> places;
  // A line not yet chosen names no creature, whatever the creature's name.
  const auto names = [creature](const MonsterData& line) {
    return !line.IsUnchosen() && platform::EqualsNoCase(line.name, creature);
  };
  for (RGEncounterTable& table : config.EncounterTables)
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      std::vector<MonsterData>& lines = table.entries[i].monsters;
      if (creature.empty() || std::none_of(lines.begin(), lines.end(), names)) continue;
      // Entries are numbered from 1 in the place text, and each entry is listed once however many
      // lines name the creature.
      places.push_back("encounter table " + Quote(table.name) + ", entry " + std::to_string(i + 1) + ": monster line");
      if (remove && keepAs) {
        // One at a time, so that putting them back in the reverse order restores the order they had.
        for (auto line = std::find_if(lines.begin(), lines.end(), names); line != lines.end();
             line = std::find_if(line, lines.end(), names)) {
          // Each line is taken out one at a time and its position is stored against the list as it
          // stands then. Taking both X lines from [A, X, B, X] stores 1, then 2; putting them back
          // at 2 and then 1 gives [A, X, B, X] again. The taken line is stored under the name
          // keepAs.
          EncounterData::TakenLine& taken = table.entries[i].takenLines.emplace_back();
          taken.place = static_cast<std::size_t>(line - lines.begin());
          taken.line = std::move(*line);
          taken.line.name = *keepAs;
          // erase returns the element after the removed one, so the next search goes on from
          // there.
          line = lines.erase(line);
        }
      } else if (remove) {
        lines.erase(std::remove_if(lines.begin(), lines.end(), names), lines.end());
      }
      // Renaming runs over the lines still in the entry; in Rename mode remove is false, so
      // nothing was taken out.
      if (newName)
        for (MonsterData& line : lines)
          if (names(line)) line.name = *newName;
    }
  return places;
}

// The position of the record in the list by its address; -1 when the list does not hold it.
template <class List, class T>
int PositionInList(const List& list, const T& record) {
  // The record is found by address, so a copy of a record gives -1.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (&list[i] == &record) return static_cast<int>(i);
  return -1;
}
template <class List, class T>
int PositionInStableList(const List& list, const T& record) {
  // Here At gives a pointer, which is compared with the record's address.
  for (int i = 0; i < list.Count(); ++i)
    if (list.At(i) == &record) return i;
  return -1;
}

}  // namespace

// Each overload pairs the record's kind with its position in its own list; a record not held by
// the list gets -1, which every walk treats as naming nothing.
ReferredRecord ReferredRecordOf(const TConfigData& config, const FeatData& record) {
  return {ReferredKind::Feat, PositionInList(config.Feats.Items, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGSkillClass& record) {
  return {ReferredKind::Skill, PositionInList(config.Skills, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const class_data& record) {
  return {ReferredKind::Class, PositionInList(config.Classes, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const race_data& record) {
  return {ReferredKind::Race, PositionInList(config.Races, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const Obj_Data& record) {
  return {ReferredKind::Object, PositionInList(config.Objects, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const Profession& record) {
  return {ReferredKind::Profession, PositionInList(config.Professions.Items, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDomain& record) {
  return {ReferredKind::Domain, PositionInStableList(config.Domains, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDeity& record) {
  return {ReferredKind::Deity, PositionInStableList(config.Deities, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGChart& record) {
  return {ReferredKind::Chart, PositionInList(config.Charts.Items, record)};
}
ReferredRecord ReferredRecordOf(const TConfigData& config, const RGDemographics& record) {
  return {ReferredKind::Demographics, PositionInList(config.Demographics.Tables, record)};
}

// Only classes, deities, feats, objects and skills have a HeldRuleKind; every other kind gives
// nullopt.
std::optional<HeldRuleKind> HeldRuleKindOf(ReferredKind kind) {
  switch (kind) {
    case ReferredKind::Class: return HeldRuleKind::Class;
    case ReferredKind::Deity: return HeldRuleKind::Deity;
    case ReferredKind::Feat: return HeldRuleKind::Feat;
    case ReferredKind::Object: return HeldRuleKind::Object;
    case ReferredKind::Skill: return HeldRuleKind::Skill;
    default: return std::nullopt;
  }
}

std::vector<std::string> FindReferences(const TConfigData& config, const ReferredRecord& record) {
  // Without removal the walk only reads.
  return ReferenceWalk(const_cast<TConfigData&>(config), record, ReferenceWalk::Action::Find).Run();
}

std::vector<std::string> RemoveReferences(TConfigData& config, const ReferredRecord& record) {
  return ReferenceWalk(config, record, ReferenceWalk::Action::Remove).Run();
}

std::vector<std::string> RenameReferences(TConfigData& config, const ReferredRecord& record, std::string_view newName) {
  return ReferenceWalk(config, record, ReferenceWalk::Action::Rename, newName).Run();
}

std::vector<std::string> FindCreatureReferences(const TConfigData& config, std::string_view creature) {
  // Without removal the walk only reads.
  return CreatureLines(const_cast<TConfigData&>(config), creature, false);
}

std::vector<std::string> RemoveCreatureReferences(TConfigData& config, std::string_view creature,
                                                  const std::string* keepAs) {
  // With keepAs null the lines are erased outright and nothing is kept in takenLines.
  return CreatureLines(config, creature, true, nullptr, keepAs);
}

std::vector<std::string> RenameCreatureReferences(TConfigData& config, std::string_view creature,
                                                  std::string_view newName) {
  // CreatureLines takes a pointer, so the new name is copied into a string that lives until the
  // call returns.
  const std::string renamed(newName);
  return CreatureLines(config, creature, false, &renamed);
}
