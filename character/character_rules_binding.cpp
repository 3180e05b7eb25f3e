// The rules' records a character holds, by name: the list of every character
// in memory, letting go of the rules before they go or move, taking the records
// of their names afterwards, and what the loaded rules lack.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/open_characters.h"
#include "editors/deities.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/held_class.h"
#include "rules/skill.h"
#include "rules/text_utils.h"

namespace {

// Head of the list of characters in memory, linked through their own next and previous fields;
// Enlist puts each new one in front, so walking from here goes newest first.
character* firstInMemory = nullptr;
// How many CharactersRebound scopes are open at once; only the outermost one releases the rules
// and rebinds them.
int reboundDepth = 0;

// Keeps the list free of repeats while keeping the order in which entries first came.
void AddOnce(std::vector<std::string>& list, std::string text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(std::move(text));
}

// Names a record for a message; ("feat", "Dodge") gives the text feat "Dodge".
std::string Quoted(const char* kind, std::string_view name) {
  return std::string(kind) + " \"" + std::string(name) + "\"";
}

// Looks for the skill by its name first, then by its display name; -1 when no rules are loaded,
// the name is empty, or neither search finds it.
int SkillNamed(std::string_view name) {
  if (!gConfigData || name.empty()) return -1;
  const int skill = gConfigData->FindSkill(name);
  return skill >= 0 ? skill : gConfigData->FindSkillByDisplayName(name);
}

}  // namespace

// ---- HeldDeity ----

HeldDeity& HeldDeity::operator=(const RGDeity* deity) {
  // Only the name is held and the deity is looked up again on each get, so the hold outlives a
  // reload of the rules; null clears it.
  name_ = deity ? deity->Name : std::string();
  return *this;
}

// A name IsNone accepts is stored as empty, so the deity then holds nothing.
void HeldDeity::SetName(std::string_view name) { name_ = IsNone(name) ? std::string() : std::string(name); }

// Null when no rules are loaded or no name is held; otherwise whatever DeityByName finds for the
// name.
RGDeity* HeldDeity::get() const { return gConfigData && !name_.empty() ? gConfigData->DeityByName(name_) : nullptr; }

// ---- The characters in memory ----

void character::Enlist() {
  // Links this character in front; the old head now points back to it.
  nextInMemory_ = firstInMemory;
  if (firstInMemory) firstInMemory->previousInMemory_ = this;
  firstInMemory = this;
}

// Without a previous link the character is the head only if firstInMemory is this one; clearing
// both links afterwards makes a second Delist change nothing.
void character::Delist() {
  if (previousInMemory_) previousInMemory_->nextInMemory_ = nextInMemory_;
  else if (firstInMemory == this) firstInMemory = nextInMemory_;
  if (nextInMemory_) nextInMemory_->previousInMemory_ = previousInMemory_;
  previousInMemory_ = nextInMemory_ = nullptr;
}

void ReleaseRulesOfCharacters() {
  for (character* c = firstInMemory; c; c = c->nextInMemory_) c->ReleaseRules();
}

// Every listed character is rebound, but only those the user keeps and that have a name are
// reported, and only for records they did not lack before the release.
std::vector<CharacterMissingRules> RebindCharacters() {
  std::vector<CharacterMissingRules> report;
  for (character* c = firstInMemory; c; c = c->nextInMemory_) {
    const std::vector<std::string> before = std::move(c->missingBeforeRelease_);
    c->missingBeforeRelease_.clear();
    // Rebinding comes before the filter below, so characters left out of the report still get the
    // new rules.
    std::vector<std::string> missing = c->RebindRules();
    if (!c->keptByUser_ || c->Name.empty()) continue;
    // Only what it has come to lack now is news.
    std::erase_if(missing, [&](const std::string& record) {
      return std::find(before.begin(), before.end(), record) != before.end();
    });
    if (missing.empty()) continue;
    // The same name lacking the very same records is reported once, as a character open twice
    // would be.
    const auto same = std::find_if(report.begin(), report.end(), [&](const CharacterMissingRules& r) {
      return r.name == c->Name && r.missing == missing;
    });
    if (same == report.end()) report.push_back({c->Name, std::move(missing)});
  }
  // The list holds the newest first; the user reads them in the order they came.
  std::reverse(report.begin(), report.end());
  return report;
}

// Only characters the user keeps and that have a name count; each name appears once, oldest first
// after the reverse, as in RebindCharacters.
std::vector<std::string> CharactersUsing(HeldRuleKind kind, std::string_view name) {
  std::vector<std::string> names;
  for (character* c = firstInMemory; c; c = c->nextInMemory_)
    if (c->keptByUser_ && !c->Name.empty() && c->HoldsRule(kind, name)) AddOnce(names, c->Name);
  std::reverse(names.begin(), names.end());
  return names;
}

// Reaches every character in memory, kept by the user or not.
void RenameHeldRules(HeldRuleKind kind, std::string_view oldName, std::string_view newName) {
  for (character* c = firstInMemory; c; c = c->nextInMemory_) c->RenameHeldRule(kind, oldName, newName);
}

std::string MissingRulesText(const std::vector<CharacterMissingRules>& characters) {
  // Empty when nothing is lacking, which keeps TellMissingRules from showing any box.
  if (std::all_of(characters.begin(), characters.end(), [](const auto& c) { return c.missing.empty(); })) return {};
  const auto any = [&](bool campaign) {
    return std::any_of(characters.begin(), characters.end(),
                       [campaign](const auto& c) { return c.campaign == campaign && !c.missing.empty(); });
  };
  // One lacking character and one lacking campaign give "characters and campaigns"; two lacking
  // campaigns alone give "campaigns".
  const std::string holders = any(false) && any(true) ? "characters and campaigns"
                              : any(true)             ? "campaigns"
                                                      : "characters";
  std::string text =
      "The loaded rules lack records these " + holders + " hold. Each is kept as it is and saved unchanged:\n";
  for (const CharacterMissingRules& c : characters) {
    if (c.missing.empty()) continue;
    // Each holder gets a line such as: Name: feat "Dodge", skill "Climb".
    text += "\n" + c.name + ": ";
    for (std::size_t i = 0; i < c.missing.size(); ++i) text += (i ? ", " : "") + c.missing[i];
  }
  return text;
}

void TellMissingRules(const std::vector<CharacterMissingRules>& characters) {
  const std::string text = MissingRulesText(characters);
  if (!text.empty()) platform::Ui().MessageBox(text, "Missing Records", platform::MB_OK | platform::MB_ICONWARNING);
}

// Nested scopes release the rules only on the first entry and rebind only when the last one
// leaves; the report from the rebind is not used here.
CharactersRebound::CharactersRebound() {
  if (reboundDepth++ == 0) ReleaseRulesOfCharacters();
}

CharactersRebound::~CharactersRebound() {
  if (--reboundDepth == 0) RebindCharacters();
}

// ---- One character ----

void character::ReleaseRules() {
  // Notes, by place, the names of the classes, skills and alignments now loaded, so that
  // RebindRules can turn the old places into names after the rules change or move.
  releasedClasses_.clear();
  releasedSkills_.clear();
  releasedAlignments_.clear();
  // With no rules loaded there is nothing to note and places stand for nothing; RebindRules then
  // only looks up the names kept.
  released_ = gConfigData != nullptr;
  if (!gConfigData) return;
  // What it lacks already was said when it came to lack it.
  missingBeforeRelease_ = MissingRules();
  for (const class_data& cls : gConfigData->Classes) releasedClasses_.push_back(cls.Name);
  for (const RGSkillClass& skill : gConfigData->Skills) releasedSkills_.push_back(skill.GetDisplayName());
  releasedAlignments_ = gConfigData->AlignmentNames.Items;
}

std::vector<std::string> character::RebindRules() {
  // The name a place of the released list stood for; empty for none.
  const auto releasedName = [this](const std::vector<std::string>& names, int place) -> std::string {
    // Empty when nothing was released or the place lies outside the released list.
    if (!released_ || place < 0 || place >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(place)];
  };
  // A class held by its place becomes the one of its name, a class kept by its
  // name is looked for again; one the rules lack is kept by its name.
  const auto rebindClass = [&](int& place, std::string& kept) {
    // A place held without a release is left as it is; a negative place means the class is kept by
    // its name and is looked up again.
    if (place >= 0 && !released_) return;
    const std::string name = place >= 0 ? releasedName(releasedClasses_, place) : kept;
    place = FindHeldClass(name, kept);
  };
  // Runs over every stored level, even those past LastLevel, so their places follow the rules too.
  for (int level = 0; level < ClassLevels.Count(); ++level) {
    ClassLevelPick& pick = ClassLevels[static_cast<std::size_t>(level)];
    rebindClass(pick.ClassIndex, pick.KeptClass);
    // Levels past the last are no levels: they keep no class the rules lack.
    if (level > LastLevel) pick.KeptClass.clear();
    rebindClass(pick.CasterClass, pick.KeptCasterClass);
  }
  rebindClass(CurrentClass, KeptCurrentClass);
  for (FeatPickedData& feat : FeatsPicked) {
    rebindClass(feat.ClassIndex, feat.KeptClass);
    // The definition is looked for again in the rules now loaded.
    feat.Set(std::string(feat.FeatName), std::string(feat.Choice), feat.PickKind, feat.ClassIndex);
  }
  for (SpellData& spell : Spells) rebindClass(spell.ClassIndex, spell.KeptClass);
  for (WeaponProficiencyData& proficiency : WeaponProficiencies)
    rebindClass(proficiency.Source, proficiency.KeptSource);
  for (RGClassFeature& feature : ClassFeatures.Items) rebindClass(feature.ClassIndex, feature.KeptClass);
  for (RGSpellSort& sort : SpellSorts.Items) rebindClass(sort.ClassIndex, sort.KeptClass);
  for (SkillPick& pick : SkillsPicked) {
    // A held place is turned into its name through the released list; a negative place uses the
    // kept name; a place with no released list behind it is skipped.
    const bool held = released_ && pick.Skill >= 0 && pick.Skill < static_cast<int>(releasedSkills_.size());
    if (!held && pick.Skill >= 0) continue;
    const std::string name = held ? releasedSkills_[static_cast<std::size_t>(pick.Skill)] : pick.KeptName;
    pick.Skill = SkillNamed(name);
    // The kept name stays only while the rules lack the skill; once it is found the place alone
    // holds it.
    pick.KeptName = pick.Skill < 0 ? name : std::string();
  }
  // A held alignment is remapped only after a release; a kept name is looked up only when there is
  // one.
  if (Alignment >= 0 ? released_ : !KeptAlignment.empty()) {
    const std::string name = Alignment >= 0 ? releasedName(releasedAlignments_, Alignment) : KeptAlignment;
    // -1 when no rules are loaded or there is no name; the kept name then keeps the alignment.
    Alignment = gConfigData && !name.empty() ? gConfigData->AlignmentNames.IndexOf(name) : -1;
    KeptAlignment = Alignment < 0 ? name : std::string();
  }
  // Clearing the snapshot makes a second RebindRules without a release leave held places alone.
  releasedClasses_.clear();
  releasedSkills_.clear();
  releasedAlignments_.clear();
  released_ = false;
  // Figures are recomputed before the lacks are gathered, so the report reflects the rebound
  // character.
  RecomputeFigures();
  return MissingRules();
}

void character::RecomputeFigures() {
  // Nothing is recomputed without rules loaded.
  if (!gConfigData) return;
  // Without class levels the hit points are the racial dice's roll, which is not rolled again.
  if (LastLevel >= 0) RecomputeHitPoints();
  CalcArmorClass();
}

// Only levels up to LastLevel count, and each record appears once, quoted with its kind.
std::vector<std::string> character::MissingRules() const {
  std::vector<std::string> missing;
  if (Deity.IsMissing()) AddOnce(missing, Quoted("deity", Deity.Name()));
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const ClassLevelPick& pick = ClassLevels[static_cast<std::size_t>(level)];
    if (pick.ClassIndex < 0 && !pick.KeptClass.empty()) AddOnce(missing, Quoted("class", pick.KeptClass));
  }
  // Given feats too: what gave one does not give it again.
  for (const FeatPickedData& feat : FeatsPicked)
    if (!feat.FeatName.empty() && !IsNone(feat.FeatName) && !feat.GetFeatData())
      AddOnce(missing, Quoted("feat", feat.FeatName));
  for (const SkillPick& pick : SkillsPicked)
    if (pick.Skill < 0 && !pick.KeptName.empty()) AddOnce(missing, Quoted("skill", pick.KeptName));
  for (const ItemCarried& item : ItemsCarried)
    if (item.Object.IsMissing()) AddOnce(missing, Quoted("item", item.Object.Name()));
  return missing;
}

// All comparisons ignore case; a class counts only on levels taken, and a skill by its display
// name or, when the rules lack it, by the name kept.
bool character::HoldsRule(HeldRuleKind kind, std::string_view name) const {
  const auto same = [name](std::string_view held) { return platform::EqualsNoCase(held, name); };
  switch (kind) {
    case HeldRuleKind::Deity:
      return same(Deity.Name());
    case HeldRuleKind::Class:
      for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
        if (same(ClassLevels[static_cast<std::size_t>(level)].ClassName())) return true;
      return false;
    case HeldRuleKind::Feat:
      return std::any_of(FeatsPicked.begin(), FeatsPicked.end(),
                         [&](const FeatPickedData& feat) { return same(feat.FeatName); });
    case HeldRuleKind::Object:
      return std::any_of(ItemsCarried.begin(), ItemsCarried.end(),
                         [&](const ItemCarried& item) { return same(item.Object.Name()); });
    case HeldRuleKind::Skill:
      for (const SkillPick& pick : SkillsPicked) {
        const RGSkillClass* skill = pick.GetSkill();
        if (same(skill ? skill->GetDisplayName() : pick.KeptName)) return true;
      }
      return false;
  }
  return false;
}

void character::RenameHeldRule(HeldRuleKind kind, std::string_view oldName, std::string_view newName) {
  const auto same = [oldName](std::string_view held) { return platform::EqualsNoCase(held, oldName); };
  if (kind == HeldRuleKind::Deity && same(Deity.Name())) Deity.SetName(newName);
  // An object is renamed both where it is held and where a magic item names its object.
  if (kind == HeldRuleKind::Object)
    for (ItemCarried& item : ItemsCarried) {
      if (same(item.Object.Name())) item.Object.Rename(newName);
      if (item.MagicItem && same(item.MagicItem->objectName)) item.MagicItem->objectName = std::string(newName);
    }
  if (kind == HeldRuleKind::Feat)
    for (FeatPickedData& feat : FeatsPicked) {
      if (!same(feat.FeatName)) continue;
      const std::string before = feat.DisplayName;
      // The feat is set again under the new name; FollowFeatRenamed then gets the display names
      // from before and after.
      feat.Set(newName, feat.Choice, feat.PickKind, feat.ClassIndex);
      FollowFeatRenamed(before, feat.DisplayName);
    }
  // Objects and skills can also be the choices of feats, so those choices are renamed as well.
  if (kind == HeldRuleKind::Object || kind == HeldRuleKind::Skill) RenameFeatChoices(kind, oldName, newName);
}

void character::RenameFeatChoices(HeldRuleKind kind, std::string_view oldName, std::string_view newName) {
  // A specialised skill is chosen by its parent's name and its own: "Craft (Armorsmithing)".
  std::vector<std::string> parents;
  if (kind == HeldRuleKind::Skill && gConfigData)
    for (const RGSkillClass& skill : gConfigData->Skills)
      if (skill.HasParent() && platform::EqualsNoCase(skill.Name, oldName)) parents.push_back(skill.Parent);
  // For a specialised skill, when IsParentAndName matches the choice, the parent is kept and only
  // the part in brackets takes the new name.
  const auto renamed = [&](const std::string& choice) -> std::optional<std::string> {
    if (platform::EqualsNoCase(choice, oldName)) return std::string(newName);
    for (const std::string& parent : parents)
      if (IsParentAndName(choice, parent, oldName)) return parent + " (" + std::string(newName) + ")";
    return std::nullopt;
  };
  for (FeatPickedData& feat : FeatsPicked) {
    // A skill is chosen only for a feat that asks for one; an object for any other that asks for a choice.
    const FeatData* definition = feat.GetFeatData();
    const bool asksSkill = definition && definition->SubFeatKind == kSubFeatSkillSelection;
    const bool asksSchool = definition && definition->SubFeatKind == kSubFeatSpellSchool;
    // For a skill rename, only feats that ask for a skill are checked; for an object rename, feats
    // that ask for a skill or a spell school are skipped.
    if (kind == HeldRuleKind::Skill ? !asksSkill : asksSkill || asksSchool) continue;
    const std::optional<std::string> choice = renamed(feat.Choice);
    if (!choice) continue;
    // What the feat gave names it by its whole name: that follows too.
    const std::string before = feat.DisplayName;
    feat.Set(feat.FeatName, *choice, feat.PickKind, feat.ClassIndex);
    FollowFeatRenamed(before, feat.DisplayName);
  }
}
