#pragma once
// The choices of a spell group and of the spellcasting class that a level or an
// affect counts towards.
#include <string>

class character;

// The configuration's spell groups in a pick list: the chosen group's name, or "CANCEL".
std::string ChooseSpellGroup();

// Sets the caster class of the level (-1 the last level) to one of the character's
// arcane, divine or learned arcane classes; asks until one is picked. Nothing
// happens without such a class or for a level the character does not have.
void ChooseLevelCasterClass(character& who, int level);

// Writes into `text` the name of one of the character's classes of the
// spellcasting kind (-1 any kind that casts, 1 arcane or learned arcane, any
// other that kind only): the only one without asking, else the one the user
// picks. `text` stays as it is when the character has no such class; the answer
// says whether a class was written.
bool ChooseSpellcastingClass(character& who, std::string& text, int kind);
