#pragma once
// The "Skill" element of the configuration and its sub-file in the folder Skills.
#include <libxml/tree.h>

#include <string>

#include "rules/rg_strings.h"
#include "rules/skill.h"

// With `subFile` an include element goes under `parent` and the skill into its
// own file; otherwise the "Skill" element is appended to `parent`.
void WriteSkill(const RGSkillClass& skill, xmlNs* ns, xmlNode* parent, bool subFile);
// Fills the skill from a "Skill" element; absent flags clear their flag.
void ReadSkill(xmlDoc* doc, RGSkillClass& skill, xmlNs* ns, xmlNode* element);

// The name written for a position among the names: the name itself, or for a
// position that names none a text that reads back as no name ("None", or empty
// when "None" is itself one of the names).
std::string NameAtOrNone(const RGStrings& names, int position);
