#pragma once
// The rules choices a character's rules leave to the user, as the character's
// window answers them: the requests the character model sends (weapon
// proficiency, a feat with its sub-choice, the picks of a list of affects), the
// pick keywords of affects, and the set-up when the user picks a class.
#include <functional>
#include <string>

class character;
class FeatPickedData;
struct RGAffect;
class RGAffects;

// ---- Requests of the character model ----
// Answers a request of the kind (CharacterRequestKind) for the character as its
// window does: non-zero when answered, 0 for a kind it does not answer or a
// missing object. A feat whose choice is left open comes as its FeatData.
int AnswerCharacterRequest(character& who, int kind, void* object);

// The character whose requests are answered while no window answers them (its
// window or a wizard registers it while it is active); null for none.
void SetActiveRequestCharacter(character* who);
character* ActiveRequestCharacter();
// Answers a request for the active character; 0 when there is none.
int RouteCharacterRequest(int kind, void* object);

// Asks what a feat just taken leaves open, as the feats page does: its own choice
// when it is unset, then a target for each affect of its definition's affect
// choices, appended to the pick's affects; the from-previous affects follow the
// affect before them.
void ResolveFeatChoices(character& who, FeatPickedData& pick);
// The second half of that: a target for each affect of the definition's affect
// choices (a school already named is not offered again).
void ResolveFeatAffectChoices(character& who, FeatPickedData& pick);

// A window that builds a character (a wizard) answers that character's requests
// itself while it lives, before and instead of every other window: an answer of
// 0 leaves the model to its default.
using RequestAnswerer = std::function<int(int kind, void* object)>;
class ScopedRequestAnswerer {
 public:
  ScopedRequestAnswerer(const character& who, RequestAnswerer answerer);
  ~ScopedRequestAnswerer();
  ScopedRequestAnswerer(const ScopedRequestAnswerer&) = delete;
  ScopedRequestAnswerer& operator=(const ScopedRequestAnswerer&) = delete;

 private:
  friend const RequestAnswerer* RequestAnswererFor(const character* who);
  const character* who_;
  RequestAnswerer answerer_;
  ScopedRequestAnswerer* outer_;
};
// The answerer the character's requests go to; null when none is set for it.
const RequestAnswerer* RequestAnswererFor(const character* who);

// ---- Picks of affects ----
// Gives every affect of the list its target: keywords resolved, pick lists
// offered, from-previous affects following the affect before them. False only
// without a list, or when a pick list answered with a text it does not hold.
bool ChooseClassFeaturePick(character& who, RGAffects* list);
// "Skill Mod [2]", with " (From Racial Traits)" for a list that has a name; a
// school given up says which it is ("Choose the first school to give up").
std::string AffectPickCaption(const RGAffect& affect, const RGAffects* list);
// Whether an affect of the type works on the skill it names.
bool IsSkillAffectType(int type);
// The skill the user picks (asked again after every Cancel) becomes the affect's
// target; false without skills.
bool ChooseSkillTarget(RGAffect& affect);
// Resolves the affect's feat category or "$" keyword (or, for a target of
// "None", the choice its type implies); true when the target was set.
bool ResolvePickKeyword(character& who, RGAffect& affect);
// A feat of the named feat category for the affect's target, through the feat
// picker, asked again after every Cancel; false when no feat of it qualifies.
bool ChooseFeatOfCategory(character& who, RGAffect& affect, const std::string& category);

// ---- Class set-up ----
// What the window does besides repainting after a class was picked.
struct ClassSelection {
  bool changed = false;          // the class was set: refresh the pages and mark the character changed
  bool firstLevel = false;       // the first level of a new character was taken
  bool rerollAbilities = false;  // the point-buy custom point is active: roll the abilities again
};
// Makes the class current; a new character also takes its first level in it with
// its weapon choice, age, height, weight, free feats, starting money, domains and
// caster class. Index -1 (or a class the configuration lacks) does nothing.
ClassSelection SelectClass(character& who, int classIndex);

// Runs the deity and domain selection for the character when the configuration
// has domains. Its Cancel calls off the change it is part of (a level taken).
void ChooseDomains(character& who);
// The window that selects a deity and domains, answering false when the user
// cancelled it; without one nothing is asked.
using DomainSelection = std::function<bool(character&)>;
void InstallDomainSelection(DomainSelection selection);
