// Construction, clearing and copies of a character, the requests it sends to
// the character window, and the small answers of the narrow interfaces.
#include "character/character.h"

#include "character/cancellable_change.h"
#include "character/rule_choices.h"

#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/text_utils.h"

// SetOwner runs before UpdateCustomPoints so the points answer to this character; abilities are
// rolled before the race adjustments are applied to them.
character::character(std::string_view name) {
  Name = CutToField(name, kNameWidth);
  Enlist();
  CharacterPoints.SetOwner(this);
  UpdateCustomPoints();
  RollAbilities();
  ApplyRaceAdjustments(0);
}

// sharedSums_ starts empty (its slot copies nothing) and keptByUser_ starts false, so a copy
// shares no sums and is not kept by the user until marked.
character::character(const character& other)
    : CharacterRecord(other), AffectSubject(other), PointCharacter(other), ClassRulesCharacter(other), PickCharacter(other),
      releasedClasses_(other.releasedClasses_),
      releasedSkills_(other.releasedSkills_),
      releasedAlignments_(other.releasedAlignments_),
      released_(other.released_),
      missingBeforeRelease_(other.missingBeforeRelease_),
      racialRollsFigure_(other.racialRollsFigure_) {
  // The copy joins the in-memory list as its own entry, and its points, copied with the other's
  // owner, are pointed at the copy.
  Enlist();
  CharacterPoints.SetOwner(this);
}

character::~character() { Delist(); }

// Only the CharacterRecord and PointCharacter parts and racialRollsFigure_ are taken from `other`;
// the other bases and members, the in-memory list links among them, stay as they were.
character& character::operator=(const character& other) {
  if (this == &other) return *this;
  CharacterRecord::operator=(other);
  PointCharacter::operator=(other);
  // The copied points still name `other` as owner until this call.
  CharacterPoints.SetOwner(this);
  // The racial dice stay what gave the racial hit points.
  racialRollsFigure_ = other.racialRollsFigure_;
  return *this;
}

// Deity is cleared, ClassLevels is rebuilt with kLevelSlots entries and the race becomes one named
// "None".
void character::Clear() {
  SkillsPicked.Clear();
  WeaponProficiencies.clear();
  Spells.Clear();
  FeatsPicked.Clear();
  ItemsCarried.Clear();
  Languages.Clear();
  Notes = RGDungeonNotes();
  DomainPicks.Clear();
  RaceSkills.Clear();
  GeneralAffects.Clear();
  CharacterPoints.Items.clear();
  ClassFeatures.Clear();
  Coins = RGCoins();
  NpcHitPoints.Values.clear();
  Deity = nullptr;
  ClassLevels = ::ClassLevels(kLevelSlots);
  Race = race_data("None");
}

bool character::SendCharacterRequest(int kind, void* object) {
  // A change the user called off asks nothing more: the model's own defaults
  // stand until the character is put back.
  if (ChoicesCalledOff()) return false;
  // A wizard building this character answers before any window, and alone.
  if (const RequestAnswerer* answerer = RequestAnswererFor(this)) return (*answerer)(kind, object) != 0;
  // With no wizard answerer the request goes to the ui services.
  return platform::Ui().SendCharacterRequest(kind, object);
}

// False for an empty name or "new race" in any case.
bool character::HasRealRace() const { return !Race.Name.empty() && !platform::EqualsNoCase(Race.Name, "new race"); }

std::string character::ShownRaceName() const { return HasRealRace() ? Race.Name : std::string(); }

int character::GetLevelClass(int level) {
  // -1 for a level outside the slots.
  if (level < 0 || level >= ClassLevels.Count()) return -1;
  return ClassLevels[static_cast<std::size_t>(level)].ClassIndex;
}

int character::CurrentClassLevelCount() {
  // -1 when there is no current class, no configuration, or the configuration has no class at that
  // position.
  if (CurrentClass < 0 || !gConfigData || !gConfigData->ClassAt(CurrentClass)) return -1;
  return GetClassLevels(CurrentClass);
}

std::vector<std::string> character::CustomPointsInForce() {
  std::vector<std::string> names;
  if (!gConfigData) return names;
  for (const auto& point : gConfigData->CustomPoints)
    if (IsCustomPointInForce(point, this)) names.push_back(point.Name);
  return names;
}

// Counts every bonus type ("Any") and includes racial affects.
int character::SumAffectsFor(std::string_view target, int type) { return SumAffectsFor(target, type, "Any", false); }

int character::SkillPointsSpent(int skillPosition) {
  int at = SkillsPicked.Find(skillPosition);
  // A skill not picked has spent 0 points.
  if (at < 0) return 0;
  return SkillsPicked[static_cast<std::size_t>(at)].ComputePointsSpent(*this);
}

bool character::CanCharacterTake(std::string_view featName) {
  // False without a loaded configuration.
  return gConfigData && gConfigData->Feats.CanCharacterTake(*this, featName);
}

bool character::CanTakeFeat(const FeatData& feat) { return feat.CanBeTakenBy(*this); }
