#pragma once
// What the character wizard and the profession wizard do with the user's
// choices, apart from their windows: the checks of the choices, the build of
// the character from race, class, profession, gender and level, and the
// answers the character wizard gives to the rules choices the build asks.
#include <string>

class character;
struct RGAffect;
class RGAffects;

// The choices of the character wizard: positions and texts as its lists show them.
struct CharacterWizardChoices {
  int race = -1;           // position in the configuration's races; -1 for none
  std::string className;   // empty for none
  std::string profession;  // empty for none
  int levelBox = -1;       // selected position of the level box ("1" is 0); -1 for none
  int gender = -1;         // 0 male, 1 female; -1 for none
};

// True when the choices let the wizard build. Otherwise the user has been told
// what is missing and the character stays as it was.
bool CheckCharacterWizardChoices(const CharacterWizardChoices& choices);

// Builds the character from the choices: race, first class, level, profession
// and gender (kept unless the profession names one; rolled when none is
// chosen), then the profession build (which may ask rules choices), age,
// height, weight, free feats, languages, money, name, hit points, default notes
// and speed. The deity and domain choice is left to the caller.
void BuildWizardCharacter(character& who, const CharacterWizardChoices& choices);

// The character wizard's answer to a rules choice of the build: weapon
// proficiency (1), a feat with its choice (2), targets of a list of affects (4),
// targets of a taken feat's affect choices; 0 for any other kind or a missing object.
int AnswerWizardRequest(character& who, int kind, void* object);
// Gives each affect of the list its target, asking the user where there is more
// than one candidate (a choice that is not optional); 0 when an answer matched
// no candidate, else 1.
int ChooseWizardAffectPicks(character& who, RGAffects& list);
// For an affect on skills whose target is still open: the skill the user picks
// becomes its target (true). False for every other affect.
bool PickSkillForAffect(RGAffect& affect);

// The choices of the profession wizard.
struct ProfessionWizardChoices {
  std::string profession;    // empty for none
  int levelBox = -1;         // selected position of the level box; -1 for none
  bool onlyAddGear = false;  // keep the character's profession name
  bool removeGear = false;   // empty the carried items first
};
// False (and the user told) when no profession is chosen while the configuration has some.
bool CheckProfessionWizardChoices(const ProfessionWizardChoices& choices);
// The character level the box shows, the one the build ends at; 1 when none is chosen.
int ProfessionWizardLevel(const ProfessionWizardChoices& choices);
// False (and the user told why) when a character that has levels is at the
// level chosen or above it already.
bool CheckProfessionWizardLevel(const character& who, const ProfessionWizardChoices& choices);
// Applies the profession to the character up to the character level the box
// shows (1 when none is chosen), keeping the character's gender (a character
// that has levels gets the levels it lacks on top and keeps its languages),
// then recounts languages, money and hit points. False, the character
// unchanged, when that level is not above its present one. The deity and
// domain choice is left to the caller.
bool ApplyProfessionWizard(character& who, const ProfessionWizardChoices& choices);
