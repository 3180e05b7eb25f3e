#pragma once
// The dice of a natural attack a template gives, at the creature's size.
#include <string_view>

// `count` and `sides` hold the attack's Medium dice on entry and its dice at
// `size` on return: the template's own table where it has one (a zombie's
// slam, a skeleton's claws), else the size table of damage dice.
void TemplateAttackDiceAt(std::string_view templateName, std::string_view attack, int size, int& count, int& sides);
