#pragma once
// The dice of a natural attack a template gives, at the creature's size.
#include <string>
#include <string_view>
#include <vector>

// `count` and `sides` hold the attack's Medium dice on entry and its dice at
// `size` on return: the template's own table where it has one (a zombie's
// slam, a skeleton's claws), else the size table of damage dice.
void TemplateAttackDiceAt(std::string_view templateName, std::string_view attack, int size, int& count, int& sides);

// `count` and `sides` hold the attack's dice at `fromSize` on entry and at
// `toSize` on return. Dice that are a template's own at `fromSize` (a zombie's
// slam, not a better slam the base creature had) follow that template's table;
// any other dice the size table of damage dice.
void ResizeTemplatedAttackDice(const std::vector<std::string>& templateNames, std::string_view attack, int fromSize,
                               int toSize, int& count, int& sides);
