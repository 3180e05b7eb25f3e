#pragma once
// The questions the requirement editors ask to make a new requirement of a
// kind, and what each answer stores in the requirement. They reach the user
// only through the pickers and the ui services, so they run without a window.
#include <optional>
#include <string>

#include "rules/requirements.h"

class TConfigData;

// Message boxes of the two requirement editors.
inline constexpr const char* kRequirementNotYetImplemented = "Warning: Now yet Implemented";
inline constexpr const char* kRequirementInvalidSelection = "Invalid Selection";
inline constexpr const char* kProfessionKindNotAllowed =
    "You have selected a Requirement Type not allowed for Character Professions.";

// The number chosen in a number list from `low` to `high`; none on Cancel.
std::optional<int> ChooseNumberInRange(int low, int high, const char* prompt);

// A prerequisite of a skill, feat or class: asks the kind and then its
// parameters. None when a question was cancelled or the kind adds nothing.
std::optional<CharacterRequirement> AskPrerequisite();
// The parameters of one prerequisite kind (the kind already chosen).
std::optional<CharacterRequirement> AskPrerequisiteOfKind(int kind);

// Why `requirement` may not join `list`: the list is a feat's prerequisites and
// the requirement asks for that feat itself (alone or among a list of feats),
// so that no character could take it; nullopt otherwise. Names are compared as
// feats are found by them: case and surrounding blanks aside.
std::optional<std::string> RefuseOwnRequirement(const TConfigData& config, const CharacterRequirements& list,
                                                const CharacterRequirement& requirement);

// A requirement of a profession: the kind and its parameters, as above.
std::optional<CharacterRequirement> AskProfessionRequirement();
std::optional<CharacterRequirement> AskProfessionRequirementOfKind(int kind);
